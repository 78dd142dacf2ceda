#pragma once
#include <deque>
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
