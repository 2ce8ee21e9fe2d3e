#include "platform/web/web_sound_output.hpp"

#include <emscripten.h>

#include <array>

#include "platform/core/log.hpp"

// Module.fbSound holds the context, the clips by id ({buffer, failed, waiting: voices to
// start once decoded}), the voices by id ({gain, node, loop}) and the failures not yet
// told to the game. A voice is gone from it once its clip has played out or it stopped.
EM_JS(int, fb_sound_open, (), {
  var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
  if (!Context) return 0;
  var sound = Module.fbSound = {context : new Context(), clips : {}, voices : {}, failures : []};
  sound.begin = function(id, buffer) {
    var voice = sound.voices[id];
    if (!voice) return;  // stopped while its clip was decoding
    var node = sound.context.createBufferSource();
    node.buffer = buffer;
    node.loop = voice.loop;
    node.connect(voice.gain);
    node.onended = function() {
      if (sound.voices[id] !== voice) return;
      delete sound.voices[id];
      voice.gain.disconnect();
    };
    voice.node = node;
    node.start();
  };
  sound.fail = function(clip, reason) {
    var entry = sound.clips[clip];
    entry.failed = true;
    entry.waiting.forEach(function(id) { delete sound.voices[id]; });
    entry.waiting = [];
    sound.failures.push({clip : clip, reason : String(reason && reason.message || reason)});
  };
  return 1;
});

EM_JS(void, fb_sound_load, (int clip, const char* path), {
  var sound = Module.fbSound;
  var entry = sound.clips[clip] = {buffer : null, failed : false, waiting : []};
  var bytes;
  try {
    bytes = FS.readFile(UTF8ToString(path));
  } catch (e) {
    sound.fail(clip, e);
    return;
  }
  // The decoder takes the bytes over (detaches them): it gets a copy of its own.
  var data = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
  var decoding;
  try {
    decoding = sound.context.decodeAudioData(data);
  } catch (e) {
    sound.fail(clip, e);
    return;
  }
  decoding.then(
      function(buffer) {
        entry.buffer = buffer;
        entry.waiting.forEach(function(id) { sound.begin(id, buffer); });
        entry.waiting = [];
      },
      function(e) { sound.fail(clip, e || "the browser cannot decode it"); });
});

EM_JS(void, fb_sound_start, (int id, int clip, int loop, float gain), {
  var sound = Module.fbSound;
  var entry = sound.clips[clip];
  if (!entry || entry.failed) return;
  var voice = sound.voices[id] = {gain : sound.context.createGain(), node : null, loop : !!loop};
  voice.gain.gain.value = gain;
  voice.gain.connect(sound.context.destination);
  if (entry.buffer) {
    sound.begin(id, entry.buffer);
  } else {
    entry.waiting.push(id);
  }
});

EM_JS(void, fb_sound_stop, (int id), {
  var sound = Module.fbSound;
  var voice = sound.voices[id];
  if (!voice) return;
  delete sound.voices[id];
  if (voice.node) {
    voice.node.onended = null;
    voice.node.stop();
  }
  voice.gain.disconnect();
});

EM_JS(void, fb_sound_gain, (int id, float gain), {
  var voice = Module.fbSound.voices[id];
  if (voice) voice.gain.gain.value = gain;
});

EM_JS(int, fb_sound_playing, (int id), { return Module.fbSound.voices[id] ? 1 : 0; });

// The clip id of the next failure, its reason written into reason; -1 when none is left.
EM_JS(int, fb_sound_next_failure, (char* reason, int reasonBytes), {
  var failure = Module.fbSound.failures.shift();
  if (!failure) return -1;
  stringToUTF8(failure.reason, reason, reasonBytes);
  return failure.clip;
});

namespace fb {

bool WebSoundOutput::open() {
  if (fb_sound_open()) return true;
  Log::info("no Web Audio in this browser; running silent");
  return false;
}

void WebSoundOutput::load(uint32_t clip, const std::string& path) {
  fb_sound_load(static_cast<int>(clip), path.c_str());
}

void WebSoundOutput::start(uint32_t voice, uint32_t clip, bool loop, float gain) {
  fb_sound_start(static_cast<int>(voice), static_cast<int>(clip), loop ? 1 : 0, gain);
}

void WebSoundOutput::stop(uint32_t voice) {
  fb_sound_stop(static_cast<int>(voice));
}

void WebSoundOutput::setGain(uint32_t voice, float gain) {
  fb_sound_gain(static_cast<int>(voice), gain);
}

bool WebSoundOutput::playing(uint32_t voice) const {
  return fb_sound_playing(static_cast<int>(voice)) != 0;
}

std::optional<VoiceOutput::Failure> WebSoundOutput::nextFailure() {
  std::array<char, 256> reason{};
  const int clip = fb_sound_next_failure(reason.data(), static_cast<int>(reason.size()));
  if (clip < 0) return std::nullopt;
  return Failure{static_cast<uint32_t>(clip), reason.data()};
}

}  // namespace fb
