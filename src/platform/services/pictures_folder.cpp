/*
 * Finds the pictures folder in two layers: picturesFolderFrom works on text alone, splitting it
 * into lines, unquoting the value and expanding the home folder, while desktopPicturesFolder reads
 * the environment and the file, then checks the disk. A value that fails a check gives nothing
 * rather than a guess.
 */
#include "platform/services/pictures_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fb {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of one line `XDG_PICTURES_DIR="..."`, with user-dirs' backslash escapes undone.
std::optional<std::string> quotedValue(std::string_view value) {
  // The size check comes first: a lone quote would otherwise pass as both the opening and the
  // closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // Skips the backslash and keeps the character after it; a trailing backslash stays as it is.
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

}  // namespace

std::optional<std::string> picturesFolderFrom(std::string_view userDirs, std::string_view home) {
  std::optional<std::string> found;
  size_t start = 0;
  // With start at the text's end one empty line is read, then start moves past the end and the
  // loop stops.
  while (start <= userDirs.size()) {
    size_t end = userDirs.find('\n', start);
    if (end == std::string_view::npos) end = userDirs.size();
    std::string_view line = trim(userDirs.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || trim(line.substr(0, eq)) != "XDG_PICTURES_DIR") continue;
    // A later line without quotes also clears an earlier good value.
    found = quotedValue(trim(line.substr(eq + 1)));  // the last such line wins
  }
  if (!found) return std::nullopt;
  std::string path = *found;
  for (std::string_view var : {"${HOME}", "$HOME"}) {
    if (path.starts_with(var)) {
      if (home.empty()) return std::nullopt;
      path = std::string(home) + path.substr(var.size());
      break;
    }
  }
  if (path.empty() || path.front() != '/') return std::nullopt;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::string homeTrimmed(home);
  while (homeTrimmed.size() > 1 && homeTrimmed.back() == '/') homeTrimmed.pop_back();
  // Both sides have lost their trailing slashes, so "$HOME/" with home "/home/u/" still counts as
  // the home folder.
  if (path == homeTrimmed) return std::nullopt;
  return path;
}

std::optional<std::string> desktopPicturesFolder() {
  const char* homeEnv = std::getenv("HOME");
  const std::string home = homeEnv ? homeEnv : "";
  const char* configEnv = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path config =
      configEnv && *configEnv ? std::filesystem::path(configEnv) : std::filesystem::path(home) / ".config";
  if (!configEnv && home.empty()) return std::nullopt;
  std::ifstream in(config / "user-dirs.dirs");
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  auto folder = picturesFolderFrom(text.str(), home);
  // With an error code the check answers false instead of throwing.
  std::error_code ec;
  if (!folder || !std::filesystem::is_directory(*folder, ec)) return std::nullopt;
  return folder;
}

}  // namespace fb
