#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: precompress.sh SITE
#
# Writes FILE.br (brotli -q 11) and FILE.gz (gzip -9, with no name or time inside) beside each file of the
# page that compresses (all but the PNG icons, which are compressed already, and the source tarball), for a
# server to send as they are (servers/) and for the page to take from a server that compresses nothing
# (tavrin-loading.js). The same bytes at every build.
set -euo pipefail
site=$1
find "$site" -maxdepth 1 -type f ! -name '*.png' ! -name '*.br' ! -name '*.gz' -print0 \
  | cat - <(find "$site/LICENSES" -type f -name '*.txt' -print0) \
  | while IFS= read -r -d '' file; do
    brotli -q 11 -f -o "$file.br" -- "$file"
    gzip -9 -n -c -- "$file" >"$file.gz"
  done
