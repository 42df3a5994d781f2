#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: packaging/linux/make_source_package.sh FOLDER
#
# The Debian source package (3.0 (quilt)) of the committed HEAD, for the Debian release of this machine, into
# FOLDER: tavrin_VERSION.orig.tar.gz (the tarball of scripts/make-dist), tavrin_VERSION-REVISION.debian.tar.xz
# and the .dsc, and the source unpacked in FOLDER/tavrin-VERSION for dpkg-buildpackage. Prints the .dsc's path.
#
# debian/ is the orig tarball's own packaging/linux/debian, laid into place with what depends on the release:
# - the version. The changelog's newest entry is the release for unstable (1.0.0-1); a stable release gets
#   a version of its own, as Debian's own rebuilds for one do, since its package depends on its own release's
#   libraries (Debian 13 renamed Qt's for the 64-bit time change): 1.0.0-1~deb12 for bookworm, 1.0.0-1~deb13
#   for trixie. The older release's sorts first; testing and unstable take the plain version.
# - the Debian Policy the package follows: Debian 12's is 4.6.2, and its lintian knows no later one.
# - lintian's override for AppStream, whose check only Debian 13's lintian and later have.
# - the long description, which is the AppStream metadata's, so that apt and a software centre tell the same.
set -euo pipefail
folder=$(realpath -m "$1")
repository=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
# The files dpkg-source writes take their modes from the tree.
umask 022

mkdir -p "$folder"
tarball=$("$repository/scripts/make-dist" "$folder")
name=$(basename "$tarball" .tar.gz)
orig="$folder/tavrin_${name#tavrin-}.orig.tar.gz"
mv -f "$tarball" "$orig"
tree="$folder/$name"
rm -rf "$tree"
tar -xzf "$orig" -C "$folder"
debian="$tree/debian"
cp -r "$tree/packaging/linux/debian" "$debian"

release=$(. /etc/os-release && [[ "$ID" == debian && "${VERSION_ID:-}" =~ ^[0-9]+$ ]] && echo "$VERSION_ID" || true)
if [[ -n "$release" ]]; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  version=$(dpkg-parsechangelog -l "$debian/changelog" -S Version)
  sed -i "1s/^tavrin ($version) unstable;/tavrin ($version~deb$release) $codename;/" "$debian/changelog"
  [[ "$(dpkg-parsechangelog -l "$debian/changelog" -S Version)" == "$version~deb$release" ]] \
    || { echo "make_source_package: the changelog's newest entry is not $version for unstable" >&2; exit 1; }
fi
if [[ "$release" == 12 ]]; then
  sed -i 's/^Standards-Version: .*/Standards-Version: 4.6.2/' "$debian/control"
fi
if [[ -z "$release" || "$release" -ge 13 ]]; then
  printf '\n' >>"$debian/tavrin.lintian-overrides"
  cat "$debian/lintian-overrides-appstream" >>"$debian/tavrin.lintian-overrides"
fi
rm "$debian/lintian-overrides-appstream"

# The metainfo's paragraphs, without their markup, as the control file's long description: each line after a
# space, 80 columns at most, a lone dot between paragraphs.
paragraphs=$(awk '
  /<description>/ { inside = 1; next }
  /<\/description>/ { inside = 0 }
  inside { text = text " " $0 }
  END {
    count = split(text, parts, /<\/p>/)
    for (i = 1; i <= count; i++) {
      paragraph = parts[i]
      if (!sub(/.*<p>/, "", paragraph)) continue
      gsub(/[ \t]+/, " ", paragraph); sub(/^ /, "", paragraph); sub(/ $/, "", paragraph)
      gsub(/&lt;/, "<", paragraph); gsub(/&gt;/, ">", paragraph); gsub(/&quot;/, "\"", paragraph)
      gsub(/&apos;/, "'\''", paragraph); gsub(/&amp;/, "\\&", paragraph)
      print paragraph
    }
  }' "$tree/packaging/linux/org.tavrin.TavrinA1.metainfo.xml")
[[ -n "$paragraphs" ]] || { echo "make_source_package: the metainfo has no description paragraph" >&2; exit 1; }
description=""
while IFS= read -r paragraph; do
  [[ -z "$description" ]] || description+=$'\n .\n'
  description+=$(fold -s -w 79 <<<"$paragraph" | sed 's/ *$//; s/^/ /')
done <<<"$paragraphs"
awk -v text="$description" '$0 == "@LONG_DESCRIPTION@" { print text; next } { print }' "$debian/control" >"$debian/control.new"
mv "$debian/control.new" "$debian/control"

(cd "$folder" && dpkg-source --build "$name" >&2)
echo "$folder/tavrin_$(dpkg-parsechangelog -l "$debian/changelog" -S Version).dsc"
