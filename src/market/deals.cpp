/*
 * Runs the deals screen in two modes that share its heading and OK button. In offers mode, each
 * row shows a name from the names list, and the feds and offers lists give that row's promotion
 * code and amount at the same position. Pushes mode shows pushList alone. A chosen row is painted
 * yellow. Rejecting or accepting removes its entry through removeOffer and refills the rows, so
 * later offers move up.
 */
#include "market/deals.h"

#include <algorithm>

#include "contracts/news.h"
#include "game/game.h"
#include "market/deals_screen.h"
#include "market/departures.h"
#include "market/news_lines.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/list.h"
#include "state/value.h"
#include "ui/style.h"

namespace market {

namespace {

namespace settings = shell::settings;

void paintwhite(DealsScreen& s) {
    for (int k = 1; k <= DealsScreen::kRows; ++k) s.space(k).backColour = ui::colour::white;
}

// Row k reads list position k-1, so rows and positions stay in step after a removal.
void fillrows(DealsScreen& s) {
    for (int k = 1; k <= DealsScreen::kRows; ++k) s.space(k).caption = state::itemAt(s.names, k - 1);
}

}  // namespace

void opendeals(game::Game& game) {
    DealsScreen& s = game.deals;
    ui::setVisible({&s.heading, &s.ok}, true);
    s.pushList.visible = false;
    for (int k = 1; k <= DealsScreen::kRows; ++k) s.space(k).visible = true;
    s.question.visible = true;
    ui::setVisible({&s.acceptOffer, &s.rejectOffer}, false);
    s.heading.caption = "Offers Recieved From Other Promotions";
    fillrows(s);
    // An empty first row means there are no offers, since rows fill from the top.
    if (s.space1.caption.empty()) s.question.caption = "You do not currently have any offers to deal with.";
    s.show();
    game.main.hide();
}

void chooseoffer(game::Game& game, int k) {
    DealsScreen& s = game.deals;
    ui::Label& row = s.space(k);
    if (row.caption.empty()) return;
    // The earlier highlight is cleared first, so only one row is yellow.
    paintwhite(s);
    row.backColour = ui::colour::yellow;
    ui::setVisible({&s.acceptOffer, &s.rejectOffer}, true);
    const auto& info = game.world.info;
    const std::string code = state::itemAt(s.feds, k - 1);
    const std::string offer = " has made an offer of $" + state::itemAt(s.offers, k - 1) + " for " + row.caption +
                              ". Will you accept this offer and allow talks to take place?";
    // When none of the three flags is set, the question keeps its earlier text.
    const settings::Named from = settings::named(info, code);
    if (from.rival) s.question.caption = settings::read(info, settings::rivalDisplayName) + offer;
    if (from.third) s.question.caption = settings::read(info, settings::thirdDisplayName) + offer;
    if (from.other) s.question.caption = "Another Promotion" + offer;
}

void rejectoffer(game::Game& game) {
    DealsScreen& s = game.deals;
    const int k = s.chosen();
    // A k of 0 stops here; below, k-1 indexes the parallel lists.
    if (k == 0) return;
    if (!game.dialogs.confirm("Are you sure you want to reject this offer?")) return;
    ui::setVisible({&s.acceptOffer, &s.rejectOffer}, false);
    s.question.caption.clear();
    s.removeOffer(k - 1);
    paintwhite(s);
    fillrows(s);
}

void acceptoffer(game::Game& game) {
    DealsScreen& s = game.deals;
    const int k = s.chosen();
    if (k == 0) return;
    game.dialogs.inform("You have accepted the offer.");
    ui::setVisible({&s.acceptOffer, &s.rejectOffer}, false);
    s.question.caption.clear();
    // Name, code and amount are copied before removeOffer, which shifts later entries down a
    // position.
    const std::string name = state::itemAt(s.names, k - 1);
    const std::string code = state::itemAt(s.feds, k - 1);
    const std::string amount = state::itemAt(s.offers, k - 1);
    s.removeOffer(k - 1);
    fillrows(s);
    paintwhite(s);

    // He may have left since the offer was made; then the offer just goes.
    const auto& table = game.roster.table;
    int r = 1;
    while (r < table.count() && table[r].names != name) ++r;
    // r equal to the row count means no row has the name.
    if (r == table.count()) return;
    // An offer from no promotion that keeps a roster has nowhere to take him.
    const std::string joined = joinedpromotion(game, code);
    if (joined.empty()) return;
    const int d = game.dice.draw(100);
    // Morale is the chance of staying. With morale 70, a draw of 70 or less keeps him, and the
    // offer simply goes with no payment.
    if (d <= state::val(table[r].morale)) {
        contracts::appendnews(game, kStaysNews, contracts::about(name));
        return;
    }
    // pop is read before the transfer, for departureeffects. The fee reaches the balance only when
    // he goes.
    const double pop = state::val(table[r].pop);
    shell::addtobalance(game, state::val(amount));
    matches::LineContext c = contracts::about(name);
    c.promotion = joined;
    contracts::appendnews(game, kAgreedDealNews, c);
    transferfromroster(game, r, code);
    departureeffects(game, pop, code, Departure::acceptedOffer);
    removebyname(game, name);
}

void openpushes(game::Game& game) {
    DealsScreen& s = game.deals;
    auto& pushed = s.pushList.items;
    const auto& table = game.roster.table;
    // Names no longer on the roster are erased from pushList itself, not just hidden.
    pushed.erase(std::remove_if(pushed.begin(), pushed.end(),
                                [&table](const std::string& name) { return !table.contains(name); }),
                 pushed.end());
    s.heading.caption = "Wrestlers Receiving A Push";
    ui::setVisible({&s.heading, &s.ok, &s.pushList}, true);
    for (int k = 1; k <= DealsScreen::kRows; ++k) s.space(k).visible = false;
    ui::setVisible({&s.question, &s.acceptOffer, &s.rejectOffer}, false);
    s.show();
    game.main.hide();
}

void closedeals(game::Game& game) {
    DealsScreen& s = game.deals;
    // Clearing the highlight and the question leaves offers mode fresh for the next visit.
    paintwhite(s);
    s.question.caption.clear();
    game.main.show();
    s.hide();
}

}  // namespace market
