#include "qt/style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace qtfront {

QString toQString(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

namespace {

// Relative luminance, as contrast ratios are reckoned.
double luminance(const QColor& c) {
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QFont gameFont() {
    QFont f(QString::fromUtf8(ui::style::kFontFamily));
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// The toolkit's look, except that a chooser's list opens below its box (above
// it where there is no room) instead of laid over it with the chosen item
// under the pointer, where a click on the box's old place picks another item.
class GameStyle : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QColor readableOn(QColor fore, QColor back) {
    // Three to one is the least that large text needs.
    if (contrast(fore, back) >= 3.0) return fore;
    const QColor dark(16, 16, 16);
    return contrast(dark, back) >= contrast(Qt::white, back) ? dark : QColor(Qt::white);
}

void drawFrame(QPainter& p, QRect r, int width, QColor colour) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

void applyLook() {
    QApplication::setStyle(new GameStyle);
    QFont f = gameFont();
    f.setPointSizeF(10);
    QApplication::setFont(f);
    QApplication::setWindowIcon(gameIcon());
}

QIcon gameIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const double u = size / 16.0;
        // A ring seen from above: the canvas, three ropes and the corner posts.
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(ui::colour::darkBlue));
        p.drawRoundedRect(QRectF(0, 0, size, size), 3 * u, 3 * u);
        p.setBrush(Qt::NoBrush);
        for (int rope = 0; rope < 3; ++rope) {
            const double in = (1.5 + rope * 1.1) * u;
            p.setPen(QPen(rope == 1 ? toQColor(ui::colour::red) : QColor(Qt::white), std::max(1.0, 0.6 * u)));
            p.drawRect(QRectF(in, in, size - 2 * in, size - 2 * in));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(ui::colour::yellow));
        for (QPointF corner : {QPointF(1.5, 1.5), QPointF(14.5, 1.5), QPointF(1.5, 14.5), QPointF(14.5, 14.5)})
            p.drawEllipse(corner * u, 1.1 * u, 1.1 * u);
        QFont f = gameFont();
        f.setBold(true);
        f.setPixelSize(std::max(6, int(8.5 * u)));
        p.setFont(f);
        p.setPen(toQColor(ui::colour::yellow));
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("B"));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QFont toQFont(const ui::Font& font, double scale) {
    // One family for every screen, whatever a control names.
    QFont f = gameFont();
    // Nothing is drawn smaller than the style's smallest size.
    const double points = std::max(font.points, ui::style::points::small);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace qtfront
