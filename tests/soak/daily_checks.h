#pragma once
// What must hold at the end of every game day, whoever played it: the soak
// and the new-game fuzzer hold each day to these checks. The roster's rows
// whole and numbers where numbers belong, no ring name put on a second row
// (a roster file may already name a wrestler twice: the readers take it);
// nobody lost from every roster but
// by retirement or by joining under a second ring name; the balance moved by
// the money the rules moved and nothing else; the date a day its month has,
// one step on from the last check's; the parallel lists of one store as long
// as each other; the settings whole.
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "market/news_lines.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/value.h"

namespace soak {

class DailyChecks {
public:
    // The news of a retirement after the name.
    static constexpr std::string_view kRetired = market::kRetiresNews.substr(std::string_view("<name>").size());

    // Watches the game's balance from now on (one game at a time is watched)
    // and takes today as the day the first check compares with.
    explicit DailyChecks(const game::Game& g) : g_(g) {
        shell::watchbalance([this](const game::Game& moved, double amount) {
            if (&moved == &g_) moved_ += amount, movedSize_ += std::fabs(amount);
        });
        baseline();
    }
    ~DailyChecks() { shell::watchbalance({}); }
    DailyChecks(const DailyChecks&) = delete;
    DailyChecks& operator=(const DailyChecks&) = delete;

    // Retirements told in the news waiting and in the item on the news
    // screen; called after every step that may bring or close the news.
    void noteRetirements() {
        auto note = [&](const std::string& line) {
            if (line.size() > kRetired.size() && line.ends_with(kRetired))
                retired_.insert(line.substr(0, line.size() - kRetired.size()));
        };
        for (const auto& line : g_.news.newslist) note(line);
        note(g_.news.news.caption);
    }

    // What broke since the last check, empty when everything held; the
    // next check compares with today. Called once a game day.
    std::string check() {
        std::string failure;
        try {
            checkRoster();
            checkNames();
            checkBalance();
            checkDate();
            checkLists();
        } catch (const Broken& b) {
            failure = b.what;
        }
        baseline();
        return failure;
    }

private:
    struct Broken {
        std::string what;
    };
    static void expect(bool ok, const std::string& what) {
        if (!ok) throw Broken{what};
    }

    // Where a ring name stands: the roster it is on and, on a source roster,
    // the second ring name it may join under.
    struct Standing {
        std::string roster, alterego;
    };

    // Every ring name of every roster. The player's own promotion's source
    // roster is emptied by the day and holds nobody.
    std::map<std::string, Standing> ringNames() const {
        std::map<std::string, Standing> names;
        const auto& t = g_.roster.table;
        for (int i = 1; i < t.count(); ++i) names.emplace(t[i].names, Standing{"the roster", ""});
        const std::pair<const shell::SourceRoster*, const char*> sources[] = {
            {&g_.world.wcw, "wcw"}, {&g_.world.wwf, "wwf"}, {&g_.world.ecw, "ecw"}, {&g_.world.other, "other"}};
        for (const auto& [s, label] : sources) {
            if (s == g_.world.ownRoster()) continue;
            for (int i = 1; i < s->count(); ++i) names[(*s)[i].names] = {label, (*s)[i].alterego};
        }
        return names;
    }

    // The ring names on more than one roster row.
    std::set<std::string> doubled() const {
        const auto& t = g_.roster.table;
        std::set<std::string> seen, twice;
        for (int i = 1; i < t.count(); ++i)
            if (!seen.insert(t[i].names).second) twice.insert(t[i].names);
        return twice;
    }

    void baseline() {
        doubled_ = doubled();
        balance_ = state::val(g_.main.balance.caption);
        moved_ = movedSize_ = 0;
        names_ = ringNames();
        retired_.clear();
        date_ = g_.main.calendar();
    }

    void checkRoster() const {
        const auto& t = g_.roster.table;
        expect(t.count() >= 1, "the roster lost its placeholder row");
        for (const std::string& name : doubled()) expect(doubled_.count(name), "two roster rows are named " + name);
        for (int i = 1; i < t.count(); ++i) {
            const auto& w = t[i];
            expect(!w.names.empty(), "roster row " + std::to_string(i) + " has no ring name");
            for (const std::string* column : {&w.pop, &w.ent, &w.wages, &w.values, &w.injury, &w.morale, &w.retire})
                expect(state::isPlainNumber(*column),
                       "roster row " + w.names + " holds \"" + *column + "\" where a number belongs");
        }
    }

    void checkNames() const {
        const auto now = ringNames();
        for (const auto& [name, was] : names_) {
            if (now.count(name) || retired_.count(name)) continue;
            expect(!was.alterego.empty() && was.alterego != "no" && now.count(was.alterego),
                   name + ", on " + was.roster + " yesterday, is on no roster any more and did not retire");
        }
    }

    void checkBalance() const {
        const std::string& text = g_.main.balance.caption;
        expect(state::isPlainNumber(text), "the balance reads \"" + text + "\"");
        const double expected = balance_ + moved_;
        expect(std::fabs(state::val(text) - expected) <= 1e-6 * (std::fabs(balance_) + movedSize_ + 1),
               "the balance is " + text + " after moves that make it " + state::text(expected));
    }

    // A day past its month's end would never reach the next month: no
    // pay-per-view, no month's accounts, ever again.
    void checkDate() const {
        const auto& m = g_.main;
        const std::string date = state::fulldateOf(g_.main.calendar());
        const auto last = state::lastDayOf(m.month, m.year);
        expect(last.has_value(), "the date " + date + " names no month");
        // The calendar's own judgement of the day, and a plain whole number besides.
        const double day = state::val(m.number);
        expect(!state::dayMissing(m.calendar(), "the date") && state::isPlainNumber(m.number) && day == std::floor(day),
               "the date " + date + " is a day its month lacks: " + m.month + " " + m.year + " has days 1 to " +
                   std::to_string(*last));
        state::Calendar next = date_;
        state::stepdate(next);
        expect(g_.main.calendar() == next,
               "the date " + date + " follows " + state::fulldateOf(date_) + ", one day on being " +
                   state::fulldateOf(next));
    }

    void checkLists() const {
        auto same = [](std::initializer_list<const std::vector<std::string>*> lists, const char* what) {
            for (const auto* l : lists)
                expect(l->size() == (*lists.begin())->size(),
                       std::string("the lists of ") + what + " differ in length");
        };
        const auto& n = g_.negotiation;
        same({&n.ringnames, &n.weeklywages, &n.values, &n.contractdate, &n.roles}, "the negotiations");
        same({&g_.deals.names, &g_.deals.feds, &g_.deals.offers, &g_.deals.days}, "the deals");
        same({&g_.profile.turnedlist, &g_.profile.turnedlength}, "the turns");
        const auto& m = g_.merchandise;
        same({&m.spaces, &m.made, &m.spent, &m.items}, "the merchandise");
        same({&g_.world.wcwmanagers, &g_.world.wcwmanagersmf}, "the first managers");
        same({&g_.world.wwfmanagers, &g_.world.wwfmanagersmf}, "the second managers");
        expect(static_cast<int>(g_.world.info.size()) >= shell::settings::kInfoLines, "the settings list is short");
    }

    const game::Game& g_;
    std::set<std::string> doubled_;
    double balance_ = 0, moved_ = 0, movedSize_ = 0;
    std::map<std::string, Standing> names_;
    std::set<std::string> retired_;
    state::Calendar date_;
};

}  // namespace soak
