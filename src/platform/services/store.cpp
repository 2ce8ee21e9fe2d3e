#include "platform/services/store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

#include "platform/core/log.hpp"

namespace fb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "fruitblend store 1";
constexpr const char* kFileName = "store.txt";

bool validKey(std::string_view key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// Parses the whole file; any deviation (truncation included: the end line carries the
// count) makes it corrupt.
bool parse(const std::string& text, std::map<std::string, int32_t, std::less<>>& out) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  size_t count = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    long long value = 0;
    fields >> key >> value;
    if (fields.fail()) return false;
    std::string rest;
    if (fields >> rest) return false;
    if (key == "end") return static_cast<size_t>(value) == count && !std::getline(in, line);
    if (!validKey(key) || value < INT32_MIN || value > INT32_MAX) return false;
    out[key] = static_cast<int32_t>(value);
    ++count;
  }
  return false;
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

fs::path asideName(const fs::path& file) {
  fs::path aside = file;
  aside += ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) {
    aside = file;
    aside += ".corrupt." + std::to_string(n);
  }
  return aside;
}

}  // namespace

Store& Store::get() {
  static Store s;
  return s;
}

void Store::open(const fs::path& folder) {
  values_.clear();
  file_.clear();
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  file_ = folder / kFileName;
  loadFile();
}

void Store::loadFile() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, int32_t, std::less<>> parsed;
  if (in && parse(text.str(), parsed)) {
    values_ = std::move(parsed);
    return;
  }
  const fs::path aside = asideName(file_);
  fs::rename(file_, aside, ec);
  Log::error("store: " + file_.string() + " is corrupt; kept as " + aside.string() + ", starting empty");
}

int32_t Store::getInt(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool Store::has(std::string_view key) const { return values_.find(key) != values_.end(); }

bool Store::setInt(std::string_view key, int32_t value) {
  if (!validKey(key)) {
    Log::error("store: refused key \"" + std::string(key) + "\" (letters, digits and _ only)");
    return false;
  }
  values_[std::string(key)] = value;
  return save();
}

int32_t Store::increment(std::string_view key) {
  const int32_t now = getInt(key);
  const int32_t next = now == INT32_MAX ? now : now + 1;
  setInt(key, next);
  return getInt(key);
}

void Store::clearMemory() { values_.clear(); }

bool Store::save() const {
  if (file_.empty()) return true;
  std::string data(kHeader);
  data += '\n';
  for (const auto& [k, v] : values_) {
    data.append(k).append(" ").append(std::to_string(v)).append("\n");
  }
  data.append("end ").append(std::to_string(values_.size())).append("\n");

  fs::path tmp = file_;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  ok = ok && ::rename(tmp.c_str(), file_.c_str()) == 0 && syncFolder(file_.parent_path());
  if (!ok) Log::error("store: could not write " + file_.string() + ": " + std::strerror(errno));
  return ok;
}

}  // namespace fb
