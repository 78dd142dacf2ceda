#pragma once
// The game's looks in one place: the palette every screen paints with, the
// font, and the few control presets the screens share. A screen's constructor
// places its controls and names a preset for each; it spells no colour and no
// size of its own.
#include <cstdint>

namespace ui {

// The window system's colour values: blue in the high byte, red in the low.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

// One spelling per colour. The rules compare some of these values (a row's
// champion or injured colour, the background flag), so each keeps the
// window-system value it has always had.
namespace colour {
constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour navy = rgb(0, 0, 128);       // the background the player can switch to
constexpr Colour darkBlue = rgb(0, 0, 192);   // menu entries, boxes, table cells
constexpr Colour blue = rgb(0, 0, 255);       // headings and the buttons of a page
constexpr Colour yellow = rgb(255, 255, 0);   // a chosen quality, a title line
constexpr Colour darkYellow = rgb(192, 192, 0);  // a champion's row
constexpr Colour red = rgb(255, 0, 0);
constexpr Colour lightGrey = rgb(224, 224, 224);  // face of a push button
}  // namespace colour

class Control;
// The design grid in twips, on the 11880 x 8595 design size, for the places
// the rules leave open; it keeps the margins, rows and half columns of the
// screens the rules do place (the roster, the line-up), so that every screen
// lines up with them.
namespace grid {
constexpr int left = 630;         // left edge of a screen's content
constexpr int width = 10515;      // content width, to the right margin
constexpr int gap = 195;          // between neighbouring boxes of a row
constexpr int headingTop = 210;   // a screen's heading line
constexpr int rowHeight = 540;    // one line of boxes
constexpr int rowPitch = 630;     // from one row's top to the next
constexpr int firstRow = 1050;    // the first row under the heading
constexpr int closeTop = 7875;    // the button that closes a screen
// Top of row k, counted from 0 under the heading; row 10 is the last above
// the closing button.
constexpr int row(int k) { return firstRow + rowPitch * k; }
// Left edge of column k of n equal columns across the content, and their width.
constexpr int columnWidth(int n) { return (width - gap * (n - 1)) / n; }
constexpr int column(int k, int n) { return left + k * (columnWidth(n) + gap); }
// Left edge of a box of the given width centred in the content.
constexpr int centred(int boxWidth) { return left + (width - boxWidth) / 2; }
// A picture box, centred under the heading over rows 0 to 3.
constexpr int pictureWidth = 4620;
constexpr int pictureHeight = 2520;
}  // namespace grid

class Label;

namespace style {

// The thin outline the front end draws round a box whose back colour is the
// screen's background, so that it still reads as a box on either background.
constexpr Colour contrast = rgb(160, 160, 160);

// The one font family of the game.
inline constexpr const char* kFontFamily = "DejaVu Sans";

// Font sizes in points, from the screens' design grid.
namespace points {
constexpr double small = 9.75;     // column headings
constexpr double body = 12;        // captions and values of a form
constexpr double caption = 14.25;  // boxed captions, bar text, menu lines
constexpr double button = 15.75;   // the smaller buttons of a page
constexpr double entry = 18;       // menu entries and table cells
constexpr double subheading = 20;  // a face's own heading, a picture's caption
constexpr double heading = 24;     // a screen's title line
constexpr double large = 27.75;    // the one big button of a screen
}  // namespace points

// An opaque box of centred white text on one line.
void boxedCaption(Label& l, double size = points::caption, Colour back = colour::darkBlue);

// A clickable entry: a boxed caption with a white frame.
void menuEntry(Label& l, double size = points::entry, Colour back = colour::darkBlue);

// A screen's title line: large centred text on the screen's background.
void heading(Label& l, double size = points::heading);

// A framed panel of black text on white: a description, a message.
void textPanel(Label& l, double size = points::body);

// One cell of a table of rows; the rules colour its back by the row's state.
void tableCell(Label& l, double size = points::entry, Colour back = colour::darkBlue);

// Column heading above table cells: small centred text on the background.
void columnHeading(Label& l);

// The same heading centred over its column of cells (the cells first to last
// of one row), so its text lines up with theirs at every window size. It
// keeps its own top and height, and its width unless the column is wider.
void columnHeading(Label& l, const Control& first, const Control& last);
void columnHeading(Label& l, const Control& column);

}  // namespace style
}  // namespace ui
