#pragma once
// The game's one window: draws the screen shown last, scaled from the
// 1024 x 768 layout, and turns the player's clicks, keys and the timers into
// events of the game.
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/fwd.h"
#include "ui/screen.h"

class QTimer;

namespace qtfront {

class Fit;

class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(game::Game& game, QWidget* parent = nullptr);
    ~Window() override;

    // Asked when the player closes the window; true lets it close.
    std::function<bool()> onCloseRequest;

    // Told when a handler fails; the window is brought up to date first. The
    // application shows a box; left unset, the fault is printed and the
    // process aborts, so a failing test fails instead of waiting on a box.
    std::function<void(const std::string& what)> onError;

    // Runs one event through the game, then brings the window up to date with
    // the model. False once the program has ended.
    bool dispatch(const std::function<void()>& handler);

    // Brings every widget and timer in line with the model and repaints.
    // Values are set with signals blocked, so this never runs a handler.
    void sync();

    // The real widget standing for a list, combo, text box or button, once made.
    QWidget* widgetFor(const ui::Control& control) const;

signals:
    // The game has ended the program; the window has closed.
    void programEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound;

    ui::Screen* shown() const;
    Fit fit() const;
    // The painted control (label or image) under a window position, topmost first.
    ui::Control* paintedControlAt(QPointF windowPos) const;
    void forwardKey(int qtKey);
    // The painted control under the mouse: its cursor and, when clickable, its highlight.
    void hover(ui::Control* c);
    // The one way the program ends: timers stop, the window closes, and the
    // application is told once.
    void end();

    Bound& bind(ui::Control& control);
    void makeWidget(Bound& b);
    void syncWidget(Bound& b, bool onTop);
    void syncTimers();

    game::Game& game_;
    std::map<const ui::Control*, std::unique_ptr<Bound>> bound_;
    std::map<const QObject*, Bound*> boundWidgets_;  // the same, found from the widget
    std::map<const ui::Timer*, QTimer*> timers_;
    ui::Screen* lastShown_ = nullptr;
    ui::Control* pressed_ = nullptr;
    ui::Control* hovered_ = nullptr;
    int depth_ = 0;  // handlers running; a box shown by one runs its own event loop
    bool ended_ = false;
};

// Draws the game's current screen into an image of the given size, as the
// window would show it.
QImage render(game::Game& game, QSize size);

}  // namespace qtfront
