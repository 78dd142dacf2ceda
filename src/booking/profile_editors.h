/*
 * Declares the handlers the profile screen wires to its faction, tag-team and manager fields and
 * editors; the manager has only a combo, so it gets no text handlers.
 */
#pragma once
// The profile's faction, tag-team and manager editors.
namespace game { class Game; }

namespace booking {

void factionclick(game::Game& game);
void factioncomboclick(game::Game& game);
void factiontextchange(game::Game& game);
void factiontextenter(game::Game& game);

void tagteamclick(game::Game& game);
void tagteamcomboclick(game::Game& game);
void tagteamtextchange(game::Game& game);
void tagteamtextenter(game::Game& game);

void managerclick(game::Game& game);
void managercomboclick(game::Game& game);

}  // namespace booking
