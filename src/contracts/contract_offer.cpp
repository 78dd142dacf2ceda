/*
 * Judges contract offers. offercontract takes an outside wrestler's offer from the negotiation
 * screen and answers on role and on pay; with two yeses, loyaltydraw decides by dice whether he
 * signs. One's own wrestler goes to resign instead. Each outcome files a news line. A signing ends
 * in completesigning, which appends the contract to the negotiation screen's lists and raises the
 * audience figures for a popular signing.
 */
#include "contracts/contract_offer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "contracts/negotiation_screen.h"
#include "contracts/news.h"
#include "contracts/news_lines.h"
#include "game/game.h"
#include "roster/roles.h"
#include "shell/settings.h"
#include "state/value.h"

namespace contracts {

namespace {

using state::text;
using state::val;
namespace settings = shell::settings;

// A product as it comes back from its decimal text.
double rounded(double x) { return val(text(x)); }

// Files the signed news first, then books the contract.
void signing(game::Game& game) {
    appendnews(game, kSignedNews, about(game.outsideProfile.wrestlername.caption));
    completesigning(game);
}

// Files the news that he stays, naming the rival promotion by its display name.
void staying(game::Game& game) {
    matches::LineContext c = about(game.outsideProfile.wrestlername.caption);
    c.promotion = settings::read(game.world.info, settings::rivalDisplayName);
    appendnews(game, kRemainsNews, c);
}

// One draw from 1 to n: a 1 signs him when `oneSigns`, anything else otherwise.
void decide(game::Game& game, int n, bool oneSigns) {
    // With oneSigns false he signs unless the draw is 1, a chance of (n - 1) in n; with oneSigns
    // true the chance is 1 in n.
    const bool one = game.dice.draw(n) == 1;
    if (one == oneSigns)
        signing(game);
    else
        staying(game);
}

}  // namespace

// Returns the length's place in kContractLengths plus one, so the first length is 1 year. An
// unknown length gives 0, which callers treat as one year or as no wage factor.
int contractyears(std::string_view length) {
    const auto at = std::find(kContractLengths.begin(), kContractLengths.end(), length);
    return at == kContractLengths.end() ? 0 : static_cast<int>(at - kContractLengths.begin()) + 1;
}

bool roleanswer(game::Game& game) {
    const NegotiationScreen& n = game.negotiation;
    const int current = roster::roleRank(game.outsideProfile.role.caption);
    const int offered = roster::roleRank(n.roleoffered.caption);
    // The same role text is accepted even when it has no rank.
    if (game.outsideProfile.role.caption == n.roleoffered.caption) return true;
    if (offered > current && current > 0) return true;
    // One rank down is accepted from any promotion but the rival. From the rival it is accepted
    // only after more than four Mondays ahead.
    if (current - offered == 1 && offered > 0) {
        // A rival's man steps down the card only for a promotion on a winning run.
        const bool rival = n.federation == settings::read(game.world.info, settings::rivalCode);
        return !rival || val(game.tv.inarow.caption) > 4;
    }
    return false;
}

bool wageanswer(game::Game& game) {
    const NegotiationScreen& n = game.negotiation;
    const double wage = val(game.outsideProfile.wages.caption);
    const double offer = val(n.wageoffered.caption);
    const int years = contractyears(n.lengthoffered.caption);
    // Example: three years gives a factor of 0.06, so with prob2 at 20 the first floor is 1.2
    // times his wage. An unknown length gives a first floor of 0, leaving only the 90 per cent
    // floor.
    const double factor = years == 0 ? 0.0 : 0.03 + 0.01 * years;
    const double firstFloor = rounded(rounded(val(n.prob2) * factor) * wage);
    const double secondFloor = rounded(0.9 * wage);
    // The offer must reach the first floor and strictly beat 90 per cent of his wage.
    return offer >= firstFloor && offer > secondFloor;
}

void loyaltydraw(game::Game& game) {
    const NegotiationScreen& n = game.negotiation;
    const auto& info = game.world.info;
    const settings::Named from = settings::named(info, n.federation);
    // A third or other promotion's man signs on a draw of 1 or 2 out of 3 and otherwise declines.
    // A promotion that is none of these and not the rival gets no answer and no news.
    if (from.third || from.other) {
        if (game.dice.draw(3) <= 2)
            signing(game);
        else
            appendnews(game, kDeclinedNews, about(game.outsideProfile.wrestlername.caption));
        return;
    }
    if (!from.rival) return;

    const std::string& streakText = game.tv.inarow.caption;
    const double streak = val(streakText);
    // Each range of the run calls decide at most once. A run of 1 or 2 signs him 2 times in 3,
    // rising to 9 times in 10 above 8.
    if (streak > 0 && streak <= 2) decide(game, 3, false);
    if (streak > 2 && streak <= 4) decide(game, 4, false);
    if (streak > 4 && streak <= 8) decide(game, 6, false);
    if (streak > 8) decide(game, 10, false);
    // Any run but the text "0" ends here; with no run, the rival's lead decides.
    if (streakText != "0") return;

    const double raw = val(game.tv.rawrating.caption);
    const double nitro = val(game.tv.nitrorating.caption);
    // Under profile "1" and profile "2" alike, this is the rival's rating minus the player's.
    const double gap = rounded(settings::read(info, settings::profile) == "1" ? nitro - raw : raw - nitro);
    // A rival lead of up to 1 still signs him 1 time in 2. The chance falls to 1 in 3 for a lead
    // up to 2 and to 1 in 8 above 5. A negative gap makes no decision.
    if (gap >= 0 && gap <= 1) decide(game, 2, false);
    if (gap > 1 && gap <= 2) decide(game, 3, true);
    if (gap > 2 && gap <= 3) decide(game, 4, true);
    if (gap > 3 && gap <= 4) decide(game, 5, true);
    if (gap > 4 && gap <= 5) decide(game, 6, true);
    if (gap > 5) decide(game, 8, true);
}

void completesigning(game::Game& game) {
    NegotiationScreen& n = game.negotiation;
    const int role = roster::roleRank(n.roleoffered.caption);
    const int years = contractyears(n.lengthoffered.caption);
    // Each list gains one entry per signing, so the entries at one position belong to one
    // contract.
    n.ringnames.push_back(n.ringname.caption);
    n.weeklywages.push_back(n.wageoffered.caption);
    n.values.push_back(n.lastoffer);
    // A role without a rank is booked as "1".
    n.roles.push_back(role == 0 ? "1" : text(role));
    // The contract year is this year plus the length, or plus 1 for an unknown length; for
    // example, 2 years offered in year 5 gives "7".
    n.contractyear = text(val(game.main.year) + (years == 0 ? 1 : years));
    n.contractdate.push_back(game.main.month + " " + n.contractyear);

    struct Band {
        double above;
        std::array<double, 6> audience;  // show1aud, show1att, show2aud, show2att, ppvaud, ppvatt
        double rivalRange;
    };
    static constexpr Band kBands[] = {
        {95, {30, 1500, 20, 800, 20, 1750}, 15},
        {89, {20, 1250, 10, 650, 10, 1500}, 12},
        {84, {7, 750, 3, 400, 1, 800}, 7},
    };
    const double pop = val(game.outsideProfile.pop.caption);
    auto& tv = game.tv;
    // Only the first band his popularity exceeds applies. Pop 90 fails the 95 band, meets the 89
    // band, and adds 20 to show1aud, 1250 to show1att and so on. Pop of 84 or below adds nothing.
    for (const Band& b : kBands) {
        if (pop <= b.above) continue;
        std::string* audience[] = {&tv.show1aud, &tv.show1att, &tv.show2aud, &tv.show2att, &tv.ppvaud, &tv.ppvatt};
        for (size_t i = 0; i < 6; ++i) state::add(*audience[i], b.audience[i]);
        // A signing from the rival lowers both of the rival's rating bounds by the band's range.
        if (n.federation == settings::read(game.world.info, settings::rivalCode)) {
            state::add(tv.opphighestrating, -b.rivalRange);
            state::add(tv.opplowestrating, -b.rivalRange);
        }
        break;
    }
}

void offercontract(game::Game& game) {
    NegotiationScreen& n = game.negotiation;
    std::vector<std::string>& negos = game.main.negos;
    const std::string& subject = game.outsideProfile.wrestlername.caption;
    const bool listed = std::find(negos.begin(), negos.end(), subject) != negos.end();
    if (listed) {
        game.dialogs.inform("This wrestler is already considering a contract offer from you.");
    } else {
        negos.push_back(n.wrestlername.caption);
        game.dialogs.inform(subject +
                            " will consider your offer of a contract and will let you know his decision shortly.");
    }
    // One's own wrestler is judged by the re-signing rules alone, never by
    // answers left from talks with an outside wrestler.
    if (n.federation == "Yours") {
        resign(game);
        return;
    }
    // An outside wrestler already considering an offer is not judged again, and the negotiation
    // screen stays open.
    if (listed) return;
    n.roleagree = roleanswer(game) ? "yes" : "no";
    n.wagesagree = wageanswer(game) ? "yes" : "no";
    // Exactly one of the four combinations applies; only two yeses go on to the dice.
    const bool role = n.roleagree == "yes", wage = n.wagesagree == "yes";
    if (role && !wage) appendnews(game, kRejectedOverPayNews, about(subject));
    if (!role && wage) appendnews(game, kRejectedOverUseNews, about(subject));
    if (!role && !wage) appendnews(game, kRejectedNews, about(subject));
    if (role && wage) loyaltydraw(game);
    game.otherRosters.show();
    n.hide();
}

void resign(game::Game& game) {
    NegotiationScreen& n = game.negotiation;
    const std::string name = game.profile.wrestlername.caption;
    const int current = roster::roleRank(game.profile.role.caption);
    const int offered = roster::roleRank(n.roleoffered.caption);
    // Morale gains are capped at 100.
    auto raise = [&n](double by) {
        state::add(n.morale, by);
        state::atMost(n.morale, 100);
    };
    bool role = false;
    // The same role above rank 1 is agreed. One rank down, or rank 1 offered again, agrees with a
    // chance equal to his morale in per cent; for example, morale 65 agrees on draws of 1 to 65
    // out of 100.
    if (current > 0 && offered == current && current > 1) role = true;
    if (current > 0 && offered > 0 && (offered == current - 1 || (current == 1 && offered == 1)))
        role = game.dice.draw(100) <= val(n.morale);
    // Moves up the ranks always agree and raise morale: 2 to 3 by 30, 1 to 3 by 40, and 1 to 2 by
    // 20.
    if (current == 2 && offered == 3) role = true, raise(30);
    if (current == 1 && offered == 3) role = true, raise(40);
    if (current == 1 && offered == 2) role = true, raise(20);
    n.roleagree = role ? "yes" : "no";

    const double morale = val(n.morale);
    const int years = contractyears(n.lengthoffered.caption);
    // Three or more years need a morale of at least 10 per year plus 10; for example, three years
    // need 40.
    const double minimum = years >= 3 ? 10.0 * (years + 1) : 0.0;
    bool wage = false;
    // No morale at all asks for more than any wage: "no" on pay rather than a division by zero.
    if (morale >= minimum && morale > 0)
        wage = val(n.wageoffered.caption) >= rounded(rounded(100 / morale) * val(game.profile.wages.caption));
    n.wagesagree = wage ? "yes" : "no";

    if (!role && !wage) appendnews(game, kExtensionRejectedNews, about(name));
    if (!role && wage) appendnews(game, kExtensionRejectedOverRoleNews, about(name));
    if (role && !wage) appendnews(game, kExtensionRejectedOverPayNews, about(name));
    if (role && wage) {
        // With both yeses, morale above 70 always signs. Morale 61 to 70 signs 3 times in 4, 51 to
        // 60 once in 4, 41 to 50 once in 5, and 40 or below once in 6. The result overwrites
        // wagesagree.
        bool signs = true;
        if (morale > 60 && morale <= 70) signs = game.dice.draw(4) != 1;
        if (morale > 50 && morale <= 60) signs = game.dice.draw(4) == 1;
        if (morale > 40 && morale <= 50) signs = game.dice.draw(5) == 1;
        if (morale <= 40) signs = game.dice.draw(6) == 1;
        n.wagesagree = signs ? "yes" : "no";
        if (signs) {
            n.contractyear = text(val(game.main.year) + (years == 0 ? 1 : years));
            // Every roster row after row 0 with his name takes the new morale, and its style field
            // takes the month and contract year.
            for (roster::Wrestler& w : game.roster.table)
                if (&w != &game.roster.table[0] && w.names == name) {
                    w.morale = n.morale;
                    w.style = game.main.month + " " + n.contractyear;
                }
            matches::LineContext c = about(name);
            c.month = game.main.month;
            c.year = n.contractyear;
            appendnews(game, kExtensionSignedNews, c);
        }
    }
    // The roster screen comes back whether or not he signed.
    game.roster.show();
    n.hide();
}

}  // namespace contracts
