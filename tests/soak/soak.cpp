#include "soak/soak.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "booking/match_definition.h"
#include "events/royal_rumble.h"
#include "game/game.h"
#include "market/news_lines.h"
#include "platform/files.h"
#include "platform/random_dice.h"
#include "saves/format.h"
#include "saves/load_game.h"
#include "saves/save_folder.h"
#include "saves/save_game.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shell/shownights.h"
#include "shell/startup.h"
#include "soak/daily_checks.h"
#include "state/value.h"
#include "support/harness.h"
#include "support/play.h"
#include "support/scaled_rosters.h"
#include "support/sensible_player.h"

namespace soak {

namespace {

namespace fs = std::filesystem;

// Answers every box by the player's dice: OK, Yes or No, and one of the
// texts a player might type, awkward ones included. In a sensible career,
// as the benchmark's player answers.
struct ChanceDialogs : platform::Dialogs {
    platform::Dice& dice;
    int boxes = 0;
    explicit ChanceDialogs(platform::Dice& d) : dice(d) {}
    int shortCards = 0, notHeld = 0;
    bool sensible = false;
    bench::PlayerDialogs player;
    platform::Answer message(const std::string& text, platform::Buttons buttons, const std::string& title) override {
        ++boxes;
        shortCards += text == booking::kCardEndsHere;
        notHeld += text == booking::kNoShowTonight;
        if (sensible) return player.message(text, buttons, title);
        if (buttons == platform::Buttons::Ok) return platform::Answer::Ok;
        return dice.draw(2) == 1 ? platform::Answer::Yes : platform::Answer::No;
    }
    std::string input(const std::string& prompt, const std::string& title, const std::string& text) override {
        ++boxes;
        if (sensible) return player.input(prompt, title, text);
        static const std::vector<std::string> typed = {"Soak",    "",  "..", "a/b",         "wwf.qx1",
                                                       "1000",    "-5", "0", "Soak \"Two\", Jr.", "  Soak  "};
        return typed[dice.draw(static_cast<int>(typed.size())) - 1];
    }
};

struct Failure {
    std::string what;
};

void expect(bool ok, const std::string& what) {
    if (!ok) throw Failure{what};
}

std::vector<std::string> savedTexts(game::Game& g) {
    std::vector<std::string> out;
    for (const auto& f : saves::savedFiles()) out.push_back(saves::fileText(g, f));
    return out;
}

// What the news of every contract run out says after the name.
const std::string_view kExpired = [] {
    const std::string_view tail = market::kExpiredAndSignedNews.substr(std::string_view("<name>").size());
    return tail.substr(0, tail.find('<'));
}();

std::string captionOf(const ui::Control* c) {
    if (auto* l = dynamic_cast<const ui::Label*>(c)) return l->caption;
    if (auto* b = dynamic_cast<const ui::Button*>(c)) return b->caption;
    return {};
}

bool live(const ui::Control& c) { return c.visible && c.enabled && c.onClick; }

// The captions a player reads as the way off a screen.
bool leadsBack(const std::string& caption) {
    return caption.starts_with("Back") || caption.starts_with("Cancel") || caption == "OK";
}

// A screen's name and what it offers to click, for a failure.
std::string describe(const ui::Screen& s) {
    std::string offers;
    for (const ui::Control* c : s.controls())
        if (live(*c))
            offers += (offers.empty() ? "" : ", ") + (captionOf(c).empty() ? c->name() : "\"" + captionOf(c) + "\"");
    return s.name() + (offers.empty() ? ", which offers nothing to click" : ", which offers " + offers);
}

class Player {
public:
    Player(const Options& o, Figures& f)
        : options_(o),
          figures_(f),
          folder_(testing_support::scratchRoot() /
                  ("brawlhaven_soak_" + std::to_string(::getpid()) + "_" + std::to_string(o.seed))),
          gameDice_(o.seed),
          playerDice_(o.seed * 2654435761u + 97),
          dialogs_(playerDice_),
          files_(folder_) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (auto& e : fs::directory_iterator(testing_support::shippedData()))
            if (e.is_regular_file()) fs::copy_file(e.path(), folder_ / e.path().filename());
        scaled_ = play::scaleRosters(folder_, o.scale);
    }
    ~Player() {
        player_.reset();
        checks_.reset();
        game_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    std::string run() {
        std::string failure;
        try {
            expect(scaled_, "the shipped rosters could not be grown " + std::to_string(options_.scale) + "-fold");
            newGame();
            for (day_ = 1; day_ <= options_.days; ++day_) {
                playDay();
                figures_.days = day_;
                longestReign();
                if (options_.verbose && game().main.number == "1")
                    std::printf("day %d: %s, balance %s, %d on the roster; %d nights, %d matches, %d actions\n", day_,
                                game().main.fulldate.caption.c_str(), game().main.balance.caption.c_str(),
                                game().roster.table.count() - 1, figures_.nights, figures_.matches, figures_.actions);
            }
        } catch (const Failure& f) {
            failure = where() + f.what;
        } catch (const std::exception& e) {
            failure = where() + "an exception: " + e.what();
        }
        if (game_) endCareer();
        figures_.boxes = dialogs_.boxes;
        figures_.shortCards = dialogs_.shortCards;
        figures_.notHeld = dialogs_.notHeld;
        return failure;
    }

private:
    game::Game& game() { return *game_; }
    int draw(int n) { return playerDice_.draw(n); }

    std::string where() {
        std::ostringstream s;
        s << "seed " << options_.seed << ", day " << day_;
        if (game_) s << " (" << game().main.fulldate.caption << ")";
        s << ": replay with BRAWLHAVEN_SOAK_SEED=" << options_.seed << " BRAWLHAVEN_SOAK_DAYS=" << day_ << ": ";
        return s.str();
    }

    std::unique_ptr<game::Game> freshGame() {
        auto g = std::make_unique<game::Game>(platform::Services{gameDice_, dialogs_, clock_, pictures_, files_});
        // Started as the program starts: the disclaimer and the credits wait out their timers.
        g->dispatch([&] { shell::startProgram(*g); });
        for (ui::Timer* t : {&g->startup.disclaimerTimer, &g->startup.creditsTimer})
            g->dispatch([t] { t->fire(); });
        expect(g->desktop.top() == &g->world, "the program did not reach the title screen");
        return g;
    }

    void newGame() {
        if (game_) endCareer();
        player_.reset();
        checks_.reset();
        game_ = freshGame();
        ++figures_.newGames;
        sensible_ = options_.booker == Booker::sensible || (options_.booker == Booker::bySeed && draw(3) > 1);
        dialogs_.sensible = sensible_;
        figures_.sensibleCareers += sensible_;
        careerFrom_ = day_;
        // Three to twelve years of 365 days, each length as likely, unless
        // the board sacks him first.
        careerYears_ = sensible_ ? 2 + draw(10) : 0;
        auto& g = game();
        for (int tries = 0; g.desktop.top() != &g.promotionChoice; ++tries) {
            expect(tries < 50, "the new game never reached the promotion choice");
            g.dispatch([&] { g.world.startNewGame.click(); });
        }
        auto& choice = g.promotionChoice;
        g.dispatch([&] { (draw(2) == 1 ? choice.firstLogo : choice.secondLogo).click(); });
        expect(g.desktop.top() == &g.main, "the new game did not reach the main screen");
        careerStart_ = g.main.fulldate.caption;
        follow();
    }

    // The checks, and the sensible booker in his career, on the game now played.
    void follow() {
        checks_.emplace(game());
        if (sensible_) player_ = std::make_unique<bench::SensiblePlayer>(game());
    }

    // The career played so far: the longest yet?
    void endCareer() {
        const int days = std::min(day_, options_.days) - careerFrom_;
        if (days <= figures_.longestCareer) return;
        figures_.longestCareer = days;
        figures_.longestCareerSpan = careerStart_ + " to " + game().main.fulldate.caption +
                                     (sensible_ ? ", booked sensibly" : ", booked at random");
    }

    void longestReign() {
        if (game().ended()) return;
        const auto& h = game().titleHistory;
        for (const std::string* reign : {&h.currentreign1, &h.currentreign2, &h.currentreign3, &h.currentreign4,
                                         &h.currentreign5, &h.currentreign6})
            figures_.longestReign = std::max(figures_.longestReign, state::whole(state::val(*reign)));
    }

    // What the player may do on the screen on top: click, pick, type, press
    // a key or let a timer tick. Never "Exit", and the day moves on only
    // when the player means it to. False when the screen offers nothing.
    bool act() {
        auto& g = game();
        ui::Screen* s = g.desktop.top();
        if (!s) return false;
        struct Action {
            std::string label;
            std::function<void()> run;
        };
        std::vector<Action> actions;
        auto pickFrom = [&](ui::Control* c, size_t items, auto pick) {
            if (items > 0 && c->onClick)
                actions.push_back({c->name(), [this, items, pick] { pick(draw(static_cast<int>(items)) - 1); }});
        };
        for (ui::Control* c : s->controls()) {
            if (!c->visible || !c->enabled || c == &g.main.exitGame || c == &g.main.nextDay ||
                c == &g.world.exitGame)
                continue;
            if (auto* combo = dynamic_cast<ui::ComboBox*>(c))
                pickFrom(c, combo->items.size(), [combo](int i) { combo->pick(i); });
            else if (auto* list = dynamic_cast<ui::ListBox*>(c))
                pickFrom(c, list->items.size(), [list](int i) { list->pick(i); });
            else if (auto* box = dynamic_cast<ui::TextBox*>(c)) {
                if (box->onChange)
                    actions.push_back({c->name(), [this, box] { box->type(draw(2) == 1 ? "Soak" : "12"); }});
            } else if (c->onClick) {
                actions.push_back({c->name(), [c] { c->click(); }});
            }
        }
        if (s->onKeyDown)
            actions.push_back({"a key", [this, s] { s->keyDown(draw(2) == 1 ? ui::Key::Space : ui::Key::Enter); }});
        for (ui::Timer* t : s->timers())
            if (t->enabled) actions.push_back({t->name(), [t] { t->fire(); }});
        if (actions.empty()) return false;
        const Action& chosen = actions[draw(static_cast<int>(actions.size())) - 1];
        if (options_.trace) std::printf("  day %d: %s %s\n", day_, s->name().c_str(), chosen.label.c_str());
        ++figures_.actions;
        g.dispatch(chosen.run);
        noteRetirements();
        return true;
    }

    void noteRetirements() { checks_->noteRetirements(); }

    [[noreturn]] void stuck(const ui::Screen& s) { throw Failure{"no way on from the screen " + describe(s)}; }

    void press(ui::Control& c) {
        game().dispatch([&] { c.click(); });
        noteRetirements();
    }

    // Back to the main screen by the screens' own controls, playing to its
    // end any show night under way.
    void toMain() {
        auto& g = game();
        const ui::Screen* last = nullptr;
        size_t newsLeft = g.news.newslist.size();
        for (int same = 0; !g.ended() && g.desktop.top() != &g.main;) {
            ui::Screen* s = g.desktop.top();
            expect(s != nullptr, "no screen is open");
            // Each line of the news read is a step on: a big roster's day can bring hundreds.
            same = s == last && g.news.newslist.size() >= newsLeft ? same + 1 : 0;
            newsLeft = g.news.newslist.size();
            last = s;
            if (same > 200) stuck(*s);
            wayOn(*s);
        }
    }

    // One step on from the screen on top, as a player takes it.
    void wayOn(ui::Screen& s) {
        auto& g = game();
        play::Booker booker{g, [this](int n) { return draw(n) - 1; }};
        if (&s == &g.booking) {
            auto& b = g.booking;
            if (options_.beforeBooking) options_.beforeBooking(g);
            // Now and then a tournament in place of the standard show, for a title or none.
            if (live(b.chooseTournament) && draw(4) == 1) press(b.chooseTournament);
            if (b.tournamentTitleCombo.visible) {
                if (!booker.pickAny(b.tournamentTitleCombo)) stuck(s);
                return;
            }
            if (g.desktop.top() != &b) return;
            const bool booked = booker.bookMatch();
            figures_.matches += booker.matches;
            noteRetirements();
            if (!booked) stuck(*g.desktop.top());
        } else if (&s == &g.roster && g.main.booking == "t") {
            // A tournament's entrants, picked one by one.
            tournament_ = true;
            if (!booker.bookEntrant()) stuck(*g.desktop.top());
        } else if (&s == &g.roster && g.main.booking == "f") {
            // A feud's wrestlers, each outside any feud.
            std::vector<std::string> free;
            const auto& feuding = g.feuds.feudList;
            for (int i = 1; i < g.roster.table.count(); ++i)
                if (const std::string& name = g.roster.table[i].names;
                    std::find(feuding.begin(), feuding.end(), name) == feuding.end())
                    free.push_back(name);
            if (free.empty() || !booker.clickRow(free[draw(static_cast<int>(free.size())) - 1])) stuck(s);
            noteRetirements();
        } else if (&s == &g.lineup) {
            press(g.lineup.ok);
            ++figures_.matches;
        } else if (&s == &g.venue) {
            press(g.venue.row(draw(16)).venue);
        } else if (&s == &g.show) {
            auto& show = g.show;
            press(show.viewTournamentHighlights.visible ? show.viewTournamentHighlights
                  : draw(2) == 1                        ? show.viewHighlights
                                                        : show.skipToResults);
        } else if (&s == &g.playback) {
            // The night's lines, one per Space.
            for (int lines = 0; g.desktop.top() == &s; ++lines) {
                if (lines == 100000) stuck(s);
                g.dispatch([&] { s.keyDown(draw(2) == 1 ? ui::Key::Space : ui::Key::Enter); });
            }
        } else if (&s == &g.rumble && live(g.rumble.addEntrant)) {
            // The rumble's entrants, one "Add >>>" each, until it starts.
            rumble_ = true;
            booker.addRumbleEntrant();
            noteRetirements();
        } else {
            leave(s);
        }
    }

    // Any other screen: mostly its way back, else whatever it offers (a
    // screen may want a choice finished first).
    void leave(ui::Screen& s) {
        std::vector<ui::Control*> back;
        for (ui::Control* c : s.controls())
            if (live(*c) && leadsBack(captionOf(c))) back.push_back(c);
        if (!back.empty() && draw(3) > 1)
            press(*back[draw(static_cast<int>(back.size())) - 1]);
        else if (!act())
            stuck(s);
    }

    void playDay() {
        // A random career wanders through the menu, then back to the main screen.
        for (int n = sensible_ ? 0 : draw(12) - 1; n > 0 && !game().ended(); --n) act();
        toMain();
        if (!game().ended()) nextDay();
        if (!game().ended()) {
            const ui::Screen* s = game().desktop.top();
            if (s == &game().booking || (s == &game().roster && game().main.booking == "t")) {
                ++figures_.nights;
                ++figures_.unfilled;  // until the night is played through
                tournament_ = rumble_ = false;
                if (sensible_) playSensibly();
                toMain();
                --figures_.unfilled;
                figures_.tournaments += tournament_;
                figures_.rumbles += rumble_;
            }
        }
        toMain();
        if (game().ended()) {
            // Sacked by the board or a failed challenge: a new career.
            newGame();
            return;
        }
        if (sensible_) {
            player_->manage();
            noteRetirements();
            toMain();
        }
        check();
        if (options_.roundTripEvery > 0 && day_ % options_.roundTripEvery == 0) roundTrip();
        if (draw(45) == 1) reload();
        // A sensible player moves on after his career's years, so that a long
        // soak plays both promotions and several careers.
        if (sensible_ && day_ - careerFrom_ >= careerYears_ * 365) newGame();
    }

    // Next Day, and what it brought: a New Year, retirements and contracts run out.
    void nextDay() {
        auto& g = game();
        std::multiset<std::string> news(g.news.newslist.begin(), g.news.newslist.end());
        g.dispatch([&] { g.main.nextDay.click(); });
        noteRetirements();
        if (g.ended()) return;
        figures_.newYears += g.main.number == "1" && g.main.month == "January";
        std::vector<std::string> now = g.news.newslist;
        if (g.desktop.top() == &g.news) now.push_back(g.news.news.caption);
        for (const std::string& line : now) {
            if (const auto old = news.find(line); old != news.end()) {
                news.erase(old);
                continue;
            }
            figures_.retirements += line.ends_with(DailyChecks::kRetired);
            figures_.contractsRunOut += line.find(kExpired) != std::string::npos;
        }
    }

    // Tonight booked by the benchmark's player, to the main screen.
    void playSensibly() {
        auto& g = game();
        const bool show = g.desktop.top() == &g.booking;
        tournament_ = !show;
        rumble_ = show && shell::isppvsunday(g) && events::royalrumbletonight(g);
        const int booked = player_->matches();
        const bool played = show ? player_->playNight() : player_->playTournament();
        figures_.matches += player_->matches() - booked;
        noteRetirements();
        if (!played)
            throw Failure{"the sensible booker could not play the night through, on the screen " +
                          describe(*g.desktop.top())};
    }

    void check() {
        const std::string failure = checks_->check();
        expect(failure.empty(), failure);
    }

    // Saved, loaded into a fresh game and saved again: the same files.
    void roundTrip() {
        const auto before = savedTexts(game());
        expect(saves::saveUnlisted(game(), "soak round trip"), "the game could not be saved");
        auto loaded = freshGame();
        loaded->main.whichsave = "soak round trip";
        bool ok = false;
        loaded->dispatch([&] { ok = saves::loadgame(*loaded); });
        expect(ok, "a saved game did not load");
        const auto after = savedTexts(*loaded);
        for (size_t f = 0; f < before.size(); ++f)
            expect(before[f] == after[f], std::string("saved, loaded and saved again, ") + saves::savedFiles()[f].name +
                                              " differs");
        ++figures_.roundTrips;
    }

    // The player quits and loads the game saved a moment ago.
    void reload() {
        game().main.whichsave = "soak";
        expect(saves::savegame(game(), "soak.sav"), "the game could not be saved");
        auto loaded = freshGame();
        loaded->main.whichsave = "soak";
        bool ok = false;
        loaded->dispatch([&] { ok = saves::loadgame(*loaded); });
        expect(ok, "a saved game did not load");
        player_.reset();
        checks_.reset();
        game_ = std::move(loaded);
        ++figures_.loads;
        follow();
    }

    const Options& options_;
    Figures& figures_;
    fs::path folder_;
    bool scaled_ = true;
    platform::RandomDice gameDice_, playerDice_;
    ChanceDialogs dialogs_;
    platform::FixedClock clock_{{2026, 12, 12, 10, 30, 0}};
    platform::SignaturePictures pictures_;
    platform::Files files_;
    std::unique_ptr<game::Game> game_;
    std::optional<DailyChecks> checks_;
    std::unique_ptr<bench::SensiblePlayer> player_;  // in a sensible career
    bool sensible_ = false;
    int careerFrom_ = 0;  // the soak's day the career began
    int careerYears_ = 0;  // how many years of 365 days a sensible career lasts
    std::string careerStart_;
    int day_ = 0;
    bool tournament_ = false, rumble_ = false;  // tonight's show held one
};

}  // namespace

std::string run(const Options& options, Figures& figures) {
    Player p(options, figures);
    return p.run();
}

}  // namespace soak
