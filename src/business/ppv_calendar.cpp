/*
 * Keeps the pay-per-view calendar: it tests a date for its month's PPV Sunday under the promotion
 * profile, opens the PPV night, and moves game.main.nextppv on. PPV names come from the settings
 * as ppvName(1) to ppvName(12), so a next-PPV text is a setting name, a space and a year.
 */
#include "business/ppv_calendar.h"

#include "game/game.h"
#include "matches/engine/lines.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shownight/opening_lines.h"
#include "shownight/show_pictures.h"
#include "state/value.h"

namespace business {

using state::val;

bool isppvsunday(const state::Calendar& date, const std::string& profile) {
    if (date.day != "Sunday") return false;
    const double d = val(date.number);
    return (profile == "1" && d > 20 && d < 28) || (profile == "2" && d > 10 && d < 18);
}

void PPV(game::Game& game) {
    namespace set = shell::settings;
    const auto& info = game.world.info;
    const auto& m = game.main;
    // The month's index is shifted by one to reach the PPV names numbered 1 to 12. A month with no
    // index sets no caption, and the welcome below then uses the booking caption as it stands.
    if (const auto k = state::monthIndex(m.month))
        shownight::setPpvCaption(game, set::read(info, set::ppvName(static_cast<int>(*k) + 1)) + " " + m.year);
    matches::LineContext c;
    c.ppvCaption = game.booking.ppvCaption.caption;
    // The welcome is expanded with the booking caption just set, so it must follow setPpvCaption.
    game.night.angle1.push_back(matches::expand(shownight::kWelcomeToPpv, c));
    shownight::showPpvCaption(game, true);
}

void updatenextppv(game::Game& game) {
    namespace set = shell::settings;
    const auto& info = game.world.info;
    auto& next = game.main.nextppv;
    const std::string& year = game.main.year;
    for (int month = 1; month <= 11; ++month)
        if (next == set::read(info, set::ppvName(month)) + " " + year) {
            next = set::read(info, set::ppvName(month + 1)) + " " + year;
            return;
        }
    // December rolls over to January's PPV, with the year text raised by one. A next PPV that
    // matches no name of this year is left as it is.
    if (next == set::read(info, set::ppvName(12)) + " " + year)
        next = set::read(info, set::ppvName(1)) + " " + state::text(val(year) + 1);
}

}  // namespace business
