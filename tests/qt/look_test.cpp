// The look of the window: readable text on light backs, captions centred in
// their boxes, the hover highlight of what can be clicked, the game's name and
// icon, column headings over their columns, the game's own boxes, choosers
// whose list opens clear of the box, outlined boxes and lists of whole rows.
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qt/dialogs.h"
#include "qt/style.h"
#include "qt/window.h"
#include "qt_support.h"
#include "shell/newgame_support.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

// readableOn keeps a text colour whose brightness stands far enough from its back's, and otherwise
// swaps in a dark or a light one; the model colours go in through toQColor.
TEST(Look, TextTooCloseToItsBackInBrightnessTurnsDarkOrLight) {
    struct Case {
        const char* what;
        ui::Colour fore, back;
        bool kept;
        bool dark;  // when not kept
    };
    // Light backs such as yellow, grey and white push white text dark; dark backs push black or
    // navy text light; the kept cases are already far apart.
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
    // Members are built in order, so t's desktop exists before probe registers itself on it.
    Probe probe{t.game.desktop, "Probe"};

    void SetUp() override {
        ensureApplication();
        // Every test starts from this place, 400 by 120 at 100,100; cases change only what they
        // set.
        probe.label.place(100, 100, 400, 120);
        probe.show();
    }
    QImage render() {
        return qtfront::render(t.game, QSize(ui::kLayoutWidth, ui::kLayoutHeight))
            .convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(LabelLook, CaptionsSitInTheMiddleOfACellAndTextPanelsReadFromTheTop) {
    struct Case {
        const char* what;
        const char* caption;
        bool boxed;
        int height;
        bool middle;
    };
    // The same caption is centred when 70 high but read from the top when 160 high, so the box's
    // height, not the line count alone, decides.
    const Case cases[] = {
        {"one line in a box", "Back to Main Screen", true, 120, true},
        {"one line in a framed box", "Next Day", true, 60, true},
        {"two lines in a box", "Saved on 2000-01-02.\nAnn (WWF)", true, 120, false},
        {"one line by a value box", "Draw Value", false, 40, true},
        {"one line in a text area", "Rook Calder has signed.", false, 200, false},
        {"a line wrapped onto two rows in a box", "Dash Ravensworth is through to the Semi Finals!", true, 70, true},
        {"a paragraph in a text panel", "Dash Ravensworth is through to the Semi Finals!", true, 160, false},
    };
    // Every field a case depends on is set anew, so no case inherits the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Label& l = probe.label;
        l.caption = c.caption;
        l.transparent = !c.boxed;
        l.backColour = ui::colour::darkBlue;
        l.font.points = ui::style::points::caption;
        l.rect.h = c.height;
        // first and last are the top and bottom rows of ink inside the label; a negative first
        // means nothing was drawn.
        const auto [first, last] = inkRows(render(), l);
        ASSERT_GE(first, 0) << "no text drawn";
        // The gaps run from the rect's top to the first ink and from the last ink to the rect's
        // last row, y + h - 1; with y 100, h 120 and ink on rows 150..169 that gives 50 above and
        // 50 below.
        const int above = first - l.rect.y, below = l.rect.y + l.rect.h - 1 - last;
        // Centred text may be off by up to 4 pixels; text read from the top must start within 8.
        if (c.middle)
            EXPECT_LE(std::abs(above - below), 4) << above << " above, " << below << " below";
        else
            EXPECT_LT(above, 8) << above << " above";
    }
}

// Text taller than a box that would centre it reads from the top: the box
// shows the top of what a text panel shows. Centred, it would lose its first
// words.
TEST_F(LabelLook, TextTallerThanItsBoxReadsFromTheTop) {
    ui::Label& l = probe.label;
    l.caption =
        "Dash Ravensworth and Iron Vance have brawled all the way up the ramp, and now the two of them are "
        "fighting on the stage in front of the crowd!";
    l.transparent = false;
    l.backColour = ui::colour::darkBlue;
    l.font.points = ui::style::points::caption;
    l.rect.h = 300;
    const QImage panel = render();
    // The 300-high panel shows the whole text; its last ink row is what shows the text overflows a
    // 70-high box.
    const int panelLast = inkRows(panel, l).second;
    l.rect.h = 70;
    const QImage boxed = render();
    const QRect box(l.rect.x, l.rect.y, l.rect.w, l.rect.h);
    // Were the text to fit the 70-high box, equal pixels below would say nothing about overflowing
    // text.
    ASSERT_GT(panelLast, box.bottom()) << "the text fits its box";
    // QImage equality compares the pixels of the box's area in the two renders.
    EXPECT_TRUE(boxed.copy(box) == panel.copy(box)) << "the text does not stand where the panel's does";
}

TEST_F(LabelLook, ChampionRowKeepsItsBackAndShowsDarkText) {
    ui::Label& l = probe.label;
    ui::style::tableCell(l);
    l.caption = "Cassius Thorne";
    l.backColour = ui::colour::darkYellow;
    const QImage img = render();
    const QColor back = qtfront::toQColor(ui::colour::darkYellow);
    // Two pixels in from the corner is clear of the text, so it shows the back as given.
    EXPECT_EQ(img.pixelColor(l.rect.x + 2, l.rect.y + 2), back);
    int darkest = 255;
    for (int y = l.rect.y; y < l.rect.y + l.rect.h; ++y)
        for (int x = l.rect.x; x < l.rect.x + l.rect.w; ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
    // Some pixel of the cell is darker than grey 60, so the white text was drawn dark over the
    // yellow.
    EXPECT_LT(darkest, 60);
    EXPECT_EQ(l.foreColour, ui::colour::white) << "the model's colour is the front end's to read, not to change";
}

TEST_F(LabelLook, ClickableLabelsShowAHandAndAHighlightUnderTheMouse) {
    ui::Label& l = probe.label;
    ui::style::menuEntry(l);
    l.caption = "Roster";
    // The window is kept off the screen but still takes events and can be grabbed.
    TestWindow w(t.game);
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.resize(ui::kLayoutWidth, ui::kLayoutHeight);
    w.show();
    // The move is sent straight to the window, so no real pointer is involved and the window's own
    // hover handling runs.
    auto moveTo = [&](QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    const QPoint inside(l.rect.x + 10, l.rect.y + 10), outside(10, 10);
    auto fillAt = [&] { return w.grab().toImage().pixelColor(inside); };
    // Dark blue is the fill the menu entry shows when it is not highlighted.
    const QColor plain = qtfront::toQColor(ui::colour::darkBlue);

    // Not clickable runs first; each pass ends with the mouse outside, so the next starts with no
    // highlight.
    for (bool clickable : {false, true}) {
        SCOPED_TRACE(clickable ? "clickable" : "not clickable");
        // Both branches of the conditional must be one type, so the empty action is wrapped in a
        // std::function; nullptr then converts to it.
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
    TestWindow w(t.game);
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Brawlhaven")));
    EXPECT_FALSE(w.windowIcon().isNull());
    probe.caption = "Roster";
    // The title follows the probe's caption only once the window syncs with the model.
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
    // The merchandise columns span a dollar-sign cell and the value cell after it; the other
    // columns are one cell.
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
        // Both centres are doubled to stay in whole numbers: the heading's is 2x + w, the column's
        // the first cell's left plus the last cell's right. A heading at 100 wide 80 over one cell
        // at 110 wide 60 gives 280 for both.
        const int headingCentre = 2 * c.heading.rect.x + c.heading.rect.w;
        const int columnCentre = c.first.rect.x + c.last.rect.x + c.last.rect.w;
        // A difference of 1 in doubled units is half a pixel.
        EXPECT_LE(std::abs(headingCentre - columnCentre), 1);
        // The heading's bottom edge, y + h, lies at or above the first cell's top.
        EXPECT_LT(c.heading.rect.y + c.heading.rect.h, c.first.rect.y + 1);
    }
}

// ---- boxes, choosers, outlines and lists ----

// Looks at the box the game has put up, then presses a key in it. A box the
// key does not close is closed after a while, failing the test, so that
// nothing waits for a player.
void inspectThenPress(int key, std::function<void(QWidget&)> inspect) {
    // A zero-delay timer fires once the event loop turns, which is inside the modal loop of the
    // box the caller goes on to open.
    QTimer::singleShot(0, [key, inspect] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            ADD_FAILURE() << "no box is up";
            return;
        }
        inspect(*box);
        // Sending to the focused part lets the key take the path a real key press would.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // Tied to the box, the check is dropped if the box is deleted first; two seconds on, a box
        // still up is closed so the test does not hang.
        QTimer::singleShot(2000, box, [box] {
            if (!box->isVisible()) return;
            ADD_FAILURE() << "the key left the box up";
            box->close();
        });
    });
}

TEST(GameBoxes, DrawnInTheGamesFontAndColoursAndAnsweredByEnterAndEscape) {
    ensureApplication();
    struct Case {
        const char* what;
        int key;
        std::function<std::string(qtfront::QtDialogs&)> ask;
        std::string answer;
    };
    // Builds one asking function per button set, turning the answer into the text the case
    // expects.
    auto message = [](platform::Buttons b) {
        return [b](qtfront::QtDialogs& d) {
            const platform::Answer a = d.message("Save successful.", b);
            return std::string(a == platform::Answer::Ok ? "ok" : a == platform::Answer::Yes ? "yes" : "no");
        };
    };
    auto input = [](qtfront::QtDialogs& d) { return d.input("Please enter a name for this save.", "", "Ann"); };
    // Escape on a lone OK still answers ok, on a question it answers no, and in an input box it
    // gives an empty text.
    const Case cases[] = {
        {"a message, Enter", Qt::Key_Return, message(platform::Buttons::Ok), "ok"},
        {"a message, Escape", Qt::Key_Escape, message(platform::Buttons::Ok), "ok"},
        {"a question, Enter", Qt::Key_Return, message(platform::Buttons::YesNo), "yes"},
        {"a question, Escape", Qt::Key_Escape, message(platform::Buttons::YesNo), "no"},
        {"an input box, Enter", Qt::Key_Return, input, "Ann"},
        {"an input box, Escape", Qt::Key_Escape, input, ""},
    };
    // Body size in points as pixels at 96 per inch: 12 points would make 16 pixels.
    const int bodyPixels = int(std::lround(ui::style::points::body * 96.0 / 72.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qtfront::QtDialogs dialogs;
        bool looked = false;
        inspectThenPress(c.key, [&](QWidget& box) {
            looked = true;
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Brawlhaven"));
            EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
            // Every part of the box speaks in the game's font, at the body size or larger.
            for (QWidget* part : box.findChildren<QWidget*>()) {
                EXPECT_EQ(part->font().family(), QString::fromUtf8(ui::style::kFontFamily));
                // pixelSize is -1 for a font sized in points, so every part must have its font set
                // in pixels.
                EXPECT_GE(part->font().pixelSize(), bodyPixels) << part->metaObject()->className();
            }
            // The boxes' dark blue inside a white frame, with light text on it.
            const QImage img = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The left column at mid height is the white frame; (6, 6) lies inside it on the dark
            // blue.
            EXPECT_EQ(img.pixelColor(0, img.height() / 2), QColor(Qt::white));
            EXPECT_EQ(img.pixelColor(6, 6), qtfront::toQColor(ui::colour::darkBlue));
            int light = 0;
            for (int y = 0; y < img.height() / 3; ++y)
                for (int x = 8; x < img.width() - 8; ++x) light += qGray(img.pixel(x, y)) > 200;
            EXPECT_GT(light, 40) << "no light text at the top of the box";
        });
        // ask blocks in the box until the queued key answers it, so by its return the inspection
        // has run.
        EXPECT_EQ(c.ask(dialogs), c.answer);
        EXPECT_TRUE(looked);
    }
}

// The boxes a damaged data file gives, as the new game words them, on the
// window at its smallest and at larger sizes: the text stays inside the box,
// whole, a tab written out and a field too long for a line broken inside it.
TEST(GameBoxes, ADamagedFilesTextWrapsInsideTheBoxAtEveryWindowSize) {
    ensureApplication();
    std::vector<std::string> texts;
    // Two damaged values: digits around a tab, and 150 nines with no place to break.
    for (const std::string& prob : {std::string("7\t8"), std::string(150, '9')}) {
        newgame_support::NewGameFolder t;
        t.setField("wwf.qx1", 2, 8, prob);
        t.dialogs.expectInput("Player 1").expectMessage();
        t.run([&] { t.game.world.startNewGame.click(); });
        // The last box the new game showed is the one that words the damage.
        texts.push_back(t.dialogs.shown().back().text);
    }
    EXPECT_NE(texts[0].find("\"7[tab]8\""), std::string::npos) << texts[0];

    // A plain game gives the window the boxes open over; each text is shown again in a box at each
    // size.
    TestGame t;
    TestWindow window(t.game);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    for (QSize size : {window.minimumSize(), QSize(1024, 768), QSize(1920, 1080)}) {
        window.resize(size);
        window.show();
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) + ": " + text);
            qtfront::QtDialogs dialogs;
            dialogs.parent = &window;
            bool looked = false;
            inspectThenPress(Qt::Key_Return, [&](QWidget& box) {
                looked = true;
                // The text is the one widget of the box that is neither a button nor a line to type in.
                QWidget* words = nullptr;
                // Only direct children are searched, and the last one that matches is kept.
                for (QWidget* w : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) words = w;
                ASSERT_NE(words, nullptr);
                const QRect place = words->geometry();
                // The text stays 8 pixels clear of every side of the box.
                EXPECT_TRUE(box.rect().adjusted(8, 8, -8, -8).contains(place));
                // More than three lines high: 150 nines left on one unbroken line would be a
                // single line.
                EXPECT_GT(place.height(), 3 * QFontMetrics(words->font()).height()) << "not wrapped";
                // Light text only within its place, and none on its edges, where a line too long was cut.
                const QImage img = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
                int outside = 0, onEdge = 0;
                // Rows from 8 down to the text's bottom, across all but the 8-pixel margins, are
                // scanned for light pixels.
                for (int y = 8; y < place.bottom(); ++y)
                    for (int x = 8; x < img.width() - 8; ++x) {
                        if (qGray(img.pixel(x, y)) <= 200) continue;
                        outside += !place.contains(x, y);
                        // Ink in the text's first or last column means a line ran into its edge.
                        onEdge += x == place.left() || x == place.right();
                    }
                EXPECT_EQ(outside, 0);
                EXPECT_EQ(onEdge, 0);
            });
            dialogs.message(text, platform::Buttons::Ok);
            EXPECT_TRUE(looked);
        }
    }
}

// A box whose text is taller than the window, as an unclosed quote before a
// long description gives it: the box stays inside the window, its OK button
// in sight and answering Enter, and its text scrolls to its last line.
TEST(GameBoxes, ATextTallerThanTheWindowScrollsInsideABoxThatFits) {
    ensureApplication();
    std::string description;
    while (description.size() < 3000) description += "quick and loud, ";
    newgame_support::NewGameFolder n;
    // Only an opening quote replaces the quoted word, so the field runs on through the description
    // and the message the new game shows grows past 1000 characters.
    n.replace("wwf.qx1", "\"Brown\"", "\"" + description);
    n.dialogs.expectInput("Player 1").expectMessage();
    n.run([&] { n.game.world.startNewGame.click(); });
    const std::string text = n.dialogs.shown().back().text;
    ASSERT_GT(text.size(), 1000u) << text;

    TestGame t;
    TestWindow window(t.game);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // The larger size first, then the smallest the window allows.
    for (QSize size : {QSize(1024, 768), window.minimumSize()}) {
        window.resize(size);
        window.show();
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        qtfront::QtDialogs dialogs;
        dialogs.parent = &window;
        bool looked = false;
        inspectThenPress(Qt::Key_Return, [&](QWidget& box) {
            looked = true;
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Brawlhaven"));
            EXPECT_LE(box.width(), size.width());
            EXPECT_LE(box.height(), size.height());
            EXPECT_TRUE(window.geometry().contains(box.geometry()))
                << "the box at " << box.x() << ", " << box.y() << " leaves the window";
            auto* ok = box.findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QStringLiteral("OK"));
            EXPECT_TRUE(ok->isVisible());
            // The button's own rectangle, mapped into the box's coordinates, lies wholly inside
            // the box.
            EXPECT_TRUE(box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size())));
            // The whole text lies in the pane, which scrolls from its first line to its last.
            auto* pane = box.findChild<QScrollArea*>();
            ASSERT_NE(pane, nullptr) << "the text does not scroll";
            EXPECT_TRUE(box.rect().contains(pane->geometry()));
            QScrollBar* bar = pane->verticalScrollBar();
            EXPECT_TRUE(bar->isVisible());
            // A maximum of content height less viewport height lets the bar reach exactly the last
            // line.
            EXPECT_EQ(bar->maximum(), pane->widget()->height() - pane->viewport()->height());
            const QFontMetrics metrics(pane->widget()->font());
            // The pane holds over twenty lines of text.
            EXPECT_GT(pane->widget()->height(), 20 * metrics.height());
            // At its foot the last line shows light text, as at its head the first.
            for (int at : {bar->minimum(), bar->maximum()}) {
                bar->setValue(at);
                const QImage img = pane->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
                // At the top the first line's rows are read, at the bottom the viewport's last
                // line-height of rows.
                const int from = at == bar->minimum() ? 0 : img.height() - metrics.height();
                int light = 0;
                for (int y = from; y < from + metrics.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) light += qGray(img.pixel(x, y)) > 200;
                EXPECT_GT(light, 20) << "scrolled to " << at;
            }
        });
        EXPECT_EQ(dialogs.message(text, platform::Buttons::Ok), platform::Answer::Ok);
        EXPECT_TRUE(looked);
    }
}

// A screen of one chooser and one list, drawn at the layout's own size.
struct Widgets : ui::Screen {
    using ui::Screen::Screen;
    ui::ComboBox combo{*this, "Combo1"};
    ui::ListBox list{*this, "List1"};
};

// Members are destroyed in reverse order, so the window goes before the screen and game it shows.
struct WidgetLook : ::testing::Test {
    TestGame t;
    Widgets screen{t.game.desktop, "Widgets"};
    std::unique_ptr<qtfront::Window> window;

    void SetUp() override {
        ensureApplication();
        screen.show();
        window = std::make_unique<TestWindow>(t.game);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(ui::kLayoutWidth, ui::kLayoutHeight);
        window->show();
    }
};

TEST_F(WidgetLook, AChoosersListOpensBelowItsBoxNeverOverIt) {
    auto& combo = screen.combo;
    combo.editable = false;
    combo.items = {"Singles", "Tag Team", "Triple Threat", "Handicap", "Battle Royal", "Cage"};
    // The box near the top and lower down, with the first, second and last item chosen.
    for (int top : {40, 300}) {
        for (int chosen : {0, 1, 5}) {
            SCOPED_TRACE("box at " + std::to_string(top) + ", item " + std::to_string(chosen) + " chosen");
            combo.place(300, top, 250, 30);
            combo.index = chosen;
            combo.text = combo.items[chosen];
            // sync makes the Qt widgets follow the model before the chooser's widget is looked up.
            window->sync();
            auto* qt = qobject_cast<QComboBox*>(window->widgetFor(combo));
            ASSERT_NE(qt, nullptr);
            qt->showPopup();
            QWidget* popup = qt->view()->window();
            ASSERT_TRUE(popup->isVisible());
            const QRect box(qt->mapToGlobal(QPoint(0, 0)), qt->size());
            const QRect list = popup->geometry();
            // The list must lie wholly below or wholly above the box, whichever way the popup
            // opens.
            EXPECT_TRUE(list.top() >= box.bottom() || list.bottom() <= box.top())
                << "the list covers its box: box " << box.top() << ".." << box.bottom() << ", list " << list.top()
                << ".." << list.bottom();
            // Its left edge lines up with the box's within 2 pixels.
            EXPECT_LE(std::abs(list.left() - box.left()), 2);
            // Closed before the next case, so each opens its popup afresh.
            qt->hidePopup();
        }
    }
}

TEST_F(WidgetLook, ListsShowOnlyWholeRows) {
    auto& list = screen.list;
    for (int i = 1; i <= 30; ++i) list.items.push_back("Wrestler number " + std::to_string(i));
    // Three window sizes, two font sizes and five heights: 30 layouts, each checked scrolled to
    // the top and to the bottom.
    for (QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(1366, 768)}) {
        for (double points : {ui::style::points::body, ui::style::points::entry}) {
            for (int height : {100, 125, 171, 202, 333}) {
                SCOPED_TRACE(std::to_string(size.width()) + " wide, " + std::to_string(points) + " points, " +
                             std::to_string(height) + " high");
                window->resize(size);
                list.font.points = points;
                list.place(100, 100, 200, height);
                window->sync();
                auto* qt = qobject_cast<QListWidget*>(window->widgetFor(list));
                ASSERT_NE(qt, nullptr);
                for (bool atEnd : {false, true}) {
                    if (atEnd) qt->scrollToBottom(); else qt->scrollToTop();
                    // Laying the items out now makes visualItemRect reflect the scroll just made.
                    qt->doItemsLayout();
                    const QRect shown = qt->viewport()->rect();
                    int whole = 0;
                    for (int row = 0; row < qt->count(); ++row) {
                        const QRect r = qt->visualItemRect(qt->item(row));
                        // Only rows touching the viewport are checked; each of them must lie
                        // wholly inside it.
                        if (!r.intersects(shown)) continue;
                        EXPECT_TRUE(shown.contains(r)) << "row " << row << " is cut: " << r.top() << ".." << r.bottom()
                                                       << " in 0.." << shown.bottom();
                        ++whole;
                    }
                    EXPECT_GE(whole, 1);
                    // The rows fill the list: less than a row is left under the last.
                    EXPECT_LT(qt->contentsRect().height() - whole * qt->visualItemRect(qt->item(0)).height(),
                              whole);
                }
                // What is left under it takes the list's colour.
                const QImage img = window->grab().toImage();
                // A point on the contents' bottom row, midway across, mapped into the window's
                // grab.
                const QPoint under = qt->mapTo(window.get(), QPoint(qt->width() / 2, qt->contentsRect().bottom()));
                EXPECT_EQ(img.pixelColor(under), QColor(Qt::white));
            }
        }
    }
}

TEST(Look, ThePanelsAndMerchandiseListsUseTheEntrySize) {
    TestGame t;
    for (const ui::Control* list : {static_cast<const ui::Control*>(&t.game.world.saveFiles),
                                    static_cast<const ui::Control*>(&t.game.main.saveFiles),
                                    static_cast<const ui::Control*>(&t.game.merchandise.addtolist)}) {
        SCOPED_TRACE(list->screen().name() + "." + list->name());
        // The save-file lists and the merchandise add list are at the entry size or larger.
        EXPECT_GE(list->font.points, ui::style::points::entry);
    }
}

// The merchandise pick lists show whole names in the smallest window, the
// longest of the shipped rosters' wrestlers and teams among them, beside the
// scroll bar of a list longer than its place.
TEST(Look, TheMerchandisePickListsShowWholeNames) {
    ensureApplication();
    TestGame t;
    auto& s = t.game.merchandise;
    const std::vector<std::string> names = {"None", "Cassius Thorne", "Grayson Volk", "Captain Hale Brightwater",
                                            "The Lantern Brothers", "The Masked Cartographer"};
    TestWindow w(t.game);
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.resize(1024, 768);
    w.show();
    for (ui::ListBox* list : {&s.addtolist, &s.removefromlist}) {
        SCOPED_TRACE(list->name());
        // Both lists are hidden and then only the one under test is shown, so one stands alone on
        // the screen at a time.
        s.addtolist.visible = s.removefromlist.visible = false;
        list->items = names;
        list->visible = true;
        s.show();
        w.sync();
        auto* qt = qobject_cast<QListWidget*>(w.widgetFor(*list));
        ASSERT_NE(qt, nullptr);
        // The scroll bar must be up, so the widths below are measured beside it.
        ASSERT_TRUE(qt->verticalScrollBar()->isVisible());
        // A row's text keeps the view's margin on either side.
        const int margin = 2 * (qt->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, qt) + 1);
        for (int row = 0; row < qt->count(); ++row) {
            const QString text = qt->item(row)->text();
            // A row is whole when its text's width plus the margins fits the viewport.
            EXPECT_LE(qt->fontMetrics().horizontalAdvance(text) + margin, qt->viewport()->width())
                << text.toStdString() << " is cut";
        }
    }
}

TEST_F(LabelLook, ABoxOnItsOwnBackgroundColourIsOutlinedAndKeepsItsColour) {
    struct Case {
        const char* what;
        ui::Colour background, back;
        bool boxed, framed;
        bool outlined;
    };
    using namespace ui::colour;
    // Only a box drawn on exactly its screen's background, and not framed, gets the contrast
    // outline.
    const Case cases[] = {
        {"an injured row on black", black, black, true, false, true},
        {"a box of navy on navy", navy, navy, true, false, true},
        {"an injured row on navy", navy, black, true, false, false},
        {"a dark blue cell on black", black, darkBlue, true, false, false},
        {"a caption on the bare background", black, black, false, false, false},
        {"a framed entry on its own colour", black, black, true, true, false},
    };
    const QColor contrast = qtfront::toQColor(ui::style::contrast);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Label& l = probe.label;
        l.caption = "Grayson Volk";
        probe.background = c.background;
        l.backColour = c.back;
        l.transparent = !c.boxed;
        l.border = c.framed;
        const QImage img = render();
        // The edge pixel is on the label's left column, 4 down; the inside one is 4 in from the
        // left and 5 up from the bottom.
        const QColor edge = img.pixelColor(l.rect.x, l.rect.y + 4), inside = img.pixelColor(l.rect.x + 4, l.rect.y + l.rect.h - 5);
        EXPECT_EQ(edge == contrast, c.outlined) << edge.name().toStdString();
        // Inside, a boxed label shows its own back and a transparent one the screen's background.
        EXPECT_EQ(inside, qtfront::toQColor(c.boxed ? c.back : c.background));
        EXPECT_EQ(l.backColour, c.back) << "the rules' colour stays";
    }
}

}  // namespace
