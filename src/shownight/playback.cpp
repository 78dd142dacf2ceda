#include "shownight/playback.h"

#include <array>
#include <string>
#include <vector>

#include "game/game.h"

namespace shownight {

namespace {

// Moves the first line of the night still to play onto the playback screen:
// each segment before its match's report, the closing segment last. False
// when every list is empty.
bool playnextline(game::Game& game) {
    auto& n = game.night;
    const std::array<std::vector<std::string>*, 15> order = {
        &n.angle1, &n.match1, &n.angle2, &n.match2, &n.angle3, &n.match3, &n.angle4, &n.match4,
        &n.angle5, &n.match5, &n.angle6, &n.match6, &n.angle7, &n.match7, &n.match8};
    for (auto* list : order) {
        if (list->empty()) continue;
        game.playback.commentary.caption = list->front();
        list->erase(list->begin());
        return true;
    }
    return false;
}

void showResults(game::Game& game, ui::Screen& from) {
    game.results.show();
    from.hide();
}

}  // namespace

void viewhighlights(game::Game& game) {
    game.playback.showPicture.picture = game.show.showPicture.picture;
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
    // The closing segment holds the rumble's commentary only when one was held tonight.
    const bool rumbleTonight = !night.match8.empty();
    night.match8.clear();
    for (ui::Label* c : {&game.booking.ppvCaption, &game.show.ppvCaption, &game.playback.ppvCaption})
        c->visible = false;
    for (ui::Image* i : {&game.booking.showPicture, &game.show.showPicture, &game.playback.showPicture})
        i->visible = true;
    for (int k = 6; k <= 7; ++k) {
        game.results.row(k).matchtype.visible = false;
        game.results.row(k).match.visible = false;
    }
    for (auto* list : {&night.angle1, &night.angle2, &night.angle3, &night.angle4, &night.angle5, &night.angle6,
                       &night.angle7})
        list->clear();
    const auto& m = game.main;
    if (m.day == "Sunday" && m.month == "January" && game.world.federation == "WWF" && rumbleTonight)
        game.rumble.show();
    else
        game.main.show();
    game.results.hide();
}

}  // namespace shownight
