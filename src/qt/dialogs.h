#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/dialogs.h"

namespace qtfront {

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
};

}  // namespace qtfront
