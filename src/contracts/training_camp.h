#pragma once
// The training camp: its prospect, the prospect screen and the signing form.
#include <string>

#include "game/fwd.h"

namespace contracts {

// A new prospect for the training camp, replacing any waiting one.
void newprospect(game::Game& game);

// The main screen's training camp button: the prospect screen.
void opentrainingcamp(game::Game& game);

// Places the camp's controls on the news screen and wires their handlers.
void layoutcamp(game::Game& game);

// The roster record's description, ring style and weapon of a signed prospect;
// empty text when the camp style or weapon is none of the eight.
std::string prospectdescription(const std::string& code, const std::string& camp, const std::string& campStyle,
                                double ent);
std::string rosterringstyle(const std::string& campStyle);
std::string weaponphrase(const std::string& choice);

}  // namespace contracts
