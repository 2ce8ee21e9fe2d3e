#!/usr/bin/env python3
"""Checks the sounds the build writes: levels, edges, loop seams and the music's notes.

    check_sounds.py SOUND_DIR SCENES_DIR GEN_SOUNDS   the game's clips
    check_sounds.py --self-test GEN_SOUNDS            faulty clips are caught

- Effects (every clip but the music) lie within 3 dB RMS of each other, over the whole
  clip; no clip reaches full scale.
- A clip that a scene loops runs from its last sample into its first as it runs on
  anywhere else: the bend at the seam (second difference) is no larger than the largest
  within 10 ms either side of it.
- Every other clip starts and ends in silence, and rises and falls over milliseconds: its
  first and last millisecond are quiet beside its loudest millisecond.
- The music lasts at least a minute, and each of its instruments' notes starts from
  silence, rises over its attack and falls back to silence after its release.

Prints a table of what it measured and every problem; exits 1 if there was any.
"""
import array
import importlib.util
import json
import math
import os
import sys
import wave

RATE = 22050
EFFECT_SPREAD_DB = 3.0
FULL_SCALE = 0.99
EDGE_SECONDS = 0.001
EDGE_SHARE = 0.35  # of the loudest millisecond
SILENT = 0.002
SEAM_WINDOW = 0.01
MUSIC_MIN_SECONDS = 60.0


def read(path):
    with wave.open(path) as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, RATE):
            raise ValueError(f"{path}: not {RATE} Hz mono 16-bit")
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        data.byteswap()
    return [v / 32768.0 for v in data]


def rms_db(x):
    power = sum(v * v for v in x) / max(1, len(x))
    return 10 * math.log10(power) if power > 0 else -200.0


def loops_in_scenes(scenes_dir):
    """Clip names some scene plays with "loop": true."""
    found = set()

    def walk(node):
        if isinstance(node, dict):
            audio = node.get("audio")
            if isinstance(audio, dict) and audio.get("loop"):
                found.add(audio.get("clip"))
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for root, _, files in os.walk(scenes_dir):
        for f in files:
            if f.endswith(".json"):
                with open(os.path.join(root, f), encoding="utf-8") as fh:
                    walk(json.load(fh))
    return found


def ms_levels(x):
    """Mean magnitude of each millisecond of x."""
    m = max(1, int(EDGE_SECONDS * RATE))
    return [sum(abs(v) for v in x[i:i + m]) / len(x[i:i + m]) for i in range(0, len(x), m)]


def edge_problems(name, x):
    out = []
    if abs(x[0]) > SILENT or abs(x[-1]) > SILENT:
        out.append(f"{name}: does not start and end in silence (first {x[0]:+.3f}, last {x[-1]:+.3f})")
    levels = ms_levels(x)
    loudest = max(levels)
    if levels[0] > EDGE_SHARE * loudest:
        out.append(f"{name}: starts at once (first ms at {levels[0] / loudest:.0%} of its loudest): a click")
    if levels[-1] > EDGE_SHARE * loudest:
        out.append(f"{name}: stops at once (last ms at {levels[-1] / loudest:.0%} of its loudest): a click")
    return out


def seam_bend(x):
    """(bend at the seam, largest bend within SEAM_WINDOW either side)."""
    w = int(SEAM_WINDOW * RATE)
    ring = x[-w:] + x[:w]  # the seam lies between ring[w - 1] and ring[w]
    bends = [abs(ring[i - 1] - 2 * ring[i] + ring[i + 1]) for i in range(1, len(ring) - 1)]
    at_seam = max(bends[w - 2], bends[w - 1])  # around ring[w - 1] and ring[w]
    around = max(bends[:w - 3] + bends[w + 1:])
    return at_seam, around


def seam_problems(name, x):
    at_seam, around = seam_bend(x)
    if at_seam > around + SILENT:
        return [f"{name}: jumps at the loop seam (bend {at_seam:.3f}, at most {around:.3f} around it)"]
    return []


def clip_problems(clips, loops, show=True):
    """clips: {name: samples}. Prints a table (show); returns the problems found."""
    problems = []
    say = print if show else (lambda *_: None)
    effects = {n: rms_db(x) for n, x in clips.items() if n != "music"}
    say(f"{'clip':10} {'seconds':>8} {'RMS dB':>7} {'peak':>5} {'seam':>13}")
    for name, x in sorted(clips.items()):
        peak = max(abs(v) for v in x)
        seam = "%.3f/%.3f" % seam_bend(x) if name in loops else "-"
        say(f"{name:10} {len(x) / RATE:8.2f} {rms_db(x):7.1f} {peak:5.2f} {seam:>13}")
        if peak >= FULL_SCALE:
            problems.append(f"{name}: reaches full scale (peak {peak:.3f})")
        problems += seam_problems(name, x) if name in loops else edge_problems(name, x)
    if effects:
        lo, hi = min(effects, key=effects.get), max(effects, key=effects.get)
        if effects[hi] - effects[lo] > EFFECT_SPREAD_DB:
            problems.append(f"effects: {effects[hi] - effects[lo]:.1f} dB apart, {hi} at {effects[hi]:.1f} dB RMS "
                            f"and {lo} at {effects[lo]:.1f} (at most {EFFECT_SPREAD_DB} dB)")
    if "music" in clips and len(clips["music"]) < MUSIC_MIN_SECONDS * RATE:
        problems.append(f"music: {len(clips['music']) / RATE:.1f} s long, shorter than {MUSIC_MIN_SECONDS:.0f} s")
    return problems


def load_generator(path):
    found = importlib.util.spec_from_file_location("gen_sounds", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def note_problems(gen):
    """Every instrument's notes, short and long, have an attack and a release."""
    problems = []
    for instrument in gen.INSTRUMENTS:
        for beats in (0.5, 4):
            x = gen.note(instrument, "C4", beats)
            peak = max(abs(v) for v in x)
            problems += edge_problems(f"music note {instrument} {beats} beats", [v / peak for v in x])
    return problems


def check_game(sound_dir, scenes_dir, gen_path):
    clips = {f[:-4]: read(os.path.join(sound_dir, f)) for f in sorted(os.listdir(sound_dir)) if f.endswith(".wav")}
    if not clips:
        return [f"{sound_dir}: no clips"]
    return clip_problems(clips, loops_in_scenes(scenes_dir)) + note_problems(load_generator(gen_path))


def self_test(gen_path):
    """Each fault planted in an otherwise good set of clips is named."""
    gen = load_generator(gen_path)
    good = {"hit": gen.hit(gen.random.Random(1)), "coin": gen.coin(gen.random.Random(2)),
            "blender": gen.blender(gen.random.Random(3))}
    loops = {"blender", "music"}
    hard = [0.3 * math.sin(gen.TAU * 440 * i / RATE + 1.0) for i in range(RATE // 4)]
    jump = list(good["blender"])
    jump[:RATE // 2] = [v + 0.2 for v in jump[:RATE // 2]]  # a step at the seam, another 0.5 s on
    faults = [
        ("a loud effect", {"hit": [v * 2.5 for v in good["hit"]]}, "effects:"),
        ("a hard onset", {"coin": hard}, "coin: starts at once"),
        ("a hard stop", {"coin": good["coin"][:len(good["coin"]) // 3]}, "coin: stops at once"),
        ("a jump at the seam", {"blender": jump}, "blender: jumps at the loop seam"),
        ("a short music loop", {"music": good["blender"]}, "music:"),
        ("a clipping clip", {"hit": [max(-1.0, min(1.0, v * 3)) for v in good["hit"]]}, "hit: reaches full scale"),
    ]
    failures = []
    if clip_problems(good, loops, show=False):
        failures.append("the good clips are reported")
    for what, change, expected in faults:
        found = clip_problems({**good, **change}, loops, show=False)
        if not any(p.startswith(expected) for p in found):
            failures.append(f"{what} is not caught (expected \"{expected}...\", got {found})")
    gen.INSTRUMENTS["hard"] = (((1, 1.0),), 0.0, 0.0, 0.0, 0.2)
    if not note_problems(gen):
        failures.append("a note without attack or release is not caught")
    return failures


def main(argv):
    if len(argv) == 3 and argv[1] == "--self-test":
        problems = self_test(argv[2])
    elif len(argv) == 4:
        problems = check_game(argv[1], argv[2], argv[3])
    else:
        sys.stderr.write(__doc__)
        return 2
    for p in problems:
        print(p)
    print("sounds: ok" if not problems else f"sounds: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
