#pragma once
// A new game on the shipped data with the game's own dice, played as the
// player plays it: OK to every box, Yes to the venue, No to any other question.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/random_dice.h"
#include "support/harness.h"
#include "support/play.h"

namespace events_test {

struct AnsweringDialogs : platform::Dialogs {
    std::vector<std::string> texts;
    platform::Answer message(const std::string& text, platform::Buttons b, const std::string&) override {
        texts.push_back(text);
        if (b == platform::Buttons::Ok) return platform::Answer::Ok;
        return text == "Confirm Booking?" ? platform::Answer::Yes : platform::Answer::No;
    }
    std::string input(const std::string&, const std::string&, const std::string&) override { return "Ann"; }
};

struct NewGame : ::testing::Test {
    testing_support::TempFolder folder;
    platform::RandomDice dice;
    AnsweringDialogs dialogs;
    platform::FixedClock clock{{2026, 12, 12, 10, 30, 0}};
    platform::SignaturePictures pictures;
    platform::Files files{folder.path()};
    game::Game g{platform::Services{dice, dialogs, clock, pictures, files}};

    explicit NewGame(std::uint64_t seed) : dice(seed) {}

    template <class F>
    void run(F&& f) {
        ASSERT_TRUE(g.dispatch(std::forward<F>(f)));
    }

    // From the title screen through the first promotion's logo to the main screen.
    void startFirstPromotion() {
        folder.fillFrom(testing_support::shippedData());
        g.world.show();
        run([&] { g.world.startNewGame.click(); });
        run([&] { g.promotionChoice.firstLogo.click(); });
        ASSERT_EQ(g.desktop.top(), &g.main);
    }
};

}  // namespace events_test
