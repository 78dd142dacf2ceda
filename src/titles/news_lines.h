/*
 * News templates for title reigns and defence frequency, where <name> and <title> are filled from
 * the matches::LineContext the caller passes. The tag variants say "have" because a team is
 * plural.
 */
#pragma once
// The news of title reigns and how often the titles change hands.
#include <string_view>

namespace titles {

inline constexpr std::string_view kRecordBrokenNews =
    "<name> has broken the previous record for the longest reign as <title>.";
inline constexpr std::string_view kTagRecordBrokenNews =
    "<name> have broken the previous record for the longest reign as <title>.";
inline constexpr std::string_view kRecordReign = "<name>'s Title reign has set a new record.";
inline constexpr std::string_view kTagRecordReign = "<name> have set a new record with their Title reign.";
// The world title lines have no placeholder, so they are sent with an empty context.
inline constexpr std::string_view kWorldTitleDefendedTooOftenNews =
    "The fans feel that the World Title is being defended too often.";
inline constexpr std::string_view kWorldTitleDefendedTooRarelyNews =
    "The fans feel that the World Title isn't being defended enough.";
inline constexpr std::string_view kDefendedTooOftenNews = "The fans feel that the <title> is being defended too often.";
inline constexpr std::string_view kDefendedTooRarelyNews =
    "The fans feel that the <title> isn't being defended enough.";

}  // namespace titles
