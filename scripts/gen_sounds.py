#!/usr/bin/env python3
"""Writes the game's sound effects and music loop as WAV files into OUTDIR.

Standard library only and deterministic: the same script writes the same bytes. Every
sound is synthesised here (sines, filtered noise, envelopes); nothing is downloaded.
All files are 22050 Hz, mono, 16-bit PCM.

    gen_sounds.py OUTDIR
"""
import array
import math
import os
import random
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def env_ad(n, attack, decay_rate):
    """Linear attack over `attack` seconds, then exponential decay (1/s)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-decay_rate * (i - a) / RATE))
    return out


def fade(samples, fade_in, fade_out):
    n = len(samples)
    fi = max(1, int(fade_in * RATE))
    fo = max(1, int(fade_out * RATE))
    for i in range(min(fi, n)):
        samples[i] *= i / fi
    for i in range(min(fo, n)):
        samples[n - 1 - i] *= i / fo
    return samples


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff in Hz, a number or a per-sample list."""
    out = []
    y = 0.0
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


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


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


def normalise(samples, peak=0.8):
    m = max((abs(x) for x in samples), default=0.0)
    if m == 0:
        return samples
    g = peak / m
    return [x * g for x in samples]


def write(outdir, name, samples):
    data = array.array("h", (int(max(-1.0, min(1.0, x)) * 32767) for x in samples))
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
    return normalise(mix((body, 0.7), (tick, 0.5)), 0.6)


def pop(rng):
    s = sweep(950, 260, 0.14, 0.6)
    e = env_ad(len(s), 0.002, 28)
    burst = mul(lowpass(noise(len(s), rng), 2500), env_ad(len(s), 0.001, 120))
    return normalise(mix((mul(s, e), 1.0), (burst, 0.25)), 0.7)


def wrong(rng):
    out = []
    for f in (196.0, 147.0):
        n = int(0.17 * RATE)
        buzz = tone(f, 0.17, ((1, 1.0), (3, 0.45), (5, 0.25), (7, 0.12)))
        buzz2 = tone(f * 1.01, 0.17, ((1, 0.6), (3, 0.25)))
        e = [min(1.0, i / (0.006 * RATE)) * min(1.0, (n - i) / (0.03 * RATE)) for i in range(n)]
        out += mul(mix((buzz, 1.0), (buzz2, 1.0)), e) + silence(0.04)
    return normalise(lowpass(out, 2200), 0.6)


def pour(rng):
    seconds = 3.5
    n = int(seconds * RATE)
    base = noise(n, rng)
    # A stream: band of noise whose brightness wobbles like gurgling liquid.
    wobble = [900 + 500 * math.sin(TAU * 5.3 * i / RATE) * math.sin(TAU * 0.7 * i / RATE) for i in range(n)]
    stream = highpass(lowpass(base, wobble), 250)
    bubbles = [0.0] * n
    t = 0.05
    while t < seconds - 0.2:
        blip = sweep(rng.uniform(500, 900), rng.uniform(900, 1500), 0.05, 1.0)
        be = env_ad(len(blip), 0.004, 70)
        start = int(t * RATE)
        for i, x in enumerate(blip):
            if start + i < n:
                bubbles[start + i] += x * be[i]
        t += rng.uniform(0.06, 0.22)
    return normalise(fade(mix((stream, 1.0), (bubbles, 0.25)), 0.25, 0.4), 0.55)


def sip(rng):
    seconds = 0.7
    n = int(seconds * RATE)
    cutoff = [600 + 2600 * (i / n) ** 0.7 for i in range(n)]
    slurp = highpass(lowpass(noise(n, rng), cutoff), 400)
    flutter = [0.6 + 0.4 * math.sin(TAU * 23 * i / RATE) for i in range(n)]
    return normalise(fade(mul(slurp, flutter), 0.05, 0.2), 0.55)


def blender(rng):
    # Loops seamlessly: 2 s holds whole cycles of every component.
    seconds = 2.0
    n = int(seconds * RATE)
    hum = tone(110, seconds, ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.35), (5, 0.25), (6, 0.18), (8, 0.1)))
    whine = tone(440, seconds, ((1, 0.15), (3, 0.06)))
    # Noise runs on past the end; its continuation is blended into the head, so the
    # sample after the last one is (nearly) the first.
    x = int(0.05 * RATE)
    grind = lowpass(noise(n + x, rng), 1800)
    for i in range(x):
        k = i / x
        grind[i] = grind[i] * k + grind[n + i] * (1 - k)
    grind = grind[:n]
    churn = [0.75 + 0.25 * math.sin(TAU * 4 * i / RATE) for i in range(n)]
    return normalise(mix((mul(hum, churn), 0.6), (whine, 1.0), (mul(grind, churn), 0.5)), 0.5)


def whoosh(rng):
    seconds = 0.45
    n = int(seconds * RATE)
    cutoff = [300 + 2500 * math.sin(math.pi * i / n) for i in range(n)]
    body = lowpass(noise(n, rng), cutoff)
    e = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    return normalise(mul(body, e), 0.6)


def hit(rng):
    seconds = 0.3
    n = int(seconds * RATE)
    thunk = mul(sweep(210, 120, seconds, 0.5), env_ad(n, 0.001, 22))
    wood = mul(tone(620, seconds, ((1, 1.0), (2.3, 0.4))), env_ad(n, 0.001, 45))
    snap = mul(highpass(noise(n, rng), 1500), env_ad(n, 0.0005, 180))
    return normalise(mix((thunk, 1.0), (wood, 0.35), (snap, 0.5)), 0.8)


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
        for i, x in enumerate(crack):
            out[start + i] += g * x
    return normalise(out, 0.85)


def cut(rng):
    seconds = 0.28
    n = int(seconds * RATE)
    squish = mul(lowpass(highpass(noise(n, rng), 700), 3500), env_ad(n, 0.004, 16))
    blip = mul(sweep(1200, 1900, 0.08, 1.0), env_ad(int(0.08 * RATE), 0.002, 40))
    return normalise(mix((squish, 1.0), (blip, 0.35)), 0.7)


def coin(rng):
    a = mul(tone(988, 0.08, ((1, 1.0), (2, 0.2))), env_ad(int(0.08 * RATE), 0.002, 30))
    b = mul(tone(1319, 0.3, ((1, 1.0), (2, 0.2))), env_ad(int(0.3 * RATE), 0.002, 12))
    return normalise(a + b, 0.55)


def success(rng):
    out = [0.0] * int(0.9 * RATE)
    for k, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        note = mul(tone(f, 0.5, ((1, 1.0), (2, 0.25), (3, 0.1))), env_ad(int(0.5 * RATE), 0.004, 7))
        start = int(k * 0.1 * RATE)
        for i, x in enumerate(note):
            out[start + i] += x
    return normalise(out, 0.6)


# --- music ---------------------------------------------------------------------------

def shutter(rng):
    """A camera shutter: two short clacks of filtered noise, 60 ms apart."""
    def clack(seconds, cutoff):
        n = int(seconds * RATE)
        body = highpass(lowpass(noise(n, rng), cutoff), 900)
        return mul(body, env_ad(n, 0.001, 70))
    out = silence(0.2)
    for start, part in ((0.0, clack(0.06, 5200)), (0.06, clack(0.08, 3600))):
        at = int(start * RATE)
        for i, x in enumerate(part):
            if at + i < len(out):
                out[at + i] += x
    return normalise(fade(out, 0.001, 0.03), 0.6)


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def music(rng):
    """An 8-bar loop at 120 beats per minute in C major: bass, soft chords, a marimba
    melody and a light shaker. Notes that ring past the end wrap to the start, so the
    loop is seamless."""
    bpm = 120
    beat = 60.0 / bpm
    bars = 8
    total = int(bars * 4 * beat * RATE)
    out = [0.0] * total
    sin = math.sin
    exp = math.exp

    def add(freq, start_beat, seconds, gain, harmonics, attack, decay):
        start = int(start_beat * beat * RATE)
        n = int(seconds * RATE)
        a = max(1, int(attack * RATE))
        parts = [(TAU * freq * m / RATE, amp * gain) for m, amp in harmonics]
        for i in range(n):
            e = i / a if i < a else exp(-decay * (i - a) / RATE)
            if e < 0.002 and i > a:
                break
            v = 0.0
            for w, amp in parts:
                v += amp * sin(w * i)
            out[(start + i) % total] += v * e

    # C  G  Am  F  C  G  F  G  (root notes, then triads)
    chords = [(48, (60, 64, 67)), (43, (59, 62, 67)), (45, (60, 64, 69)), (41, (60, 65, 69)),
              (48, (60, 64, 67)), (43, (59, 62, 67)), (41, (60, 65, 69)), (43, (59, 62, 67))]
    for bar, (root, triad) in enumerate(chords):
        b0 = bar * 4
        for beat_in_bar in (0, 2):
            add(midi(root), b0 + beat_in_bar, 0.9, 0.32, ((1, 1.0), (2, 0.25)), 0.005, 4.0)
        add(midi(root + 12), b0 + 3.5, 0.3, 0.15, ((1, 1.0),), 0.005, 9.0)
        for note in triad:
            # Soft pad chords on beats 1 and 3, a little off the beat for a bounce.
            for beat_in_bar in (0.0, 2.0):
                add(midi(note), b0 + beat_in_bar + 0.5, 1.2, 0.05, ((1, 1.0), (2, 0.15)), 0.06, 2.2)

    # Melody in eighths (beats from the loop start, MIDI note, length in beats).
    phrase_a = [(0, 72, 1), (1, 76, 0.5), (1.5, 79, 0.5), (2, 76, 1), (3, 74, 1),
                (4, 74, 1), (5, 79, 0.5), (5.5, 78, 0.5), (6, 79, 1.5), (7.5, 74, 0.5),
                (8, 76, 1), (9, 72, 0.5), (9.5, 76, 0.5), (10, 81, 1.5), (11.5, 79, 0.5),
                (12, 77, 1), (13, 76, 0.5), (13.5, 74, 0.5), (14, 72, 2)]
    phrase_b = [(16, 79, 1), (17, 76, 0.5), (17.5, 79, 0.5), (18, 84, 1), (19, 83, 1),
                (20, 81, 1), (21, 79, 0.5), (21.5, 78, 0.5), (22, 79, 2),
                (24, 77, 1), (25, 81, 0.5), (25.5, 79, 0.5), (26, 77, 1), (27, 76, 1),
                (28, 74, 1), (29, 76, 0.5), (29.5, 77, 0.5), (30, 79, 1), (31, 74, 1)]
    for start, note, length in phrase_a + phrase_b:
        add(midi(note), start, max(0.4, length * beat * 1.6), 0.2,
            ((1, 1.0), (4, 0.18), (10, 0.04)), 0.003, 5.5)

    # Shaker on the off-beats, a soft kick on 1 and 3.
    for k in range(bars * 8):
        start = int(k * 0.5 * beat * RATE)
        n = int(0.06 * RATE)
        g = 0.05 if k % 2 else 0.025
        prev = 0.0
        for i in range(n):
            x = rng.uniform(-1.0, 1.0)
            hp = x - prev
            prev = x
            out[(start + i) % total] += g * hp * exp(-70.0 * i / RATE)
    for k in range(bars * 2):
        start = int(k * 2 * beat * RATE)
        n = int(0.18 * RATE)
        ph = 0.0
        for i in range(n):
            f = 55.0 + 90.0 * exp(-30.0 * i / RATE)
            ph += TAU * f / RATE
            out[(start + i) % total] += 0.22 * sin(ph) * exp(-18.0 * i / RATE)

    return normalise(lowpass(out, 6000), 0.7)


# --- minigame ------------------------------------------------------------------------

def throw(rng):
    """A short swish, then the thunk of the item going into the board 0.15 s later (the
    flight time), so one sound plays at the press."""
    n = int(0.45 * RATE)
    m = int(0.15 * RATE)
    cutoff = [600 + 3400 * math.sin(math.pi * i / m) for i in range(m)]
    swish = mul(lowpass(highpass(noise(m, rng), 400), cutoff), [math.sin(math.pi * i / m) ** 2 for i in range(m)])
    out = [0.0] * n
    for i, x in enumerate(swish):
        out[i] += 0.5 * x
    thunk = hit(rng)
    for i, x in enumerate(thunk):
        if m + i < n:
            out[m + i] += x
    return normalise(out, 0.8)


def berry(rng):
    """A juicy cut with a small bright sparkle on top."""
    seconds = 0.35
    n = int(seconds * RATE)
    squish = mul(lowpass(highpass(noise(n, rng), 500), 2800), env_ad(n, 0.003, 14))
    ting = mul(tone(1568, seconds, ((1, 1.0), (2, 0.3))), env_ad(n, 0.002, 18))
    return normalise(mix((squish, 1.0), (ting, 0.3)), 0.7)


def clash(rng):
    """Metal on metal: the thrown item hits something and the game is over."""
    seconds = 0.6
    n = int(seconds * RATE)
    ring = mul(tone(1180, seconds, ((1, 1.0), (2.76, 0.6), (5.4, 0.35), (8.9, 0.2))), env_ad(n, 0.0008, 9))
    knock = mul(highpass(noise(n, rng), 2000), env_ad(n, 0.0005, 90))
    low = mul(sweep(300, 180, seconds, 0.5), env_ad(n, 0.001, 20))
    return normalise(mix((ring, 0.6), (knock, 0.7), (low, 0.5)), 0.75)


def locked(rng):
    """A soft, muffled two-note knock going down: this one is not open yet. Quieter and
    rounder than "wrong", since it answers a curious tap, not a mistake."""
    out = []
    for f, gap in ((392.0, 0.07), (294.0, 0.0)):
        seconds = 0.11
        n = int(seconds * RATE)
        body = mul(tone(f, seconds, ((1, 1.0), (2, 0.25))), env_ad(n, 0.004, 38))
        felt = mul(lowpass(noise(n, rng), 900), env_ad(n, 0.001, 90))
        out += mix((body, 1.0), (felt, 0.3)) + silence(gap)
    return normalise(lowpass(fade(out, 0.002, 0.02), 1800), 0.4)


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
SOUNDS.update({"throw": throw, "berry": berry, "clash": clash, "locked": locked})


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    for index, (name, make) in enumerate(SOUNDS.items()):
        # Each sound has its own seed, so changing one leaves the others' bytes alone.
        write(outdir, name, make(random.Random(1000 + index)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
