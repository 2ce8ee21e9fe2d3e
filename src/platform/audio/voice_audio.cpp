/*
 * Maps each playing source to one numbered voice of the output. play replaces the source's old
 * voice, loads the clip if needed and records the gain it sent. run then reports decode failures,
 * drops finished voices and sends gains that changed. Between two runs voices_ can still hold
 * voices that have ended, so queries also ask the output.
 */
#include "platform/audio/voice_audio.hpp"

#include <algorithm>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace fb {
namespace {

float heardGain(const AudioSource& source) {
  return std::clamp(source.audibleVolume(), 0.0f, 1.0f);
}

}  // namespace

bool VoiceAudio::load(const Clip& clip) {
  // A missing file is remembered as false, so later plays fail here without logging the error
  // again.
  if (auto it = loaded_.find(clip.id()); it != loaded_.end()) return it->second;
  const auto path = Assets::get().clip(clip.path());
  if (!path) Log::error("sound \"" + clip.path() + "\" cannot be played: no such file");
  else output_.load(clip.id(), path->string());
  names_.emplace(clip.id(), clip.path());
  loaded_.emplace(clip.id(), path.has_value());
  return path.has_value();
}

const VoiceAudio::Voice* VoiceAudio::voiceOf(const AudioSource& source) const {
  for (const Voice& v : voices_) {
    if (v.owner.id() == source.handle()) return &v;
  }
  return nullptr;
}

void VoiceAudio::play(const AudioSource& source) {
  // Stopping first keeps to one voice per source, which voiceOf relies on as it returns the first
  // match. It also means that playing an empty or missing clip silences the source.
  stop(source);
  if (source.clip.empty() || !load(source.clip)) return;
  Voice v{Ref<const AudioSource>(&source), nextVoice_++, heardGain(source), Time::now()};
  output_.start(v.id, source.clip.id(), source.loop, v.gain);
  voices_.push_back(v);
  Log::debug("audio: playing \"" + source.clip.path() + "\"" + (source.loop ? " (looped)" : ""));
}

void VoiceAudio::stop(const AudioSource& source) {
  const Voice* v = voiceOf(source);
  if (!v) return;
  output_.stop(v->id);
  // v points into voices_, so its offset gives the position to erase, and v must not be used
  // afterwards.
  voices_.erase(voices_.begin() + (v - voices_.data()));
}

bool VoiceAudio::isPlaying(const AudioSource& source) const {
  const Voice* v = voiceOf(source);
  return v && output_.playing(v->id);
}

std::vector<PlayingSource> VoiceAudio::playing() const {
  std::vector<PlayingSource> out;
  for (const Voice& v : voices_) {
    const AudioSource* s = v.owner.get();
    if (s && output_.playing(v.id)) out.push_back({s, Time::now() - v.start});
  }
  return out;
}

void VoiceAudio::logFailures() {
  while (auto failure = output_.nextFailure()) {
    auto name = names_.find(failure->clip);
    const std::string clip = name == names_.end() ? std::to_string(failure->clip) : name->second;
    Log::error("sound \"" + clip + "\" cannot be played: " + failure->reason);
  }
}

void VoiceAudio::run(float) {
  logFailures();
  // Voices that played out are let go. A source destroyed without OnDestroy (never woken)
  // leaves its voice to finish, as on the mixer.
  std::erase_if(voices_, [this](const Voice& v) { return !output_.playing(v.id); });
  // Volume is a plain field and the player's switches can silence it: follow both while
  // the source plays.
  for (Voice& v : voices_) {
    const AudioSource* s = v.owner.get();
    // Without its source the voice keeps the last gain sent.
    if (!s) continue;
    const float heard = heardGain(*s);
    // Both sides are clamped values, so a volume going from 1.5 to 1.2 at full level sends
    // nothing, while 0.5 at level 40 sends about 0.2.
    if (heard == v.gain) continue;
    v.gain = heard;
    output_.setGain(v.id, heard);
  }
}

}  // namespace fb
