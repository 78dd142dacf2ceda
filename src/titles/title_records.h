#pragma once
// The belts' names, and operations on the title records that the title
// check, the vacating of a title and the one-night tournament share.
#include <string>

#include "game/fwd.h"

namespace titles {

// Belt 1 (world title) to 6 (tag titles) by its name in the promotion settings list.
std::string beltname(const game::Game& game, int belt);

// The belt's name in the promotion settings list equals the title text.
// "None", "" and any other text name no belt.
bool isbelt(const game::Game& game, int belt, const std::string& title);

// A reign of the belt ends with the outgoing holder text: it becomes the
// record when strictly longer than the record, and the current reign goes
// back to "0". True when the record was replaced.
bool endreign(game::Game& game, int belt, const std::string& outgoing);

// Appends "<Month> <day> <year> <text>" of today's calendar to the belt's history.
void addhistoryline(game::Game& game, int belt, const std::string& text);

// Working champion of belt 1 to 5 for tonight's show; belt 6 is its holder text.
std::string& workingchamp(game::Game& game, int belt);

// Tonight's working champions from the holders, belt 1 first, then the tag
// titles' holder text and its two members.
void loadworkingchamps(game::Game& game);
// At the end of a show: the working champions become the holders.
void copybackworkingchamps(game::Game& game);

}  // namespace titles
