#include "qt/lists.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyledItemDelegate>

#include <algorithm>

namespace qtfront {

namespace {

// Every row as high as the list says, and no wider than the list, so that a
// long name ends in "..." instead of calling up a scroll bar across the rows.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(WholeRowsList& list) : QStyledItemDelegate(&list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return {std::min(natural.width(), list_.viewport()->width()), list_.rowHeight()};
    }

private:
    WholeRowsList& list_;
};

}  // namespace

WholeRowsList::WholeRowsList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new RowDelegate(*this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTextElideMode(Qt::ElideRight);
    // The strip left under the last row takes the list's own colour.
    setAutoFillBackground(true);
    fitRows();
}

void WholeRowsList::resizeEvent(QResizeEvent* event) {
    fitRows();
    QListWidget::resizeEvent(event);
}

void WholeRowsList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitRows();
    QListWidget::changeEvent(event);
}

void WholeRowsList::fitRows() {
    // As many rows as fit at the font's own spacing, then stretched to fill
    // the list; the few pixels left over sit under the last row, outside it.
    const int text = QFontMetrics(font()).height();
    const int natural = text + std::max(2, text / 4);
    const int room = std::max(1, contentsRect().height());
    const int rows = std::max(1, room / natural);
    const int height = std::max(1, room / rows);
    setViewportMargins(0, 0, 0, room - rows * height);
    if (height == rowHeight_) return;
    rowHeight_ = height;
    scheduleDelayedItemsLayout();
}

}  // namespace qtfront
