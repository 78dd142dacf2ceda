/*
 * Rolls dice from a 64-bit Mersenne Twister, seeded by default from two clocks XORed together.
 */
#include "platform/random_dice.h"

#include <chrono>

namespace platform {

RandomDice::RandomDice()
    : gen_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int RandomDice::draw(int n) {
    // Zero or negative faces give 1 rather than an invalid range.
    if (n < 1) return 1;
    std::uniform_int_distribution<int> d(1, n);
    return d(gen_);
}

}  // namespace platform
