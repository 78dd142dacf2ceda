// Plays the game headless on the shipped data, one career on each promotion:
// a new game, then Next Day for whole game years (or a number of days), every
// show night booked by a sensible player (tests/support/sensible_player.h) and
// played back line by line. With --scale K every roster and managers file is
// grown K-fold first (tests/support/scaled_rosters.h), so that the cost of a
// big hand-made roster can be read against the shipped one.
// Prints, per promotion, the new game, milliseconds per game day and per show
// night and per day on which contracts run out, the time to save and to load the
// career played and the save's size, the peak memory and the board's ratings.
// Exits non-zero, naming the day, when the career ends early or a night is
// left unbooked.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
#include "state/value.h"
#include "support/play.h"
#include "support/scaled_rosters.h"
#include "support/sensible_player.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

fs::path playFolder(int scale) {
    fs::path dir = fs::temp_directory_path() / ("brawlhaven_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (auto& e : fs::directory_iterator(fs::path(BRAWLHAVEN_SOURCE_DIR) / "data"))
        fs::copy_file(e.path(), dir / e.path().filename());
    if (!play::scaleRosters(dir, scale)) std::fprintf(stderr, "the rosters could not be grown %d-fold\n", scale);
    return dir;
}

std::string today(const game::Game& g) {
    const auto& m = g.main;
    return m.day + " " + m.number + " " + m.month + " " + m.year;
}

// Time and count of one kind of show night (the King Of The Ring and the royal
// rumble are PPV nights).
struct Nights {
    const char* kind;
    int count = 0;
    double ms = 0;
};

struct Career {
    int days = 0;
    double ms = 0;        // Next Day and the night, as the game spends it
    double officeMs = 0;  // the player's own work between days, not counted in a day
    Nights monday{"Monday"}, midweek{"midweek"}, ppv{"PPV"};
    int notHeld = 0;  // nights the game refused for want of fit wrestlers
    Nights expiry{"contract-expiry"};  // the 1st of a month without a show night: contracts run out
    double slowestExpiryMs = 0;
    std::string slowestExpiryDay;
    std::vector<std::string> failures;
    int reviews = 0, warnings = 0;
    double lowest = 100, settledLowest = 100, ratingSum = 0;  // settled: after the first month
};

Career playCareer(game::Game& g, bench::PlayerDialogs& dialogs, int days) {
    Career c;
    bench::SensiblePlayer player(g);
    while (c.days < days) {
        const auto t0 = Clock::now();
        const int notHeld = dialogs.notHeld;
        g.dispatch([&] { g.main.nextDay.click(); });
        if (dialogs.notHeld > notHeld) {
            ++c.notHeld;
            c.failures.push_back("the night of " + today(g) + " was not held for want of fit wrestlers");
        }
        const bool show = g.desktop.top() == &g.booking;
        const bool tournament = g.desktop.top() == &g.roster && g.main.booking == "t";
        if (show || tournament) {
            const auto t1 = Clock::now();
            Nights& kind = g.main.day == "Sunday" ? c.ppv : g.main.day == "Monday" ? c.monday : c.midweek;
            const bool played = show ? player.playNight() : player.playTournament();
            kind.ms += msSince(t1);
            ++kind.count;
            if (!played) {
                c.failures.push_back("the night of " + today(g) + " was left unbooked at " + g.desktop.top()->name() +
                                     ", match " + g.booking.matchnum.caption);
                break;
            }
        }
        play::backToMain(g);
        const double dayMs = msSince(t0);
        c.ms += dayMs;
        if (!show && !tournament && g.main.number == "1") {
            ++c.expiry.count;
            c.expiry.ms += dayMs;
            if (dayMs > c.slowestExpiryMs) c.slowestExpiryMs = dayMs, c.slowestExpiryDay = today(g);
        }
        if (!g.ended() && g.main.day == "Saturday" && !g.main.rating.empty()) {
            const double r = state::val(g.main.rating);
            ++c.reviews;
            c.ratingSum += r;
            c.lowest = std::min(c.lowest, r);
            if (c.days >= 31) c.settledLowest = std::min(c.settledLowest, r);
            if (g.main.beingwarned == "y" && g.main.weeksleft == "6") ++c.warnings;
        }
        const auto t2 = Clock::now();
        player.manage();
        c.officeMs += msSince(t2);
        ++c.days;
        if (g.ended()) {
            c.failures.push_back("the career ended on " + today(g));
            break;
        }
    }
    return c;
}

// Saves the career and loads it into a fresh game, ten times each, then saves
// the loaded game again and compares the files.
void timeSaves(game::Game& g, const platform::Services& services, Career& c) {
    constexpr int kRuns = 10;
    g.main.whichsave = "bench";
    double saveMs = 0, loadMs = 0;
    bool saved = true;
    for (int i = 0; i < kRuns; ++i) {
        const auto t0 = Clock::now();
        saved = saves::savegame(g, "bench.sav") && saved;
        saveMs += msSince(t0);
    }
    if (!saved) c.failures.push_back("the career could not be saved on " + today(g));
    size_t bytes = 0;
    for (const auto& f : saves::savedFiles())
        if (const auto text = services.files.read(std::string("bench/") + f.name)) bytes += text->size();
    bool identical = true;
    for (int i = 0; i < kRuns; ++i) {
        game::Game fresh(services);
        fresh.world.show();
        fresh.main.whichsave = "bench";
        const auto t0 = Clock::now();
        const bool loaded = saves::loadgame(fresh);
        loadMs += msSince(t0);
        if (i > 0) continue;
        identical = loaded && saves::saveUnlisted(fresh, "bench again");
        for (const auto& f : saves::savedFiles())
            identical = identical && services.files.read(std::string("bench/") + f.name) ==
                                         services.files.read(std::string("bench again/") + f.name);
    }
    std::printf("  save %.2f ms, load %.2f ms (mean of %d), %zu bytes; loaded and saved again: %s\n", saveMs / kRuns,
                loadMs / kRuns, kRuns, bytes, identical ? "the same files" : "DIFFERENT FILES");
    if (!identical)
        c.failures.push_back("the career saved on " + today(g) + " did not load and save again as the same files");
}

// One career on one promotion; the exit status of the process that plays it.
int playPromotion(bool first, int days, int scale, unsigned seed) {
    const fs::path dir = playFolder(scale);
    platform::RandomDice dice(seed);
    bench::PlayerDialogs dialogs;
    platform::SystemClock clock;
    platform::SignaturePictures pictures;
    platform::Files files(dir);
    platform::Services services{dice, dialogs, clock, pictures, files};
    game::Game g(services);

    const auto t0 = Clock::now();
    g.dispatch([&] { g.world.startNewGame.click(); });
    g.dispatch([&] { (first ? g.promotionChoice.firstLogo : g.promotionChoice.secondLogo).click(); });
    const double newGame = msSince(t0);
    std::printf("%s (%s)%s: new game %.2f ms, %d on the roster\n", first ? "first promotion" : "second promotion",
                g.world.federation.c_str(), scale > 1 ? (", rosters x" + std::to_string(scale)).c_str() : "",
                newGame, g.roster.table.count() - 1);
    if (g.desktop.top() != &g.main) {
        std::fprintf(stderr, "the new game did not reach the main screen\n");
        return 1;
    }
    Career c = playCareer(g, dialogs, days);
    std::printf(
        "  %d days in %.1f ms: %.4f ms per game day, show nights included (to %s); the player's "
        "office work between days %.1f ms\n",
        c.days, c.ms, c.days ? c.ms / c.days : 0.0, today(g).c_str(), c.officeMs);
    for (const Nights* n : {&c.monday, &c.midweek, &c.ppv})
        std::printf("  %d %s nights: %.3f ms per night\n", n->count, n->kind, n->count ? n->ms / n->count : 0.0);
    std::printf("  %d nights not held\n", c.notHeld);
    std::printf("  %d contract-expiry days (the 1st, no show): %.3f ms per day, the slowest %.3f ms (%s)\n",
                c.expiry.count, c.expiry.count ? c.expiry.ms / c.expiry.count : 0.0, c.slowestExpiryMs,
                c.slowestExpiryDay.c_str());
    std::printf(
        "  board: lowest rating %.0f (%.0f after the first month), mean %.1f over %d reviews; warned %d times\n",
        c.reviews ? c.lowest : 0.0, c.reviews ? c.settledLowest : 0.0, c.reviews ? c.ratingSum / c.reviews : 0.0,
        c.reviews, c.warnings);
    if (!g.ended()) timeSaves(g, services, c);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    fs::remove_all(dir);
    std::fflush(stdout);
    for (const std::string& f : c.failures) std::fprintf(stderr, "FAILED: %s\n", f.c_str());
    return c.failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // bench_days [years [seed]] [--scale K] [--days D]
    std::vector<std::string> plain;
    int scale = 1, days = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--scale" || arg == "--days") && i + 1 < argc)
            (arg == "--scale" ? scale : days) = std::stoi(argv[++i]);
        else
            plain.push_back(arg);
    }
    const int years = !plain.empty() ? std::stoi(plain[0]) : 10;
    const unsigned seed = plain.size() > 1 ? static_cast<unsigned>(std::stoul(plain[1])) : 1234;
    if (days <= 0) days = years * 365;
    if (scale < 1) scale = 1;
    int status = 0;
    // Each career in a process of its own, so that each has its own peak memory.
    for (bool first : {true, false}) {
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child < 0) return 1;
        if (child == 0) {
            const int rc = playPromotion(first, days, scale, seed);
            std::fflush(stdout);
            std::_Exit(rc);
        }
        int wstatus = 0;
        ::waitpid(child, &wstatus, 0);
        if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) status = 1;
    }
    return status;
}
