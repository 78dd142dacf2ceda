/*
 * Writes the match being booked onto its line-up row and undoes a booking. copyontolineup first
 * names both teams of a six-man tag, then builds the row's match text from the chosen wrestlers
 * and its match-type text from the stipulation and title. The six-man data in show.sixmantag holds
 * six nine-item wrestler records, followed by the two team names at items 54 and 55, where the
 * match text reads them. withdrawmatch removes the match's wrestlers from the card, clears the
 * row's match type and the six-man data, and returns the booking screen to a new singles match.
 */
#include "booking/lineup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "state/list.h"
#include "state/value.h"

namespace booking {

namespace {

// Team 1 is picks 1 to 3 (records at 0, 9, 18), team 2 picks 4 to 6.
std::string teamname(game::Game& game, int team) {
    auto& card = game.show.sixmantag;
    // 27 is three records of nine items, where team 2's first pick begins.
    const int first = team == 1 ? 0 : 27;
    auto item = [&](int pick, int field) { return state::itemAt(card, first + 9 * pick + field); };
    enum { kName = 0, kTagTeam = 6, kFaction = 7 };
    const std::string a = item(0, kName), b = item(1, kName), c = item(2, kName);
    const std::string fa = item(0, kFaction), fb = item(1, kFaction), fc = item(2, kFaction);
    const std::string ta = item(0, kTagTeam), tb = item(1, kTagTeam), tc = item(2, kTagTeam);

    // Order of preference: a faction shared by all three, a tag team shared by all three, then two
    // sharing a tag team, named as the third wrestler & that team; "no" never counts as shared.
    if (fc != "no" && fa == fb && fb == fc) return fc;
    if (tc != "no" && ta == tb && tb == tc) return tc;
    // Example: picks 1 and 2 both in tag team X give "C & X", where C is pick 3's name.
    if (ta != "no" && tb == ta) return c + " & " + ta;
    if (ta != "no" && tc == ta) return b + " & " + ta;
    if (tb != "no" && tc == tb) return a + " & " + tb;
    const std::string prompt = "Enter a name for the team consisting of " + a + ", " + b + " and " + c + ".";
    const std::string offered = team == 1 ? "Team 1" : "Team 2";
    // The prompt repeats until the answer is not empty, offering "Team 1" or "Team 2".
    std::string name;
    while (name.empty()) name = game.dialogs.input(prompt, platform::kTitle, offered);
    return name;
}

void nameteams(game::Game& game) {
    auto& card = game.show.sixmantag;
    // The six records take items 0 to 53; the names follow them.
    card.resize(54);
    // The resize above drops names left by an earlier call, so these always land at items 54 and
    // 55.
    card.push_back(teamname(game, 1));
    card.push_back(teamname(game, 2));
}

std::string side(const std::string& first, const std::string& second, const std::string& team,
                 const std::string& partner) {
    // When the second wrestler is the first one's tag team partner the side shows the team name,
    // else both names joined with "&".
    return second == partner ? team : first + " & " + second;
}

// The number of the match being booked, when it names a line-up row; else 0.
int rownumber(game::Game& game) {
    for (int r = 1; r <= LineUpScreen::kRows; ++r)
        if (game.booking.matchnum.caption == state::text(r)) return r;
    return 0;
}

}  // namespace

void copyontolineup(game::Game& game) {
    auto& night = game.night;
    // Teams are named before the row check below, so the prompts appear even when the match number
    // names no row.
    if (night.numchosen == "6") nameteams(game);

    const std::string& s = game.booking.stipulation.text;
    const std::string& t = game.booking.titleonline.text;
    const std::string& w1 = night.wrestler1;
    const std::string& w2 = night.wrestler2;
    const std::string& w3 = night.wrestler3;
    const std::string& w4 = night.wrestler4;
    const int n = rownumber(game);
    if (!n) return;
    auto& row = game.lineup.row(n);

    const std::string& count = night.numtochoose;
    // With a Special Guest Referee among three picks, wrestler3 is the referee, so only two names
    // face off and w3 appears in the match type instead.
    if (count == "2" || (count == "3" && s == "Special Guest Referee")) row.match.caption = w1 + " vs " + w2;
    else if (count == "3") row.match.caption = w1 + " vs " + w2 + " vs " + w3;
    else if (count == "4")
        row.match.caption = side(w1, w2, night.tagteam1, night.tagteampartner1) + " vs " +
                            side(w3, w4, night.tagteam3, night.tagteampartner3);
    else if (count == "6")
        row.match.caption = state::itemAt(game.show.sixmantag, 54) + " vs " + state::itemAt(game.show.sixmantag, 55);

    const bool titled = t != "None";
    // With no stipulation and no title the match type text is left as it was.
    if (s == "None") {
        if (titled) row.matchtype.caption = t + " Match";
    } else if (s == "Special Guest Referee") {
        row.matchtype.caption = titled ? t + " Match With Special Guest Referee " + w3 : "Special Guest Referee: " + w3;
    } else {
        // Example: stipulation S with title T gives "S For The T".
        row.matchtype.caption = titled ? s + " For The " + t : s;
    }
}

void withdrawmatch(game::Game& game) {
    auto& p = game.profile;
    auto& night = game.night;
    for (const std::string& name : p.thismatch) {
        // Only the first occurrence of each name is removed from the card list.
        auto it = std::find(night.cardList.begin(), night.cardList.end(), name);
        if (it != night.cardList.end()) night.cardList.erase(it);
    }
    p.thismatch.clear();
    // Only the row's match type is cleared; its match text stays.
    if (int n = rownumber(game)) game.lineup.row(n).matchtype.caption.clear();
    game.main.booking = "n";
    game.show.sixmantag.clear();
    night.numchosen = "0";
    // Resets to the defaults of a new booking: a Singles match with two wrestlers to choose.
    game.booking.matchtype.setText("Singles");
    night.numtochoose = "2";
    game.booking.show();
    game.lineup.hide();
}

}  // namespace booking
