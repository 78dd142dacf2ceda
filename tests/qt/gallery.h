#pragma once
// Every built screen in a state the player reaches, for the screenshot
// gallery and its test. Each state starts from a fresh game on the shipped
// data; a new screen adds one row to the table in gallery.cpp.
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace gallery {

struct State {
    std::string name;
    std::function<void(testing_support::TestGame&)> reach;
    // The last box the game showed stands over the screen, as the player saw it.
    bool box = false;
};

const std::vector<State>& states();

// Test output names the state.
inline void PrintTo(const State& state, std::ostream* out) { *out << state.name; }

// A game on the shipped data, driven into the state; its screen is the one on top.
std::unique_ptr<testing_support::TestGame> reach(const State& state);

// The state as the window shows it at the given size, with its box, if any, centred over it.
QImage draw(const State& state, testing_support::TestGame& g, QSize size);

}  // namespace gallery
