#include "platform/dice.h"

#include <string>

namespace platform {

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
