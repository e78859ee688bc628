#!/usr/bin/env bash
# Installs the missing Debian packages of deps/debian-packages.txt (and of the
# further lists given as arguments) and the runtime pages' npm packages pinned
# by runtime/npm/package-lock.json.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
while read -r pkg; do
  [ -z "$pkg" ] && continue
  case "$pkg" in \#*) continue ;; esac
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done < <(cat "$here/debian-packages.txt" "$@")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
# Node.js and npm from Debian, only when no npm is installed.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The runtime pages' npm packages, exactly as the lock pins them; nothing runs
# from the packages, and a tree newer than the lock is left alone (offline runs).
npm_dir="$here/../runtime/npm"
if [ -f "$npm_dir/package-lock.json" ]; then
  stamp="$npm_dir/node_modules/.package-lock.json"
  if [ ! -d "$npm_dir/node_modules" ] || [ ! -f "$stamp" ] || [ "$npm_dir/package-lock.json" -nt "$stamp" ]; then
    echo "Installing the runtime's npm packages (runtime/npm)"
    (cd "$npm_dir" && npm ci --ignore-scripts --prefer-offline --no-audit --no-fund)
  fi
fi
