/*
 * Books each picked wrestler onto the match being set up. bookparticipant refuses a repeat,
 * records the name, counts the pick, and for picks 1 to 4 copies the profile and roster row into
 * the card slot of that number. In a six-man tag it also appends a nine-item record per pick. The
 * faction, tag partner and manager-sex helpers then complete the same slot, because they read the
 * slot number from numchosen after the increment. When numchosen reaches numtochoose the line-up
 * is filled and shown; otherwise the roster comes back for the next pick.
 */
#include "booking/match_card.h"

#include <algorithm>
#include <string>
#include <vector>

#include "booking/lineup.h"
#include "events/tournament_start.h"
#include "game/game.h"
#include "shell/settings.h"
#include "state/list.h"
#include "state/value.h"

namespace booking {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The pick's slot number, when it names one of the four card slots.
int pickslot(game::Game& game) {
    // Compared as text against "1" to "4", so a count of "5" or "6" in a six-man tag yields 0 and
    // fills no slot.
    const std::string& k = game.night.numchosen;
    for (int s = 1; s <= 4; ++s)
        if (k == state::text(s)) return s;
    return 0;
}

// Ring names of the pick's mates: every other roster row whose `column`
// equals `value`, in roster order.
std::vector<std::string> mates(const game::Game& game, std::string roster::Wrestler::*column,
                               const std::string& value) {
    std::vector<std::string> found;
    const auto& t = game.roster.table;
    // Rows from 1 to count()-1 are scanned, so row 0 never contributes a mate; the pick himself is
    // excluded by ring name.
    for (int i = 1; i < t.count(); ++i)
        if (t[i].*column == value && t[i].names != game.profile.wrestlername.caption) found.push_back(t[i].names);
    return found;
}

void fillslot(game::Game& game, int k) {
    auto& p = game.profile;
    // Slot holds references, so this copy still writes straight into the night store's numbered
    // fields.
    auto slot = game.night.slot(k);
    // A withdrawn and rebooked match must not keep the earlier pick's mates.
    slot.factionmembers.clear();
    slot.tagteampartner.clear();
    slot.wrestler = p.wrestlername.caption;
    slot.pop = p.pop.caption;
    slot.ent = p.ent.caption;
    slot.finisher = p.finisher;
    slot.manager = p.manager.caption;
    // Called after manager is set so the sex lookup sees this pick's manager caption.
    maleorfemalemanager(game);
    slot.style = p.style;
    slot.faction = p.faction.caption;
    slot.tagteam = p.tagteam.caption;
    slot.faceheel = p.faceheel.caption;
    game.roster.table.forEachNamed(p.wrestlername.caption, [&](const roster::Wrestler& w) {
        slot.weapon = w.weapon;
        slot.ringstyle = w.ringstyle;
        slot.finishertype = w.finishertype;
    });
}

// Nine items per pick; always nine, so every later record keeps its place.
void sixmanrecord(game::Game& game) {
    auto& p = game.profile;
    const std::string& name = p.wrestlername.caption;
    // Five empty strings stand in when no roster row carries the name, so the record is still 3 +
    // 5 + 1 = 9 items long.
    std::vector<std::string> fromRoster(5);
    game.roster.table.forEachNamed(name, [&](const roster::Wrestler& w) {
        fromRoster = {w.finisher, w.finishertype, w.morale, w.tagteam, w.faction};
    });
    auto& card = game.show.sixmantag;
    card.push_back(name);
    card.push_back(p.pop.caption);
    card.push_back(p.ent.caption);
    card.insert(card.end(), fromRoster.begin(), fromRoster.end());
    card.push_back(contains(game.deals.pushList.items, name) ? "yes" : "no");
}

void bookparticipant(game::Game& game) {
    auto& p = game.profile;
    auto& night = game.night;
    const std::string name = p.wrestlername.caption;
    const std::string& stipulation = game.booking.stipulation.text;
    const bool referee = stipulation == "Special Guest Referee";

    // thismatch is checked as well as the card list because a guest referee is never put on the
    // card list but must not be picked twice.
    p.alreadybooked = contains(night.cardList, name) || contains(p.thismatch, name) ? "yes" : "no";
    if (p.alreadybooked == "yes") {
        game.dialogs.inform("This wrestler is already booked for tonight's card.");
        return;
    }
    p.thismatch.push_back(name);
    // With a guest referee the pick made while the count is still "2", the third pick, is the
    // referee and stays off the card list.
    if (!(referee && night.numchosen == "2")) night.cardList.push_back(name);
    state::add(night.numchosen, 1);
    // Read after the increment: the second pick raises the count from "1" to "2", so this prompt
    // comes right before the referee pick.
    if (referee && night.numchosen == "2") game.dialogs.inform("Now choose the Special Guest Referee.");

    // The count after this pick is the slot number: the first pick turns "0" into "1" and fills
    // slot 1.
    if (int k = pickslot(game)) fillslot(game, k);
    if (game.booking.matchtype.text == "6 Man Tag") sixmanrecord(game);
    putonfactionmembers(game);
    tagteampartner(game);

    // Counts are compared as text; for a singles match the line-up opens once numchosen becomes
    // "2".
    if (night.numtochoose != night.numchosen) {
        game.roster.show();
    } else {
        copyontolineup(game);
        game.lineup.show();
    }
    p.hide();
}

}  // namespace

void bookinmatch(game::Game& game) {
    // Any mode other than "y" or "t" books nothing.
    if (game.main.booking == "y") bookparticipant(game);
    if (game.main.booking == "t") events::bookentrant(game);
}

void putonfactionmembers(game::Game& game) {
    const int k = pickslot(game);
    if (!k) return;
    auto slot = game.night.slot(k);
    for (std::string& name : mates(game, &roster::Wrestler::faction, game.profile.faction.caption))
        slot.factionmembers.push_back(std::move(name));
    // Mates are appended after fillslot cleared the list; a faction with fewer than two other
    // wrestlers, e.g. one mate, is booked as "None".
    if (slot.factionmembers.size() < 2) slot.faction = "None";
}

void tagteampartner(game::Game& game) {
    const int k = pickslot(game);
    if (!k) return;
    // With several partners the last in roster order stays.
    const std::vector<std::string> partners = mates(game, &roster::Wrestler::tagteam, game.profile.tagteam.caption);
    // Without a partner the slot keeps the empty value fillslot left.
    if (!partners.empty()) game.night.slot(k).tagteampartner = partners.back();
}

void maleorfemalemanager(game::Game& game) {
    const int k = pickslot(game);
    if (!k) return;
    auto& w = game.world;
    const std::string profile = shell::settings::read(w.info, shell::settings::profile);
    // Both lists come from the same profile setting, so a name's index in one gives its sex in the
    // other; a null list leaves the sex empty.
    const auto* names = shell::settings::ownOf(profile, w.wcwmanagers, w.wwfmanagers);
    const auto* sexes = shell::settings::ownOf(profile, w.wcwmanagersmf, w.wwfmanagersmf);
    // A manager missing from the list has no known sex: never an earlier pick's.
    std::string& mf = game.night.slot(k).managermf;
    mf.clear();
    if (!names) return;
    for (size_t i = 0; i < names->size(); ++i)
        if ((*names)[i] == game.profile.manager.caption) mf = state::itemAt(*sexes, static_cast<int>(i));
}

}  // namespace booking
