# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the zips' licence scripts (packaging/windows/licence_notices.sh, packaging/web/licence_notices.sh): the
# notices of the third-party code that Qt's build compiles in, taken from Debian's copyright record of Qt's
# source so that they match the version built, and which of them count, read from the built Qt's own
# feature switches. The caller sets out (the notices' folder), qt_copyright and qt_version, and reads the
# index rows ("name|version|where|file") from index_rows.

# Prints the stanzas of a machine-readable Debian copyright file whose Files field lists one of the given
# patterns exactly, then the text of each licence they name that the file gives in a paragraph of its own.
copyright_extract() {
  local copyright=$1
  shift
  awk -v wanted="$(printf '%s\n' "$@")" '
    BEGIN { RS = ""; FS = "\n"; n = split(wanted, list, "\n"); for (i = 1; i <= n; i++) want[list[i]] = 1 }
    $1 ~ /^License:/ { name = substr($1, 10); sub(/^ +/, "", name); text[name] = $0; next }
    $1 ~ /^Files:/ {
      matched = 0
      for (i = 1; i <= NF; i++) {
        line = $i
        if (i == 1) sub(/^Files:/, "", line)
        else if (line !~ /^[ \t]/) break
        gsub(/^[ \t]+|[ \t]+$/, "", line)
        if (line in want) matched = 1
      }
      if (!matched) next
      stanzas = stanzas $0 "\n\n"
      for (i = 1; i <= NF; i++) if ($i ~ /^License:/) {
        names = substr($i, 10); gsub(/ (and|or) /, "\n", names)
        k = split(names, parts, "\n")
        for (j = 1; j <= k; j++) { gsub(/^ +| +$/, "", parts[j]); if (parts[j] != "") named[parts[j]] = 1 }
      }
    }
    END {
      if (stanzas == "") exit 1
      printf "%s", stanzas
      for (name in named) if (name in text) print text[name] "\n"
    }' "$copyright"
}

# Reads the built Qt's feature switches: 1 for on, -1 for off (qconfig-bootstrapped.h is for Qt's own tools).
declare -A feature=()
read_qt_features() {
  local name value
  while read -r name value; do
    feature[$name]=$value
  done < <(find "$1/include/QtCore" "$1/include/QtGui" -name '*config*.h' \
    ! -name qconfig-bootstrapped.h -exec cat {} + \
    | sed -n 's/^#define QT_FEATURE_\([a-z0-9_]*\) \(-\?1\)$/\1 \2/p')
}
on() {
  [[ -n "${feature[$1]:-}" ]] || { echo "qt_notices.sh: Qt has no feature $1" >&2; exit 1; }
  [[ "${feature[$1]}" == 1 ]]
}
bundled() { on "$1" && ! on "system_$2"; }

# The version a binary states of itself, where it does: PATTERN, then the binaries.
stated_version() {
  local pattern=$1 binary
  shift
  for binary in "$@"; do
    strings -a "$binary" | sed -n "s/$pattern/\1/p" | head -n1
  done | head -n1
}

index_rows=()
# Writes one component's notice and adds its row to the index: NAME, VERSION, WHERE (the file that holds
# it), FILE, then the Debian copyright file and the patterns of its stanzas.
notice() {
  local name=$1 version=$2 where=$3 file=$4 copyright=$5
  shift 5
  {
    echo "$name, in $where. From Debian's copyright record of its source:"
    echo
    copyright_extract "$copyright" "$@"
  } >"$out/$file" || { echo "qt_notices.sh: no entry for $name in $copyright" >&2; exit 1; }
  index_rows+=("$name|$version|$where|$file")
}

# The notices of what Qt Core and Qt Gui hold: CORE and GUI name the files they are in, the binaries
# after them are searched for the versions they state.
qt_bundled_notices() {
  local core=$1 gui=$2
  shift 2
  local bundled_in="bundled in Qt $qt_version's source" zlib_version pcre2_version png_version
  zlib_version=$(stated_version '^ inflate \([0-9.]*\) Copyright.*' "$@")
  pcre2_version=$(stated_version '^\(10\.[0-9]*\) [0-9-]*$' "$@")
  png_version=$(stated_version '^libpng version \([0-9.]*\)$' "$@")

  if ! on system_zlib; then
    notice zlib "${zlib_version:-$bundled_in}" "$core" zlib.txt "$qt_copyright" 'src/3rdparty/zlib/src/*'
  fi
  if bundled regularexpression pcre2; then
    notice PCRE2 "${pcre2_version:-$bundled_in}" "$core" PCRE2.txt "$qt_copyright" \
      'src/3rdparty/pcre2/src/*' 'src/3rdparty/pcre2/src/sljit/*'
  fi
  if bundled doubleconversion doubleconversion; then
    notice double-conversion "$bundled_in" "$core" double-conversion.txt "$qt_copyright" \
      'src/3rdparty/double-conversion/*'
  fi
  if on easingcurve; then
    notice "Robert Penner's easing equations" "$bundled_in" "$core" easing.txt "$qt_copyright" 'src/3rdparty/easing/*'
  fi
  if on cborstreamreader || on cborstreamwriter; then
    notice TinyCBOR "$bundled_in" "$core" TinyCBOR.txt "$qt_copyright" 'src/3rdparty/tinycbor/*'
  fi
  # QCryptographicHash's algorithms and the Unicode and CLDR tables are always part of QtCore.
  notice "MD4 and MD5" "$bundled_in" "$core" MD4-MD5.txt "$qt_copyright" 'src/3rdparty/md4/*'
  notice "SHA-2 (RFC 6234)" "$bundled_in" "$core" SHA-2.txt "$qt_copyright" 'src/3rdparty/rfc6234/*'
  notice "SHA-3 (Keccak)" "$bundled_in" "$core" SHA-3.txt "$qt_copyright" \
    'src/3rdparty/sha3/*' 'src/3rdparty/sha3/brg_endian.h'
  notice "Unicode character and CLDR locale data" "$bundled_in" "$core" Unicode.txt "$qt_copyright" \
    'src/corelib/text/qlocale_data_p.h'
  if bundled png png; then
    notice libpng "${png_version:-$bundled_in}" "$gui" libpng.txt "$qt_copyright" 'src/3rdparty/libpng/*.c'
  fi
  if bundled harfbuzz harfbuzz; then
    notice HarfBuzz "$bundled_in" "$gui" HarfBuzz.txt "$qt_copyright" \
      'src/3rdparty/harfbuzz-ng/*' 'src/3rdparty/harfbuzz-ng/src/hb-ucd.cc'
  fi
  if bundled freetype freetype; then
    notice FreeType "$bundled_in" "$gui" FreeType.txt "$qt_copyright" 'src/3rdparty/freetype/*'
  fi
  if bundled textmarkdownreader textmarkdownreader; then
    notice MD4C "$bundled_in" "$gui" MD4C.txt "$qt_copyright" 'src/3rdparty/md4c/*'
  fi
}

# The index's list: one entry a row of index_rows.
list_notices() {
  local row name version where file
  for row in "${index_rows[@]}"; do
    IFS='|' read -r name version where file <<<"$row"
    printf -- '- %s, %s\n  in %s; notice: %s\n' "$name" "$version" "$where" "$file"
  done
}

# The index's paragraph on where Qt's source is: TARGET (the argument of scripts/build-qt), what that build
# made of it, where the program's source, which holds that script, is published, then the patches the
# script applies to Qt's source, by their paths in the program's source (none: Qt is built unchanged).
qt_source_offer() {
  local target=$1 made=$2 program_source=$3 release codename qt_source_version changed held="That script is"
  shift 3
  release=$(. /etc/os-release && echo "$VERSION_ID")
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  if (($# == 0)); then
    changed="built, unchanged,"
  elif (($# == 1)); then
    changed="built, with the patch $1 applied,"
    held="That script and the patch are"
  else
    changed="built, with the patches $(printf '%s, ' "${@:1:$#-1}")and ${!#} applied,"
    held="That script and the patches are"
  fi
  fmt -w 100 <<EOT
Qt and the third-party code in it are $changed from Debian's source package qt6-base, version
$qt_source_version (Debian $release, "$codename": apt-get source qt6-base=$qt_source_version, or from the
Debian archive), $made by scripts/build-qt $target, which holds every configure option used and rebuilds
them. $held in $program_source.
EOT
}
