#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: copy_at_source_time.sh FOLDER COPY
#
# Copies FOLDER to COPY with every file's time SOURCE_DATE_EPOCH, when the build has one (make sets it to the
# commit's time): an archive keeps its files' times, and the build's own (or a Qt's, built on another day)
# would make two builds of one commit differ; and the modes a umask of 022 gives, whatever the builder's. The
# folder's own times stay, for the build's dependency checks.
set -euo pipefail
folder=$1 copy=$2
cp -a "$folder" "$copy"
chmod -R u+rwX,go+rX,go-w "$copy"
if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
  find "$copy" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
fi
