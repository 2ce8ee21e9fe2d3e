/*
 * Turns asset names into paths of files that exist. The public lookups differ only in folder and
 * extensions and share firstExisting, which refuses a bad name before it touches the disk. Until
 * setRoots has been called there are no roots, so each lookup finds nothing.
 */
#include "platform/core/assets.hpp"

#include <SDL.h>

#include <array>
#include <system_error>

namespace fb {

namespace fs = std::filesystem;

Assets& Assets::get() {
  static Assets a;
  return a;
}

void Assets::setRoots(std::vector<fs::path> roots) { roots_ = std::move(roots); }

// Any ".." is refused, even inside a file name such as "a..b"; a leading dot rules out "./x" too.
bool Assets::safeRelative(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == '/';
    if (!ok) return false;
  }
  return name.find("..") == std::string_view::npos && name.find("//") == std::string_view::npos;
}

std::optional<fs::path> Assets::firstExisting(std::string_view folder, std::string_view name,
                                              std::initializer_list<const char*> extensions) const {
  if (!safeRelative(name)) return std::nullopt;
  std::error_code ec;
  // Roots are the outer loop, so a PNG in the first root wins over an SVG in the second.
  for (const auto& root : roots_) {
    for (const char* ext : extensions) {
      fs::path p = root / folder / (std::string(name) + ext);
      // With ec, a failed check counts as not found instead of throwing.
      if (fs::is_regular_file(p, ec)) return p;
    }
  }
  return std::nullopt;
}

std::optional<fs::path> Assets::image(std::string_view name) const {
  return firstExisting("art", name, {".svg", ".png"});
}

std::optional<fs::path> Assets::clip(std::string_view name) const {
  return firstExisting("sounds", name, {".wav", ".ogg"});
}

std::optional<fs::path> Assets::sceneFile(std::string_view relative) const {
  return firstExisting("scenes", relative, {""});
}

std::optional<fs::path> Assets::file(std::string_view relative) const { return firstExisting("", relative, {""}); }

std::optional<fs::path> Assets::besideExecutable() {
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  fs::path dir(base);
  // SDL allocated this string; dir holds its own copy by now.
  SDL_free(base);
  std::error_code ec;
  const std::array<fs::path, 2> candidates = {dir / "assets", dir / ".." / "share" / "fruitblend" / "assets"};
  for (const auto& c : candidates) {
    if (fs::is_regular_file(c / "game.json", ec)) return fs::weakly_canonical(c, ec);
  }
  return std::nullopt;
}

}  // namespace fb
