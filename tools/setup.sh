#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when they are missing.
set -eu
packages=(cmake g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 libwine xvfb xauth googletest)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
