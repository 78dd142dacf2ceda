#include "platform/dice.h"

#include <chrono>
#include <string>

namespace platform {

RandomDice::RandomDice()
    : gen_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int RandomDice::draw(int n) {
    if (n < 1) return 1;
    std::uniform_int_distribution<int> d(1, n);
    return d(gen_);
}

ScriptedDice& ScriptedDice::then(int n, int value) {
    script_.emplace_back(n, value);
    return *this;
}

int ScriptedDice::draw(int n) {
    if (script_.empty())
        throw ScriptError("unexpected draw of 1.." + std::to_string(n) + " past the end of the script");
    auto [want, value] = script_.front();
    if (want != n)
        throw ScriptError("draw of 1.." + std::to_string(n) + " where the script expects 1.." +
                          std::to_string(want));
    script_.pop_front();
    return value;
}

}  // namespace platform
