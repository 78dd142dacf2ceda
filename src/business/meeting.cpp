#include "business/meeting.h"

namespace business {

void advanceMeeting(game::Game&) {}  // not built yet

void callmeeting(game::Game&) {}  // not built yet

}  // namespace business
