/*
 * Splices the component's key and JSON unescaped into a one-object scene text, so malformed JSON
 * reaches the loader as given.
 */
#include "support/one_object_scene.hpp"

namespace fb::test {

LoadResult readOneObject(std::string_view componentKey, std::string_view componentJson) {
  std::string text = R"({"objects": [{"name": "o", ")";
  text.append(componentKey).append(R"(": )").append(componentJson).append("}]}");
  return readSceneText("t.json", text, "t", -1);
}

}  // namespace fb::test
