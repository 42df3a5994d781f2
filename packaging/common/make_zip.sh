#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: make_zip.sh ZIP FOLDER
#
# The zip of FOLDER, under the folder's name: its files by name, in one fixed order, without the zip tool's
# extra fields (owners, access times), each with the time SOURCE_DATE_EPOCH gives, written as UTC (a zip
# holds local times), so that the same files give the same zip wherever and whenever it is made.
set -euo pipefail
zip=$(realpath -m "$1") folder=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$folder")
"$(dirname "$0")/copy_at_source_time.sh" "$folder" "$work/$name"
rm -f "$zip"
cd "$work"
find "$name" -type f | LC_ALL=C sort | TZ=UTC0 zip -X -q "$zip" -@
