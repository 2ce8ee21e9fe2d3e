#pragma once
// Where asset files are. Roots are searched in order, so a test can put a fixture folder
// in front of the game's own assets. Scene names are checked against the manifest before
// they become paths: a name from anywhere else never reaches the file system.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class Assets {
 public:
  static Assets& get();
  void setRoots(std::vector<std::filesystem::path> roots);
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  /// assets/art/<name>.svg or .png, first root that has it.
  std::optional<std::filesystem::path> image(std::string_view name) const;
  /// assets/sounds/<name>.wav, or <name>.ogg where there is no WAV (the web build ships
  /// its music as Ogg Vorbis).
  std::optional<std::filesystem::path> clip(std::string_view name) const;
  /// assets/scenes/<relative> for scene files and their includes.
  std::optional<std::filesystem::path> sceneFile(std::string_view relative) const;
  /// assets/<relative> (game.json, fonts/...).
  std::optional<std::filesystem::path> file(std::string_view relative) const;

  /// Whether a relative asset name is safe to join to a root: no absolute path, no "..",
  /// no backslash, only [A-Za-z0-9_./-].
  static bool safeRelative(std::string_view name);

  /// The folder with assets/ next to the executable (build tree) or in
  /// <prefix>/share/fruitblend (installed).
  static std::optional<std::filesystem::path> besideExecutable();

 private:
  std::optional<std::filesystem::path> firstExisting(std::string_view folder, std::string_view name,
                                                     std::initializer_list<const char*> extensions) const;
  std::vector<std::filesystem::path> roots_;
};

}  // namespace fb
