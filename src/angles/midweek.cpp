/*
 * Builds the midweek show's feud segments into the night's segment lists. midweekangles flattens
 * the feud slots into cells, draws one segment order, and for each singles feud calls lookupfeuder
 * for both men, then chooseangle, then buildangle; each step reads what the one before left in
 * game.show. The chosen kind is stored as text in show.anglechosen. The built lines gather in
 * show.tempangle before being appended to the segment the order names. Teller turns a kind's Story
 * into expanded lines, told with the two sides swapped for a mirrored kind.
 */
#include "angles/midweek.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "angles/midweek_lines.h"
#include "game/game.h"
#include "matches/engine/lines.h"
#include "shell/settings.h"
#include "state/list.h"
#include "state/value.h"

namespace angles {

namespace {

// The segment list of feud slots 1 to 5, by the draw of 1 to 4.
constexpr std::array<std::array<int, feuds::kSlots>, 4> kSegmentOrders = {{
    {2, 4, 5, 3, 1},
    {4, 1, 3, 5, 2},
    {3, 5, 1, 2, 4},
    {5, 2, 4, 1, 3},
}};

// References into the show's working fields for one feud side, so writes through a Feuder land in
// game.show itself.
struct Feuder {
    std::string& faceheel;
    std::string& manager;
    std::string& managersex;
};
// Any n other than 1 selects side 2.
Feuder feuder(shownight::ShowScreen& show, int n) {
    if (n == 1) return {show.faceheel1, show.manager1, show.managersex1};
    return {show.faceheel2, show.manager2, show.managersex2};
}

// The working values of the pair in hand.
struct Pair {
    // Unmanaged needs both managers to be exactly "no"; an empty manager fails that test and
    // passes the managed cases' != "no" test.
    const std::string &a1, &a2, &m1, &m2, &s1, &s2;
    bool unmanaged() const { return m1 == "no" && m2 == "no"; }
};

// The kinds a pair draws from, by the first case that holds. A kind in which
// one man ambushes the other stands only where that man is a Heel; those
// against a manager only where the manager is there, and the handcuffs only
// before a woman.
struct Case {
    // Tested in kCases order by chooseangle; the first that returns true supplies the kind list.
    bool (*holds)(const Pair&);
    std::vector<int> kinds;
};
// Serves both the Face against Face case and the fallback when no case holds; none of these kinds'
// lines name a manager.
const std::vector<int> kNoManagerNeeded = {1, 2, 5, 6, 7, 8, 9, 10, 11};
const Case kCases[] = {
    {[](const Pair& p) { return p.a1 == "Face" && p.a2 == "Heel" && p.unmanaged(); },
     {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 16}},
    {[](const Pair& p) { return p.a1 == "Heel" && p.a2 == "Face" && p.unmanaged(); },
     {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 17}},
    {[](const Pair& p) { return p.a1 == "Heel" && p.a2 == "Heel" && p.unmanaged(); },
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17}},
    {[](const Pair& p) { return p.a1 == "Face" && p.a2 == "Face"; }, kNoManagerNeeded},
    {[](const Pair& p) { return p.a1 == "Heel" && p.m2 != "no" && p.s2 == "m"; },
     {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17}},
    {[](const Pair& p) { return p.a2 == "Heel" && p.m1 != "no" && p.s1 == "m"; },
     {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 16}},
    {[](const Pair& p) { return p.a1 == "Heel" && p.m2 != "no" && p.s2 == "f"; },
     {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 17}},
    {[](const Pair& p) { return p.a2 == "Heel" && p.m1 != "no" && p.s1 == "f"; },
     {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16}},
};

// Each kind is told as the first of its mirrored pair (kind 11 stands alone).
enum class Story { interview, interviewAttack, promo, promoBrawl, promoAttack, backstageBrawl, managerAttack,
                   handcuffed, weapon };
// Indexed by kind number minus one; mirrored kinds are told with the two sides swapped.
struct Kind {
    Story story;
    bool mirrored;
};
constexpr std::array<Kind, 17> kKinds = {{
    {Story::interview, false},      {Story::interview, true},          // 1, 2
    {Story::interviewAttack, false}, {Story::interviewAttack, true},   // 3, 4
    {Story::promo, false},          {Story::promo, true},              // 5, 6
    {Story::promoBrawl, false},     {Story::promoBrawl, true},         // 7, 8
    {Story::promoAttack, false},    {Story::promoAttack, true},        // 9, 10
    {Story::backstageBrawl, false},                                    // 11
    {Story::managerAttack, false},  {Story::managerAttack, true},      // 12, 13
    {Story::handcuffed, false},     {Story::handcuffed, true},         // 14, 15
    {Story::weapon, false},         {Story::weapon, true},             // 16, 17
}};

// c holds the names for one telling; say appends to game.show.tempangle, which the caller clears
// first.
struct Teller {
    game::Game& game;
    matches::LineContext c;
    std::string rivalsManagersex;  // of feud wrestler 2's manager, as told

    void say(std::string_view line) { game.show.tempangle.push_back(matches::expand(line, c)); }
    void say(std::span<const std::string_view> lines) {
        for (std::string_view line : lines) say(line);
    }

    void tell(Story story) {
        switch (story) {
            case Story::interview: say(kInterview); break;
            case Story::interviewAttack: say(kInterviewAttack); break;
            case Story::promo: say(kPromo); break;
            case Story::promoBrawl:
                say(kPromo);
                say(kPromoBrawl);
                break;
            case Story::promoAttack:
                say(kPromo);
                say(kPromoAttack);
                break;
            case Story::backstageBrawl: say(kBackstageBrawl); break;
            case Story::managerAttack:
                say(kManagerAttack);
                // The finisher lines repeat for each roster row named feud wrestler 1, each with
                // that row's finisher; with no such row only the attack lines are told.
                game.roster.table.forEachNamed(c.feudWrestler1, [&](const roster::Wrestler& row) {
                    c.feudFinisher1 = row.finisher;
                    // A finishertype of "p" picks the "does the" wording; any other value picks
                    // the "puts in the" wording.
                    say(row.finishertype == "p" ? kFinisherOnManager : kManagerInFinisher);
                    if (rivalsManagersex == "f") say(kToAWoman);
                });
                break;
            case Story::handcuffed: say(kHandcuffed); break;
            case Story::weapon:
                say(kWalkingBackstage);
                // Feud wrestler 2 is the attacker here; with no roster row of that name only the
                // walking-backstage line is told.
                game.roster.table.forEachNamed(c.feudWrestler2, [&](const roster::Wrestler& row) {
                    c.feudWeapon2 = row.weapon;
                    say(kWeaponFromNowhere);
                });
                break;
        }
    }
};

}  // namespace

void lookupfeuder(game::Game& game, const std::string& name, int n) {
    Feuder f = feuder(game.show, n);
    // Nothing carries over from the last man looked up, who may not be this
    // one's (a wrestler who has left keeps no one else's values).
    f.faceheel = "";
    // "no" is what every check reads as no manager, so a name with no roster row leaves the side
    // unmanaged and with an empty alignment.
    f.manager = "no";
    f.managersex = "";
    auto& world = game.world;
    // If several rows carry the name, the last row's values stand.
    game.roster.table.forEachNamed(name, [&](const roster::Wrestler& row) {
        f.faceheel = row.faceheel;
        f.manager = row.manager;
        if (f.manager == "no") return;
        // The wcw list is searched before the wwf one and every match overwrites managersex, so
        // the last match wins; a manager on neither list leaves the sex empty, which none of the
        // managed cases accepts.
        for (auto [names, sexes] : {std::pair{&world.wcwmanagers, &world.wcwmanagersmf},
                                    std::pair{&world.wwfmanagers, &world.wwfmanagersmf}})
            for (size_t j = 0; j < names->size(); ++j)
                if ((*names)[j] == f.manager) f.managersex = state::itemAt(*sexes, static_cast<int>(j));
    });
}

void chooseangle(game::Game& game) {
    auto& s = game.show;
    const Pair pair{s.faceheel1, s.faceheel2, s.manager1, s.manager2, s.managersex1, s.managersex2};
    // Example: a Face against an unmanaged Heel matches the first case; a draw of 11 picks its
    // eleventh entry, kind 16, the weapon story with wrestler 2 attacking.
    auto it = std::find_if(std::begin(kCases), std::end(kCases), [&](const Case& k) { return k.holds(pair); });
    // A pair no case fits (a Face against a managed Heel, a man with no known
    // alignment) gets a kind that names no manager and ambushes no one.
    const std::vector<int>& kinds = it != std::end(kCases) ? it->kinds : kNoManagerNeeded;
    // draw(n) returns 1 to n, so subtracting one gives a valid index into the list.
    s.anglechosen = state::text(kinds[game.dice.draw(static_cast<int>(kinds.size())) - 1]);
}

void buildangle(game::Game& game, const std::string& w1, const std::string& w2) {
    auto& s = game.show;
    const FeudSide first{w1, s.manager1, game.world.interviewer1}, second{w2, s.manager2, game.world.interviewer2};
    // Compares the stored text with each kind number; at most one matches, and an anglechosen that
    // is no kind number adds no lines.
    for (int k = 1; k <= static_cast<int>(kKinds.size()); ++k) {
        if (s.anglechosen != state::text(k)) continue;
        const bool mirrored = kKinds[k - 1].mirrored;
        // When mirrored, side 2 is told as feud wrestler 1 and the rival's manager sex becomes
        // side 1's, so kind 13 has wrestler 2 attack wrestler 1's manager.
        Teller t{game, mirrored ? feudSegmentContext(second, first) : feudSegmentContext(first, second),
                 mirrored ? s.managersex1 : s.managersex2};
        t.tell(kKinds[k - 1].story);
    }
}

matches::LineContext midweekWelcomeContext(const std::vector<std::string>& info) {
    matches::LineContext c;
    c.midweekShow = shell::settings::read(info, shell::settings::midweekShow);
    return c;
}

matches::LineContext feudSegmentContext(const FeudSide& first, const FeudSide& second) {
    matches::LineContext c;
    c.feudWrestler1 = first.wrestler;
    c.feudWrestler2 = second.wrestler;
    c.feudManager1 = first.manager;
    c.feudManager2 = second.manager;
    c.interviewer1 = first.interviewer;
    c.interviewer2 = second.interviewer;
    return c;
}

void midweekangles(game::Game& game) {
    auto& night = game.night;
    auto& show = game.show;
    // The welcome line enters segment 1 first, so a feud segment drawn to segment 1 follows it.
    night.segment(1).push_back(matches::expand(kMidweekWelcome, midweekWelcomeContext(game.world.info)));

    // Holds four cells per slot, slots in order; the loop below consumes them four at a time, so
    // the indexes 0 to 3 are always in range.
    auto& cells = game.feuds.allfeuds;
    cells.clear();
    for (int n = 1; n <= feuds::kSlots; ++n) {
        auto slot = game.feuds.slot(n);
        cells.insert(cells.end(), {slot.a, slot.b, slot.c, slot.d});
    }
    show.angleorder.clear();
    // Example: a draw of 2 gives the order 4, 1, 3, 5, 2, so slot 1's segment is appended to list
    // 4 and slot 5's to list 2.
    for (int list : kSegmentOrders[game.dice.draw(4) - 1]) show.angleorder.push_back(state::text(list));

    while (!cells.empty()) {
        const std::string a = cells[0], b = cells[1], d = cells[3];
        // A free slot and a tag feud get no segment, but use up their number.
        if (!a.empty() && d.empty()) {
            lookupfeuder(game, a, 1);
            lookupfeuder(game, b, 2);
            chooseangle(game);
            show.tempangle.clear();
            buildangle(game, a, b);
            // The front of angleorder belongs to the slot now at the front of cells, since both
            // lose one entry each pass.
            auto& list = night.segment(state::whole(state::val(show.angleorder.front())));
            list.insert(list.end(), show.tempangle.begin(), show.tempangle.end());
        }
        // Dropped for every slot, whether it got a segment or not, so the order stays in step with
        // the slots.
        show.angleorder.erase(show.angleorder.begin());
        cells.erase(cells.begin(), cells.begin() + 4);
    }
}

}  // namespace angles
