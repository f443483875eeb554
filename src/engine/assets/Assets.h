#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files under the assets folder, by relative name with its extension: "settings/Foo.json".
/// A name that is absolute or climbs out of the folder is refused. Failures throw AssetError.
struct Assets {
  /// The running engine's folder; without an engine, the one beside the program.
  static std::filesystem::path root();
  static std::filesystem::path path(std::string_view name);
  /// False too for a name that would be refused.
  static bool exists(std::string_view name);
  static std::string read(std::string_view name);
  /// The asset names ("folder/file") directly inside a folder, sorted; none if it does not exist.
  static std::vector<std::string> list(std::string_view folder);
};

/// The whole of any file. Throws AssetError, naming it.
std::string readFile(const std::filesystem::path& file);

}  // namespace engine
