#!/usr/bin/env bash
# Sets up the machine, builds the plug-in and every test, and runs them all under Wine.
set -eu
source "$(dirname "$0")/env.sh"
"$root/tools/setup.sh"
python3 "$root/tools/check-layers.py" "$root"
mkdir -p "$build"
configure_and_build
start_wine
trap stop_wine EXIT
ctest --test-dir "$build" -j "${FX_JOBS:-$(nproc)}" --output-on-failure --timeout 600
