#pragma once
// A component for engine tests: it writes every hook it receives into one shared list.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class Probe : public Component {
 public:
  std::string label;
  Ref<Object> other;
  int counter = 0;
  bool throwInUpdate = false;

  static std::vector<std::string>& events();
  /// How many times an event ("label:what") is in the list.
  static size_t count(const std::string& event);
  void note(const std::string& what) { events().push_back(label + ":" + what); }

  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override;
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void OnPointerDown() override { note("down"); }
  void OnPointerDrag() override { note("drag"); }
  void OnPointerUp() override { note("up"); }

  void bump() { ++counter; }
  void bumpBy(int n) { counter += n; }
  Routine slow();
  Routine failing();
  Routine zeroWaits();

  static void Describe(TypeBuilder<Probe>& t);
};

}  // namespace fb
