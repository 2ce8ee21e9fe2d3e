#include "platform/services/store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

#include "platform/core/log.hpp"
#include "platform/core/math.hpp"

namespace fb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "fruitblend store 1";
constexpr const char* kFileName = "store.txt";
constexpr const char* kLockName = "store.lock";

bool validKey(std::string_view key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

}  // namespace

// Any deviation (truncation included: the end line carries the count) makes a file corrupt.
bool Store::parse(const std::string& text, std::map<std::string, int32_t, std::less<>>& out, std::string& why) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) {
    why = "no header line";
    return false;
  }
  size_t count = 0;
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = " on line " + std::to_string(number);
    std::istringstream fields(line);
    std::string key;
    long long value = 0;
    fields >> key >> value;
    std::string rest;
    if (fields.fail() || (fields >> rest)) {
      why = "not a key and a number" + where;
      return false;
    }
    if (key == "end") {
      const bool whole = static_cast<size_t>(value) == count && !std::getline(in, line);
      if (!whole) why = "the end line does not match" + where;
      return whole;
    }
    if (!validKey(key) || value < INT32_MIN || value > INT32_MAX) {
      why = "a key or value that cannot be stored" + where;
      return false;
    }
    if (!out.emplace(key, static_cast<int32_t>(value)).second) {
      why = "key \"" + key + "\" appears twice" + where;
      return false;
    }
    ++count;
  }
  why = "no end line (cut short)";
  return false;
}

namespace {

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

Store::~Store() { unlock(); }

void Store::open(const fs::path& folder) {
  values_.clear();
  file_.clear();
  memoryOnly_ = false;
  unlock();
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  file_ = folder / kFileName;
  const bool owner = lock(folder);
  if (!owner) {
    memoryOnly_ = true;
    Log::error("store: " + folder.string() +
               " is in use by another running game; this one keeps its changes in memory only");
  }
  loadFile(owner);
}

// Takes the folder's lock file; false only when another process holds it. A folder where
// no lock file can be made (read-only) is opened as before: its writes will report.
bool Store::lock(const fs::path& folder) {
  lockFd_ = ::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) return true;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  const bool held = errno == EWOULDBLOCK;
  unlock();
  return !held;
}

void Store::unlock() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the flock
  lockFd_ = -1;
}

// owner: this process holds the folder, so a corrupt file may be moved aside.
void Store::loadFile(bool owner) {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::string why;
  const auto size = fs::file_size(file_, ec);
  if (ec) {
    why = "cannot be read (" + ec.message() + ")";
  } else if (size > kMaxFileBytes) {
    why = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
  } else {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, int32_t, std::less<>> parsed;
    if (!in) {
      why = "cannot be read";
    } else if (parse(text.str(), parsed, why)) {
      values_ = std::move(parsed);
      return;
    }
  }
  if (!owner) {
    Log::error("store: " + file_.string() + " is corrupt (" + why + "); left to the game that holds it");
    return;
  }
  const fs::path aside = asideName(file_);
  fs::rename(file_, aside, ec);
  if (ec) {
    // Writing now would replace the only copy of what the file held.
    memoryOnly_ = true;
    // The reason comes before the path: a long path would push it past the log's line limit.
    Log::error("store: a corrupt store (" + why + ") could not be kept aside (" + ec.message() +
               "); it is left untouched and changes stay in memory only: " + file_.string());
    return;
  }
  Log::error("store: " + file_.string() + " is corrupt; kept as " + aside.string() + ", starting empty (" + why + ")");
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
  setInt(key, saturatingIncrement(getInt(key)));
  return getInt(key);
}

bool Store::raise(std::string_view key, int32_t value) {
  if (value <= getInt(key)) return false;
  setInt(key, value);
  return true;
}

void Store::clearMemory() { values_.clear(); }

bool Store::save() const {
  if (file_.empty() || memoryOnly_) return true;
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
  if (ok && afterWrite_) afterWrite_();
  return ok;
}

}  // namespace fb
