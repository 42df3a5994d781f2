#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of the committed HEAD from a fresh clone, in an unrelated folder, under another
# umask, time zone and locale than this one's and without SOURCE_DATE_EPOCH, and expects the same .deb bit
# for bit as the package `make package` left in FOLDER (build/release), which was built where the checkout
# is, earlier. When FOLDER is not given, holds no package of HEAD (its source package differs from the
# clone's) or was built with SOURCE_DATE_EPOCH set, a first package is built the same way beside the second,
# in another folder and under this shell's settings. When the two differ it shows what differs: diffoscope
# where it is installed, else the archive members that differ and the files in them.
# usage: check_reproducible.sh [FOLDER]
set -euo pipefail
repository=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repository" rev-parse HEAD)
built=${1:-}
if [[ -n $(git -C "$repository" status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not built; this checks commit $commit"
fi

first=$(mktemp -d)
second=$(mktemp -d)
trap 'rm -rf "$first" "$second"' EXIT

# usage: build FOLDER UMASK TIME_ZONE LOCALE; prints the package's path
build() {
    local folder=$1 mask=$2 zone=$3 locale=$4
    (
        umask "$mask"
        export TZ="$zone" LC_ALL="$locale"
        unset SOURCE_DATE_EPOCH
        # Every file compiled: a compiler cache would hand this build another one's objects.
        export CCACHE_DISABLE=1
        PATH=$(tr ':' '\n' <<<"$PATH" | grep -vx '/usr/lib/ccache' | paste -sd:)
        mkdir -p "$(dirname "$folder")"
        git clone --quiet --no-local --no-checkout "$repository" "$folder"
        git -C "$folder" checkout --quiet --detach "$commit"
        make -C "$folder" package >"$folder.log" 2>&1 || { cat "$folder.log"; exit 1; }
    ) >&2
    ls "$folder"/build/release/tavrin_*.deb
}

# The second build's settings differ from this shell's, under which the first was built.
mask=002 zone=Pacific/Kiritimati locale=C
[[ "$(umask)" != 0002 ]] || mask=022
[[ "${TZ:-}" != "$zone" ]] || zone=UTC
[[ "${LC_ALL:-${LANG:-}}" != C ]] || locale=C.UTF-8
b=$(build "$second/elsewhere/deeper/tavrin-copy" "$mask" "$zone" "$locale")
a=""
if [[ -n "$built" && -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    a=$(ls "$built"/tavrin_*.deb 2>/dev/null | grep -v -- -dbgsym_ | head -n1 || true)
    # The same source package: the same commit, made for the same release.
    dsc=$(ls "$(dirname "$b")"/tavrin_*.dsc)
    if [[ -z "$a" ]] || ! cmp -s "$dsc" "$built/$(basename "$dsc")"; then
        echo "note: $built holds no package of $commit; building a first one as well"
        a=""
    fi
fi
[[ -n "$a" ]] || a=$(build "$first/tavrin" "$(umask)" "${TZ:-UTC}" "${LC_ALL:-${LANG:-C.UTF-8}}")
sha256sum "$a" "$b"
if cmp -s "$a" "$b"; then
    echo "reproducible: both builds of $commit gave the same package"
    exit 0
fi

echo "NOT reproducible: the two packages of $commit differ"
if command -v diffoscope >/dev/null; then
    diffoscope "$a" "$b" || true
    exit 1
fi
for side in a b; do
    deb=${!side}
    mkdir -p "$first/members-$side/data" "$first/members-$side/control"
    (cd "$first/members-$side" && ar x "$deb")
    tar -xf "$first/members-$side"/data.tar.* -C "$first/members-$side/data"
    tar -xf "$first/members-$side"/control.tar.* -C "$first/members-$side/control"
    for member in data control; do
        tar -tvf "$first/members-$side"/$member.tar.* --full-time >"$first/members-$side/$member.list"
    done
done
for name in $(ar t "$a"); do
    cmp -s "$first/members-a/$name" "$first/members-b/$name" || echo "differs: archive member $name"
done
for member in data control; do
    diff "$first/members-a/$member.list" "$first/members-b/$member.list" || true
    diff -r "$first/members-a/$member" "$first/members-b/$member" || true
done
exit 1
