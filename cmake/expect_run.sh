#!/bin/sh
# expect_run.sh CODE PATTERN COMMAND...: runs COMMAND and passes when it exits with CODE
# and its output (stdout and stderr together) matches the grep -E PATTERN.
code="$1"
pattern="$2"
shift 2
out=$("$@" 2>&1)
got=$?
printf '%s\n' "$out"
if [ "$got" -ne "$code" ]; then
  echo "exit code $got, expected $code"
  exit 1
fi
if ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
  echo "output does not match: $pattern"
  exit 1
fi
