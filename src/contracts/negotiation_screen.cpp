/*
 * Builds the contract-talks window and routes its clicks. The wage, role, length and ring-name
 * arrows edit the offer captions in place, while the confirm and leave labels dispatch on their
 * current captions. The three show methods switch faces by visibility and by rewriting those
 * captions, so bidding() and leavenegotiation read the mode back from the text alone. The bid, the
 * offer and the release are handed on to confirmbid, offercontract and giverelease. Every handler
 * captures the Game by reference and reaches this screen through game.negotiation.
 */
#include "contracts/negotiation_screen.h"

#include <array>
#include <string_view>

#include "contracts/contract_offer.h"
#include "contracts/permission.h"
#include "contracts/release.h"
#include "game/game.h"
#include "roster/roles.h"
#include "ui/style.h"
#include "state/value.h"

namespace contracts {

namespace {

// One step along `steps`; a text that is not one of them, or the end, stays.
template <size_t N>
void step(std::string& value, const std::array<std::string_view, N>& steps, int by) {
    for (size_t i = 0; i < N; ++i) {
        if (steps[i] != value) continue;
        // The arithmetic is signed, so a step down from the first entry gives -1 and is refused.
        // For example, "1 Year" by -1 stays "1 Year", while "4 Years" by +1 becomes "5 Years".
        const long next = static_cast<long>(i) + by;
        if (next >= 0 && next < static_cast<long>(N)) value = std::string(steps[next]);
        return;
    }
}

// In the bidding face each click moves the bid by $1000 and moves the odds against permission the
// other way by one, floored at 0. Raising a bid when prob is "6" leaves it at "5". In the offer
// face a click moves the weekly wage by $100 and leaves the odds alone.
void wagestep(game::Game& game, int direction) {
    NegotiationScreen& s = game.negotiation;
    if (s.bidding()) {
        state::add(s.wageoffered.caption, 1000.0 * direction);
        state::add(s.prob, -direction);
        state::atLeast(s.prob, 0);
    } else {
        state::add(s.wageoffered.caption, 100.0 * direction);
    }
}

// Both ring-name arrows call this, because there are only two choices: the wrestler's own name and
// his alter ego. Any caption other than the own name switches back to it. With no alter ego
// ("None") the caption is left as it is.
void ringnametoggle(game::Game& game) {
    NegotiationScreen& s = game.negotiation;
    const std::string& alias = game.outsideProfile.alterego.caption;
    if (alias == "None") return;
    s.ringname.caption = s.ringname.caption == s.wrestlername.caption ? alias : s.wrestlername.caption;
}

// "Offer New Contract": a re-signing offer to one of the player's own wrestlers.
void offernewcontract(game::Game& game) {
    NegotiationScreen& s = game.negotiation;
    // The offer starts from the wrestler's current wage and role in the player's profile.
    s.showOffer(game.profile.wages.caption, game.profile.role.caption);
    ui::setVisible({&s.offerNewContract, &s.giveRelease}, false);
    // showOffer has already ended the bidding face, so confirm sends the confirmation to
    // offercontract.
    s.federation = "Yours";
}

// After permission: the contract offer to the outside wrestler, on this screen.
void opencontractoffer(game::Game& game) {
    NegotiationScreen& s = game.negotiation;
    const auto& subject = game.outsideProfile;
    const std::string& name = s.wrestlername.caption;
    // The name is read from the screen's caption, while the wage, ring name and starting terms
    // come from outsideProfile.
    s.message.caption = name + " is currently on a weekly wage of $" + subject.wages.caption +
                        ". Prepare your contract offer for " + name + " below.";
    s.ringname.caption = subject.wrestlername.caption;
    // Only the outside wrestler gets the ring-name row; showOffer leaves it hidden for one's own.
    ui::setVisible({&s.ringNameHeading, &s.ringname, &s.ringNameDown, &s.ringNameUp}, true);
    s.showOffer(subject.wages.caption, subject.role.caption);
    // leavenegotiation treats any caption other than "Back To Roster" or "OK" as a return to the
    // other rosters.
    s.leave.caption = "Cancel Negotiations";
}

void leavenegotiation(game::Game& game) {
    NegotiationScreen& s = game.negotiation;
    const std::string& caption = s.leave.caption;
    // The leave label does three things, chosen by its caption. "Back To Roster" is the
    // own-wrestler face. "OK" follows granted permission and moves on to the contract offer,
    // keeping the screen open. Anything else (cancelled or ended talks) goes back to the other
    // rosters.
    if (caption == "Back To Roster") {
        game.roster.show();
        s.hide();
    } else if (caption == "OK") {
        opencontractoffer(game);
    } else {
        game.otherRosters.show();
        s.hide();
    }
}

void confirm(game::Game& game) {
    NegotiationScreen& s = game.negotiation;
    // A bid goes to confirmbid only when the wrestler belongs to another promotion; the offer face
    // and own wrestlers go to offercontract.
    if (s.bidding() && s.federation != "Yours")
        confirmbid(game);
    else
        offercontract(game);
}

// The caption of `confirmOffer` that marks the bidding face.
constexpr const char* kConfirmOffer = "Confirm Offer";

}  // namespace

NegotiationScreen::NegotiationScreen(game::Game& game) : ui::Screen(game.desktop, "Form27") {
    title.placeTwips(735, 210, ui::grid::width, 420);
    title.align = ui::Align::Centre;
    title.font.points = ui::style::points::body;
    wrestlername.placeTwips(735, 630, ui::grid::width, 540);
    ui::style::boxedCaption(wrestlername, ui::style::points::entry, ui::colour::darkBlue);
    contractstatus.placeTwips(735, 1200, ui::grid::width, 330);
    contractstatus.align = ui::Align::Centre;
    contractstatus.font.points = ui::style::points::body;

    currentContractCaption.placeTwips(735, 1620, ui::grid::width, 330);
    currentContractCaption.align = ui::Align::Centre;
    currentContractCaption.font.points = ui::style::points::body;
    currentWagesCaption.placeTwips(735, 2010, 2115, 450);
    wages.placeTwips(2940, 2010, 2220, 450);
    currentRoleCaption.placeTwips(5565, 2010, 1470, 450);
    role.placeTwips(7140, 2010, 4110, 450);
    for (ui::Label* l : {&currentWagesCaption, &currentRoleCaption})
        ui::style::boxedCaption(*l, ui::style::points::body, ui::colour::blue);
    for (ui::Label* l : {&wages, &role}) {
        ui::style::boxedCaption(*l, ui::style::points::body, ui::colour::white);
        l->foreColour = ui::colour::blue;
    }

    // The message and the own-wrestler buttons share the top at 2640; showBid and showOwnWrestler
    // each show one and hide the other.
    message.placeTwips(735, 2640, ui::grid::width, 1500);
    ui::style::textPanel(message, ui::style::points::body);
    offerNewContract.placeTwips(735, 2640, 5160, 540);
    giveRelease.placeTwips(6090, 2640, 5160, 540);

    // The offer rows: heading, value, "<" and ">".
    struct OfferRow {
        ui::Label& heading;
        ui::Label& value;
        ui::Button& down;
        ui::Button& up;
    };
    const OfferRow rows[] = {{wageHeading, wageoffered, wageDown, wageUp},
                             {roleHeading, roleoffered, roleDown, roleUp},
                             {lengthHeading, lengthoffered, lengthDown, lengthUp},
                             {ringNameHeading, ringname, ringNameDown, ringNameUp}};
    // Rows step down 660 twips from 4320, so the ring-name row sits at 6300 and ends at 6840,
    // above the confirm and leave labels at 7035.
    int top = 4320;
    for (const OfferRow& r : rows) {
        r.heading.placeTwips(735, top, 2940, 540);
        ui::style::boxedCaption(r.heading, ui::style::points::caption, ui::colour::blue);
        r.value.placeTwips(3780, top, 5565, 540);
        ui::style::boxedCaption(r.value, ui::style::points::caption, ui::colour::white);
        r.value.foreColour = ui::colour::blue;
        r.down.placeTwips(9450, top, 840, 540);
        r.up.placeTwips(10410, top, 840, 540);
        top += 660;
    }

    confirmOffer.placeTwips(735, 7035, 5160, 540);
    leave.placeTwips(6090, 7035, 5160, 540);
    for (ui::Label* l : {&offerNewContract, &giveRelease, &confirmOffer, &leave}) {
        ui::style::boxedCaption(*l, ui::style::points::button, ui::colour::darkBlue);
        l->border = true;
    }

    // The offer panel starts hidden; each way in shows what its mode needs.
    ui::setVisible({&message, &offerNewContract, &giveRelease, &confirmOffer}, false);
    for (const OfferRow& r : rows) ui::setVisible({&r.heading, &r.value, &r.down, &r.up}, false);

    wageDown.onClick = [&game] { wagestep(game, -1); };
    wageUp.onClick = [&game] { wagestep(game, +1); };
    // The role and length arrows walk fixed word lists, so a role caption outside
    // roster::kRoleWords cannot be changed with them.
    roleDown.onClick = [&game] { step(game.negotiation.roleoffered.caption, roster::kRoleWords, -1); };
    roleUp.onClick = [&game] { step(game.negotiation.roleoffered.caption, roster::kRoleWords, +1); };
    lengthDown.onClick = [&game] { step(game.negotiation.lengthoffered.caption, kContractLengths, -1); };
    lengthUp.onClick = [&game] { step(game.negotiation.lengthoffered.caption, kContractLengths, +1); };
    ringNameDown.onClick = [&game] { ringnametoggle(game); };
    ringNameUp.onClick = [&game] { ringnametoggle(game); };
    offerNewContract.onClick = [&game] { offernewcontract(game); };
    giveRelease.onClick = [&game] { giverelease(game); };
    confirmOffer.onClick = [&game] { confirm(game); };
    leave.onClick = [&game] { leavenegotiation(game); };
}

void NegotiationScreen::showBid() {
    // Setting this caption is what puts the screen in its bidding face; only the wage row shows,
    // and it carries the bid.
    confirmOffer.caption = kConfirmOffer;
    ui::setVisible({&message, &wageoffered, &wageHeading, &wageDown, &wageUp, &confirmOffer, &leave}, true);
    ui::setVisible({&offerNewContract, &giveRelease, &roleHeading, &roleoffered, &roleDown, &roleUp, &lengthHeading,
                    &lengthoffered, &lengthDown, &lengthUp, &ringNameHeading, &ringname, &ringNameDown, &ringNameUp},
                   false);
}

// Changing the confirm caption ends the bidding face. The length always restarts at "1 Year", and
// the ring-name row and the message are left as the caller set them.
void NegotiationScreen::showOffer(const std::string& wageFrom, const std::string& roleFrom) {
    confirmOffer.caption = "Offer Contract";
    wageHeading.caption = "Weekly Wage";
    wageoffered.caption = wageFrom;
    roleoffered.caption = roleFrom;
    lengthoffered.caption = "1 Year";
    ui::setVisible({&confirmOffer, &wageHeading, &wageoffered, &wageDown, &wageUp, &roleHeading, &roleoffered,
                    &roleDown, &roleUp, &lengthHeading, &lengthoffered, &lengthDown, &lengthUp},
                   true);
}

void NegotiationScreen::showOwnWrestler() {
    ui::setVisible({&offerNewContract, &giveRelease, &leave}, true);
    ui::setVisible({&ringNameHeading, &ringname, &ringNameDown, &ringNameUp, &wageHeading, &wageoffered, &wageDown,
                    &wageUp, &roleHeading, &roleoffered, &roleDown, &roleUp, &lengthHeading, &lengthoffered,
                    &lengthDown, &lengthUp, &confirmOffer, &message},
                   false);
    // This caption sends leave back to the roster.
    leave.caption = "Back To Roster";
}

bool NegotiationScreen::bidding() const { return confirmOffer.caption == kConfirmOffer; }

}  // namespace contracts
