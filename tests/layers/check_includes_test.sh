#!/usr/bin/env bash
# The include check itself: it passes on the tree as it is, and fails, naming the file and the
# include, on a scratch copy whose lowest library includes a header of a higher one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check="$root/scripts/check-includes"

"$check" "$root"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/scripts" "$scratch/engine" "$scratch/gameplay" "$scratch/graphics"
cp "$root/scripts/layers.txt" "$scratch/scripts/"
printf '#include "engine/Engine.h"\n' > "$scratch/gameplay/Fine.cpp"
"$check" "$scratch" > /dev/null || { echo "a permitted include was refused"; exit 1; }

printf '#include "engine/Engine.h"\n#include "gameplay/PlayerInput.h"\n' > "$scratch/engine/Wrong.cpp"
printf '#include "graphics/detail/Private.h"\n' > "$scratch/gameplay/Private.cpp"
if output="$("$check" "$scratch")"; then
  echo "the check passed a tree with a forbidden include"; exit 1
fi
grep -q 'engine/Wrong.cpp:2: engine/ may not include gameplay/PlayerInput.h' <<< "$output" ||
  { echo "the forbidden include was not named: $output"; exit 1; }
grep -q 'gameplay/Private.cpp:1: graphics/detail/Private.h is private to graphics/' <<< "$output" ||
  { echo "the private include was not named: $output"; exit 1; }
# A table in which two libraries use each other is refused before any file is read.
printf 'engine: gameplay\ngameplay: engine\n' > "$scratch/scripts/layers.txt"
if output="$("$check" "$scratch" 2>&1)"; then
  echo "the check passed a table with a circle"; exit 1
fi
grep -q 'circle: engine -> gameplay -> engine' <<< "$output" ||
  { echo "the circle was not named: $output"; exit 1; }
echo "include check: passes the tree, refuses a wrong include and a circle of libraries"
