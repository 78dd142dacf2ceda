// A short soak of random play. BRAWLHAVEN_SOAK_SEED and BRAWLHAVEN_SOAK_DAYS
// choose the game and its length; BRAWLHAVEN_SOAK_VERBOSE=1 prints a line a
// month, 2 a line per action too. A failure names the seed and day that replay it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/soak.h"

namespace {

long long env(const char* name, long long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoll(v) : fallback;
}

TEST(Soak, RandomPlayKeepsTheGameWhole) {
    soak::Options o;
    o.seed = static_cast<std::uint64_t>(env("BRAWLHAVEN_SOAK_SEED", 1));
    o.days = static_cast<int>(env("BRAWLHAVEN_SOAK_DAYS", 120));
    o.roundTripEvery = static_cast<int>(env("BRAWLHAVEN_SOAK_ROUND_TRIP", 7));
    o.verbose = env("BRAWLHAVEN_SOAK_VERBOSE", 0) != 0;
    o.trace = env("BRAWLHAVEN_SOAK_VERBOSE", 0) > 1;
    soak::Figures f;
    const auto t0 = std::chrono::steady_clock::now();
    const std::string failure = soak::run(o, f);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("soak seed %llu: %d days (%.1f years) in %.1f s; %d show nights (%d unbooked), %d matches, "
                "%d other actions, %d boxes, %d round trips, %d loads, %d new games\n",
                static_cast<unsigned long long>(o.seed), f.days, f.days / 365.0, s, f.nights, f.unbooked, f.matches,
                f.actions, f.boxes, f.roundTrips, f.loads, f.newGames);
    EXPECT_EQ(failure, "");
}

}  // namespace
