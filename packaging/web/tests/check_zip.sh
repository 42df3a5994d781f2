#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: check_zip.sh ZIP
#
# Checks the web zip: the page, its words and loading script, the program, Qt's loader, the whole faces of the program's fonts and the
# favicon, what installs the page (the app manifest, its icons, the service worker and the page's scripts and
# style sheet), the licence notices of all that the program holds with their index, and the program's source,
# which unpacks into a tree with the build and the script that builds its Qt with the patches it applies; each
# file that compresses, precompressed beside itself; the servers' configurations; and nothing else. Every URL of the page is relative, so that it works from any folder of any server.
set -euo pipefail
zip=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
top=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

tarball=$(cd "$top" && ls source/tavrin-*.tar.gz)
notices=(README.txt GPL-3.0-or-later.txt LGPL-3.0.txt Qt.txt Emscripten.txt Liberation.txt DejaVu.txt FreeType.txt
  HarfBuzz.txt libpng.txt zlib.txt PCRE2.txt double-conversion.txt easing.txt TinyCBOR.txt MD4-MD5.txt SHA-2.txt
  SHA-3.txt Unicode.txt)
page_files=(tavrin.html tavrin.css tavrin-texts.js tavrin-loading.js tavrin-start.js tavrin.js tavrin.wasm qtloader.js
  favicon.ico manifest.json icon-192.png icon-512.png offline.js DejaVuSans.ttf LiberationSans-Bold.ttf)
# Each file that compresses has its brotli and gzip files beside it, for the servers to send as they are.
compressed=()
for file in "${page_files[@]}" service-worker.js "${notices[@]/#/LICENSES/}"; do
  [[ $file == *.png ]] || compressed+=("$file")
done
servers=(servers/caddy.conf servers/nginx.conf servers/apache.conf)
listed=("${page_files[@]}" service-worker.js "$tarball" "${notices[@]/#/LICENSES/}" "${compressed[@]/%/.br}"
  "${compressed[@]/%/.gz}" "${servers[@]}")
diff <(printf '%s\n' "${listed[@]}" | LC_ALL=C sort) <(cd "$top" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) \
  || fail "the zip holds other files than the listed ones (< listed, > in the zip)"

for file in "${compressed[@]}"; do
  cmp -s <(brotli -d -c "$top/$file.br") "$top/$file" || fail "$file.br is not $file"
  cmp -s <(gzip -d -c "$top/$file.gz") "$top/$file" || fail "$file.gz is not $file"
  # No name and no time in the gzip header (flag bits FNAME and FCOMMENT unset, MTIME zero).
  header=$(head -c 8 "$top/$file.gz" | od -An -tx1 | tr -d ' \n')
  [[ $((0x${header:6:2} & 0x18)) == 0 && ${header:8:8} == 00000000 ]] || fail "$file.gz holds a name or a time"
done
for notice in "${notices[@]}"; do
  [[ -s "$top/LICENSES/$notice" ]] || fail "LICENSES/$notice is empty"
done
for named in "${notices[@]:1}"; do
  grep -q "$named" "$top/LICENSES/README.txt" || fail "README.txt does not name $named"
done
grep -q 'SIL Open Font License' "$top/LICENSES/Liberation.txt" || fail "no OFL text for the fields' font"
grep -q 'Bitstream Vera' "$top/LICENSES/DejaVu.txt" || fail "no Bitstream Vera licence for the text's font"
# The whole faces, which the start script fetches by these names once the window shows.
for face in DejaVuSans.ttf LiberationSans-Bold.ttf; do
  file "$top/$face" | grep -q 'TrueType Font data' || fail "$face is not a TrueType font"
  grep -q "\"$face\"" "$top/tavrin-start.js" || fail "the start script does not fetch $face"
done

tar -xzf "$top/$tarball" -C "$work"
source_tree="$work/$(basename "$tarball" .tar.gz)"
for file in CMakeLists.txt window/main.cpp scripts/build-qt packaging/web/tavrin.html; do
  [[ -f "$source_tree/$file" ]] || fail "the source tarball has no $file"
done
# The Qt in the page is built with these patches, which the notices name.
for patch in "$source_tree"/packaging/web/qt-patches/*.patch; do
  [[ -f "$patch" ]] || { fail "the source tarball has no patch to Qt"; break; }
  grep -q "packaging/web/qt-patches/$(basename "$patch")" "$top/LICENSES/README.txt" \
    || fail "README.txt does not name the patch $(basename "$patch")"
done

icons=$(icotool -l "$top/favicon.ico")
grep -q -- '--width=48 --height=48' <<<"$icons" || fail "the favicon has no 48-pixel picture"
grep -q '<link rel="icon" href="favicon.ico">' "$top/tavrin.html" || fail "the page does not name its favicon"

for size in 192 512; do
  file "$top/icon-$size.png" | grep -q "PNG image data, $size x $size" || fail "icon-$size.png is not a $size-pixel PNG"
done
# The worker keeps exactly the page's own files.
kept=$(sed -n 's/^const FILES = \[\(.*\)\];$/\1/p' "$top/service-worker.js" | tr -d '" ' | tr , '\n' | LC_ALL=C sort)
diff <(printf '%s\n' "${page_files[@]}" | LC_ALL=C sort) <(echo "$kept") || fail "the service worker keeps other files"
# Absolute URLs (a leading slash or a scheme) would tie the page to one folder or one server.
absolute=$( (grep -oE '(src|href)="[^"]*"' "$top/tavrin.html" | cut -d'"' -f2
  grep -oE '"(start_url|scope|src)": *"[^"]*"' "$top/manifest.json" | cut -d'"' -f4
  sed -n 's/^const FILES = \[\(.*\)\];$/\1/p' "$top/service-worker.js" | tr -d '" ' | tr , '\n'
  grep -oE 'register\("[^"]*"' "$top/offline.js" | cut -d'"' -f2) | grep -E '^(/|[a-z]+:)' || true)
[[ -z "$absolute" ]] || fail "absolute URLs in the page: $absolute"

((failures == 0)) && echo "The web zip holds the page, its licences and its source."
exit $((failures > 0))
