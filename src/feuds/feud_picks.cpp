/*
 * Turns roster picks into a feud. putonfeud drops each pick into the first free slot and counts it
 * in numchosen. Once numchosen equals numtochoose, it writes the heading of every filled slot that
 * still lacks one, which marks that slot as taken. Tag headings come from tagfeud, which names
 * each side through side.
 */
#include "feuds/feud_picks.h"

#include "feuds/feud_screen.h"
#include "game/game.h"
#include "state/value.h"

namespace feuds {

namespace {

// The member's tag team from every roster row of that name, the last one
// winning; a name on no row leaves the field as it was.
void teamof(game::Game& game, const std::string& member, std::string& field) {
    game.roster.table.forEachNamed(member, [&](const roster::Wrestler& w) { field = w.tagteam; });
}

// Fills tagfeud1 and tagfeud2 first, so they hold this side's teams. Two members both on "Dream
// Team" give "Dream Team"; differing teams, or "no", give "x & y".
std::string side(game::Game& game, const std::string& x, const std::string& y) {
    FeudScreen& f = game.feuds;
    teamof(game, x, f.tagfeud1);
    teamof(game, y, f.tagfeud2);
    return f.tagfeud1 == f.tagfeud2 && f.tagfeud1 != "no" ? f.tagfeud1 : x + " & " + y;
}

}  // namespace

void tagfeud(game::Game& game, int n) {
    FeudScreen::Slot s = game.feuds.slot(n);
    const std::string first = side(game, s.a, s.b);
    s.heading.caption = first + " vs " + side(game, s.c, s.d);
}

void putonfeud(game::Game& game) {
    FeudScreen& f = game.feuds;
    const int k = state::whole(state::val(f.numchosen));
    for (int n = 1; n <= kSlots; ++n) {
        FeudScreen::Slot s = f.slot(n);
        if (!s.heading.caption.empty()) continue;
        std::string* members[] = {&s.a, &s.b, &s.c, &s.d};
        // A pick past the fourth is not placed, yet the loop still stops at the first free slot.
        if (k >= 0 && k < 4) {
            *members[k] = game.roster.feudwrestler;
            f.numchosen = state::text(k + 1);
        }
        break;
    }
    // The counts are compared as text, so numchosen must reach the exact text startfeud wrote,
    // such as "2".
    if (f.numchosen != f.numtochoose) return;

    for (int n = 1; n <= kSlots; ++n) {
        FeudScreen::Slot s = f.slot(n);
        if (s.a.empty() || !s.heading.caption.empty()) continue;
        if (!s.d.empty())
            tagfeud(game, n);
        else
            s.heading.caption = s.a + " vs " + s.b;
    }
    game.main.booking = "n";
    f.show();
    game.roster.hide();
}

}  // namespace feuds
