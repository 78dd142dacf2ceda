#pragma once
// Filling the match card from the profile; the bracket takes its picks through
// the tournament's own rules.
namespace game { class Game; }

namespace booking {

// "Book In Match": the profile's wrestler into the next card slot (booking
// mode "y") or the next bracket position (mode "t").
void bookinmatch(game::Game& game);

// Complete card slot numchosen (1 to 4) with the pick's faction mates, tag
// partner and manager's sex; other slot numbers do nothing.
void putonfactionmembers(game::Game& game);
void tagteampartner(game::Game& game);
void maleorfemalemanager(game::Game& game);

}  // namespace booking
