/*
 * Checks, from the scene descriptions alone, that the scenes showing glasses agree in structure
 * and in their picture lists. For each scene and layout, checkGlassLayout looks for the root
 * object carrying the component, passes its children 1 to 5 to checkGlass and notes the
 * component's fields in a map. Only when all scenes have been walked are the rows of kParallel
 * compared through that map, so the order of the scenes does not decide whether a list is found.
 * Each finding becomes one line of text that starts with the scene's file.
 */
#include "app/glass_layout_check.hpp"

#include <array>
#include <map>
#include <string_view>

#include "recipe/glass_layers.hpp"

namespace fb {
namespace {

// Each inner vector is a path of child indices walked down from the glass: {kTopping, kSticker} is
// the sticker child of the topping child.
struct Layout {
  std::string_view component;
  std::vector<std::vector<long long>> layers;  // child paths under each glass that show a sprite
  bool strawsPressable;                        // the straw layer carries strawN, onclick and a collider
};

// The layers decoration and final dress; the glass scene's glasses hold only a drink (0)
// and a pattern (1).
const std::vector<std::vector<long long>> kDressedLayers = {
    {glass_layers::kDrink},   {glass_layers::kPattern}, {glass_layers::kStraw}, {glass_layers::kTopping},
    {glass_layers::kTopping, glass_layers::kSticker}};

// Copies kDressedLayers at start-up, so it must stay below it: objects like these are initialised
// from top to bottom within a file.
const std::array<Layout, 3> kLayouts = {{
    {"glass", {{0}, {1}}, false},
    {"decoration", kDressedLayers, false},
    {"final", kDressedLayers, true},
}};

// The lists that must agree, by component and field; each row is one picture list.
const std::array<std::array<std::pair<std::string_view, std::string_view>, 3>, 5> kParallel = {{
    {{{"glass", "designs"}, {"decoration", "glass_sticker_list"}, {"final", "glass_sticker_list"}}},
    {{{"decoration", "background_list"}, {"final", "background_list"}, {}}},
    {{{"decoration", "sticker_list"}, {"final", "sticker_list"}, {}}},
    {{{"decoration", "straw_list"}, {"final", "straw_list"}, {}}},
    {{{"decoration", "topping_list"}, {"final", "topping_list"}, {}}},
}};

const ObjectDesc::ComponentDesc* componentOf(const ObjectDesc& o, std::string_view type) {
  for (const auto& c : o.components) {
    if (c.type == type) return &c;
  }
  return nullptr;
}

// Finds the object carrying `type` anywhere in the tree, for the error when it is not a root.
const ObjectDesc* findCarrier(const std::vector<ObjectDesc>& objects, std::string_view type) {
  for (const auto& o : objects) {
    if (componentOf(o, type)) return &o;
    if (const ObjectDesc* below = findCarrier(o.children, type)) return below;
  }
  return nullptr;
}

// n is both the glass's index under the root and the number its names must carry: glass 3 is
// "glass3" and its straw is tagged "straw3".
void checkGlass(const ObjectDesc& glassObject, int n, const Layout& layout, std::vector<std::string>& errors) {
  auto fail = [&](const std::string& path, const std::string& what) {
    errors.push_back(glassObject.file + ": " + path + ": " + what);
  };
  for (const auto& layer : layout.layers) {
    const ObjectDesc* at = &glassObject;
    std::string path = glassObject.path;
    for (long long i : layer) {
      // path still names the parent here, so a missing child is reported at the deepest object
      // that exists.
      if (i >= static_cast<long long>(at->children.size())) {
        fail(path, "glass " + std::to_string(n) + " has no child " + std::to_string(i));
        // This also leaves out the straw rules below.
        return;  // the deeper layers would repeat it
      }
      at = &at->children[static_cast<size_t>(i)];
      path = at->path;
    }
    // Only the object at the end of a path needs a sprite; those passed on the way are covered by
    // their own entries.
    if (at && !componentOf(*at, "SpriteRenderer")) fail(path, "a glass layer needs a sprite");
  }
  if (!layout.strawsPressable) return;
  if (glassObject.name != "glass" + std::to_string(n))
    fail(glassObject.path, "child " + std::to_string(n) + " must be named \"glass" + std::to_string(n) + "\"");
  // Keeps the index below in range even if a layout asks for straws without listing the straw
  // layer.
  if (glassObject.children.size() <= static_cast<size_t>(glass_layers::kStraw)) return;
  const ObjectDesc& straw = glassObject.children[static_cast<size_t>(glass_layers::kStraw)];
  const std::string tag = "straw" + std::to_string(n);
  // value() throws on JSON that is not an object, hence the test before it.
  if (!straw.json.is_object() || straw.json.value("tag", std::string()) != tag)
    fail(straw.path, "the straw must carry the tag \"" + tag + "\"");
  if (!componentOf(straw, "onclick")) fail(straw.path, "the straw must carry onclick");
  if (!componentOf(straw, "Collider2D")) fail(straw.path, "the straw needs a collider to be held");
}

}  // namespace

std::vector<std::string> checkGlassLayout(const std::vector<LoadResult>& scenes) {
  std::vector<std::string> errors;
  // Keyed by component and field; the values point into the scenes' own JSON, so the results
  // passed in must not change while this runs.
  std::map<std::pair<std::string, std::string>, std::pair<const nlohmann::json*, std::string>> lists;
  for (const LoadResult& scene : scenes) {
    for (const Layout& layout : kLayouts) {
      const ObjectDesc* root = nullptr;
      for (const auto& o : scene.roots) {
        // There is no break, so the last matching root is the one used.
        if (componentOf(o, layout.component)) root = &o;
      }
      if (!root) {
        // A carrier deeper in the tree is an error, but a scene without the component is simply
        // passed over.
        if (const ObjectDesc* deep = findCarrier(scene.roots, layout.component)) {
          errors.push_back(deep->file + ": " + deep->path + ": " + std::string(layout.component) +
                           " must sit on a root object");
        }
        continue;
      }
      // Child 0 is not a glass, so five glasses need six children; with five, the last index would
      // be 4.
      if (root->children.size() < 6) {
        errors.push_back(root->file + ": " + root->path + ": children 1 to 5 must be the five glasses, it has " +
                         std::to_string(root->children.size()) + " children");
        continue;
      }
      for (int n = 1; n <= 5; ++n) checkGlass(root->children[static_cast<size_t>(n)], n, layout, errors);
      const auto* c = componentOf(*root, layout.component);
      // key() is valid only for objects, so the loop tests that before its body runs.
      for (auto it = c->fields.begin(); c->fields.is_object() && it != c->fields.end(); ++it) {
        // A later scene with the same component and field replaces the earlier entry.
        lists[{std::string(layout.component), it.key()}] = {&*it, root->file};
      }
    }
  }
  for (const auto& row : kParallel) {
    const std::pair<const nlohmann::json*, std::string>* first = nullptr;
    std::string firstName;
    for (const auto& [component, field] : row) {
      // Rows with only two lists are padded with an empty pair.
      if (component.empty()) continue;
      auto found = lists.find({std::string(component), std::string(field)});
      if (found == lists.end()) continue;
      const std::string name = std::string(component) + "." + std::string(field);
      // The first list found is the reference for its row: without glass.designs, the final list
      // is compared with decoration's. JSON arrays compare element by element, so the same
      // pictures in another order count as different.
      if (!first) {
        first = &found->second;
        firstName = name;
      } else if (*found->second.first != *first->first) {
        errors.push_back(found->second.second + ": " + name + ": must hold the pictures of " + firstName +
                         " in the same order");
      }
    }
  }
  return errors;
}

}  // namespace fb
