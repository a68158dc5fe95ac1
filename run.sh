#!/usr/bin/env bash
# Usage: ./run.sh [run options, such as --headless --frames 300 --screenshot shot.png]
# Installs what is missing, builds, packs the sample and runs it. The game runs in the folder where
# the command was given, so that relative paths in its options name files there.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/build" release brackenfell
"$root/build/release/brackenfell" pack "$root/sample" "$root/build/sample-package"
exec "$root/build/release/brackenfell" run "$root/build/sample-package" "$@"
