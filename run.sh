#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_TARGETS=zub-q7k
source scripts/prepare.sh
exec "$BUILD_DIR/zub-q7k" "$@"
