/*
 * Numbers, draws and writes pictures of the scene, and remembers the last two paths. save works in
 * stages that each may fail: folder, number, drawing, file. The stored number, the paths and the
 * hook are touched only once the file is written, so a failed save changes none of them.
 */
#include "platform/render/photo.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "platform/core/log.hpp"
#include "platform/core/math.hpp"
#include "platform/core/runtime_images.hpp"
#include "platform/render/snapshot_target.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

// N of "drink-N.png", or 0 for any other name.
int numberOf(std::string_view name) {
  constexpr std::string_view kPrefix = "drink-";
  constexpr std::string_view kSuffix = ".png";
  // The name must be longer than prefix and suffix together (10 characters), so "drink-.png" is
  // refused and at least one character is left to parse.
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
    return 0;
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The digits must be used up to the end: "drink-7b.png" gives 0, as does a number too large for
  // int, while "drink-007.png" gives 7.
  return ec == std::errc() && end == digits.data() + digits.size() && n > 0 ? n : 0;
}

}  // namespace

PhotoAlbum& PhotoAlbum::get() {
  static PhotoAlbum album;
  return album;
}

int PhotoAlbum::nextNumber() const {
  namespace fs = std::filesystem;
  int highest = std::max(0, Store::get().getInt(kNumberKey));
  std::error_code ec;
  // A folder that cannot be read sets ec and ends the loop, leaving the highest number found so
  // far. With 4 stored and drink-7.png present the result is 8.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    highest = std::max(highest, numberOf(it->path().filename().string()));
  return saturatingIncrement(highest);
}

bool PhotoAlbum::save(std::string& path, std::string& error) {
  // Cleared before the first possible failure, so a failed save never leaves the earlier picture
  // showing.
  picture_ = {};
  if (folder_.empty()) {
    error = "no folder for pictures";
    return false;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (!fs::is_directory(folder_, ec)) {
    error = "cannot make the folder " + folder_;
    return false;
  }
  const int number = nextNumber();
  const fs::path file = fs::path(folder_) / ("drink-" + std::to_string(number) + ".png");
  SnapshotTarget* target = snapshotTarget(error);
  if (!target || !target->drawWithoutInterface(error) || !target->savePng(file.string(), error)) return false;
  // The picture is written; one that cannot be shown as well only goes without its preview.
  std::string notKept;
  if (const Image shown = RuntimeImages::named(kPictureName); target->keepAsImage(shown, notKept))
    picture_ = shown;
  else
    Log::error("photo not shown: " + notKept);
  Store::get().raise(kNumberKey, number);
  path = file.string();
  previous_ = std::move(last_);
  last_ = path;
  // Called last, so the hook already sees the new lastPath and lastPicture.
  if (afterSave_) afterSave_(path);
  return true;
}

}  // namespace fb
