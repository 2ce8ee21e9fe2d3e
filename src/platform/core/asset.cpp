/*
 * Interns asset paths in one process-wide table: a name holds just an integer id, and path() and
 * stem() look its text up again.
 */
#include "platform/core/asset.hpp"

#include <deque>
#include <unordered_map>

namespace fb {
namespace {

struct InternTable {
  // A deque, so references handed out by path() stay valid while names are appended.
  std::deque<std::string> paths{std::string()};  // id 0 is the empty name
  std::unordered_map<std::string, uint32_t> ids;
};

InternTable& table() {
  static InternTable t;
  return t;
}

}  // namespace

AssetName::AssetName(std::string_view path) {
  if (path.empty()) return;
  auto& t = table();
  // The candidate id is the next free index; a known path keeps its first one.
  auto [it, inserted] = t.ids.try_emplace(std::string(path), static_cast<uint32_t>(t.paths.size()));
  if (inserted) t.paths.emplace_back(path);
  id_ = it->second;
}

const std::string& AssetName::path() const { return table().paths[id_]; }

std::string_view AssetName::stem() const {
  std::string_view p = path();
  size_t slash = p.find_last_of('/');
  if (slash != std::string_view::npos) p.remove_prefix(slash + 1);
  size_t dot = p.find_last_of('.');
  if (dot != std::string_view::npos) p = p.substr(0, dot);
  return p;
}

}  // namespace fb
