#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for the
# given number of seconds (default 60) on its corpus. Inputs that crash, leak
# or hang are kept in fuzz/hallazgos/<target>/; each one found becomes a
# regression test with the input as a fixture.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
segundos=${1:-60}
# FUZZ_SEMILLA fixes the fuzzers' random seed (the CI smoke run), so a run
# can be repeated exactly.
semilla=()
[ -n "${FUZZ_SEMILLA:-}" ] && semilla=(-seed="$FUZZ_SEMILLA")
bash deps/install.sh

export CCACHE_BASEDIR="$root"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_NOHASHDIR=1
build=${FUZZ_BUILD_DIR:-build-fuzz}
solo=()
# The core, and the later folders whose inputs are fuzzed (the web server, grid
# pastes, widget parameter lists, flow and quota pastes, properties, interview filters, legacy files).
if [ -f src/browser/CMakeLists.txt ]; then
  solo=(-DVORLITH_CORE_ONLY=OFF "-DVORLITH_ONLY=platform;browser;common_ui;remote;dialogs/fields;dialogs/logic;dialogs/properties;languages;dialogs/wizards;dialogs/itemtables;dialogs/bulk;dialogs/modules;io;legacy")
else
  solo=(-DVORLITH_CORE_ONLY=ON -DVORLITH_ONLY=)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DVORLITH_FUZZ=ON -DVORLITH_BENCH=OFF "${solo[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fallos=0
for prog in "$build"/fuzz/fuzz_*; do
  [ -f "$prog" ] && [ -x "$prog" ] || continue
  nombre=$(basename "$prog")
  corpus=fuzz/corpus/${nombre#fuzz_}
  trabajo="$build/corpus/${nombre#fuzz_}"
  hallazgos=fuzz/hallazgos/$nombre
  mkdir -p "$trabajo" "$hallazgos" "$corpus"
  dict=()
  [ -f "fuzz/${nombre#fuzz_}.dict" ] && dict=(-dict="fuzz/${nombre#fuzz_}.dict")
  echo "== $nombre: ${segundos}s"
  # New inputs go to the build's own corpus; the kept seeds are only read.
  if ! "$prog" "$trabajo" "$corpus" "${dict[@]}" "${semilla[@]}" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=3072 \
      -max_len=65536 -artifact_prefix="$hallazgos/" -print_final_stats=1 2>"$build/$nombre.log"; then
    echo "$nombre: found a failing input, kept in $hallazgos/" >&2
    tail -40 "$build/$nombre.log" >&2
    fallos=1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|cov: ' "$build/$nombre.log" | tail -3 || true
done
exit $fallos
