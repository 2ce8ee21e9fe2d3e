#!/bin/sh
# smoke_desktop.sh GAME OUTDIR: runs GAME's window under xvfb-run for 120 frames of the
# demo scene and checks the screenshots it wrote. Exit 77 (skipped) without xvfb-run.
game="$1"
out="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: desktop smoke test skipped"
  exit 77
fi
rm -rf "$out"
SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$game" --scene demo --frames 120 --screenshots "$out" --prefs "$out/prefs" || { echo "the game exited with $?"; exit 1; }
for shot in window_first.png window_last.png; do
  size=$(wc -c <"$out/$shot" 2>/dev/null || echo 0)
  if [ "$size" -lt 20000 ]; then
    echo "$out/$shot is missing or nearly empty ($size bytes)"
    exit 1
  fi
done
echo "window screenshots in $out"
