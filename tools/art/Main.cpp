/*
 * Runs one step of the art build for each call: cut a sheet, cut a font, or pack the cut files.
 * Any failure arrives as an exception, printed as one message with exit code 1.
 */
#include "Cuts.h"

#include <fmt/core.h>

namespace {

constexpr auto usage = R"(usage: pack-art cut SVG NAME CUT_FILE
       pack-art font FONT CUT_FILE
       pack-art pack FOLDER CUT_FILE...)";

void run(const std::vector<std::string>& words) {
  if (words.size() == 4 && words[0] == "cut") {
    // The temporary render sits beside the cut file and takes its name, so cuts with different
    // outputs can run side by side.
    art::writeCuts(words[3], art::cutSheet(words[1], words[2], words[3] + ".png"));
  } else if (words.size() == 3 && words[0] == "font") {
    art::writeCuts(words[2], art::cutFont(words[1]));
  } else if (words.size() >= 3 && words[0] == "pack") {
    art::pack({words.begin() + 2, words.end()}, words[1]);
  } else {
    throw std::runtime_error(usage);
  }
}

}  // namespace

int main(int count, char** arguments) {
  try {
    run({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
