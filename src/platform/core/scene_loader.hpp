#pragma once
// Reads assets/scenes/<name>.json into a checked description, and builds a Scene from it.
// Reading and checking touch no live object, so they may run on a worker thread.
// Every error names the file, the object path and the field:
//   scenes/making.json: grinder/jar: sprite.image: no image "blender/jarr"
// Nothing in a file makes reading throw, recurse without bound or grow without bound:
// the limits below turn such files into errors.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/scene.hpp"

namespace fb {

/// What one scene may ask of the loader (docs/limits.md lists them for content authors).
struct SceneLimits {
  static constexpr long long kMaxFileBytes = 4 << 20;  // one scene or included file
  static constexpr int kMaxJsonDepth = 100;            // arrays and objects, in any value
  static constexpr int kMaxObjectDepth = 32;           // objects nested by "children"
  static constexpr int kMaxIncludeDepth = 8;           // includes inside included files
  static constexpr int kMaxIncludesPerFile = 32;
  static constexpr int kMaxIncludes = 128;             // in the whole scene, counting repeats
  static constexpr int kMaxObjects = 5000;             // in the whole scene
  static constexpr size_t kMaxErrors = 100;            // reported; the rest are counted
};

struct ObjectDesc {
  std::string name;
  std::string path;  // from the scene root
  std::string file;  // the scene file (or included file) it was written in
  nlohmann::json json;  // the object's own keys (name, transform, survive): never its children
  struct ComponentDesc {
    std::string type;
    nlohmann::json fields;
    std::string key;  // how errors name it: the object key ("sprite") or the type
  };
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
};

struct LoadResult {
  std::string sceneName;
  int buildIndex = -1;
  std::vector<ObjectDesc> roots;
  std::vector<std::string> errors;
  // Every image and sound name the scene's fields hold that names a file, each once:
  // what --check-content decodes.
  std::vector<std::string> images, clips;
  bool ok() const { return errors.empty(); }
};

/// Reads and checks a scene file (and its includes).
LoadResult readScene(const std::string& sceneName, int buildIndex);
/// Reads and checks a scene from JSON text (tests); file is the name used in errors.
LoadResult readSceneText(const std::string& file, const std::string& text, const std::string& sceneName,
                         int buildIndex);
/// Builds the objects of a checked description. Components are created and their fields
/// set; nothing wakes yet.
std::unique_ptr<Scene> buildScene(const LoadResult& desc);

}  // namespace fb
