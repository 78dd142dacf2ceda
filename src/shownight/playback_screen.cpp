#include "shownight/playback_screen.h"

#include "game/game.h"

namespace shownight {

PlaybackScreen::PlaybackScreen(game::Game& game) : ui::Screen(game.desktop, "Form17") {
    showPicture.place(312, 30, 400, 220);
    ppvCaption.font.points = 20;
    ppvCaption.align = ui::Align::Centre;
    ppvCaption.place(312, 110, 400, 60);
    ppvCaption.visible = false;
}

}  // namespace shownight
