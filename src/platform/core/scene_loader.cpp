#include "platform/core/scene_loader.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/assets.hpp"
#include "platform/core/registry.hpp"

namespace fb {
namespace {

using nlohmann::json;

// Object keys that stand for one built-in component each; the key's object holds its fields.
const std::map<std::string, std::string, std::less<>> kComponentKeys = {
    {"sprite", "SpriteRenderer"}, {"text", "TextLabel"},          {"collider2d", "Collider2D"},
    {"trigger3d", "BoxTrigger3D"}, {"audio", "AudioSource"},      {"particles", "ParticleSystem"},
    {"button", "Button"},
};
const std::set<std::string, std::less<>> kPlainKeys = {"name",  "tag",      "active",     "position", "rotation",
                                                       "scale", "survive",  "components", "children", "include",
                                                       "modal", "comment"};
constexpr int kMaxIncludeDepth = 8;

struct Reader {
  std::vector<std::string>* errors;

  void error(const std::string& file, const std::string& path, const std::string& field, const std::string& what) {
    errors->push_back(file + ": " + (path.empty() ? "(scene)" : path) + ": " + field + ": " + what);
  }

  std::optional<json> parseFile(const std::string& relative, const std::string& fromFile, const std::string& path) {
    auto file = Assets::get().sceneFile(relative);
    if (!file) {
      error(fromFile, path, "include", "no scene file \"" + relative + "\"");
      return std::nullopt;
    }
    std::ifstream in(*file);
    std::stringstream text;
    text << in.rdbuf();
    return parseText("scenes/" + relative, text.str());
  }

  std::optional<json> parseText(const std::string& file, const std::string& text) {
    try {
      json j = json::parse(text);
      if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        error(file, "", "objects", "expected a top-level object with a list \"objects\"");
        return std::nullopt;
      }
      return j;
    } catch (const json::parse_error& e) {
      error(file, "", "json", std::string("not valid JSON (") + e.what() + ")");
      return std::nullopt;
    }
  }

  void readList(const json& list, const std::string& file, const std::string& parentPath,
                std::vector<ObjectDesc>& out, int depth) {
    for (const auto& entry : list) {
      if (entry.is_object() && entry.contains("include")) {
        readInclude(entry, file, parentPath, out, depth);
        continue;
      }
      readObject(entry, file, parentPath, out, depth);
    }
  }

  void readInclude(const json& entry, const std::string& file, const std::string& parentPath,
                   std::vector<ObjectDesc>& out, int depth) {
    const json& inc = entry["include"];
    if (!inc.is_string() || !Assets::safeRelative(inc.get<std::string>())) {
      error(file, parentPath, "include", "expected a scene file name such as \"prefabs/pause_corner.json\"");
      return;
    }
    if (entry.size() != 1) error(file, parentPath, "include", "an include entry takes no other keys");
    if (depth >= kMaxIncludeDepth) {
      error(file, parentPath, "include", "includes nested deeper than 8 (a cycle?)");
      return;
    }
    auto included = parseFile(inc.get<std::string>(), file, parentPath);
    if (included) readList((*included)["objects"], "scenes/" + inc.get<std::string>(), parentPath, out, depth + 1);
  }

  void readObject(const json& j, const std::string& file, const std::string& parentPath, std::vector<ObjectDesc>& out,
                  int depth) {
    if (!j.is_object()) {
      error(file, parentPath, "children", "expected an object, got " + describeJson(j));
      return;
    }
    ObjectDesc d;
    d.name = j.value("name", std::string("Object"));
    d.path = parentPath.empty() ? d.name : parentPath + "/" + d.name;
    d.file = file;
    d.json = j;
    if (j.contains("name") && !j["name"].is_string()) error(file, d.path, "name", "expected a text");
    if (d.name.find('/') != std::string::npos) error(file, d.path, "name", "a name cannot contain '/'");
    for (const auto& [key, value] : j.items()) {
      if (kPlainKeys.count(key)) continue;
      auto builtin = kComponentKeys.find(key);
      if (builtin == kComponentKeys.end()) {
        error(file, d.path, key, "unknown key");
        continue;
      }
      if (!value.is_object()) {
        error(file, d.path, key, "expected an object of fields");
        continue;
      }
      d.components.push_back({builtin->second, value, key});
    }
    if (j.contains("components")) readComponents(j["components"], d);
    if (j.contains("children")) {
      if (j["children"].is_array()) {
        readList(j["children"], file, d.path, d.children, depth);
      } else {
        error(file, d.path, "children", "expected a list");
      }
    }
    out.push_back(std::move(d));
  }

  void readComponents(const json& list, ObjectDesc& d) {
    if (!list.is_array()) {
      error(d.file, d.path, "components", "expected a list");
      return;
    }
    for (const auto& c : list) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        error(d.file, d.path, "components", "each entry needs a \"type\"");
        continue;
      }
      json fields = c.value("fields", json::object());
      if (c.contains("enabled")) fields["enabled"] = c["enabled"];
      d.components.push_back({c["type"].get<std::string>(), fields, c["type"].get<std::string>()});
    }
  }
};

// Answers reference questions from the parsed tree, before any object exists.
class DescContext : public ValidateContext {
 public:
  explicit DescContext(const std::vector<ObjectDesc>& roots) { index(roots); }
  bool hasObject(std::string_view path) const override { return byPath_.count(std::string(path)) > 0; }
  bool hasComponent(std::string_view path, std::string_view typeName) const override {
    auto it = byPath_.find(std::string(path));
    if (it == byPath_.end()) return false;
    for (const auto& c : it->second->components) {
      if (c.type == typeName) return true;
    }
    return false;
  }
  bool imageExists(std::string_view name) const override { return Assets::get().image(name).has_value(); }
  bool clipExists(std::string_view name) const override { return Assets::get().clip(name).has_value(); }

 private:
  void index(const std::vector<ObjectDesc>& list) {
    for (const auto& d : list) {
      byPath_.try_emplace(d.path, &d);  // the first of equal paths wins, as in lookups
      index(d.children);
    }
  }
  std::map<std::string, const ObjectDesc*> byPath_;
};

bool isVector(const json& j) {
  Vec3 v;
  return jsonToVec3(j, v);
}

void checkTransform(Reader& r, const ObjectDesc& d, bool root) {
  const json& j = d.json;
  auto check = [&](const char* key, bool ok, const char* what) {
    if (j.contains(key) && !ok) r.error(d.file, d.path, key, std::string("expected ") + what + ", got " + describeJson(j[key]));
  };
  check("tag", j.value("tag", json()).is_string(), "a text");
  check("active", j.value("active", json()).is_boolean(), "true or false");
  check("position", isVector(j.value("position", json())), "a vector [x, y] or [x, y, z]");
  check("scale", isVector(j.value("scale", json())), "a vector [x, y] or [x, y, z]");
  check("rotation", j.value("rotation", json()).is_number(), "a number of degrees");
  check("survive", j.value("survive", json()).is_boolean(), "true or false");
  check("modal", j.value("modal", json()).is_boolean(), "true or false");
  if (j.value("survive", false) && !root) r.error(d.file, d.path, "survive", "only root objects can survive loads");
}

void checkComponent(Reader& r, const ObjectDesc& d, const ObjectDesc::ComponentDesc& c, const DescContext& ctx) {
  const TypeInfo* info = Registry::get().find(c.type);
  if (!info) {
    r.error(d.file, d.path, c.key, "unknown component type \"" + c.type + "\"");
    return;
  }
  for (const auto& [name, value] : c.fields.items()) {
    const std::string where = c.key + "." + name;
    if (name == "enabled" || (c.type == "Button" && name == "interactable")) {
      if (!value.is_boolean()) r.error(d.file, d.path, where, "expected true or false");
      continue;
    }
    const FieldInfo* f = info->field(name);
    if (!f) {
      r.error(d.file, d.path, where, "unknown field of " + c.type);
      continue;
    }
    std::string why = f->validate(value, ctx);
    if (!why.empty()) r.error(d.file, d.path, where, why);
  }
}

void checkTree(Reader& r, const std::vector<ObjectDesc>& list, const DescContext& ctx, bool root) {
  for (const auto& d : list) {
    checkTransform(r, d, root);
    for (const auto& c : d.components) checkComponent(r, d, c, ctx);
    checkTree(r, d.children, ctx, false);
  }
}

void finishRead(Reader& r, const std::string& file, const std::optional<json>& j, LoadResult& result) {
  if (j) r.readList((*j)["objects"], file, "", result.roots, 0);
  if (result.errors.empty()) {
    DescContext ctx(result.roots);
    checkTree(r, result.roots, ctx, true);
  }
}

// Builds objects first, then sets fields, so references can point anywhere in the scene.
class SceneBuildContext : public BuildContext {
 public:
  explicit SceneBuildContext(Scene& scene) : scene_(scene) {}
  Object* object(std::string_view path) const override { return scene_.findPath(path); }
  Component* component(std::string_view path, std::string_view typeName) const override {
    Object* o = scene_.findPath(path);
    return o ? o->findComponent(typeName) : nullptr;
  }

 private:
  Scene& scene_;
};

std::unique_ptr<Object> createObject(const ObjectDesc& d) {
  auto o = std::make_unique<Object>(d.name);
  const json& j = d.json;
  if (j.contains("tag")) o->setTag(j["tag"].get<std::string>());
  if (j.contains("active")) o->setActive(j["active"].get<bool>());
  Vec3 v;
  if (j.contains("position") && jsonToVec3(j["position"], v)) o->setLocalPosition(v);
  if (j.contains("scale") && jsonToVec3(j["scale"], v)) {
    if (j["scale"].size() == 2) v.z = 1;
    o->setLocalScale(v);
  }
  if (j.contains("rotation")) o->setLocalRotation(j["rotation"].get<float>());
  if (j.contains("modal")) o->setModal(j["modal"].get<bool>());
  for (const auto& c : d.components) {
    auto component = createComponent(c.type);
    if (component) o->addComponent(std::move(component));  // unknown types never pass the check
  }
  for (const auto& child : d.children) o->addChild(createObject(child));
  return o;
}

void assignFields(const ObjectDesc& d, Object& o, const BuildContext& ctx) {
  for (size_t i = 0; i < d.components.size(); ++i) {
    Component& comp = *o.components()[i];
    const auto& desc = d.components[i];
    const TypeInfo* info = comp.typeInfo();
    for (const auto& [name, value] : desc.fields.items()) {
      if (name == "enabled" || (desc.type == "Button" && name == "interactable")) {
        comp.setEnabled(value.get<bool>());
        continue;
      }
      if (const FieldInfo* f = info->field(name)) f->assign(comp, value, ctx);
    }
  }
  for (size_t i = 0; i < d.children.size(); ++i) assignFields(d.children[i], o.child(static_cast<long long>(i)), ctx);
}

}  // namespace

LoadResult readSceneText(const std::string& file, const std::string& text, const std::string& sceneName,
                         int buildIndex) {
  LoadResult result;
  result.sceneName = sceneName;
  result.buildIndex = buildIndex;
  Reader r{&result.errors};
  auto j = r.parseText(file, text);
  finishRead(r, file, j, result);
  return result;
}

LoadResult readScene(const std::string& sceneName, int buildIndex) {
  LoadResult result;
  result.sceneName = sceneName;
  result.buildIndex = buildIndex;
  const std::string relative = sceneName + ".json";
  const std::string file = "scenes/" + relative;
  auto path = Assets::safeRelative(relative) ? Assets::get().sceneFile(relative) : std::nullopt;
  if (!path) {
    result.errors.push_back(file + ": no such scene file");
    return result;
  }
  std::ifstream in(*path);
  std::stringstream text;
  text << in.rdbuf();
  Reader r{&result.errors};
  auto j = r.parseText(file, text.str());
  finishRead(r, file, j, result);
  return result;
}

std::unique_ptr<Scene> buildScene(const LoadResult& desc) {
  auto scene = std::make_unique<Scene>(desc.sceneName, desc.buildIndex);
  for (const auto& d : desc.roots) {
    Object& root = scene->addRoot(createObject(d));
    if (d.json.value("survive", false)) scene->keepAcrossLoads(root);
  }
  SceneBuildContext ctx(*scene);
  for (size_t i = 0; i < desc.roots.size(); ++i) assignFields(desc.roots[i], *scene->roots()[i], ctx);
  return scene;
}

}  // namespace fb
