#pragma once
// Scene-file tests of a single component: a scene of one object named "o" that carries the
// component given as JSON under its scene key, e.g. readOneObject("sprite", R"({"image": "a"})").
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_loader.hpp"

namespace fb::test {

/// Reads the scene text as the loader reads a file named "t.json".
LoadResult readOneObject(std::string_view componentKey, std::string_view componentJson);

/// The scene built from such a text, kept alive while its component is inspected.
template <class C>
struct LoadedComponent {
  std::unique_ptr<Scene> scene;
  const C* component = nullptr;
  std::string error;
};

/// Builds the scene read above and hands back the component of "o", or nullptr with the
/// loader's first error in `error` when the text does not load.
template <class C>
LoadedComponent<C> loadOneComponent(std::string_view componentKey, std::string_view componentJson) {
  LoadedComponent<C> out;
  LoadResult r = readOneObject(componentKey, componentJson);
  if (!r.ok()) {
    out.error = r.errors.front();
    return out;
  }
  out.scene = buildScene(r);
  if (Object* o = out.scene->findAny("o")) out.component = o->get<C>();
  return out;
}

}  // namespace fb::test
