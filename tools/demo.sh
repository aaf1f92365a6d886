#!/usr/bin/env bash
# The main job: builds the plug-in and fxhost, then plays a generated tone through Volume under Wine.
set -eu
source "$(dirname "$0")/env.sh"
"$root/tools/setup.sh"
mkdir -p "$build"
configure_and_build
start_wine
trap stop_wine EXIT
fxhost() { /usr/lib/wine/wine64 "$build/bin/fxhost.exe" "$@"; }
demo="$build/demo"
mkdir -p "$demo"
cd "$demo"
echo "== generating a 2-second stereo test tone (Volume at 0 dB leaves it as it is)"
fxhost --seconds 2 -o tone.wav
echo
echo "== playing tone.wav through Volume: left -6 dB, right +3 dB, blocks of 1024 frames"
fxhost -i tone.wav -o tone-volume.wav -b 1024 -p "vol left dB=-6" -p "vol right dB=3"
echo
echo "== the same through a chain of two Volumes (-3 dB each on the left), settings saved as RIFF and INI"
fxhost -i tone.wav -o tone-chain.wav --chain 192,192 -p "1:vol left dB=-3" -p "2:vol left dB=-3" \
  --save-riff chain.riff --save-ini chain.ini
echo
echo "Output: $demo/tone-volume.wav, $demo/tone-chain.wav (settings: chain.riff, chain.ini)"
