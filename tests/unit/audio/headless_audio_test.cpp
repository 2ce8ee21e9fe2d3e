/*
 * Tests the backend that makes no sound and decides from game time and the clip's length whether a
 * source is playing. The fixture writes WAV files of known length, and advance() moves the game
 * clock in steps of 1/60 s, so no test waits in real time. Clearing the backend and resetting the
 * clock in SetUp keeps one test's sources out of the next.
 */
#include "platform/audio/headless_audio.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/audio/wav_info.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

// Low byte first, as WAV requires: 22050 is 0x5622 and becomes 22 56 00 00.
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}
void put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// A WAV of `seconds` at rate Hz, mono 16-bit, optionally with a chunk before "data".
std::string wav(double seconds, uint32_t rate, uint16_t format = 1, bool extraChunk = false) {
  // The cast drops any part of a sample before the doubling, so the data holds whole 2-byte
  // samples: 0.5 s at 22050 Hz is 11025 samples, or 22050 bytes.
  const auto dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
  std::string body = "WAVEfmt ";
  put32(body, 16);
  put16(body, format);
  put16(body, 1);
  put32(body, rate);
  put32(body, rate * 2);
  put16(body, 2);
  put16(body, 16);
  if (extraChunk) {
    body += "LIST";
    // The size field says 3 although 4 bytes follow. A reader has to skip the padding byte too, or
    // it misses the "data" tag.
    put32(body, 3);  // odd size: padded to 4
    body += "abc";
    body.push_back('\0');
  }
  body += "data";
  put32(body, dataBytes);
  body.append(dataBytes, '\0');
  std::string out = "RIFF";
  // The size counts what comes after this field, which is the whole body.
  put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

class HeadlessAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("fb_headless_audio_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "sounds");
    write("one_second", wav(1.0, 8000));
    // This clip carries the extra chunk, so tests that play it also depend on chunks being
    // skipped.
    write("half", wav(0.5, 22050, 1, true));
    Assets::get().setRoots({root_});
    Time::reset();
    Store::get().open({});  // both switches on, whatever an earlier test left
    // With no other backend installed, the sources play through the headless one.
    AudioBackend::set(nullptr);
    HeadlessAudio::get().clear();
  }
  void TearDown() override {
    Assets::get().setRoots({});
    fs::remove_all(root_);
    Time::reset();
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ / "sounds" / (name + ".wav"), std::ios::binary) << bytes;
  }
  void advance(double seconds) {
    // Adding a half rounds to the nearest frame. Without it a product just under 59 would be cut
    // to 58.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Time::advance(1.0f / 60.0f);
  }
  // The object is named after its clip, and its scene is not woken here, so a test has to call
  // Play itself.
  AudioSource& source(const char* clip, bool loop = false) {
    Object& o = scene_.create(clip);
    auto& s = o.add<AudioSource>();
    s.clip = Clip(clip);
    s.loop = loop;
    return s;
  }
  fs::path root_;
  Scene scene_{"s", -1};
};

TEST_F(HeadlessAudioTest, ReadsTheLengthFromTheHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    double seconds;
  };
  // A length of 0 stands for every header that cannot be used, including a well-formed file whose
  // format is not PCM.
  const Case cases[] = {
      {"plain", wav(2.0, 11025), 2.0},
      {"chunk before data", wav(0.25, 44100, 1, true), 0.25},
      {"not PCM", wav(1.0, 8000, 3), 0.0},
      {"not a WAV", "RIFX0000WAVE", 0.0},
      {"empty", "", 0.0},
  };
  for (const auto& c : cases) {
    // The same file is overwritten for each case, so a length remembered by path would be caught.
    write("case", c.bytes);
    EXPECT_NEAR(WavInfo::seconds(root_ / "sounds" / "case.wav"), c.seconds, 1e-6) << c.what;
  }
  EXPECT_EQ(WavInfo::seconds(root_ / "sounds" / "absent.wav"), 0.0);
}

TEST_F(HeadlessAudioTest, PlayingLastsAsLongAsTheClip) {
  AudioSource& s = source("one_second");
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  // 59 of the clip's 60 frames; the single frame after it ends the clip.
  advance(59.0 / 60.0);
  EXPECT_TRUE(s.isPlaying());
  advance(1.0 / 60.0);
  EXPECT_FALSE(s.isPlaying());  // ended exactly one second later
}

TEST_F(HeadlessAudioTest, LoopPlaysUntilStoppedAndPlayRestarts) {
  AudioSource& looped = source("half", true);
  AudioSource& once = source("half");
  looped.Play();
  once.Play();
  advance(0.25);
  once.Play();  // starts again from the beginning
  // 0.65 s after the first Play but 0.4 s after the second, so the half-second clip still plays
  // only because it was restarted.
  advance(0.4);
  EXPECT_TRUE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  advance(10);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  looped.Stop();
  EXPECT_FALSE(looped.isPlaying());
  looped.Stop();  // stopping what is not playing changes nothing
  EXPECT_FALSE(looped.isPlaying());
}

// What a backend installed later takes over: the sources still running, with how long each
// has played; ended and destroyed ones are left out.
TEST_F(HeadlessAudioTest, ReportsTheLiveSourcesStillPlayingAndHowLongTheyHavePlayed) {
  AudioSource& looped = source("half", true);
  AudioSource& ended = source("half");
  AudioSource& running = source("one_second");
  Scene gone("gone", -1);
  // A one-second clip that would have 0.25 s left at the check, so its absence from the list comes
  // from its destruction and not from its end.
  AudioSource& destroyed = gone.create("gone").add<AudioSource>();
  destroyed.clip = Clip("one_second");
  looped.Play();
  ended.Play();
  destroyed.Play();
  advance(0.5);
  running.Play();
  advance(0.25);
  gone.detach(*gone.roots()[0]);  // the object goes without its source waking or stopping
  std::map<const AudioSource*, double> played;
  for (const PlayingSource& p : HeadlessAudio::get().playing()) played[p.source] = p.playedSeconds;
  // Checked before the lookups, because they would insert an entry for a missing source.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NEAR(played[&looped], 0.75, 1e-4);  // past the clip's end: a loop goes on
  EXPECT_NEAR(played[&running], 0.25, 1e-4);
}

// Play on a clip without a file leaves the source not playing; it does not throw.
TEST_F(HeadlessAudioTest, MissingClipNeverPlays) {
  AudioSource& s = source("no_such_clip");
  s.Play();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(HeadlessAudioTest, PlayOnAwakeAndSwitchingOffStops) {
  Scene live("live", -1);
  Object& o = live.create("music");
  auto& s = o.add<AudioSource>();
  s.clip = Clip("one_second");
  s.loop = true;
  s.playOnAwake = true;
  // Waking the scene is what triggers playOnAwake; no Play call is made.
  live.wakeAll();
  EXPECT_TRUE(s.isPlaying());
  // Switching the object off ends even a looped source, which would not end by itself.
  o.setActive(false);
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace fb
