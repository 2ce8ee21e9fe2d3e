#pragma once
// Persistent integer store. An absent key reads 0. Every write is durable before set()
// returns: the whole store is written to a new temporary file of a unique name (created
// exclusively, never through a link), synced, renamed over the old file, and the folder is
// synced. A corrupt or unreadable file is kept aside with a ".corrupt" suffix, reported in
// one log line, and the store starts empty. One running game owns a store folder (a lock
// file held with flock); a game that cannot take the lock (another one holds it, or the
// lock file cannot be opened) reads the folder and then keeps its changes in memory only,
// saying so once. A write that fails is logged once per cause, not once per write.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace fb {

class Store {
 public:
  /// A store file is a few hundred bytes; one this large is refused without being read.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  /// The store the game uses.
  static Store& get();
  /// Parses the text of a store file; false with why set for anything but a whole,
  /// well-formed file (a duplicate key included).
  static bool parse(const std::string& text, std::map<std::string, int32_t, std::less<>>& out, std::string& why);
  /// The text of a store file holding values (what parse() reads back).
  static std::string format(const std::map<std::string, int32_t, std::less<>>& values);
  /// Why key cannot be stored (it would break the file's format), or empty when it can.
  static std::string keyProblem(std::string_view key);
  /// Creates folder if needed; false with why set when it is not a folder the store can use.
  static bool prepareFolder(const std::filesystem::path& folder, std::string& why);

  /// Opens the store file in folder (created if needed). An empty folder gives a store
  /// that lives in memory only; so does a folder that cannot be used (logged once).
  void open(const std::filesystem::path& folder);
  int32_t getInt(std::string_view key) const;
  /// Writes and makes the value durable. Returns false (and logs) for a key that cannot be
  /// stored (nothing is kept) or when the disk refused (the value is kept in memory).
  bool setInt(std::string_view key, int32_t value);
  /// Adds one to a counter, stopping at the largest int32 (a counter never wraps
  /// negative), and makes it durable. Returns the new value.
  int32_t increment(std::string_view key);
  /// Keeps the larger of the stored value and value (a best score, the last number
  /// given out): the stored value never goes down. Writes only when it rises; returns
  /// whether it did.
  bool raise(std::string_view key, int32_t value);
  bool has(std::string_view key) const;
  const std::filesystem::path& file() const { return file_; }
  /// Whether changes stay in memory although a folder was given (the folder is unusable,
  /// another game holds it, its lock file cannot be opened, or a corrupt file could not be
  /// kept aside and must not be overwritten).
  bool memoryOnly() const { return memoryOnly_; }
  /// Called after each write that reached the file (the browser build then copies the
  /// folder on to the page's persistent storage).
  void setAfterWrite(std::function<void()> hook) { afterWrite_ = std::move(hook); }
  void clearMemory();

 private:
  bool save();
  bool writeFailed(const std::string& step, int error);
  void loadFile(bool owner);
  bool lock(const std::filesystem::path& folder);
  void unlock();

  std::filesystem::path file_;
  int lockFd_ = -1;
  bool memoryOnly_ = false;
  std::map<std::string, int32_t, std::less<>> values_;
  std::set<std::string> reportedFailures_;  // causes of failed writes already logged
  std::function<void()> afterWrite_;
};

}  // namespace fb
