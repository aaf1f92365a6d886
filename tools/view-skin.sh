#!/usr/bin/env bash
# Builds everything, makes the sample skin and writes the skin viewer's contact sheet of it (or of the
# skin file given as the first argument) under Wine.
set -eu
source "$(dirname "$0")/env.sh"
"$root/tools/setup.sh"
mkdir -p "$build"
configure_and_build
start_wine
trap stop_wine EXIT
wine() { /usr/lib/wine/wine64 "$@"; }
sample="$build/sampleskin"
mkdir -p "$sample"
skin="${1:-}"
if [ -z "$skin" ]; then
  wine "$build/bin/makesampleskin.exe" "Z:$sample"
  skin="$sample/sample.skin"
fi
sheet="${2:-$sample/sheet.png}"
wine "$build/bin/skinviewer.exe" "Z:$(realpath "$skin")" "Z:$(realpath -m "$sheet")"
echo "Contact sheet: $sheet"
