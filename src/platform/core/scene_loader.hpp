#pragma once
// Reads assets/scenes/<name>.json into a checked description, and builds a Scene from it.
// Reading and checking touch no live object, so they may run on a worker thread.
// Every error names the file, the object path and the field:
//   scenes/making.json: grinder/jar: sprite.image: no image "blender/jarr"
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/scene.hpp"

namespace fb {

struct ObjectDesc {
  std::string name;
  std::string path;  // from the scene root
  std::string file;  // the scene file (or included file) it was written in
  nlohmann::json json;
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
