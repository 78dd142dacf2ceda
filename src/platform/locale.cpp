/*
 * Resets only system messages to the C locale; other categories keep the desktop's.
 */
#include "platform/locale.h"

#include <clocale>

namespace platform {

void keepGameLocale() { std::setlocale(LC_MESSAGES, "C"); }

}  // namespace platform
