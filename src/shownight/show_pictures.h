#pragma once
// The show's picture stands on the booking, show and playback screens; on a
// PPV night the PPV's caption stands in its place on all three.
#include <array>
#include <string>

#include "game/fwd.h"
#include "shownight/picture_with_caption.h"

namespace shownight {

std::array<PictureWithCaption, 3> showPictures(game::Game& game);
// The show and playback screens show the picture the booking screen loaded.
void shareShowPicture(game::Game& game);
// The highlights play under the show screen's picture.
void showPictureOnPlayback(game::Game& game);
// The PPV caption in the picture's place, or the picture back.
void showPpvCaption(game::Game& game, bool ppv);
void setPpvCaption(game::Game& game, const std::string& caption);

}  // namespace shownight
