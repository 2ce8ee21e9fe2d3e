/*
 * Loads the game manifest from a JSON file and answers lookups on its scene names. loadManifest
 * parses the text under a depth limit, then lets the small readers copy one key each into the
 * Manifest. The readers return false with a short reason, and loadManifest puts the file path in
 * front of it.
 */
#include "platform/core/manifest.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_json.hpp"
#include "platform/core/scene_loader.hpp"

namespace fb {
namespace {

// regex_match must cover the whole name, so an empty name, one of 65 characters or "a-b" is
// refused. The static pattern is compiled once, on the first call.
bool validSceneName(const std::string& name) {
  static const std::regex pattern("[A-Za-z0-9_]{1,64}");
  return std::regex_match(name, pattern);
}

bool readNames(const nlohmann::json& j, const char* key, std::vector<std::string>& out, std::string& error) {
  // An absent key counts as success and leaves out untouched; only a key of the wrong shape is an
  // error.
  if (!j.contains(key)) return true;
  if (!j[key].is_array()) {
    error = std::string(key) + ": expected a list of scene names";
    return false;
  }
  for (const auto& e : j[key]) {
    if (!e.is_string() || !validSceneName(e.get<std::string>())) {
      error = std::string(key) + ": " + e.dump() + " is not a scene name (letters, digits, _)";
      return false;
    }
    out.push_back(e.get<std::string>());
  }
  return true;
}

bool readStrings(const nlohmann::json& j, const char* key, std::map<std::string, std::string>& out,
                 std::string& error) {
  if (!j.contains(key)) return true;
  if (!j[key].is_object()) {
    error = std::string(key) + ": expected an object of texts";
    return false;
  }
  for (const auto& [k, v] : j[key].items()) {
    if (!v.is_string()) {
      error = std::string(key) + "." + k + ": expected a text";
      return false;
    }
    out[k] = v.get<std::string>();
  }
  return true;
}

}  // namespace

int Manifest::indexOf(const std::string& scene) const {
  auto it = std::find(sceneOrder.begin(), sceneOrder.end(), scene);
  // With the order {A, B}, B gives 1 and an unlisted name gives -1; a name listed twice gives its
  // first position.
  return it == sceneOrder.end() ? -1 : static_cast<int>(it - sceneOrder.begin());
}

bool Manifest::knows(const std::string& scene) const {
  return indexOf(scene) >= 0 || std::find(extraScenes.begin(), extraScenes.end(), scene) != extraScenes.end();
}

std::optional<Manifest> loadManifest(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  std::string why;
  // The parser's message names the line and column of a syntax error.
  const std::optional<nlohmann::json> parsed = parseBoundedJson(text, SceneLimits::kMaxJsonDepth, why);
  if (!parsed || !parsed->is_object()) {
    error = path + ": " + (parsed ? "expected a top-level object" : why);
    return std::nullopt;
  }
  const nlohmann::json& j = *parsed;
  Manifest m;
  // A missing appId, or one that is not a string, is no error: the field stays empty.
  if (j.contains("appId") && j["appId"].is_string()) m.appId = j["appId"].get<std::string>();
  // The && chain stops at the first reader that fails, so why holds that reader's message.
  const bool ok = readNames(j, "sceneOrder", m.sceneOrder, why) && readNames(j, "extraScenes", m.extraScenes, why) &&
                  readStrings(j, "links", m.links, why) && readStrings(j, "values", m.values, why);
  if (!ok) {
    error = path + ": " + why;
    return std::nullopt;
  }
  // Catches an absent sceneOrder as well as an empty list, since readNames accepts both.
  if (m.sceneOrder.empty()) {
    error = path + ": sceneOrder is empty";
    return std::nullopt;
  }
  return m;
}

}  // namespace fb
