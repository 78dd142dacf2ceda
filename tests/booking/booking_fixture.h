#pragma once
// A show night ready to book: a roster of our own, the belts and their
// holders, and helpers that pick as the player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "roster/roster_fixture.h"
#include "shell/settings.h"

namespace booking_testing {

using roster_testing::Fields;

inline const char* const kBelts[] = {"World Title",    "Second Title",    "Third Title",
                                     "Fourth Title",   "Hardcore Title", "Tag Team Titles"};

struct BookingNight : roster_testing::RosterScreen {
    BookingNight() {
        namespace settings = shell::settings;
        auto& info = game.world.info;
        info[settings::profile] = "1";
        for (int b = 1; b <= 6; ++b) info[settings::beltName(b)] = kBelts[b - 1];
        game.night.numtochoose = "0";
        game.booking.showMatchDefinition();
        game.booking.show();
    }

    // The record of a wrestler added with add(); changed in place.
    roster::Wrestler& record(const std::string& name) {
        for (auto& w : table())
            if (w.names == name) return w;
        ADD_FAILURE() << name;
        return table()[0];
    }

    static int indexOf(const std::vector<std::string>& items, const std::string& s) {
        auto it = std::find(items.begin(), items.end(), s);
        if (it == items.end()) ADD_FAILURE() << "no item " << s;
        return static_cast<int>(it - items.begin());
    }
    void pick(ui::ComboBox& c, const std::string& item) {
        int i = indexOf(c.items, item);
        run([&] { c.pick(i); });
    }
    // Type, title and stipulation, as the player picks them.
    void define(const std::string& type, const std::string& title = "None", const std::string& stip = "None") {
        auto& b = game.booking;
        pick(b.matchtype, type);
        pick(b.titleonline, title);
        pick(b.stipulation, stip);
    }
    void chooseParticipants() { run([&] { game.booking.chooseParticipants.click(); }); }

    // A roster row click on the named wrestler, turning pages as needed.
    void clickRow(const std::string& name) {
        for (int page = 0; page < 20; ++page) {
            for (int k = 1; k <= roster::kRows; ++k)
                if (game.roster.row(k).name.caption == name) {
                    dice.then(2, 1);
                    run([&] { game.roster.row(k).name.click(); });
                    return;
                }
            run([&] { game.roster.nextPage.click(); });
        }
        ADD_FAILURE() << name << " is not on the roster screen";
    }
    // Row click, then "Book In Match".
    void book(const std::string& name) {
        clickRow(name);
        run([&] { game.profile.bookInMatch.click(); });
    }
    void bookAll(const std::vector<std::string>& names) {
        for (const auto& n : names) book(n);
    }
    // One whole match, from the type choice to the line-up.
    void bookMatch(const std::string& type, const std::vector<std::string>& names, const std::string& title = "None",
                   const std::string& stip = "None") {
        define(type, title, stip);
        chooseParticipants();
        bookAll(names);
    }
    // What the line-up's "OK" leaves for the next match, as far as booking needs it.
    void confirmAsShowNight() {
        auto& night = game.night;
        game.profile.thismatch.clear();
        if (game.booking.titleonline.text != "None") night.cardList.push_back(game.booking.titleonline.text);
        game.booking.matchnum.caption = std::to_string(std::stoi(game.booking.matchnum.caption) + 1);
        game.lineup.hide();
        game.booking.show();
    }
};

}  // namespace booking_testing
