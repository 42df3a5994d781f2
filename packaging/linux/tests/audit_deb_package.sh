#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a distribution checks before it takes a package: lintian --pedantic on the upload (the .changes beside the
# package: the source package and every binary package built from it) with no error and no warning, the
# packaged AppStream metadata valid, and the packaged /usr/bin/tavrin hardened (hardening-check) and without a
# run path (readelf -d). The package may be for another processor than this machine's (amd64 or arm64): its
# program is then read with that processor's objdump.
# usage: audit_deb_package.sh PACKAGE.deb BUILD_DIR (where dpkg-buildpackage built it)
set -euo pipefail
package=$(realpath "$1")
build=$2
changes=${package%.deb}.changes
[[ -f "$changes" ]] || { echo "no $(basename "$changes") beside the package"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# hardening-check disassembles with whatever objdump it finds first.
architecture=$(dpkg-deb -f "$package" Architecture)
if [[ "$architecture" != "$(dpkg --print-architecture)" ]]; then
    mkdir "$root/tools"
    ln -s "$(command -v "$(dpkg-architecture -a "$architecture" -q DEB_HOST_GNU_TYPE 2>/dev/null)-objdump")" \
        "$root/tools/objdump"
    export PATH="$root/tools:$PATH"
fi

echo "== lintian --pedantic $(basename "$changes")"
# Overridden tags are shown too (as O:), and then count towards lintian's status 2; 1 means it could not run.
status=0
lintian --pedantic --show-overrides "$changes" >"$root/lintian.log" 2>/dev/null || status=$?
cat "$root/lintian.log"
((status != 1)) || { echo "lintian could not check the package"; exit 1; }
if grep -qE '^(E|W):' "$root/lintian.log"; then
    echo "lintian reports errors or warnings"
    exit 1
fi

dpkg-deb -x "$package" "$root/installed"
program="$root/installed/usr/bin/tavrin"

# Lintian's own check of the metadata is overridden on Debian 13, where it cannot say which problem it found.
echo "== appstreamcli validate usr/share/metainfo"
"$(dirname "$0")/validate_metainfo.sh" "$root/installed/usr/share/metainfo/org.tavrin.TavrinA1.metainfo.xml"

# Control-flow protection is left out of the pass: Debian 12's own start files (Scrt1.o, crti.o, crtn.o) carry
# no IBT/SHSTK note, so the linker drops it from every program, however its own code was compiled.
# Branch protection (BTI and PAC) is AArch64's; Debian 13's hardening-check asks it of every program, Debian 12's
# has no such check.
unchecked=(--nocfprotection --nofortify)
if [[ $(dpkg-deb -f "$package" Architecture) != arm64 && $(hardening-check --help) == *--nobranchprotection* ]]; then
    unchecked+=(--nobranchprotection)
fi
echo "== hardening-check usr/bin/tavrin"
hardening-check --verbose "${unchecked[@]}" "$program" | tee "$root/hardening.log"

# Fortify: a "no" only means that the program calls memcpy, memmove or memset with sizes known at run time
# alone (inside libstdc++'s strings, through compiler builtins), which no wrapper can check. Anything else
# unprotected is a call that fortify should have caught; and fortify must have been on for every object.
if ! grep -q 'Fortify Source functions: yes' "$root/hardening.log"; then
    unexpected=$(sed -n 's/^\tunprotected: //p' "$root/hardening.log" | grep -vxE 'memcpy|memmove|memset' || true)
    if [[ -n "$unexpected" ]]; then
        echo "unprotected calls that fortify should have checked: $unexpected"
        exit 1
    fi
fi
# Control-flow protection is each processor's own flag. Whether the program itself is marked for it (a
# GNU property note) depends on the C library's start files too, so the compile commands are what is checked.
compiles=$(ninja -C "$build" -t commands tavrin | grep -E '^[^ ]*(c\+\+|g\+\+|clang\+\+)[^ ]* .* -c ' || true)
case "$architecture" in
    arm64) required_flags=(-D_FORTIFY_SOURCE=2 -mbranch-protection=standard) ;;
    *) required_flags=(-D_FORTIFY_SOURCE=2 -fcf-protection) ;;
esac
for flag in "${required_flags[@]}"; do
    without=$(grep -v -- " $flag " <<<"$compiles" | grep -oE -- '-o [^ ]+' || true)
    [[ -n "$compiles" && -z "$without" ]] || { echo "compiled without $flag: ${without:-nothing compiled}"; exit 1; }
    echo "every object of tavrin compiled with $flag ($(wc -l <<<"$compiles") objects)"
done
properties=$(readelf -n "$program" | sed -nE 's/^ +Properties: +//p')
echo "GNU property note: ${properties:-none}"

# Stack clash probes only go into frames larger than the guard (a page on x86, 64 KiB on 64-bit ARM), so
# "unknown" is the answer for a program without one; hardening-check looks for x86's probes alone. Each
# frame's size is taken from the instruction that opens it, as an expression for the shell to work out.
objdump -d --no-show-raw-insn "$program" >"$root/disassembly"
case "$architecture" in
    arm64) frame_sizes='s/.*\ssub\s+sp, sp, #(0x[0-9a-f]+), lsl #12$/\1 * 4096/p
        s/.*\ssub\s+sp, sp, #(0x[0-9a-f]+)$/\1/p
        s/.*\sstp\s+x29, x30, \[sp, #-([0-9]+)\]!$/\1/p' ;;
    *) frame_sizes='s/.*\ssub +\$(0x[0-9a-f]+),%rsp.*/\1/p' ;;
esac
largest=$(sed -nE "$frame_sizes" "$root/disassembly" | while read -r size; do echo $((size)); done | sort -n | tail -1)
echo "largest stack frame: ${largest:-0} bytes"

echo "== readelf -d usr/bin/tavrin"
readelf -d "$program" | tee "$root/dynamic.log" | grep -E 'NEEDED|FLAGS|PATH' || true
if grep -qE '\((RPATH|RUNPATH)\)' "$root/dynamic.log"; then
    echo "the packaged program carries a run path"
    exit 1
fi
if readelf -S -W "$program" | grep -qE ' \.comment | \.note '; then
    echo "the packaged program keeps its .comment or .note section"
    exit 1
fi
echo "no RPATH or RUNPATH, no .comment or .note section"
