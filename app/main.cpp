// Brawlhaven: the game on the Qt platform, in its play folder.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/play_folder.h"
#include "platform/random_dice.h"
#include "qt/dialogs.h"
#include "qt/pictures.h"
#include "qt/style.h"
#include "qt/window.h"
#include "shell/exit.h"
#include "shell/main_screen.h"

namespace {

constexpr const char* kNoDisplay = "brawlhaven: no display found (set DISPLAY or run under Xvfb)\n";

// Set by the build: the version, the id its desktop entry is installed under,
// and where the installed data lies from the program's own folder.
constexpr const char* kVersion = BRAWLHAVEN_VERSION;
constexpr const char* kAppId = BRAWLHAVEN_APP_ID;
constexpr const char* kInstalledData = BRAWLHAVEN_INSTALLED_DATA;

// Set, the program says so on its output and ends once the title screen
// shows: how an install is checked without a player.
constexpr const char* kQuitAtTitle = "BRAWLHAVEN_QUIT_AT_TITLE";

bool hasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool hasDisplay() { return hasEnv("QT_QPA_PLATFORM") || hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY"); }

std::string usage() {
    const std::filesystem::path play = platform::playFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return std::string(
               "Usage: brawlhaven [--help | --version]\n"
               "\n"
               "Brawlhaven, a wrestling promotion management game. It plays in the folder\n"
               "${XDG_DATA_HOME:-$HOME/.local/share}/brawlhaven, here\n  ") +
           (play.empty() ? std::string("(none: neither XDG_DATA_HOME nor HOME is set)") : play.string()) +
           "\n"
           "which it fills at start with every shipped data file it lacks; files already\n"
           "there, edited or not, are kept. Saved games are written there too.\n"
           "\n"
           "Environment:\n"
           "  XDG_DATA_HOME     the folder the play folder is made in\n"
           "  HOME              the home folder, used when XDG_DATA_HOME is unset\n"
           "  DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM\n"
           "                    the display the window opens on\n"
           "  BRAWLHAVEN_QUIT_AT_TITLE\n"
           "                    when set, ends the program once the title screen shows\n";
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

// A start that cannot go on: one line on the terminal and, where a player may
// be looking, the same in a box.
int refuseStart(const std::string& what) {
    std::fputs(("brawlhaven: " + what + "\n").c_str(), stderr);
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        QMessageBox::critical(
            nullptr, QString::fromUtf8(platform::kTitle),
            QStringLiteral("Brawlhaven cannot start: ") + QString::fromStdString(what) + QStringLiteral("."));
    return EXIT_FAILURE;
}

// Ends the program with a line on the output once the title screen is on top,
// and one with what a desktop matches the window to its entry by: the entry's
// name (Wayland's app id) and the X11 window class.
void quitAtTitle(game::Game& game, QApplication& app) {
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&game, &app] {
        if (game.desktop.top() != &game.world) return;
        std::fputs("brawlhaven: title screen reached\n", stdout);
        std::fputs(("brawlhaven: entry " + QGuiApplication::desktopFileName() + ".desktop, window class " +
                    QGuiApplication::applicationName() + "\n")
                       .toUtf8()
                       .constData(),
                   stdout);
        std::fflush(stdout);
        app.quit();
    });
    poll->start(50);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--version")) {
            std::fputs((std::string("Brawlhaven ") + kVersion + "\n").c_str(), stdout);
            return EXIT_SUCCESS;
        }
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(usage().c_str(), stdout);
            return EXIT_SUCCESS;
        }
        std::fputs(("brawlhaven: unknown option \"" + std::string(argv[i]) + "\"\n" + usage()).c_str(), stderr);
        return 2;
    }
    // The display before the play folder: a start that cannot show a window
    // writes nothing.
    if (!hasDisplay()) {
        std::fputs(kNoDisplay, stderr);
        return EXIT_FAILURE;
    }
    previousHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    starting = false;
    // Qt took the whole locale from the environment; the game keeps its own
    // before anything is read or told.
    platform::keepGameLocale();
    // A player who deleted a file gets it back before anything reads it.
    const platform::PlayFolder play = platform::PlayFolderFiller{}.prepare(
        platform::runningProgram(argv[0]), kInstalledData, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!play.error.empty()) return refuseStart(play.error);

    // The window class on X11, and the desktop entry the window belongs to.
    QApplication::setApplicationName(QStringLiteral("Brawlhaven"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kAppId));
    // One look on every desktop, so the game's own colours read the same everywhere.
    qtfront::applyLook();

    platform::RandomDice dice;
    qtfront::QtDialogs dialogs;
    platform::SystemClock clock;
    qtfront::QtPictures pictures;
    platform::Files files(play.folder);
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
    if (hasEnv(kQuitAtTitle)) quitAtTitle(game, app);
    if (!window.dispatch([&game] { game.start(); })) return EXIT_SUCCESS;
    return app.exec();
}
