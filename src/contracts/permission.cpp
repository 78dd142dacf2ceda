/*
 * Settles one confirmed bid for permission to talk to another promotion's wrestler. A bid must
 * beat the last one, and it then becomes the new bar. A very popular wrestler raises the odds
 * against, and a single draw against those odds either grants permission or rejects the bid.
 */
#include "contracts/permission.h"

#include "game/game.h"
#include "state/value.h"

namespace contracts {

void confirmbid(game::Game& game) {
    NegotiationScreen& s = game.negotiation;
    const std::string bid = s.wageoffered.caption;
    // An equal bid counts as no improvement. The wage row is hidden, so the only way out is the
    // leave label.
    if (state::val(s.lastoffer) >= state::val(bid)) {
        s.message.caption = "As you are unable to improve upon your previous offer, negotiations have ended.";
        ui::setVisible({&s.confirmOffer, &s.wageDown, &s.wageUp, &s.wageoffered, &s.wageHeading}, false);
        s.leave.caption = "End Negotiations";
        return;
    }
    s.lastoffer = bid;
    // This is added on every confirmed bid, so above 90 popularity the odds climb by 30 per bid.
    // For example, prob 5 becomes 35; after two $1000 raises (33) the next bid makes it 63.
    if (state::val(game.outsideProfile.pop.caption) > 90) state::add(s.prob, 30);
    const int odds = state::whole(state::Int(state::val(s.prob)));
    // Permission comes only when the draw is 1; odds of 1 or less grant it without a draw.
    const int r = odds <= 1 ? 1 : game.dice.draw(odds);
    if (r == 1) {
        const std::string& name = s.wrestlername.caption;
        s.message.caption = "You have been given permission to speak with " + name +
                            " with the understanding that should " + name +
                            " decide to sign a contract with your promotion, you will be required to pay $" + bid + ".";
        // leavenegotiation takes "OK" as the way on to the contract offer.
        s.leave.caption = "OK";
        ui::setVisible({&s.confirmOffer, &s.wageHeading, &s.wageoffered, &s.wageDown, &s.wageUp}, false);
    } else {
        s.message.caption = "Your offer of $" + bid + " has been rejected.";
    }
}

}  // namespace contracts
