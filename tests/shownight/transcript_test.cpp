// A whole Monday show, played as the player plays it: five matches booked on
// the booking, roster and profile screens, each confirmed on the line-up, a
// venue booked, the night played back line by line and its results read.
// Every draw is scripted from the transcript under tests/data/shownight; the
// run writes the same transcript (draws, boxes, playback, results, news) and
// compares it with the checked-in one (tests/support/transcript.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/random_dice.h"
#include "roster/roster_screen.h"
#include "shell/settings.h"
#include "shell/shownights.h"
#include "support/harness.h"
#include "support/roster_rows.h"
#include "support/transcript.h"

namespace {

namespace s = shell::settings;
using testing_support::fixtures;
using testing_support::readLines;
using testing_support::recordingTranscripts;

// The draw lines of this transcript are the script the show replays.
const std::string kTranscript = (fixtures() / "shownight" / "monday_show.txt").string();

// Replays the draws of the transcript strictly; when recording, draws from a
// seeded generator instead. Either way every draw is logged.
struct TranscriptDice : platform::Dice {
    // Set only when recording; otherwise every draw comes from script.
    std::optional<platform::RandomDice> generator;
    // Pairs of die size and value, taken front first.
    std::deque<std::pair<int, int>> script;
    std::vector<std::string> log;
    int draw(int n) override {
        int v;
        if (generator) {
            v = generator->draw(n);
        } else {
            // Running past the script, or asking for a die size the transcript does not have next,
            // throws ScriptError, which playAsRecorded turns into a failure.
            if (script.empty())
                throw platform::ScriptError("a draw of 1.." + std::to_string(n) + " past the transcript");
            auto [want, value] = script.front();
            script.pop_front();
            if (want != n)
                throw platform::ScriptError("a draw of 1.." + std::to_string(n) + " where the transcript has 1.." +
                                            std::to_string(want));
            v = value;
        }
        // Logged in both modes in the same draw n v form the constructor parses, so a recorded log
        // can be replayed.
        log.push_back("draw " + std::to_string(n) + " " + std::to_string(v));
        return v;
    }
};

// Answers as the player of this show: OK, Yes to the venue, No otherwise.
struct TranscriptDialogs : platform::Dialogs {
    std::vector<std::string> log;
    // Every box is logged. An OK-only box is acknowledged, Confirm Booking? gets Yes, and any
    // other question gets No.
    platform::Answer message(const std::string& text, platform::Buttons b, const std::string&) override {
        log.push_back("box " + text);
        if (b == platform::Buttons::Ok) return platform::Answer::Ok;
        return text == "Confirm Booking?" ? platform::Answer::Yes : platform::Answer::No;
    }
    // Prompts are logged and answered with an empty string.
    std::string input(const std::string& prompt, const std::string&, const std::string&) override {
        log.push_back("input " + prompt);
        return {};
    }
};

// Sets up the promotion, the TV figures and a fifteen-row roster, then plays a Monday night
// through the screens. It records what the player sees for comparison with the checked-in
// transcript.
struct MondayShow {
    testing_support::TempFolder folder;
    TranscriptDice dice;
    TranscriptDialogs dialogs;
    platform::FixedClock clock{{1999, 6, 7, 20, 0, 0}};
    platform::SignaturePictures pictures;
    platform::Files files{folder.path()};
    // Members are built in declaration order, so folder and the services exist before files reads
    // the folder's path and game takes them.
    game::Game game{platform::Services{dice, dialogs, clock, pictures, files}};
    std::vector<std::string> transcript;

    explicit MondayShow(const std::string& recorded = kTranscript) {
        // Fills the temporary folder that files serves from the day fixture.
        folder.fillFrom(fixtures() / "day");
        auto& info = game.world.info;
        // Sized to kInfoLines empty strings first, so every line not set below reads as empty.
        info.assign(s::kInfoLines, "");
        info[s::promotionCode] = "WWF";
        info[s::mondayShow] = "Monday Mayhem";
        info[s::mondayShowInRatings] = "Mayhem";
        info[s::rivalMondayShow] = "Rival Nights";
        info[s::mondayPicture] = "monday.png";
        info[s::profile] = "1";
        const char* belts[] = {"World Title", "Second Title", "Third Title", "Fourth Title", "Hardcore Title",
                               "Tag Team Titles"};
        for (int b = 1; b <= 6; ++b) info[s::beltName(b)] = belts[b - 1];
        info[s::beltCaption(1)] = "World Champion";
        game.world.federation = "WWF";
        game.world.topbeltvalue = "40";
        auto& m = game.main;
        m.day = "Monday";
        m.number = "7";
        m.month = "June";
        m.year = "1999";
        m.balance.caption = "2000000";
        auto& tv = game.tv;
        tv.quality = "3";
        tv.commtotal1 = "80";
        tv.show1aud = "700";
        tv.show1att = "12000";
        tv.opplowestrating = "300";
        tv.opphighestrating = "420";

        struct W {
            const char* name;
            const char* pop;
            const char* ent;
            const char* morale;
            const char* tagteam;
        };
        // Row 0 is a placeholder with zero figures. The two named tag teams each pair two of the
        // four wrestlers booked in the Tag Team match.
        const W roster[] = {
            {"Placeholder", "0", "0", "0", "no"},       {"Iron Vance", "92", "80", "85", "no"},
            {"Rook Calder", "88", "74", "70", "no"},    {"Sable Quinn", "81", "77", "90", "no"},
            {"Dax Morrow", "75", "66", "60", "Storm Riders"}, {"Jett Harlan", "72", "64", "80", "Storm Riders"},
            {"Brick Tolan", "60", "50", "45", "Grave Diggers"}, {"Moss Keller", "58", "52", "80", "Grave Diggers"},
            {"Vic Ashby", "66", "61", "75", "no"},      {"Lonnie Cade", "55", "48", "30", "no"},
            {"Ty Brennan", "70", "58", "82", "no"},     {"Otis Pell", "50", "40", "65", "no"},
            {"Gus Farrow", "94", "85", "50", "no"},     {"Cy Ramos", "78", "70", "66", "no"},
            {"Nate Voss", "64", "59", "77", "no"},
        };
        for (const W& w : roster) {
            // Apart from name, pop, ent, tag team and morale, every wrestler gets the same fields,
            // with a finisher named after him.
            testing_support::addWrestler(game, {.names = w.name,
                                                .pop = w.pop,
                                                .ent = w.ent,
                                                .wages = "2000",
                                                .values = "100000",
                                                .roles = "2",
                                                .faceheel = "Face",
                                                .style = "March 2001",
                                                .finisher = std::string(w.name) + " Special",
                                                .tagteam = w.tagteam,
                                                .injury = "0",
                                                .morale = w.morale,
                                                .faction = "no",
                                                .manager = "no",
                                                .weapon = "a chair",
                                                .finishertype = "p",
                                                .ringstyle = "Brawler"});
        }
        game.champions.belt1Champion.caption = "Iron Vance";
        game.lineup.worldchamp = "Iron Vance";

        // When replaying, only lines of the form draw n v become script; boxes and the other
        // transcript lines are skipped.
        if (!recordingTranscripts()) {
            for (const std::string& line : readLines(recorded)) {
                std::istringstream in(line);
                std::string word;
                int n = 0, v = 0;
                if (in >> word && word == "draw" && in >> n >> v) dice.script.emplace_back(n, v);
            }
        } else {
            // When recording, draws come from a generator with a fixed seed.
            dice.generator.emplace(20260612);
        }
    }

    void run(const std::function<void()>& f) {
        game.dispatch(f);
    }
    // Picks by item text and fails if the combo lacks it. The pick by index is dispatched like a
    // click.
    void pick(ui::ComboBox& c, const std::string& item) {
        auto it = std::find(c.items.begin(), c.items.end(), item);
        ASSERT_NE(it, c.items.end()) << item;
        const int i = static_cast<int>(it - c.items.begin());
        run([&] { c.pick(i); });
    }
    // Searches up to five pages of roster rows, clicking next page after each, and fails if the
    // name never appears.
    void clickRow(const std::string& name) {
        for (int page = 0; page < 5; ++page) {
            for (int k = 1; k <= roster::kRows; ++k)
                if (game.roster.row(k).name.caption == name) {
                    run([&] { game.roster.row(k).name.click(); });
                    return;
                }
            run([&] { game.roster.nextPage.click(); });
        }
        FAIL() << name << " is not on the roster screen";
    }
    // Books one match as the player would: the three combos, choose participants, then each name
    // clicked on the roster and booked from the profile. After the last name the line-up must be
    // on top.
    void bookMatch(const std::string& type, const std::vector<std::string>& names, const std::string& title,
                   const std::string& stipulation) {
        auto& b = game.booking;
        pick(b.matchtype, type);
        pick(b.titleonline, title);
        pick(b.stipulation, stipulation);
        run([&] { b.chooseParticipants.click(); });
        for (const auto& n : names) {
            clickRow(n);
            run([&] { game.profile.bookInMatch.click(); });
        }
        ASSERT_EQ(game.desktop.top(), &game.lineup);
        // Logged before OK, because confirming advances matchnum to the next match.
        transcript.push_back("line-up " + game.lineup.row(std::stoi(b.matchnum.caption)).match.caption);
        run([&] { game.lineup.ok.click(); });
    }

    // Opens the Monday show, takes the standard card and books five matches. The last, with the
    // World Title in a cage, ends the card and leads to the venue.
    void play() {
        run([&] { shell::opentvshow(game, s::mondayShow, s::mondayPicture); });
        run([&] { game.booking.chooseStandard.click(); });
        bookMatch("Singles", {"Otis Pell", "Lonnie Cade"}, "None", "None");
        bookMatch("Tag Team", {"Dax Morrow", "Jett Harlan", "Brick Tolan", "Moss Keller"}, "None", "None");
        bookMatch("Singles", {"Vic Ashby", "Ty Brennan"}, "None", "Hardcore Match");
        bookMatch("Triple Threat", {"Sable Quinn", "Cy Ramos", "Gus Farrow"}, "None", "None");
        bookMatch("Singles", {"Iron Vance", "Rook Calder"}, "World Title", "Cage Match");
        playBack();
    }

    // From the venue screen to the main screen, the night played line by line.
    void playBack() {
        ASSERT_EQ(game.desktop.top(), &game.venue);
        // The dialogs answer Yes to this venue's Confirm Booking?, which moves on to the show
        // screen.
        run([&] { game.venue.venue7.click(); });
        ASSERT_EQ(game.desktop.top(), &game.show);
        transcript.push_back("show " + game.show.livefrom.caption + " | " + game.show.dateofshow.caption + " | " +
                             game.show.attendence.caption);
        run([&] { game.show.viewHighlights.click(); });
        // Each Space shows one more line; the loop ends when playback gives way to the results.
        while (game.desktop.top() == &game.playback) {
            transcript.push_back("play " + game.playback.commentary.caption);
            run([&] { game.playback.keyDown(ui::Key::Space); });
        }
        ASSERT_EQ(game.desktop.top(), &game.results);
        // Only result rows shown for the night, up to row 7, are logged.
        for (int k = 1; k <= 7; ++k) {
            auto& row = game.results.row(k);
            if (row.match.visible)
                transcript.push_back("result " + std::to_string(k) + " " + row.matchtype.caption + " | " +
                                     row.match.caption);
        }
        run([&] { game.results.ok.click(); });
        ASSERT_EQ(game.desktop.top(), &game.main);
        for (const auto& n : game.news.newslist) transcript.push_back("news " + n);
        transcript.push_back("balance " + game.main.balance.caption);
        transcript.push_back("ratings " + game.night.rating1 + " " + game.night.rating2);
    }

    // Draws and boxes first, then what the player saw, in the order seen.
    std::vector<std::string> whole() const {
        std::vector<std::string> all = dice.log;
        all.insert(all.end(), dialogs.log.begin(), dialogs.log.end());
        all.insert(all.end(), transcript.begin(), transcript.end());
        return all;
    }
};

// Plays the show and compares what it wrote with its recorded transcript.
template <class Show>
void playAsRecorded(Show& show, const std::string& recorded) {
    // A ScriptError ends play early, yet the partial transcript is still compared so that the
    // mismatch shows with the failure.
    try {
        show.play();
    } catch (const platform::ScriptError& e) {
        ADD_FAILURE() << e.what();
    }
    testing_support::expectAsRecorded(show.whole(), recorded);
    // Draws left in the script mean the show made fewer draws than were recorded.
    EXPECT_TRUE(show.dice.script.empty()) << show.dice.script.size() << " draws of the transcript were not made";
}

TEST(Transcript, AWholeMondayShowPlaysAsRecorded) {
    MondayShow show;
    playAsRecorded(show, kTranscript);
}

// A Thursday show of the first promotion, with two singles feuds and a tag
// feud running: the feuds' segments are played between the matches.
const std::string kMidweekTranscript = (fixtures() / "shownight" / "midweek_show.txt").string();

// The same setup on a Thursday with the midweek show, two interviewers, a manager, two heels and
// three feuds.
struct MidweekShow : MondayShow {
    // The base constructor runs first and loads the midweek transcript's draws before these fields
    // change.
    MidweekShow() : MondayShow(kMidweekTranscript) {
        auto& info = game.world.info;
        info[s::midweekShow] = "Thursday Thunder";
        info[s::midweekPicture] = "midweek.png";
        game.world.interviewer1 = "Mel Ostrow";
        game.world.interviewer2 = "Dee Pruitt";
        game.world.wwfmanagers = {"Lady Sorrel"};
        game.world.wwfmanagersmf = {"f"};
        game.main.day = "Thursday";
        game.main.number = "10";
        game.tv.show2aud = "500";
        game.tv.show2att = "9000";
        auto& roster = game.roster.table;
        // Starts at 1, skipping the placeholder in row 0.
        for (int i = 1; i < roster.count(); ++i) {
            if (roster[i].names == "Rook Calder" || roster[i].names == "Gus Farrow") roster[i].faceheel = "Heel";
            if (roster[i].names == "Sable Quinn") roster[i].manager = "Lady Sorrel";
        }
        // Feud 2 holds the four members of the two tag teams; feud slot 3 is not set.
        auto& f = game.feuds;
        f.feudheading1.caption = "Iron Vance vs Rook Calder";
        f.feudheading2.caption = "Storm Riders vs Grave Diggers";
        f.feudheading4.caption = "Sable Quinn vs Gus Farrow";
        f.feud1a = "Iron Vance";
        f.feud1b = "Rook Calder";
        f.feud2a = "Dax Morrow";
        f.feud2b = "Jett Harlan";
        f.feud2c = "Brick Tolan";
        f.feud2d = "Moss Keller";
        f.feud4a = "Sable Quinn";
        f.feud4b = "Gus Farrow";
    }

    // Hides MondayShow::play rather than overriding it; playAsRecorded is a template on the show
    // type, so it calls this one. No match here puts a title or stipulation on.
    void play() {
        run([&] { shell::opentvshow(game, s::midweekShow, s::midweekPicture); });
        run([&] { game.booking.chooseStandard.click(); });
        bookMatch("Singles", {"Otis Pell", "Lonnie Cade"}, "None", "None");
        bookMatch("Tag Team", {"Dax Morrow", "Jett Harlan", "Brick Tolan", "Moss Keller"}, "None", "None");
        bookMatch("Singles", {"Vic Ashby", "Ty Brennan"}, "None", "None");
        bookMatch("Singles", {"Sable Quinn", "Gus Farrow"}, "None", "None");
        bookMatch("Singles", {"Iron Vance", "Rook Calder"}, "None", "None");
        playBack();
    }
};

TEST(Transcript, AWholeMidweekShowPlaysItsFeudSegmentsAsRecorded) {
    MidweekShow show;
    playAsRecorded(show, kMidweekTranscript);
}

}  // namespace
