/*
 * Ties feud heat to show nights. checkforfeud reads tonight's four card names and the night's pick
 * count to find feud matches. feudheat moves each taken slot's heat bar, whose width is the heat
 * and whose colour says whether it may still grow.
 */
#include "feuds/heat.h"

#include "feuds/feud_screen.h"
#include "game/game.h"
#include "state/value.h"

namespace feuds {

namespace {

constexpr int kCertainGrowth = 3000;
constexpr int kStep = 1000;
constexpr int kSetBack = 10000;

}  // namespace

void checkforfeud(game::Game& game) {
    auto& night = game.night;
    const std::string* card[] = {&night.wrestler1, &night.wrestler2, &night.wrestler3, &night.wrestler4};
    auto on = [&card](int k, const std::string& member) { return *card[k - 1] == member; };
    for (int n = 1; n <= kSlots; ++n) {
        FeudScreen::Slot s = game.feuds.slot(n);
        int tests = 0;
        if (night.numtochoose == "2") {
            tests += on(1, s.a) && on(2, s.b);
            tests += on(2, s.a) && on(1, s.b);
        }
        if (night.numtochoose == "4") {
            for (bool ab : {true, false})
                for (bool cd : {true, false})
                    tests += on(1, ab ? s.a : s.b) && on(2, ab ? s.b : s.a) && on(3, cd ? s.c : s.d) &&
                             on(4, cd ? s.d : s.c);
        }
        // A bar 3500 wide gives a bonus of 3, added once for each member order that matched.
        const double bonus = state::Int(s.heat.width() / 1000.0);
        for (int t = 0; t < tests; ++t) state::add(night.totalpop, bonus);
    }
}

void feudheat(game::Game& game) {
    for (int n = 1; n <= kSlots; ++n) {
        FeudScreen::Slot s = game.feuds.slot(n);
        if (s.heading.caption.empty()) continue;
        HeatBar& bar = s.heat;
        if (bar.colour() == kRising) {
            // Growth is certain up to 3000: from the first 15, widths go 1015, 2015, 3015, and
            // only then does the dice decide.
            if (bar.width() <= kCertainGrowth) {
                bar.setWidth(bar.width() + kStep);
            } else if (game.dice.draw(6) < 5) {
                // Past the frame it falls back; tested before the step, so
                // that a width loaded from a save cannot overflow.
                bar.setWidth(bar.width() > kFrameWidth - kStep ? kSetBack : bar.width() + kStep);
            } else {
                bar.setWidth(bar.width() - kStep);
                bar.setColour(kCooling);
            }
        } else if (bar.width() < 0) {
            bar.setWidth(0);
        }
    }
}

}  // namespace feuds
