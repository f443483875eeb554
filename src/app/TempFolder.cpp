/*
 * Makes a folder with a unique name among the system's temporary files and deletes it when the
 * object is destroyed.
 */
#include "app/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace app {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "outnumber-XXXXXX";
  // mkdtemp replaces the six X's within the string itself, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
