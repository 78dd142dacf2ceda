/*
 * Adjusts wrestler morale and show audiences from card positions. moralechange looks up a fixed
 * morale change by the named wrestler's position code and the current match number, from
 * kPpvMorale on Sunday and kTvMorale otherwise. roleclick opens the profile's position chooser.
 * rolecomboclick closes it, stores a changed position in every roster row with the profile's name,
 * applies one popularity band of morale and audience changes for the new position, and then clamps
 * morale to 0..100.
 */
#include "booking/card_position.h"

#include <string>

#include "game/game.h"
#include "roster/roles.h"
#include "state/value.h"

namespace booking {

namespace {

using state::text;
using state::val;

// Morale change by card position (rows "1" to "3") and match number (columns 1 to 7).
constexpr int kTvMorale[3][7] = {{0, 0, 2, 3, 5, 0, 0}, {-2, 0, 0, 0, 3, 0, 0}, {-7, -4, -2, 0, 0, 0, 0}};
constexpr int kPpvMorale[3][7] = {{0, 0, 0, 0, 4, 6, 8}, {0, 0, 0, 0, 0, 3, 5}, {-8, -7, -4, -3, -2, 0, 0}};

// The position code of an exact text "1".."n", else 0.
int code(const std::string& s, int n) {
    // Only the exact texts "1".."n" match; any other text, an empty caption included, yields 0 and
    // so skips the table.
    for (int i = 1; i <= n; ++i)
        if (s == state::text(i)) return i;
    return 0;
}

struct Band {
    // Bands are half-open: a popularity of exactly 75 falls in (70, 75], not (75, 80].
    double above, upTo;  // above < P <= upTo
    int morale, show1aud, show2aud, ppvaud;
};
constexpr double kHigh = 1e300;
// A popularity of 69 or less gets no lower-band change.
constexpr Band kLowerBands[] = {{69, 75, -5, 0, 0, 0},   {75, 80, -10, 0, 0, 0},     {80, 85, -15, -1, -1, 0},
                                {85, 90, -25, -5, -5, -1}, {90, kHigh, -35, -10, -10, -3}};
// The mid bands leave a gap from 75 to 85, where a mid position changes nothing.
constexpr Band kMidBands[] = {{0, 30, 40, -10, -10, -3}, {30, 50, 35, -8, -8, -2}, {50, 60, 20, -5, -5, -1},
                              {60, 70, 10, 0, 0, 0},      {70, 75, 8, 0, 0, 0},     {85, 90, -5, 0, 0, 0},
                              {90, kHigh, -10, 0, 0, 0}};
constexpr Band kUpperBands[] = {{0, 30, 75, -50, -50, -8}, {30, 50, 60, -35, -35, -5}, {50, 60, 40, -20, -20, -3},
                                {60, 70, 30, -15, -15, -2}, {70, 75, 25, -10, -10, -1}, {75, 80, 20, -5, -5, 0},
                                {80, 85, 15, -2, -2, 0},    {85, kHigh, 10, 5, 5, 0}};

// An empty cell of a table leaves its store as it stands.
void add(std::string& store, double amount) {
    if (amount != 0) state::add(store, amount);
}

template <size_t N>
void applyband(game::Game& game, const Band (&bands)[N], double p, std::string& morale) {
    // No two bands of a table overlap, so at most one applies per wrestler, but the audience
    // changes repeat for every roster row sharing the name.
    for (const Band& b : bands) {
        if (!(p > b.above && p <= b.upTo)) continue;
        add(morale, b.morale);
        add(game.tv.show1aud, b.show1aud);
        add(game.tv.show2aud, b.show2aud);
        add(game.tv.ppvaud, b.ppvaud);
    }
}

}  // namespace

void moralechange(game::Game& game) {
    const auto& table = game.main.day == "Sunday" ? kPpvMorale : kTvMorale;
    const int n = code(game.booking.matchnum.caption, 7);
    game.roster.table.forEachNamed(game.profile.wrestlername.caption, [&](roster::Wrestler& w) {
        const int r = code(w.roles, 3);
        // Example: on Sunday, a wrestler with roles "3" in match "1" reads kPpvMorale[2][0] and
        // loses 8 morale; an unknown role or match number leaves morale as it is.
        if (r && n) add(w.morale, table[r - 1][n - 1]);
    });
}

void roleclick(game::Game& game) {
    auto& p = game.profile;
    // The chooser only opens while togglePush is visible.
    if (!p.togglePush.visible) return;
    p.roleCombo.setText(p.role.caption);
    p.roleCombo.visible = true;
    p.lockFields(true);
    p.role.enabled = true;  // it lies under the chooser
}

void rolecomboclick(game::Game& game) {
    auto& p = game.profile;
    p.roleCombo.visible = false;
    p.lockFields(false);
    const std::string& name = p.wrestlername.caption;
    // Picking the current role leaves roles, morale and audiences unchanged, but the clamp below
    // still runs.
    if (p.roleCombo.text != p.role.caption) {
        p.role.caption = p.roleCombo.text;
        const int c = roster::roleRank(p.role.caption);
        const double pop = val(p.pop.caption);
        game.roster.table.forEachNamed(name, [&](roster::Wrestler& w) {
            // A position roleRank does not know (0) leaves every row unchanged.
            if (!c) return;
            w.roles = state::text(c);
            // Example: an upper position (3) at popularity 55 matches (50, 60]: morale +40, both
            // show audiences -20 and the PPV audience -3.
            if (c == 1) applyband(game, kLowerBands, pop, w.morale);
            if (c == 2) applyband(game, kMidBands, pop, w.morale);
            if (c == 3) applyband(game, kUpperBands, pop, w.morale);
        });
    }
    // Morale is clamped to 0..100 after every choice, changed or not.
    game.roster.table.forEachNamed(name, [](roster::Wrestler& w) {
        state::atLeast(w.morale, 0);
        state::atMost(w.morale, 100);
    });
}

}  // namespace booking
