/*
 * Resolves a scenario's target text to an object in two stages: the head before the first # picks
 * a starting object by name, path or component type, then each #i steps down to a child. Lookups
 * that find nothing give nullptr, while malformed indices and unknown fields throw ScriptError;
 * requireTarget turns nullptr into that error too.
 */
#include "platform/lookup/target.hpp"

#include "platform/core/registry.hpp"
#include "platform/core/scene_manager.hpp"

namespace fb {
namespace {

Object* findByName(std::string_view name) {
  auto& scenes = SceneManager::get();
  if (name.find('/') != std::string_view::npos) {
    if (Scene* s = scenes.currentOrNull()) return s->findPath(name);
    return scenes.survivors().findPath(name);
  }
  if (Scene* s = scenes.currentOrNull()) {
    if (Object* o = s->findAny(name)) return o;
  }
  return scenes.survivors().findAny(name);
}

Object* findTyped(std::string_view typeField) {
  // typeField is "Type" or "Type.field"
  const size_t dot = typeField.find('.');
  Component* c = findSceneComponent(typeField.substr(0, dot));
  if (!c) return nullptr;
  if (dot == std::string_view::npos) return &c->object();
  const FieldInfo* f = c->typeInfo() ? c->typeInfo()->field(typeField.substr(dot + 1)) : nullptr;
  if (!f) throw ScriptError(std::string(c->typeName()) + " has no field " + std::string(typeField.substr(dot + 1)));
  // The field's shown text is itself looked up as a name or path, so an empty one means no object.
  const std::string path = f->show(*c);
  return path.empty() ? nullptr : findByName(path);
}

}  // namespace

Component* findSceneComponent(std::string_view typeName) {
  Component* found = nullptr;
  auto search = [&](const Scene& s) {
    s.visit([&](Object& o) {
      // Overwritten at each object, so the walk must stop at the first hit or lose it.
      found = o.findComponent(typeName);
      return found == nullptr;
    });
  };
  auto& scenes = SceneManager::get();
  if (Scene* s = scenes.currentOrNull()) search(*s);
  if (!found) search(scenes.survivors());
  return found;
}

Object* findTarget(std::string_view target) {
  const size_t hash = target.find('#');
  std::string_view head = target.substr(0, hash);
  Object* o = head.starts_with('@') ? findTyped(head.substr(1)) : findByName(head);
  size_t at = hash;
  while (o && at != std::string_view::npos) {
    size_t next = target.find('#', at + 1);
    std::string_view digits = target.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
    size_t i = 0;
    try {
      i = std::stoul(std::string(digits));
    } catch (const std::exception&) {
      throw ScriptError("bad child index in " + std::string(target));
    }
    // A #-1 wraps to a huge number in stoul and ends here as nullptr, like an index past the last
    // child.
    o = i < o->childCount() ? o->children()[i].get() : nullptr;
    at = next;
  }
  return o;
}

Object& requireTarget(std::string_view target) {
  if (Object* o = findTarget(target)) return *o;
  throw ScriptError("no object " + std::string(target));
}

}  // namespace fb
