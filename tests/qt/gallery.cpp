#include "gallery.h"

#include <QPainter>

#include <algorithm>
#include <iterator>

#include "angles/midweek.h"
#include "angles/monday.h"
#include "business/ppv_calendar.h"
#include "contracts/news.h"
#include "contracts/training_camp.h"
#include "events/tournament_start.h"
#include "events/royal_rumble.h"
#include "merchandise/merchandise_screen.h"
#include "merchandise/pages.h"
#include "qt/dialogs.h"
#include "qt/window.h"
#include "qt_support.h"
#include "roster/roster_screen.h"
#include "shell/settings.h"
#include "shell/shownights.h"
#include "shownight/playback.h"
#include "state/value.h"

namespace gallery {

namespace {

using testing_support::TestGame;

void title(TestGame& g) { toTitleScreen(g.game); }

// A new game of the first promotion started from the title screen, on the main screen.
void startGame(TestGame& g) {
    g.dialogs.expectInput("Ann", "Enter your name.");
    startNewGame(g.game);
}

void newGame(TestGame& g) {
    title(g);
    startGame(g);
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

// The roster with its second wrestler injured, on the black or the navy background.
void injuredRoster(TestGame& g, bool navy) {
    title(g);
    if (navy) click(g, g.game.world.changeBackground);
    startGame(g);
    g.game.roster.table[2].injury = "3";
    click(g, g.game.main.openRoster);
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

// The eight entrants picked from the roster's first fit rows, the night run
// with coins that alternate between the two men, and the bracket opened from
// the show screen.
void pickAndPlayNight(TestGame& g) {
    auto& game = g.game;
    std::vector<std::string> entrants;
    for (int k = 1; k <= roster::kRows && entrants.size() < 8; ++k) {
        if (game.roster.row(k).name.backColour == roster::kInjuredRow) continue;
        entrants.push_back(game.roster.row(k).name.caption);
        g.dice.then(2, 2);
        click(g, game.roster.row(k).name);
        if (entrants.size() < 8) click(g, game.profile.bookInMatch);
    }
    g.dialogs.expectMessage("All 8 participants in the tournament have now been chosen.");
    for (int coin = 0; coin < 8; ++coin) g.dice.then(2, 1 + coin % 2);
    if (game.main.day == "Monday") g.dice.then(static_cast<int>(state::val(game.tv.opphighestrating) -
                                                                state::val(game.tv.opplowestrating) + 1),
                                               1);
    // The stars left off the night keep their morale.
    const auto& t = game.roster.table;
    for (int i = 1; i < t.count(); ++i) {
        const double pop = state::val(t[i].pop);
        if (pop <= 70 || std::find(entrants.begin(), entrants.end(), t[i].names) != entrants.end()) continue;
        g.dice.then(pop > 90 ? 2 : pop > 80 ? 3 : 5, 2);
    }
    click(g, game.profile.bookInMatch);
    g.run([&] {
        game.show.show();
        game.venue.hide();
    });
    click(g, game.show.viewTournamentHighlights);
}

// The June PPV's King Of The Ring, its night played into the bracket.
void kingOfTheRing(TestGame& g) {
    newGame(g);
    auto& m = g.game.main;
    m.day = "Sunday";
    m.month = "June";
    g.dialogs.expectMessage();
    g.run([&] { events::kingofthering(g.game); });
    pickAndPlayNight(g);
}

// The King Of The Ring's bracket after some lines of its commentary.
void kingOfTheRingAfter(TestGame& g, int lines) {
    kingOfTheRing(g);
    for (int line = 0; line < lines; ++line) g.run([&] { g.game.bracket.keyDown(ui::Key::Space); });
}

// The royal rumble's set-up as the January PPV's last match opens it.
void rumbleSetup(TestGame& g) {
    newGame(g);
    g.run([&] {
        events::royalrumblesetup(g.game);
        g.game.main.hide();
    });
}

// Picks from the top of the available list: a few, or all it takes.
void rumblePicks(TestGame& g, int picks) {
    auto& r = g.game.rumble;
    for (int k = 0; k < picks && r.visible(); ++k) {
        g.run([&] { r.availableList.pick(0); });
        click(g, r.addEntrant);
    }
}

// A rumble of thirty (or of every fit wrestler) and its results view after
// the night: entrants drawn from the middle of those left, no one thrown
// out before all are in.
void rumbleResults(TestGame& g) {
    rumbleSetup(g);
    auto& r = g.game.rumble;
    const int n = std::min(30, static_cast<int>(r.availableList.items.size()));
    for (int i = n; i >= 1; --i) {
        g.dice.then(i, (i + 1) / 2);
        if (n - i >= 2) g.dice.then(2, 2).then(2, 2);
    }
    for (int m = n; m >= 2; --m) g.dice.then(m, (m + 1) / 2).then(m - 1, m / 2);
    g.dialogs.expectMessage("All wrestlers in this year's Royal Rumble have now been chosen.");
    rumblePicks(g, n);
    g.run([&] {
        r.show();
        g.game.venue.hide();
    });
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
        {"title_load_stopped",
         [](TestGame& g) {
             // A save stopped before its index file moved out, which cannot be read.
             savedGame(g);
             std::filesystem::create_symlink("Gallery.sav:new", g.files.path("Gallery/Gallery.sav:new"));
             g.run([&] {
                 g.game.world.show();
                 g.game.main.hide();
             });
             click(g, g.game.world.openLoadPanel);
             g.run([&] { g.game.world.saveFiles.pick(0); });
         }},
        {"title_load_index_folder",
         [](TestGame& g) {
             // A folder of the player's under an index file's name, listed before the save.
             savedGame(g);
             std::filesystem::create_directory(g.files.path("Album.sav"));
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
             toPromotionChoice(g.game);
             g.run([&] { g.game.promotionChoice.secondLogo.mouseMove(10, 10); });
         }},
        {"main", newGame},
        {"main_save",
         [](TestGame& g) {
             savedGame(g);
             click(g, g.game.main.toggleSavePanel);
             g.run([&] { g.game.main.saveFiles.pick(0); });
         }},
        {"main_save_folder_a_file",
         [](TestGame& g) {
             // The save's folder replaced by a file of the player's: the entry says why it cannot load.
             savedGame(g);
             std::filesystem::remove_all(g.files.path("Gallery"));
             g.files.write("Gallery", "notes");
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
        {"roster_injured_black", [](TestGame& g) { injuredRoster(g, false); }},
        {"roster_injured_navy", [](TestGame& g) { injuredRoster(g, true); }},
        {"profile", profile},
        {"box_message", savedGame, true},
        {"box_refused_name",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.toggleSavePanel);
             g.dialogs.expectInput(std::string(300, 'x')).expectMessage();
             click(g, g.game.main.newSave);
         },
         true},
        {"box_damaged_file",
         [](TestGame& g) {
             // A description that lost its closing quote, with a tab, as a hand edit leaves it.
             std::string roster = g.files.read("wwf.qx1").value_or("");
             const auto open = roster.find('"', roster.find('\n'));
             roster.replace(roster.find('"', open + 1), 1, "\t");
             g.files.write("wwf.qx1", roster);
             title(g);
             g.dialogs.expectInput("Ann", "Enter your name.").expectMessage();
             click(g, g.game.world.startNewGame);
         },
         true},
        {"box_input",
         [](TestGame& g) {
             newGame(g);
             click(g, g.game.main.toggleSavePanel);
             g.dialogs.expectInput("");
             click(g, g.game.main.newSave);
         },
         true},
        {"box_question",
         [](TestGame& g) {
             savedGame(g);
             click(g, g.game.main.toggleSavePanel);
             g.run([&] { g.game.main.saveFiles.pick(0); });
             g.dialogs.expectQuestion(false);
             click(g, g.game.main.deleteSave);
         },
         true},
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
        {"merchandise_add",
         [](TestGame& g) {
             newGame(g);
             g.run([&] { merchandise::openmerchandise(g.game); });
             click(g, g.game.merchandise.addLine);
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
        {"playback_midweek",
         [](TestGame& g) {
             newGame(g);
             g.run([&] { shell::opentvshow(g.game, shell::settings::midweekShow, shell::settings::midweekPicture); });
             // A Face against a Heel, neither managed, in feud slot 3: a draw
             // of 3 plays its segment first, and 11 of 11 makes it the weapon.
             auto slot = g.game.feuds.slot(3);
             slot.a = "Cassius Thorne";
             slot.b = "Brick Mandeville";
             g.dice.then(4, 3).then(11, 11);
             g.run([&] { angles::midweekangles(g.game); });
             over(g, g.game.show);
             click(g, g.game.show.viewHighlights);
             for (int i = 0; i < 2; ++i) g.run([&] { g.game.playback.keyDown(ui::Key::Space); });
         }},
        {"playback_story",
         [](TestGame& g) {
             // A Monday main event's story, played as the player reaches its first scene.
             mondayNight(g);
             auto& b = g.game.booking;
             b.matchtype.text = "Singles";
             b.stipulation.text = "No Disqualification";
             b.titleonline.text = "None";
             g.game.night.wrestler1 = g.game.roster.table[1].names;
             g.game.night.wrestler2 = g.game.roster.table[2].names;
             g.game.night.weapon2 = g.game.roster.table[2].weapon;
             g.run([&] { angles::mondayangles(g.game); });
             g.run([&] { shownight::viewhighlights(g.game); });
             g.run([&] { shownight::playbackkey(g.game, ui::Key::Space); });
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
             // The King Of The Ring in its quarter-finals: two semi-finalists revealed.
             kingOfTheRingAfter(g, 18);
         }},
        {"bracket_wrapped",
         [](TestGame& g) {
             // The line that reveals the third semi-finalist, two rows long.
             kingOfTheRingAfter(g, 19);
         }},
        {"bracket_end",
         [](TestGame& g) {
             // A one-night tournament for a belt, its last line on screen.
             mondayNight(g);
             g.game.main.day = "Monday";
             click(g, g.game.booking.chooseTournament);
             g.dialogs.expectMessage();
             g.run([&] { g.game.booking.tournamentTitleCombo.pick(1); });
             pickAndPlayNight(g);
             while (!g.game.bracket.commentaryLines.empty())
                 g.run([&] { g.game.bracket.keyDown(ui::Key::Space); });
         }},
        {"rumble",
         [](TestGame& g) {
             rumbleSetup(g);
             rumblePicks(g, 5);
             g.run([&] { g.game.rumble.availableList.pick(2); });
         }},
        {"rumble_results", rumbleResults},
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

QImage draw(const State& state, TestGame& g, QSize size) {
    QImage img = qtfront::render(g.game, size);
    const auto& shown = g.dialogs.shown();
    if (!state.box || shown.empty()) return img;
    using Shown = platform::ScriptedDialogs::Shown;
    const Shown& last = shown.back();
    const auto kind = last.kind == Shown::Input      ? qtfront::GameBox::Kind::Input
                      : last.kind == Shown::Question ? qtfront::GameBox::Kind::Question
                                                     : qtfront::GameBox::Kind::Message;
    const double scale = std::min(size.width() / double(ui::kLayoutWidth), size.height() / double(ui::kLayoutHeight));
    qtfront::GameBox box(nullptr, kind, last.text, last.title, last.defaultText, scale, size);
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    const QImage shot = box.grab().toImage();
    box.hide();
    QPainter p(&img);
    p.drawImage((img.width() - shot.width()) / 2, (img.height() - shot.height()) / 2, shot);
    return img;
}

}  // namespace gallery
