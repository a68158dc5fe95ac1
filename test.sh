#!/usr/bin/env bash
# Usage: [PRESET=asan|tsan] [JOBS=N] ./test.sh [ctest options, such as -R Tween]
# Installs what is missing, builds, and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"

preset=${PRESET:-release}
tools/build "$preset"
ctest --preset "$preset" --parallel "${JOBS:-$(nproc)}" "$@"
