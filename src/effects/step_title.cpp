/*
 * Walks through a list of steps and writes the text of the last step taken into the labels. The
 * first half describes the JSON form of one step and wraps it in a custom field, with functions
 * that validate, assign, print and copy the whole list. At run time Update tests the step at
 * taken_ and moves on while the tests hold, so taken_ is both the count of steps done and the
 * index of the next one.
 */
#include "effects/step_title.hpp"

#include <cmath>
#include <memory>

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/render/text_label.hpp"

namespace fb {
namespace {

using When = StepTitle::When;
using Step = StepTitle::Step;

// How a scene file writes one step: {"when": "inplace", "object": "arrow", "at": [2.44, -3.95],
// "text": "On to the blender!"}; the field kinds of its keys are those of plain fields.
struct StepKeys {
  FieldTraits<When> when{EnumNames<When>{{"start", When::Start},
                                         {"active", When::Active},
                                         {"inactive", When::Inactive},
                                         {"pressable", When::Pressable},
                                         {"pressed", When::Pressed},
                                         {"inplace", When::InPlace}}};
  FieldTraits<Ref<Object>> object;
  FieldTraits<Vec3> at;
  FieldTraits<std::string> text;

  // Returns the first fault found as text, or an empty string for a good step.
  std::string validate(const nlohmann::json& j, const ValidateContext& ctx) const {
    if (!j.is_object()) return "expected a step {\"when\", \"object\", \"text\"}, got " + describeJson(j);
    // A misspelt key is reported here instead of being silently ignored.
    for (const auto& [key, value] : j.items()) {
      if (key != "when" && key != "object" && key != "at" && key != "text") return "unknown key \"" + key + "\"";
    }
    // Has to come before the lookups below: indexing a const json object with a key it lacks is
    // undefined.
    if (!j.contains("when") || !j.contains("text")) return "a step needs \"when\" and \"text\"";
    std::string e = when.validate(j["when"], ctx);
    if (e.empty()) e = text.validate(j["text"], ctx);
    if (!e.empty()) return e;
    const std::string w = j["when"].get<std::string>();
    if (w != "start" && !j.contains("object")) return "\"" + w + "\" needs an \"object\"";
    if (w == "inplace" && !j.contains("at")) return "\"inplace\" needs \"at\"";
    if (j.contains("object") && (e = object.validate(j["object"], ctx), !e.empty())) return e;
    if (j.contains("at") && (e = at.validate(j["at"], ctx), !e.empty())) return e;
    return "";
  }
  // Relies on validate having passed, since "when" and "text" are read without a check. The other
  // two keys are optional, and without them the step keeps its defaults.
  void assign(Step& s, const nlohmann::json& j, const BuildContext& ctx) const {
    when.assign(s.when, j["when"], ctx);
    text.assign(s.text, j["text"], ctx);
    if (j.contains("object")) object.assign(s.object, j["object"], ctx);
    if (j.contains("at")) at.assign(s.at, j["at"], ctx);
  }
  std::string show(const Step& s) const {
    std::string out = when.show(s.when);
    if (s.object) out += " " + object.show(s.object);
    if (s.when == When::InPlace) out += " " + at.show(s.at);
    return out + ": " + s.text;
  }
};

FieldInfo stepsField() {
  // The functions stored in the field outlive this call, so they share ownership of the keys.
  auto keys = std::make_shared<StepKeys>();
  FieldInfo f;
  f.name = "steps";
  f.kind = "a list of steps";
  f.validate = [keys](const nlohmann::json& j, const ValidateContext& ctx) -> std::string {
    if (!j.is_array()) return "expected a list of steps, got " + describeJson(j);
    if (j.size() > kMaxListEntries) return "a list of at most " + std::to_string(kMaxListEntries) + " entries";
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string e = keys->validate(j[i], ctx);
      if (!e.empty()) return "step " + std::to_string(i) + ": " + e;
    }
    return "";
  };
  f.assign = [keys](Component& c, const nlohmann::json& j, const BuildContext& ctx) {
    auto& steps = static_cast<StepTitle&>(c).steps;
    // The list in the file replaces what was there; it is not appended to it.
    steps.clear();
    for (const auto& e : j) keys->assign(steps.emplace_back(), e, ctx);
  };
  f.show = [keys](const Component& c) {
    std::string out;
    for (const Step& s : static_cast<const StepTitle&>(c).steps) out += (out.empty() ? "" : "; ") + keys->show(s);
    return out;
  };
  f.copy = [](const Component& from, Component& to) {
    static_cast<StepTitle&>(to).steps = static_cast<const StepTitle&>(from).steps;
  };
  return f;
}

}  // namespace

bool StepTitle::holds(const Step& step) {
  if (step.when == When::Start) return true;
  // Reached only by conditions that need an object, which validate demands for every "when" but
  // "start". A step built in code must set one too.
  const Object& o = *step.object;
  switch (step.when) {
    case When::Active:
      return o.activeInHierarchy();
    case When::Inactive:
      return !o.activeInHierarchy();
    case When::Pressable:
      return o.require<Button>().interactable();
    case When::Pressed:
      return Input::pointerWentDown() && Input::pressedObject() && Input::pressedObject()->isWithin(o);
    case When::InPlace: {
      const Vec3 p = o.localPosition();
      // With `at` x 2.44, an object at x 2.45 is in place and one at 2.47 is not; z is ignored.
      return std::fabs(p.x - step.at.x) <= kInPlace && std::fabs(p.y - step.at.y) <= kInPlace;
    }
    case When::Start:
      break;
  }
  return true;
}

void StepTitle::Update() {
  const size_t before = taken_;
  while (taken_ < steps.size() && holds(steps[taken_])) ++taken_;
  // Several steps can be taken in one update, and only the last one's text is written: when taken_
  // goes from 1 to 3, the labels get the text of steps[2].
  if (taken_ != before) retitle(steps[taken_ - 1].text);
}

void StepTitle::retitle(const std::string& text) {
  for (const Ref<Object>& label : labels) label->require<TextLabel>().value = text;
}

void StepTitle::Describe(TypeBuilder<StepTitle>& t) {
  t.field("labels", &StepTitle::labels).custom(stepsField());
}

FB_REGISTER_COMPONENT(StepTitle)

}  // namespace fb
