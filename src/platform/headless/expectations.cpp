/*
 * Decides whether one expectation of a scenario holds in the running game, and throws ScriptError
 * with the expected and the actual value when it does not. ScenarioRunner::expect receives the
 * words of the line, finds the row of kChecks whose name is w[1] and hands the whole list to that
 * row's function, which parses its own remaining words. Object checks take their target from w[2]
 * and what they expect from w[3] on; checks of the game start at w[2]. Only three words are
 * guaranteed on the way in, so a function that needs more has to deal with their absence.
 * Returning normally means the expectation held.
 */
#include <algorithm>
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
#include "platform/headless/shot_expectations.hpp"
#include "platform/headless/scenario_runner.hpp"
#include "platform/input/button.hpp"
#include "platform/input/focus_navigation.hpp"
#include "platform/lookup/bindings.hpp"
#include "platform/lookup/target.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/announcer.hpp"
#include "platform/services/application.hpp"
#include "platform/services/links.hpp"
#include "platform/services/rumble.hpp"
#include "platform/services/store.hpp"

namespace fb {

// The whole word must be one finite number. "12px" fails because strtof stops at the p, and an
// empty word needs its own test because there the end pointer already stands on the terminator.
// "inf", "nan" and overflowing values such as "1e99" get through strtof and are stopped by
// isfinite.
float parseNumber(const std::string& word) {
  char* end = nullptr;
  const float v = std::strtof(word.c_str(), &end);
  if (word.empty() || *end != '\0' || !std::isfinite(v)) throw ScriptError("\"" + word + "\" is not a number");
  return v;
}

// A whole number that fits an int exactly ("2147483647" included, "1e10" and "1.5" not).
int parseInt(const std::string& word) {
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would otherwise look like ERANGE here.
  errno = 0;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  // Two range tests are needed: ERANGE catches what does not fit a long long, and the INT bounds
  // catch what does but is too big for an int. "2147483648" parses without an error and fails only
  // at INT_MAX; "1.5" fails earlier, since parsing stops at the point.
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

// Both texts are built by the caller even when the check passes, so an actual value must be
// printable in either case.
void check(bool ok, const std::string& expected, const std::string& actual) {
  if (!ok) throw ScriptError("expected " + expected + ", got " + actual);
}

void checkNumbers(const std::vector<float>& expected, const std::vector<float>& actual, float tol) {
  bool ok = true;
  std::string e, a;
  for (size_t i = 0; i < expected.size(); ++i) {
    // The loop goes on after a mismatch so that the message lists every number and not just those
    // up to the first wrong one.
    ok = ok && std::fabs(expected[i] - actual[i]) <= tol;
    e += (i ? " " : "") + showFloat(expected[i]);
    a += (i ? " " : "") + showFloat(actual[i]);
  }
  check(ok, e, a);
}

// The tolerance is an optional word right after the expected numbers, so at must be the index
// following the last of them: 5 for a pair that starts at w[3], 4 for a single number. A negative
// tolerance can never be met.
float tolerance(const std::vector<std::string>& w, size_t at, float fallback) {
  return w.size() > at ? parseNumber(w[at]) : fallback;
}

// Turns a missing component into a script error that names the object; what is used only in that
// message.
template <class T>
T& requireComponent(Object& o, const char* what) {
  if (T* t = o.get<T>()) return *t;
  throw ScriptError(o.name() + " has no " + what);
}

// "@Type.field[i]": entry i of a list field of the scene's component of that type.
std::string resolveImageName(const std::string& word) {
  if (!word.starts_with('@')) return word;
  const size_t dot = word.find('.'), open = word.find('['), close = word.find(']');
  // For "@Jar.images[2]" dot is 4, open is 11 and close is 13, the last of 14 characters, which
  // gives type "Jar", field "images" and index 2. The test on close also covers a missing bracket,
  // since npos never equals size() - 1, and open < dot rejects a bracket inside the type name. The
  // substr lengths below rely on this order.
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
  // Skips index commas in the field's printed text: in "a,b,c" with index 2, start goes 0, 2, 4.
  // Running out of commas means the list has fewer entries than asked for.
  for (long i = 0; i < index; ++i) {
    start = list.find(',', start);
    if (start == std::string::npos) throw ScriptError(word + " is past the end of the list");
    ++start;
  }
  // For the last entry find returns npos, and npos - start is still larger than what is left, so
  // substr takes the rest of the text. Entries are not trimmed, and index 0 of an empty list gives
  // an empty name.
  return list.substr(start, list.find(',', start) - start);
}

// Equal text matches first; otherwise both sides must be numbers from end to end and differ by at
// most 1e-4, so "0.5" matches "0.50000" while "true" does not match "1". The empty tests matter
// because strtod reads an empty text as 0 with nothing left over, which would make "" equal to
// "0".
bool sameValue(const std::string& expected, const std::string& actual) {
  if (expected == actual) return true;
  char* e1 = nullptr;
  char* e2 = nullptr;
  const double a = std::strtod(expected.c_str(), &e1), b = std::strtod(actual.c_str(), &e2);
  return !expected.empty() && !actual.empty() && *e1 == '\0' && *e2 == '\0' && std::fabs(a - b) <= 1e-4;
}

using W = std::vector<std::string>;

const char* shown(bool b) {
  return b ? "true" : "false";
}
// at() makes a missing word an exception instead of a read past the end of the list.
float number(const W& w, size_t i) {
  return parseNumber(w.at(i));
}

// The expected word goes through parseBool, so a misspelt "flase" is reported as such and does not
// count as false.
void expectFlag(const W& w, size_t at, bool actual) {
  check(parseBool(w.at(at)) == actual, w[at], shown(actual));
}

// Checks of one object, TARGET being the word after the check's name.
void objectActive(const W& w) {
  // Uses findTarget and not requireTarget, so an object that does not exist counts as inactive:
  // expecting false also passes once the object has been destroyed.
  Object* o = findTarget(w[2]);
  expectFlag(w, 3, o && o->activeInHierarchy());
}
void objectPos(const W& w) {
  // Only x and y are compared; z plays no part in any of the position checks.
  const Object& o = requireTarget(w[2]);
  checkNumbers({number(w, 3), number(w, 4)}, {o.position().x, o.position().y}, tolerance(w, 5, 0.01f));
}
void objectX(const W& w) {
  checkNumbers({number(w, 3)}, {requireTarget(w[2]).position().x}, tolerance(w, 4, 0.01f));
}
void objectY(const W& w) {
  checkNumbers({number(w, 3)}, {requireTarget(w[2]).position().y}, tolerance(w, 4, 0.01f));
}
void objectLocalPos(const W& w) {
  const Object& o = requireTarget(w[2]);
  checkNumbers({number(w, 3), number(w, 4)}, {o.localPosition().x, o.localPosition().y}, tolerance(w, 5, 0.01f));
}
void objectLocalX(const W& w) {
  checkNumbers({number(w, 3)}, {requireTarget(w[2]).localPosition().x}, tolerance(w, 4, 0.01f));
}
void objectLocalY(const W& w) {
  checkNumbers({number(w, 3)}, {requireTarget(w[2]).localPosition().y}, tolerance(w, 4, 0.01f));
}
void objectScale(const W& w) {
  // Compares localScale; unlike position and rotation, scale has no separate world check.
  const Object& o = requireTarget(w[2]);
  checkNumbers({number(w, 3), number(w, 4)}, {o.localScale().x, o.localScale().y}, tolerance(w, 5, 0.01f));
}
void checkDegrees(const W& w, float degrees) {
  const float actual = wrapDegrees(degrees);
  // Angles that lie close across the full turn must count as close, which a plain subtraction
  // would miss: 359.995 and 0 would come out 359.995 apart instead of 0.005.
  const float diff = std::fabs(shortestDegrees(actual, number(w, 3)));
  check(diff <= tolerance(w, 4, 0.01f), w[3], showFloat(actual));
}
void objectRotation(const W& w) {
  checkDegrees(w, requireTarget(w[2]).rotation());
}
void objectLocalRotation(const W& w) {
  checkDegrees(w, requireTarget(w[2]).localRotation());
}
void objectSprite(const W& w) {
  Object& o = requireTarget(w[2]);
  // The expected word may be an image name or the @ form, which reads the name from a component's
  // list at the moment of the check.
  const std::string expected = resolveImageName(w.at(3));
  const std::string actual(requireComponent<SpriteRenderer>(o, "sprite").sprite.stem());
  check(expected == actual, expected, actual);
}
void objectFlipX(const W& w) {
  expectFlag(w, 3, requireComponent<SpriteRenderer>(requireTarget(w[2]), "sprite").flipX);
}
void objectComponent(const W& w) {
  expectFlag(w, 4, requireTarget(w[2]).findComponent(w.at(3)) != nullptr);
}
void objectColor(const W& w) {
  const Color c = requireComponent<SpriteRenderer>(requireTarget(w[2]), "sprite").color;
  // The four channels r, g, b, a fill w[3] to w[6], which puts the optional tolerance at w[7]; it
  // applies to each channel by itself.
  checkNumbers({number(w, 3), number(w, 4), number(w, 5), number(w, 6)}, {c.r, c.g, c.b, c.a}, tolerance(w, 7, 0.01f));
}
void objectOrder(const W& w) {
  const int actual = requireComponent<SpriteRenderer>(requireTarget(w[2]), "sprite").order;
  check(static_cast<int>(number(w, 3)) == actual, w[3], std::to_string(actual));
}
void objectText(const W& w) {
  const std::string& actual = requireComponent<TextLabel>(requireTarget(w[2]), "text").shown();
  check(w.at(3) == actual, "\"" + w[3] + "\"", "\"" + actual + "\"");
}
void objectInteractable(const W& w) {
  expectFlag(w, 3, requireComponent<Button>(requireTarget(w[2]), "button").interactable());
}
void objectPlaying(const W& w) {
  expectFlag(w, 3, requireComponent<AudioSource>(requireTarget(w[2]), "audio source").isPlaying());
}
void objectInView(const W& w) {
  // A thousandth of a world unit is under a pixel at every window size the game runs at.
  const Bounds b = requireComponent<SpriteRenderer>(requireTarget(w[2]), "sprite").bounds();
  const float slack = 0.001f;
  const bool actual = Camera::holdsInView(b, slack);
  char bounds[120];
  std::snprintf(bounds, sizeof bounds, " (x %.2f..%.2f, y %.2f..%.2f)", b.min.x, b.max.x, b.min.y, b.max.y);
  // The bounds go into the message so that a failure shows how far outside the sprite lies. One
  // operand has to be a std::string, because shown returns a char pointer and two pointers cannot
  // be added.
  check(parseBool(w.at(3)) == actual, w[3], shown(actual) + std::string(bounds));
}
void objectVolume(const W& w) {
  const float actual = requireComponent<AudioSource>(requireTarget(w[2]), "audio source").audibleVolume();
  checkNumbers({number(w, 3)}, {actual}, tolerance(w, 4, 0.01f));
}
void objectField(const W& w) {
  Object& o = requireTarget(w[2]);
  const std::string& typeField = w.at(3);
  const size_t dot = typeField.find('.');
  Component* c = o.findComponent(typeField.substr(0, dot));
  // The test for a missing dot must come before the field lookup: npos + 1 wraps to 0, and the
  // lookup would then take the whole word as a field name.
  if (!c || dot == std::string::npos) throw ScriptError(o.name() + " has no " + typeField.substr(0, dot));
  const FieldInfo* f = c->typeInfo()->field(typeField.substr(dot + 1));
  if (!f) throw ScriptError("no field " + typeField);
  const std::string actual = f->show(*c);
  // Field values are compared as printed text with sameValue, so a float field need not be spelt
  // with the same digits.
  check(sameValue(w.at(4), actual), w[4], actual);
}

// Checks of the game as a whole.
void gameScene(const HeadlessServices&, const W& w) {
  // currentOrNull is used because current() throws before the first scene is entered; here that
  // state simply shows as "(none)".
  Scene* s = SceneManager::get().currentOrNull();
  const std::string actual = s ? s->name() : "(none)";
  check(actual == w[2], w[2], actual);
}
void gameCount(const HeadlessServices&, const W& w) {
  // Objects of this exact name in the current scene and among the survivors, active or not.
  int actual = 0;
  auto count = [&](Object& o) {
    actual += o.name() == w[2] ? 1 : 0;
    return true;
  };
  // Survivors live in a scene of their own, so both have to be visited to count an object wherever
  // it is now.
  if (Scene* s = SceneManager::get().currentOrNull()) s->visit(count);
  SceneManager::get().survivors().visit(count);
  check(static_cast<int>(parseNumber(w.at(3))) == actual, w[3], std::to_string(actual));
}
void gameBindable(const HeadlessServices&, const W& w) {
  expectFlag(w, 3, findBoundButton(w[2], nullptr) != nullptr);
}
void gameStore(const HeadlessServices&, const W& w) {
  const int actual = Store::get().getInt(w[2]);
  check(parseInt(w.at(3)) == actual, w[3], std::to_string(actual));
}
void gameRecord(const HeadlessServices&, const W& w) {
  const RecordFields* rec = RecordFields::installed();
  // No installed record and an unknown field name both end as nullopt and give the same error
  // below.
  auto actual = rec ? rec->show(w[2]) : std::nullopt;
  if (!actual) throw ScriptError("no record field " + w[2]);
  // The value may be left out to expect an empty field; sameValue then accepts nothing but empty
  // text.
  const std::string expected = w.size() > 3 ? w[3] : "";
  check(sameValue(expected, *actual), "\"" + expected + "\"", "\"" + *actual + "\"");
}
void gameAds(const HeadlessServices& services, const W& w) {
  // Stays -1 when no request kind has the name in w[2], which tells an unknown name from a known
  // request that was made zero times.
  int actual = -1;
  for (int k = 0; k < kAdRequestKinds; ++k) {
    if (adRequestName(static_cast<AdRequest>(k)) == w[2]) actual = services.adverts->count(static_cast<AdRequest>(k));
  }
  if (actual < 0) throw ScriptError("unknown advert request " + w[2]);
  check(parseInt(w.at(3)) == actual, w[3], std::to_string(actual));
}
void lastLink(const HeadlessServices& services, const W& w, bool whole) {
  const auto& opened = services.links->opened();
  const std::string last = opened.empty() ? "(none)" : opened.back();
  const bool ok = whole ? last == w[2] : last.find(w[2]) != std::string::npos;
  // Only the most recent link is looked at. The separate empty test is needed because "(none)" is
  // a placeholder: with no link opened, a search for "none" would otherwise find it and pass.
  check(ok && !opened.empty(), "\"" + w[2] + "\"", "\"" + last + "\"");
}
void gameLink(const HeadlessServices& services, const W& w) {
  lastLink(services, w, true);
}
void gameLinkHas(const HeadlessServices& services, const W& w) {
  lastLink(services, w, false);
}
void gameLinks(const HeadlessServices& services, const W& w) {
  const int actual = static_cast<int>(services.links->opened().size());
  check(parseInt(w[2]) == actual, w[2], std::to_string(actual));
}
void gameLog(const HeadlessServices&, const W& w) {
  check(Log::contains(w[2]), "a log line containing \"" + w[2] + "\"", "none");
}
void gamePhoto(const HeadlessServices& services, const W& w) {
  // Three names in kChecks lead here; the words are passed on whole, so w[1] still tells which of
  // them was asked for.
  expectPhoto(w, services.screenshotDir);
}
void gameShots(const HeadlessServices& services, const W& w) {
  expectShots(w, services.screenshotDir);
}
void gameQuit(const HeadlessServices&, const W& w) {
  expectFlag(w, 2, Application::quitRequested());
}
// The control the focus ring shows on, by path, or none while the ring is hidden.
void gameFocus(const HeadlessServices&, const W& w) {
  const Object* focused = FocusNavigation::get().focused();
  const std::string actual = focused ? focused->path() : "none";
  // "none" is taken as the hidden ring before any target lookup, so it cannot name an object in
  // this check.
  if (w[2] == "none") {
    check(!focused, "no focus", actual);
    return;
  }
  // With nothing focused the && stops before requireTarget, and the failure reads "got none". The
  // objects themselves are compared and not their paths, so the target may be written in any form
  // requireTarget accepts.
  check(focused && focused == &requireTarget(w[2]), w[2], actual);
}

// What a screen reader was told so far, in order.
const std::vector<std::string>& announced(const HeadlessServices& services) {
  // A run without an announcer is an error and not an empty list; otherwise expecting 0
  // announcements would pass without anything having been recorded.
  if (!services.announcer) throw ScriptError("this run records no announcements");
  return services.announcer->said();
}
// Used for failure messages only: after "A" and "B" it gives "B" last of 2, which shows how far
// the announcements got.
std::string lastAnnounced(const std::vector<std::string>& said) {
  return said.empty() ? "nothing" : "\"" + said.back() + "\" last of " + std::to_string(said.size());
}
void gameAnnounced(const HeadlessServices& services, const W& w) {
  const auto& said = announced(services);
  // The text may have been announced at any point so far, but it must match a whole announcement
  // and not a part of one.
  check(std::find(said.begin(), said.end(), w[2]) != said.end(), "\"" + w[2] + "\" announced", lastAnnounced(said));
}
void gameAnnouncements(const HeadlessServices& services, const W& w) {
  const int count = static_cast<int>(announced(services).size());
  check(count == parseInt(w[2]), w[2], std::to_string(count) + " (" + lastAnnounced(announced(services)) + ")");
}

// Pad shakes felt so far, by moment.
void gameRumble(const HeadlessServices&, const W& w) {
  static const std::pair<std::string_view, RumbleMoment> kMoments[] = {
      {"hit", RumbleMoment::Hit}, {"break", RumbleMoment::Break}, {"game-over", RumbleMoment::GameOver}};
  // expect guarantees only three words and this check needs a fourth, so it tests for it before
  // w[3] is read.
  if (w.size() < 4) throw ScriptError("expect rumble needs a moment and a count");
  for (const auto& [name, moment] : kMoments) {
    if (w[2] != name) continue;
    const int felt = Rumble::felt(moment);
    check(felt == parseInt(w[3]), w[3], std::to_string(felt));
    return;
  }
  throw ScriptError("no rumble moment \"" + w[2] + "\" (hit, break, game-over)");
}

// One check of `expect`: either of the game (game set) or of one object (object set).
struct ExpectCheck {
  std::string_view name;
  void (*game)(const HeadlessServices& services, const W& w);
  // Exactly one of the two pointers must be set: expect tests game and otherwise calls object
  // without a further test.
  void (*object)(const W& w);
};

// A new check needs its function above and a row here. Names must be unique, because expect stops
// at the first row that matches and a second one would never be reached.
constexpr ExpectCheck kChecks[] = {
    {"scene", gameScene, nullptr},
    {"count", gameCount, nullptr},
    {"bindable", gameBindable, nullptr},
    {"store", gameStore, nullptr},
    {"record", gameRecord, nullptr},
    {"ads", gameAds, nullptr},
    {"link", gameLink, nullptr},
    {"link-has", gameLinkHas, nullptr},
    {"links", gameLinks, nullptr},
    {"log", gameLog, nullptr},
    {"photo", gamePhoto, nullptr},
    {"photo-matches", gamePhoto, nullptr},
    {"photo-band", gamePhoto, nullptr},
    {"drawn-within", gameShots, nullptr},
    {"drawn-width-ratio", gameShots, nullptr},
    {"quit", gameQuit, nullptr},
    {"focus", gameFocus, nullptr},
    {"rumble", gameRumble, nullptr},
    {"announced", gameAnnounced, nullptr},
    {"announcements", gameAnnouncements, nullptr},
    {"active", nullptr, objectActive},
    {"pos", nullptr, objectPos},
    {"x", nullptr, objectX},
    {"y", nullptr, objectY},
    {"localpos", nullptr, objectLocalPos},
    {"localx", nullptr, objectLocalX},
    {"localy", nullptr, objectLocalY},
    {"scale", nullptr, objectScale},
    {"rotation", nullptr, objectRotation},
    {"localrotation", nullptr, objectLocalRotation},
    {"sprite", nullptr, objectSprite},
    {"flipx", nullptr, objectFlipX},
    {"component", nullptr, objectComponent},
    {"color", nullptr, objectColor},
    {"order", nullptr, objectOrder},
    {"text", nullptr, objectText},
    {"interactable", nullptr, objectInteractable},
    {"playing", nullptr, objectPlaying},
    {"inview", nullptr, objectInView},
    {"volume", nullptr, objectVolume},
    {"field", nullptr, objectField},
};

}  // namespace

// The names come in table order, and the views stay valid because they point at string literals.
std::vector<std::string_view> ScenarioRunner::checks() {
  std::vector<std::string_view> names;
  for (const ExpectCheck& c : kChecks) names.push_back(c.name);
  return names;
}

void ScenarioRunner::expect(const std::vector<std::string>& w) {
  // This is what lets the check functions index w[2] directly.
  if (w.size() < 3) throw ScriptError("expect needs what and a value");
  for (const ExpectCheck& c : kChecks) {
    if (w[1] != c.name) continue;
    if (c.game) {
      c.game(services_, w);
    } else {
      c.object(w);
    }
    return;
  }
  throw ScriptError("unknown expectation " + w[1]);
}

}  // namespace fb
