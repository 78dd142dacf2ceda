/*
 * Hands out scripted draws in order. A draw past the script's end, or one that asks for a
 * different n from the scripted one, throws ScriptError; otherwise the scripted value is returned
 * as given.
 */
#include "platform/dice.h"

#include <string>

#include "state/value.h"

namespace platform {

ScriptedDice& ScriptedDice::then(int n, int value) {
    script_.emplace_back(n, value);
    return *this;
}

int ScriptedDice::draw(int n) {
    if (script_.empty())
        throw ScriptError("unexpected draw of 1.." + state::text(n) + " past the end of the script");
    auto [want, value] = script_.front();
    if (want != n)
        throw ScriptError("draw of 1.." + state::text(n) + " where the script expects 1.." +
                          state::text(want));
    script_.pop_front();
    return value;
}

}  // namespace platform
