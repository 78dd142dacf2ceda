#pragma once
// A tag team story's finish: exactly "p" is a pinning move; any other
// finisher type, "P" and the empty text included, a submission.
#include <span>
#include <string>
#include <string_view>

#include "matches/engine/report.h"

namespace matches::tag {

inline void finish(Report& r, const std::string& finishertype, std::span<const std::string_view> pin,
                   std::span<const std::string_view> submission) {
    r.say(finishertype == "p" ? pin : submission);
}

}  // namespace matches::tag
