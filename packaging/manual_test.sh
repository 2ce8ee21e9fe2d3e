#!/bin/sh
# manual_test.sh GAME: every option --help lists is in the manual page --help-man writes, as
# an entry of its OPTIONS section, and man renders the page without a warning (when man is
# installed).
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --help >"$work/help" || { echo "--help exited with $?"; exit 1; }
"$game" --help-man >"$work/fruitblend.6" || { echo "--help-man exited with $?"; exit 1; }
options=$(sed -n 's/^  \(--[a-z-]*\).*/\1/p' "$work/help")
[ -n "$options" ] || { echo "--help lists no options"; exit 1; }
missing=0
for option in $options; do
  roff=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
  grep -q "^\.B $roff\( \|$\)" "$work/fruitblend.6" || { echo "the manual page has no entry for $option"; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1
if command -v man >/dev/null 2>&1; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/fruitblend.6" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "man warns about the page:"; echo "$warnings"; exit 1; }
fi
echo "the manual page lists all $(echo "$options" | wc -w) options of --help"
