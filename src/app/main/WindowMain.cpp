/*
 * Runs the game in a window, in the user's data folder unless the options name another.
 */
#include "app/Window.h"
#include "app/main/RunProgram.h"

int main(int argc, char** argv) {
  return app::runProgram(app::Program::Window, argc, argv, [](app::Options options) {
    if (options.dataFolder.empty()) options.dataFolder = app::userDataFolder();
    app::Window(options).run();
  });
}
