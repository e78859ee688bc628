#!/usr/bin/env bash
# Installs what is missing, builds the designer and starts it.
# Arguments are passed to the program (for example -exp); its exit code is returned.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
bash deps/install.sh

export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR=1
build=${BUILD_DIR:-build}

# The same configuration as test.sh, so both share one build folder.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target vorlith runtime_web

program_dir="$build/src/app"
# The application texts of a new user; an existing file is kept.
[ -f "$program_dir/textos.json" ] || cp "$root/src/languages/textos.json" "$program_dir/textos.json"
settings="$program_dir/vorlith.json"
if [ ! -f "$settings" ]; then
  studies="$HOME/vorlith-estudios"
  escaped=$(printf '%s' "$studies" | sed 's/\\/\\\\/g; s/"/\\"/g')
  # A new user's settings: the page size and styles every new questionnaire takes.
  seed=$(cat "$root/src/languages/vorlith.inicial.json")
  printf '%s\n' "${seed//@ESTUDIOS@/"$escaped"}" > "$settings"
  echo "Settings written to $settings (studies folder: $studies)."
fi

if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "No display found: starting the designer on a virtual display (xvfb-run -a)."
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
  xvfb-run -a "$program_dir/vorlith" "$@" || status=$?
else
  "$program_dir/vorlith" "$@" || status=$?
fi
exit $status
