/*
 * Every probe writes to one shared list, so its order shows the order of delivery across objects.
 * The list grows until a test clears it.
 */
#pragma once
// Records the contact events an object receives: "<object>:<event>:<other>".
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace fb::test {

class ContactProbe : public Component {
 public:
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  void OnTriggerEnter2D(Object& other) override { note("trigger2d", other); }
  void OnCollisionEnter2D(Object& other) override { note("collision2d", other); }
  void OnTriggerEnter(Object& other) override { note("trigger3d", other); }

 private:
  // The receiver's name comes first, then the other object's.
  void note(const char* what, Object& other) { log().push_back(object().name() + ":" + what + ":" + other.name()); }
};

}  // namespace fb::test
