/*
 * Runs the opening sequence on the startup screen: the disclaimer timer swaps in the credits, and
 * the credits timer opens the title screen and turns on the startup screen's meeting labels. It
 * also toggles the shared background flag for every screen and ends the program from the title
 * menu.
 */
#include "shell/startup.h"

#include "business/meeting.h"
#include "game/game.h"
#include "shell/new_game.h"

namespace shell {

const char* const kCredits =
    "BRAWLHAVEN\n\n"
    "Design, code and booking rules by the Brawlhaven team\n"
    "Roster, promotions and pictures: our own creations\n\n"
    "Every wrestler, manager and promotion in this game is fictional.\n"
    "Thanks for playing.";

void startProgram(game::Game& game) {
    auto& s = game.startup;
    s.show();
    if (!s.commentary.visible) s.disclaimerTimer.enabled = true;
}

void endDisclaimer(game::Game& game) {
    auto& s = game.startup;
    s.introscreen.caption = kCredits;
    s.disclaimerTimer.enabled = false;
    s.creditsTimer.enabled = true;
}

void openTitleScreen(game::Game& game) {
    auto& s = game.startup;
    s.creditsTimer.enabled = false;
    game.world.show();
    game::loadPicture(game, game.world.titlePicture, "titlescreen.jpg");
    s.hide();
    s.introscreen.visible = false;
    s.heading.visible = true;
    s.prompt.visible = true;
    s.commentary.visible = true;
}

void changeBackground(game::Game& game) {
    auto& flag = game.world.bgcolor;
    // Any flag other than "&H0&" becomes "&H0&", so only "&H0&" turns into navy; the colour is
    // then read from the new flag.
    flag = flag == "&H0&" ? "&H800000" : "&H0&";
    ui::Colour c = flag == "&H800000" ? ui::colour::navy : ui::colour::black;
    for (ui::Screen* screen : game.desktop.screens()) screen->background = c;
}

void exitFromTitle(game::Game&) { throw game::ProgramEnd{}; }

}  // namespace shell
