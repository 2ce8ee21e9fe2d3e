#include "platform/services/store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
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
constexpr const char* kTempSuffix = ".tmp";
constexpr size_t kMaxKeyBytes = 64;
// A refused key is echoed this far in the log (a key can be any text a caller passes).
constexpr size_t kEchoedKeyBytes = 80;

std::string echoed(std::string_view text) {
  if (text.size() <= kEchoedKeyBytes) return std::string(text);
  return std::string(text.substr(0, kEchoedKeyBytes)) + "...";
}

// A line as read, without the carriage return a CRLF file ends it with.
std::string_view withoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Whatever follows the end line may only be blank lines (an editor's trailing newline).
bool onlyBlankLinesLeft(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (!blank(line)) return false;
  }
  return true;
}

}  // namespace

std::string Store::keyProblem(std::string_view key) {
  if (key.empty()) return "empty";
  if (key.size() > kMaxKeyBytes) return "longer than " + std::to_string(kMaxKeyBytes) + " bytes";
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) {
      return "letters, digits and _ only";
    }
  }
  if (key == "end") return "\"end\" marks the file's last line";
  return {};
}

// Any deviation (truncation included: the end line carries the count) makes a file corrupt;
// line ends written as CRLF and blank lines after the end line are not a deviation.
bool Store::parse(const std::string& text, std::map<std::string, int32_t, std::less<>>& out, std::string& why) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || withoutCr(line) != kHeader) {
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
      const bool whole = static_cast<size_t>(value) == count && onlyBlankLinesLeft(in);
      if (!whole) why = "the end line does not match" + where;
      return whole;
    }
    if (!keyProblem(key).empty() || value < INT32_MIN || value > INT32_MAX) {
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

std::string Store::format(const std::map<std::string, int32_t, std::less<>>& values) {
  std::string data(kHeader);
  data += '\n';
  for (const auto& [k, v] : values) data.append(k).append(" ").append(std::to_string(v)).append("\n");
  data.append("end ").append(std::to_string(values.size())).append("\n");
  return data;
}

bool Store::prepareFolder(const fs::path& folder, std::string& why) {
  if (folder.empty()) {
    why = "an empty folder name";
    return false;
  }
  std::error_code ec;
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
    why = "not a folder";
    return false;
  }
  fs::create_directories(folder, ec);
  if (ec) why = "cannot create the folder (" + ec.message() + ")";
  return !ec;
}

namespace {

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a regular file that takes nothing has no room left
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

// The random part of temporary names: a name planted in advance cannot be the one used.
std::string randomTag() {
  static std::mt19937_64 engine(std::random_device{}() ^ static_cast<uint64_t>(::getpid()) << 32);
  char tag[17];
  std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(engine()));
  return tag;
}

// A new file "store.txt.<pid>.<random>.tmp" beside file, created by this call: never an
// existing file and never through a link. Returns the descriptor, or -1 with errno set.
int createTemporary(const fs::path& file, fs::path& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = file;
    temp += "." + std::to_string(::getpid()) + "." + randomTag() + kTempSuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Temporary files left by a game that was killed mid-write; only the lock holder calls
// this, so none of them is being written. Links are removed, never followed.
void removeLeftTemporaries(const fs::path& folder) {
  const std::string prefix = std::string(kFileName) + ".";
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kTempSuffix)) continue;
    if (it->symlink_status(ec).type() == fs::file_type::directory) continue;
    fs::remove(it->path(), ec);
  }
}

fs::path asideName(const fs::path& file) {
  fs::path aside = file;
  aside += ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) {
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

Store::~Store() {
  unlock();
}

void Store::open(const fs::path& folder) {
  values_.clear();
  file_.clear();
  reportedFailures_.clear();
  memoryOnly_ = false;
  unlock();
  if (folder.empty()) return;
  file_ = folder / kFileName;
  std::string why;
  if (!prepareFolder(folder, why)) {
    memoryOnly_ = true;
    Log::error("store: " + folder.string() + ": " + why + "; this game keeps its changes in memory only");
    return;
  }
  const bool owner = lock(folder);
  if (owner) removeLeftTemporaries(folder);
  loadFile(owner);
}

// Takes the folder's lock file. Without it nothing is written: a game that wrote unlocked
// would race another one on the same file. Says once why changes stay in memory.
bool Store::lock(const fs::path& folder) {
  const fs::path lockFile = folder / kLockName;
  lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  const int error = errno;
  unlock();
  memoryOnly_ = true;
  if (error == EWOULDBLOCK) {
    Log::error("store: " + folder.string() +
               " is in use by another running game; this one keeps its changes in memory only");
  } else {
    Log::error("store: cannot lock " + lockFile.string() + " (" + std::strerror(error) +
               "); this game keeps its changes in memory only");
  }
  return false;
}

void Store::unlock() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the flock
  lockFd_ = -1;
}

// owner: this process holds the folder's lock, so a corrupt file may be moved aside.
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
    Log::error("store: " + file_.string() + " is corrupt (" + why +
               "); left untouched, as this game does not hold the folder");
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

bool Store::has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

bool Store::setInt(std::string_view key, int32_t value) {
  if (const std::string problem = keyProblem(key); !problem.empty()) {
    Log::error("store: refused key \"" + echoed(key) + "\" (" + problem + ")");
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

bool Store::save() {
  if (file_.empty() || memoryOnly_) return true;
  const std::string data = format(values_);
  fs::path temp;
  const int fd = createTemporary(file_, temp);
  if (fd < 0) return writeFailed("cannot create a temporary file", errno);
  const char* step = nullptr;
  if (!writeAll(fd, data)) {
    step = "cannot write";
  } else if (::fsync(fd) != 0) {
    step = "cannot sync";
  }
  int error = errno;
  if (::close(fd) != 0 && !step) {
    step = "cannot close";  // a delayed write error surfaces here on some file systems
    error = errno;
  }
  if (!step && ::rename(temp.c_str(), file_.c_str()) != 0) {
    step = "cannot rename the temporary file";
    error = errno;
  }
  if (step) {
    ::unlink(temp.c_str());
    return writeFailed(step, error);
  }
  if (!syncFolder(file_.parent_path())) return writeFailed("cannot sync the folder", errno);
  if (afterWrite_) afterWrite_();
  return true;
}

// A full or vanished disk fails every write the same way: one line per cause is enough.
bool Store::writeFailed(const std::string& step, int error) {
  const std::string cause = step + " (" + std::strerror(error) + ")";
  if (reportedFailures_.insert(cause).second) {
    // The cause comes before the path: a long path would push it past the log's line limit.
    Log::error("store: could not save: " + cause +
               "; the value stays in memory and further failures alike are not reported: " + file_.string());
  }
  return false;
}

}  // namespace fb
