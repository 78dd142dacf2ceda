#pragma once

namespace platform {

// After the toolkit has taken the whole locale from the desktop: a system
// error quoted in a box reads in the game's own language, as the rest of the
// box does. The desktop's decimal mark may stay: numbers are read and written
// in state/value.cpp alone, by converters that ignore it.
void keepGameLocale();

}  // namespace platform
