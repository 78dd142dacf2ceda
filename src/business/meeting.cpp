/*
 * Builds and plays the board meeting. meetinglines expands one line for each band met by the
 * champion, belt prestige, morale, Monday rating, PPV buy rate and balance. It then counts
 * top-drawing faces and heels, comments on them and closes with an empty marker. callmeeting keeps
 * the lines on the start-up screen. Each advanceMeeting shows and removes the front line until an
 * empty caption returns to the main screen. The lines are made once, at the call, so changes
 * during the meeting do not appear in it.
 */
#include "business/meeting.h"

#include <string_view>

#include "business/meeting_lines.h"
#include "business/ratings_records.h"
#include "business/yardsticks.h"
#include "game/game.h"
#include "matches/engine/lines.h"
#include "shell/settings.h"
#include "state/value.h"

namespace business {

using state::text;
using state::val;

std::vector<std::string> meetinglines(game::Game& game) {
    namespace set = shell::settings;
    const auto& info = game.world.info;
    auto item = [&info](int i) { return set::read(info, i); };
    const std::string champion = game.champions.belt1Champion.caption;
    std::vector<std::string> lines;
    // Every line goes through matches::expand; a line given no context is expanded against an
    // empty one.
    auto add = [&lines](std::string_view line, const matches::LineContext& c = {}) {
        lines.push_back(matches::expand(line, c));
    };
    auto addBands = [&add](const Bands& met, const auto& table) {
        for (int b : met) add(table.at(b));
    };

    add(kMeetingCalled, meetingOpeningContext(info, game.world.playername));
    add("The first item on the agenda is our current World Champion.");

    game.roster.table.forEachNamed(champion, [&](const roster::Wrestler& w) {
        // Here the champion is judged against the expected champion draw setting, with one line
        // for each band met.
        for (int b : championdrawbands(val(w.pop), val(item(set::expectedChampionDraw))))
            add(kChampionLines.at(b), meetingChampionContext(champion));
    });
    if (champion == "Vacant") add("We currently do not have a World Champion.");

    addBands(prestigebands(game.world.topbeltvalue), kPrestigeLines);
    addBands(moralebands(averagemorale(game)), kMoraleLines);

    const std::string profile = item(set::profile);
    const std::string* rating = playersmondayrating(game);
    if (rating && !rating->empty()) {
        const auto& lineOf = profile == "2" ? kSecondProfileRatingLines : kFirstProfileRatingLines;
        for (int b : mondayratingbands(val(*rating), val(item(set::expectedMondayRating))))
            add(kRatingLines.at(lineOf.at(b)), meetingRatingContext(info));
    }

    const std::string& buyrate = game.world.lastppvbuyrate;
    if (buyrate != kNoPpvYet) addBands(buyratebands(val(buyrate), val(item(set::expectedPpvBuyRate))), kBuyRateLines);

    addBands(balancebands(val(game.main.balance.caption), val(item(set::expectedBalance))), kBalanceLines);

    auto& w = game.world;
    int faces = 0, heels = 0;
    const auto& table = game.roster.table;
    // Counts rows from 1, so row 0 is never looked at. A row counts only with a draw above the
    // top-line setting and the exact word "Face" or "Heel".
    for (int i = 1; i < table.count(); ++i) {
        if (val(table[i].pop) <= val(item(set::topLineDraw))) continue;
        if (table[i].faceheel == "Face") ++faces;
        if (table[i].faceheel == "Heel") ++heels;
    }
    w.topfaces = text(faces);
    w.topheels = text(heels);
    // Example: one top face and no heels gives the no-heels line, "not enough" since 1 < 4, and
    // the one-top-face line.
    if (w.topfaces == "0") add("We currently don't have any top drawing faces on the roster.");
    if (w.topheels == "0") add("We currently don't have any top drawing heels on the roster.");
    if (faces + heels < 4) add("We don't have enough top drawing stars on the roster.");
    if (heels == 1) add("We only have 1 major heel on the roster at the moment.");
    if (faces == 1) add("We currently only have 1 top face on the roster.");
    if (faces == 2) add("We don't have many top-line faces on the roster.");
    if (heels == 2) add("We don't have many top-line heels on the roster.");
    if (faces > 2) add("We are happy with the number of top-line faces on the roster.");
    if (heels > 2) add("We are happy with the number of top-line heels on the roster.");

    add("That concludes today's meeting.");
    // This empty line is the end marker; advanceMeeting hides the screen when it reaches it.
    add("");
    return lines;
}

matches::LineContext meetingOpeningContext(const std::vector<std::string>& info, const std::string& player) {
    matches::LineContext c;
    // The opening's <settings item 7> is filled from the running-name setting.
    c.settingsItem7 = shell::settings::read(info, shell::settings::runningName);
    c.player = player;
    return c;
}

matches::LineContext meetingChampionContext(const std::string& champion) {
    matches::LineContext c;
    c.champion = champion;
    return c;
}

matches::LineContext meetingRatingContext(const std::vector<std::string>& info) {
    matches::LineContext c;
    c.mondayShowInRatings = shell::settings::read(info, shell::settings::mondayShowInRatings);
    return c;
}

void callmeeting(game::Game& game) {
    auto& s = game.startup;
    s.meetingLines = meetinglines(game);
    s.commentary.caption = "Press Space To Commence The Meeting.";
    s.show();
    game.main.hide();
}

void advanceMeeting(game::Game& game) {
    auto& s = game.startup;
    // Shows the front line and drops it; the first empty caption, from the end marker or an
    // emptied list, returns to the main screen.
    s.commentary.caption = s.meetingLines.empty() ? std::string() : s.meetingLines.front();
    if (!s.meetingLines.empty()) s.meetingLines.erase(s.meetingLines.begin());
    if (s.commentary.caption.empty()) {
        game.main.show();
        s.hide();
    }
}

}  // namespace business
