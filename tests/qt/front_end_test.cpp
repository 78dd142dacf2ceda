// The front end draws what the model holds, where it puts it, and hands the
// player's clicks, picks, typing, keys and timers back to the game.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gallery.h"
#include "qt/pictures.h"
#include "qt/window.h"
#include "qt_support.h"
#include "shell/exit.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

// The title picture is filled with this colour. It is saved as a JPEG, which is lossy, so checks
// on it allow a margin.
const QColor kPictureColour(200, 40, 30);

// Counts the pixels in the area, both edges included, whose grey level is above 180, as white text
// gives. A QRect(0, 0, 10, 4) has right 9 and bottom 3, so 40 pixels are tested.
int brightPixels(const QImage& img, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) > 180) ++n;
    return n;
}

// True only if every pixel of the area, edges included, is exactly c. A rect of width 0 has right
// = left - 1, so nothing is tested and the result is true.
bool allOf(const QImage& img, QRect area, QColor c) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) != c) return false;
    return true;
}

// A game past its disclaimer and credits, on the title screen.
struct TitleGame : ::testing::Test {
    TestGame t;
    // This refers into t, which is declared first and so is built before the reference is bound.
    game::Game& game = t.game;

    void SetUp() override {
        ensureApplication();
        // The picture is written into the game's folder before toTitleScreen, so the title screen
        // has it to show.
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(kPictureColour);
        ASSERT_TRUE(picture.save(QString::fromStdString(t.files.path("titlescreen.jpg").string()), "JPG"));
        ASSERT_TRUE(toTitleScreen(game));
        // On failure this prints the name of the screen that is on top instead.
        ASSERT_EQ(game.desktop.top(), &game.world) << game.desktop.top()->name();
    }

    // Converted to RGB32 like the render checks, so pixel colours compare the same way in both.
    static QImage grab(qtfront::Window& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static void showOffscreen(qtfront::Window& w, QSize size) {
        // The window is shown so that it lays out and can take events and be grabbed, but it never
        // appears on a display.
        w.setAttribute(Qt::WA_DontShowOnScreen);
        w.resize(size);
        w.show();
        // sync after show brings the widgets in line with the model before any click is sent.
        w.sync();
    }

    // Sends a press and then a release at the same point. The press carries the left button and
    // the release carries none, as a real click does; a release over another entry is no click.
    static void clickAt(QWidget& w, QPoint at) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &e);
        }
    }
};

TEST_F(TitleGame, DrawsTheTitleMenuScaledAndCentredAtEverySize) {
    ui::Label* entries[] = {&game.world.startNewGame, &game.world.openLoadPanel, &game.world.exitGame,
                            &game.world.changeBackground};
    // One 4:3 size, one wider and one taller, so that letterboxing on both axes is covered.
    for (QSize size : {QSize(1280, 960), QSize(1600, 900), QSize(800, 700)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QImage img = qtfront::render(game, size).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), size);

        QSet<QRgb> colours;
        // Samples every third pixel along each axis. At 1280x960 that is 427 by 320 points, and
        // more than 12 distinct colours means something beyond a flat fill was drawn.
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 12) << "a blank or nearly blank grab";

        // The background fills the window, letterbox included.
        EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::black));
        // Corners one pixel in are checked, so the background shows in the letterbox bands too.
        EXPECT_EQ(img.pixelColor(size.width() - 2, size.height() - 2), QColor(Qt::black));

        // The picture fills its place, and the frame is drawn round it.
        const QRect picture = scaled(game.world.titlePicture.rect, size);
        // scaled maps a layout rect onto this window size, so the same checks hold at each size.
        const QColor centre = img.pixelColor(picture.center());
        // Only red and green are checked, within 12, to allow for JPEG loss.
        EXPECT_NEAR(centre.red(), kPictureColour.red(), 12);
        EXPECT_NEAR(centre.green(), kPictureColour.green(), 12);
        const QRect frame = scaled(game.world.frame.rect, size);
        // The frame's left edge at its vertical middle must be white.
        EXPECT_EQ(img.pixelColor(frame.left(), frame.center().y()), QColor(Qt::white));

        for (ui::Label* entry : entries) {
            SCOPED_TRACE(entry->caption);
            const QRect r = scaled(entry->rect, size);
            EXPECT_GT(brightPixels(img, r), 20) << "no white text inside the entry";
            // Between the text's place and the rule below it there is only background.
            const QRect below(r.left() + 4, r.bottom() + 2, r.width() - 8, int(12 * scaleOf(size)));
            EXPECT_TRUE(allOf(img, below, Qt::black));
            // Centred text leaves the entry's ends empty.
            EXPECT_TRUE(allOf(img, QRect(r.left() + 6, r.top(), r.width() / 8, r.height()), Qt::black));
        }
    }
}

TEST_F(TitleGame, ClickingChangeBackgroundTurnsTheWindowDarkBlue) {
    const QSize size(1280, 960);
    // Unlike the render test above, this goes through a real window, so the click takes the same
    // path as the player's.
    TestWindow w(game);
    showOffscreen(w, size);
    clickAt(w, scaled(game.world.changeBackground.rect, size).center());
    EXPECT_EQ(game.world.background, ui::colour::navy);
    const QImage img = grab(w);
    // On screen, navy is drawn as (0, 0, 128).
    EXPECT_EQ(img.pixelColor(1, 1), QColor(0, 0, 128));
    // 12 pixels below the rule's centre is background, so the whole window has turned, not just
    // its corner.
    EXPECT_EQ(img.pixelColor(scaled(game.world.ruleAboveNewGame.rect, size).center() + QPoint(0, 12)),
              QColor(0, 0, 128));

    // A press on one entry released over another is no click.
    QMouseEvent press(QEvent::MouseButtonPress, scaled(game.world.changeBackground.rect, size).center(), QPointF(),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The global position is left empty, since only the local points decide which entries are hit.
    QMouseEvent release(QEvent::MouseButtonRelease, scaled(game.world.exitGame.rect, size).center(), QPointF(),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QApplication::sendEvent(&w, &release);
    // The background is still the navy of the first click, and the game has not ended, so neither
    // entry acted on the split press.
    EXPECT_EQ(game.world.background, ui::colour::navy);
    EXPECT_FALSE(game.ended());
}

TEST_F(TitleGame, ExitEndsTheProgramAndClosesTheWindow) {
    const QSize size(1280, 960);
    TestWindow w(game);
    showOffscreen(w, size);
    bool ended = false;
    // programEnded is counted apart from game.ended(), so both the window's signal and the model's
    // state are checked.
    QObject::connect(&w, &qtfront::Window::programEnded, [&] { ended = true; });
    clickAt(w, scaled(game.world.exitGame.rect, size).center());
    EXPECT_TRUE(ended);
    EXPECT_TRUE(game.ended());
    // Ending the program also hides the window.
    EXPECT_FALSE(w.isVisible());
}

TEST(QtErrors, AFailingHandlerFailsItsTestAndTheGameGoesOn) {
    ensureApplication();
    TestGame t;
    TestWindow w(t.game);
    // dispatch reports the handler's exception as a nonfatal test failure that carries its
    // message, instead of letting it leave the event loop.
    EXPECT_NONFATAL_FAILURE(w.dispatch([] { throw std::runtime_error("the ring gave way"); }), "the ring gave way");
    EXPECT_FALSE(t.game.ended());
    // A later dispatch still runs and returns true, so one failing handler does not stop the
    // window.
    EXPECT_TRUE(w.dispatch([&] { t.game.start(); }));
}

// A game in a state of the gallery, in a window wired as the application
// wires it: closing asks as "Exit" does.
struct ClosingWindow : ::testing::Test {
    // Built in open for the chosen state. w is declared after g, so it is destroyed first while
    // the game it refers to still exists.
    std::unique_ptr<TestGame> g;
    std::unique_ptr<TestWindow> w;
    // Counts programEnded emissions; each close that ends the game must add exactly one.
    int ended = 0;

    void open(const std::string& state) {
        ensureApplication();
        const auto& states = gallery::states();
        auto it = std::find_if(states.begin(), states.end(), [&](auto& s) { return s.name == state; });
        // An unknown state name throws, which fails the test instead of running it on some other
        // state.
        if (it == states.end()) throw std::invalid_argument("no gallery state " + state);
        g = gallery::reach(*it);
        w = std::make_unique<TestWindow>(g->game);
        // Closing runs closewindow through dispatch, as a click would. The request's answer is the
        // negation of dispatch's result: in the tests below, dispatch returns false once
        // closewindow has ended the game, and only then does the window close.
        w->onCloseRequest = [this] { return !w->dispatch([this] { shell::closewindow(g->game); }); };
        QObject::connect(w.get(), &qtfront::Window::programEnded, [this] { ++ended; });
        // Shown offscreen so that close() has a visible window to hide.
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->show();
    }
};

TEST_F(ClosingWindow, ClosesOnlyWhenThePlayerConfirms) {
    open("main");
    // The player answers no to the quit question.
    g->dialogs.expectQuestion(false, "Are you sure you want to quit Brawlhaven?");
    // A refused quit leaves the window visible, the game running and no programEnded sent.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(g->game.ended());
    EXPECT_EQ(ended, 0);
    // The window goes on answering the player.
    EXPECT_TRUE(w->dispatch([] {}));

    // The same question answered yes ends the game and closes the window.
    g->dialogs.expectQuestion(true, "Are you sure you want to quit Brawlhaven?");
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(g->game.ended());
    EXPECT_EQ(ended, 1);
    // Once the game has ended, dispatch returns false.
    EXPECT_FALSE(w->dispatch([] {}));
    // Every scripted box was asked for.
    EXPECT_EQ(g->dialogs.remaining(), 0u);
}

TEST_F(ClosingWindow, BeforeAGameExistsJustCloses) {
    // On the title state there is no game to lose, so the window closes with no box shown at all.
    open("title");
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(g->game.ended());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(g->dialogs.shown().empty());
}

// A box shown by a handler spins an event loop of its own, in which the
// player's close arrives; the handler finishes first, and nothing is asked.
TEST_F(ClosingWindow, WaitsForAHandlerWhoseBoxIsUp) {
    open("main");
    // closed starts true, so the check below shows that close() really returned false.
    bool closed = true;
    // The close arrives while a handler is still running. It is refused and asks nothing, since no
    // question was scripted here.
    EXPECT_TRUE(w->dispatch([&] { closed = w->close(); }));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(g->game.ended());
    EXPECT_EQ(ended, 0);

    // Once the handler has finished, a close asks the usual question.
    g->dialogs.expectQuestion(true, "Are you sure you want to quit Brawlhaven?");
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ended, 1);
}

TEST(QtTimers, RunWhileTheirModelTimerIsEnabled) {
    ensureApplication();
    TestGame t;
    TestWindow w(t.game);
    // Lists the intervals of the window's active QTimer children, so the check sees which Qt
    // timers run.
    auto running = [&] {
        std::vector<int> out;
        for (QTimer* q : w.findChildren<QTimer*>())
            if (q->isActive()) out.push_back(q->interval());
        return out;
    };
    // Before the game starts, no timer runs.
    EXPECT_TRUE(running().empty());
    ASSERT_TRUE(w.dispatch([&] { t.game.start(); }));
    // Starting the game leaves exactly one active timer, of 3000 ms.
    EXPECT_EQ(running(), std::vector<int>{3000});
    ASSERT_TRUE(w.dispatch([&] { t.game.startup.disclaimerTimer.fire(); }));
    // After the disclaimer timer fires, the only active timer is one of 5000 ms.
    EXPECT_EQ(running(), std::vector<int>{5000});
}

// A screen of real widgets, to check values go one way and picks the other.
struct FormScreen : ui::Screen {
    // Three widgets at fixed places. The handlers only count clicks and record keys, so the test
    // can tell a value set by code from the player's pick.
    explicit FormScreen(ui::Desktop& d) : ui::Screen(d, "FormTest") {
        list.place(10, 10, 200, 300);
        combo.place(300, 10, 200, 30);
        text.place(300, 100, 200, 30);
        list.items = {"Ace", "Bolt", "Crane"};
        combo.items = {"Singles", "Tag", "Cage"};
        list.onClick = [this] { ++listClicks; };
        combo.onClick = [this] { ++comboClicks; };
        onKeyDown = [this](ui::Key k) { keys.push_back(k); };
    }
    ui::ListBox list{*this, "List1"};
    ui::ComboBox combo{*this, "Combo1"};
    ui::TextBox text{*this, "Text1"};
    int listClicks = 0, comboClicks = 0;
    std::vector<ui::Key> keys;
};

TEST(QtWidgets, ShowModelValuesAndRunHandlersOnlyForThePlayer) {
    ensureApplication();
    TestGame t;
    FormScreen form(t.game.desktop);
    form.show();
    TestWindow w(t.game);
    // Resized but never shown; sync and the widget lookups work on the unshown window.
    w.resize(1024, 768);

    // Values set by code reach the widgets and run no handler.
    form.list.index = 2;
    form.combo.index = 1;
    form.combo.text = "Tag";
    form.text.text = "Bash & Brawl";
    w.sync();
    auto* list = qobject_cast<QListWidget*>(w.widgetFor(form.list));
    auto* combo = qobject_cast<QComboBox*>(w.widgetFor(form.combo));
    auto* edit = qobject_cast<QLineEdit*>(w.widgetFor(form.text));
    ASSERT_TRUE(list && combo && edit);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(combo->currentText(), "Tag");
    EXPECT_EQ(edit->text(), "Bash & Brawl");
    // Setting values from code ran no handler.
    EXPECT_EQ(form.listClicks + form.comboClicks, 0);

    // The player's picks run them, re-picking the same combo item included.
    list->setCurrentRow(0);
    EXPECT_EQ(form.list.index, 0);
    emit combo->activated(2);
    // QComboBox emits activated even when the chosen item is already current, so picking the same
    // item twice counts two clicks.
    emit combo->activated(2);
    EXPECT_EQ(form.combo.text, "Cage");
    EXPECT_EQ(form.listClicks, 1);
    EXPECT_EQ(form.comboClicks, 2);

    // Typing reaches the text box; Space typed there is text, not a key of the screen.
    edit->setText("");
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(edit, &x);
    QApplication::sendEvent(edit, &space);
    EXPECT_EQ(form.text.text, "x ");
    // The text box kept Space as text, so the screen received no key.
    EXPECT_TRUE(form.keys.empty());

    // Keys on a list go to the screen.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The same Space sent to the list reaches the screen as Key::Space, and Return arrives as
    // Key::Enter.
    QApplication::sendEvent(list, &space);
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(form.keys, (std::vector<ui::Key>{ui::Key::Space, ui::Key::Enter}));

    // Hidden in the model, hidden on screen.
    form.combo.visible = false;
    w.sync();
    // Setting the model's visible flag to false hides the widget after sync.
    EXPECT_TRUE(combo->isHidden());
}

TEST(QtPictures, LoadsOnlyFilesQtCanDecode) {
    ensureApplication();
    TestGame t;
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(QString::fromStdString(t.files.path("ok.png").string()), "PNG"));
    // A .jpg file whose bytes Qt cannot decode as a picture, so load must refuse it.
    t.folder.write("broken.jpg", std::string("\xFF\xD8\xFF") + " not really a picture");
    qtfront::QtPictures pictures;
    auto ok = pictures.load(t.files, "ok.png");
    ASSERT_TRUE(ok);
    // load returns an absolute path, and cachedPixmap finds the loaded picture by that path.
    EXPECT_TRUE(std::filesystem::path(*ok).is_absolute());
    EXPECT_FALSE(qtfront::cachedPixmap(*ok).isNull());
    EXPECT_FALSE(pictures.load(t.files, "broken.jpg"));
    EXPECT_FALSE(pictures.load(t.files, "missing.png"));
    // Read through the game's files, so that a read that fails says why.
    std::filesystem::create_directory(t.files.path("folder.png"));
    std::error_code why;
    EXPECT_FALSE(pictures.load(t.files, "folder.png", &why));
    EXPECT_EQ(why, std::errc::is_a_directory);
}

}  // namespace
