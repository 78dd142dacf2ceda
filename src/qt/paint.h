#pragma once
// What the window paints itself (labels, pictures, shapes and lines), and
// where the layout stands in a window of any size.
#include <QPointF>
#include <QRect>
#include <QSize>

#include "ui/screen.h"

class QPainter;

namespace qtfront {

// The 1024 x 768 layout scaled uniformly into a window and centred; the rest
// of the window shows the screen's background.
class Fit {
public:
    explicit Fit(QSize window);
    double scale() const { return scale_; }
    QRect toWindow(const ui::Rect& r) const;
    QPointF toLayout(QPointF windowPos) const;

private:
    double scale_, left_, top_;
};

// Labels, pictures, shapes and lines are painted by the window; the rest are
// real widgets standing above them, as the player expects of lists and boxes.
bool painted(const ui::Control& c);

// Whether a click on the control runs a handler.
bool clickable(const ui::Control& c);

// Paints the screen's visible painted controls in their order; the hovered
// one, when clickable, is highlighted.
void paintControls(QPainter& p, const ui::Screen& screen, const Fit& fit, const ui::Control* hovered);

// Whether a label's or button's caption needs no more room than its control
// gives it in a window at this scale.
bool captionFits(const ui::Control& control, double scale);

}  // namespace qtfront
