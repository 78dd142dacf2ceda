/*
 * Wires the platform services into the game and runs each event handler through dispatch. dispatch
 * turns a thrown ProgramEnd into the ended state, so later handlers are refused.
 */
#include "game/game.h"

#include "platform/files.h"
#include "shell/startup.h"

namespace game {

Game::Game(platform::Services services)
    : dice(services.dice),
      dialogs(services.dialogs),
      clock(services.clock),
      pictures(services.pictures),
      files(services.files) {}

void Game::start() {
    dispatch([this] { shell::startProgram(*this); });
}

bool Game::dispatch(const std::function<void()>& handler) {
    if (ended_) return false;
    try {
        // Only ProgramEnd is caught; any other exception leaves dispatch for the caller.
        handler();
    } catch (const ProgramEnd&) {
        ended_ = true;
    }
    return !ended_;
}

bool loadPicture(Game& game, ui::Image& image, const std::string& file) {
    std::error_code why;
    auto path = game.pictures.load(game.files, file, &why);
    if (!path) {
        image.picture.clear();
        // An absent file gets the generic text; any other error is described by
        // platform::unreadable. The picture is cleared before the message, so a failed load shows
        // nothing rather than the old picture.
        const std::string cause = why && why != std::errc::no_such_file_or_directory
                                      ? "the file " + platform::unreadable(why)
                                      : "the file is missing or is not a picture.";
        game.dialogs.inform(file.empty() ? std::string("A picture could not be shown: no picture file is named for it.")
                                         : "The picture \"" + file + "\" could not be shown: " + cause);
        return false;
    }
    image.picture = *path;
    return true;
}

}  // namespace game
