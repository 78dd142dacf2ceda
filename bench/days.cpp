// Plays the game headless on the shipped data: a new game for each
// promotion, then Next Day for several game years, every show night booked
// by a simple booker (every match kind, title and stipulation in turn, among
// fit wrestlers), played back line by line and closed on its results.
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
#include "saves/format.h"
#include "saves/load_game.h"
#include "saves/save_game.h"
#include "support/play.h"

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

struct Played {
    double dayMs = 0, nightMs = 0;
    int nights = 0, unbooked = 0, matches = 0;
};

Played playDays(game::Game& g, int days) {
    Played p;
    // Each choice the next of its options in turn, so every match kind, title
    // and stipulation comes round.
    int turn = 0;
    play::Booker booker{g, [&turn](int n) { return turn++ % n; }};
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
        play::backToMain(g);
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
