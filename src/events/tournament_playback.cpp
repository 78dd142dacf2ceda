#include "events/tournament_playback.h"

#include <string>

#include "game/game.h"
#include "shownight/show_pictures.h"
#include "state/list.h"

namespace events {

void bracketkey(game::Game& game, ui::Key key) {
    if (key != ui::Key::Space) return;
    auto& b = game.bracket;
    b.commentary.caption = state::itemAt(b.commentaryLines, 0);
    if (!b.commentaryLines.empty()) {
        b.commentaryLines.erase(b.commentaryLines.begin());
        ++b.lineOnScreen;
        for (int k = 1; k <= BracketScreen::kRevealed; ++k)
            if (b.lineOnScreen == b.cueAt[k - 1]) b.revealed(k).foreColour = ui::colour::white;
        return;
    }
    // Past the last line the night is over.
    game.roster.back.visible = true;
    game.profile.pickMode(false);
    game.main.booking = "n";
    // The June PPV keeps its caption on the show screen until here.
    shownight::showPpvCaption(game, false);
    game.main.show();
    b.hide();
    for (int k = 1; k <= BracketScreen::kEntrants; ++k) b.entrant(k).name.caption.clear();
}

}  // namespace events
