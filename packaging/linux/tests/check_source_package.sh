#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What Debian's archive does with the source package, on a fresh root of a release (`make source-package`):
# makes it from the commit, installs what its .dsc declares and nothing else (apt-get build-dep, without
# recommended packages, on a root that has build-essential alone, as a build daemon's has), builds it with
# dpkg-buildpackage (which runs the tests that need no display), audits the upload with the release's lintian
# --pedantic and the package checks, and runs its autopkgtest on the installed package (the null runner: this
# root is the test bed). Everything into FOLDER. usage: check_source_package.sh FOLDER
set -euo pipefail
folder=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
export DEBIAN_FRONTEND=noninteractive

"$here/../../../scripts/install-dependencies" --bare --source-package
rm -rf "$folder"
dsc=$("$here/../make_source_package.sh" "$folder")
echo "== apt-get build-dep $(basename "$dsc")"
apt-get build-dep -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "$dsc"

echo "== dpkg-buildpackage"
version=$(basename "$dsc" .dsc)
version=${version#tavrin_}
(cd "$folder/tavrin-${version%-*}" && dpkg-buildpackage --no-sign -J"${CMAKE_BUILD_PARALLEL_LEVEL:-auto}")
package=$(ls "$folder"/tavrin_"$version"_*.deb)

"$here/../../../scripts/install-dependencies" --bare --source-package-checks
"$here/audit_deb_package.sh" "$package" "$(ls -d "$folder/tavrin-${version%-*}"/obj-*)"
echo "== autopkgtest"
autopkgtest --output-dir "$folder/autopkgtest" "${package%.deb}.changes" -- null
