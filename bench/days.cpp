// Plays the game headless on the shipped data: a new game for each
// promotion, then Next Day for several game years, every show night booked
// by a simple scripted booker (singles and tag matches among fit wrestlers, a
// title now and then), played back line by line and closed on its results.
// Prints milliseconds per game day, per show night, the time to save and to
// load the game played, and the peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/random_dice.h"
#include "roster/roster_screen.h"
#include "saves/format.h"
#include "saves/load_game.h"
#include "saves/save_game.h"

namespace fs = std::filesystem;

namespace {

// Answers every box as a player in a hurry would: OK, "No", and a name;
// only a venue booking is confirmed.
struct HurriedDialogs : platform::Dialogs {
    int boxes = 0;
    platform::Answer message(const std::string& text, platform::Buttons b, const std::string&) override {
        ++boxes;
        if (b == platform::Buttons::Ok) return platform::Answer::Ok;
        return text == "Confirm Booking?" ? platform::Answer::Yes : platform::Answer::No;
    }
    std::string input(const std::string&, const std::string&, const std::string&) override { return "Bench"; }
};

fs::path playFolder() {
    fs::path dir = fs::temp_directory_path() / ("brawlhaven_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (auto& e : fs::directory_iterator(fs::path(BRAWLHAVEN_SOURCE_DIR) / "data"))
        fs::copy_file(e.path(), dir / e.path().filename());
    return dir;
}

// The scripted booker: books every match of tonight's show as a player does,
// then plays the night back and closes it. False when the night could not be
// booked (too few fit wrestlers); the caller then leaves it.
struct Booker {
    game::Game& g;
    int matches = 0;

    void pick(ui::ComboBox& c, const std::string& item) {
        auto it = std::find(c.items.begin(), c.items.end(), item);
        if (it == c.items.end()) it = c.items.begin();
        if (it == c.items.end()) return;
        const int i = static_cast<int>(it - c.items.begin());
        g.dispatch([&] { c.pick(i); });
    }

    // Fit wrestlers not yet on tonight's card, in roster order.
    std::vector<std::string> available() const {
        std::vector<std::string> names;
        const auto& t = g.roster.table;
        const auto& card = g.night.cardList;
        for (int i = 1; i < t.count(); ++i)
            if (t[i].injury == "0" && std::find(card.begin(), card.end(), t[i].names) == card.end() &&
                std::find(names.begin(), names.end(), t[i].names) == names.end())
                names.push_back(t[i].names);
        return names;
    }

    // A roster row click on the named wrestler, then "Book In Match".
    bool book(const std::string& name) {
        if (g.desktop.top() != &g.roster) return false;
        for (int page = 0; page < 40; ++page) {
            for (int k = 1; k <= roster::kRows; ++k) {
                if (g.roster.row(k).name.caption != name) continue;
                g.dispatch([&] { g.roster.row(k).name.click(); });
                if (g.desktop.top() != &g.profile) return false;
                g.dispatch([&] { g.profile.bookInMatch.click(); });
                return g.desktop.top() != &g.profile;
            }
            g.dispatch([&] { g.roster.nextPage.click(); });
        }
        return false;
    }

    bool bookMatch() {
        auto& b = g.booking;
        if (b.chooseStandard.visible) g.dispatch([&] { b.chooseStandard.click(); });
        const bool tag = matches % 3 == 2;
        const int need = tag ? 4 : 2;
        auto names = available();
        if (static_cast<int>(names.size()) < need) return false;
        pick(b.matchtype, tag ? "Tag Team" : "Singles");
        // A title now and then: the first belt the chooser offers; a title
        // the booking refuses gives way to "None".
        pick(b.titleonline, matches % 4 == 3 && b.titleonline.items.size() > 1 ? b.titleonline.items[1] : "None");
        if (b.titleonline.enabled) pick(b.titleonline, "None");
        pick(b.stipulation, matches % 5 == 4 && b.stipulation.items.size() > 1 ? b.stipulation.items[1] : "None");
        g.dispatch([&] { b.chooseParticipants.click(); });
        if (g.desktop.top() != &g.roster) return false;
        for (int i = 0; i < need; ++i)
            if (!book(names[i])) return false;
        if (g.desktop.top() != &g.lineup) return false;
        g.dispatch([&] { g.lineup.ok.click(); });
        ++matches;
        return true;
    }

    bool playNight() {
        while (g.desktop.top() == &g.booking)
            if (!bookMatch()) return false;
        if (g.desktop.top() != &g.venue) return false;
        g.dispatch([&] { g.venue.row(1 + matches % 16).venue.click(); });
        g.dispatch([&] { g.show.viewHighlights.click(); });
        while (g.desktop.top() == &g.playback) g.dispatch([&] { g.playback.keyDown(ui::Key::Space); });
        if (g.desktop.top() != &g.results) return false;
        g.dispatch([&] { g.results.ok.click(); });
        return true;
    }
};

struct Played {
    double dayMs = 0, nightMs = 0;
    int nights = 0, unbooked = 0, matches = 0;
};

Played playDays(game::Game& g, int days) {
    Played p;
    Booker booker{g};
    for (int d = 0; d < days && !g.ended(); ++d) {
        auto t0 = std::chrono::steady_clock::now();
        g.dispatch([&] { g.main.nextDay.click(); });
        auto t1 = std::chrono::steady_clock::now();
        p.dayMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (g.desktop.top() == &g.booking) {
            if (booker.playNight()) {
                ++p.nights;
            } else {
                ++p.unbooked;
                std::fprintf(stderr, "left unbooked: %s %s %s, %s at match %s\n", g.main.day.c_str(),
                             g.main.number.c_str(), g.main.month.c_str(), g.desktop.top()->name().c_str(),
                             g.booking.matchnum.caption.c_str());
            }
            p.nightMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();
        }
        // Leave whatever screen the day opened and return to the main screen;
        // a tournament night restores the show screen's buttons as its
        // highlights would.
        if (g.show.viewTournamentHighlights.visible) g.dispatch([&] { g.show.viewTournamentHighlights.click(); });
        g.dispatch([&] {
            while (g.desktop.top() == &g.news) g.news.ok.click();
        });
        if (g.desktop.top() != &g.main) {
            g.desktop.top()->hide();
            g.main.booking = "n";
            g.main.show();
        }
    }
    p.matches = booker.matches;
    return p;
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Saves the game as played so far and loads it into a fresh game, a few times
// each, then saves the loaded game again and compares the files.
void timeSaves(game::Game& g, const platform::Services& services) {
    constexpr int kRuns = 10;
    g.main.whichsave = "bench";
    double saveMs = 0, loadMs = 0;
    for (int i = 0; i < kRuns; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        saves::savegame(g, "bench.sav");
        saveMs += msSince(t0);
    }
    bool identical = true;
    for (int i = 0; i < kRuns; ++i) {
        game::Game fresh(services);
        fresh.world.show();
        fresh.main.whichsave = "bench";
        auto t0 = std::chrono::steady_clock::now();
        const bool loaded = saves::loadgame(fresh);
        loadMs += msSince(t0);
        if (i > 0) continue;
        identical = loaded && saves::writeSaveFolder(fresh, "bench again");
        for (const auto& f : saves::savedFiles())
            identical = identical && services.files.read(std::string("bench/") + f.name) ==
                                         services.files.read(std::string("bench again/") + f.name);
    }
    std::printf("  save %.2f ms, load %.2f ms (mean of %d); loaded and saved again: %s\n", saveMs / kRuns,
                loadMs / kRuns, kRuns, identical ? "the same files" : "DIFFERENT FILES");
}

}  // namespace

int main(int argc, char** argv) {
    const int years = argc > 1 ? std::stoi(argv[1]) : 10;
    const int days = years * 365;
    fs::path dir = playFolder();
    for (bool first : {true, false}) {
        platform::RandomDice dice(1234);
        HurriedDialogs dialogs;
        platform::SystemClock clock;
        platform::SignaturePictures pictures;
        platform::Files files(dir);
        platform::Services services{dice, dialogs, clock, pictures, files};
        game::Game g(services);

        auto t0 = std::chrono::steady_clock::now();
        g.dispatch([&] { g.world.startNewGame.click(); });
        g.dispatch([&] { (first ? g.promotionChoice.firstLogo : g.promotionChoice.secondLogo).click(); });
        double newGame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (g.desktop.top() != &g.main) {
            std::fprintf(stderr, "the new game did not reach the main screen\n");
            return 1;
        }
        auto t1 = std::chrono::steady_clock::now();
        Played p = playDays(g, days);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t1).count();
        std::printf("%s: new game %.2f ms; %d days in %.1f ms (%.1f s); %.4f ms per game day without its show, "
                    "%d show nights of %d matches at %.3f ms per night (%d left unbooked) (%s %s %s %s)\n",
                    first ? "first promotion" : "second promotion", newGame, days, ms, ms / 1000, p.dayMs / days,
                    p.nights, p.matches, p.nights ? p.nightMs / (p.nights + p.unbooked) : 0.0, p.unbooked,
                    g.main.day.c_str(), g.main.number.c_str(), g.main.month.c_str(), g.main.year.c_str());
        timeSaves(g, services);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    fs::remove_all(dir);
    return 0;
}
