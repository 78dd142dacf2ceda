// The screens that close a show night, drawn as the player sees them.
#include <QImage>

#include <cstdlib>

#include "qt/window.h"
#include "qt_support.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

// Every screen here is drawn at this one size, so the scaled places that expectDrawn and inkRows
// read stay the same from one render to the next.
const QSize kSize(1280, 960);

// SetUp makes sure the one application exists before anything is drawn, and fixes the main
// screen's date fields to one known date first.
struct ShowNightScreens : ::testing::Test, TestGame {
    void SetUp() override {
        ensureApplication();
        auto& m = game.main;
        m.day = "Monday";
        m.number = "7";
        m.month = "June";
        m.year = "1999";
    }
    // The screen is shown before qtfront::render so the drawn window holds it; converting to RGB32
    // lets pixels compare as plain colours. When BRAWLHAVEN_SHOW_NIGHT_PICTURES names a folder,
    // the picture is also kept there under the screen's name.
    QImage render(ui::Screen& s) {
        s.show();
        QImage img = qtfront::render(game, kSize).convertToFormat(QImage::Format_RGB32);
        if (const char* dir = std::getenv("BRAWLHAVEN_SHOW_NIGHT_PICTURES"))
            img.save(QString::fromStdString(std::string(dir) + "/" + s.name() + ".png"));
        return img;
    }
};

// The venue screen is drawn with no captions set. The show, playback and results screens have
// their labels filled first, so each checked control has text to draw.
TEST_F(ShowNightScreens, VenueShowPlaybackAndResultsShowTheirText) {
    auto& v = game.venue;
    QImage img = render(v);
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&v.heading, &v.venueHeading, &v.hireCostHeading})
        expectDrawn(img, *c);
    // Rows run from 1 to kRows inclusive, as row() is numbered from 1.
    for (int k = 1; k <= v.kRows; ++k) {
        expectDrawn(img, v.row(k).venue);
        expectDrawn(img, v.row(k).capacity);
        expectDrawn(img, v.row(k).hireCost);
    }

    auto& show = game.show;
    show.livefrom.caption = "Live From The Scope Arena, Virginia";
    show.dateofshow.caption = "Monday 7 June";
    show.attendence.caption = "12000 (Sell-Out)";
    img = render(show);
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &show.livefrom, &show.dateofshow, &show.attendenceCaption, &show.attendence, &show.viewHighlights,
             &show.skipToResults})
        expectDrawn(img, *c);

    auto& p = game.playback;
    p.commentary.caption = "Iron Vance & Rook Calder lock up in the centre of the ring!";
    img = render(p);
    expectDrawn(img, p.commentary);
    expectDrawn(img, p.prompt);

    auto& r = game.results;
    for (int k = 1; k <= 5; ++k) {
        r.row(k).matchtype.caption = "Singles Match";
        r.row(k).match.caption = "Iron Vance defeats Rook Calder";
    }
    img = render(r);
    expectDrawn(img, r.heading);
    expectDrawn(img, r.ok);
    for (int k = 1; k <= 5; ++k) {
        expectDrawn(img, r.row(k).matchtype);
        expectDrawn(img, r.row(k).match);
    }
}

// The commentary, one line per Space: a line that wraps onto two rows stands
// as a one-row line does, so the text does not jump as the night plays. The
// bracket's box centres its lines; the playback reads them from the top of
// the place under the show's picture.
TEST_F(ShowNightScreens, AWrappedCommentaryLineStandsWhereAOneRowLineStands) {
    // References, not copies: setting c.commentary.caption changes the very label that render then
    // draws.
    struct Case {
        const char* what;
        ui::Screen& screen;
        ui::Label& commentary;
        bool centred;
    };
    const Case cases[] = {
        {"playback", game.playback, game.playback.commentary, false},
        {"bracket", game.bracket, game.bracket.commentary, true},
    };
    const char* oneRow = "Dash Ravensworth is through to the final four!";
    const char* twoRows = "Just one more place is left in the Semi Finals, and the winner of our next match will go "
                          "through!";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.commentary.caption = oneRow;
        // Each caption gets its own render; inkRows gives the first and last rows, 3 pixels inside
        // the label, that differ from its back colour.
        const auto [top1, bottom1] = inkRows(render(c.screen), c.commentary);
        c.commentary.caption = twoRows;
        const auto [top2, bottom2] = inkRows(render(c.screen), c.commentary);
        // A top of -1 would mean the one-row line drew nothing, and the comparisons below would
        // run on {-1, -1}.
        ASSERT_GE(top1, 0);
        // The wrapped line must span over 1.5 times the one-row height: ink from 500 to 516 (16
        // rows) needs the long line past 24, say 500 to 534.
        ASSERT_GT(bottom2 - top2, 1.5 * (bottom1 - top1)) << "the long line does not wrap";
        // Centred lines are compared by their midpoints, the others by their top rows, each within
        // 2 pixels.
        if (c.centred)
            EXPECT_NEAR((top2 + bottom2) / 2.0, (top1 + bottom1) / 2.0, 2) << "the wrapped line is off centre";
        else
            EXPECT_NEAR(top2, top1, 2) << "the wrapped line's first row moved";
    }
}

}  // namespace
