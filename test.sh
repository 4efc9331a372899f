#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_TARGETS=
# Some engine tests switch to a decimal-comma locale.
EXTRA_PACKAGES="${EXTRA_PACKAGES:-} locales"
TEST_LOCALE=de_DE.UTF-8
source scripts/prepare.sh
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$JOBS"
