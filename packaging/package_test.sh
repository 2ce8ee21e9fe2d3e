#!/bin/sh
# package_test.sh BUILD_DIR: builds the .deb, checks its layout, unpacks it into a temporary
# root with dpkg -x and runs the installed game headless for a few frames from there; then
# lintian must report no error and no warning and appstreamcli must accept the metainfo
# (each skipped with one line where the tool is not installed). Exit 77 (skipped) without
# dpkg-deb.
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
dpkg-deb --field "$deb" Depends | grep -q "fonts-dejavu-core" || { echo "the package does not depend on fonts-dejavu-core"; exit 1; }
dpkg -x "$deb" "$work/root" || exit 1
root="$work/root"
metainfo=usr/share/metainfo/com.fruitblend.smoothie.metainfo.xml
for f in usr/games/fruitblend usr/share/fruitblend/assets/game.json usr/share/fruitblend/assets/sounds/click.wav \
         usr/share/applications/fruitblend.desktop usr/share/icons/hicolor/scalable/apps/fruitblend.svg \
         usr/share/icons/hicolor/256x256/apps/fruitblend.png usr/share/doc/fruitblend/copyright \
         usr/share/doc/fruitblend/changelog.gz usr/share/man/man6/fruitblend.6.gz "$metainfo"; do
  [ -s "$root/$f" ] || { echo "the package has no $f"; exit 1; }
done
[ ! -e "$root/usr/bin/fruitblend" ] || { echo "the program is in /usr/bin, not /usr/games"; exit 1; }
grep -qx "Exec=fruitblend" "$root/usr/share/applications/fruitblend.desktop" || { echo "desktop entry does not start fruitblend"; exit 1; }
grep -qx "Name=Fruit Blend" "$root/usr/share/applications/fruitblend.desktop" || { echo "desktop entry is not named Fruit Blend"; exit 1; }
grep -q '<launchable type="desktop-id">fruitblend.desktop</launchable>' "$root/$metainfo" || { echo "the metainfo does not launch fruitblend.desktop"; exit 1; }
# Played without a pointer too: the metainfo says so, and its description tells the keys.
for control in keyboard gamepad pointing touch; do
  grep -q "<control>$control</control>" "$root/$metainfo" || { echo "the metainfo does not list the $control control"; exit 1; }
done
grep -q "<p>It plays without a pointer as well\..*Shift+Tab.*Escape goes back.*D-pad.*Start pauses\.</p>" "$root/$metainfo" ||
  { echo "the metainfo's description does not tell the keys and pad buttons"; exit 1; }
# The font is a link into fonts-dejavu-core, which dpkg -x does not bring: put the system's
# file where the dependency would, inside the temporary root.
font=usr/share/fruitblend/assets/fonts/DejaVuSans-Bold.ttf
[ -L "$root/$font" ] || { echo "the package carries its own $font instead of linking the system's"; exit 1; }
system_font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -s "$system_font" ] || { echo "$system_font is missing: install fonts-dejavu-core"; exit 1; }
mkdir -p "$root/usr/share/fonts/truetype/dejavu" && cp "$system_font" "$root/usr/share/fonts/truetype/dejavu/"
[ -s "$root/$font" ] || { echo "$font links to $(readlink "$root/$font"), which is not fonts-dejavu-core's file"; exit 1; }
# Started from outside the build tree, so it can only find the assets it was installed with.
cd "$work" || exit 1
code=0
"$root/usr/games/fruitblend" --headless --scene MainMenu --frames 30 --screenshots "$work/shots" >"$work/game.log" 2>&1 || code=$?
if [ "$code" -ne 0 ]; then
  cat "$work/game.log"
  echo "the installed game exited with $code"
  exit 1
fi
if grep -q "no such font" "$work/game.log"; then
  cat "$work/game.log"
  echo "the installed game did not find its font"
  exit 1
fi
size=$(wc -c <"$work/shots/last.png" 2>/dev/null || echo 0)
[ "$size" -gt 5000 ] || { echo "the installed game drew nothing ($size bytes)"; exit 1; }
echo "installed game ran from $deb"

if command -v lintian >/dev/null 2>&1; then
  # Exit 2 when a tag of those levels is reported, 1 when lintian itself fails.
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log"
    echo "lintian reports errors or warnings (or could not check the package)"
    exit 1
  }
  echo "lintian: no errors, no warnings"
else
  echo "lintian is not installed: lintian check skipped"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$root/$metainfo" || { echo "appstreamcli rejects the metainfo"; exit 1; }
else
  echo "appstreamcli is not installed: metainfo check skipped"
fi
