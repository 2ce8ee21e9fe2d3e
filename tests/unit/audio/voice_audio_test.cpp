/*
 * Tests the audio backend that turns plays of AudioSource into voices on an output, with a
 * recording output in place of a real one. Sources reach the backend through AudioBackend; it
 * loads clips and starts and stops voices, and run() stands for the frame in which gains are
 * brought up to date. The tests then read what the output was told. With no backend set, the
 * headless clock plays the sources, so the fixture installs its backend last in setup and takes it
 * out first in teardown.
 */
#include "platform/audio/voice_audio.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/headless_audio.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

// Stands in for the browser's side: records every call, and plays a voice until the test
// says its clip has played out. A clip the test marks broken fails as a decoder would.
class RecordingOutput : public VoiceOutput {
 public:
  // One recorded start call, kept even when the clip is broken and nothing becomes audible.
  struct Start {
    uint32_t voice;
    uint32_t clip;
    bool loop;
    float gain;
  };
  std::vector<std::string> loads;  // paths
  std::map<uint32_t, uint32_t> clipOfPath;
  std::vector<Start> starts;
  std::vector<uint32_t> stops;
  std::vector<std::pair<uint32_t, float>> gains;
  // Voices now sounding. Entries leave through stop() or playOut(), and playing() answers from
  // this set alone.
  std::set<uint32_t> live;
  std::set<std::string> broken;  // file names whose decoding fails
  std::set<uint32_t> failedClips;
  std::deque<Failure> failures;

  // A broken clip fails in two ways: it is remembered so that start() keeps its voices silent, and
  // a failure is queued for the backend to fetch later.
  void load(uint32_t clip, const std::string& path) override {
    loads.push_back(path);
    if (broken.count(fs::path(path).filename().string())) {
      failedClips.insert(clip);
      failures.push_back({clip, "not an audio file"});
    }
  }
  // The start of a failed clip is recorded but never goes live, so playing() is false for it at
  // once, before the failure has been fetched.
  void start(uint32_t voice, uint32_t clip, bool loop, float gain) override {
    starts.push_back({voice, clip, loop, gain});
    if (!failedClips.count(clip)) live.insert(voice);
  }
  void stop(uint32_t voice) override {
    stops.push_back(voice);
    live.erase(voice);
  }
  void setGain(uint32_t voice, float gain) override { gains.emplace_back(voice, gain); }
  bool playing(uint32_t voice) const override { return live.count(voice) > 0; }
  // Hands out one failure per call, oldest first, and nothing once the queue is empty, so a caller
  // can loop until it gets no value.
  std::optional<Failure> nextFailure() override {
    if (failures.empty()) return std::nullopt;
    Failure f = failures.front();
    failures.pop_front();
    return f;
  }
  // Ends a voice without adding to stops, which lets a test tell a clip that ran out from one the
  // backend stopped.
  void playOut(uint32_t voice) { live.erase(voice); }
};

class VoiceAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("fb_voice_audio_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "sounds");
    // One byte is enough content: the recording output looks only at the path and never decodes
    // the file.
    for (const char* name : {"click.ogg", "music.ogg", "broken.ogg"}) std::ofstream(root_ / "sounds" / name) << "x";
    output_.broken.insert("broken.ogg");
    Assets::get().setRoots({root_});
    Time::reset();
    Store::get().open({});  // both switches on at full level
    Log::clear();
    Log::setQuiet(true);
    AudioBackend::set(nullptr);
    // Installing the backend takes over loops the headless clock is running, so leftovers must be
    // cleared first or they would show up as extra starts.
    HeadlessAudio::get().clear();
    AudioBackend::set(&audio_);
  }
  void TearDown() override {
    AudioBackend::set(nullptr);
    HeadlessAudio::get().clear();
    Log::setQuiet(false);
    Assets::get().setRoots({});
    fs::remove_all(root_);
    Time::reset();
  }
  // Each call makes a new object named after its clip, so two sources of one clip share a name and
  // are told apart only by reference.
  AudioSource& source(const char* clip, bool loop = false, bool music = false) {
    auto& s = scene_.create(clip).add<AudioSource>();
    s.clip = Clip(clip);
    s.loop = loop;
    s.music = music;
    return s;
  }
  // Counts matching log lines rather than just finding one, since the tests need to know that a
  // message came exactly once.
  int linesWith(const std::string& text) const {
    int n = 0;
    for (const auto& line : Log::lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  fs::path root_;
  RecordingOutput output_;
  // Holds on to output_, so it must be declared after it: members are built in this order and
  // destroyed in reverse.
  VoiceAudio audio_{output_};
  Scene scene_{"s", -1};
};

TEST_F(VoiceAudioTest, EachClipLoadsOnceFromItsFileAndEachPlayStartsAVoice) {
  AudioSource& a = source("click");
  AudioSource& b = source("click");
  AudioSource& music = source("music", /*loop=*/true, /*music=*/true);
  a.volume = 0.25f;
  a.Play();
  b.Play();
  music.Play();
  // Three plays but two files: the second source of "click" reuses the clip already loaded.
  ASSERT_EQ(output_.loads.size(), 2u);
  EXPECT_EQ(fs::path(output_.loads[0]), root_ / "sounds" / "click.ogg");
  EXPECT_EQ(fs::path(output_.loads[1]), root_ / "sounds" / "music.ogg");
  ASSERT_EQ(output_.starts.size(), 3u);
  EXPECT_EQ(output_.starts[0].clip, a.clip.id());
  EXPECT_FLOAT_EQ(output_.starts[0].gain, 0.25f);
  EXPECT_FALSE(output_.starts[0].loop);
  EXPECT_NE(output_.starts[0].voice, output_.starts[1].voice);
  EXPECT_TRUE(output_.starts[2].loop);
  EXPECT_TRUE(a.isPlaying() && b.isPlaying() && music.isPlaying());
}

TEST_F(VoiceAudioTest, PlayRestartsOnANewVoiceAndStopEndsIt) {
  AudioSource& s = source("click");
  s.Play();
  s.Play();
  ASSERT_EQ(output_.starts.size(), 2u);
  // The second Play stopped the first voice before or while starting its own, so one source never
  // sounds twice.
  ASSERT_EQ(output_.stops.size(), 1u);
  EXPECT_EQ(output_.stops[0], output_.starts[0].voice);
  EXPECT_NE(output_.starts[1].voice, output_.starts[0].voice);
  s.Stop();
  EXPECT_EQ(output_.stops.back(), output_.starts[1].voice);
  EXPECT_FALSE(s.isPlaying());
  s.Stop();  // nothing playing: nothing to tell the output
  EXPECT_EQ(output_.stops.size(), 2u);
}

TEST_F(VoiceAudioTest, AOneShotEndsWhenTheOutputHasPlayedItOutAndALoopPlaysOn) {
  AudioSource& once = source("click");
  AudioSource& loop = source("music", true, true);
  once.Play();
  loop.Play();
  // The clip runs out on the output's side; the source reads as stopped at once, even before the
  // next run().
  output_.playOut(output_.starts[0].voice);
  EXPECT_FALSE(once.isPlaying());
  audio_.run(1.0f / 60);
  EXPECT_TRUE(loop.isPlaying());
  ASSERT_EQ(audio_.playing().size(), 1u);
  EXPECT_EQ(audio_.playing()[0].source, &loop);
  once.Stop();  // its voice is gone already
  // Nothing was ever stopped: the one-shot ended by itself, and stopping a voice that is gone
  // sends no call.
  EXPECT_TRUE(output_.stops.empty());
}

TEST_F(VoiceAudioTest, GainsFollowVolumesSwitchesAndLevelsInTheFrame) {
  AudioSource& click = source("click", true);
  AudioSource& music = source("music", true, true);
  click.Play();
  music.Play();
  const uint32_t clickVoice = output_.starts[0].voice;
  const uint32_t musicVoice = output_.starts[1].voice;
  struct Case {
    const char* what;
    std::function<void()> change;
    float clickGain;  // what the click's voice is set to; < 0: left as it was
    float musicGain;
  };
  // Changes add up from row to row. The click's volume stays 0.5 after the second row, so the
  // slider at 40 gives 0.5 x 0.4 = 0.2. A negative gain means that the voice must get no call in
  // that frame.
  const Case cases[] = {
      {"nothing changed", [] {}, -1, -1},
      {"the click's volume", [&] { click.volume = 0.5f; }, 0.5f, -1},
      {"music switched off", [] { AudioSwitches::set(AudioKind::Music, false); }, -1, 0.0f},
      {"music back on", [] { AudioSwitches::set(AudioKind::Music, true); }, -1, 1.0f},
      {"the sound slider at 40", [] { AudioSwitches::setHeard(AudioKind::Sound, 40); }, 0.2f, -1},
      {"the music's volume at a half", [&] { music.volume = 0.5f; }, -1, 0.5f},
      {"a volume over 1, heard at 1", [&] { music.volume = 3.0f; }, -1, 1.0f},
      {"the music slider at 0", [] { AudioSwitches::setHeard(AudioKind::Music, 0); }, -1, 0.0f},
  };
  for (const auto& c : cases) {
    output_.gains.clear();
    c.change();
    audio_.run(1.0f / 60);
    // A map keeps one entry per voice, so a smaller size than the list of calls shows a voice that
    // was set twice in one frame.
    std::map<uint32_t, float> set(output_.gains.begin(), output_.gains.end());
    EXPECT_EQ(set.size(), output_.gains.size()) << c.what << ": a voice set twice";
    auto expect = [&](uint32_t voice, float gain) {
      if (gain < 0) {
        EXPECT_FALSE(set.count(voice)) << c.what;
      } else {
        ASSERT_TRUE(set.count(voice)) << c.what;
        EXPECT_FLOAT_EQ(set[voice], gain) << c.what;
      }
    };
    expect(clickVoice, c.clickGain);
    expect(musicVoice, c.musicGain);
  }
  EXPECT_TRUE(music.isPlaying());  // silenced, not stopped: it goes on where it is
}

TEST_F(VoiceAudioTest, WithTheSoundSwitchOffASoundStartsNoVoiceButMusicDoes) {
  AudioSwitches::set(AudioKind::Sound, false);
  source("click").Play();
  source("music", true, true).Play();
  ASSERT_EQ(output_.starts.size(), 1u);
  EXPECT_TRUE(output_.starts[0].loop);
}

TEST_F(VoiceAudioTest, AClipThatFailsIsLoggedOnceAndStaysSilent) {
  AudioSource& s = source("broken");
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  audio_.run(1.0f / 60);
  // Playing the failed clip again must neither load it a second time nor log a second line.
  s.Play();
  audio_.run(1.0f / 60);
  EXPECT_EQ(linesWith("sound \"broken\" cannot be played: not an audio file"), 1);
  EXPECT_EQ(output_.loads.size(), 1u);
  EXPECT_FALSE(s.isPlaying());
  // The other clips play on.
  AudioSource& click = source("click");
  click.Play();
  EXPECT_TRUE(click.isPlaying());
}

TEST_F(VoiceAudioTest, AClipWithNoFileIsLoggedOnceAndNeverReachesTheOutput) {
  AudioSource& s = source("absent");
  s.Play();
  s.Play();
  audio_.run(1.0f / 60);
  // Two plays of a missing file still give a single line, and the play ends before any load or
  // start.
  EXPECT_EQ(linesWith("sound \"absent\" cannot be played"), 1);
  EXPECT_TRUE(output_.loads.empty());
  EXPECT_TRUE(output_.starts.empty());
  EXPECT_FALSE(s.isPlaying());
}

// A second of silence: 8 kHz mono 8-bit, so the headless clock knows its length.
std::string oneSecondWav() {
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  std::string s = "RIFF";
  le(s, 36 + 8000, 4);
  s += "WAVEfmt ";
  // Several 16-bit header fields are packed in pairs into 32-bit writes: 1u << 16 | 1u comes out
  // as 01 00 01 00, which is PCM format and one channel. The last value holds 1 byte per frame and
  // 8 bits per sample.
  for (uint32_t v : {16u, 1u << 16 | 1u, 8000u, 8000u, 8u << 16 | 1u}) le(s, v, 4);
  s += "data";
  le(s, 8000, 4);
  // 8-bit WAV samples are unsigned, so silence is the middle value 0x80 and not 0.
  s.append(8000, '\x80');
  return s;
}

TEST_F(VoiceAudioTest, InstalledLateItTakesOverTheLoopsTheClockRanAndHandsThemBack) {
  std::ofstream(root_ / "sounds" / "tune.wav", std::ios::binary) << oneSecondWav();
  AudioBackend::set(nullptr);
  AudioSource& loop = source("tune", true, true);
  AudioSource& once = source("tune");
  loop.Play();
  once.Play();
  Time::advance(0.5f);  // the one-shot is part-way through: left to end, not restarted late
  AudioBackend::set(&audio_);
  // Only the loop gets a voice on takeover, although both sources were playing on the clock.
  ASSERT_EQ(output_.starts.size(), 1u);
  EXPECT_EQ(output_.starts[0].clip, loop.clip.id());
  EXPECT_TRUE(output_.starts[0].loop);
  EXPECT_TRUE(loop.isPlaying());
  AudioBackend::set(nullptr);
  // Taking the backend out stops its voice, while the source itself counts as playing still.
  ASSERT_EQ(output_.stops.size(), 1u);
  EXPECT_EQ(output_.stops[0], output_.starts[0].voice);
  EXPECT_TRUE(loop.isPlaying());  // on the clock again
}

}  // namespace
}  // namespace fb
