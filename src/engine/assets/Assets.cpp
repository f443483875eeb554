/*
 * Turns asset names into paths under one root folder and reads or lists what is there. A name has
 * to pass staysInside before it is joined to the root, and path() throws for one that does not.
 * The root is looked up anew on each call, while the folder beside the program is worked out once.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFolder.h"
#include "engine/core/Services.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

const fs::path& besideProgram() {
  static const fs::path folder = [] {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    return fs::path(base ? base.get() : ".") / "assets";
  }();
  return folder;
}

bool staysInside(std::string_view name) {
  // The length is given because a zero byte would otherwise end the text and leave only the
  // backslash to look for.
  if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  const fs::path path(name);
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

fs::path Assets::root() {
  const AssetFolder* chosen = findService<AssetFolder>();
  return chosen ? chosen->path : besideProgram();
}

fs::path Assets::path(std::string_view name) {
  if (!staysInside(name)) throw AssetError(std::string(name) + ": is outside the assets folder");
  return root() / name;
}

bool Assets::exists(std::string_view name) {
  std::error_code ignored;
  // The name is tested first so that path() does not throw for a refused one.
  return staysInside(name) && fs::is_regular_file(path(name), ignored);
}

std::string Assets::read(std::string_view name) { return readFile(path(name)); }

std::vector<std::string> Assets::list(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(path(folder), ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(fs::path(folder) / entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string readFile(const fs::path& file) {
  std::error_code ignored;
  std::ifstream stream(file, std::ios::binary);
  // Some platforms open a directory as a stream without complaint, so it is ruled out separately.
  if (!stream || fs::is_directory(file, ignored)) {
    throw AssetError(file.string() + ": cannot be read");
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace engine
