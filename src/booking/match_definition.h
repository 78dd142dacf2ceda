#pragma once
// The booking screen's choices: the show's format, then each match's type,
// title, stipulation and "Choose Participants".
namespace game { class Game; }

namespace booking {

void choosestandard(game::Game& game);
void choosetournament(game::Game& game);
void matchtypeclick(game::Game& game);
void titleonlineclick(game::Game& game);
void stipulationclick(game::Game& game);
void chooseparticipants(game::Game& game);

}  // namespace booking
