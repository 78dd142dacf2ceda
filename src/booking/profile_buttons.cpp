/*
 * Handles the profile's push and contract buttons. togglepush adds or removes the shown wrestler
 * on the push list and flips the button caption to match. opencontract copies the profile's and
 * roster's details onto the negotiation screen and the outside profile, then shows negotiation in
 * place of the profile.
 */
#include "booking/profile_buttons.h"

#include <algorithm>
#include <string>

#include "game/game.h"

namespace booking {

void togglepush(game::Game& game) {
    auto& p = game.profile;
    auto& pushed = game.deals.pushList.items;
    const std::string name = p.wrestlername.caption;
    // The caption is the only record of whether this wrestler is being pushed.
    if (p.togglePush.caption == "Give Push") {
        pushed.push_back(name);
        game.dialogs.inform("This wrestler shall now receive a push.");
        p.togglePush.caption = "End Push";
        return;
    }
    // Declining the confirmation leaves both the push list and the caption unchanged.
    if (!game.dialogs.confirm("Do you want to end " + name + "'s push?")) return;
    // Removes every copy of the name from the push list.
    std::erase(pushed, name);
    p.togglePush.caption = "Give Push";
}

void opencontract(game::Game& game) {
    auto& p = game.profile;
    auto& n = game.negotiation;
    auto& subject = game.outsideProfile;
    const std::string name = p.wrestlername.caption;
    n.wrestlername.caption = name;
    game.roster.table.forEachNamed(name, [&](const roster::Wrestler& w) {
        // The roster's style column holds the contract expiry, not a ring style.
        n.contractstatus.caption = "(Contract Expires " + w.style + ")";
        n.morale = w.morale;
    });
    n.role.caption = p.role.caption;
    n.wages.caption = p.wages.caption;
    subject.wages.caption = p.wages.caption;
    subject.role.caption = p.role.caption;
    subject.wrestlername.caption = name;

    n.showOwnWrestler();
    const auto& negos = game.main.negos;
    // Offered a contract since the list was last cleared: no status line.
    n.contractstatus.visible = std::find(negos.begin(), negos.end(), subject.wrestlername.caption) == negos.end();
    n.show();
    p.hide();
}

}  // namespace booking
