/*
 * The presets only set fields of a Label. menuEntry and tableCell build on boxedCaption, so a
 * change there reaches all three. The column forms read the cells' rects, so the cells must be
 * placed before the heading is.
 */
#include "ui/style.h"

#include "ui/screen.h"

#include <algorithm>

namespace ui::style {

void boxedCaption(Label& l, double size, Colour back) {
    l.transparent = false;
    l.backColour = back;
    l.foreColour = colour::white;
    l.align = Align::Centre;
    l.wordWrap = false;
    l.font.points = size;
}

void menuEntry(Label& l, double size, Colour back) {
    boxedCaption(l, size, back);
    l.border = true;
}

void heading(Label& l, double size) {
    l.font.points = size;
    l.align = Align::Centre;
    l.wordWrap = false;
}

void textPanel(Label& l, double size) {
    l.transparent = false;
    l.backColour = colour::white;
    l.foreColour = colour::black;
    l.font.points = size;
    l.border = true;
}

void tableCell(Label& l, double size, Colour back) { boxedCaption(l, size, back); }

void columnHeading(Label& l) {
    l.font.points = points::small;
    l.align = Align::Centre;
    l.wordWrap = false;
}

void columnHeading(Label& l, const Control& first, const Control& last) {
    columnHeading(l);
    const int left = first.rect.x, right = last.rect.x + last.rect.w;
    // With cells spanning x 54 to 961 and a label 200 wide, width 907 places the label at x (54 +
    // 961 - 907) / 2 = 54.
    const int width = std::max(l.rect.w, right - left);
    l.place((left + right - width) / 2, l.rect.y, width, l.rect.h);
}

void columnHeading(Label& l, const Control& column) { columnHeading(l, column, column); }

}  // namespace ui::style
