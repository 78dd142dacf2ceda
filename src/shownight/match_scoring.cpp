/*
 * Scores a booked match into the night's running totals. addpopent first cuts entertainment for
 * low morale, then adds the match's average draw and entertainment to totalpop and totalent.
 * bestworstmatch compares the match's average entertainment with the line-up's best and worst so
 * far and rewrites the critics' sentences. maineventbonus moves totalpop by the band the
 * wrestlers' summed draws fall in, per match type. The count of wrestlers comes from numtochoose
 * as text, and a six-man match reads its values from a flat item list instead of the card slots.
 */
#include "shownight/match_scoring.h"

#include <functional>
#include <vector>

#include "game/game.h"
#include "state/list.h"
#include "state/value.h"

namespace shownight {

using state::Int;
using state::itemAt;
using state::text;
using state::val;

namespace {

// The six-man card: nine items per pick, then the two team names.
constexpr int kSixManRecord = 9;
// Offsets within one nine-item pick: draw at 1, entertainment at 2, morale at 5.
constexpr int kSixManDraw = 1, kSixManEnt = 2, kSixManMorale = 5;
// The team names follow the six picks, at 6 × 9 = 54 and 55.
constexpr int kSixManTeam1 = 54, kSixManTeam2 = 55;

// Reads item 9 × record + field; record 2's entertainment is item 20.
double sixman(const game::Game& game, int record, int field) {
    return val(itemAt(game.show.sixmantag, kSixManRecord * record + field));
}

double sixmanSum(const game::Game& game, int field) {
    double sum = 0;
    for (int r = 0; r < 6; ++r) sum += sixman(game, r, field);
    return sum;
}

bool guestReferee(const game::Game& game) { return game.booking.stipulation.text == "Special Guest Referee"; }

// Card slots the match counts: 1 and 2 always, 3 for "3" and "4", 4 for "4".
int slotsInUse(const std::string& numtochoose) {
    if (numtochoose == "4") return 4;
    if (numtochoose == "3") return 3;
    return 2;
}

// Reads slots 1 to slots through the accessor, so one loop serves both draw and entertainment.
double slotSum(game::Game& game, int slots, std::string& (*field)(booking::NightStore::Slot&)) {
    double sum = 0;
    for (int k = 1; k <= slots; ++k) {
        auto s = game.night.slot(k);
        sum += val(field(s));
    }
    return sum;
}

std::string& popOf(booking::NightStore::Slot& s) { return s.pop; }
std::string& entOf(booking::NightStore::Slot& s) { return s.ent; }

}  // namespace

// Entertainment cut for a morale value: none from 75 up, then 5 more per band down to 30 at 10 to
// 19, and 40 below 10; morale 45 loses 15.
int moralecut(double m) {
    if (m >= 75) return 0;
    if (m >= 65) return 5;
    if (m >= 50) return 10;
    if (m >= 40) return 15;
    if (m >= 30) return 20;
    if (m >= 20) return 25;
    if (m >= 10) return 30;
    return 40;
}

void addpopent(game::Game& game) {
    auto& night = game.night;
    const std::string& n = night.numtochoose;
    const auto& table = game.roster.table;

    // Any numtochoose other than "3", "4" or "6" cuts slots 1 and 2.
    if (n != "6") {
        for (int k = 1; k <= slotsInUse(n); ++k) {
            auto slot = night.slot(k);
            // Every roster row of the name counts, not only the first.
            for (int i = 1; i < table.count(); ++i) {
                if (table[i].names != slot.wrestler) continue;
                // Each matching row cuts again, so a name on two rows is cut twice.
                if (int cut = moralecut(val(table[i].morale))) state::add(slot.ent, -cut);
            }
        }
    } else {
        auto& card = game.show.sixmantag;
        // Padding the list to six records lets the writes below reach any pick without going past
        // its end.
        if (card.size() < kSixManRecord * 6) card.resize(kSixManRecord * 6);
        for (int r = 0; r < 6; ++r)
            if (int cut = moralecut(sixman(game, r, kSixManMorale)))
                card[kSixManRecord * r + kSixManEnt] = text(sixman(game, r, kSixManEnt) - cut);
    }

    double draw, ent;
    if (n == "2" || n == "3" || n == "4") {
        const int slots = slotsInUse(n);
        // Example: slot draws of 80 and 70 under "2" average to 75.
        draw = slotSum(game, slots, popOf) / slots;
        // A guest referee's draw counts, his entertainment does not.
        ent = n == "3" && guestReferee(game) ? slotSum(game, 2, entOf) / 2 : slotSum(game, slots, entOf) / slots;
    } else if (n == "6") {
        draw = sixmanSum(game, kSixManDraw) / 6;
        ent = sixmanSum(game, kSixManEnt) / 6;
    } else {
        // Any other count adds nothing to either total.
        return;
    }
    state::add(night.totalpop, Int(draw));
    state::add(night.totalent, Int(ent));
}

void bestworstmatch(game::Game& game) {
    auto& night = game.night;
    auto& lineup = game.lineup;
    const std::string& n = night.numtochoose;
    // With a guest referee the "3" case is skipped and the "2" case runs instead, so the match
    // scores as wrestler1 against wrestler2.
    const bool sgr = guestReferee(game);

    struct Candidate {
        double quality;
        std::function<std::string()> name;
    };
    std::vector<Candidate> cases;
    if (n == "2" || sgr)
        cases.push_back({(val(night.ent1) + val(night.ent2)) / 2,
                         [&] { return night.wrestler1 + " vs " + night.wrestler2; }});
    if (n == "3" && !sgr)
        cases.push_back({(val(night.ent1) + val(night.ent2) + val(night.ent3)) / 3,
                         [&] { return night.wrestler1 + " vs " + night.wrestler2 + " vs " + night.wrestler3; }});
    if (n == "4")
        cases.push_back({(val(night.ent1) + val(night.ent2) + val(night.ent3) + val(night.ent4)) / 4,
                         [&] { return night.sideName(1) + " vs " + night.sideName(2); }});
    if (n == "6")
        cases.push_back({sixmanSum(game, kSixManEnt) / 6, [&] {
                             return itemAt(game.show.sixmantag, kSixManTeam1) + " vs " +
                                    itemAt(game.show.sixmantag, kSixManTeam2);
                         }});

    // A Sunday show is named as the Pay Per View in the sentences.
    const bool ppv = game.main.day == "Sunday";
    for (const Candidate& c : cases) {
        // Strictly greater: a match tying the best so far keeps the earlier sentence.
        if (c.quality <= val(lineup.bestmatchent)) continue;
        lineup.bestmatchent = text(c.quality);
        lineup.bestmatch = (ppv ? "Critics are saying the match of the night at the Pay Per View was "
                                : "Critics are saying the match of the night at the last show was ") +
                           c.name() + ".";
    }
    for (const Candidate& c : cases) {
        // Likewise a tie with the worst so far keeps the earlier sentence.
        if (c.quality >= val(lineup.worstmatchent)) continue;
        lineup.worstmatchent = text(c.quality);
        lineup.worstmatch = (ppv ? "Critics are saying the worst match at the Pay Per View was "
                                 : "Critics are saying the worst match at the last show was ") +
                            c.name() + ".";
    }
}

namespace {

// A sum at or above from, or above it when fromExcluded is set, takes change.
struct Band {
    double from;  // lowest sum of the band
    bool fromExcluded;
    double change;
};

// Bands of one match type, top first; a sum below every band changes nothing.
double bandChange(const std::vector<Band>& bands, double sum) {
    // The first band that passes wins, so each list runs from its highest from down.
    for (const Band& b : bands)
        if (b.fromExcluded ? sum > b.from : sum >= b.from) return b.change;
    return 0;
}

}  // namespace

void maineventbonus(game::Game& game) {
    auto& night = game.night;
    const std::string& type = game.booking.matchtype.text;
    double sum;
    std::vector<Band> bands;
    if (type == "Singles") {
        sum = val(night.pop1) + val(night.pop2);
        // Example: draws of 95 and 90 sum to 185, which fails 190 and meets 180 for +30; the
        // -1e300 floor catches every sum below 150, costing 75.
        bands = {{190, false, 50}, {180, false, 30}, {170, false, 15}, {150, false, 0}, {-1e300, false, -75}};
    } else if (type == "Tag Team") {
        // Example: a sum of 345 fails 360 and above 350, then is above 340, so it adds 15.
        sum = val(night.pop1) + val(night.pop2) + val(night.pop3) + val(night.pop4);
        // The middle bands start above their edges: 350 and 340 exactly change nothing.
        bands = {{360, false, 50}, {350, true, 30}, {350, false, 0}, {340, true, 15}, {280, false, 0},
                 {-1e300, false, -75}};
    } else if (type == "Triple Threat") {
        sum = val(night.pop1) + val(night.pop2) + val(night.pop3);
        bands = {{270, false, 50}, {260, false, 30}, {250, false, 15}, {210, false, 0}, {-1e300, false, -75}};
    } else if (type == "6 Man Tag") {
        sum = sixmanSum(game, kSixManDraw);
        // Six picks whose draws sum from 400 to 449 lose 15; below 400 they lose 75.
        bands = {{540, false, 75}, {510, false, 50}, {480, false, 30}, {450, false, 15}, {400, false, -15},
                 {-1e300, false, -75}};
    } else {
        return;
    }
    // A change of zero is skipped, leaving totalpop as it was.
    if (double change = bandChange(bands, sum)) state::add(night.totalpop, change);
    // In a singles with a guest referee, the referee's draw moves the total around 70: a draw of
    // 85 adds 15, and 60 takes 10.
    if (type == "Singles" && guestReferee(game)) state::add(night.totalpop, val(night.pop3) - 70);
}

}  // namespace shownight
