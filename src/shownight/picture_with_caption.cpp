/*
 * Places a show picture and its PPV caption in twips, the caption hidden once placed.
 */
#include "shownight/picture_with_caption.h"

#include "ui/style.h"

namespace shownight {

void placePictureWithCaption(const PictureWithCaption& p, int left, int top, int width, int height) {
    p.picture.placeTwips(left, top, width, height);
    constexpr int captionHeight = 675;
    ui::style::heading(p.caption, ui::style::points::subheading);
    // Vertically centred: for a height of 2000, the caption's top is top + (2000 − 675) / 2 = top
    // + 662.
    p.caption.placeTwips(left, top + (height - captionHeight) / 2, width, captionHeight);
    p.caption.visible = false;
}

}  // namespace shownight
