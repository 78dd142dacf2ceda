/*
 * Treats the booking, show and playback screens' picture-and-caption pairs as one set, so the
 * picture, the PPV caption and which of the two is visible stay the same on all three.
 */
#include "shownight/show_pictures.h"

#include "game/game.h"

namespace shownight {

std::array<PictureWithCaption, 3> showPictures(game::Game& game) {
    return {game.booking.pictureWithCaption(), game.show.pictureWithCaption(), game.playback.pictureWithCaption()};
}

void shareShowPicture(game::Game& game) {
    // Copying p copies its references, so the screens' own images change.
    for (PictureWithCaption p : showPictures(game)) p.picture.picture = game.booking.showPicture.picture;
}

void showPictureOnPlayback(game::Game& game) { game.playback.showPicture.picture = game.show.showPicture.picture; }

void showPpvCaption(game::Game& game, bool ppv) {
    for (PictureWithCaption p : showPictures(game)) {
        p.caption.visible = ppv;
        p.picture.visible = !ppv;
    }
}

void setPpvCaption(game::Game& game, const std::string& caption) {
    for (PictureWithCaption p : showPictures(game)) p.caption.caption = caption;
}

}  // namespace shownight
