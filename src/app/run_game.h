// The program: set-up, intro, rules and notice, then question rounds until
// one of the screens ends the program.
#pragma once

#include "console/platform/console.h"

namespace lexibravo {

[[noreturn]] void RunGame(platform::Console& console);

}  // namespace lexibravo
