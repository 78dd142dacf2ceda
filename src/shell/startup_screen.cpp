#include "shell/startup_screen.h"

#include "business/meeting.h"
#include "game/game.h"
#include "shell/startup.h"

namespace shell {

namespace points = ui::style::points;

StartupScreen::StartupScreen(game::Game& game) : ui::Screen(game.desktop, "Form23") {
    namespace grid = ui::grid;
    // The disclaimer and the credits, then the business meeting's heading,
    // commentary and prompt, all centred across the content.
    ui::placeTwips({
        {introscreen, grid::left, grid::row(2), grid::width, 3360},
        {heading, grid::left, grid::headingTop, grid::width, grid::rowHeight},
        {commentary, grid::left, grid::row(2), grid::width, 2700},
        {prompt, grid::left, grid::closeTop, grid::width, grid::rowHeight},
    });
    introscreen.caption = kDisclaimer;
    introscreen.font.points = points::button;
    heading.font.points = points::heading;
    heading.font.bold = true;
    prompt.font.points = points::body;
    commentary.font.points = points::caption;
    for (ui::Label* l : {&introscreen, &heading, &prompt, &commentary}) l->align = ui::Align::Centre;
    ui::setVisible({&heading, &prompt, &commentary}, false);

    disclaimerTimer.onTimer = [&game] { endDisclaimer(game); };
    creditsTimer.onTimer = [&game] { openTitleScreen(game); };
    // Keys do nothing until the screen has become the business meeting.
    onKeyDown = [this, &game](ui::Key key) {
        if (key == ui::Key::Space && commentary.visible) business::advanceMeeting(game);
    };
}

}  // namespace shell
