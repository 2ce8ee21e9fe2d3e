/*
 * Turns a scene's JSON text into a tree of object descriptions, checks that tree, and builds live
 * objects from it in a separate step. Reader parses the text, puts the objects of included files
 * in place and collects errors in the result instead of stopping at the first. finishRead then
 * checks the finished tree, with DescContext answering questions about references and assets.
 * buildScene expects a description without errors. Components and children keep one order from
 * description to object, because field assignment pairs them by index.
 */
#include "platform/core/scene_loader.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/assets.hpp"
#include "platform/core/bounded_json.hpp"
#include "platform/core/registry.hpp"

namespace fb {
namespace {

using nlohmann::json;

// Object keys that stand for one built-in component each; the key's object holds its fields.
const std::map<std::string, std::string, std::less<>> kComponentKeys = {
    {"sprite", "SpriteRenderer"},  {"text", "TextLabel"},    {"collider2d", "Collider2D"},
    {"trigger3d", "BoxTrigger3D"}, {"audio", "AudioSource"}, {"particles", "ParticleSystem"},
    {"button", "Button"},          {"mask", "SpriteMask"},
};
// Keys that are not component shorthands but are still allowed. A key listed here alone, like
// "comment", is accepted and dropped. One that createObject or the checks read must also stand in
// kOwnKeys, and needs a type check in checkTransform, because createObject converts values without
// testing them.
const std::set<std::string, std::less<>> kPlainKeys = {"name",      "tag",       "active",     "position",   "rotation",
                                                       "scale",     "survive",   "components", "children",   "include",
                                                       "modal",     "backdrop",  "overlay",    "interface",  "focus",
                                                       "focusDrop", "closeWith", "firstFocus", "focusGroup", "comment"};
// The keys an object keeps for checking and building; children and components are read
// into their own descriptions instead of being copied along.
const char* const kOwnKeys[] = {"name",      "tag",       "active",     "position",  "rotation",  "scale",
                                "survive",   "modal",     "backdrop",   "overlay",   "interface", "focus",
                                "focusDrop", "closeWith", "firstFocus", "focusGroup"};
// Transforms far outside the 10-unit-high screen are mistakes, and bounding them keeps
// products along a parent chain finite.
constexpr float kMaxPosition = 1e4f;  // world units
// The messages in checkTransform spell out the limits as 1e4, 1e3 and 1e5, so changing a constant
// here means changing its text there.
constexpr float kMaxScale = 1e3f;
constexpr float kMaxRotation = 1e5f;  // degrees

using L = SceneLimits;

// Reads a file whole, refusing one over the size limit before reading it.
std::optional<std::string> readText(const std::filesystem::path& path, std::string& error) {
  // With an error code, a missing or unreadable file becomes a message for the list instead of an
  // exception.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  // A file of exactly kMaxFileBytes still passes. The shift by 20 turns bytes into MiB for the
  // message: 4194304 >> 20 is 4.
  if (size > static_cast<std::uintmax_t>(L::kMaxFileBytes)) {
    error = "larger than " + std::to_string(L::kMaxFileBytes >> 20) + " MiB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Tests in, not text: copying an empty file sets the fail bit on text although nothing went
  // wrong. A file that could not be opened fails here, while an empty one returns an empty string
  // and is left to the JSON parser.
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text.str();
}

// State of one reading of one file. A file included twice gets a fresh FileRead each time, so its
// include count starts again at 0.
struct FileRead {
  std::string name;  // as errors name it: "scenes/prefabs/pause_corner.json"
  int includes = 0;
};

// State of one scene read, shared by the top file and everything it includes, so the object and
// include counts here span the whole scene. The error list belongs to the caller and must outlive
// the Reader. Most bad entries are reported and skipped, so that one read can list many mistakes.
struct Reader {
  explicit Reader(std::vector<std::string>* list) : errors(list) {}
  std::vector<std::string>* errors;
  // Works as a stack: readInclude pushes a file before reading its objects and pops it afterwards.
  // It therefore holds just the chain of open files, and the same prefab may be included twice
  // side by side without counting as a cycle.
  std::vector<std::string> reading;  // files being read, outermost first
  int includes = 0;
  int objects = 0;
  size_t dropped = 0;  // errors past kMaxErrors
  bool full = false;   // the object limit was crossed: nothing more is read

  // Builds lines such as "scenes/menu.json: canvas/btn: tag: expected a text, got ...". An empty
  // path stands for the file itself and prints as "(scene)". Past the limit errors are only
  // counted, which bounds the list for a badly broken file.
  void error(const std::string& file, const std::string& path, const std::string& field, const std::string& what) {
    if (errors->size() >= L::kMaxErrors) {
      ++dropped;
      return;
    }
    errors->push_back(file + ": " + (path.empty() ? "(scene)" : path) + ": " + field + ": " + what);
  }

  // Must run after the last check, since errors dropped later would be missing from the count.
  // With 3 dropped, the list ends in "... and 3 more errors", one line on top of the kMaxErrors
  // already there.
  void finish() {
    if (dropped) errors->push_back("... and " + std::to_string(dropped) + " more errors");
  }

  // A missing file is blamed on the file and object that include it, while an unreadable or
  // malformed one is blamed on the included file, where the mistake has to be corrected.
  std::optional<json> parseFile(const std::string& relative, const std::string& fromFile, const std::string& path) {
    auto file = Assets::get().sceneFile(relative);
    if (!file) {
      error(fromFile, path, "include", "no scene file \"" + relative + "\"");
      return std::nullopt;
    }
    std::string why;
    auto text = readText(*file, why);
    if (!text) {
      error("scenes/" + relative, "", "file", why);
      return std::nullopt;
    }
    return parseText("scenes/" + relative, *text);
  }

  std::optional<json> parseText(const std::string& file, const std::string& text) {
    std::string why;
    auto j = parseBoundedJson(text, L::kMaxJsonDepth, why);
    if (!j) {
      error(file, "", "json", why);
      return std::nullopt;
    }
    // The order of the tests matters: contains comes before the index because operator[] on a
    // non-const json would insert a missing "objects" as null.
    if (!j->is_object() || !j->contains("objects") || !(*j)["objects"].is_array()) {
      error(file, "", "objects", "expected a top-level object with a list \"objects\"");
      return std::nullopt;
    }
    return j;
  }

  // Appends to out in the order written, with included objects in place of their include entry: A,
  // an include of B and C, then D gives A, B, C, D. The full flag is tested before each entry, so
  // once a scene-wide limit is crossed every enclosing list stops too.
  void readList(const json& list, FileRead& file, const std::string& parentPath, std::vector<ObjectDesc>& out,
                int depth) {
    for (const auto& entry : list) {
      if (full) return;
      if (entry.is_object() && entry.contains("include")) {
        readInclude(entry, file, parentPath, out, depth);
        continue;
      }
      readObject(entry, file, parentPath, out, depth);
    }
  }

  // Whether one more include may be read; reports the limit it would cross.
  bool mayInclude(FileRead& file, const std::string& parentPath, const std::string& name) {
    // Names are compared in the "scenes/..." form used by the reading stack. If scenes/a.json
    // includes b.json, the stack holds both, and an include of a.json inside b.json is found and
    // refused.
    const std::string target = "scenes/" + name;
    if (std::find(reading.begin(), reading.end(), target) != reading.end()) {
      error(file.name, parentPath, "include", "\"" + name + "\" is already being read (an include cycle)");
      return false;
    }
    // The stack also counts the top file, so the comparison is > and not >=. With a limit of 2,
    // the top file, its include and that file's include are allowed, and the next level is
    // refused.
    if (static_cast<int>(reading.size()) > L::kMaxIncludeDepth) {
      error(file.name, parentPath, "include", "includes nested deeper than " + std::to_string(L::kMaxIncludeDepth));
      return false;
    }
    // Crossing this limit skips the include but leaves full unset, so the file's other objects are
    // still read. The count goes up before the file is opened, so includes that fail to load use
    // up the limit too.
    if (++file.includes > L::kMaxIncludesPerFile) {
      error(file.name, parentPath, "include",
            "more than " + std::to_string(L::kMaxIncludesPerFile) + " includes in one file");
      return false;
    }
    if (++includes > L::kMaxIncludes) {
      error(file.name, parentPath, "include",
            "more than " + std::to_string(L::kMaxIncludes) + " includes in the scene");
      // Unlike the limits above, this one covers the whole scene, so it ends all further reading
      // instead of repeating the error for each remaining include.
      full = true;
      return false;
    }
    return true;
  }

  void readInclude(const json& entry, FileRead& file, const std::string& parentPath, std::vector<ObjectDesc>& out,
                   int depth) {
    const json& inc = entry["include"];
    if (!inc.is_string() || !Assets::safeRelative(inc.get<std::string>())) {
      error(file.name, parentPath, "include", "expected a scene file name such as \"prefabs/pause_corner.json\"");
      return;
    }
    // Reported, but the include is still followed, so mistakes inside the included file show up in
    // the same run.
    if (entry.size() != 1) error(file.name, parentPath, "include", "an include entry takes no other keys");
    const std::string name = inc.get<std::string>();
    if (!mayInclude(file, parentPath, name)) return;
    auto included = parseFile(name, file.name, parentPath);
    if (!included) return;
    FileRead inner{"scenes/" + name};
    reading.push_back(inner.name);
    // Parent path and depth pass through unchanged: included objects become siblings of the
    // entry's neighbours, and an include adds no level to the object tree.
    readList((*included)["objects"], inner, parentPath, out, depth);
    reading.pop_back();
  }

  // Reads one object with its components and children and appends it to out. Wrong keys or values
  // are reported without dropping the object, so its children are still read and checked.
  void readObject(const json& j, FileRead& file, const std::string& parentPath, std::vector<ObjectDesc>& out,
                  int depth) {
    if (!j.is_object()) {
      error(file.name, parentPath, "children", "expected an object, got " + describeJson(j));
      return;
    }
    // Roots have depth 0, so a limit of 3 allows depths 0, 1 and 2. This also bounds the recursion
    // of the later check and build passes over the tree.
    if (depth >= L::kMaxObjectDepth) {
      error(file.name, parentPath, "children", "objects nested deeper than " + std::to_string(L::kMaxObjectDepth));
      return;
    }
    if (++objects > L::kMaxObjects) {
      error(file.name, parentPath, "children", "more than " + std::to_string(L::kMaxObjects) + " objects in the scene");
      full = true;
      return;
    }
    ObjectDesc d;
    auto name = j.find("name");
    d.name = name != j.end() && name->is_string() ? name->get<std::string>() : std::string("Object");
    d.path = parentPath.empty() ? d.name : parentPath + "/" + d.name;
    d.file = file.name;
    d.json = json::object();
    for (const char* key : kOwnKeys) {
      if (auto it = j.find(key); it != j.end()) d.json[key] = *it;
    }
    if (name != j.end() && !name->is_string()) {
      error(file.name, d.path, "name", "expected a text, got " + describeJson(*name));
    }
    // Paths join names with '/', so a root called "a/b" would be indistinguishable from an object
    // b under a.
    if (d.name.find('/') != std::string::npos) error(file.name, d.path, "name", "a name cannot contain '/'");
    // A json object iterates its keys in sorted order, not file order, so shorthand components are
    // added alphabetically ("audio" before "sprite"). Those from the "components" list follow in
    // the order written.
    for (const auto& [key, value] : j.items()) {
      if (kPlainKeys.count(key)) continue;
      auto builtin = kComponentKeys.find(key);
      if (builtin == kComponentKeys.end()) {
        error(file.name, d.path, key, "unknown key");
        continue;
      }
      if (!value.is_object()) {
        error(file.name, d.path, key, "expected an object of fields");
        continue;
      }
      if (key == "button") {
        readButton(value, d);
        continue;
      }
      // The original key is kept for messages: a bad field x is reported as "sprite.x", as the
      // scene file spells it, not under the type name.
      d.components.push_back({builtin->second, value, key});
    }
    if (j.contains("components")) readComponents(j["components"], d);
    if (j.contains("children")) {
      if (j["children"].is_array()) {
        readList(j["children"], file, d.path, d.children, depth + 1);
      } else {
        error(file.name, d.path, "children", "expected a list");
      }
    }
    out.push_back(std::move(d));
  }

  // A button answers presses with a PressFeedback of its own; its "press" entry tunes it
  // (an object of PressFeedback's fields) or drops it (false).
  void readButton(const json& part, ObjectDesc& d) {
    json fields = part;
    json press = json::object();
    bool answers = true;
    if (auto it = fields.find("press"); it != fields.end()) {
      if (it->is_object()) {
        press = *it;
      } else if (it->is_boolean()) {
        answers = it->get<bool>();
      } else {
        error(d.file, d.path, "button.press",
              "expected true, false or an object of fields such as {\"scale\": 0.92, \"spring\": 0.25}, got " +
                  describeJson(*it));
        answers = false;
      }
      // Removed because the remaining fields are checked and assigned as Button's own. The value
      // of "press" was copied out above, before the erase invalidates the iterator.
      fields.erase(it);
    }
    d.components.push_back({"Button", std::move(fields), "button"});
    // Without a "press" entry, or with true, the feedback is added with no fields set. It is a
    // component of its own, so mistakes in its fields are reported under "button.press".
    if (answers) d.components.push_back({"PressFeedback", std::move(press), "button.press"});
  }

  void readComponents(const json& list, ObjectDesc& d) {
    if (!list.is_array()) {
      error(d.file, d.path, "components", "expected a list");
      return;
    }
    for (const auto& c : list) {
      // The type is indexed only after contains has found it, because operator[] on a const json
      // requires the key to exist.
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        error(d.file, d.path, "components", "each entry needs a \"type\"");
        continue;
      }
      const std::string type = c["type"].get<std::string>();
      json fields = json::object();
      if (auto it = c.find("fields"); it != c.end()) {
        if (!it->is_object()) {
          error(d.file, d.path, type + ".fields", "expected an object of fields, got " + describeJson(*it));
          continue;
        }
        fields = *it;
      }
      // An "enabled" beside "type" is folded into the fields and replaces one given there, so
      // checking and assigning have a single place to look.
      if (c.contains("enabled")) fields["enabled"] = c["enabled"];
      d.components.push_back({type, std::move(fields), type});
    }
  }
};

// Answers reference questions from the parsed tree, before any object exists.
class DescContext : public ValidateContext {
 public:
  // Stores pointers into roots, so the tree must be complete before this runs and must not change
  // while the context is in use.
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
  bool imageExists(std::string_view name) const override { return found(Assets::get().image(name), name, images); }
  bool clipExists(std::string_view name) const override { return found(Assets::get().clip(name), name, clips); }
  // Mutable because the lookups that fill them are const. A name is recorded when a check asks for
  // it and its file is found, so a missing asset does not appear.
  mutable std::set<std::string, std::less<>> images, clips;  // names found, for --check-content

 private:
  void index(const std::vector<ObjectDesc>& list) {
    for (const auto& d : list) {
      byPath_.try_emplace(d.path, &d);  // the first of equal paths wins, as in lookups
      index(d.children);
    }
  }
  static bool found(const std::optional<std::filesystem::path>& file, std::string_view name,
                    std::set<std::string, std::less<>>& seen) {
    if (file) seen.emplace(name);
    return file.has_value();
  }
  std::map<std::string, const ObjectDesc*> byPath_;
};

// Whether j is a vector whose every entry is within limit.
bool isBoundedVector(const json& j, float limit) {
  Vec3 v;
  return jsonToVec3(j, v) && std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit;
}

// False for a missing key and also for a value that is not a boolean, so the checks can use it on
// values that have already been reported as wrong.
bool isTrue(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

void checkTransform(Reader& r, const ObjectDesc& d, bool root) {
  const json& j = d.json;
  // A missing key is fine, since each of these is optional. What passes here lets createObject
  // call get with a fixed type, which would throw on a mismatch.
  auto check = [&](const char* key, auto ok, const std::string& what) {
    auto it = j.find(key);
    if (it != j.end() && !ok(*it)) r.error(d.file, d.path, key, "expected " + what + ", got " + describeJson(*it));
  };
  check(
      "tag", [](const json& v) { return v.is_string(); }, "a text");
  check(
      "active", [](const json& v) { return v.is_boolean(); }, "true or false");
  check(
      "position", [](const json& v) { return isBoundedVector(v, kMaxPosition); },
      "a vector [x, y] or [x, y, z] within 1e4");
  check(
      "scale", [](const json& v) { return isBoundedVector(v, kMaxScale); }, "a vector [x, y] or [x, y, z] within 1e3");
  check(
      "rotation", [](const json& v) { return isFieldNumber(v) && std::fabs(v.get<double>()) <= kMaxRotation; },
      "a number of degrees within 1e5");
  check(
      "survive", [](const json& v) { return v.is_boolean(); }, "true or false");
  check(
      "modal", [](const json& v) { return v.is_boolean(); }, "true or false");
  check(
      "backdrop", [](const json& v) { return v.is_boolean(); }, "true or false");
  check(
      "overlay", [](const json& v) { return v.is_boolean(); }, "true or false");
  check(
      "interface", [](const json& v) { return v.is_boolean(); }, "true or false");
  check(
      "focus", [](const json& v) { return v.is_boolean(); }, "true or false");
  check(
      "focusDrop", [](const json& v) { return v.is_string() && !v.get<std::string>().empty(); }, "an object name");
  check(
      "closeWith", [](const json& v) { return v.is_string() && !v.get<std::string>().empty(); }, "an object name");
  check(
      "firstFocus", [](const json& v) { return v.is_string() && !v.get<std::string>().empty(); }, "an object name");
  check(
      "focusGroup", [](const json& v) { return v.is_boolean(); }, "true or false");
  if (isTrue(j, "survive") && !root) r.error(d.file, d.path, "survive", "only root objects can survive loads");
}

void checkComponent(Reader& r, const ObjectDesc& d, const ObjectDesc::ComponentDesc& c, const DescContext& ctx) {
  const TypeInfo* info = Registry::get().find(c.type);
  if (!info) {
    r.error(d.file, d.path, c.key, "unknown component type \"" + c.type + "\"");
    return;
  }
  bool fieldsFit = true;
  for (const auto& [name, value] : c.fields.items()) {
    const std::string where = c.key + "." + name;
    // "enabled" is not looked up in the registry, and for Button "interactable" is a second name
    // for it. assignFields makes the same exception, so the two conditions must stay alike.
    if (name == "enabled" || (c.type == "Button" && name == "interactable")) {
      if (!value.is_boolean()) {
        r.error(d.file, d.path, where, "expected true or false");
        fieldsFit = false;
      }
      continue;
    }
    const FieldInfo* f = info->field(name);
    if (!f) {
      r.error(d.file, d.path, where, "unknown field of " + c.type);
      fieldsFit = false;
      continue;
    }
    std::string why = f->validate(value, ctx);
    if (!why.empty()) {
      r.error(d.file, d.path, where, why);
      fieldsFit = false;
    }
  }
  // The type's own check looks at the fields together, so it runs only when each has passed alone
  // and it need not meet values of the wrong type.
  if (fieldsFit && info->check) {
    for (const auto& p : info->check(c.fields, d.path, ctx)) r.error(d.file, d.path, c.key + "." + p.field, p.what);
  }
}

// Matches plain names, not paths, at any depth, including the entries of list itself. Passing an
// object's children therefore keeps it from matching its own name.
bool namesDescendant(const std::vector<ObjectDesc>& list, const std::string& name) {
  for (const auto& d : list) {
    if (d.name == name || namesDescendant(d.children, name)) return true;
  }
  return false;
}

// closeWith and a panel's firstFocus (a modal panel, a picker naming its close control)
// name a control inside the object; a firstFocus elsewhere names one anywhere in the scene.
void checkFocusNames(Reader& r, const ObjectDesc& d, const std::vector<ObjectDesc>& roots) {
  auto check = [&](const char* key, bool inside) {
    auto it = d.json.find(key);
    // A value of the wrong type has already been reported by checkTransform.
    if (it == d.json.end() || !it->is_string()) return;
    const std::string name = it->get<std::string>();
    if (namesDescendant(inside ? d.children : roots, name)) return;
    r.error(d.file, d.path, key, "no object \"" + name + "\"" + (inside ? " inside it" : ""));
  };
  check("closeWith", true);
  check("firstFocus", isTrue(d.json, "modal") || d.json.contains("closeWith"));
}

void checkTree(Reader& r, const std::vector<ObjectDesc>& list, const DescContext& ctx, bool root,
               const std::vector<ObjectDesc>& roots) {
  for (const auto& d : list) {
    checkTransform(r, d, root);
    checkFocusNames(r, d, roots);
    for (const auto& c : d.components) checkComponent(r, d, c, ctx);
    checkTree(r, d.children, ctx, false, roots);
  }
}

// An empty j means parsing failed and the error is already listed; the checks then run over an
// empty tree and finish still adds its line.
void finishRead(Reader& r, const std::string& file, const std::optional<json>& j, LoadResult& result) {
  if (j) {
    FileRead top{file};
    r.reading.push_back(file);
    r.readList((*j)["objects"], top, "", result.roots, 0);
  }
  // Checked even after an include failed, so every error of the files read is listed.
  DescContext ctx(result.roots);
  checkTree(r, result.roots, ctx, true, result.roots);
  // The sets make both lists sorted and free of duplicates.
  result.images.assign(ctx.images.begin(), ctx.images.end());
  result.clips.assign(ctx.clips.begin(), ctx.clips.end());
  r.finish();
}

// Reading never throws on content; anything else (memory) still ends as an error of
// this scene, so a loading worker has nothing to re-throw.
template <class Fn>
LoadResult guardedRead(const std::string& sceneName, int buildIndex, const std::string& file, Fn&& read) {
  LoadResult result;
  result.sceneName = sceneName;
  result.buildIndex = buildIndex;
  try {
    read(result);
  } catch (const std::exception& e) {
    // A half-read tree must not be built. Errors collected before the exception stay in the list,
    // since result lives outside the try block.
    result.roots.clear();
    result.errors.push_back(file + ": could not be read: " + e.what());
  }
  return result;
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
    // Two numbers leave depth unscaled: [2, 3] becomes (2, 3, 1).
    if (j["scale"].size() == 2) v.z = 1;
    o->setLocalScale(v);
  }
  if (j.contains("rotation")) o->setLocalRotation(j["rotation"].get<float>());
  if (j.contains("modal")) o->setModal(j["modal"].get<bool>());
  if (j.contains("backdrop")) o->setBackdrop(j["backdrop"].get<bool>());
  if (j.contains("overlay")) o->setOverlay(j["overlay"].get<bool>());
  if (j.contains("interface")) o->setInterface(j["interface"].get<bool>());
  if (j.contains("focus")) o->setFocusable(j["focus"].get<bool>());
  if (j.contains("focusDrop")) o->setFocusDrop(j["focusDrop"].get<std::string>());
  if (j.contains("closeWith")) o->setCloseWith(j["closeWith"].get<std::string>());
  if (j.contains("firstFocus")) o->setFirstFocus(j["firstFocus"].get<std::string>());
  if (j.contains("focusGroup")) o->setFocusGroup(j["focusGroup"].get<bool>());
  for (const auto& c : d.components) {
    auto component = createComponent(c.type);
    if (component) o->addComponent(std::move(component));  // unknown types never pass the check
  }
  for (const auto& child : d.children) o->addChild(createObject(child));
  return o;
}

// Walks the description and the object side by side. Component i and child i must correspond,
// which holds because createObject added them in this order and checked descriptions contain no
// unknown types.
void assignFields(const ObjectDesc& d, Object& o, const BuildContext& ctx) {
  for (size_t i = 0; i < d.components.size(); ++i) {
    Component& comp = *o.components()[i];
    const auto& desc = d.components[i];
    const TypeInfo* info = comp.typeInfo();
    for (const auto& [name, value] : desc.fields.items()) {
      if (name == "enabled" || (desc.type == "Button" && name == "interactable")) {
        // If a Button has both names, "interactable" wins, because it sorts after "enabled" and is
        // assigned last.
        comp.setEnabled(value.get<bool>());
        continue;
      }
      if (const FieldInfo* f = info->field(name)) f->assign(comp, value, ctx);
    }
  }
  for (size_t i = 0; i < d.children.size(); ++i) assignFields(d.children[i], o.child(static_cast<long long>(i)), ctx);
}

}  // namespace

// Reads a scene from text already in memory. The name in file labels errors and also starts the
// include stack, so a scene including itself is caught at once only if file has the
// "scenes/menu.json" form.
LoadResult readSceneText(const std::string& file, const std::string& text, const std::string& sceneName,
                         int buildIndex) {
  return guardedRead(sceneName, buildIndex, file, [&](LoadResult& result) {
    Reader r(&result.errors);
    auto j = r.parseText(file, text);
    finishRead(r, file, j, result);
  });
}

LoadResult readScene(const std::string& sceneName, int buildIndex) {
  const std::string relative = sceneName + ".json";
  const std::string file = "scenes/" + relative;
  return guardedRead(sceneName, buildIndex, file, [&](LoadResult& result) {
    // A name that safeRelative refuses is never looked up and is reported the same way as a
    // missing file.
    auto path = Assets::safeRelative(relative) ? Assets::get().sceneFile(relative) : std::nullopt;
    if (!path) {
      result.errors.push_back(file + ": no such scene file");
      return;
    }
    std::string why;
    auto text = readText(*path, why);
    if (!text) {
      result.errors.push_back(file + ": " + why);
      return;
    }
    Reader r(&result.errors);
    auto j = r.parseText(file, *text);
    finishRead(r, file, j, result);
  });
}

// Call it with a result whose errors list is empty: values are converted here without being
// checked again. The caller owns the returned scene.
std::unique_ptr<Scene> buildScene(const LoadResult& desc) {
  auto scene = std::make_unique<Scene>(desc.sceneName, desc.buildIndex);
  for (const auto& d : desc.roots) {
    Object& root = scene->addRoot(createObject(d));
    if (isTrue(d.json, "survive")) scene->keepAcrossLoads(root);
  }
  SceneBuildContext ctx(*scene);
  // Pairs each description with the root at the same index, so it relies on the roots still
  // standing in the order they were added above.
  for (size_t i = 0; i < desc.roots.size(); ++i) assignFields(desc.roots[i], *scene->roots()[i], ctx);
  return scene;
}

}  // namespace fb
