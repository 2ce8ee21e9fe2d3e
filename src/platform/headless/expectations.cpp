#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/record_fields.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/headless/photo_expectations.hpp"
#include "platform/headless/scenario_runner.hpp"
#include "platform/input/button.hpp"
#include "platform/lookup/bindings.hpp"
#include "platform/lookup/target.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/application.hpp"
#include "platform/services/links.hpp"
#include "platform/services/store.hpp"

namespace fb {

float parseNumber(const std::string& word) {
  char* end = nullptr;
  const float v = std::strtof(word.c_str(), &end);
  if (word.empty() || *end != '\0' || !std::isfinite(v)) throw ScriptError("\"" + word + "\" is not a number");
  return v;
}

// A whole number that fits an int exactly ("2147483647" included, "1e10" and "1.5" not).
int parseInt(const std::string& word) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) {
    throw ScriptError("\"" + word + "\" is not a whole number that fits an int");
  }
  return static_cast<int>(v);
}

bool parseBool(const std::string& word) {
  if (word == "true") return true;
  if (word == "false") return false;
  throw ScriptError("\"" + word + "\" is not true or false");
}

namespace {

void check(bool ok, const std::string& expected, const std::string& actual) {
  if (!ok) throw ScriptError("expected " + expected + ", got " + actual);
}

void checkNumbers(const std::vector<float>& expected, const std::vector<float>& actual, float tol) {
  bool ok = true;
  std::string e, a;
  for (size_t i = 0; i < expected.size(); ++i) {
    ok = ok && std::fabs(expected[i] - actual[i]) <= tol;
    e += (i ? " " : "") + showFloat(expected[i]);
    a += (i ? " " : "") + showFloat(actual[i]);
  }
  check(ok, e, a);
}

float tolerance(const std::vector<std::string>& w, size_t at, float fallback) {
  return w.size() > at ? parseNumber(w[at]) : fallback;
}

template <class T>
T& requireComponent(Object& o, const char* what) {
  if (T* t = o.get<T>()) return *t;
  throw ScriptError(o.name() + " has no " + what);
}

// "@Type.field[i]": entry i of a list field of the scene's component of that type.
std::string resolveImageName(const std::string& word) {
  if (!word.starts_with('@')) return word;
  const size_t dot = word.find('.'), open = word.find('['), close = word.find(']');
  if (dot == std::string::npos || open == std::string::npos || close != word.size() - 1 || open < dot) {
    throw ScriptError("expected @Type.field[i], got " + word);
  }
  Component* c = findSceneComponent(word.substr(1, dot - 1));
  if (!c) throw ScriptError("no component " + word.substr(1, dot - 1));
  const FieldInfo* f = c->typeInfo()->field(word.substr(dot + 1, open - dot - 1));
  if (!f) throw ScriptError("no field " + word.substr(dot + 1, open - dot - 1));
  const std::string list = f->show(*c);
  const long index = std::strtol(word.substr(open + 1, close - open - 1).c_str(), nullptr, 10);
  size_t start = 0;
  for (long i = 0; i < index; ++i) {
    start = list.find(',', start);
    if (start == std::string::npos) throw ScriptError(word + " is past the end of the list");
    ++start;
  }
  return list.substr(start, list.find(',', start) - start);
}

bool sameValue(const std::string& expected, const std::string& actual) {
  if (expected == actual) return true;
  char* e1 = nullptr;
  char* e2 = nullptr;
  const double a = std::strtod(expected.c_str(), &e1), b = std::strtod(actual.c_str(), &e2);
  return !expected.empty() && !actual.empty() && *e1 == '\0' && *e2 == '\0' && std::fabs(a - b) <= 1e-4;
}

void expectObject(const std::vector<std::string>& w) {
  const std::string& what = w[1];
  if (what == "active") {
    const bool expected = parseBool(w.at(3));
    Object* o = findTarget(w[2]);
    const bool actual = o && o->activeInHierarchy();
    check(expected == actual, w[3], actual ? "true" : "false");
    return;
  }
  Object& o = requireTarget(w[2]);
  auto n = [&](size_t i) { return parseNumber(w.at(i)); };
  if (what == "pos") {
    checkNumbers({n(3), n(4)}, {o.position().x, o.position().y}, tolerance(w, 5, 0.01f));
  } else if (what == "x" || what == "y") {
    checkNumbers({n(3)}, {what == "x" ? o.position().x : o.position().y}, tolerance(w, 4, 0.01f));
  } else if (what == "localpos") {
    checkNumbers({n(3), n(4)}, {o.localPosition().x, o.localPosition().y}, tolerance(w, 5, 0.01f));
  } else if (what == "localx" || what == "localy") {
    checkNumbers({n(3)}, {what == "localx" ? o.localPosition().x : o.localPosition().y}, tolerance(w, 4, 0.01f));
  } else if (what == "scale") {
    checkNumbers({n(3), n(4)}, {o.localScale().x, o.localScale().y}, tolerance(w, 5, 0.01f));
  } else if (what == "rotation" || what == "localrotation") {
    const float actual = wrapDegrees(what == "rotation" ? o.rotation() : o.localRotation());
    const float diff = std::fabs(shortestDegrees(actual, n(3)));
    check(diff <= tolerance(w, 4, 0.01f), w[3], showFloat(actual));
  } else if (what == "sprite") {
    const std::string expected = resolveImageName(w.at(3));
    const std::string actual(requireComponent<SpriteRenderer>(o, "sprite").sprite.stem());
    check(expected == actual, expected, actual);
  } else if (what == "flipx") {
    const bool actual = requireComponent<SpriteRenderer>(o, "sprite").flipX;
    check(parseBool(w.at(3)) == actual, w[3], actual ? "true" : "false");
  } else if (what == "component") {
    const bool actual = o.findComponent(w.at(3)) != nullptr;
    check(parseBool(w.at(4)) == actual, w[4], actual ? "true" : "false");
  } else if (what == "color") {
    const Color c = requireComponent<SpriteRenderer>(o, "sprite").color;
    checkNumbers({n(3), n(4), n(5), n(6)}, {c.r, c.g, c.b, c.a}, tolerance(w, 7, 0.01f));
  } else if (what == "order") {
    const int actual = requireComponent<SpriteRenderer>(o, "sprite").order;
    check(static_cast<int>(n(3)) == actual, w[3], std::to_string(actual));
  } else if (what == "text") {
    const std::string& actual = requireComponent<TextLabel>(o, "text").value;
    check(w.at(3) == actual, "\"" + w[3] + "\"", "\"" + actual + "\"");
  } else if (what == "interactable") {
    const bool actual = requireComponent<Button>(o, "button").interactable();
    check(parseBool(w.at(3)) == actual, w[3], actual ? "true" : "false");
  } else if (what == "playing") {
    const bool actual = requireComponent<AudioSource>(o, "audio source").isPlaying();
    check(parseBool(w.at(3)) == actual, w[3], actual ? "true" : "false");
  } else if (what == "inview") {
    // A thousandth of a world unit is under a pixel at every window size the game runs at.
    const Bounds b = requireComponent<SpriteRenderer>(o, "sprite").bounds();
    const float slack = 0.001f;
    const bool actual = Camera::holdsInView(b, slack);
    char bounds[120];
    std::snprintf(bounds, sizeof bounds, " (x %.2f..%.2f, y %.2f..%.2f)", b.min.x, b.max.x, b.min.y, b.max.y);
    check(parseBool(w.at(3)) == actual, w[3], (actual ? "true" : "false") + std::string(bounds));
  } else if (what == "volume") {
    const float actual = requireComponent<AudioSource>(o, "audio source").audibleVolume();
    checkNumbers({n(3)}, {actual}, tolerance(w, 4, 0.01f));
  } else if (what == "field") {
    const std::string& typeField = w.at(3);
    const size_t dot = typeField.find('.');
    Component* c = o.findComponent(typeField.substr(0, dot));
    if (!c || dot == std::string::npos) throw ScriptError(o.name() + " has no " + typeField.substr(0, dot));
    const FieldInfo* f = c->typeInfo()->field(typeField.substr(dot + 1));
    if (!f) throw ScriptError("no field " + typeField);
    const std::string actual = f->show(*c);
    check(sameValue(w.at(4), actual), w[4], actual);
  } else {
    throw ScriptError("unknown expectation " + what);
  }
}

}  // namespace

void ScenarioRunner::expect(const std::vector<std::string>& w) {
  if (w.size() < 3) throw ScriptError("expect needs what and a value");
  const std::string& what = w[1];
  if (what == "scene") {
    Scene* s = SceneManager::get().currentOrNull();
    const std::string actual = s ? s->name() : "(none)";
    check(actual == w[2], w[2], actual);
  } else if (what == "count") {
    // Objects of this exact name in the current scene and among the survivors, active or not.
    int actual = 0;
    auto count = [&](Object& o) {
      actual += o.name() == w[2] ? 1 : 0;
      return true;
    };
    if (Scene* s = SceneManager::get().currentOrNull()) s->visit(count);
    SceneManager::get().survivors().visit(count);
    check(static_cast<int>(parseNumber(w.at(3))) == actual, w[3], std::to_string(actual));
  } else if (what == "bindable") {
    const bool actual = findBoundButton(w[2], nullptr) != nullptr;
    check(parseBool(w.at(3)) == actual, w[3], actual ? "true" : "false");
  } else if (what == "store") {
    const int actual = Store::get().getInt(w[2]);
    check(parseInt(w.at(3)) == actual, w[3], std::to_string(actual));
  } else if (what == "record") {
    const RecordFields* rec = RecordFields::installed();
    auto actual = rec ? rec->show(w[2]) : std::nullopt;
    if (!actual) throw ScriptError("no record field " + w[2]);
    const std::string expected = w.size() > 3 ? w[3] : "";
    check(sameValue(expected, *actual), "\"" + expected + "\"", "\"" + *actual + "\"");
  } else if (what == "ads") {
    int actual = -1;
    for (int k = 0; k < kAdRequestKinds; ++k) {
      if (adRequestName(static_cast<AdRequest>(k)) == w[2])
        actual = services_.adverts->count(static_cast<AdRequest>(k));
    }
    if (actual < 0) throw ScriptError("unknown advert request " + w[2]);
    check(parseInt(w.at(3)) == actual, w[3], std::to_string(actual));
  } else if (what == "link" || what == "link-has") {
    const auto& opened = services_.links->opened();
    const std::string last = opened.empty() ? "(none)" : opened.back();
    const bool ok = what == "link" ? last == w[2] : last.find(w[2]) != std::string::npos;
    check(ok && !opened.empty(), "\"" + w[2] + "\"", "\"" + last + "\"");
  } else if (what == "links") {
    const int actual = static_cast<int>(services_.links->opened().size());
    check(parseInt(w[2]) == actual, w[2], std::to_string(actual));
  } else if (what == "log") {
    check(Log::contains(w[2]), "a log line containing \"" + w[2] + "\"", "none");
  } else if (what == "photo" || what == "photo-matches" || what == "photo-band") {
    expectPhoto(w, services_.screenshotDir);
  } else if (what == "quit") {
    const bool actual = Application::quitRequested();
    check(parseBool(w[2]) == actual, w[2], actual ? "true" : "false");
  } else {
    expectObject(w);
  }
}

}  // namespace fb
