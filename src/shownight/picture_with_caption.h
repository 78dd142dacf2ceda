#pragma once
// A show's picture and the caption that stands in its place on a PPV night:
// the booking, show and playback screens each have one.
#include "ui/screen.h"

namespace shownight {

struct PictureWithCaption {
    ui::Image& picture;
    ui::Label& caption;
};

// Places the picture in twips, its PPV caption centred over it and hidden
// until a PPV night.
void placePictureWithCaption(const PictureWithCaption& p, int left, int top, int width, int height);

}  // namespace shownight
