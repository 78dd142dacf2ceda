#include "shell/new_game.h"

#include <string>

#include "business/ratings_records.h"
#include "game/game.h"
#include "platform/files.h"
#include "roster/roster_table.h"
#include "state/lines.h"
#include "state/value.h"
#include "shell/calendar.h"
#include "shell/new_game_files.h"
#include "shell/settings.h"
#include "shell/source_roster.h"
#include "titles/champions.h"
#include "titles/champions_screen.h"

namespace shell {

void startnewgame(game::Game& game) {
    std::string name = game.dialogs.input("Enter your name.", platform::kTitle, "Player 1");
    if (name.empty()) return;

    // Everything is read before anything is stored, so a bad file leaves the
    // title screen as it was and a later try starts clean.
    auto wcw = readData(game, "wcw.qx1", SourceWrestler::kinds, true);
    if (!wcw) return;
    auto wwf = readData(game, "wwf.qx1", SourceWrestler::kinds, true);
    if (!wwf) return;
    auto ecw = readData(game, "ecw.qx1", SourceWrestler::kinds, true);
    if (!ecw) return;
    auto other = readData(game, "otherbig.qx1", SourceWrestler::kinds, true);
    if (!other) return;
    auto wcwManagers = readData(game, "wcwmanagers.qx1", kManagerColumns, false);
    if (!wcwManagers) return;
    auto wwfManagers = readData(game, "wwfmanagers.qx1", kManagerColumns, false);
    if (!wwfManagers) return;

    // A logo that fails takes back the one loaded before it.
    auto& choice = game.promotionChoice;
    const std::string firstBefore = choice.firstLogo.picture, secondBefore = choice.secondLogo.picture;
    auto logos = [&] {
        // Only the logo's line is read yet, but from a file whose lines are
        // all in their places: a line added above it would name another file.
        auto firstInfo = readInfo(game, "wwfinfo.txt");
        if (!firstInfo || !game::loadPicture(game, choice.firstLogo, settings::read(*firstInfo, settings::logoPicture)))
            return false;
        auto secondInfo = readInfo(game, "wcwinfo.txt");
        return secondInfo &&
               game::loadPicture(game, choice.secondLogo, settings::read(*secondInfo, settings::logoPicture));
    };
    if (!logos()) {
        choice.firstLogo.picture = firstBefore;
        choice.secondLogo.picture = secondBefore;
        return;
    }

    auto& world = game.world;
    world.playername = name;
    for (auto& r : *wcw) world.wcw.append(r);
    for (auto& r : *wwf) world.wwf.append(r);
    for (auto& r : *ecw) world.ecw.append(r);
    for (auto& r : *other) world.other.append(r);
    for (auto& r : *wcwManagers) {
        world.wcwmanagers.push_back(r[0]);
        world.wcwmanagersmf.push_back(r[1]);
    }
    for (auto& r : *wwfManagers) {
        world.wwfmanagers.push_back(r[0]);
        world.wwfmanagersmf.push_back(r[1]);
    }

    choice.show();
    world.hide();
}

void showpromotion(game::Game& game, Promotion promotion) {
    // Read afresh on every move; a line the file lacks reads "", and a file
    // gone missing since the choice screen opened leaves the texts as they were
    // (a box on every mouse move would never let the player go).
    auto content = game.files.read(filesOf(promotion).infoFile);
    if (!content) return;
    auto lines = state::splitLines(*content);
    game.promotionChoice.promotionName.caption = settings::read(lines, settings::fullName);
    game.promotionChoice.promotionDescription.caption = settings::read(lines, settings::description);
}

void choosepromotion(game::Game& game, Promotion promotion) {
    const PromotionFiles& p = filesOf(promotion);

    auto v = readStartValues(game, p);
    if (!v) return;
    auto info = readSettings(game, p.infoFile);
    if (!info) return;
    auto roster = readData(game, p.rosterFile, roster::Wrestler::kinds, true);
    if (!roster) return;

    auto& world = game.world;
    auto& main = game.main;
    auto& champions = game.champions;
    auto& reigns = game.titleHistory;
    auto& tv = game.tv;

    // The logo already on the choice screen, not read again from its file.
    const auto& choice = game.promotionChoice;
    main.logo.picture = (promotion == Promotion::first ? choice.firstLogo : choice.secondLogo).picture;

    main.day = (*v)[1];
    main.month = (*v)[2];
    main.number = (*v)[3];
    main.year = (*v)[4];
    main.nextppv = (*v)[5];
    world.topbeltvalue = (*v)[6];
    for (int belt = 1; belt <= titles::kBelts; ++belt) champions.holder(belt).caption = (*v)[6 + belt];
    champions.tagchamp1 = (*v)[13];
    champions.tagchamp2 = (*v)[14];
    for (int belt = 1; belt <= titles::kBelts; ++belt) champions.history(belt).push_back((*v)[14 + belt]);
    reigns.currentreign1 = (*v)[21];
    reigns.currentreign2 = (*v)[22];
    reigns.currentreign3 = (*v)[23];
    reigns.currentreign4 = (*v)[24];
    reigns.currentreign5 = (*v)[25];
    reigns.currentreign6 = (*v)[26];
    tv.opphighestrating = (*v)[27];
    tv.opplowestrating = (*v)[28];
    tv.show1aud = (*v)[29];
    tv.show2aud = (*v)[30];
    tv.ppvaud = (*v)[31];
    tv.show1att = (*v)[32];
    tv.show2att = (*v)[33];
    tv.ppvatt = (*v)[34];

    world.startday = state::val(main.number) > 28 ? "28" : main.number;
    main.openMerchandise.visible = main.day == "Saturday";

    for (auto& line : *info) world.info.push_back(line);
    main.openRivalRoster.caption = settings::read(world.info, settings::rivalCode);
    main.openTrainingCamp.caption = settings::read(world.info, settings::trainingCamp);
    world.interviewer1 = settings::read(world.info, settings::interviewer1);
    world.interviewer2 = settings::read(world.info, settings::interviewer2);
    world.federation = settings::read(world.info, settings::promotionCode);
    // The record news names the belts by their captions: this promotion's from the start.
    titles::showbeltnames(game);
    main.balance.caption = settings::read(world.info, settings::startingBalance);

    world.dayssincewin = state::text(state::val(reigns.currentreign1));

    for (auto& r : *roster) game.roster.table.append(r);

    tv.quality = p.quality;
    tv.qualityButton(static_cast<int>(state::val(p.quality))).backColour = ui::colour::yellow;
    tv.comm1a = tv.comm1b = tv.comm1c = "0";
    tv.comm2a = tv.comm2b = tv.comm2c = "0";
    business::showlongestlead(game);
    tv.commtotal1 = p.commtotal1;
    tv.commtotal2 = p.commtotal2;

    main.openThirdRoster.caption = settings::read(world.info, settings::thirdCode);
    showfulldate(game);

    main.show();
    game.promotionChoice.hide();
}

}  // namespace shell
