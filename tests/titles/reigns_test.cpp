/*
 * Tests the daily reign upkeep and the monthly verdict on how often each belt is defended. The
 * Reigns fixture starts every belt vacant at reign 0, so each test crowns only the belts it needs,
 * and upkeep runs recordreignupdate once, like one day passing. The verdict cases build a fresh
 * TitlesGame for each row, so every row starts from the same calendar, counts and audiences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "titles/reigns.h"
#include "titles/titles_fixture.h"

using namespace titles_testing;
using Lines = std::vector<std::string>;

namespace {

struct Reigns : ::testing::Test, TitlesGame {
    // Every belt starts vacant, so upkeep has nothing to grow or announce until a test crowns a
    // holder. The caption is the wording the record news uses, e.g. Iron Champion for belt 2.
    Reigns() {
        for (int belt = 1; belt <= titles::kBelts; ++belt) {
            crown(belt, "Vacant", "0");
            game.champions.caption(belt).caption = kBeltCaptions[belt - 1];
        }
    }
    void upkeep() { run([&] { titles::recordreignupdate(game); }); }
};

}  // namespace

TEST_F(Reigns, AReignPassingTheRecordIsAnnouncedOnce) {
    crown(2, "Ash", "30");
    game.titleHistory.belt2length = "30";
    upkeep();
    EXPECT_EQ(game.titleHistory.currentreign2, "31");
    EXPECT_EQ(news(), Lines{"Ash has broken the previous record for the longest reign as Iron Champion."});
    upkeep();
    EXPECT_EQ(game.titleHistory.currentreign2, "32");
    // news() returns the whole list so far, so a size of 1 means the second day, already past the
    // record, added nothing.
    EXPECT_EQ(news().size(), 1u);
    // The record itself waits for the reign to end.
    EXPECT_EQ(game.titleHistory.belt2length, "30");
    EXPECT_EQ(game.titleHistory.belt2holder, "No Record Yet");
}

TEST_F(Reigns, EveryHeldBeltGrowsAndAVacantOneIsSkipped) {
    crown(1, "Ash", "");   // no record yet: the first day is a record
    crown(3, "Bo", "40");  // already past its record of 10: no news in this reign
    game.titleHistory.belt3length = "10";
    crownTag("Night Owls", "Dax", "Eli", "0");
    crown(5, "Vacant", "7");
    upkeep();
    auto& h = game.titleHistory;
    // Held belts 1, 3 and 6 go up by one, with an empty reign counted as 0; vacant belts 2, 4 and
    // 5 keep their count, even the 7 on belt 5.
    EXPECT_EQ((Lines{h.currentreign1, h.currentreign2, h.currentreign3, h.currentreign4, h.currentreign5,
                     h.currentreign6}),
              (Lines{"1", "0", "41", "0", "7", "1"}));
    // Announcements come in belt order, and the pairs belt uses the plural wording.
    EXPECT_EQ(news(), (Lines{"Ash has broken the previous record for the longest reign as Crown Champion.",
                             "Night Owls have broken the previous record for the longest reign as Pairs Champions."}));
}

TEST(ReignsCases, MonthlyVerdictOnDefences) {
    struct Case {
        const char* what;
        const char* startday;
        const char* belt1;
        const char* belt2;
        Lines news;
        int show1aud;
        int show2aud;
    };
    // Today is the 14th, so a startday of 14 makes this the verdict day. Counts of 1 and 7 draw
    // verdicts while 2 to 6 draw none; two verdicts together take 3 from show1aud and 1 from
    // show2aud (500 to 497, 400 to 399).
    const Case cases[] = {
        {"too rare and too often", "14", "1", "7",
         {"The fans feel that the World Title isn't being defended enough.",
          "The fans feel that the Iron Title is being defended too often."},
         497, 399},
        {"too often and too rare", "14", "6", "2",
         {"The fans feel that the World Title is being defended too often.",
          "The fans feel that the Iron Title isn't being defended enough."},
         497, 399},
        {"the edges draw no verdict", "14", "5", "3", {}, 500, 400},
        {"the other edges draw none either", "14", "2", "6", {}, 500, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TitlesGame t;
        auto& w = t.game.world;
        w.startday = c.startday;
        w.belt1count = c.belt1;
        w.belt2count = c.belt2;
        w.belt3count = w.belt4count = w.belt5count = w.belt6count = "4";
        t.run([&] { titles::frequencytitlechanges(t.game); });
        EXPECT_EQ(t.news(), c.news);
        EXPECT_EQ(t.game.tv.show1aud, std::to_string(c.show1aud));
        EXPECT_EQ(t.game.tv.show2aud, std::to_string(c.show2aud));
        // Every count is reset to 0 on the verdict day, whether or not it drew a verdict.
        EXPECT_EQ((Lines{w.belt1count, w.belt2count, w.belt3count, w.belt4count, w.belt5count, w.belt6count}),
                  Lines(6, "0"));
    }
}

TEST_F(Reigns, NoVerdictOnAnotherDay) {
    auto& w = game.world;
    w.startday = "28";  // today is the 14th
    w.belt1count = "9";
    w.belt2count = "0";
    run([&] { titles::frequencytitlechanges(game); });
    EXPECT_EQ(news(), Lines{});
    // Off the verdict day the counts are kept and the audiences are left alone.
    EXPECT_EQ(w.belt1count, "9");
    EXPECT_EQ(game.tv.show1aud, "500");
}
