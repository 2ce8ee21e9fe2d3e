#pragma once
// ArgTable: the named arguments of one argument-table tween, in the order given.
//
//   argtweens::rotateTo(button, {{"z", -5}, {"loopType", ArgLoop::pingPong}, {"speed", 15}, {"easeType", "linear"}});
//   ArgTable t;  t.set(axisName, angle).set("time", 3);   // keys built at run time
//
// Keys are matched without regard to letter case when the tween reads the table.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/argtween/arg_value.hpp"

namespace fb {

class ArgTable {
 public:
  struct Entry {
    std::string key;
    ArgValue value;
  };

  ArgTable() = default;
  /// Keeps every entry as written, repeated keys included (the tween rejects those).
  ArgTable(std::initializer_list<std::pair<std::string_view, ArgValue>> entries);

  /// Sets a key, replacing an entry whose key is the same ignoring case.
  ArgTable& set(std::string_view key, ArgValue value);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

/// Lower-cased copy of a key.
std::string lowerKey(std::string_view key);

}  // namespace fb
