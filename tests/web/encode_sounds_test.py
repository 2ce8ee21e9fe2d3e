#!/usr/bin/env python3
"""The web build's sound encoder (src/platform/web/encode_sounds.py) gives the same bytes
for the same sounds, build after build and folder after folder, and each sound's Ogg
stream a serial of its own.
    encode_sounds_test.py OGGENC
"""
import math
import pathlib
import struct
import subprocess
import sys
import tempfile
import wave

ENCODER = pathlib.Path(__file__).resolve().parents[2] / 'src/platform/web/encode_sounds.py'


def write_tone(path, hertz):
    with wave.open(str(path), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(22050)
        out.writeframes(b''.join(struct.pack('<h', int(8000 * math.sin(2 * math.pi * hertz * i / 22050)))
                                 for i in range(4410)))


def encode(oggenc, wavs, out):
    subprocess.run([sys.executable, str(ENCODER), oggenc, str(wavs), str(out)], check=True)
    return {ogg.name: ogg.read_bytes() for ogg in sorted(out.glob('*.ogg'))}


def serial(ogg):
    assert ogg[:4] == b'OggS', 'not an Ogg file'
    return struct.unpack_from('<I', ogg, 14)[0]


def main():
    oggenc = sys.argv[1]
    with tempfile.TemporaryDirectory() as temp:
        root = pathlib.Path(temp)
        wavs = root / 'wav'
        wavs.mkdir()
        write_tone(wavs / 'click.wav', 880)
        write_tone(wavs / 'music.wav', 220)
        first = encode(oggenc, wavs, root / 'first')
        second = encode(oggenc, wavs, root / 'second' / 'deeper')
        assert sorted(first) == ['click.ogg', 'music.ogg'], sorted(first)
        for name in first:
            assert first[name] == second[name], f'{name}: two encodings of the same sound differ'
        assert serial(first['click.ogg']) != serial(first['music.ogg']), 'two sounds share a stream serial'
    print('encode_sounds: same sounds, same bytes')


if __name__ == '__main__':
    main()
