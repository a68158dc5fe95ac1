#!/usr/bin/env bash
# Usage: ./run.sh [run options, such as --headless --frames 300 --screenshot shot.png]
# Installs what is missing, builds, packs the sample and runs it.
set -euo pipefail
cd "$(dirname "$0")"

tools/build release brackenfell
build/release/brackenfell pack sample build/sample-package
exec build/release/brackenfell run build/sample-package "$@"
