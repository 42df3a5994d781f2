#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: check_zip_times.sh ZIP
#
# Every entry of the zip carries the time SOURCE_DATE_EPOCH gives, to the zip format's two seconds, not the time
# it was built: else two builds of one commit differ. Skipped (77) where the build had no SOURCE_DATE_EPOCH
# (make always sets it).
set -euo pipefail
zip=$1
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  echo "no SOURCE_DATE_EPOCH: skipped"
  exit 77
fi
# A zip holds local times, to two seconds (zip rounds an odd second up); make_zip.sh writes them as UTC, and
# they are read so.
wanted=$(TZ=UTC0 date -d "@$(((SOURCE_DATE_EPOCH + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
entries=$(TZ=UTC0 zipinfo -T -l "$zip" | awk 'NF >= 9 && $1 ~ /^[-d]/ {print $8, $NF}')
others=$(awk -v t="$wanted" '$1 != t' <<<"$entries")
echo "$(wc -l <<<"$entries") entries; each must be at $wanted UTC"
if [[ -n "$others" ]]; then
  echo "FAILED: entries at other times:"
  head -10 <<<"$others"
  exit 1
fi
