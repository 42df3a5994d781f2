#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: packaging/linux/make_package.sh FOLDER [ARCHITECTURE]
#
# The Debian package of the committed HEAD, built as Debian builds one: the source package
# (make_source_package.sh), then dpkg-buildpackage on it, for this machine or cross-built for ARCHITECTURE
# (arm64), into FOLDER: tavrin_VERSION_ARCH.deb, its debug symbols, the .changes and the source package.
# Without the build-time tests (the nocheck profile, which leaves the package as it is), so that the build set
# of scripts/install-dependencies is all it needs: `make test` runs them, and `make source-package` builds the
# package with them, as Debian's archive does. Reproducible: every time stamp is the changelog's unless the
# caller sets SOURCE_DATE_EPOCH, and dpkg-buildpackage fixes the modes and the order of what it packs. WARNINGS_AS_ERRORS=ON turns every warning into an error, as for every other build;
# CMAKE_BUILD_PARALLEL_LEVEL, when set, is the number of jobs.
set -euo pipefail
folder=$(realpath -m "$1")
architecture=${2:-}
here=$(dirname "$0")

rm -f "$folder"/tavrin_* "$folder"/tavrin-dbgsym_*
dsc=$("$here/make_source_package.sh" "$folder")
options=(--no-sign -J"${CMAKE_BUILD_PARALLEL_LEVEL:-auto}")
profiles=nocheck
export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
if [[ -n "$architecture" && "$architecture" != "$(dpkg --print-architecture)" ]]; then
  options+=(--host-arch "$architecture")
  profiles+=,cross
fi
options+=(--build-profiles="$profiles")
# tavrin_1.0.0-1~deb12.dsc is unpacked in tavrin-1.0.0.
version=$(basename "$dsc" .dsc)
version=${version#tavrin_}
cd "$folder/tavrin-${version%-*}"
dpkg-buildpackage "${options[@]}"
