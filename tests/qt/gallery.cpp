#include "gallery.h"

#include <iterator>

#include "business/ppv_calendar.h"
#include "contracts/news.h"
#include "contracts/training_camp.h"
#include "events/tournament_start.h"
#include "merchandise/merchandise_screen.h"
#include "merchandise/pages.h"
#include "roster/roster_screen.h"
#include "shell/settings.h"
#include "shell/shownights.h"
#include "state/value.h"

namespace gallery {

namespace {

using testing_support::TestGame;

void title(TestGame& g) {
    g.game.start();
    g.run([&] { g.game.startup.disclaimerTimer.fire(); });
    g.run([&] { g.game.startup.creditsTimer.fire(); });
}

// A new game of the first promotion, on the main screen.
void newGame(TestGame& g) {
    title(g);
    g.dialogs.expectInput("Ann", "Enter your name.");
    g.run([&] { g.game.world.startNewGame.click(); });
    g.run([&] { g.game.promotionChoice.firstLogo.click(); });
}

void click(TestGame& g, ui::Control& c) {
    g.run([&] { c.click(); });
}

// A new game saved once, so the panels have a save to show.
void savedGame(TestGame& g) {
    newGame(g);
    click(g, g.game.main.toggleSavePanel);
    g.dialogs.expectInput("Gallery", "Please enter a name for this save.").expectMessage("Save successful.");
    click(g, g.game.main.newSave);
}

// Opens a screen over the main screen as its own opener does.
void over(TestGame& g, ui::Screen& s) {
    g.run([&] {
        s.show();
        g.game.main.hide();
    });
}

void roster(TestGame& g, int view) {
    newGame(g);
    click(g, g.game.main.openRoster);
    g.run([&] { g.game.roster.viewCombo.pick(view); });
}

void profile(TestGame& g) {
    roster(g, 0);
    g.dice.then(2, 2);
    click(g, g.game.roster.row(1).name);
}

// The Monday show night opened as the main screen opens it, with the show's picture.
void mondayNight(TestGame& g) {
    newGame(g);
    g.run([&] { shell::opentvshow(g.game, shell::settings::mondayShow, shell::settings::mondayPicture); });
}

// The show screen of tonight's venue, date and crowd.
void showScreen(TestGame& g, const char* venue, const char* date, const char* crowd) {
    auto& show = g.game.show;
    show.livefrom.caption = venue;
    show.dateofshow.caption = date;
    show.attendence.caption = crowd;
    over(g, show);
}

void matchDefinition(TestGame& g) {
    mondayNight(g);
    auto& b = g.game.booking;
    click(g, b.chooseStandard);
    g.run([&] { b.matchtype.pick(1); });
    g.run([&] { b.titleonline.pick(1); });
    g.run([&] { b.stipulation.pick(0); });
}

// A tag match booked from the first fit wrestlers of the roster's first page.
void lineUp(TestGame& g) {
    matchDefinition(g);
    click(g, g.game.booking.chooseParticipants);
    int booked = 0;
    for (int k = 1; k <= roster::kRows && booked < 4; ++k) {
        if (g.game.roster.row(k).name.backColour == roster::kInjuredRow) continue;
        g.dice.then(2, 2);
        click(g, g.game.roster.row(k).name);
        if (++booked < 4) click(g, g.game.profile.bookInMatch);
    }
}

void ownNegotiation(TestGame& g) {
    profile(g);
    click(g, g.game.profile.openContract);
}

// The camp's prospect of a Wednesday, on the prospect screen.
void trainingCamp(TestGame& g) {
    newGame(g);
    g.dice.then(81, 12).then(137, 40).then(8, 3).then(36, 20);
    g.run([&] { contracts::newprospect(g.game); });
    click(g, g.game.main.openTrainingCamp);
}

void otherRoster(TestGame& g) {
    newGame(g);
    click(g, g.game.main.openRivalRoster);
}

void outsideProfile(TestGame& g) {
    otherRoster(g);
    click(g, g.game.otherRosters.row(1).name);
}

// Permission to talk to the first wrestler of the rival's roster, won with
// the first bid.
void permission(TestGame& g) {
    outsideProfile(g);
    click(g, g.game.outsideProfile.approachToSign);
    auto& n = g.game.negotiation;
    const double odds = state::val(n.prob) + (state::val(g.game.outsideProfile.pop.caption) > 90 ? 30 : 0);
    if (odds >= 2) g.dice.then(static_cast<int>(state::Int(odds)), 1);
    click(g, n.confirmOffer);
}

std::vector<State> table() {
    std::vector<State> t = {
        {"startup", [](TestGame& g) { g.game.start(); }},
        {"credits",
         [](TestGame& g) {
             g.game.start();
             g.run([&] { g.game.startup.disclaimerTimer.fire(); });
         }},
        {"title", title},
        {"title_load",
         [](TestGame& g) {
             savedGame(g);
             g.run([&] {
                 g.game.world.show();
                 g.game.main.hide();
             });
             click(g, g.game.world.openLoadPanel);
             g.run([&] { g.game.world.saveFiles.pick(0); });
         }},
        {"promotion_choice",
         [](TestGame& g) {
             title(g);
             g.dialogs.expectInput("Ann", "Enter your name.");
             g.run([&] { g.game.world.startNewGame.click(); });
             g.run([&] { g.game.promotionChoice.secondLogo.mouseMove(10, 10); });
         }},
        {"main", newGame},
        {"main_save",
         [](TestGame& g) {
             savedGame(g);
             click(g, g.game.main.toggleSavePanel);
             g.run([&] { g.game.main.saveFiles.pick(0); });
         }},
    };
    // The roster in each view of its chooser, in chooser order.
    const char* const views[] = {"all",    "upper_card",    "mid_card", "lower_card", "draw_value",
                                 "entertainment", "morale", "contract_expiry", "injuries"};
    for (int k = 0; k < int(std::size(views)); ++k)
        t.push_back({std::string("roster_") + views[k], [k](TestGame& g) { roster(g, k); }});
    const std::vector<State> rest = {
        {"profile", profile},
        {"news",
         [](TestGame& g) {
             newGame(g);
             contracts::appendnews(g.game, "Rook Calder has signed a two year contract with the promotion.");
             g.game.news.showNews();
             over(g, g.game.news);
             click(g, g.game.news.ok);
         }},
        {"training_camp", trainingCamp},
        {"camp_signing",
         [](TestGame& g) {
             trainingCamp(g);
             click(g, g.game.news.signToContract);
         }},
        {"booking_format", mondayNight},
        {"booking_match", matchDefinition},
        {"champions",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.openChampionships);
         }},
        {"title_history",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.openChampionships);
             click(g, g.game.champions.caption(1));
         }},
        {"feuds",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.openFeuds);
             // A singles feud of the roster's first two wrestlers.
             g.dialogs.expectMessage("Choose the 2 wrestlers to be involved in the feud.");
             click(g, g.game.feuds.heading);
             for (int k : {1, 2}) {
                 g.dice.then(2, 2);
                 click(g, g.game.roster.row(k).name);
             }
             g.game.feuds.heat1.setWidth(4830);  // a few shows' heat
         }},
        {"other_rosters", otherRoster},
        {"outside_profile", outsideProfile},
        {"tv",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.openTv);
         }},
        {"ppv",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.openPayPerView);
         }},
        {"meeting",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.callMeeting);
             g.run([&] { g.game.startup.keyDown(ui::Key::Space); });
         }},
        {"merchandise",
         [](TestGame& g) {
             newGame(g);
             g.run([&] { merchandise::openmerchandise(g.game); });
             // Three lines on sale, with orders of 100 to 300 items.
             auto& m = g.game.merchandise;
             for (int k = 1; k <= 3; ++k) {
                 click(g, m.addLine);
                 g.run([&] { m.addtolist.pick(1); });
                 for (int i = 0; i < k; ++i) click(g, m.row(k).orderUp);
             }
         }},
        {"profile_pick", lineUp},
        {"lineup",
         [](TestGame& g) {
             lineUp(g);
             click(g, g.game.profile.bookInMatch);
         }},
        {"negotiation_own", ownNegotiation},
        {"negotiation_offer",
         [](TestGame& g) {
             ownNegotiation(g);
             click(g, g.game.negotiation.offerNewContract);
         }},
        {"negotiation_bidding",
         [](TestGame& g) {
             outsideProfile(g);
             click(g, g.game.outsideProfile.approachToSign);
         }},
        {"negotiation_granted", permission},
        {"negotiation_outside_offer",
         [](TestGame& g) {
             permission(g);
             click(g, g.game.negotiation.leave);
         }},
        {"deals",
         [](TestGame& g) {
             newGame(g);
             auto& d = g.game.deals;
             const auto& table = g.game.roster.table;
             d.names = {table[1].names, table[2].names, table[1].names};
             d.offers = {"45000", "26000", "30500"};
             const auto& info = g.game.world.info;
             d.feds = {shell::settings::read(info, shell::settings::rivalCode), "Other",
                       shell::settings::read(info, shell::settings::thirdCode)};
             d.days = {"6", "9", "5"};
             click(g, g.game.main.openDeals);
             click(g, d.space2);
         }},
        {"pushes",
         [](TestGame& g) {
             newGame(g);
             const auto& table = g.game.roster.table;
             g.game.deals.pushList.items = {table[3].names, "Long Gone", table[1].names};
             click(g, g.game.main.openPushes);
         }},
        {"venue",
         [](TestGame& g) {
             newGame(g);
             over(g, g.game.venue);
         }},
        {"show",
         [](TestGame& g) {
             mondayNight(g);
             showScreen(g, "Live From The Scope Arena, Virginia", "Monday 7 June", "12000 (Sell-Out)");
         }},
        {"show_ppv",
         [](TestGame& g) {
             newGame(g);
             g.run([&] { business::PPV(g.game); });
             showScreen(g, "Live From The Georgia Dome", "Sunday 23 January", "40000 (Sell-Out)");
         }},
        {"playback",
         [](TestGame& g) {
             mondayNight(g);
             g.game.playback.commentary.caption = "Iron Vance & Rook Calder lock up in the centre of the ring!";
             over(g, g.game.playback);
         }},
        {"results",
         [](TestGame& g) {
             newGame(g);
             auto& r = g.game.results;
             const std::pair<const char*, const char*> card[] = {
                 {"Hardcore Match", "Titus Blackwood defeats Jonah Rook"},
                 {"Frontier Title Match", "Iron Vance defeats Rook Calder"},
                 {"No Disqualification", "Dash Ravensworth defeats Lord Percival Ashby"},
                 {"Cage Match For The Continental Title", "Grayson Volk defeats Brick Mandeville"},
                 {"Wolfridge Heavyweight Title Match", "Cassius Thorne defeats The Harbinger"},
             };
             for (int k = 1; k <= 5; ++k) {
                 r.row(k).matchtype.caption = card[k - 1].first;
                 r.row(k).match.caption = card[k - 1].second;
             }
             over(g, r);
         }},
        {"bracket",
         [](TestGame& g) {
             newGame(g);
             g.dialogs.expectMessage();
             g.run([&] { events::kingofthering(g.game); });
             for (int k = 1; k <= 8; ++k) {
                 g.dice.then(2, 2);
                 click(g, g.game.roster.row(k).name);
                 click(g, g.game.profile.bookInMatch);
             }
             // The night's venue is chosen next; the bracket stands behind it.
             g.run([&] { g.game.bracket.show(); });
         }},
        {"rumble",
         [](TestGame& g) {
             newGame(g);
             over(g, g.game.rumble);
         }},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

}  // namespace

const std::vector<State>& states() {
    static const std::vector<State> t = table();
    return t;
}

std::unique_ptr<TestGame> reach(const State& state) {
    auto g = std::make_unique<TestGame>();
    g->folder.fillFrom(testing_support::shippedData());
    state.reach(*g);
    return g;
}

}  // namespace gallery
