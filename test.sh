#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# SANITIZE=1 ./test.sh builds the core under ASan and UBSan and runs its tests.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
bash deps/install.sh "$root/deps/debian-packages-tests.txt"

export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR=1
jobs=${JOBS:-$(nproc)}

if [ "${SANITIZE:-0}" = "1" ]; then
  build=${BUILD_DIR:-build-san}
  extra=(-DVORLITH_SANITIZE=ON -DVORLITH_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug)
  labels=(-L core)
else
  build=${BUILD_DIR:-build}
  extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  labels=()
fi

cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
  "${extra[@]}"
cmake --build "$build" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${labels[@]}"
