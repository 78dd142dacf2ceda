// The January pay-per-view of a new game on the shipped data, played from the
// main screen as the player plays it: the seven matches, the rumble's picks,
// the venue, the playback with the rumble after the last match, the results,
// the rumble's results view, the main screen and the next day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "new_game_fixture.h"

namespace {

struct JanuaryPpv : events_test::NewGame {
    JanuaryPpv() : NewGame(20000123) {}
    int turn = 0;
    play::Booker booker{g, [this](int n) { return turn++ % n; }};
};

TEST_F(JanuaryPpv, PlaysThroughTheRumbleAndOnToTheNextDay) {
    ASSERT_NO_FATAL_FAILURE(startFirstPromotion());
    ASSERT_EQ(g.main.nextppv, "Royal Rumble 2000");

    // The days before the pay-per-view, their shows played as any booker plays them.
    while (!(g.main.day == "Saturday" && g.main.number == "22")) {
        ASSERT_EQ(g.main.month, "January");
        run([&] { g.main.nextDay.click(); });
        if (g.desktop.top() == &g.booking) {
            ASSERT_TRUE(booker.playNight()) << g.main.number;
        }
        play::backToMain(g);
    }

    run([&] { g.main.nextDay.click(); });
    ASSERT_EQ(g.desktop.top(), &g.booking);
    ASSERT_EQ(g.show.ppvCaption.caption, "Royal Rumble 2000");
    const int before = booker.matches;
    while (g.desktop.top() == &g.booking) ASSERT_TRUE(booker.bookMatch());
    EXPECT_EQ(booker.matches - before, 7);

    // The last match's "OK" opened the set-up, offering every fit wrestler.
    auto& r = g.rumble;
    ASSERT_EQ(g.desktop.top(), &r);
    EXPECT_EQ(r.heading.caption, "Royal Rumble Setup");
    EXPECT_FALSE(g.lineup.visible());
    std::vector<std::string> fit;
    for (int i = 1; i < g.roster.table.count(); ++i)
        if (g.roster.table[i].injury == "0") fit.push_back(g.roster.table[i].names);
    ASSERT_EQ(r.availableList.items, fit);
    ASSERT_GE(fit.size(), 2u);

    // Picks by Enter and by "Add >>>" in turn, from the end of the list.
    const std::string balance = g.main.balance.caption;
    const size_t news = g.news.newslist.size();
    dialogs.texts.clear();
    std::vector<std::string> picked;
    for (int k = 0; g.desktop.top() == &r; ++k) {
        ASSERT_LT(k, 30);
        const int last = static_cast<int>(r.availableList.items.size()) - 1;
        picked.push_back(r.availableList.items[last]);
        run([&] { r.availableList.pick(last); });
        if (k % 2)
            run([&] { r.keyDown(ui::Key::Enter); });
        else
            run([&] { r.addEntrant.click(); });
    }
    EXPECT_EQ(picked.size(), std::min<size_t>(30, fit.size()));
    EXPECT_EQ(r.chosenCount.caption, std::to_string(picked.size()));
    EXPECT_EQ(dialogs.texts, std::vector<std::string>{"All wrestlers in this year's Royal Rumble have now been chosen."});
    ASSERT_EQ(g.desktop.top(), &g.venue);
    EXPECT_FALSE(r.visible());
    EXPECT_EQ(r.entryOrderList.items.size(), picked.size());
    EXPECT_EQ(r.eliminationOrderList.items.size(), picked.size() - 1);
    const std::string winner = r.winnerName.caption;
    EXPECT_NE(std::find(picked.begin(), picked.end(), winner), picked.end());
    // The rumble itself changes nothing else.
    EXPECT_EQ(g.main.balance.caption, balance);
    EXPECT_EQ(g.news.newslist.size(), news);
    const std::vector<std::string> rumble = g.night.match8;
    ASSERT_EQ(rumble.size(), 6 + (picked.size() - 2) + 1 + (picked.size() - 1) + 1);

    // The venue, then every line of the night; the rumble closes it.
    run([&] { g.venue.row(1).venue.click(); });
    ASSERT_EQ(g.desktop.top(), &g.show);
    const std::string lastMatchLine = g.night.match7.empty() ? "" : g.night.match7.back();
    run([&] { g.show.viewHighlights.click(); });
    std::vector<std::string> played;
    while (g.desktop.top() == &g.playback) {
        played.push_back(g.playback.commentary.caption);
        run([&] { g.playback.keyDown(ui::Key::Space); });
    }
    ASSERT_GT(played.size(), rumble.size());
    EXPECT_EQ(std::vector<std::string>(played.end() - static_cast<long>(rumble.size()), played.end()), rumble);
    EXPECT_EQ(played[played.size() - rumble.size() - 1], lastMatchLine);
    EXPECT_EQ(played.back(), winner + " has won the Royal Rumble!");

    // The results, then the rumble's results, then the main screen.
    ASSERT_EQ(g.desktop.top(), &g.results);
    run([&] { g.results.ok.click(); });
    ASSERT_EQ(g.desktop.top(), &r);
    EXPECT_EQ(r.heading.caption, "Royal Rumble Results");
    EXPECT_TRUE(r.entryOrderList.visible && r.eliminationOrderList.visible && r.ok.visible);
    EXPECT_FALSE(r.availableList.visible || r.addEntrant.visible);
    EXPECT_EQ(r.winnerName.caption, winner);
    run([&] { r.ok.click(); });
    ASSERT_EQ(g.desktop.top(), &g.main);

    run([&] { g.main.nextDay.click(); });
    EXPECT_EQ(g.main.day, "Monday");
    EXPECT_EQ(g.main.number, "24");
    EXPECT_EQ(g.desktop.top(), &g.booking);
}

}  // namespace
