// Helper's argument-table commands: RotateFun and the indication switches.
#include <string_view>

#include "effects/helper.hpp"
#include "platform/argtween/argtweens.hpp"
#include "platform/core/scene.hpp"

namespace fb {

namespace {

// The argument-table tween takes ease and loop kinds by name: its own numbering differs
// from Helper's, so the names carry the meaning.
std::string_view nameOf(Helper::easeType e) {
  using E = Helper::easeType;
  switch (e) {
    case E::linear:
      return "linear";
    case E::easeInElastic:
      return "easeInElastic";
    case E::easeOutElastic:
      return "easeOutElastic";
    case E::easeInOutElastic:
      return "easeInOutElastic";
    case E::easeInBack:
      return "easeInBack";
    case E::easeOutBack:
      return "easeOutBack";
    case E::easeInOutBack:
      return "easeInOutBack";
    case E::easeInBounce:
      return "easeInBounce";
    case E::easeOutBounce:
      return "easeOutBounce";
    case E::easeInOutBounce:
      return "easeInOutBounce";
  }
  return "?";  // an out-of-range value: the tween rejects the table with a log line
}

std::string_view nameOf(Helper::loopType l) {
  using L = Helper::loopType;
  switch (l) {
    case L::loop:
      return "loop";
    case L::none:
      return "none";
    case L::pingPong:
      return "pingPong";
  }
  return "?";
}

constexpr std::string_view kCakePlate = "cake_plate";
constexpr Vec3 kCakePlatePlace{1.46f, -1.81f, 0};

}  // namespace

void Helper::RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop, float rotationX,
                       float rotationY, float rotationZ, float f_time) {
  guard("RotateFun", [&] {
    argtweens::rotateTo(scene().require(f_name), {{"x", rotationX},
                                                  {"y", rotationY},
                                                  {"z", rotationZ},
                                                  {"islocal", isLocal},
                                                  {"time", f_time},
                                                  {"easetype", nameOf(ease)},
                                                  {"looptype", nameOf(loop)}});
  });
}

void Helper::RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop,
                       const std::string& rotationXYZ, float angleXYZ, float f_time) {
  guard("RotateFun", [&] {
    // The axis name is the key itself; a name other than x, y or z makes a bad table.
    ArgTable table;
    table.set(rotationXYZ, angleXYZ)
        .set("islocal", isLocal)
        .set("time", f_time)
        .set("easetype", nameOf(ease))
        .set("looptype", nameOf(loop));
    argtweens::rotateTo(scene().require(f_name), table);
  });
}

void Helper::RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop,
                       const std::string& rotationXYZ, float angleXYZ, int speed) {
  // Despite its name, speed is a duration in whole seconds.
  RotateFun(f_name, isLocal, ease, loop, rotationXYZ, angleXYZ, static_cast<float>(speed));
}

void Helper::IndicationOn(const std::string& name) {
  indication(name, true);
}

void Helper::IndicationOff(const std::string& name) {
  indication(name, false);
}

void Helper::indication(const std::string& name, bool on) {
  guard(on ? "IndicationOn" : "IndicationOff", [&] {
    Object& target = scene().require(name);
    if (on) {
      argtweens::resume(target);
    } else {
      argtweens::pause(target);
    }
    // Started after the pause, so this turn runs; started after a resume, it writes after
    // the resumed tweens for its one frame.
    argtweens::rotateTo(target, {{"x", 0}, {"y", 0}, {"z", 0}, {"time", 0.001f}});
    if (name == kCakePlate) target.setLocalPosition(kCakePlatePlace);
  });
}

}  // namespace fb
