#!/usr/bin/env bash
# Installs what is missing and makes the Debian package in build-deb/, a build folder
# configured as Debian builds packages (the prefix /usr, Debian's hardening flags).
set -euo pipefail
cd "$(dirname "$0")"
BUILD_DIR=${BUILD_DIR:-build-deb}
PACKAGE_BUILD=1
BUILD_TARGETS=
source scripts/prepare.sh
cd "$BUILD_DIR" && cpack -G DEB
