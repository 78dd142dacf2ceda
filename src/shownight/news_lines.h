#pragma once
// The news a show night leaves: ratings, the fans' verdict, merchandise and
// injuries.
#include <array>
#include <string_view>

namespace shownight {

inline constexpr std::string_view kMondayRatingsNews =
    "This week's Monday night ratings: <Monday show in ratings> drew a <rating> compared to <rival Monday show>'s "
    "<rival rating>";
inline constexpr std::string_view kMidweekRatingNews = "This week's <midweek show> drew a <rating> rating.";
inline constexpr std::string_view kBuyRateNews = "<PPV caption> drew a buy rate of <rating> with <amount> buys.";
inline constexpr std::string_view kPpvGrossNews = "The company gross from the Pay Per View was $<amount>";

// <ending>: the verdict band's end of the sentence (" was good.").
inline constexpr std::string_view kMondayVerdictNews = "The fans thought this week's <Monday show in ratings><ending>";
inline constexpr std::string_view kMidweekVerdictNews = "The fans thought this week's <midweek show><ending>";

inline constexpr std::string_view kPpvMerchandiseNews =
    "The total of merchandise sales at the Pay Per View was $<amount>.";
inline constexpr std::string_view kShowMerchandiseNews =
    "The total of merchandise sales at the last show was $<amount>.";

// The critics' match of the night and worst match, stored as the show goes on
// and told at its end.
inline constexpr std::string_view kPpvBestMatchNews =
    "Critics are saying the match of the night at the Pay Per View was <best>.";
inline constexpr std::string_view kShowBestMatchNews =
    "Critics are saying the match of the night at the last show was <best>.";
inline constexpr std::string_view kPpvWorstMatchNews =
    "Critics are saying the worst match at the Pay Per View was <worst>.";
inline constexpr std::string_view kShowWorstMatchNews =
    "Critics are saying the worst match at the last show was <worst>.";

// By injury length, shortest first.
inline constexpr std::array<std::string_view, 7> kInjuryNews = {
    "<name> picked up an injury at the last show and will be out for a few days.",
    "<name> picked up an injury at the last show and will be out for 2 weeks.",
    "<name> picked up an injury at the last show and will be out for 3 weeks.",
    "<name> picked up an injury at the last show and will be out for about a month.",
    "<name> picked up an injury at the last show and will be out for 6 weeks.",
    "<name> picked up an injury at the last show and will be out for around 2 months.",
    "<name> picked up an injury at the last show and will be out for around 3 months.",
};

}  // namespace shownight
