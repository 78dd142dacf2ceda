#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <utility>

namespace platform {

// Thrown by the scripted services when the game does something a test did not expect.
struct ScriptError : std::logic_error {
    using std::logic_error::logic_error;
};

class Dice {
public:
    virtual ~Dice() = default;
    // A uniform whole number from 1 to n.
    virtual int draw(int n) = 0;
};

class RandomDice : public Dice {
public:
    RandomDice();  // seeded once from the clock
    explicit RandomDice(std::uint64_t seed) : gen_(seed) {}
    int draw(int n) override;

private:
    std::mt19937_64 gen_;
};

// Each scripted draw names the n it expects and the value it returns.
class ScriptedDice : public Dice {
public:
    ScriptedDice& then(int n, int value);
    int draw(int n) override;
    size_t remaining() const { return script_.size(); }

private:
    std::deque<std::pair<int, int>> script_;
};

}  // namespace platform
