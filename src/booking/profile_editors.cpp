/*
 * Edits the profile's faction, tag team and manager, writing each choice to the profile label and
 * to every roster row carrying the profile's ring name. Faction and tag team share one NameEditor
 * flow: a click opens a chooser of names in use, and choosing stores the name or, for "New", opens
 * a text box whose Enter stores the typed name. Opening a chooser locks the profile's other fields
 * until the choice or the name box closes. Nothing opens unless the contract button is visible,
 * and the roster keeps "no" where the profile shows "None".
 */
#include "booking/profile_editors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "shell/settings.h"

namespace booking {

namespace {

using Column = std::string roster::Wrestler::*;

// Faction and tag team share one protocol: a chooser of the names in use,
// "New" opening a name box, Enter storing the typed name.
struct NameEditor {
    ui::ComboBox& combo;
    ui::TextBox& box;
    ui::Label& field;
    // The roster column that this editor reads names from and writes choices into.
    Column column;
};

NameEditor factioneditor(game::Game& game) {
    auto& p = game.profile;
    return {p.factioncombo, p.factiontext, p.faction, &roster::Wrestler::faction};
}

NameEditor tagteameditor(game::Game& game) {
    auto& p = game.profile;
    return {p.tagteamcombo, p.tagteamtext, p.tagteam, &roster::Wrestler::tagteam};
}

void write(game::Game& game, Column column, const std::string& value) {
    // Every row with the profile's ring name is written.
    game.roster.table.forEachNamed(game.profile.wrestlername.caption,
                                   [&](roster::Wrestler& w) { w.*column = value; });
}

void openchooser(game::Game& game, ui::ComboBox& combo, std::vector<std::string> items) {
    combo.items = std::move(items);
    game.profile.lockFields(true);
    combo.setText("None");
    combo.visible = true;
}

void closechooser(game::Game& game, ui::ComboBox& combo) {
    game.profile.lockFields(false);
    combo.setText("None");
    combo.visible = false;
}

void openeditor(game::Game& game, const NameEditor& e) {
    if (!game.profile.openContract.visible) return;
    std::vector<std::string> items = {"None", "New", "Make No Changes"};
    const auto& t = game.roster.table;
    // Row 0 is skipped, "no" is left out and repeats appear once. For example, rows "A", "no", "A"
    // give None, New, Make No Changes, A.
    for (int i = 1; i < t.count(); ++i) {
        const std::string& name = t[i].*e.column;
        if (name != "no" && std::find(items.begin(), items.end(), name) == items.end()) items.push_back(name);
    }
    openchooser(game, e.combo, std::move(items));
}

void choose(game::Game& game, const NameEditor& e) {
    const std::string c = e.combo.text;
    // "None" is stored in the roster as "no", while the label shows "None".
    if (c == "None") {
        write(game, e.column, "no");
        e.field.caption = "None";
    }
    // An empty choice or "Make No Changes" writes nothing but still closes the chooser.
    if (c != "" && c != "None" && c != "Make No Changes" && c != "New") {
        write(game, e.column, c);
        e.field.caption = c;
    }
    if (c == "New") {
        e.box.text.clear();
        e.combo.visible = false;
        e.box.visible = true;
        return;  // the fields stay locked until the name box closes
    }
    closechooser(game, e.combo);
}

void enter(game::Game& game, const NameEditor& e) {
    // An empty name box stores nothing but still unlocks the fields.
    if (!e.box.text.empty()) {
        write(game, e.column, e.box.text);
        e.field.caption = e.box.text;
    }
    game.profile.lockFields(false);
    e.box.visible = false;
    e.field.visible = true;
}

}  // namespace

void factionclick(game::Game& game) { openeditor(game, factioneditor(game)); }
void factioncomboclick(game::Game& game) { choose(game, factioneditor(game)); }
void factiontextenter(game::Game& game) { enter(game, factioneditor(game)); }

void factiontextchange(game::Game& game) {
    auto& box = game.profile.factiontext;
    if (box.text.empty()) return;
    const char first = box.text.front();
    // The first character is checked on every change, so even pasted text starting with a digit or
    // a space is cleared.
    if ((first >= '0' && first <= '9') || first == ' ') {
        box.type("");
        game.dialogs.inform("You cannot start the name of the faction with a number or a space.");
    }
}

void tagteamclick(game::Game& game) { openeditor(game, tagteameditor(game)); }
void tagteamcomboclick(game::Game& game) { choose(game, tagteameditor(game)); }
void tagteamtextenter(game::Game& game) { enter(game, tagteameditor(game)); }

void tagteamtextchange(game::Game& game) {
    auto& box = game.profile.tagteamtext;
    // Only a lone digit or blank is refused: the box is empty whenever it opens,
    // so that is a bad first character; a longer text is not examined.
    const std::string& t = box.text;
    // For example, typing "7" is refused, but a pasted "7 Up" passes because only one-character
    // texts are checked.
    if (t.size() == 1 && ((t[0] >= '0' && t[0] <= '9') || t[0] == ' ')) {
        box.type("");
        game.dialogs.inform("You cannot start the name of the team with a number or a space.");
    }
}

void managerclick(game::Game& game) {
    auto& p = game.profile;
    // Like the faction and tag team editors, this opens only while the contract button is visible.
    if (!p.openContract.visible) return;
    std::vector<std::string> items = {"None", "Make No Changes"};
    const std::string profile = shell::settings::read(game.world.info, shell::settings::profile);
    // Without a manager list for the active profile, only None and Make No Changes are offered.
    if (const auto* own = shell::settings::ownOf(profile, game.world.wcwmanagers, game.world.wwfmanagers))
        items.insert(items.end(), own->begin(), own->end());
    openchooser(game, p.managercombo, std::move(items));
    p.manager.enabled = true;
    p.manager.visible = false;  // the chooser stands in its place
}

void managercomboclick(game::Game& game) {
    auto& p = game.profile;
    const std::string c = p.managercombo.text;
    if (c == "None") {
        write(game, &roster::Wrestler::manager, "no");
        p.manager.caption = "None";
    }
    // The manager list has no "New", so any other text is stored as the manager.
    if (c != "Make No Changes" && c != "None" && c != "") {
        write(game, &roster::Wrestler::manager, c);
        p.manager.caption = c;
    }
    // Shown again because managerclick hid the label while the chooser stood in its place.
    p.manager.visible = true;
    closechooser(game, p.managercombo);
}

}  // namespace booking
