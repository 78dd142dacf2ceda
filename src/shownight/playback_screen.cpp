#include "shownight/playback_screen.h"

#include "game/game.h"
#include "shownight/playback.h"

namespace shownight {

PlaybackScreen::PlaybackScreen(game::Game& game) : ui::Screen(game.desktop, "Form17") {
    ui::style::pictureWithCaption(pictureWithCaption(), 312, 30, 400, 220);
    commentary.font.points = ui::style::points::subheading;
    commentary.align = ui::Align::Centre;
    commentary.place(62, 300, 900, 300);
    prompt.font.points = ui::style::points::body;
    prompt.align = ui::Align::Centre;
    prompt.place(312, 680, 400, 30);
    onKeyDown = [&game](ui::Key key) { playbackkey(game, key); };
}

}  // namespace shownight
