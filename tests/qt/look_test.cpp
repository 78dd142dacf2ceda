// The look of the window: readable text on light backs, captions centred in
// their boxes, the hover highlight of what can be clicked, the game's name and
// icon, and column headings over their columns.
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <string>

#include "qt/style.h"
#include "qt/window.h"
#include "qt_support.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

TEST(Look, TextTooCloseToItsBackInBrightnessTurnsDarkOrLight) {
    struct Case {
        const char* what;
        ui::Colour fore, back;
        bool kept;
        bool dark;  // when not kept
    };
    const Case cases[] = {
        {"white on a champion's dark yellow", ui::colour::white, ui::colour::darkYellow, false, true},
        {"white on a chosen yellow", ui::colour::white, ui::colour::yellow, false, true},
        {"white on a button's grey", ui::colour::white, ui::colour::lightGrey, false, true},
        {"white on white", ui::colour::white, ui::colour::white, false, true},
        {"black on black", ui::colour::black, ui::colour::black, false, false},
        {"navy on dark blue", ui::colour::navy, ui::colour::darkBlue, false, false},
        {"white on dark blue", ui::colour::white, ui::colour::darkBlue, true, false},
        {"white on blue", ui::colour::white, ui::colour::blue, true, false},
        {"white on red", ui::colour::white, ui::colour::red, true, false},
        {"black on white", ui::colour::black, ui::colour::white, true, false},
        {"yellow on black", ui::colour::yellow, ui::colour::black, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QColor fore = qtfront::toQColor(c.fore);
        const QColor shown = qtfront::readableOn(fore, qtfront::toQColor(c.back));
        if (c.kept)
            EXPECT_EQ(shown, fore);
        else
            EXPECT_EQ(qGray(shown.rgb()) < 128, c.dark) << shown.name().toStdString();
    }
}

// A screen of one label, drawn at the layout's own size so layout and window
// pixels are the same.
struct Probe : ui::Screen {
    using ui::Screen::Screen;
    ui::Label label{*this, "Label1"};
};

struct LabelLook : ::testing::Test {
    TestGame t;
    Probe probe{t.game.desktop, "Probe"};

    void SetUp() override {
        ensureApplication();
        probe.label.place(100, 100, 400, 120);
        probe.show();
    }
    QImage render() {
        return qtfront::render(t.game, QSize(ui::kLayoutWidth, ui::kLayoutHeight))
            .convertToFormat(QImage::Format_RGB32);
    }

    // The rows of the label's place holding anything but its back colour.
    std::pair<int, int> inkRows(const QImage& img, QColor back) {
        const ui::Rect& r = probe.label.rect;
        int first = -1, last = -1;
        for (int y = r.y + 3; y < r.y + r.h - 3; ++y)
            for (int x = r.x + 3; x < r.x + r.w - 3; ++x)
                if (img.pixelColor(x, y) != back) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }
};

TEST_F(LabelLook, OneLineCaptionsSitInTheMiddleOfTheirBoxAndLongerTextAtTheTop) {
    struct Case {
        const char* what;
        const char* caption;
        bool boxed;
        int height;
        bool middle;
    };
    const Case cases[] = {
        {"one line in a box", "Back to Main Screen", true, 120, true},
        {"one line in a framed box", "Next Day", true, 60, true},
        {"two lines in a box", "Saved on 2000-01-02.\nAnn (WWF)", true, 120, false},
        {"one line by a value box", "Draw Value", false, 40, true},
        {"one line in a text area", "Rook Calder has signed.", false, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Label& l = probe.label;
        l.caption = c.caption;
        l.transparent = !c.boxed;
        l.backColour = ui::colour::darkBlue;
        l.font.points = ui::style::points::caption;
        l.rect.h = c.height;
        const QColor back = c.boxed ? qtfront::toQColor(ui::colour::darkBlue) : QColor(Qt::black);
        const auto [first, last] = inkRows(render(), back);
        ASSERT_GE(first, 0) << "no text drawn";
        const int above = first - l.rect.y, below = l.rect.y + l.rect.h - 1 - last;
        if (c.middle)
            EXPECT_LE(std::abs(above - below), 4) << above << " above, " << below << " below";
        else
            EXPECT_LT(above, 8) << above << " above";
    }
}

TEST_F(LabelLook, ChampionRowKeepsItsBackAndShowsDarkText) {
    ui::Label& l = probe.label;
    ui::style::tableCell(l);
    l.caption = "Cassius Thorne";
    l.backColour = ui::colour::darkYellow;
    const QImage img = render();
    const QColor back = qtfront::toQColor(ui::colour::darkYellow);
    EXPECT_EQ(img.pixelColor(l.rect.x + 2, l.rect.y + 2), back);
    int darkest = 255;
    for (int y = l.rect.y; y < l.rect.y + l.rect.h; ++y)
        for (int x = l.rect.x; x < l.rect.x + l.rect.w; ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
    EXPECT_LT(darkest, 60);
    EXPECT_EQ(l.foreColour, ui::colour::white) << "the model's colour is the front end's to read, not to change";
}

TEST_F(LabelLook, ClickableLabelsShowAHandAndAHighlightUnderTheMouse) {
    ui::Label& l = probe.label;
    ui::style::menuEntry(l);
    l.caption = "Roster";
    qtfront::Window w(t.game);
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.resize(ui::kLayoutWidth, ui::kLayoutHeight);
    w.show();
    auto moveTo = [&](QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    const QPoint inside(l.rect.x + 10, l.rect.y + 10), outside(10, 10);
    auto fillAt = [&] { return w.grab().toImage().pixelColor(inside); };
    const QColor plain = qtfront::toQColor(ui::colour::darkBlue);

    for (bool clickable : {false, true}) {
        SCOPED_TRACE(clickable ? "clickable" : "not clickable");
        l.onClick = clickable ? std::function<void()>([] {}) : nullptr;
        moveTo(inside);
        EXPECT_EQ(w.cursor().shape(), clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        EXPECT_EQ(fillAt() != plain, clickable);
        moveTo(outside);
        EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(fillAt(), plain);
    }
}

TEST_F(LabelLook, WindowBearsTheGamesNameAndIcon) {
    qtfront::Window w(t.game);
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Brawlhaven")));
    EXPECT_FALSE(w.windowIcon().isNull());
    probe.caption = "Roster";
    w.sync();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Roster - Brawlhaven"));
}

// Headings centred over their column of cells, whatever their own width.
TEST(Look, ColumnHeadingsStandOverTheirColumns) {
    TestGame t;
    auto& g = t.game;
    struct Case {
        const ui::Label& heading;
        const ui::Control& first;
        const ui::Control& last;
    };
    const Case cases[] = {
        {g.roster.drawValueHeading, g.roster.row(1).pop, g.roster.row(1).pop},
        {g.roster.entertainmentHeading, g.roster.row(1).ent, g.roster.row(1).ent},
        {g.roster.wagesHeading, g.roster.row(1).wages, g.roster.row(1).wages},
        {g.roster.valueHeading, g.roster.row(1).value, g.roster.row(1).value},
        {g.otherRosters.drawValueHeading, g.otherRosters.row(1).pop, g.otherRosters.row(1).pop},
        {g.otherRosters.entertainmentHeading, g.otherRosters.row(1).ent, g.otherRosters.row(1).ent},
        {g.otherRosters.wagesHeading, g.otherRosters.row(1).wages, g.otherRosters.row(1).wages},
        {g.otherRosters.valueHeading, g.otherRosters.row(1).value, g.otherRosters.row(1).value},
        {g.merchandise.madeHeading, g.merchandise.row(1).madeDollar, g.merchandise.row(1).made},
        {g.merchandise.spentHeading, g.merchandise.row(1).spentDollar, g.merchandise.row(1).spent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading.screen().name() + "." + c.heading.name());
        const int headingCentre = 2 * c.heading.rect.x + c.heading.rect.w;
        const int columnCentre = c.first.rect.x + c.last.rect.x + c.last.rect.w;
        EXPECT_LE(std::abs(headingCentre - columnCentre), 1);
        EXPECT_LT(c.heading.rect.y + c.heading.rect.h, c.first.rect.y + 1);
    }
}

}  // namespace
