#pragma once
// The list the player picks from: its rows share the list's height evenly,
// so that it never shows half a row at its bottom edge.
#include <QListWidget>

namespace qtfront {

class WholeRowsList : public QListWidget {
public:
    explicit WholeRowsList(QWidget* parent);

    // One row's height as shown, in pixels.
    int rowHeight() const { return rowHeight_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRows();
    int rowHeight_ = 1;
};

}  // namespace qtfront
