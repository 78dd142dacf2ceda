#pragma once
#include "shownight/picture_with_caption.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace shownight {

// The show played back one line per Space.
class PlaybackScreen : public ui::Screen {
public:
    explicit PlaybackScreen(game::Game& game);

    ui::Image showPicture{*this, "Image1"};
    ui::Label ppvCaption{*this, "Label7"};  // in the picture's place on a PPV night
    shownight::PictureWithCaption pictureWithCaption() { return {showPicture, ppvCaption}; }
    ui::Label commentary{*this, "commentary"};  // the line now played
    ui::Label prompt{*this, "Label1", "Press Space To Advance"};
};

}  // namespace shownight
