#pragma once
// assets/game.json: the application id, the scene order (loads by index rely on it; index
// 0 is the startup scene), scenes outside the order that may be opened by name (demo
// scenes), and the link forms.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fb {

struct Manifest {
  std::string appId;
  std::vector<std::string> sceneOrder;
  std::vector<std::string> extraScenes;
  /// Link forms by key; "{id}" stands for a percent-encoded identifier.
  std::map<std::string, std::string> links;
  /// Free-form settings by key (for example a fixed app id of another app).
  std::map<std::string, std::string> values;

  /// Index of a scene in the order, or -1.
  int indexOf(const std::string& scene) const;
  /// Whether name may be loaded at all (in the order or an extra scene).
  bool knows(const std::string& scene) const;
};

/// Reads and checks a manifest; on failure returns nullopt and sets error.
std::optional<Manifest> loadManifest(const std::string& path, std::string& error);

}  // namespace fb
