/*
 * Opens contract talks for the wrestler on the outside profile. The promotion's code, the question
 * and the probabilities are chosen by the other rosters screen's heading, since the heading is the
 * only record of which roster was shown; each test repeats the one shownrosters makes. After those
 * fields are set, the common negotiation fields are reset for a new bid and the screens swap.
 */
#include "otherrosters/approach.h"

#include "game/game.h"
#include "otherrosters/pages.h"
#include "shell/settings.h"

namespace otherrosters {

namespace {

namespace settings = shell::settings;

// The question a promotion is asked for permission to talk to its wrestler.
std::string contractquestion(const std::string& name, const std::string& price, const std::string& displayName,
                             const std::string& code, const std::string& asked) {
    // `asked` is who the offer goes to: the rival's object name, or for the third promotion its
    // code again.
    return name + " is currently under contract with " + displayName + ". " + code + " value his contract at $" +
           price + ". How much will you offer " + asked + " to speak to " + name + "?";
}

}  // namespace

void approachtosign(game::Game& game) {
    contracts::NegotiationScreen& n = game.negotiation;
    const OutsideProfileScreen& p = game.outsideProfile;
    const auto& info = game.world.info;
    const std::string& heading = game.otherRosters.rosterHeading.caption;
    const std::string& name = p.wrestlername.caption;
    const std::string& price = p.price.caption;

    // Independent tests: with equal display names the later case's writes stand.
    auto take = [&](const std::string& federation, std::string question, const shell::SourceRoster& source) {
        n.federation = federation;
        n.message.caption = std::move(question);
        for (int i = 1; i < source.count(); ++i) {
            if (source[i].names != name) continue;
            n.prob = source[i].prob;
            n.prob2 = source[i].prob;
        }
    };
    const std::string rivalCode = settings::read(info, settings::rivalCode);
    // Built before the heading test, whether or not the rival roster is shown.
    const std::string rivalQuestion =
        contractquestion(name, price, settings::read(info, settings::rivalDisplayName), rivalCode,
                         settings::read(info, settings::rivalObjectName));
    // Without a rival roster there is no rival case, even when the heading matches.
    if (const shell::SourceRoster* rival = game.world.rivalRoster(); rival && heading == rivalHeading(game))
        take(rivalCode, rivalQuestion, *rival);
    if (heading == thirdHeading(game)) {
        const std::string thirdCode = settings::read(info, settings::thirdCode);
        take(thirdCode,
             contractquestion(name, price, settings::read(info, settings::thirdDisplayName), thirdCode, thirdCode),
             game.world.ecw);
    }
    if (heading == kOtherHeading)
        take(settings::kOtherCode,
             "To acquire the services of " + name + " on a full time basis is expected to cost around $" + price +
                 ". How much will you offer to speak to " + name + "?",
             game.world.other);

    n.contractstatus.caption.clear();
    n.lastoffer = "0";
    // The opening offer is the contract value shown on the profile, and lastoffer "0" means no bid
    // has been made yet.
    n.wageoffered.caption = price;
    n.wageHeading.caption = "Your Offer";
    n.leave.caption = "Cancel Interest";
    n.wrestlername.caption = name;
    n.wages.caption = p.wages.caption;
    n.role.caption = p.role.caption;
    n.showBid();
    n.show();
    // Hiding the profile leaves the negotiation screen as the only one of the two open.
    game.outsideProfile.hide();
}

}  // namespace otherrosters
