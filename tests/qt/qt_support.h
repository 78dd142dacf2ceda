#pragma once
#include <QApplication>

#include "qt/style.h"

// One application for every test of the front end, with the game's look.
inline void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    qtfront::applyLook();
}
