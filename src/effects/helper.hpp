#pragma once
// Helper: commands that act on other objects of the scene, each found by its exact name
// among the active objects at the moment it acts.
//
// Tween commands act at once, inside the call, and return; the tweens run on by
// themselves. The five delayed commands return at once too and do their work in a step
// routine of their own, which resumes in the routine phase of a later frame (a delay of 0
// acts in the next frame, a negative delay acts like 0). A name that matches no active
// object, or an object without the part a command needs, makes that command do nothing
// but log one "missing" line; the caller goes on.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class Helper : public Component {
 public:
  /// Which looping effect a scene meant for this helper (kept for the scene; unused).
  enum class SelectEffect {
    rotateInLoop = 0,
    scalePingPong = 1,
    shakePositionInLoop = 2,
    shakeScaleInLoop = 3,
    shakeRotationInLoop = 4,
    moveRightInLoop = 5,
    moveLeftInLoop = 6,
    jumpInLoop = 7,
  };
  /// Ease of a RotateFun rotation; handed to the argument-table tween by name.
  enum class easeType {
    linear = 0,
    easeInElastic = 1,
    easeOutElastic = 2,
    easeInOutElastic = 3,
    easeInBack = 4,
    easeOutBack = 5,
    easeInOutBack = 6,
    easeInBounce = 7,
    easeOutBounce = 8,
    easeInOutBounce = 9,
  };
  /// Repetition of a RotateFun rotation; handed to the argument-table tween by name.
  enum class loopType {
    loop = 0,
    none = 1,
    pingPong = 2,
  };

  SelectEffect currentEffect = SelectEffect::rotateInLoop;
  loopType currentloop = loopType::loop;

  /// The registered Helper of the current scene; reads as none once it is destroyed.
  static inline Ref<Helper> Instance;

  /// Claims Instance when it holds none (or a destroyed Helper); runs before any Start.
  void Awake() override;

  // Tween commands (angles in degrees, times in seconds, positions local to the parent).
  /// Argument-table rotate-to of all three angles.
  void RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop, float rotationX,
                 float rotationY, float rotationZ, float f_time);
  /// Argument-table rotate-to of one axis ("x", "y" or "z") over f_time seconds.
  void RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop, const std::string& rotationXYZ,
                 float angleXYZ, float f_time);
  /// As above; speed is a whole number of seconds (a duration, not a speed).
  void RotateFun(const std::string& f_name, bool isLocal, easeType ease, loopType loop, const std::string& rotationXYZ,
                 float angleXYZ, int speed);
  /// Switches the drawing of the object's sprite; the object stays active.
  void SetMeshRenderer(const std::string& g_name, bool flag);
  /// After setDelay seconds, scales to (scaleX, scaleY, 0) over time seconds, default ease.
  void SetScale(const std::string& g_name, float scaleX, float scaleY, float time, float setDelay);
  /// Resumes the object's argument-table tweens and turns it to world angle 0 in 0.001 s.
  void IndicationOn(const std::string& name);
  /// Pauses the object's argument-table tweens and turns it to world angle 0 in 0.001 s.
  void IndicationOff(const std::string& name);
  /// After delay seconds, local x to posX over time seconds, Linear.
  void MoveObjectX(const std::string& name, float posX, float time, float delay);
  /// The same as MoveObjectX: it moves along local x, not y.
  void MoveObjectY(const std::string& name, float posX, float time, float delay);
  /// After delay seconds, local position to (posX, posY, 0) over time seconds, Linear.
  void MoveObject(const std::string& name, float posX, float posY, float time, float delay);

  // Delayed commands: each starts its own step routine and returns.
  /// After s_time seconds, plays the audio source of s_name unless it is playing already.
  void PlaySound(const std::string& s_name, float s_time);
  /// After s_time seconds, stops the audio source of s_name.
  void StopSound(const std::string& s_name, float s_time);
  /// After p_time seconds, plays the particle system of p_name and its child systems.
  void PlayParticle(const std::string& p_name, float p_time);
  /// After p_time seconds, stops emission of p_name and its child systems.
  void StopParticle(const std::string& p_name, float p_time);
  /// After s_time seconds, sets the sorting order of the sprite of s_name.
  void SetSortingOrder(const std::string& s_name, int SortingOrder, float s_time);

  static void Describe(TypeBuilder<Helper>& t);

 private:
  Routine waitforsound(std::string s_name, float s_time);
  Routine waittoStopSound(std::string s_name, float s_time);
  Routine waitforparticle(std::string p_name, float p_time);
  Routine waittostopParticle(std::string p_name, float p_time);
  Routine wait_for_order(std::string s_name, int SortingOrder, float s_time);

  void indication(const std::string& name, bool on);
};

}  // namespace fb
