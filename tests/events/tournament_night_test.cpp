// The tournament night as the player reads it on the bracket: every line of
// commentary and every winner the bracket reveals, Space by Space, against
// the transcripts under tests/data/events, written from the rules' wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "events/tournament_lines.h"
#include "events/tournament_start.h"
#include "support/transcript.h"
#include "tournament_fixture.h"

namespace {

using testing_support::fixtures;
using tournament_test::TournamentGame;
namespace s = shell::settings;

std::filesystem::path transcript(const std::string& name) { return fixtures() / "events" / name; }

struct TournamentNight : ::testing::Test, TournamentGame {
    // What the bracket shows as it opens and after each Space, until the
    // night ends on the main screen.
    testing_support::Lines playback() {
        auto& b = game.bracket;
        testing_support::Lines out;
        bool shown[6] = {};
        const char* names[] = {"sfinal1", "sfinal2", "sfinal3", "sfinal4", "final1", "final2"};
        auto reveals = [&] {
            for (int k = 1; k <= 6; ++k)
                if (b.revealed(k).foreColour == ui::colour::white && !shown[k - 1]) {
                    shown[k - 1] = true;
                    out.push_back(std::string("  shows ") + names[k - 1] + ": " + b.revealed(k).caption);
                }
        };
        out.push_back(b.commentary.caption);
        reveals();
        for (int presses = 0; presses < 100 && b.visible(); ++presses) {
            run([&] { b.keyDown(ui::Key::Space); });
            if (!b.visible()) break;
            out.push_back(b.commentary.caption);
            reveals();
        }
        out.push_back("main screen, booking mode " + game.main.booking);
        return out;
    }
};

TEST_F(TournamentNight, ATitleNightOnMondayReadsAsTheRulesTellIt) {
    enterAll();
    play({2, 1, 2, 1, 2, 1, 2, 2});
    auto& b = game.bracket;
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(b.revealed(k).foreColour, ui::colour::blue) << k;
    EXPECT_EQ(b.winner, "Gator");
    testing_support::expectAsRecorded(playback(), transcript("tournament_title_night.txt"));
    // The entrants are blanked for the next tournament; the winners stay.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(b.entrant(k).name.caption, "") << k;
    EXPECT_EQ(b.final2.caption, "Gator");
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_TRUE(game.roster.back.visible);
    EXPECT_TRUE(game.profile.togglePush.visible);
    EXPECT_FALSE(game.profile.bookInMatch.visible);
}

TEST_F(TournamentNight, TheKingOfTheRingReadsAsTheRulesTellIt) {
    date("Sunday", "20", "June", "1998");
    game.booking.tournamentTitleCombo.text = "None";
    enterAll();
    play();
    testing_support::expectAsRecorded(playback(), transcript("tournament_king_of_the_ring.txt"));
}

// The playback counts lines from the night's first, so a second tournament
// in one session reveals its winners at its own cues, not from where the
// last playback stopped.
TEST_F(TournamentNight, ASecondTournamentRevealsItsWinnersAtTheirCues) {
    enterAll();
    play();
    playback();

    events::starttournament(game);
    const char* second[] = {"Ibis", "Jackal", "Kite", "Lynx", "Mako", "Newt", "Orca", "Puma"};
    for (int k = 1; k <= 8; ++k) enter(k, second[k - 1]);
    play({2, 2, 2, 2, 1, 1, 2, 1});
    const testing_support::Lines lines = playback();
    // Each reveal with the line on screen as it is shown.
    testing_support::Lines reveals;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].starts_with("  shows ")) reveals.push_back(lines[i] + " on: " + lines[i - 1]);
    // In the order of the cues.
    const char* expected[] = {"sfinal1: Jackal", "sfinal2: Lynx",  "sfinal3: Newt",
                              "sfinal4: Puma",   "final1: Jackal", "final2: Puma"};
    testing_support::Lines cued;
    for (size_t k = 0; k < std::size(expected); ++k)
        cued.push_back("  shows " + std::string(expected[k]) + " on: " + std::string(events::kCueLines[k]));
    EXPECT_EQ(reveals, cued);
}

TEST(TournamentNightCases, NoTitleOnAWeekdayAndOnASundayTellsTheirOwnLines) {
    struct Case {
        const char* day;
        const char* profile;
        std::vector<std::string> expected, absent;
    };
    const Case cases[] = {
        {"Thursday", "1",
         {"Welcome to Midweek Brawl!", "Tonight, an entire 8 man tournament will take place!",
          "Eagle says he's going to increase his one-night winning streak to 3 wins!"},
         {"But he's going to do it one more time, and lift the No Title!", "Ace has won the No Title!"}},
        {"Wednesday", "2", {"Welcome to Midweek Brawl!"}, {}},
        {"Monday", "2", {"Welcome to Monday Mayhem!"}, {}},
        // The welcome has no line for a midweek show on the other profile's day.
        {"Wednesday", "1", {}, {"Welcome to Midweek Brawl!"}},
        // A Sunday with "No Title" carries both of the finalist's boasts.
        {"Sunday", "1",
         {"Eagle says he's going to increase his one-night winning streak to 3 wins!",
          "Eagle guarantees he is walking out of here tonight the brand new King Of The Ring!"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + c.profile);
        TournamentGame t;
        t.date(c.day, "1", "June", "1998");
        t.set(s::profile, c.profile);
        t.game.booking.tournamentTitleCombo.text = "No Title";
        t.enterAll();
        t.play();
        std::vector<std::string> lines = {t.game.bracket.commentary.caption};
        for (const auto& l : t.game.bracket.commentaryLines) lines.push_back(l);
        for (const auto& e : c.expected) EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << e;
        for (const auto& a : c.absent) EXPECT_EQ(std::find(lines.begin(), lines.end(), a), lines.end()) << a;
    }
}

TEST_F(TournamentNight, OtherKeysLeaveTheBracketAsItIs) {
    enterAll();
    play();
    auto& b = game.bracket;
    const std::string line = b.commentary.caption;
    const size_t left = b.commentaryLines.size();
    for (ui::Key k : {ui::Key::Enter, ui::Key::Escape, ui::Key::Other}) run([&] { b.keyDown(k); });
    EXPECT_EQ(b.commentary.caption, line);
    EXPECT_EQ(b.commentaryLines.size(), left);
    EXPECT_EQ(game.desktop.top(), &b);
}

}  // namespace
