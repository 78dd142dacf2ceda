#pragma once
// Plays a headless game as a player does, for the benchmarks and the soak:
// books every match of a show night through the booking, roster and profile
// screens, plays the night back and closes it, and leaves whatever screen a
// day opened. What is booked is left to a chooser, so that one booker serves
// a fixed pattern and a seeded random player alike.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "booking/match_definition.h"
#include "game/game.h"
#include "roster/roster_screen.h"
#include "state/value.h"

namespace play {

// One of n options, 0 to n - 1.
using Choose = std::function<int(int n)>;

struct Booker {
    game::Game& g;
    Choose choose;
    int matches = 0;

    // The player's pick of a combo box item; false when there is none.
    bool pickAt(ui::ComboBox& c, int i) {
        if (i < 0 || i >= static_cast<int>(c.items.size())) return false;
        g.dispatch([&] { c.pick(i); });
        return true;
    }
    bool pick(ui::ComboBox& c, const std::string& item) {
        auto it = std::find(c.items.begin(), c.items.end(), item);
        return pickAt(c, static_cast<int>(it - c.items.begin()));
    }
    bool pickAny(ui::ComboBox& c) { return !c.items.empty() && pickAt(c, choose(static_cast<int>(c.items.size()))); }

    // Fit wrestlers not yet on tonight's card, in roster order.
    std::vector<std::string> available() const { return booking::fitandfreenames(g); }

    // A roster row click on the named wrestler, on the view of the whole
    // roster, turning pages to find him: each page once at most, from the one
    // shown, however long the roster.
    bool clickRow(const std::string& name) {
        if (g.desktop.top() != &g.roster) return false;
        if (g.roster.viewCombo.text != "View All") pick(g.roster.viewCombo, "View All");
        const size_t pages = g.roster.viewNames.size() / roster::kRows + 1;
        for (size_t page = 0; page < pages; ++page) {
            for (int k = 1; k <= roster::kRows; ++k) {
                if (g.roster.row(k).name.caption != name) continue;
                g.dispatch([&] { g.roster.row(k).name.click(); });
                return true;
            }
            g.dispatch([&] { g.roster.nextPage.click(); });
        }
        return false;
    }

    // The row click, then "Book In Match".
    bool book(const std::string& name) {
        if (!clickRow(name) || g.desktop.top() != &g.profile) return false;
        g.dispatch([&] { g.profile.bookInMatch.click(); });
        return g.desktop.top() != &g.profile;
    }

    // One match: a match type, title and stipulation as chosen (a title the
    // booking refuses gives way to "None"; a match too big for the fit
    // wrestlers left, to another choice and soon to a singles match), then
    // the wrestlers it needs.
    bool bookMatch() {
        auto& b = g.booking;
        if (b.chooseStandard.visible) g.dispatch([&] { b.chooseStandard.click(); });
        for (int tries = 0; tries < 12 && g.desktop.top() == &b; ++tries) {
            if (tries < 3 ? !pickAny(b.matchtype) : !pick(b.matchtype, "Singles")) return false;
            pickAny(b.titleonline);
            if (b.titleonline.enabled) pick(b.titleonline, "None");
            pickAny(b.stipulation);
            g.dispatch([&] { b.chooseParticipants.click(); });
        }
        if (g.desktop.top() != &g.roster) return false;
        auto names = available();
        const int need = state::whole(state::val(g.night.numtochoose));
        for (int i = 0; i < need; ++i) {
            if (names.empty()) return false;
            const auto at = names.begin() + choose(static_cast<int>(names.size()));
            const std::string name = *at;
            names.erase(at);
            if (!book(name)) return false;
        }
        if (g.desktop.top() != &g.lineup) return false;
        g.dispatch([&] { g.lineup.ok.click(); });
        ++matches;
        return true;
    }

    // One entrant of a tournament, as chosen among the fit wrestlers left;
    // false when there is none to book.
    bool bookEntrant() {
        const auto names = available();
        return !names.empty() && book(names[choose(static_cast<int>(names.size()))]);
    }

    // One entrant of the royal rumble: a wrestler of its list, as chosen,
    // then "Add >>>".
    void addRumbleEntrant() {
        auto& r = g.rumble;
        if (const int n = static_cast<int>(r.availableList.items.size()))
            g.dispatch([&] { r.availableList.pick(choose(n)); });
        g.dispatch([&] { r.addEntrant.click(); });
    }

    // Books the night (its matches and the rumble's entrants, or a
    // tournament's), picks a venue, plays the night back and closes it. False
    // when the night could not be played through.
    bool playNight() {
        if (g.desktop.top() == &g.roster && g.main.booking == "t") {
            while (g.desktop.top() == &g.roster)
                if (!bookEntrant()) return false;
            return finishTournament(1 + choose(16));
        }
        while (g.desktop.top() == &g.booking)
            if (!bookMatch()) return false;
        for (int added = 0; g.desktop.top() == &g.rumble; ++added) {
            if (added == 1000) return false;
            addRumbleEntrant();
        }
        return finishNight(1 + choose(16));
    }

    // From the venue screen: the venue on the given row, the highlights
    // played to their last line, the results closed (and the royal rumble's
    // after them).
    bool finishNight(int venueRow) {
        if (g.desktop.top() != &g.venue) return false;
        g.dispatch([&] { g.venue.row(venueRow).venue.click(); });
        g.dispatch([&] { g.show.viewHighlights.click(); });
        while (g.desktop.top() == &g.playback) g.dispatch([&] { g.playback.keyDown(ui::Key::Space); });
        if (g.desktop.top() != &g.results) return false;
        g.dispatch([&] { g.results.ok.click(); });
        if (g.desktop.top() == &g.rumble) g.dispatch([&] { g.rumble.ok.click(); });
        return true;
    }

    // A tournament from the venue screen: the venue on the given row, then
    // the bracket played to its end.
    bool finishTournament(int venueRow) {
        if (g.desktop.top() != &g.venue) return false;
        g.dispatch([&] { g.venue.row(venueRow).venue.click(); });
        g.dispatch([&] { g.show.viewTournamentHighlights.click(); });
        for (int line = 0; line < 1000 && g.desktop.top() == &g.bracket; ++line)
            g.dispatch([&] { g.bracket.keyDown(ui::Key::Space); });
        return g.desktop.top() == &g.main;
    }
};

// Leaves whatever screen the day opened and returns to the main screen; a
// tournament night restores the show screen's buttons as its highlights would.
inline void backToMain(game::Game& g) {
    if (g.show.viewTournamentHighlights.visible) g.dispatch([&] { g.show.viewTournamentHighlights.click(); });
    // The news closes on its OK; a news screen showing none (the camp's face) is left below.
    g.dispatch([&] {
        while (g.desktop.top() == &g.news && g.news.ok.visible && g.news.ok.enabled) g.news.ok.click();
    });
    if (!g.ended() && g.desktop.top() != &g.main) {
        g.desktop.top()->hide();
        g.main.booking = "n";
        g.main.show();
    }
}

}  // namespace play
