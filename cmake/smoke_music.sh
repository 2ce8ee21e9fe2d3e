#!/bin/sh
# smoke_music.sh GAME OUTDIR: starts GAME's window from the startup screen under xvfb-run,
# with SDL's dummy audio driver, and passes when the startup music reached the mixer: the
# mixer logs each channel it starts at debug level. Exit 77 (skipped) without xvfb-run.
game="$1"
out="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: desktop music smoke test skipped"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"
SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$game" --frames 30 --log debug --prefs "$out/prefs" >"$out/log.txt" 2>&1 || {
  code=$?
  cat "$out/log.txt"
  echo "the game exited with $code"
  exit 1
}
if ! grep -qx 'audio: playing "music" (looped)' "$out/log.txt"; then
  cat "$out/log.txt"
  echo "the startup music never reached the mixer"
  exit 1
fi
echo "the startup music plays on the mixer"
