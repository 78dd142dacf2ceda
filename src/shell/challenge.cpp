#include "shell/challenge.h"

#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"

namespace shell {

using state::val;

void challengecheck(game::Game& game) {
    namespace set = settings;
    auto& info = game.world.info;
    auto item = [&info](int i) { return set::read(info, i); };
    const std::string& weekday = game.main.day;

    if (item(set::challengeSet) == "Yes" && item(set::challengeStartDay) == set::kChallengeNotStarted) {
        set::write(info, set::challengeStartDay, weekday);
        set::write(info, set::challengeWeekCount, "0");
        return;
    }
    if (weekday != item(set::challengeStartDay)) return;
    set::write(info, set::challengeWeekCount, state::text(val(item(set::challengeWeekCount)) + 1));
    // Compared as text: a new game stores the length in the plain spelling of
    // its number ("08" as "8"), as the count is written.
    if (item(set::challengeWeekCount) != item(set::challengeWeeks)) return;

    for (int i : {set::challengeRatingResult, set::challengeBalanceResult, set::challengeLeadResult,
                  set::challengeAheadResult})
        set::write(info, i, "Yes");

    const std::string profile = item(set::profile);
    const auto& tv = game.tv;
    // The player's Monday rating and the rival's, by which promotion he runs.
    const std::string* own = nullptr;
    const std::string* rival = nullptr;
    if (profile == "1") {
        own = &tv.rawrating.caption;
        rival = &tv.nitrorating.caption;
    } else if (profile == "2") {
        own = &tv.nitrorating.caption;
        rival = &tv.rawrating.caption;
    }

    // Every target must be beaten: equal is not enough.
    if (!item(set::challengeRatingTarget).empty() && own && val(item(set::challengeRatingTarget)) >= val(*own))
        set::write(info, set::challengeRatingResult, "No");
    if (!item(set::challengeBalanceTarget).empty() &&
        val(item(set::challengeBalanceTarget)) >= val(game.main.balance.caption))
        set::write(info, set::challengeBalanceResult, "No");
    // The longest lead is judged from the stored record, not from the TV
    // screen's line, which is filled only when that screen is opened.
    if (!item(set::challengeLeadTarget).empty() && val(item(set::challengeLeadTarget)) >= val(tv.comm1b))
        set::write(info, set::challengeLeadResult, "No");
    if (item(set::challengeMustLead) == "Yes" && own && val(*rival) >= val(*own))
        set::write(info, set::challengeAheadResult, "No");

    auto& dialogs = game.dialogs;
    dialogs.inform("Your time is up on your challenge!");
    const bool ratingFailed = item(set::challengeRatingResult) == "No";
    const bool balanceFailed = item(set::challengeBalanceResult) == "No";
    const bool leadFailed = item(set::challengeLeadResult) == "No";
    const bool aheadFailed = item(set::challengeAheadResult) == "No";
    if (ratingFailed || balanceFailed || leadFailed || aheadFailed) {
        dialogs.inform("You have failed!");
        if (ratingFailed) dialogs.inform("Your main show's ratings were not high enough.");
        if (balanceFailed) dialogs.inform("Your bank balance wasn't high enough.");
        if (leadFailed) dialogs.inform("You hadn't built up a long enough winning streak in the ratings.");
        if (aheadFailed) dialogs.inform("You aren't currently winning in the ratings.");
        dialogs.inform("Game Over!");
        throw game::ProgramEnd{};
    }
    dialogs.inform("You have succeeded!");
    dialogs.inform("You can now continue your career as normal.");
    set::write(info, set::challengeJudged, "No");
}

}  // namespace shell
