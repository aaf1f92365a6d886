# Sourced by the scripts: build folder, Wine prefix, display and a persistent wineserver.
# BUILD_DIR moves the build folder; FX_JOBS caps the parallel build and test jobs.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

configure_and_build() {
  build="${BUILD_DIR:-$root/build}"
  mkdir -p "$build"
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; return 1; }
  cmake --build "$build" -j "${FX_JOBS:-$(nproc)}"
}

xvfb_pid=""
start_wine() {
  build="${BUILD_DIR:-$root/build}"
  export WINEPREFIX="$build/wineprefix"
  # Our own virtual display, whatever DISPLAY the caller has.
  if [ -z "${FX_KEEP_DISPLAY:-}" ]; then
    for n in $(seq 90 130); do
      [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
      xvfb_pid=$!
      export DISPLAY=":$n"
      break
    done
    sleep 1
  fi
  mkdir -p "$WINEPREFIX"
  /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 || true
  # Boot the prefix (and its background services) here, detached from the callers' pipes.
  /usr/lib/wine/wine64 wineboot -i </dev/null >/dev/null 2>&1 || true
  # Without a window manager, unmanaged windows hide and close at once (managed ones wait 2 s each).
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 || true
  # A crashing test ends at once with its backtrace instead of waiting behind the crash dialog.
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1 || true
}

stop_wine() {
  /usr/lib/wine/wineserver -k </dev/null >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
