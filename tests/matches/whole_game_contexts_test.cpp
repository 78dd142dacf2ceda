// The contexts built from a whole game against the kinds the sweep expands
// their lines with, which matches/engine/line_kinds.cpp lists field by field.
// On a game whose every store holds a text of its own, each builder fills
// every field its kinds name (those its callers set after it excepted) and no
// other (those its kinds leave out on purpose excepted).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "angles/monday.h"
#include "events/tournament.h"
#include "game/game.h"
#include "matches/engine/lines.h"
#include "matches/engine/report.h"
#include "saves/format.h"
#include "shell/settings.h"
#include "support/harness.h"

namespace {

using matches::ContextKind;
using matches::LineContext;
using Placeholders = std::set<std::string>;

// The placeholders a context fills, by their spellings.
Placeholders filledIn(const LineContext& c) {
    Placeholders out;
    for (std::string_view p : matches::placeholderNames()) {
        const std::string placeholder = "<" + std::string(p) + ">";
        if (!matches::expand(placeholder, c).empty()) out.insert(placeholder);
    }
    return out;
}

Placeholders without(Placeholders from, const Placeholders& taken) {
    for (const std::string& p : taken) from.erase(p);
    return from;
}

// Every store a line may be told from holds a text naming it: the saved
// values, lists and records, every control of every screen, and the night's
// stores that are never saved. Match 1 is won by card slot 1, so that every
// role of the match is filled.
struct MarkedGame : testing_support::TestGame {
    MarkedGame() {
        for (ui::Screen* screen : game.desktop.screens())
            for (ui::Control* control : screen->controls()) mark(*control, screen->name() + ":" + control->name());
        for (const saves::SavedFile& file : saves::savedFiles())
            for (const saves::Store& store : file.stores) mark(store);
        auto& night = game.night;
        for (int k = 1; k <= 4; ++k) {
            auto s = night.slot(k);
            markEach("slot " + std::to_string(k) + " ", {{&s.wrestler, "wrestler"},
                                                         {&s.pop, "pop"},
                                                         {&s.ent, "ent"},
                                                         {&s.finisher, "finisher"},
                                                         {&s.finishertype, "finisher type"},
                                                         {&s.weapon, "weapon"},
                                                         {&s.ringstyle, "ring style"},
                                                         {&s.style, "style"},
                                                         {&s.manager, "manager"},
                                                         {&s.managermf, "manager's sex"},
                                                         {&s.faction, "faction"},
                                                         {&s.tagteam, "tag team"},
                                                         {&s.tagteampartner, "partner"},
                                                         {&s.faceheel, "alignment"},
                                                         {&s.inafeud, "in a feud"},
                                                         {&s.feudingwith, "feuding with"}});
            s.factionmembers = {"slot " + std::to_string(k) + " faction member"};
        }
        auto& show = game.show;
        markEach("", {{&show.first, "show.first"},
                      {&show.second, "show.second"},
                      {&show.third, "show.third"},
                      {&show.feudingwith1, "show.feudingwith1"},
                      {&show.feudingwith2, "show.feudingwith2"},
                      {&game.lineup.team1name, "lineup.team1name"},
                      {&game.lineup.team2name, "lineup.team2name"},
                      {&game.world.interviewer1, "world.interviewer1"},
                      {&game.world.interviewer2, "world.interviewer2"},
                      {&game.bracket.winner, "bracket.winner"}});
        night.whowins = "1";
    }

    static void markEach(const std::string& prefix,
                         std::initializer_list<std::pair<std::string*, const char*>> fields) {
        for (auto [field, name] : fields) *field = prefix + name;
    }

    static void mark(ui::Control& control, const std::string& text) {
        if (auto* label = dynamic_cast<ui::Label*>(&control)) label->caption = text;
        if (auto* button = dynamic_cast<ui::Button*>(&control)) button->caption = text;
        if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) combo->text = text;
        if (auto* box = dynamic_cast<ui::TextBox*>(&control)) box->text = text;
    }

    // A list gets as many items as the settings have lines, a table one record.
    void mark(const saves::Store& store) {
        if (store.form == saves::Store::Form::Number) return;
        const int items = store.form == saves::Store::Form::List ? shell::settings::kInfoLines : 1;
        saves::Columns columns(store.width());
        for (int f = 0; f < store.width(); ++f)
            for (int i = 0; i < items; ++i)
                columns[f].push_back(std::string(store.name) + " " + std::to_string(f) + " " + std::to_string(i));
        store.apply(game, std::move(columns));
    }
};

TEST(WholeGameContexts, FillWhatTheirKindsNameAndNoMore) {
    using enum ContextKind;
    MarkedGame g;
    // What a match's winner adds to its card: roles no Monday story names,
    // as they are the last match's; nor its advantage holder.
    g.game.night.whowins = "r";
    const Placeholders card = filledIn(matches::matchContext(g.game));
    g.game.night.whowins = "1";
    Placeholders lastMatch = without(filledIn(matches::matchContext(g.game)), card);
    lastMatch.insert({"<first>", "<second>", "<third>"});
    ASSERT_GT(lastMatch.size(), 3u);

    struct Builder {
        const char* name;
        std::function<LineContext(game::Game&)> build;
        std::vector<ContextKind> kinds;  // whose callers start from it
        Placeholders added;              // named by a kind, set by the callers after building
        Placeholders unnamed;            // filled, and named by no kind on purpose
    };
    const Builder builders[] = {
        {"matchContext",
         matches::matchContext,
         {twoMen, threeMen, twoTeams},
         // the scripts' drawn members, early advantage and comeback, guest
         // referee, feud pair and mixed sides; the title check's holders
         {"<member>", "<W's first member>", "<W's second member>", "<O>", "<C>", "<R>", "<R's finisher>", "<r1>",
          "<r2>", "<winning heel>", "<losing heel>", "<losing face>", "<losing heel's finisher>", "<holders>"},
         {}},
        {"mondayContext",
         angles::mondayContext,
         {mondayWelcome, mondaySingles, mondayTag, mondayTagFeud, mondayTripleThreat, mondayTripleChallenge},
         // the feud stories' sides, the top title's challengers
         {"<feuder>", "<partner>", "<partner's weapon>", "<rival>", "<rival's partner>", "<challenger A>",
          "<challenger B>"},
         lastMatch},
        {"tournamentContext", events::tournamentContext, {tournamentNight, tournamentBout}, {"<x>"}, {}},
    };
    for (const Builder& b : builders) {
        SCOPED_TRACE(b.name);
        const Placeholders built = filledIn(b.build(g.game));
        Placeholders named;
        for (ContextKind kind : b.kinds) named.merge(filledIn(matches::filledFor(kind, "x")));
        EXPECT_EQ(without(without(named, built), b.added), Placeholders{})
            << "named by a kind, left empty by the builder";
        EXPECT_EQ(without(without(built, named), b.unnamed), Placeholders{})
            << "filled by the builder, named by no kind";
    }
}

}  // namespace
