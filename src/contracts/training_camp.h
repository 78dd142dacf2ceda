#pragma once
// The training camp: its prospect, the prospect screen and the signing form.
#include <string>
#include <vector>

#include "game/fwd.h"

namespace ui {
class TextBox;
}

namespace contracts {

// A new prospect for the training camp, replacing any waiting one.
void newprospect(game::Game& game);

// The main screen's training camp button: the prospect screen.
void opentrainingcamp(game::Game& game);

// The prospect screen's "Back To Main Screen" and the signing form's "Cancel".
void backtomain(game::Game& game);
// "Sign To Contract": the signing form over the prospect.
void signtocontract(game::Game& game);
// "<" and ">" of the ring name: the prospect's own name or a typed one.
void toggleringname(game::Game& game);
// A typed ring name or finisher may not begin with a digit or a blank.
void checkentry(game::Game& game, ui::TextBox& entry);
// "Confirm Signing": the prospect joins the roster, unless the form is incomplete.
void confirmsigning(game::Game& game);

// The weapons a prospect may be given, as the signing form lists them.
std::vector<std::string> weaponchoices();

// The roster record's description, ring style and weapon of a signed prospect;
// empty text when the camp style or weapon is none of the eight.
std::string prospectdescription(const std::string& code, const std::string& camp, const std::string& campStyle,
                                double ent);
std::string rosterringstyle(const std::string& campStyle);
std::string weaponphrase(const std::string& choice);

}  // namespace contracts
