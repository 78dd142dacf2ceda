#pragma once
// Conversions from the screen model's values to Qt's.
#include <QColor>
#include <QFont>
#include <QString>

#include <string>

#include "ui/screen.h"

namespace qtfront {

// Model colours keep blue in the high byte and red in the low.
inline QColor toQColor(ui::Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Captions may carry CR LF line ends; Qt breaks lines on LF alone.
QString toQString(const std::string& text);

// A model font at the given layout scale. Sizes are points at 96 dots per
// inch in the 1024 x 768 layout, set in pixels so the screen's own DPI does
// not change the layout.
QFont toQFont(const ui::Font& font, double scale);

}  // namespace qtfront
