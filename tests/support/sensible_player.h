#pragma once
// The benchmark's player: runs the promotion as a sensible player would,
// through the player's own controls only. The world title stays out of the
// undercard and is defended in the main event of every PPV and of the first
// TV show of each month, its holder pushed; the top draws close the show and
// the feuds meet; the cheapest venue; production and PPV promotion bought
// when the money allows; contracts of the wrestlers worth keeping renewed
// before they run out, free agents signed when the roster thins, and the
// title vacated when its holder leaves.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "booking/match_definition.h"
#include "game/game.h"
#include "otherrosters/other_rosters_screen.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shownight/stipulations.h"
#include "state/value.h"
#include "support/play.h"
#include "titles/title_records.h"

namespace bench {

// Answers Yes only to what the player asked for himself; OK to the rest.
// Counts the nights the game refused to hold for want of fit wrestlers.
struct PlayerDialogs : platform::Dialogs {
    int notHeld = 0;
    platform::Answer message(const std::string& text, platform::Buttons b, const std::string&) override {
        notHeld += text == booking::kNoShowTonight;
        if (b == platform::Buttons::Ok) return platform::Answer::Ok;
        for (const char* yes : {"Confirm Booking?", "Are you sure you want to vacate this Title?", "End this feud?"})
            if (text == yes) return platform::Answer::Yes;
        return platform::Answer::No;
    }
    std::string input(const std::string&, const std::string&, const std::string&) override { return "Bench"; }
};

class SensiblePlayer {
public:
    explicit SensiblePlayer(game::Game& g) : g_(g) {}

    // Books tonight's show from the booking screen to the results' OK (and
    // the royal rumble's results after them); false when the night could not
    // be played through.
    bool playNight() {
        auto& b = g_.booking;
        if (b.chooseStandard.visible) g_.dispatch([&] { b.chooseStandard.click(); });
        const std::vector<Match> plan = planNight();
        for (const Match& m : plan) {
            if (g_.desktop.top() != &b) break;
            if (!bookMatch(m)) return false;
        }
        while (g_.desktop.top() == &b)  // more matches than planned: whatever is left
            if (!hands_.bookMatch()) return false;
        if (g_.desktop.top() == &g_.rumble && !pickRumble()) return false;
        return hands_.finishNight(cheapestVenue());
    }

    // The matches booked so far, his plan's and the fill-ins alike.
    int matches() const { return hands_.matches; }

    // The King Of The Ring, from its picks on the roster screen to the end of
    // the bracket's playback: the eight best fit wrestlers, the best first.
    bool playTournament() {
        const std::vector<std::string> best = bestFirst();
        for (size_t i = 0; i < best.size() && g_.desktop.top() == &g_.roster; ++i)
            if (!hands_.book(best[i])) return false;
        return hands_.finishTournament(cheapestVenue());
    }

    // The office work of a day, from the main screen.
    void manage() {
        if (g_.ended() || g_.desktop.top() != &g_.main) return;
        vacateIfGone();
        pushChampion();
        buyProduction();
        buyPpvPromotion();
        const int date = state::whole(state::val(g_.main.number));
        if (date == 15 || date == 25) renewContracts();
        if (g_.main.day == "Tuesday" || g_.main.day == "Friday") signFreeAgents();
        if (g_.main.day == "Saturday") useFeuds();
        play::backToMain(g_);
    }

    // Talks whatever the day and the roster: a new contract offered to the
    // wrestler whose contract runs out first, and a bid for the best of the
    // rival's roster, stars and all; so that a short game reaches the offer,
    // the bid and the odds of a permission.
    void negotiate() {
        if (g_.ended() || g_.desktop.top() != &g_.main) return;
        if (const std::string name = soonestExpiry(); !name.empty()) offerContract(name);
        play::backToMain(g_);
        approachBest(g_.main.openRivalRoster, true);
        play::backToMain(g_);
    }

private:
    struct Match {
        std::string title;  // "None" or the world title's name
        std::vector<std::string> names;
    };

    static constexpr int kRosterSize = 30;

    game::Game& g_;
    play::Booker hands_{g_, [](int) { return 0; }};

    double balance() const { return state::val(g_.main.balance.caption); }
    double item(int i) const { return state::val(shell::settings::read(g_.world.info, i)); }
    const std::string& champion() const { return g_.champions.holder(1).caption; }
    std::string worldTitle() const { return titles::beltname(g_, 1); }

    const roster::Wrestler* find(const std::string& name) const {
        const auto& t = g_.roster.table;
        for (int i = 1; i < t.count(); ++i)
            if (t[i].names == name) return &t[i];
        return nullptr;
    }
    // What a wrestler brings to a show: his draw, then his entertainment.
    double worth(const roster::Wrestler& w) const { return state::val(w.pop) * 2 + state::val(w.ent); }

    // The named wrestlers, the best first (outsiders last). Each worth is
    // read off the first row of the name, as find() does, in one pass.
    std::vector<std::string> byWorth(std::vector<std::string> names) const {
        std::unordered_map<std::string_view, double> worthOf;
        const auto& t = g_.roster.table;
        for (int i = 1; i < t.count(); ++i) worthOf.try_emplace(t[i].names, worth(t[i]));
        std::vector<std::pair<double, std::string>> rows;
        for (std::string& name : names) {
            const auto at = worthOf.find(name);
            rows.emplace_back(at == worthOf.end() ? 0.0 : at->second, std::move(name));
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        names.clear();
        for (auto& row : rows) names.push_back(std::move(row.second));
        return names;
    }

    // Fit wrestlers not yet on tonight's card, the best first.
    std::vector<std::string> bestFirst() const { return byWorth(hands_.available()); }

    // The opponent of a wrestler in a singles feud, "" when he has none.
    std::string feudRival(const std::string& name) const {
        auto& f = g_.feuds;
        for (int n = 1; n <= feuds::kSlots; ++n) {
            auto s = f.slot(n);
            if (s.heading.caption.empty() || !s.d.empty()) continue;
            if (s.a == name) return s.b;
            if (s.b == name) return s.a;
        }
        return {};
    }

    bool titleNight() const {
        if (g_.main.day == "Sunday") return true;
        return g_.main.day == "Monday" && state::val(g_.main.number) <= 7;
    }

    // Singles matches, the main event last: on a title night the champion
    // defends against his feud rival or the best challenger (a vacant title
    // goes to the two best); feuds meet next; the rest, in order of worth,
    // fill the card from the top down.
    std::vector<Match> planNight() {
        const int matches = g_.main.day == "Sunday" ? 7 : 5;
        std::vector<std::string> pool = bestFirst();
        auto take = [&pool](const std::string& name) {
            auto at = std::find(pool.begin(), pool.end(), name);
            if (at == pool.end()) return false;
            pool.erase(at);
            return true;
        };
        std::vector<Match> top;  // main event first
        const std::string& holder = champion();
        const bool ready = std::find(pool.begin(), pool.end(), holder) != pool.end();
        const bool titleMatch = titleNight() && (holder == "Vacant" || ready);
        if (titleMatch && pool.size() >= 2) {
            Match m{worldTitle(), {}};
            if (holder != "Vacant") {
                take(holder);
                std::string rival = feudRival(holder);
                if (rival.empty() || !take(rival)) {
                    rival = pool.front();
                    take(rival);
                }
                m.names = {holder, rival};
            } else {
                m.names = {pool[0], pool[1]};
                take(m.names[0]), take(m.names[1]);
            }
            top.push_back(m);
        } else if (ready && pool.size() >= 2) {
            // Without his title at stake, the champion still closes the show.
            take(holder);
            const std::string rival = pool.front();
            take(rival);
            top.push_back({"None", {holder, rival}});
        }
        for (size_t i = 0; i < pool.size() && static_cast<int>(top.size()) < matches;) {
            const std::string name = pool[i];
            const std::string rival = feudRival(name);
            if (!rival.empty() && std::find(pool.begin(), pool.end(), rival) != pool.end()) {
                take(name), take(rival);
                top.push_back({"None", {name, rival}});
                continue;
            }
            ++i;
        }
        while (static_cast<int>(top.size()) < matches && pool.size() >= 2) {
            top.push_back({"None", {pool[0], pool[1]}});
            pool.erase(pool.begin(), pool.begin() + 2);
        }
        return {top.rbegin(), top.rend()};
    }

    bool bookMatch(const Match& m) {
        auto& b = g_.booking;
        if (!hands_.pick(b.matchtype, "Singles")) return false;
        if (b.titleonline.enabled && !hands_.pick(b.titleonline, m.title)) return false;
        if (b.titleonline.enabled) hands_.pick(b.titleonline, "None");  // the title was withdrawn
        if (!hands_.pick(b.stipulation, bestStipulation())) return false;
        g_.dispatch([&] { b.chooseParticipants.click(); });
        for (const std::string& name : m.names)
            if (!hands_.book(name)) return false;
        if (g_.desktop.top() != &g_.lineup) return false;
        g_.dispatch([&] { g_.lineup.ok.click(); });
        ++hands_.matches;
        return true;
    }

    // The stipulation offered that adds the most to the show while the crowd
    // still cares for it; "None" when none does.
    std::string bestStipulation() const {
        std::string best = "None";
        double most = 0;
        for (const std::string& item : g_.booking.stipulation.items) {
            const shownight::Stipulation* s = shownight::findstipulation(item);
            if (!s) continue;
            const double interest = state::val(g_.world.*s->pop);
            if (interest > 0 && interest + s->entBonus > most) most = interest + s->entBonus, best = item;
        }
        return best;
    }

    int cheapestVenue() {
        int best = 1;
        double cost = 1e300;
        for (int k = 1; k <= 16; ++k) {
            std::string digits = g_.venue.row(k).hireCost.caption;
            digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
            if (state::val(digits) < cost) cost = state::val(digits), best = k;
        }
        return best;
    }

    // The royal rumble's entrants, the best of the available list first, each
    // chosen there and added; false when "Add >>>" adds nobody.
    bool pickRumble() {
        auto& r = g_.rumble;
        for (const std::string& name : byWorth(r.availableList.items)) {
            if (g_.desktop.top() != &r) break;
            const auto& items = r.availableList.items;
            const auto at = std::find(items.begin(), items.end(), name);
            if (at == items.end()) continue;
            const std::string before = r.chosenCount.caption;
            g_.dispatch([&] { r.availableList.pick(static_cast<int>(at - items.begin())); });
            g_.dispatch([&] { r.addEntrant.click(); });
            if (g_.desktop.top() == &r && r.chosenCount.caption == before) return false;
        }
        return g_.desktop.top() != &r;
    }

    // Opens the profile of one of our wrestlers from the main screen's roster.
    bool openProfile(const std::string& name) {
        g_.dispatch([&] { g_.main.openRoster.click(); });
        return hands_.clickRow(name) && g_.desktop.top() == &g_.profile;
    }

    void vacateIfGone() {
        if (champion() == "Vacant" || find(champion())) return;
        g_.dispatch([&] { g_.main.openChampionships.click(); });
        g_.dispatch([&] { g_.champions.caption(1).click(); });
        g_.dispatch([&] { g_.titleHistory.vacateTitle.click(); });
        play::backToMain(g_);
    }

    void pushChampion() {
        const auto& pushes = g_.deals.pushList.items;
        if (champion() == "Vacant" || std::find(pushes.begin(), pushes.end(), champion()) != pushes.end()) return;
        if (openProfile(champion()) && g_.profile.togglePush.caption == "Give Push")
            g_.dispatch([&] { g_.profile.togglePush.click(); });
        play::backToMain(g_);
    }

    void buyProduction() {
        const int quality = balance() > 2000000 ? business::TvScreen::kQualities : 1;
        if (g_.tv.quality == state::text(quality)) return;
        g_.dispatch([&] { g_.main.openTv.click(); });
        g_.dispatch([&] { g_.tv.qualityButton(quality).click(); });
        g_.dispatch([&] { g_.tv.back.click(); });
    }

    void buyPpvPromotion() {
        if (g_.main.ppvpromotion != "n") return;
        const double spare = balance() - item(shell::settings::expectedBalance);
        const int level = spare > 5000000 ? 3 : spare > 0 ? 2 : spare > -5000000 ? 1 : 0;
        if (!level) return;
        g_.dispatch([&] { g_.main.openPayPerView.click(); });
        if (g_.desktop.top() == &g_.ppv) g_.dispatch([&] { g_.ppv.levelButton(level).click(); });
        play::backToMain(g_);
    }

    // Offers each wrestler whose contract runs out next month, if he is worth
    // keeping or the money is there, his card position for three years (one
    // when his morale is too low for more) at the wage his morale asks.
    void renewContracts() {
        // Next month as the contract warnings of the 7th and the 14th named it.
        const std::string& expiry = g_.main.contractnextmonth;
        std::vector<std::string> due;
        const auto& t = g_.roster.table;
        const int wrestlers = t.count() - 1;
        const bool rich = balance() > item(shell::settings::expectedBalance);
        for (int i = 1; i < t.count(); ++i)
            if (t[i].style == expiry && (state::val(t[i].pop) >= 55 || wrestlers <= kRosterSize || rich))
                due.push_back(t[i].names);
        for (const std::string& name : due)
            if (find(name) && !offerContract(name)) break;
        play::backToMain(g_);
    }

    // His card position for three years (one when his morale is too low for
    // more) at the wage his morale asks; false when no offer could be made.
    bool offerContract(const std::string& name) {
        const roster::Wrestler* w = find(name);
        if (!w) return false;
        const double morale = state::val(w->morale), wages = state::val(w->wages);
        const bool lowerCard = w->roles == "1";
        if (!openProfile(name)) return false;
        auto& n = g_.negotiation;
        g_.dispatch([&] { g_.profile.openContract.click(); });
        if (g_.desktop.top() != &n || !n.offerNewContract.visible) return false;
        g_.dispatch([&] { n.offerNewContract.click(); });
        // A lower-card worker keeps his place only by a draw on his morale;
        // the middle of the card he takes gladly.
        if (lowerCard) g_.dispatch([&] { n.roleUp.click(); });
        const double spirit = std::min(100.0, morale + (lowerCard ? 20 : 0));
        if (spirit >= 40)
            for (int k = 0; k < 2; ++k) g_.dispatch([&] { n.lengthUp.click(); });
        const double asked = spirit > 0 ? std::ceil(100 / spirit * 100) / 100 * wages : wages * 2;
        for (int k = 0; k < 2000 && state::val(n.wageoffered.caption) < asked; ++k)
            g_.dispatch([&] { n.wageUp.click(); });
        g_.dispatch([&] { n.confirmOffer.click(); });
        play::backToMain(g_);
        return true;
    }

    // The wrestler whose contract runs out first, "" when no contract reads
    // as a month and a year.
    std::string soonestExpiry() const {
        const auto& t = g_.roster.table;
        std::string soonest;
        double first = 0;
        for (int i = 1; i < t.count(); ++i) {
            const std::string& contract = t[i].style;
            const auto space = contract.find(' ');
            const auto month = state::monthIndex(contract.substr(0, space));
            if (!month || space == std::string::npos) continue;
            const double when = state::val(contract.substr(space + 1)) * 12 + static_cast<double>(*month);
            if (soonest.empty() || when < first) soonest = t[i].names, first = when;
        }
        return soonest;
    }

    // A signing on each day the talks start afresh while the roster is thin:
    // the best wrestler below the stars of the unemployed, else of the third
    // promotion, else of the rival; bid for until the permission is certain,
    // offered his place for three years at a wage over his own.
    void signFreeAgents() {
        const auto& pending = g_.negotiation.ringnames;
        if (g_.roster.table.count() - 1 + static_cast<int>(pending.size()) >= kRosterSize) return;
        const size_t before = pending.size();
        for (ui::Label* source : {&g_.main.openMoreRosters, &g_.main.openThirdRoster, &g_.main.openRivalRoster}) {
            approachBest(*source);
            if (pending.size() > before) break;
        }
        play::backToMain(g_);
    }

    // Opens a roster of outsiders and approaches its best candidate, a star
    // only when asked.
    void approachBest(ui::Label& source, bool stars = false) {
        auto& o = g_.otherRosters;
        play::backToMain(g_);
        g_.dispatch([&] { source.click(); });
        if (g_.desktop.top() != &o) return;
        int bestPage = -1, bestRow = 0;
        double most = 0;
        const auto& negos = g_.main.negos;
        const auto& pending = g_.negotiation.ringnames;
        // Every page once, to the wrap back to the first; no roster shown has
        // more pages than all of them together.
        const auto& w = g_.world;
        const int pages = (w.wcw.count() + w.wwf.count() + w.ecw.count() + w.other.count()) / otherrosters::kRows + 1;
        for (int page = 0; page < pages; ++page) {
            for (int k = 1; k <= otherrosters::kRows; ++k) {
                const auto& row = o.row(k);
                const std::string& name = row.name.caption;
                // A star's permission is a long shot at any price.
                if (name.empty() || (!stars && state::val(row.pop.caption) > 90) ||
                    std::find(negos.begin(), negos.end(), name) != negos.end() ||
                    std::find(pending.begin(), pending.end(), name) != pending.end())
                    continue;
                const double value = state::val(row.pop.caption) * 2 + state::val(row.ent.caption);
                if (value > most) most = value, bestPage = page, bestRow = k;
            }
            g_.dispatch([&] { o.nextPage.click(); });
            if (o.pagenum == "1") break;
        }
        if (bestPage < 0) return;
        for (int turn = 0; turn < bestPage; ++turn) g_.dispatch([&] { o.nextPage.click(); });
        g_.dispatch([&] { o.row(bestRow).name.click(); });
        if (g_.desktop.top() != &g_.outsideProfile) return;
        auto& n = g_.negotiation;
        g_.dispatch([&] { g_.outsideProfile.approachToSign.click(); });
        for (int bid = 0; bid < 3 && n.confirmOffer.visible; ++bid) {
            for (int k = 0; k < 10; ++k) g_.dispatch([&] { n.wageUp.click(); });
            g_.dispatch([&] { n.confirmOffer.click(); });
        }
        if (n.leave.caption == "OK") {
            g_.dispatch([&] { n.leave.click(); });
            for (int k = 0; k < 2; ++k) g_.dispatch([&] { n.lengthUp.click(); });
            const double wage = state::val(n.wageoffered.caption) * 1.5;
            for (int k = 0; k < 2000 && state::val(n.wageoffered.caption) < wage; ++k)
                g_.dispatch([&] { n.wageUp.click(); });
            g_.dispatch([&] { n.confirmOffer.click(); });
        }
    }

    // Feuds that have lost a member or cooled are ended; then, up to three at
    // a time, the champion and the best wrestlers are set against each other.
    void useFeuds() {
        auto& f = g_.feuds;
        g_.dispatch([&] { g_.main.openFeuds.click(); });
        if (g_.desktop.top() != &f) return;
        int running = 0;
        for (int n = 1; n <= feuds::kSlots; ++n) {
            auto slot = f.slot(n);
            if (slot.heading.caption.empty()) continue;
            bool gone = false;
            for (const std::string* m : {&slot.a, &slot.b, &slot.c, &slot.d}) gone = gone || (!m->empty() && !find(*m));
            if (gone || slot.heat.colour() == feuds::kCooling)
                g_.dispatch([&] { slot.heading.click(); });
            else
                ++running;
        }
        std::vector<std::string> free;
        for (const std::string& name : bestFirst())
            if (std::find(f.feudList.begin(), f.feudList.end(), name) == f.feudList.end()) free.push_back(name);
        auto champ = std::find(free.begin(), free.end(), champion());
        if (champ != free.end()) std::rotate(free.begin(), champ, champ + 1);
        for (size_t i = 0; running < 3 && i + 1 < free.size(); i += 2, ++running) {
            g_.dispatch([&] { f.heading.click(); });
            if (g_.desktop.top() != &g_.roster) break;
            if (!hands_.clickRow(free[i]) || !hands_.clickRow(free[i + 1])) break;
        }
        play::backToMain(g_);
    }
};

}  // namespace bench
