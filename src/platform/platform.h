#pragma once
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/dice.h"
#include "platform/pictures.h"

namespace platform {

class Files;

// The host services a Game uses; the Game does not own them.
struct Services {
    Dice& dice;
    Dialogs& dialogs;
    Clock& clock;
    Pictures& pictures;
    Files& files;
};

}  // namespace platform
