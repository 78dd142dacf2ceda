#include "shownight/playback_screen.h"

#include "game/game.h"

namespace shownight {

PlaybackScreen::PlaybackScreen(game::Game& game) : ui::Screen(game.desktop, "Form17") {
    ui::style::pictureWithCaption(pictureWithCaption(), 312, 30, 400, 220);
}

}  // namespace shownight
