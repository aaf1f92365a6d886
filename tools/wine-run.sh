#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's prefix (CTest's cross-compiling emulator).
set -u
here="$(cd "$(dirname "$0")" && pwd)"
: "${WINEPREFIX:=$here/../build/wineprefix}"
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec /usr/lib/wine/wine64 "$@"
