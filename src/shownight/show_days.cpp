/*
 * Holds the three show-night rows and looks them up, by weekday through each row's canBeHeldOn or
 * for tonight through ratedOn; the first matching row wins, and null means none.
 */
#include "shownight/show_days.h"

#include "game/game.h"
#include "shell/calendar.h"

namespace shownight {

using business::TvScreen;

namespace {

// An exact, case-sensitive comparison, so any other spelling of the day carries no show.
bool monday(const std::string& day) { return day == "Monday"; }
bool sunday(const std::string& day) { return day == "Sunday"; }
bool mondayTonight(const game::Game& game) { return monday(game.main.day); }
bool sundayTonight(const game::Game& game) { return sunday(game.main.day); }

// The midweek show's month total takes another divisor than its verdict.
// The pay-per-view has no commentary team of its own: it takes the Monday show's.
const ShowDay kShowDays[] = {
    {Night::Monday, monday, mondayTonight, 660, 600, 600, &TvScreen::show1aud, &TvScreen::show1att,
     &TvScreen::commtotal1},
    {Night::Midweek, shell::eitherMidweekDay, shell::midweekShowDay, 580, 550, 675, &TvScreen::show2aud,
     &TvScreen::show2att, &TvScreen::commtotal2},
    {Night::PayPerView, sunday, sundayTonight, 950, 720, std::nullopt, &TvScreen::ppvaud, &TvScreen::ppvatt,
     &TvScreen::commtotal1},
};

}  // namespace

const ShowDay* showday(const std::string& day) {
    for (const ShowDay& s : kShowDays)
        if (s.canBeHeldOn(day)) return &s;
    // Null for a day no row accepts; the callers shown return early on it.
    return nullptr;
}

// Asks ratedOn rather than canBeHeldOn, so the midweek show is rated only when
// shell::midweekShowDay holds, not on either midweek day.
const ShowDay* ratedshow(const game::Game& game) {
    for (const ShowDay& s : kShowDays)
        if (s.ratedOn(game)) return &s;
    return nullptr;
}

bool canholdshow(const std::string& day) { return showday(day) != nullptr; }

// False on Monday, on a midweek day and on any day showday finds no row for.
bool ppvnight(const std::string& day) {
    const ShowDay* show = showday(day);
    return show && show->night == Night::PayPerView;
}

}  // namespace shownight
