#pragma once
#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/dialogs.h"

class QLineEdit;

namespace qtfront {

// A box in the game's own look: its text in the game's font on the boxes'
// dark blue, framed in white, its buttons like the screens' menu entries.
// Enter answers with the first button (OK, Yes), Escape with the last (OK,
// No, Cancel).
class GameBox : public QDialog {
public:
    enum class Kind { Message, Question, Input };

    // `windowScale` is the game window's layout scale; the box is never
    // drawn smaller than at the layout's own size. The box fits in `room`
    // (by default its parent window, or the screen without one): a text too
    // long for it scrolls, so that its end and the buttons stay in sight.
    GameBox(QWidget* parent, Kind kind, const std::string& text, const std::string& title,
            const std::string& defaultText, double windowScale, QSize room = {});

    // The line the player types into, in an input box; null otherwise.
    QLineEdit* edit() const { return edit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* edit_ = nullptr;
    int frameWidth_ = 1;
};

// Application-modal boxes, titled "Brawlhaven" unless the box names its own title.
class QtDialogs : public platform::Dialogs {
public:
    // The window the boxes are centred on; none centres them on the screen.
    QPointer<QWidget> parent;
    // Runs before a box is shown, so the window behind it shows the game as it is now.
    std::function<void()> beforeShow;

    platform::Answer message(const std::string& text, platform::Buttons buttons,
                             const std::string& title = platform::kTitle) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;

private:
    double windowScale() const;
};

}  // namespace qtfront
