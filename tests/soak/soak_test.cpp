// A short soak of careers booked at random or sensibly. BRAWLHAVEN_SOAK_SEED
// and BRAWLHAVEN_SOAK_DAYS choose the game and its length,
// BRAWLHAVEN_SOAK_SCALE=K plays every shipped roster grown K-fold;
// BRAWLHAVEN_SOAK_VERBOSE=1 prints a line a month, 2 a line per action too. A
// failure names the seed and day that replay it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.h"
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
    o.scale = static_cast<int>(env("BRAWLHAVEN_SOAK_SCALE", 1));
    o.verbose = env("BRAWLHAVEN_SOAK_VERBOSE", 0) != 0;
    o.trace = env("BRAWLHAVEN_SOAK_VERBOSE", 0) > 1;
    soak::Figures f;
    const auto t0 = std::chrono::steady_clock::now();
    const std::string failure = soak::run(o, f);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "soak seed %llu: %d days (%.1f years) in %.1f s; %d show nights (%d unfilled, %d cut short, "
        "%d not held, %d tournaments, %d rumbles), %d matches, %d other actions, %d boxes, %d round trips, "
        "%d loads, %d careers\n",
        static_cast<unsigned long long>(o.seed), f.days, f.days / 365.0, s, f.nights, f.unfilled, f.shortCards,
        f.notHeld, f.tournaments, f.rumbles, f.matches, f.actions, f.boxes, f.roundTrips, f.loads, f.newGames);
    std::printf(
        "  %d careers booked sensibly; the longest %d days (%s); %d New Years crossed, %d retirements, "
        "%d contracts run out, the longest title reign %d days\n",
        f.sensibleCareers, f.longestCareer, f.longestCareerSpan.c_str(), f.newYears, f.retirements, f.contractsRunOut,
        f.longestReign);
    EXPECT_EQ(failure, "");
    // Twenty years of careers that each end within the year leave the years
    // after the first unplayed.
    if (f.days >= 7305) {
        EXPECT_GT(f.newYears, 0) << "twenty game years crossed no New Year";
    }
}

// Without a way out of a card that cannot be filled, the soak stops on the
// booking screen and names it, with the seed and the day to replay.
TEST(Soak, FailsOnAScreenWithNoWayOn) {
    soak::Options o;
    o.days = 30;
    o.booker = soak::Booker::random;
    // On the first night, once a match is booked, everyone still free but one
    // is hurt: the booking then offers no match that can be filled.
    o.beforeBooking = [](game::Game& g) {
        if (g.booking.matchnum.caption != "2") return;
        auto& t = g.roster.table;
        const auto& card = g.night.cardList;
        bool spared = false;
        for (int i = 1; i < t.count(); ++i) {
            if (t[i].injury != "0" || std::find(card.begin(), card.end(), t[i].names) != card.end()) continue;
            if (spared) t[i].injury = "4";
            spared = true;
        }
    };
    soak::Figures f;
    const std::string failure = soak::run(o, f);
    EXPECT_NE(failure.find("seed 1, day "), std::string::npos) << failure;
    EXPECT_NE(failure.find("no way on from the screen Form13"), std::string::npos) << failure;
    EXPECT_EQ(f.unfilled, 1);
}

}  // namespace
