#include "qt/paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "qt/pictures.h"
#include "qt/style.h"

namespace qtfront {

namespace {

using Kind = ui::Control::Kind;

QString caption(const ui::Control& c) {
    if (c.kind() == Kind::Label) return toQString(static_cast<const ui::Label&>(c).shown());
    if (c.kind() == Kind::Button) return toQString(static_cast<const ui::Button&>(c).caption);
    return {};
}

Qt::Alignment toQt(ui::Align a) {
    switch (a) {
    case ui::Align::Centre: return Qt::AlignHCenter;
    case ui::Align::Right: return Qt::AlignRight;
    case ui::Align::Left: break;
    }
    return Qt::AlignLeft;
}

int borderWidth(double scale) { return std::max(1, int(std::lround(scale))); }

// A box whose back colour is the screen's own (an injured wrestler's black row
// on the black background) would read as a stray caption; an outline keeps it
// a box without changing the colour the rules gave it.
bool outlined(const ui::Label& label, const ui::Screen& screen) {
    return !label.transparent && !label.border && label.backColour == screen.background;
}

// Where a label's text goes: inside its frame, when it has one, and clear of
// the sides of its box.
QRectF textArea(const ui::Label& label, QRect r, double scale) {
    QRectF area = r;
    if (label.border) {
        const double pad = borderWidth(scale) + 2 * scale;
        area.adjust(pad, pad, -pad, -pad);
    }
    if (!label.transparent) {
        const double margin = 4 * scale;
        area.adjust(margin, 0, -margin, 0);
    }
    return area;
}

// A label's text as drawn: spaces at its end would pull centred text aside.
QString shownText(const ui::Label& label) {
    QString text = caption(label);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

// A caption sits in the middle of its box, as does one on the bare background
// in a place up to three lines high (a field's name beside its value); a line
// in a large text area reads from the top. Wrapping does not move a caption,
// so a box's changing lines (the bracket's commentary) stay put; but a
// paragraph in a text panel (a box four lines high or more), text broken
// into lines, and text taller than its place read from the top.
bool middled(const ui::Label& label, const QString& text, const QFontMetricsF& metrics, const QRectF& area) {
    if (text.contains(QLatin1Char('\n'))) return false;
    if (label.wordWrap && metrics.horizontalAdvance(text) > area.width()) {
        const bool panel = area.height() >= 4 * metrics.lineSpacing();
        const double height = metrics.boundingRect(QRectF(0, 0, area.width(), 1e6), Qt::TextWordWrap, text).height();
        if (panel || height > area.height()) return false;
    }
    return !label.transparent || label.border || area.height() < 3 * metrics.lineSpacing();
}

// The hover highlight of a clickable label: lighter on a dark back, darker on a light one.
QColor hoverTint(const QColor& back) {
    return back.lightnessF() > 0.6 ? QColor(0, 0, 0, 36) : QColor(255, 255, 255, 48);
}

void paintLabel(QPainter& p, const ui::Label& label, const ui::Screen& s, QRect r, double sc, bool hovered) {
    const QColor back = label.transparent ? toQColor(s.background) : toQColor(label.backColour);
    if (!label.transparent) p.fillRect(r, back);
    if (hovered && clickable(label)) p.fillRect(r, hoverTint(back));
    if (label.border)
        drawFrame(p, r, borderWidth(sc), toQColor(label.foreColour));
    else if (outlined(label, s))
        drawFrame(p, r, borderWidth(sc), toQColor(ui::style::contrast));
    // An opaque label's text in its own background's colour is hidden on
    // purpose (the bracket's winners before their cue).
    if (!label.transparent && label.foreColour == label.backColour) return;
    const QRectF inner = textArea(label, r, sc);
    QColor fore = readableOn(toQColor(label.foreColour), back);
    if (!label.enabled) {
        // Greyed towards the background, as a disabled label reads.
        fore = QColor((fore.red() + back.red()) / 2, (fore.green() + back.green()) / 2,
                      (fore.blue() + back.blue()) / 2);
    }
    const QFont font = toQFont(label.font, sc);
    const QString text = shownText(label);
    const Qt::Alignment vertical = middled(label, text, QFontMetricsF(font), inner) ? Qt::AlignVCenter : Qt::AlignTop;
    QTextOption opt(toQt(label.align) | vertical);
    opt.setWrapMode(label.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    p.save();
    p.setClipRect(r);
    p.setFont(font);
    p.setPen(fore);
    p.drawText(inner, text, opt);
    p.restore();
}

void paintImage(QPainter& p, const ui::Image& image, QRect r) {
    if (image.picture.empty()) return;
    const QPixmap pm = cachedPixmap(image.picture);
    if (pm.isNull()) return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(r, pm);
    p.restore();
}

void paintShape(QPainter& p, const ui::Shape& shape, QRect r, double sc) {
    if (shape.filled) p.fillRect(r, toQColor(shape.fillColour));
    const int bw = shape.borderWidth > 0 ? std::max(1, int(std::lround(shape.borderWidth * sc))) : 0;
    if (bw > 0) drawFrame(p, r, bw, toQColor(shape.borderColour));
}

void paintLine(QPainter& p, const ui::Line& line, const Fit& fit) {
    const QRect a = fit.toWindow({line.x1, line.y1, 0, 0}), b = fit.toWindow({line.x2, line.y2, 0, 0});
    const double w = std::max(1.0, std::round(line.width * fit.scale()));
    p.save();
    // Straight rules stay crisp; slanted ones are smoothed.
    p.setRenderHint(QPainter::Antialiasing, a.x() != b.x() && a.y() != b.y());
    p.setPen(QPen(toQColor(line.lineColour), w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a.topLeft(), b.topLeft());
    p.restore();
}

}  // namespace

Fit::Fit(QSize window)
    : scale_(std::min(window.width() / double(ui::kLayoutWidth), window.height() / double(ui::kLayoutHeight))),
      left_((window.width() - ui::kLayoutWidth * scale_) / 2),
      top_((window.height() - ui::kLayoutHeight * scale_) / 2) {}

QRect Fit::toWindow(const ui::Rect& r) const {
    // Edges are rounded one by one so that neighbouring controls meet without gaps.
    const int left = int(std::lround(left_ + r.x * scale_)), right = int(std::lround(left_ + (r.x + r.w) * scale_));
    const int top = int(std::lround(top_ + r.y * scale_)), bottom = int(std::lround(top_ + (r.y + r.h) * scale_));
    return QRect(left, top, right - left, bottom - top);
}

QPointF Fit::toLayout(QPointF p) const { return {(p.x() - left_) / scale_, (p.y() - top_) / scale_}; }

bool painted(const ui::Control& c) {
    const Kind k = c.kind();
    return k == Kind::Label || k == Kind::Image || k == Kind::Shape || k == Kind::Line;
}

bool clickable(const ui::Control& c) { return c.visible && c.enabled && c.onClick; }

void paintControls(QPainter& p, const ui::Screen& s, const Fit& fit, const ui::Control* hovered) {
    for (const ui::Control* c : s.controls()) {
        if (!c->visible || !painted(*c)) continue;
        const QRect r = fit.toWindow(c->rect);
        switch (c->kind()) {
        case Kind::Label:
            paintLabel(p, static_cast<const ui::Label&>(*c), s, r, fit.scale(), c == hovered);
            break;
        case Kind::Image: paintImage(p, static_cast<const ui::Image&>(*c), r); break;
        case Kind::Shape: paintShape(p, static_cast<const ui::Shape&>(*c), r, fit.scale()); break;
        case Kind::Line: paintLine(p, static_cast<const ui::Line&>(*c), fit); break;
        default: break;
        }
    }
}

bool captionFits(const ui::Control& control, double scale) {
    const QString text =
        control.kind() == Kind::Label ? shownText(static_cast<const ui::Label&>(control)) : caption(control);
    if (text.isEmpty() || (control.kind() != Kind::Label && control.kind() != Kind::Button)) return true;
    const QRect r(0, 0, int(std::lround(control.rect.w * scale)), int(std::lround(control.rect.h * scale)));
    const QFontMetricsF metrics(toQFont(control.font, scale));
    // A push button keeps a little room round its text for its frame.
    const QRectF room = control.kind() == Kind::Label
                            ? textArea(static_cast<const ui::Label&>(control), r, scale)
                            : QRectF(r).adjusted(3, 2, -3, -2);
    const bool wrap = control.kind() == Kind::Label && static_cast<const ui::Label&>(control).wordWrap;
    const QRectF need = metrics.boundingRect(QRectF(0, 0, wrap ? room.width() : 1e6, 1e6),
                                             wrap ? Qt::TextWordWrap : 0, text);
    // Half a pixel for rounding.
    return need.width() <= room.width() + 0.5 && need.height() <= room.height() + 0.5;
}

}  // namespace qtfront
