#!/usr/bin/env python3
"""The game's sounds as Ogg Vorbis for the web build: every NAME.wav of WAV_DIR becomes
NAME.ogg in OUT_DIR (files of sounds no longer made are removed).
    encode_sounds.py OGGENC WAV_DIR OUT_DIR
"""
import pathlib
import subprocess
import sys
import zlib

# Quality 4 (about 64 kbit/s for these mono 22 kHz sounds): clicks and hits keep their
# attack. The music, a 64 s score of soft notes with no sharp attack, keeps its pads at
# quality 0 (about 19 kbit/s), a third less of the page's download than at 4.
QUALITY = '4'
QUALITY_OF = {'music': '0'}


def serial_of(name):
    """The Ogg stream's serial number: oggenc picks a random one, and every build would
    give every file new bytes. Taken from the sound's name, so a sound's file changes only
    with the sound (and two sounds' streams still have different serials)."""
    return zlib.crc32(name.encode('utf-8')) & 0x7FFFFFFF


def encode(oggenc, wav, ogg):
    subprocess.run([oggenc, '-Q', '-q', QUALITY_OF.get(wav.stem, QUALITY), '--serial', str(serial_of(wav.stem)),
                    '-o', str(ogg), str(wav)], check=True)


def main():
    oggenc, wav_dir, out_dir = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    out_dir.mkdir(parents=True, exist_ok=True)
    wavs = sorted(wav_dir.glob('*.wav'))
    if not wavs:
        sys.exit(f'{wav_dir}: no sounds to encode')
    names = {wav.stem for wav in wavs}
    for old in out_dir.glob('*.ogg'):
        if old.stem not in names:
            old.unlink()
    for wav in wavs:
        encode(oggenc, wav, out_dir / f'{wav.stem}.ogg')


if __name__ == '__main__':
    main()
