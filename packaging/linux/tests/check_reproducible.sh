#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice from fresh clones of the committed HEAD, in two unrelated folders, one after
# the other, under different umasks, time zones and locales and without SOURCE_DATE_EPOCH, and expects the
# same .deb bit for bit. When they differ it shows what differs: diffoscope where it is installed, else the
# archive members that differ and the files in them. usage: check_reproducible.sh
set -euo pipefail
repository=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repository" rev-parse HEAD)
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
        # Both builds compile every file: a compiler cache would hand the second the first one's objects.
        export CCACHE_DISABLE=1
        PATH=$(tr ':' '\n' <<<"$PATH" | grep -vx '/usr/lib/ccache' | paste -sd:)
        mkdir -p "$(dirname "$folder")"
        git clone --quiet --no-local --no-checkout "$repository" "$folder"
        git -C "$folder" checkout --quiet --detach "$commit"
        make -C "$folder" package >"$folder.log" 2>&1 || { cat "$folder.log"; exit 1; }
    ) >&2
    ls "$folder"/build/release/tavrin_*.deb
}

a=$(build "$first/tavrin" 022 UTC C.UTF-8)
b=$(build "$second/elsewhere/deeper/tavrin-copy" 002 Pacific/Kiritimati C)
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
