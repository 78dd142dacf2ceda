#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace shell {

// The disclaimer and credits at program start; for the rest of the run the
// business meeting screen.
class StartupScreen : public ui::Screen {
public:
    explicit StartupScreen(game::Game& game);

    ui::Label introscreen{*this, "introscreen"};
    ui::Label heading{*this, "Label1", "Business Meeting"};
    ui::Label prompt{*this, "Label2", "Press Space To Advance"};
    ui::Label commentary{*this, "commentary"};
    ui::Timer disclaimerTimer{*this, "Timer1", 3000};
    ui::Timer creditsTimer{*this, "Timer2", 5000};

    std::vector<std::string> meetingLines;
};

}  // namespace shell
