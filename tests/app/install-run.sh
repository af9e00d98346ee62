#!/usr/bin/env bash
# Installs the build into a temporary prefix, then runs the installed game
# headless from another working folder: it must find its content (the prefix's
# share/gloamkite, not the source tree) and its fonts, and exit 0.
# Usage: install-run.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/gloamkite share/gloamkite/scenes/MainScene.scene.json share/gloamkite/settings/fonts.json \
         share/applications/gloamkite.desktop share/icons/hicolor/256x256/apps/gloamkite.png; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -e "$prefix/share/gloamkite/tools" ] || { echo "the content's tools were installed"; exit 1; }

mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
status=0
"$prefix/bin/gloamkite" --headless --frames=120 --data-dir "$work/data" --screenshot="100:shots/menu.png" \
  >"$work/out" 2>"$work/err" || status=$?
if [ $status -ne 0 ]; then
  echo "the installed game exited with $status"; cat "$work/out" "$work/err"; exit 1
fi
grep -qF "Content folder: $prefix/share/gloamkite" "$work/out" || { echo "content not taken from the install:"; cat "$work/out"; exit 1; }
[ -s shots/menu.png ] || { echo "no screenshot"; exit 1; }
if grep -q "Font" "$work/err"; then echo "font trouble:"; cat "$work/err"; exit 1; fi
"$prefix/bin/gloamkite" --check >"$work/check" || { echo "the installed content does not pass --check:"; cat "$work/check"; exit 1; }
echo "installed and ran from $prefix"
