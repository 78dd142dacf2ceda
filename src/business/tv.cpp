/*
 * Opens the TV screen with its column headings set by profile, and records the production quality
 * chosen on its buttons.
 */
#include "business/tv.h"

#include <string>

#include "business/ratings_records.h"
#include "business/tv_screen.h"
#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"
#include "ui/style.h"

namespace business {

void opentv(game::Game& game) {
    auto& tv = game.tv;
    showlongestlead(game);
    const auto& info = game.world.info;
    const std::string own = shell::settings::read(info, shell::settings::mondayShowInRatings);
    const std::string rival = shell::settings::read(info, shell::settings::rivalMondayShow);
    const bool first = shell::settings::read(info, shell::settings::profile) == "1";
    // Profile "1" puts its own Monday show on the left, above rawrating; any other profile puts
    // the rival's show there.
    tv.leftShowHeading.caption = first ? own : rival;
    tv.rightShowHeading.caption = first ? rival : own;
    tv.show();
    game.main.hide();
}

void choosequality(game::Game& game, int k) {
    auto& tv = game.tv;
    tv.quality = state::text(k);
    // Exactly one button, the chosen one, ends yellow; the others are reset to white.
    for (int b = 1; b <= TvScreen::kQualities; ++b)
        tv.qualityButton(b).backColour = b == k ? ui::colour::yellow : ui::colour::white;
}

}  // namespace business
