/*
 * Holds the board meeting's texts. Each table is indexed by the band numbers the yardsticks
 * return, so its order must follow that numbering and match the weekly review's points table for
 * the same figure. Angle-bracket names are placeholders that matches::expand fills from the
 * contexts the meeting builds. Only the Monday rating goes through a second, per-profile table of
 * line numbers.
 */
#pragma once
// The board's meeting: the opening, then one line for each band the
// promotion's figures fall in.
#include <array>
#include <string_view>

namespace business {

// <settings item 7> becomes the promotion's running name and <player> the player's name, both set
// by meetingOpeningContext.
inline constexpr std::string_view kMeetingCalled =
    "Meeting called to discuss the progress of <settings item 7> under the guidance of <player>.";

// <champion> and <Monday show in ratings> stand for the world champion and the player's Monday show.
inline constexpr std::array<std::string_view, 7> kChampionLines = {
    "Our current World Title holder is a laughing stock with the fans. It has lost the company much popularity "
    "to have <champion> as our World Champion.",
    "The fans have reacted badly to <champion> as the World Champion. This could damage our Buy Rates and "
    "television ratings.",
    "The fans don't think <champion> is a worthy World Champion, and we feel he would be more suited with a lower "
    "Title.",
    "<champion>, in the eyes of the fans, is not ready to be a World Champion yet. We feel that with some "
    "development, <champion> will make a credible Champion in the near future.",
    "The fans are satisfied with <champion> as World Champion.",
    "The fans are happy with <champion> as the World Champion.",
    "There is no doubt that <champion> is worthy of the World Title.",
};

// Best to worst, in step with prestige points running from 100 at band 0 down to 0 at band 7.
inline constexpr std::array<std::string_view, 8> kPrestigeLines = {
    "We are very pleased with the value the World Title has at the moment. It is considered a top belt in the "
    "world of wrestling.",
    "Our World Title is very respected by both the fans and the wrestlers.",
    "We are pleased with the value the World Title currently has.",
    "The World Title is currently thought of quite highly.",
    "The World Title currently does not have the same meaning as it once did.",
    "Neither the wrestlers, nor the fans think much of our World Title.",
    "Our World Title has developed a poor reputation, and has lost a lot of its value.",
    "Our World Title has no meaning anymore. The fans don't care about who has the belt, and they're not "
    "interested in our World Title matches.",
};

// Best to worst, like the morale points that fall from 100 to 10.
inline constexpr std::array<std::string_view, 7> kMoraleLines = {
    "Locker room morale at the moment is excellent.",
    "Morale in the locker room is very good at the moment.",
    "Morale in the locker room at the moment is good.",
    "The morale in the locker room is currently not too bad.",
    "Morale isn't too good at the moment in the locker room.",
    "There is low morale in the locker room at the minute.",
    "Morale is very low at the minute amongst the wrestlers.",
};

inline constexpr std::array<std::string_view, 11> kRatingLines = {
    "Last Monday's ratings for <Monday show in ratings> were excellent.",
    "Last Monday's ratings for <Monday show in ratings> were very good.",
    "Last Monday's ratings for <Monday show in ratings> were good.",
    "Last Monday's ratings for <Monday show in ratings> were fairly good.",
    "Last Monday's ratings for <Monday show in ratings> were a little disappointing.",
    "Last Monday's ratings for <Monday show in ratings> were a disappointment.",
    "Last Monday's ratings for <Monday show in ratings> were not good for the company.",
    "We are not happy with last Monday's ratings for <Monday show in ratings>.",
    "We are pleased with the ratings for <Monday show in ratings> last Monday.",
    "We are a little worried about the low ratings for <Monday show in ratings> last Monday.",
    "We are very unhappy with last Monday's <Monday show in ratings> rating.",
};
// The line of each rating band, by promotion profile; the second profile's
// board words it its own way and has no band below its seventh.
inline constexpr std::array<int, 8> kFirstProfileRatingLines = {0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr std::array<int, 8> kSecondProfileRatingLines = {0, 1, 8, 2, 4, 9, 10, 10};

// Worst to best, the reverse of the other tables, following buy-rate points that rise from 25 to
// 100.
inline constexpr std::array<std::string_view, 8> kBuyRateLines = {
    "The last pay per view buy rate was absolutely terrible.",
    "The last pay per view buy rate was very low.",
    "The last pay per view buy rate was not good.",
    "The last pay per view buy rate wasn't too bad.",
    "The last pay per view buy rate was quite good.",
    "The last pay per view buy rate was good.",
    "The last pay per view buy rate was very good.",
    "The last pay per view buy rate was excellent.",
};

// Nine bands, best to worst; the last matches the one balance band whose points are negative.
inline constexpr std::array<std::string_view, 9> kBalanceLines = {
    "Our bank balance is excellent.",
    "Our bank balance is very good.",
    "Our bank balance is good.",
    "Our bank balance is satisfactory.",
    "Our bank balance is quite satisfactory.",
    "Our bank balance is quite low.",
    "Our bank balance is low.",
    "Our bank balance is very low.",
    "We have very little cash available.",
};

}  // namespace business
