/*
 * Pages the other rosters screen through a source roster, ten wrestlers at a time. The heading
 * that openroster sets is the only link back to the source: shownrosters matches it against each
 * roster's heading, and the page buttons refill from every roster it returns. setpage keeps topnum
 * and pagenum, both held as text, in step with the page caption.
 */
#include "otherrosters/pages.h"

#include "game/game.h"
#include "otherrosters/other_rosters_screen.h"
#include "otherrosters/outside_profile_screen.h"
#include "shell/settings.h"
#include "state/value.h"

namespace otherrosters {

namespace {

std::string info(game::Game& game, int item) { return shell::settings::read(game.world.info, item); }

// Shows page 1 of `source` under `heading`, over the main screen.
void openroster(game::Game& game, std::string heading, const SourceRoster& source) {
    // topnum must be reset before fillrosterpage, which reads it.
    OtherRostersScreen& s = game.otherRosters;
    s.pagenum = "1";
    s.pagenumber.caption = "Page 1";
    s.topnum = "1";
    s.rosterHeading.caption = std::move(heading);
    fillrosterpage(game, source);
    s.show();
    game.main.hide();
}

void setpage(OtherRostersScreen& s, int page, int top) {
    s.pagenum = state::text(page);
    s.pagenumber.caption = "Page " + s.pagenum;
    s.topnum = state::text(top);
}

}  // namespace

const char* const kOtherHeading = "Rosters of Other Promotions/Unemployed Wrestlers";

std::string rivalHeading(game::Game& game) { return "Roster of " + info(game, shell::settings::rivalDisplayName); }
std::string thirdHeading(game::Game& game) { return "Roster of " + info(game, shell::settings::thirdDisplayName); }

std::vector<SourceRoster*> shownrosters(game::Game& game) {
    const std::string& heading = game.otherRosters.rosterHeading.caption;
    std::vector<SourceRoster*> found;
    // The rival test needs a rival roster; without one, its heading selects nothing.
    if (SourceRoster* rival = game.world.rivalRoster(); rival && heading == rivalHeading(game)) found.push_back(rival);
    if (heading == thirdHeading(game)) found.push_back(&game.world.ecw);
    if (heading == kOtherHeading) found.push_back(&game.world.other);
    return found;
}

void openrivalroster(game::Game& game) {
    // With no rival roster the button does nothing.
    if (const SourceRoster* rival = game.world.rivalRoster()) openroster(game, rivalHeading(game), *rival);
}

void openthirdroster(game::Game& game) { openroster(game, thirdHeading(game), game.world.ecw); }

void openmorerosters(game::Game& game) { openroster(game, kOtherHeading, game.world.other); }

void fillrosterpage(game::Game& game, const SourceRoster& source) {
    OtherRostersScreen& s = game.otherRosters;
    const int top = state::whole(state::val(s.topnum));
    for (int k = 1; k <= kRows; ++k) {
        roster::WrestlerRow& r = s.row(k);
        // Reads item topnum + k − 1, so page 2 (topnum 11) fills rows 1 to 10 from items 11 to 20.
        const shell::SourceWrestler& w = source[top + k - 1];
        r.name.caption = w.names;
        r.pop.caption = w.pop;
        r.ent.caption = w.ent;
        r.wages.caption = w.wages;
        r.value.caption = w.value;
    }
}

void nextpage(game::Game& game) {
    OtherRostersScreen& s = game.otherRosters;
    // Example: page 3 at item 21 becomes page 4 at item 31. An empty row-1 name there is taken as
    // the roster's end, and page 1 at item 1 is shown instead. Each roster is refilled in turn, so
    // with two rosters the second's page stands.
    setpage(s, state::whole(state::val(s.pagenum) + 1), state::whole(state::val(s.topnum) + 10));
    for (SourceRoster* source : shownrosters(game)) {
        fillrosterpage(game, *source);
        if (s.row(1).name.caption.empty()) {
            setpage(s, 1, 1);
            fillrosterpage(game, *source);
        }
    }
}

int findlasttopnum(const SourceRoster& source) {
    int result = 1;
    // Walks the page tops 1, 11, 21 and so on. An empty top means the page before was the last; an
    // empty name among the next nine means this page is. With 25 wrestlers, items 26 to 30 are
    // empty and the result is 21. With 20, item 21 is empty and the result is 11. An empty roster
    // gives −9, raised to 1.
    for (int k = 1;; k += 10) {
        if (source[k].names.empty()) {
            result = k - 10;
            break;
        }
        bool lastPage = false;
        for (int j = k + 1; j <= k + 9; ++j) lastPage = lastPage || source[j].names.empty();
        if (lastPage) {
            result = k;
            break;
        }
    }
    return result < 1 ? 1 : result;
}

void previouspage(game::Game& game) {
    OtherRostersScreen& s = game.otherRosters;
    const std::vector<SourceRoster*> sources = shownrosters(game);
    // The last page is found before moving, and with two rosters the later one's value stands.
    for (SourceRoster* source : sources) s.lasttopnum = findlasttopnum(*source);

    int page = state::whole(state::val(s.pagenum) - 1);
    // From page 1 this wraps to the last page: lasttopnum 21 gives (21 + 9) / 10 = page 3, and top
    // falls back to item 21 the same way.
    if (page <= 0) page = (s.lasttopnum + 9) / 10;
    int top = state::whole(state::val(s.topnum) - 10);
    if (top <= 0) top = s.lasttopnum;
    setpage(s, page, top);
    for (SourceRoster* source : sources) fillrosterpage(game, *source);
}

}  // namespace otherrosters
