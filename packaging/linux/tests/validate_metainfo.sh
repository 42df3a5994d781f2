#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates the AppStream metadata, a file alone or (given a folder) as installed in that root, where its
# component id must also match its file's name and its desktop entry, with the release's AppStream (0.16 on Debian 12, 1.0 on Debian 13): every
# error and warning fails but one. The project has no homepage, and AppStream 1.0 warns of a missing one,
# which only a real address would clear; that one tag is accepted here and nowhere else. AppStream 0.16
# knows no such tag, so the two cannot be told to override it by name; the report is read instead.
# Debian 13's lintian reports AppStream's problems without naming them, and is overridden on the strength
# of this check (packaging/linux/debian/lintian-overrides-appstream). usage: validate_metainfo.sh FILE|ROOT
set -euo pipefail
accepted=url-homepage-missing

status=0
command=validate
[[ -d "$1" ]] && command=validate-tree
report=$(appstreamcli "$command" --no-net --explain "$1") || status=$?
echo "$report"
if ((status != 0)); then
    issues=$(grep -E '^ *[EW]: ' <<<"$report" | sed 's/^ *//' || true)
    if [[ -z "$issues" ]] || grep -qvE "^W: [^ ]+ $accepted\$" <<<"$issues"; then
        echo "the metadata failed validation"
        exit 1
    fi
    echo "accepted: $accepted, which only a real homepage would clear"
fi
