#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh
exec "$BUILD_DIR/zub-q7k" "$@"
