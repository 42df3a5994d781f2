#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: packaging/linux/make_package.sh PRESET
#
# The Debian package of PRESET's build, into build/PRESET/. Reproducible: every time stamp is the last commit's
# unless the caller sets SOURCE_DATE_EPOCH, the build starts clean so that no file made under another time stamp
# ends up in the package, and CPack runs under a fixed umask because the .deb's own members take the modes of
# the files it writes. WARNINGS_AS_ERRORS=ON turns every warning into an error, as for every other build.
set -euo pipefail
preset=$1
cd "$(dirname "$0")/../.."
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]] && commit_time=$(git log -1 --format=%ct 2>/dev/null); then
  export SOURCE_DATE_EPOCH=$commit_time
fi
cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}" -DBUILD_TESTING=OFF
cmake --build --preset "$preset" --clean-first
rm -f "build/$preset"/tavrin_*.deb
cd "build/$preset"
umask 022
cpack -G DEB
