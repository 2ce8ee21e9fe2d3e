#!/bin/sh
# screenshots_test.sh GAME SCENARIO METAINFO: the screenshot scenario passes and writes every
# picture the metainfo names, at the size the metainfo gives.
game="$1"
scenario="$2"
metainfo="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --quiet --script "$scenario" --screenshots "$work" || { echo "$scenario failed"; exit 1; }
names=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*|\3:\1x\2|p' "$metainfo")
[ -n "$names" ] || { echo "$metainfo names no screenshots"; exit 1; }
for entry in $names; do
  name=${entry%%:*}
  want=${entry#*:}
  [ -s "$work/$name" ] || { echo "$scenario writes no $name, which $metainfo names"; exit 1; }
  got=$(od -An -tu1 -j16 -N8 "$work/$name" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$got" = "$want" ] || { echo "$name is $got, the metainfo says $want"; exit 1; }
done
echo "the scenario wrote all $(echo "$names" | wc -w) screenshots of the metainfo"
