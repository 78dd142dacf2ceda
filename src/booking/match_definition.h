#pragma once
// The booking screen's choices: the show's format, then each match's type,
// title, stipulation and "Choose Participants".
#include <string>
#include <vector>

namespace game { class Game; }

namespace booking {

// Told when too few fit wrestlers are left to book another match, so the
// match just confirmed closes the show, or to book any match at all.
inline constexpr const char* kCardEndsHere =
    "There are not enough fit wrestlers left who are not already booked tonight to fill another match, so this "
    "match closes tonight's show.";
inline constexpr const char* kNoShowTonight =
    "There are not enough fit wrestlers to fill a single match, so tonight's show will not be held.";

void choosestandard(game::Game& game);
void choosetournament(game::Game& game);
void matchtypeclick(game::Game& game);
void titleonlineclick(game::Game& game);
void stipulationclick(game::Game& game);
void chooseparticipants(game::Game& game);

// Fit wrestlers of the roster not yet booked tonight.
int fitandfree(game::Game& game);

// Their names, each once, in roster order: whom a player can still book tonight.
std::vector<std::string> fitandfreenames(game::Game& game);

// True when too few of them are left for any match the booking screen offers.
bool nomatchfits(game::Game& game);

}  // namespace booking
