// Brawlhaven: the game on the Qt platform, in the current working folder.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/game.h"
#include "platform/files.h"
#include "platform/random_dice.h"
#include "qt/dialogs.h"
#include "qt/pictures.h"
#include "qt/style.h"
#include "qt/window.h"
#include "shell/exit.h"
#include "shell/main_screen.h"

namespace {

constexpr const char* kNoDisplay = "brawlhaven: no display found (set DISPLAY or run under Xvfb)\n";

bool hasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Until the application stands, Qt's complaints about a missing display
// become our one line instead of a page of plugin advice and an abort.
bool starting = true;
QtMessageHandler previousHandler = nullptr;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!starting) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasEnv("QT_QPA_PLATFORM") && !hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) {
        std::fputs(kNoDisplay, stderr);
        return EXIT_FAILURE;
    }
    previousHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    starting = false;
    // Qt took the whole locale from the environment; numbers stay in C form
    // whatever the desktop's decimal mark.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Brawlhaven"));
    // One look on every desktop, so the game's own colours read the same everywhere.
    qtfront::applyLook();

    platform::RandomDice dice;
    qtfront::QtDialogs dialogs;
    platform::SystemClock clock;
    qtfront::QtPictures pictures;
    platform::Files files(std::filesystem::current_path());
    game::Game game(platform::Services{dice, dialogs, clock, pictures, files});

    qtfront::Window window(game);
    dialogs.parent = &window;
    dialogs.beforeShow = [&window] { window.sync(); };
    window.onError = [&window](const std::string& what) {
        QMessageBox::critical(&window, QString::fromUtf8(platform::kTitle),
                              QStringLiteral("Something went wrong:\n\n") + QString::fromStdString(what));
    };
    // Closing the window asks as the main screen's "Exit" does; before a game
    // exists it just ends.
    window.onCloseRequest = [&window, &game] { return !window.dispatch([&game] { shell::closewindow(game); }); };
    QObject::connect(&window, &qtfront::Window::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);

    // Without a window manager a maximise request is not honoured, so the
    // window first takes the screen's free area itself.
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    if (!window.dispatch([&game] { game.start(); })) return EXIT_SUCCESS;
    return app.exec();
}
