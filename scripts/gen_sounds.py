#!/usr/bin/env python3
"""Writes the game's sound effects and music loop as WAV files into OUTDIR.

Standard library only and deterministic: the same script writes the same bytes. Every
sound is synthesised here (sines, filtered noise, envelopes); nothing is downloaded.
All files are 22050 Hz, mono, 16-bit PCM.

Every clip leaves here with soft edges and at its kind's level: a one-shot starts from
silence with an attack of a few milliseconds and ends in a release; a loop (the music,
the blender, the pour) is built round a circle, so its last sample runs into its first.
Effects share one loudness and the music has its own (RMS over the whole clip), so no
sound stands out of the mix by being made louder than the rest.

    gen_sounds.py OUTDIR
"""
import array
import math
import operator
import os
import random
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi

# RMS levels in dB below full scale, over the whole clip.
EFFECT_DB = -18.0
MUSIC_DB = -20.0
# No sample goes past this; louder peaks are rounded off by a soft knee below it.
PEAK = 0.9
KNEE = 0.6

# One-shot edges, in seconds: a raised-cosine rise from silence and a fall back to it.
EDGE_ATTACK = 0.003
EDGE_RELEASE = 0.015


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def env_ad(n, attack, decay_rate):
    """Raised-cosine attack over `attack` seconds, then exponential decay (1/s)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(0.5 - 0.5 * math.cos(math.pi * i / a))
        else:
            out.append(math.exp(-decay_rate * (i - a) / RATE))
    return out


def fade(samples, fade_in, fade_out):
    """Raised-cosine fades at both ends; the first and last samples become 0."""
    n = len(samples)
    fi = max(1, int(fade_in * RATE))
    fo = max(1, int(fade_out * RATE))
    for i in range(min(fi, n)):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return samples


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(samples, cutoff, circular=False):
    """One-pole low-pass; cutoff in Hz, a number or a per-sample list. A circular pass
    starts from the state the end of the clip leaves, so a loop stays seamless."""
    y = 0.0
    if circular:
        y = lowpass(samples, cutoff)[-1]
    out = []
    if isinstance(cutoff, (int, float)):
        k = 1.0 - math.exp(-TAU * cutoff / RATE)
        for x in samples:
            y += k * (x - y)
            out.append(y)
    else:
        for x, c in zip(samples, cutoff):
            y += (1.0 - math.exp(-TAU * c / RATE)) * (x - y)
            out.append(y)
    return out


def highpass(samples, cutoff, circular=False):
    low = lowpass(samples, cutoff, circular)
    return [x - l for x, l in zip(samples, low)]


def loop_noise(n, rng, blend=0.05):
    """Noise whose end runs into its start: its continuation is blended into the head."""
    x = int(blend * RATE)
    out = noise(n + x, rng)
    for i in range(x):
        k = i / x
        out[i] = out[i] * k + out[n + i] * (1 - k)
    return out[:n]


def tone(freq, seconds, harmonics=((1, 1.0),), phase=0.0):
    """Sum of harmonics (multiple, amplitude) of a fixed frequency."""
    n = int(seconds * RATE)
    sin = math.sin
    parts = [(TAU * freq * m / RATE, amp) for m, amp in harmonics]
    return [sum(amp * sin(w * i + phase) for w, amp in parts) for i in range(n)]


def sweep(f0, f1, seconds, shape=1.0):
    """Sine gliding from f0 to f1 Hz (exponential when both > 0)."""
    n = int(seconds * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = (i / max(1, n - 1)) ** shape
        f = f0 * (f1 / f0) ** t
        ph += TAU * f / RATE
        out.append(math.sin(ph))
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def mix(*tracks):
    n = max(len(t) for t, _ in tracks)
    out = [0.0] * n
    for t, gain in tracks:
        for i, x in enumerate(t):
            out[i] += gain * x
    return out


def add_at(out, start, part, wrap=False):
    """Adds part into out from sample `start`; past the end it wraps round (a loop) or
    is cut off."""
    total = len(out)
    if wrap:
        start %= total
    elif start >= total:
        return
    while part:
        end = min(total, start + len(part))
        head = end - start
        out[start:end] = map(operator.add, out[start:end], part[:head])
        part = part[head:] if wrap else []
        start = 0


def normalise(samples, peak=0.8):
    m = max((abs(x) for x in samples), default=0.0)
    if m == 0:
        return samples
    g = peak / m
    return [x * g for x in samples]


def rms_db(samples):
    power = sum(x * x for x in samples) / max(1, len(samples))
    return 10.0 * math.log10(power) if power > 0 else -200.0


def soft_limit(samples):
    """Leaves samples below KNEE alone and bends the rest smoothly under PEAK."""
    room = PEAK - KNEE
    tanh = math.tanh
    out = []
    for x in samples:
        a = abs(x)
        if a > KNEE:
            a = KNEE + room * tanh((a - KNEE) / room)
            x = a if x > 0 else -a
        out.append(x)
    return out


def level(samples, target_db):
    """Scales to target_db RMS, bending peaks under PEAK (a few rounds, since the bend
    takes a little of the power back)."""
    out = samples
    for _ in range(4):
        gain = 10 ** ((target_db - rms_db(out)) / 20.0)
        if abs(gain - 1.0) < 0.003:
            break
        out = soft_limit([x * gain for x in out])
    return out


def one_shot(samples, attack=EDGE_ATTACK, release=EDGE_RELEASE):
    """An effect that plays once: from silence, back to silence, at the effects' level
    (the knee leaves the quiet edges as they are)."""
    return level(fade(samples, attack, release), EFFECT_DB)


def write(outdir, name, samples):
    data = array.array("h", (int(round(max(-1.0, min(1.0, x)) * 32767)) for x in samples))
    if sys.byteorder != "little":
        data.byteswap()
    with wave.open(os.path.join(outdir, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


# --- effects -------------------------------------------------------------------------

def click(rng):
    n = int(0.045 * RATE)
    body = mul(tone(1800, 0.045, ((1, 1.0), (2, 0.3))), env_ad(n, 0.001, 160))
    tick = mul(highpass(noise(n, rng), 3000), env_ad(n, 0.0005, 400))
    return one_shot(mix((body, 0.7), (tick, 0.5)))


def pop(rng):
    s = sweep(950, 260, 0.14, 0.6)
    e = env_ad(len(s), 0.002, 28)
    burst = mul(lowpass(noise(len(s), rng), 2500), env_ad(len(s), 0.001, 120))
    return one_shot(mix((mul(s, e), 1.0), (burst, 0.25)))


def wrong(rng):
    """Two low buzzes going down: not this one."""
    out = []
    for f in (196.0, 147.0):
        n = int(0.17 * RATE)
        buzz = tone(f, 0.17, ((1, 1.0), (3, 0.45), (5, 0.25), (7, 0.12)))
        buzz2 = tone(f * 1.01, 0.17, ((1, 0.6), (3, 0.25)))
        e = [min(1.0, i / (0.006 * RATE)) * min(1.0, (n - i) / (0.03 * RATE)) for i in range(n)]
        out += mul(mix((buzz, 1.0), (buzz2, 1.0)), e) + silence(0.04)
    return one_shot(lowpass(out, 2200))


def pour(rng):
    """A stream into a glass, looped while it runs: a band of noise whose brightness
    wobbles like gurgling liquid, with small bubbles. Every wobble makes whole cycles in
    the clip, and the bubbles wrap round, so the loop has no seam."""
    seconds = 3.5
    n = int(seconds * RATE)
    fast, slow = 18 / seconds, 2 / seconds  # Hz, whole cycles per clip
    wobble = [900 + 500 * math.sin(TAU * fast * i / RATE) * math.sin(TAU * slow * i / RATE) for i in range(n)]
    stream = highpass(lowpass(loop_noise(n, rng), wobble, circular=True), 250, circular=True)
    bubbles = [0.0] * n
    t = 0.0
    while t < seconds:
        blip = sweep(rng.uniform(500, 900), rng.uniform(900, 1500), 0.05, 1.0)
        add_at(bubbles, int(t * RATE), mul(blip, env_ad(len(blip), 0.004, 70)), wrap=True)
        t += rng.uniform(0.06, 0.22)
    return level(mix((stream, 1.0), (bubbles, 0.25)), EFFECT_DB)


def sip(rng):
    """One slurp; held on the straw, it repeats with a breath of silence between."""
    seconds = 0.7
    n = int(seconds * RATE)
    cutoff = [600 + 2600 * (i / n) ** 0.7 for i in range(n)]
    slurp = highpass(lowpass(noise(n, rng), cutoff), 400)
    flutter = [0.6 + 0.4 * math.sin(TAU * 23 * i / RATE) for i in range(n)]
    return one_shot(mul(slurp, flutter), 0.05, 0.2)


def blender(rng):
    """The motor, looped: 2 s hold whole cycles of every part and the noise wraps round."""
    seconds = 2.0
    n = int(seconds * RATE)
    hum = tone(110, seconds, ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.35), (5, 0.25), (6, 0.18), (8, 0.1)))
    whine = tone(440, seconds, ((1, 0.15), (3, 0.06)))
    grind = lowpass(loop_noise(n, rng), 1800, circular=True)
    churn = [0.75 + 0.25 * math.sin(TAU * 4 * i / RATE) for i in range(n)]
    return level(mix((mul(hum, churn), 0.6), (whine, 1.0), (mul(grind, churn), 0.5)), EFFECT_DB)


def whoosh(rng):
    seconds = 0.45
    n = int(seconds * RATE)
    cutoff = [300 + 2500 * math.sin(math.pi * i / n) for i in range(n)]
    body = lowpass(noise(n, rng), cutoff)
    e = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    return one_shot(mul(body, e))


def hit(rng):
    """The item going into the board: a wooden thunk."""
    seconds = 0.3
    n = int(seconds * RATE)
    thunk = mul(sweep(210, 120, seconds, 0.5), env_ad(n, 0.001, 22))
    wood = mul(tone(620, seconds, ((1, 1.0), (2.3, 0.4))), env_ad(n, 0.001, 45))
    snap = mul(highpass(noise(n, rng), 1500), env_ad(n, 0.0005, 180))
    return one_shot(mix((thunk, 1.0), (wood, 0.35), (snap, 0.5)))


def break_(rng):
    seconds = 0.9
    n = int(seconds * RATE)
    out = mul(lowpass(noise(n, rng), 1400), env_ad(n, 0.002, 7))
    out = mix((out, 0.6), (mul(sweep(160, 60, seconds, 0.4), env_ad(n, 0.002, 9)), 0.8))
    # Splinters: short bright cracks scattered over the first half.
    for _ in range(14):
        start = int(rng.uniform(0.0, 0.45) * RATE)
        m = int(0.03 * RATE)
        crack = mul(highpass(noise(m, rng), 2500), env_ad(m, 0.0005, 150))
        g = rng.uniform(0.3, 0.8)
        add_at(out, start, [g * x for x in crack])
    return one_shot(out)


def cut(rng):
    """A berry cut through: a juicy squish with a small bright sparkle on top."""
    seconds = 0.3
    n = int(seconds * RATE)
    squish = mul(lowpass(highpass(noise(n, rng), 600), 3000), env_ad(n, 0.004, 15))
    blip = mul(sweep(1200, 1900, 0.08, 1.0), env_ad(int(0.08 * RATE), 0.002, 40))
    ting = mul(tone(1568, seconds, ((1, 1.0), (2, 0.3))), env_ad(n, 0.002, 18))
    return one_shot(mix((squish, 1.0), (blip, 0.3), (ting, 0.2)))


def coin(rng):
    """The berry total going up: two bright notes, a fourth apart."""
    a = mul(tone(988, 0.08, ((1, 1.0), (2, 0.2))), env_ad(int(0.08 * RATE), 0.002, 30))
    b = mul(tone(1319, 0.3, ((1, 1.0), (2, 0.2))), env_ad(int(0.3 * RATE), 0.002, 12))
    return one_shot(fade(a, 0.002, 0.006) + b)


def success(rng):
    out = [0.0] * int(0.9 * RATE)
    for k, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        note = mul(tone(f, 0.5, ((1, 1.0), (2, 0.25), (3, 0.1))), env_ad(int(0.5 * RATE), 0.004, 7))
        add_at(out, int(k * 0.1 * RATE), fade(note, 0.004, 0.03))
    return one_shot(out)


def shutter(rng):
    """A camera shutter: two short clacks of filtered noise, 60 ms apart."""
    def clack(seconds, cutoff):
        n = int(seconds * RATE)
        body = highpass(lowpass(noise(n, rng), cutoff), 900)
        return mul(body, env_ad(n, 0.001, 70))
    out = silence(0.2)
    for start, part in ((0.0, clack(0.06, 5200)), (0.06, clack(0.08, 3600))):
        add_at(out, int(start * RATE), part)
    return one_shot(out)


# --- minigame ------------------------------------------------------------------------

def throw(rng):
    """The swish of the item's flight (0.15 s); the landing has a sound of its own."""
    m = int(0.16 * RATE)
    cutoff = [600 + 3400 * math.sin(math.pi * i / m) for i in range(m)]
    swish = mul(lowpass(highpass(noise(m, rng), 400), cutoff), [math.sin(math.pi * i / m) ** 2 for i in range(m)])
    return one_shot(swish)


def clash(rng):
    """Metal on metal: the thrown item hits something and the game is over."""
    seconds = 0.6
    n = int(seconds * RATE)
    ring = mul(tone(1180, seconds, ((1, 1.0), (2.76, 0.6), (5.4, 0.35), (8.9, 0.2))), env_ad(n, 0.0008, 9))
    knock = mul(highpass(noise(n, rng), 2000), env_ad(n, 0.0005, 90))
    low = mul(sweep(300, 180, seconds, 0.5), env_ad(n, 0.001, 20))
    return one_shot(mix((ring, 0.6), (knock, 0.5), (low, 0.5)))


def locked(rng):
    """A soft, muffled two-note knock going down: this one is not open yet. Rounder than
    "wrong", since it answers a curious tap, not a mistake."""
    out = []
    for f, gap in ((392.0, 0.07), (294.0, 0.0)):
        seconds = 0.11
        n = int(seconds * RATE)
        body = mul(tone(f, seconds, ((1, 1.0), (2, 0.25))), env_ad(n, 0.004, 38))
        felt = mul(lowpass(noise(n, rng), 900), env_ad(n, 0.001, 90))
        out += mix((body, 1.0), (felt, 0.3)) + silence(gap)
    return one_shot(lowpass(out, 1800))


# --- music ---------------------------------------------------------------------------
#
# A 64 s loop at 105 beats per minute in C major, in four sections: A (8 bars), B (8
# bars, the chorus, higher), A' (A again with the melody varied and a plucked arpeggio) and
# C (4 bars, a quiet bell break that climbs back into A). The score is written below: one
# chord per bar, and each voice as "NOTE:BEATS" words ("r" a rest).

BPM = 105
BEAT = 60.0 / BPM  # 12600 samples exactly, so every bar starts on a whole sample

CHORDS = {
    "C": ("C3", ("C4", "E4", "G4")), "G": ("G2", ("B3", "D4", "G4")),
    "Am": ("A2", ("C4", "E4", "A4")), "F": ("F2", ("C4", "F4", "A4")),
    "Em": ("E3", ("B3", "E4", "G4")), "Dm": ("D3", ("D4", "F4", "A4")),
}

SECTIONS = [
    ("A", "C G Am F C G F G",
     "E5:1 G5:.5 A5:.5 G5:1 E5:1 | D5:1 B4:.5 D5:.5 G5:1.5 r:.5 | C5:1 E5:.5 A5:.5 C6:1 B5:1 |"
     " A5:1.5 G5:.5 F5:1 r:1 | E5:1 G5:.5 C6:.5 G5:1 E5:1 | D5:1 G5:.5 B5:.5 D6:1 B5:1 |"
     " C6:1 A5:.5 F5:.5 A5:1 G5:1 | D5:.5 E5:.5 F5:.5 G5:.5 B5:1 r:1"),
    ("B", "F G Em Am Dm Em F G",
     "A5:2 C6:1 A5:1 | B5:2 D6:1 B5:1 | G5:1 B5:1 E6:1.5 D6:.5 | C6:3 r:1 |"
     " D6:1 C6:.5 A5:.5 F5:1 A5:1 | G5:1 B5:.5 G5:.5 E5:1 G5:1 | A5:1 C6:1 F6:1 E6:1 | D6:2 B5:1 G5:1"),
    ("A'", "C G Am F C G F G",
     "E5:.5 F5:.5 G5:.5 A5:.5 G5:1 E5:1 | D5:1 B4:.5 D5:.5 G5:2 | C5:1 E5:.5 A5:.5 C6:1 E6:1 |"
     " D6:1 C6:.5 A5:.5 F5:2 | E5:1 G5:.5 C6:.5 E6:1 C6:1 | B5:1 G5:.5 B5:.5 D6:1 G6:1 |"
     " F6:1 E6:.5 D6:.5 C6:1 A5:1 | G5:1.5 E5:.5 D5:1 C5:1"),
    ("C", "Am F C G",
     "E5:2 A5:2 | C6:2 A5:2 | G5:2 E5:1 G5:1 | D5:1 G5:1 B5:1 D6:1"),
]

# Instruments: harmonics (multiple, amplitude), attack and release in seconds, decay
# while held (1/s, 0 holds), gain. Every note rises from silence over its attack and
# falls back to silence over its release after its written length.
INSTRUMENTS = {
    "marimba": (((1, 1.0), (4, 0.12), (10, 0.02)), 0.005, 0.06, 4.5, 0.20),
    "flute": (((1, 1.0), (2, 0.12), (3, 0.05)), 0.035, 0.12, 0.6, 0.15),
    "bell": (((1, 1.0), (2.76, 0.25), (5.4, 0.08)), 0.006, 0.5, 1.6, 0.15),
    "pluck": (((1, 1.0), (2, 0.3), (3, 0.1)), 0.004, 0.05, 7.0, 0.07),
    "pad": (((1, 1.0), (2, 0.15)), 0.15, 0.45, 0.3, 0.045),
    "bass": (((1, 1.0), (2, 0.3)), 0.008, 0.06, 1.5, 0.30),
}


def midi(name):
    """MIDI number of a note name such as "C4", "F#5" or "Bb2"."""
    steps = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        steps += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + steps


def freq(name):
    return 440.0 * 2 ** ((midi(name) - 69) / 12.0)


def parse_voice(text):
    """[(beat, note or None, beats)] from "NOTE:BEATS" words; "|" marks bars, for reading."""
    out = []
    at = 0.0
    for word in text.replace("|", " ").split():
        note, beats = word.split(":")
        out.append((at, None if note == "r" else note, float(beats)))
        at += float(beats)
    return out


_note_cache = {}


def note(instrument, name, beats):
    """One note: its written length held, then its release; silent at both ends."""
    key = (instrument, name, beats)
    if key in _note_cache:
        return _note_cache[key]
    harmonics, attack, release, decay, gain = INSTRUMENTS[instrument]
    f = freq(name)
    held = int(beats * BEAT * RATE)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    cos, exp, pi = math.cos, math.exp, math.pi
    env = []
    for i in range(held + r):
        e = 0.5 - 0.5 * cos(pi * i / a) if i < a else 1.0
        e *= exp(-decay * i / RATE)
        if i >= held:
            e *= 0.5 + 0.5 * cos(pi * (i - held) / r)
        env.append(e)
    sin = math.sin
    parts = [(TAU * f * m / RATE, amp * gain) for m, amp in harmonics if f * m < RATE / 2.5]
    out = [e * sum(amp * sin(w * i) for w, amp in parts) for i, e in enumerate(env)]
    _note_cache[key] = out
    return out


def kick():
    n = int(0.2 * RATE)
    ph, out = 0.0, []
    for i in range(n):
        ph += TAU * (50.0 + 80.0 * math.exp(-30.0 * i / RATE)) / RATE
        out.append(0.22 * math.sin(ph) * math.exp(-16.0 * i / RATE))
    return fade(out, 0.003, 0.04)


def shaker(rng):
    n = int(0.07 * RATE)
    body = highpass(lowpass(noise(n, rng), 7000), 2500)
    return fade(mul(body, env_ad(n, 0.004, 55)), 0.004, 0.02)


def music(rng):
    bar_samples = int(4 * BEAT * RATE)
    total = bar_samples * sum(len(chords.split()) for _, chords, _ in SECTIONS)
    out = [0.0] * total
    beat_samples = bar_samples // 4

    def put(instrument, name, beat, beats):
        add_at(out, int(round(beat * beat_samples)), note(instrument, name, beats), wrap=True)

    kicks, shakes = kick(), [shaker(rng) for _ in range(4)]
    bar0 = 0
    for section, chords, melody in SECTIONS:
        bars = chords.split()
        lead = {"A": "marimba", "B": "flute", "A'": "marimba", "C": "bell"}[section]
        for at, name, beats in parse_voice(melody):
            if name:
                put(lead, name, bar0 * 4 + at, beats)
        for k, chord in enumerate(bars):
            b = (bar0 + k) * 4
            root, triad = CHORDS[chord]
            for name in triad:
                put("pad", name, b, 4)
            if section == "C":
                put("bass", root, b, 3.5)
            else:
                put("bass", root, b, 1.5)
                put("bass", root, b + 2, 1.5)
                put("bass", root[:-1] + str(int(root[-1]) + 1), b + 3.5, 0.5)
            if section in ("B", "A'"):
                # Up and down the chord in eighths, an octave over the pad.
                up = [n[:-1] + str(int(n[-1]) + 1) for n in triad]
                for j, name in enumerate(up + [up[1]] + up + [up[1]]):
                    put("pluck", name, b + 0.5 * j, 0.5)
            drums = section != "C" or k == len(bars) - 1
            if drums:
                for beat in (0, 2):
                    add_at(out, (b + beat) * beat_samples, kicks, wrap=True)
                for j in range(8):
                    shake = [x * (0.05 if j % 2 else 0.025) for x in shakes[j % 4]]
                    add_at(out, b * beat_samples + j * beat_samples // 2, shake, wrap=True)
        bar0 += len(bars)
    return level(out, MUSIC_DB)


SOUNDS = {
    "click": click,
    "pop": pop,
    "wrong": wrong,
    "pour": pour,
    "sip": sip,
    "blender": blender,
    "whoosh": whoosh,
    "hit": hit,
    "break": break_,
    "cut": cut,
    "coin": coin,
    "success": success,
    "shutter": shutter,
    "music": music,
}
# The minigame's own sounds.
SOUNDS.update({"throw": throw, "clash": clash, "locked": locked})


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    # A sound no longer made leaves the folder, so nothing stale is played or packed.
    for f in os.listdir(outdir):
        if f.endswith(".wav") and f[:-4] not in SOUNDS:
            os.remove(os.path.join(outdir, f))
    for index, (name, make) in enumerate(SOUNDS.items()):
        # Each sound has its own seed, so changing one leaves the others' bytes alone.
        write(outdir, name, make(random.Random(1000 + index)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
