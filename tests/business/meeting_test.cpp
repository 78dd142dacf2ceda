/*
 * Tests business::meetinglines, which builds a meeting's lines as text from the game's state, and
 * the start-up screen that plays those lines back one at a time. VacantTitleAndEmptyRoster pins
 * the whole meeting for a bare game. ByBand changes one judged part per case and reads the slice
 * where that part's line appears. TopLineStars checks the star lines and the topfaces and topheels
 * counters that meetinglines writes back into game.world. The last test drives the Call Meeting
 * button and the Space key through the screen, whose stored list empties once the meeting ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "business/meeting.h"
#include "business_fixture.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using business_test::BusinessGame;
namespace set = shell::settings;
using Lines = std::vector<std::string>;

// Every meeting in these tests begins with these two lines, so the first judged line (the
// champion's) sits at index 2.
const char* const kOpening = "Meeting called to discuss the progress of Iron Circuit Wrestling under the guidance of Pat.";
const char* const kAgenda = "The first item on the agenda is our current World Champion.";

// Joins gtest's fixture with BusinessGame so each test reaches game, run and set without a prefix.
struct Meeting : ::testing::Test, BusinessGame {};

// The bare game's whole meeting: a vacant title, a title value of 0, nobody
// on the roster, no Monday rating and no PPV yet.
TEST_F(Meeting, VacantTitleAndEmptyRoster) {
    // With the roster emptied there is nobody to average or count, so morale falls to its lowest
    // line and the star lines all report none.
    game.roster.table.clear();
    // The expected list has eleven entries and ends with an empty string; that entry is counted in
    // every total below and is shown last by the playback test.
    EXPECT_EQ(business::meetinglines(game),
              (Lines{kOpening, kAgenda, "We currently do not have a World Champion.",
                     "Our World Title has no meaning anymore. The fans don't care about who has the belt, and they're "
                     "not interested in our World Title matches.",
                     "Morale is very low at the minute amongst the wrestlers.", "Our bank balance is good.",
                     "We currently don't have any top drawing faces on the roster.",
                     "We currently don't have any top drawing heels on the roster.",
                     "We don't have enough top drawing stars on the roster.", "That concludes today's meeting.", ""}));
    // meetinglines also writes its totals back into game.world as text, so building a meeting
    // changes the game's state as well as returning lines.
    EXPECT_EQ(game.world.totalmorale, "0");
    EXPECT_EQ(game.world.topfaces, "0");
    EXPECT_EQ(game.world.topheels, "0");
}

// Each judged part of the business, by its line's place in the meeting.
TEST(MeetingLines, ByBand) {
    // Each case prepares a fresh game with setup, then compares a slice of the meeting starting at
    // index at, as long as lines, and checks the meeting's full length.
    struct Case {
        const char* what;
        std::function<void(BusinessGame&)> setup;
        int at;  // index of the line in the meeting
        Lines lines;
        size_t total;  // lines in the whole meeting
    };
    // Sets an expected draw of 80 and makes a Face wrestler named Champ, with the given pop, the
    // World Champion. The cases then walk the bands upward: 30 gives c1, 31 to 50 give c2, 51 to
    // 60 give c3, 61 to 66 give c4, 67 to 71 give c5, 72 to 80 give c6, and 81 gives c7.
    auto champion = [](const char* pop) {
        return [pop](BusinessGame& g) {
            g.set(set::expectedChampionDraw, "80");
            addWrestler(g.game, {.names = "Champ", .pop = pop, .faceheel = "Face", .morale = "50"});
            // The belt's caption carries the champion's name, which is the Champ quoted in each of
            // c1 to c7.
            g.game.champions.belt1Champion.caption = "Champ";
        };
    };
    const char* const c1 = "Our current World Title holder is a laughing stock with the fans. It has lost the company "
                           "much popularity to have Champ as our World Champion.";
    const char* const c2 = "The fans have reacted badly to Champ as the World Champion. This could damage our Buy Rates "
                           "and television ratings.";
    const char* const c3 = "The fans don't think Champ is a worthy World Champion, and we feel he would be more suited "
                           "with a lower Title.";
    const char* const c4 = "Champ, in the eyes of the fans, is not ready to be a World Champion yet. We feel that with "
                           "some development, Champ will make a credible Champion in the near future.";
    const char* const c5 = "The fans are satisfied with Champ as World Champion.";
    const char* const c6 = "The fans are happy with Champ as the World Champion.";
    const char* const c7 = "There is no doubt that Champ is worthy of the World Title.";
    // Writes the title's value directly. Cases sit on both sides of 60, 55, 40 and 20, and 54 and
    // 40 show that values in between still give different lines.
    auto prestige = [](const char* v) { return [v](BusinessGame& g) { g.game.world.topbeltvalue = v; }; };
    // Adds one Face wrestler with pop 0 for each morale value, so these wrestlers count only
    // toward morale. For example, 80, 81 and 82 average to 81 and reach "excellent", which a lone
    // 80 does not.
    auto morale = [](std::vector<const char*> m) {
        return [m](BusinessGame& g) {
            for (const char* x : m) addWrestler(g.game, {.names = "W", .pop = "0", .faceheel = "Face", .morale = x});
        };
    };
    // Profile "1" puts the player's rating in the rawrating column, and any other profile puts it
    // in nitrorating. A rating adds a line, which makes the meeting twelve lines. The two profiles
    // word the same gap differently: 4.5 against 4 is "good" under profile 1 but "pleased" under
    // profile 2.
    auto rating = [](const char* profile, const char* r) {
        return [=](BusinessGame& g) {
            g.set(set::profile, profile);
            g.set(set::expectedMondayRating, "4");
            (std::string(profile) == "1" ? g.game.tv.rawrating : g.game.tv.nitrorating).caption = r;
        };
    };
    // Sets an expected buy rate of 1 and the last PPV's buy rate. Like a rating, this adds a line
    // at index 5 and raises the total to 12. The cases at 1.2 and 1.21 show that the top band
    // needs a value strictly above 1.2.
    auto buyrate = [](const char* b) {
        return [b](BusinessGame& g) {
            g.set(set::expectedPpvBuyRate, "1");
            g.game.world.lastppvbuyrate = b;
        };
    };
    // Sets an expected balance of 30,000,000. The balance line at index 5 replaces the default
    // one, so the total stays 11. A balance of 45,000,000 (15M above) is "very good", while
    // 45,000,001 tips it to "excellent".
    auto balance = [](const char* c) {
        return [c](BusinessGame& g) {
            g.set(set::expectedBalance, "30000000");
            g.game.main.balance.caption = c;
        };
    };
    const Case cases[] = {
        // The champion's draw against the expected 80: one line, or two between bands.
        {"draw 30", champion("30"), 2, {c1}, 11},
        {"draw 31", champion("31"), 2, {c2}, 11},
        {"draw 50", champion("50"), 2, {c2}, 11},
        {"draw 51", champion("51"), 2, {c3}, 11},
        {"draw 60", champion("60"), 2, {c3}, 11},
        {"draw 61", champion("61"), 2, {c4}, 11},
        {"draw 66", champion("66"), 2, {c4}, 11},
        {"draw 67", champion("67"), 2, {c5}, 11},
        {"draw 71", champion("71"), 2, {c5}, 11},
        {"draw 72", champion("72"), 2, {c6}, 11},
        {"draw 80", champion("80"), 2, {c6}, 11},
        {"draw 81", champion("81"), 2, {c7}, 11},
        {"draw 80.5", champion("80.5"), 2, {c6, c7}, 12},
        // The title's prestige (after the vacant title's line).
        {"prestige 60", prestige("60"), 3,
         {"We are very pleased with the value the World Title has at the moment. It is considered a top belt in the "
          "world of wrestling."}, 11},
        {"prestige 59", prestige("59"), 3, {"Our World Title is very respected by both the fans and the wrestlers."}, 11},
        {"prestige 55", prestige("55"), 3, {"Our World Title is very respected by both the fans and the wrestlers."}, 11},
        {"prestige 54", prestige("54"), 3, {"We are pleased with the value the World Title currently has."}, 11},
        {"prestige 40", prestige("40"), 3, {"The World Title is currently thought of quite highly."}, 11},
        {"prestige 39", prestige("39"), 3, {"The World Title currently does not have the same meaning as it once did."}, 11},
        {"prestige 20", prestige("20"), 3, {"Neither the wrestlers, nor the fans think much of our World Title."}, 11},
        {"prestige 19", prestige("19"), 3,
         {"Our World Title has developed a poor reputation, and has lost a lot of its value."}, 11},
        // Morale, averaged and rounded down.
        {"morale 80 81 82", morale({"80", "81", "82"}), 4, {"Locker room morale at the moment is excellent."}, 11},
        {"morale 80", morale({"80"}), 4, {"Morale in the locker room is very good at the moment."}, 11},
        {"morale 70", morale({"70"}), 4, {"Morale in the locker room at the moment is good."}, 11},
        {"morale 60 and 61", morale({"60", "61"}), 4, {"The morale in the locker room is currently not too bad."}, 11},
        {"morale 50", morale({"50"}), 4, {"Morale isn't too good at the moment in the locker room."}, 11},
        {"morale 31", morale({"31"}), 4, {"There is low morale in the locker room at the minute."}, 11},
        {"morale 30", morale({"30"}), 4, {"Morale is very low at the minute amongst the wrestlers."}, 11},
        // Last Monday's rating against 4, each profile in its own words.
        {"rating 1 above, profile 1", rating("1", "5"), 5, {"Last Monday's ratings for Monday Mayhem were very good."}, 12},
        {"rating above, profile 2", rating("2", "5.5"), 5, {"Last Monday's ratings for Monday Mayhem were excellent."}, 12},
        {"rating 0.5 above, profile 1", rating("1", "4.5"), 5, {"Last Monday's ratings for Monday Mayhem were good."}, 12},
        {"rating 0.5 above, profile 2", rating("2", "4.5"), 5,
         {"We are pleased with the ratings for Monday Mayhem last Monday."}, 12},
        {"rating at, profile 1", rating("1", "4"), 5, {"Last Monday's ratings for Monday Mayhem were fairly good."}, 12},
        {"rating at, profile 2", rating("2", "4"), 5, {"Last Monday's ratings for Monday Mayhem were good."}, 12},
        {"rating 0.5 below", rating("2", "3.5"), 5,
         {"Last Monday's ratings for Monday Mayhem were a little disappointing."}, 12},
        {"rating 1 below, profile 1", rating("1", "3"), 5,
         {"Last Monday's ratings for Monday Mayhem were a disappointment."}, 12},
        {"rating 1 below, profile 2", rating("2", "3"), 5,
         {"We are a little worried about the low ratings for Monday Mayhem last Monday."}, 12},
        {"rating 1.5 below, profile 1", rating("1", "2.5"), 5,
         {"Last Monday's ratings for Monday Mayhem were not good for the company."}, 12},
        {"rating 1.5 below, profile 2", rating("2", "2.5"), 5,
         {"We are very unhappy with last Monday's Monday Mayhem rating."}, 12},
        {"rating far below, profile 1", rating("1", "1.5"), 5,
         {"We are not happy with last Monday's ratings for Monday Mayhem."}, 12},
        {"rating far below, profile 2", rating("2", "0"), 5,
         {"We are very unhappy with last Monday's Monday Mayhem rating."}, 12},
        // The last PPV's buy rate against 1.
        {"buy rate 0.15", buyrate("0.15"), 5, {"The last pay per view buy rate was absolutely terrible."}, 12},
        {"buy rate 0.3", buyrate("0.3"), 5, {"The last pay per view buy rate was very low."}, 12},
        {"buy rate 0.5", buyrate("0.5"), 5, {"The last pay per view buy rate was not good."}, 12},
        {"buy rate 0.7", buyrate("0.7"), 5, {"The last pay per view buy rate wasn't too bad."}, 12},
        {"buy rate 0.9", buyrate("0.9"), 5, {"The last pay per view buy rate was quite good."}, 12},
        {"buy rate 1", buyrate("1"), 5, {"The last pay per view buy rate was good."}, 12},
        {"buy rate 1.2", buyrate("1.2"), 5, {"The last pay per view buy rate was very good."}, 12},
        {"buy rate 1.21", buyrate("1.21"), 5, {"The last pay per view buy rate was excellent."}, 12},
        // The balance against an expected $30,000,000.
        {"balance 15M above and more", balance("45000001"), 5, {"Our bank balance is excellent."}, 11},
        {"balance 15M above", balance("45000000"), 5, {"Our bank balance is very good."}, 11},
        {"balance 5M above", balance("35000000"), 5, {"Our bank balance is good."}, 11},
        {"balance 5M below", balance("25000000"), 5, {"Our bank balance is satisfactory."}, 11},
        {"balance 15M below", balance("15000000"), 5, {"Our bank balance is quite satisfactory."}, 11},
        {"balance 17.5M below", balance("12500000"), 5, {"Our bank balance is quite low."}, 11},
        {"balance 20M below", balance("10000000"), 5, {"Our bank balance is low."}, 11},
        {"balance 22.5M below", balance("7500000"), 5, {"Our bank balance is very low."}, 11},
        {"balance 24M below", balance("6000000"), 5, {"We have very little cash available."}, 11},
    };
    // Each case gets a new game, so one case's wrestlers and settings never reach the next.
    for (const Case& c : cases) {
        auto g = std::make_unique<BusinessGame>();
        c.setup(*g);
        const Lines all = business::meetinglines(g->game);
        // Both ends of the slice are clamped to the meeting's size, so a meeting that is too short
        // fails the comparison instead of reading past its end.
        const Lines got(all.begin() + std::min<size_t>(c.at, all.size()),
                        all.begin() + std::min<size_t>(c.at + c.lines.size(), all.size()));
        EXPECT_EQ(got, c.lines) << c.what;
        // The total catches a line added or lost elsewhere in the meeting, such as the extra line
        // a draw of 80.5 produces.
        EXPECT_EQ(all.size(), c.total) << c.what;
    }
}

// Top-line stars: draw strictly above the threshold 75, by alignment.
TEST(MeetingLines, TopLineStars) {
    const char* const noFaces = "We currently don't have any top drawing faces on the roster.";
    const char* const noHeels = "We currently don't have any top drawing heels on the roster.";
    const char* const tooFew = "We don't have enough top drawing stars on the roster.";
    const char* const oneHeel = "We only have 1 major heel on the roster at the moment.";
    const char* const oneFace = "We currently only have 1 top face on the roster.";
    const char* const twoFaces = "We don't have many top-line faces on the roster.";
    const char* const twoHeels = "We don't have many top-line heels on the roster.";
    const char* const manyFaces = "We are happy with the number of top-line faces on the roster.";
    const char* const manyHeels = "We are happy with the number of top-line heels on the roster.";
    // Each case gives wrestlers as (draw, alignment) pairs, the exact star lines in order, and the
    // expected topfaces and topheels counters as text.
    struct Case {
        std::vector<std::pair<const char*, const char*>> wrestlers;  // draw, alignment
        Lines lines;
        const char* faces;
        const char* heels;
    };
    const Case cases[] = {
        {{}, {noFaces, noHeels, tooFew}, "0", "0"},
        {{{"75", "Face"}, {"90", "Tweener"}}, {noFaces, noHeels, tooFew}, "0", "0"},
        {{{"76", "Face"}, {"80", "Heel"}}, {tooFew, oneHeel, oneFace}, "1", "1"},
        {{{"76", "Face"}, {"80", "Face"}, {"90", "Heel"}, {"99", "Heel"}}, {twoFaces, twoHeels}, "2", "2"},
        {{{"76", "Face"}, {"80", "Face"}, {"81", "Face"}, {"90", "Heel"}}, {oneHeel, manyFaces}, "3", "1"},
        {{{"76", "Heel"}, {"80", "Heel"}, {"81", "Heel"}}, {noFaces, tooFew, manyHeels}, "0", "3"},
    };
    for (const Case& c : cases) {
        BusinessGame g;
        // The threshold is set before any wrestler is added and before the meeting is built, which
        // is when the counting happens.
        g.set(set::topLineDraw, "75");
        for (auto [pop, alignment] : c.wrestlers)
            addWrestler(g.game, {.names = "W", .pop = pop, .faceheel = alignment, .morale = "50"});
        // Six lines come before the stars: opening, agenda, the vacant title, prestige, morale and
        // balance. Two come after them: the closing line and the trailing empty string.
        const Lines all = business::meetinglines(g.game);
        // The stars' lines stand between the balance and the closing line.
        const Lines got(all.begin() + 6, all.end() - 2);
        EXPECT_EQ(got, c.lines) << c.faces << " faces, " << c.heels << " heels";
        EXPECT_EQ(g.game.world.topfaces, c.faces);
        EXPECT_EQ(g.game.world.topheels, c.heels);
    }
}

// "Call Meeting" builds the meeting; each Space shows its next line, and the
// end marker returns to the main screen.
TEST_F(Meeting, PlayedOneLineAtATime) {
    // An empty roster makes the meeting the known eleven lines from the first test.
    game.roster.table.clear();
    // The lines are built here from the same state the click will use, so the screen's copy can be
    // compared with them.
    const Lines expected = business::meetinglines(game);
    auto& s = game.startup;

    // The start-up screen ignores Space until it has become the meeting screen.
    ASSERT_TRUE(run([&] { s.keyDown(ui::Key::Space); }));
    EXPECT_EQ(s.commentary.caption, "");

    s.commentary.visible = true;  // meeting mode, as the start-up leaves it
    // The click brings the start-up screen to the top, hides the main screen, stores the lines in
    // meetingLines and shows the prompt, without playing any line yet.
    ASSERT_TRUE(run([&] { game.main.callMeeting.click(); }));
    EXPECT_EQ(game.desktop.top(), &s);
    EXPECT_FALSE(game.main.visible());
    EXPECT_EQ(s.commentary.caption, "Press Space To Commence The Meeting.");
    EXPECT_EQ(s.meetingLines, expected);

    // Enter and other keys do not start the meeting; the prompt stays.
    ASSERT_TRUE(run([&] { s.keyDown(ui::Key::Enter); }));
    ASSERT_TRUE(run([&] { s.keyDown(ui::Key::Other); }));
    EXPECT_EQ(s.commentary.caption, "Press Space To Commence The Meeting.");

    Lines shown;
    // The guard stops the loop after 50 presses if the screen never hides. Each press records the
    // caption as it stands after that press.
    for (int guard = 0; s.visible() && guard < 50; ++guard) {
        ASSERT_TRUE(run([&] { s.keyDown(ui::Key::Space); }));
        shown.push_back(s.commentary.caption);
    }
    // Every line, including the trailing empty one, is shown once and in order. After the last
    // press the main screen is back on top and the stored list is cleared.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_TRUE(s.meetingLines.empty());
}

}  // namespace
