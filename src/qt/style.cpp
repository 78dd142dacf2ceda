#include "qt/style.h"

#include <algorithm>
#include <cmath>

namespace qtfront {

QString toQString(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QFont toQFont(const ui::Font& font, double scale) {
    QFont f;
    // Verdana is rarely installed on Linux; DejaVu Sans is its usual stand-in.
    f.setFamilies({QString::fromStdString(font.family), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0 * scale))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace qtfront
