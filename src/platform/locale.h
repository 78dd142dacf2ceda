#pragma once

namespace platform {

// After the toolkit has taken the whole locale from the desktop: numbers stay
// in C form whatever the desktop's decimal mark, and a system error quoted in a
// box reads in the game's own language, as the rest of the box does.
void keepGameLocale();

}  // namespace platform
