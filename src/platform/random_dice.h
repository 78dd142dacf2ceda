#pragma once
// The real dice, for the game executable and the benchmarks; kept out of the
// headers the game includes everywhere.
#include <cstdint>
#include <random>

#include "platform/dice.h"

namespace platform {

class RandomDice : public Dice {
public:
    RandomDice();  // seeded once from the clock
    explicit RandomDice(std::uint64_t seed) : gen_(seed) {}
    int draw(int n) override;

private:
    std::mt19937_64 gen_;
};

}  // namespace platform
