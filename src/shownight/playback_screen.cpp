/*
 * Builds the playback screen, with the shared picture-and-caption block at the top, the commentary
 * label from row 5 and the prompt at the foot, and sends every key press to playbackkey.
 */
#include "shownight/playback_screen.h"

#include "game/game.h"
#include "shownight/playback.h"

namespace shownight {

PlaybackScreen::PlaybackScreen(game::Game& game) : ui::Screen(game.desktop, "Form17") {
    namespace grid = ui::grid;
    // The show's picture above the commentary, the prompt at the foot.
    ui::placeTwips({
        {commentary, grid::left, grid::row(5), grid::width, 3150},
        {prompt, grid::left, grid::closeTop, grid::width, grid::rowHeight},
    });
    shownight::placePictureWithCaption(pictureWithCaption(), grid::centred(grid::pictureWidth), grid::row(0),
                                       grid::pictureWidth, grid::pictureHeight);
    commentary.font.points = ui::style::points::subheading;
    prompt.font.points = ui::style::points::body;
    for (ui::Label* l : {&commentary, &prompt}) l->align = ui::Align::Centre;
    // game is captured by reference and must outlive the screen; playbackkey ignores every key but
    // Space.
    onKeyDown = [&game](ui::Key key) { playbackkey(game, key); };
}

}  // namespace shownight
