#pragma once
// A running game begun from the new-game fixtures, with awkward values in
// every saved file, and a second game at its title screen in the same
// working folder to load into.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "saves/format.h"
#include "saves/index_file.h"
#include "support/file_text.h"
#include "support/harness.h"

namespace saves_test {

namespace fs = std::filesystem;

// What a test throws to stop the program in the middle of a change.
struct Stopped {};

// The working folder, where a test can make the next change to one file or
// folder fail as the system would, or stop the program before a chosen change,
// and sees every change and flush, or fails a flush.
struct FailingFiles : platform::Files {
    using platform::Files::Files;
    // The name changed, as in "merchandise.qx1" or "Whole:old/info.txt"; cleared when it fails.
    mutable std::string failing;
    mutable std::string thenFailing;  // failing next, once `failing` has failed, as on a disk gone bad
    mutable std::string flushFailingAfter;  // the change whose next flush fails; cleared when it fails
    mutable std::string thenFlushFailingAfter;  // the same, once that one has failed
    std::error_code failure = std::make_error_code(std::errc::no_space_on_device);
    int stopAt = -1;  // the change the program is stopped before, counted from 0
    int failAt = -1;  // the change that fails, counted from 0
    int failFlushAt = -1;  // the flush that fails, counted from 0
    int failFrom = -1;  // the change from which every change fails, as on a disk that stays bad
    int failFlushesFrom = -1;  // every flush once this many changes were asked for
    // Looks that fail, while they are listed: "status Whole", "read Whole.sav", "listing Whole:old".
    mutable std::set<std::string> failingLooks;
    int failLookAt = -1;  // the look that fails, counted from 0: a status, a listing or a read call
    // Every look fails once this change was the last asked for, as on a disk gone bad then.
    mutable std::string looksFailAfter;
    int failReadAt = -1;  // the read call that fails, counted from 0 (each file takes two or more)
    mutable int looks = 0;  // looks asked for so far
    mutable int reads = 0;  // read calls asked for so far
    mutable int changes = 0;  // changes asked for so far
    mutable int flushes = 0;  // flushes asked for so far
    mutable std::vector<std::string> log;  // "change <name>" and "flush <name>" ("" the working folder), in order
    // When set, what every failure after the first gives, of a change, a flush
    // or a look alike, so that a box can be seen to tell the first.
    std::error_code laterFailure;
    mutable int failures = 0;  // failures so far
    mutable std::set<std::string> thenFailingLooks;  // joining `failingLooks` once `failing` has failed
    int failListingAt = -1;  // the listing that fails, counted from 0
    mutable int listings = 0;  // listings asked for so far
    // The look that fails, counted from 0 from the first failed flush on, and
    // with `everyLookAfter` every look after it too, as on a disk gone bad then.
    int failLookAfterFlushAt = -1;
    bool everyLookAfter = false;
    mutable int looksAfterFailedFlush = -1;  // looks since the first failed flush; -1 before one failed

protected:
    std::error_code beforeLook(Look look, const std::string& name) const override {
        static constexpr const char* kLooks[] = {"status ", "read ", "listing "};
        const bool failingRead = look == Look::read && reads++ == failReadAt;
        const bool goneBad = !looksFailAfter.empty() && lastChange() == "change " + looksFailAfter;
        const bool failingListing = look == Look::listing && listings++ == failListingAt;
        const int afterFlush = looksAfterFailedFlush < 0 ? -1 : looksAfterFailedFlush++;
        const bool failingAfterFlush = failLookAfterFlushAt >= 0 && afterFlush >= 0 &&
                                       (everyLookAfter ? afterFlush >= failLookAfterFlushAt
                                                       : afterFlush == failLookAfterFlushAt);
        if (looks++ == failLookAt || failingRead || goneBad || failingListing || failingAfterFlush ||
            failingLooks.contains(kLooks[static_cast<int>(look)] + name))
            return fail(std::make_error_code(std::errc::io_error));
        return {};
    }
    std::error_code beforeChange(const std::string& name) const override {
        if (changes == stopAt) throw Stopped{};
        log.push_back("change " + name);
        if (failFrom >= 0 && changes >= failFrom) {
            ++changes;
            return fail(failure);
        }
        if (changes++ == failAt) return fail(failure);
        if (failing.empty() || (name != failing && fs::path(name).filename() != failing)) return {};
        failing = std::exchange(thenFailing, "");
        failingLooks.merge(thenFailingLooks);
        return fail(failure);
    }
    std::error_code flush(int fd, const std::string& name) const override {
        log.push_back("flush " + name);
        if (flushes++ == failFlushAt || (failFlushesFrom >= 0 && changes >= failFlushesFrom)) return failFlush();
        if (flushFailingAfter.empty() || lastChange() != "change " + flushFailingAfter)
            return platform::Files::flush(fd, name);
        flushFailingAfter = std::exchange(thenFlushFailingAfter, "");
        return failFlush();
    }

private:
    std::error_code failFlush() const {
        if (looksAfterFailedFlush < 0) looksAfterFailedFlush = 0;
        return fail(failure);
    }
    std::error_code fail(std::error_code first) const {
        return failures++ == 0 || !laterFailure ? first : laterFailure;
    }
    std::string lastChange() const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->starts_with("change ")) return *it;
        return "";
    }
};

struct SavesGame {
    testing_support::TempFolder folder;
    platform::ScriptedDice dice;
    platform::ScriptedDialogs dialogs;
    platform::FixedClock clock{{2026, 12, 12, 10, 30, 0}};
    platform::SignaturePictures pictures;
    FailingFiles files{folder.path()};
    platform::Services services{dice, dialogs, clock, pictures, files};
    std::unique_ptr<game::Game> gamePtr = std::make_unique<game::Game>(services);
    game::Game& game = *gamePtr;

    SavesGame() {
        folder.fillFrom(testing_support::fixtures() / "newgame");
        game.world.show();
        dialogs.expectInput("Pat \"The Boss\", Jr.", "Enter your name.");
        run([&] { game.world.startNewGame.click(); });
        run([&] { game.promotionChoice.firstLogo.click(); });
        playedFor();
    }

    // A box scripted and never shown is a step the test did not reach.
    ~SavesGame() { EXPECT_EQ(dialogs.remaining(), 0u) << "boxes scripted and never shown"; }

    template <class F>
    bool run(F&& f, game::Game* g = nullptr) {
        return (g ? *g : game).dispatch(std::forward<F>(f));
    }

    // A second game in the same folder, at its title screen.
    std::unique_ptr<game::Game> freshGame() {
        auto g = std::make_unique<game::Game>(services);
        g->world.show();
        return g;
    }

    // Loads the save `name` into `g`, at its title screen, through the load panel.
    void loadThroughPanel(game::Game& g, const std::string& name) {
        auto& t = g.world;
        run([&] { t.openLoadPanel.click(); }, &g);
        const auto& items = t.saveFiles.items;
        auto it = std::find(items.begin(), items.end(), name + ".sav");
        ASSERT_NE(it, items.end()) << name;
        run([&] { t.saveFiles.pick(static_cast<int>(it - items.begin())); }, &g);
        EXPECT_TRUE(t.loadSelected.enabled);
        run([&] { t.loadSelected.click(); }, &g);
    }

    // A new start on the same folder: the game its load panel loads under
    // `name`, when the panel lists it. What the entry previews is what loads.
    std::optional<std::map<std::string, saves::Columns>> nextStart(const std::string& name);

    // What some weeks of play leave in the stores the new game does not fill.
    void playedFor() {
        auto& g = game;
        g.main.balance.caption = "-1250";
        g.main.number = "6";
        g.main.day = "Saturday";
        g.main.rating = "55";
        g.feuds.feudheading1.caption = "Cobalt vs Umber";
        g.feuds.feud1a = "Cobalt";
        g.feuds.feud1b = "Umber";
        g.feuds.heat1.setWidth(3000);
        g.feuds.feudheading3.caption = "Team, \"A\" vs C & D";
        g.feuds.feud3a = "A1";
        g.feuds.feud3b = "A2";
        g.feuds.feud3c = "C";
        g.feuds.feud3d = "D";
        g.feuds.heat3.setColour(12582912);
        g.feuds.heat3.setWidth(0);
        g.tv.fromwhen.caption = "From Monday 1 January 2000";
        g.tv.inarow.caption = "2";
        g.tv.highest.caption = "4.5";
        g.night.rating1 = "3.25";
        g.titleHistory.belt2holder = "Cobalt";
        g.titleHistory.belt2length = "41";
        g.world.cagematchpop = "-15";
        g.world.ladderdays = "0";
        g.lineup.numberofmondays = "1";
        g.lineup.runningmondaytotal = "57";
        g.ppv.extrapop = "300";
        g.news.wrestlername.caption = "Rookie Rex";
        g.news.newslist = {"Cobalt, the champion, said \"never\".", "  two blanks either side  ", ""};
        g.main.negos = {"Umber", "****"};
        g.negotiation.ringnames = {"Slate, Jr."};
        g.negotiation.weeklywages = {"1500"};
        g.negotiation.values = {"20000"};
        g.negotiation.contractdate = {"March 2001"};
        g.negotiation.roles = {"2"};
        g.deals.names = {"Cobalt", "Umber"};
        g.deals.feds = {"WCW", "Other"};
        g.deals.offers = {"50000", "7500"};
        g.deals.days = {"3", "7"};
        g.deals.pushList.items = {"Cobalt"};
        g.profile.turnedlist = {"Umber"};
        g.profile.turnedlength = {"12"};
        g.merchandise.spaces = {"Cobalt"};
        g.merchandise.made = {"0"};
        g.merchandise.spent = {"400"};
        g.merchandise.items = {"100"};
        g.roster.table[1].desc = "Fast, \"wild\", loud";
    }

    std::string path(const std::string& name) const { return (folder.path() / name).string(); }
    std::string read(const std::string& name) const { return testing_support::fileText(folder.path() / name); }
    bool exists(const std::string& name) const { return fs::exists(folder.path() / name); }

    // Every file of a save folder by name, with its bytes.
    std::map<std::string, std::string> saveFolder(const std::string& name) const {
        std::map<std::string, std::string> out;
        for (auto& e : fs::directory_iterator(folder.path() / name))
            out[e.path().filename().string()] = read(name + "/" + e.path().filename().string());
        return out;
    }
    // The lines of a saved file.
    std::vector<std::string> lines(const std::string& name) const;

    // The running game saved by "New Save" under `name`.
    void saveAs(const std::string& name, game::Game* g = nullptr) {
        game::Game& on = g ? *g : game;
        if (on.main.toggleSavePanel.caption == "Save Game") run([&] { on.main.toggleSavePanel.click(); }, &on);
        dialogs.expectInput(name, "Please enter a name for this save.");
        dialogs.expectMessage("Save successful.");
        run([&] { on.main.newSave.click(); }, &on);
    }
};

inline std::vector<std::string> SavesGame::lines(const std::string& name) const {
    std::vector<std::string> out;
    std::string all = read(name);
    size_t start = 0;
    for (size_t i; (i = all.find("\r\n", start)) != std::string::npos; start = i + 2)
        out.push_back(all.substr(start, i - start));
    return out;
}

// Every store of the format read from a game, by store name.
inline std::map<std::string, saves::Columns> allStores(game::Game& g) {
    std::map<std::string, saves::Columns> out;
    for (const auto& f : saves::savedFiles())
        for (const auto& s : f.stores) out[std::string(f.name) + " " + s.name] = s.read(g);
    return out;
}

inline std::optional<std::map<std::string, saves::Columns>> SavesGame::nextStart(const std::string& name) {
    auto g = freshGame();
    run([&] { g->world.openLoadPanel.click(); }, g.get());
    const auto& items = g->world.saveFiles.items;
    if (std::find(items.begin(), items.end(), name + ".sav") == items.end()) return std::nullopt;
    run([&] { g->world.cancelLoad.click(); }, g.get());
    loadThroughPanel(*g, name);
    EXPECT_EQ(g->desktop.top(), &g->main) << name << " did not load";
    const std::string& preview = g->world.savePreview.caption;
    EXPECT_EQ(preview.substr(0, preview.find("\r\n")), saves::summary(*g)) << name;
    return allStores(*g);
}

}  // namespace saves_test
