/*
 * Builds the main screen's layout and wiring in one constructor. Positions are given in twips
 * through placeTwips. Three file-local helpers give the bar boxes, the menu grid and the save
 * panel's buttons their shared style. After the layout, each clickable label's onClick is bound to
 * a function of another module. Every lambda holds the game by reference, so the game must outlive
 * the screen. The save panel's controls start hidden.
 */
#include "shell/main_screen.h"

#include "business/meeting.h"
#include "business/ppv_promotion.h"
#include "business/tv.h"
#include "contracts/news_screen.h"
#include "contracts/training_camp.h"
#include "feuds/feud_slots.h"
#include "game/game.h"
#include "market/deals.h"
#include "merchandise/pages.h"
#include "otherrosters/pages.h"
#include "roster/pages.h"
#include "saves/save_panel.h"
#include "shell/daily.h"
#include "shell/exit.h"
#include "titles/champions.h"

namespace shell {

namespace {

namespace points = ui::style::points;

void barText(ui::Label& l, ui::Align align = ui::Align::Left) {
    ui::style::boxedCaption(l);
    l.align = align;
}

// Each entry is a grid cell: column 0 to 2 picks the left edge, and rows are 630 apart for entries
// 540 tall. Column 1, row 3 gives left 3675 and top 1155 + 630 × 3 = 3045. The border is cleared
// after the style is applied.
void menuEntry(ui::Label& l, int column, int row) {
    static constexpr int lefts[] = {315, 3675, 8295};
    l.placeTwips(lefts[column], 1155 + 630 * row, 3270, 540);
    ui::style::menuEntry(l);
    l.border = false;
}

// These buttons share a left edge and size; the tops used, 5640, 6120 and 6600, step by 480 for a
// button 465 tall.
void panelButton(ui::Label& l, int top) {
    l.placeTwips(3960, top, 3015, 465);
    ui::style::menuEntry(l, points::button);
    l.visible = false;
}

}  // namespace

MainScreen::MainScreen(game::Game& game) : ui::Screen(game.desktop, "Form3") {
    topBand.placeTwips(0, 0, 11880, 900);
    topBand.filled = true;
    topBand.fillColour = ui::colour::darkBlue;
    topBand.borderWidth = 0;
    // This reads topBand.rect.h, so it must come after topBand is placed; the rule then runs along
    // the band's lower edge across the whole layout width.
    topBandRule.between(0, topBand.rect.h, ui::kLayoutWidth - 1, topBand.rect.h);
    topBandRule.width = 3;

    // Each box of the bar ends where the next begins.
    fulldate.placeTwips(120, 210, 4920, 525);
    barText(fulldate, ui::Align::Centre);
    // As tall as the balance beside it, so the two share a line.
    dollarSign.placeTwips(5040, 210, 525, 540);
    barText(dollarSign);
    // 120 + 4920 = 5040 is where the dollar sign starts, 5040 + 525 = 5565 is where the balance
    // starts, and the next boxes follow at 9030 and 10500.
    balance.placeTwips(5565, 210, 3465, 540);
    barText(balance);
    // Every rule reads an empty balance as 0: a new game whose settings leave
    // it empty, and a save of such a game, show it so.
    balance.whenEmpty = "0";
    ratingCaption.placeTwips(9030, 210, 1470, 540);
    barText(ratingCaption);
    ratingpluspercent.placeTwips(10500, 210, 1065, 540);
    barText(ratingpluspercent);

    menuEntry(openRoster, 0, 0);
    menuEntry(openFeuds, 0, 1);
    menuEntry(openChampionships, 0, 2);
    menuEntry(openTv, 0, 3);
    menuEntry(openTrainingCamp, 0, 4);
    menuEntry(exitGame, 0, 5);
    menuEntry(callMeeting, 1, 0);
    menuEntry(openDeals, 1, 1);
    menuEntry(openPushes, 1, 2);
    menuEntry(openPayPerView, 1, 3);
    menuEntry(toggleSavePanel, 1, 4);
    menuEntry(openMerchandise, 1, 5);
    menuEntry(otherRostersHeading, 2, 0);
    menuEntry(openRivalRoster, 2, 1);
    menuEntry(openThirdRoster, 2, 2);
    menuEntry(openMoreRosters, 2, 3);
    // menuEntry cleared every border; these three get theirs back.
    for (ui::Label* l : {&openRivalRoster, &openThirdRoster, &openMoreRosters}) l->border = true;
    // menuEntry is applied first for the style, and then placeTwips overrides the cell: left 8295
    // as in column 2, top 3885 below the More entry (row 3 ends at 3585), 960 tall. Reversing the
    // two calls would leave it on row 0, over the heading.
    menuEntry(nextDay, 2, 0);
    nextDay.placeTwips(8295, 3885, 3270, 960);
    nextDay.font.points = points::large;
    nextDay.border = true;

    logo.placeTwips(7320, 5160, 4230, 3225);

    saveFiles.placeTwips(360, 5640, 3495, 1455);
    saveFiles.pattern = "*sav";
    saveFiles.font.points = points::entry;
    saveFiles.visible = false;
    panelButton(saveSelected, 5640);
    panelButton(newSave, 6120);
    panelButton(deleteSave, 6600);
    savePreview.placeTwips(360, 7200, 6615, 975);
    savePreview.font.points = points::body;
    savePreview.font.bold = true;
    savePreview.foreColour = ui::colour::black;
    savePreview.backColour = ui::colour::white;
    savePreview.transparent = false;
    savePreview.visible = false;

    nextDay.onClick = [&game] { nextday(game); };
    exitGame.onClick = [&game] { confirmexit(game); };
    openRoster.onClick = [&game] { roster::showroster(game); };
    openFeuds.onClick = [&game] { feuds::openfeuds(game); };
    openChampionships.onClick = [&game] { titles::openchampions(game); };
    openTv.onClick = [&game] { business::opentv(game); };
    openTrainingCamp.onClick = [&game] { contracts::opentrainingcamp(game); };
    callMeeting.onClick = [&game] { business::callmeeting(game); };
    openDeals.onClick = [&game] { market::opendeals(game); };
    openPushes.onClick = [&game] { market::openpushes(game); };
    openPayPerView.onClick = [&game] { business::openppv(game); };
    toggleSavePanel.onClick = [&game] { saves::togglesavepanel(game); };
    openMerchandise.onClick = [&game] { merchandise::openmerchandise(game); };
    openRivalRoster.onClick = [&game] { otherrosters::openrivalroster(game); };
    openThirdRoster.onClick = [&game] { otherrosters::openthirdroster(game); };
    openMoreRosters.onClick = [&game] { otherrosters::openmorerosters(game); };
    saveFiles.onClick = [&game] { saves::choosesave(game); };
    saveSelected.onClick = [&game] { saves::saveselected(game); };
    newSave.onClick = [&game] { saves::newsave(game); };
    deleteSave.onClick = [&game] { saves::deletesave(game); };
}

}  // namespace shell
