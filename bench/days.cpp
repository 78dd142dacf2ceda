// Plays the game headless on the shipped data: a new game for each
// promotion, then Next Day for several game years. Show nights are left at
// once until booking can be scripted. Prints milliseconds per game day and
// the peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/random_dice.h"

namespace fs = std::filesystem;

namespace {

// Answers every box as a player in a hurry would: OK, "No", and a name.
struct HurriedDialogs : platform::Dialogs {
    int boxes = 0;
    platform::Answer message(const std::string&, platform::Buttons b, const std::string&) override {
        ++boxes;
        return b == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::No;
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

double playDays(game::Game& g, int days) {
    auto start = std::chrono::steady_clock::now();
    for (int d = 0; d < days && !g.ended(); ++d) {
        g.dispatch([&] { g.main.nextDay.click(); });
        // Leave whatever screen the day opened and return to the main screen.
        g.dispatch([&] {
            while (g.desktop.top() == &g.news) g.news.ok.click();
        });
        if (g.desktop.top() != &g.main) {
            g.desktop.top()->hide();
            g.main.booking = "n";
            g.main.show();
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int years = argc > 1 ? std::stoi(argv[1]) : 5;
    const int days = years * 365;
    fs::path dir = playFolder();
    for (bool first : {true, false}) {
        platform::RandomDice dice(1234);
        HurriedDialogs dialogs;
        platform::SystemClock clock;
        platform::SignaturePictures pictures;
        platform::Files files(dir);
        game::Game g(platform::Services{dice, dialogs, clock, pictures, files});

        auto t0 = std::chrono::steady_clock::now();
        g.dispatch([&] { g.world.startNewGame.click(); });
        g.dispatch([&] { (first ? g.promotionChoice.firstLogo : g.promotionChoice.secondLogo).click(); });
        double newGame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (g.desktop.top() != &g.main) {
            std::fprintf(stderr, "the new game did not reach the main screen\n");
            return 1;
        }
        double ms = playDays(g, days);
        std::printf("%s: new game %.2f ms, %d days in %.1f ms = %.4f ms per game day (%s %s %s %s)\n",
                    first ? "first promotion" : "second promotion", newGame, days, ms, ms / days,
                    g.main.day.c_str(), g.main.number.c_str(), g.main.month.c_str(), g.main.year.c_str());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    fs::remove_all(dir);
    return 0;
}
