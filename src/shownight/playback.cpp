#include "shownight/playback.h"

#include <string>
#include <vector>

#include "events/royal_rumble.h"
#include "game/game.h"
#include "shownight/show_pictures.h"

namespace shownight {

namespace {

// Moves the first line of the night still to play onto the playback screen:
// each segment before its match's report, the closing segment last. False
// when every list is empty.
bool playnextline(game::Game& game) {
    auto take = [&game](std::vector<std::string>& list) {
        if (list.empty()) return false;
        game.playback.commentary.caption = list.front();
        list.erase(list.begin());
        return true;
    };
    auto& night = game.night;
    for (int k = 1; k <= 7; ++k)
        if (take(night.segment(k)) || take(night.filedreport(k))) return true;
    return take(night.match8);
}

void showResults(game::Game& game, ui::Screen& from) {
    game.results.show();
    from.hide();
}

}  // namespace

void viewhighlights(game::Game& game) {
    showPictureOnPlayback(game);
    if (!playnextline(game)) {
        showResults(game, game.show);
        return;
    }
    game.playback.show();
    game.show.hide();
}

void playbackkey(game::Game& game, ui::Key key) {
    if (key != ui::Key::Space) return;
    if (!playnextline(game)) showResults(game, game.playback);
}

void skiptoresults(game::Game& game) { showResults(game, game.show); }

void tournamenthighlights(game::Game& game) {
    auto& show = game.show;
    game.bracket.show();
    show.hide();
    show.viewTournamentHighlights.visible = false;
    show.viewHighlights.visible = true;
    show.skipToResults.visible = true;
}

void closeresults(game::Game& game) {
    auto& night = game.night;
    // Not the closing segment, which the playback may have used up.
    const bool rumbleTonight = game.rumble.heldTonight;
    game.rumble.heldTonight = false;
    night.match8.clear();
    showPpvCaption(game, false);
    for (int k = 6; k <= 7; ++k) {
        game.results.row(k).matchtype.visible = false;
        game.results.row(k).match.visible = false;
    }
    for (int k = 1; k <= 7; ++k) night.segment(k).clear();
    if (events::rumblemonthsunday(game) && rumbleTonight)
        game.rumble.show();
    else
        game.main.show();
    game.results.hide();
}

}  // namespace shownight
