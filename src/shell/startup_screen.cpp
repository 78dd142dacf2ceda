#include "shell/startup_screen.h"

#include "business/meeting.h"
#include "game/game.h"
#include "shell/startup.h"

namespace shell {

namespace points = ui::style::points;

StartupScreen::StartupScreen(game::Game& game) : ui::Screen(game.desktop, "Form23") {
    introscreen.caption = kDisclaimer;
    introscreen.font.points = points::button;
    introscreen.align = ui::Align::Centre;
    introscreen.place(112, 234, 800, 300);

    heading.font.points = points::heading;
    heading.font.bold = true;
    heading.align = ui::Align::Centre;
    heading.place(112, 60, 800, 60);
    heading.visible = false;

    prompt.font.points = points::body;
    prompt.align = ui::Align::Centre;
    prompt.place(112, 680, 800, 30);
    prompt.visible = false;

    commentary.font.points = points::caption;
    commentary.align = ui::Align::Centre;
    commentary.place(112, 260, 800, 240);
    commentary.visible = false;

    disclaimerTimer.onTimer = [&game] { endDisclaimer(game); };
    creditsTimer.onTimer = [&game] { openTitleScreen(game); };
    // Keys do nothing until the screen has become the business meeting.
    onKeyDown = [this, &game](ui::Key key) {
        if (key == ui::Key::Space && commentary.visible) business::advanceMeeting(game);
    };
}

}  // namespace shell
