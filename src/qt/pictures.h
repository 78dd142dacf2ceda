#pragma once
#include <QPixmap>

#include <optional>
#include <string>

#include "platform/pictures.h"

namespace qtfront {

// A picture counts as loaded only when Qt can really decode it.
class QtPictures : public platform::Pictures {
public:
    std::optional<std::string> load(const platform::Files& files, const std::string& name,
                                    std::error_code* why = nullptr) override;
};

// The decoded picture at a path, read once and kept; a null pixmap when it
// cannot be read.
QPixmap cachedPixmap(const std::string& path);

}  // namespace qtfront
