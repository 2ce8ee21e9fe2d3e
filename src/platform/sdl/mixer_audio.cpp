#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/sdl/quiet_stderr.hpp"

namespace fb {
namespace {

constexpr int kChannels = 32;
// The rate every sound of the game is made at (scripts/gen_sounds.py). A device at that rate
// takes a clip as it is read; at 44100 Hz SDL resampled every clip while it loaded, on the
// main thread: some 30 ms for the music loop, in the frame that enters the first scene. The
// sound server resamples the mix instead, as it goes.
constexpr int kRateHz = 22050;
// Frames per mixing buffer: about 23 ms at kRateHz, the delay before a sound is heard.
constexpr int kBufferFrames = 512;

int mixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool openDevice() {
  QuietStderr quiet;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRateHz, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
}

}  // namespace

MixerAudio::~MixerAudio() {
  close();
}

bool MixerAudio::open() {
  if (open_) return true;
  if (!openDevice()) {
    Log::info("no sound device; running silent");
    Log::debug(std::string("audio: ") + SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  owners_.assign(kChannels, {});
  volumes_.assign(kChannels, -1.0f);
  starts_.assign(kChannels, 0.0);
  open_ = true;
  return true;
}

void MixerAudio::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [id, c] : chunks_) Mix_FreeChunk(c);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* MixerAudio::chunk(const Clip& clip) {
  if (clip.empty()) return nullptr;
  if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (auto path = Assets::get().clip(clip.path())) c = Mix_LoadWAV(path->string().c_str());
  if (!c) Log::error("sound \"" + clip.path() + "\" cannot be played: " + Mix_GetError());
  chunks_.emplace(clip.id(), c);
  return c;
}

int MixerAudio::channelOf(const AudioSource& source) const {
  for (size_t ch = 0; ch < owners_.size(); ++ch) {
    if (owners_[ch].id() == source.handle() && Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  }
  return -1;
}

void MixerAudio::play(const AudioSource& source) {
  if (!open_) return;
  stop(source);
  Mix_Chunk* c = chunk(source.clip);
  if (!c) return;
  const int ch = Mix_PlayChannel(-1, c, source.loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(owners_.size())) return;  // every channel busy
  owners_[static_cast<size_t>(ch)] = Ref<const AudioSource>(&source);
  volumes_[static_cast<size_t>(ch)] = source.audibleVolume();
  starts_[static_cast<size_t>(ch)] = Time::now();
  Mix_Volume(ch, mixVolume(source.audibleVolume()));
  Log::debug("audio: playing \"" + source.clip.path() + "\"" + (source.loop ? " (looped)" : ""));
}

void MixerAudio::stop(const AudioSource& source) {
  if (!open_) return;
  const int ch = channelOf(source);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  owners_[static_cast<size_t>(ch)] = {};
}

bool MixerAudio::isPlaying(const AudioSource& source) const {
  return open_ && channelOf(source) >= 0;
}

std::vector<PlayingSource> MixerAudio::playing() const {
  std::vector<PlayingSource> out;
  if (!open_) return out;
  for (size_t ch = 0; ch < owners_.size(); ++ch) {
    const AudioSource* s = owners_[ch].get();
    if (s && Mix_Playing(static_cast<int>(ch))) out.push_back({s, Time::now() - starts_[ch]});
  }
  return out;
}

void MixerAudio::run(float) {
  // Volume is a plain field and the player's switches can silence it: follow both while
  // the source plays. A source destroyed without OnDestroy (never woken) leaves its
  // channel to finish.
  for (size_t ch = 0; ch < owners_.size(); ++ch) {
    const AudioSource* s = owners_[ch].get();
    if (!s) continue;
    const float heard = s->audibleVolume();
    if (heard == volumes_[ch]) continue;
    volumes_[ch] = heard;
    Mix_Volume(static_cast<int>(ch), mixVolume(heard));
  }
}

}  // namespace fb
