#include "app/run_game.h"
#include "console/platform/terminal/terminal_console.h"

int main() {
  return platform::RunInTerminal([](platform::Console& console) { lexibravo::RunGame(console); });
}
