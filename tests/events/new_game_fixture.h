#pragma once
// A new game on the shipped data with the game's own dice, played as the
// player plays it.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "platform/random_dice.h"
#include "support/harness.h"
#include "support/play.h"

namespace events_test {

struct NewGame : ::testing::Test {
    testing_support::TempFolder folder;
    platform::RandomDice dice;
    testing_support::PlayerDialogs dialogs;
    platform::FixedClock clock{{2026, 12, 12, 10, 30, 0}};
    platform::SignaturePictures pictures;
    platform::Files files{folder.path()};
    game::Game g{platform::Services{dice, dialogs, clock, pictures, files}};

    explicit NewGame(std::uint64_t seed) : dice(seed) {}

    template <class F>
    void run(F&& f) {
        ASSERT_TRUE(g.dispatch(std::forward<F>(f)));
    }

    // From the title screen through the first promotion's logo to the main
    // screen. A failure here ends only this helper: call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void startFirstPromotion() {
        folder.fillFrom(testing_support::shippedData());
        g.world.show();
        run([&] { g.world.startNewGame.click(); });
        run([&] { g.promotionChoice.firstLogo.click(); });
        ASSERT_EQ(g.desktop.top(), &g.main);
    }
};

}  // namespace events_test
