#!/bin/sh
# package_test.sh BUILD_DIR: builds the .deb, unpacks it into a temporary root with dpkg -x
# and runs the installed game headless for a few frames from there. Exit 77 (skipped)
# without dpkg-deb.
build="$1"
if ! command -v dpkg-deb >/dev/null 2>&1; then
  echo "dpkg-deb is not installed: package test skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  echo "cpack failed"
  exit 1
}
deb=$(ls "$work"/out/*.deb)
dpkg-deb --info "$deb" | grep -E "Package|Depends"
dpkg -x "$deb" "$work/root" || exit 1
for f in usr/bin/fruitblend usr/share/fruitblend/assets/game.json usr/share/fruitblend/assets/sounds/click.wav \
         usr/share/applications/fruitblend.desktop usr/share/icons/hicolor/scalable/apps/fruitblend.svg \
         usr/share/icons/hicolor/256x256/apps/fruitblend.png; do
  [ -s "$work/root/$f" ] || { echo "the package has no $f"; exit 1; }
done
grep -qx "Exec=fruitblend" "$work/root/usr/share/applications/fruitblend.desktop" || { echo "desktop entry does not start fruitblend"; exit 1; }
grep -qx "Name=Fruit Blend" "$work/root/usr/share/applications/fruitblend.desktop" || { echo "desktop entry is not named Fruit Blend"; exit 1; }
# Started from outside the build tree, so it can only find the assets it was installed with.
cd "$work" || exit 1
"$work/root/usr/bin/fruitblend" --headless --scene MainMenu --frames 30 --screenshots "$work/shots" || {
  echo "the installed game exited with $?"
  exit 1
}
size=$(wc -c <"$work/shots/last.png" 2>/dev/null || echo 0)
[ "$size" -gt 5000 ] || { echo "the installed game drew nothing ($size bytes)"; exit 1; }
echo "installed game ran from $deb"
