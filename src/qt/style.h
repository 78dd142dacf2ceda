#pragma once
// Conversions from the screen model's values to Qt's.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include <string>

#include "ui/screen.h"

class QPainter;

namespace qtfront {

// Model colours keep blue in the high byte and red in the low.
inline QColor toQColor(ui::Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Captions may carry CR LF line ends; Qt breaks lines on LF alone.
QString toQString(const std::string& text);

// Text in the game's colours that stays readable: a fore colour too close to
// its back colour in brightness (white on dark yellow) gives way to black or
// white, whichever reads better. The model's colours are left as they are.
QColor readableOn(QColor fore, QColor back);

// A frame of the given width inside the rectangle.
void drawFrame(QPainter& p, QRect r, int width, QColor colour);

// The application's one look: the widget style, the font family and the icon.
// Call once the application exists.
void applyLook();

// The game's icon, drawn at the usual sizes.
QIcon gameIcon();

// A model font at the given layout scale. Sizes are points at 96 dots per
// inch in the 1024 x 768 layout, set in pixels so the screen's own DPI does
// not change the layout.
QFont toQFont(const ui::Font& font, double scale);

}  // namespace qtfront
