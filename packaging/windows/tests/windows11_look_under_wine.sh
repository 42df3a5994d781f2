#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: windows11_look_under_wine.sh ZIP PREFIX WINDOW_PROBE.exe
#
# Runs the zip's tavrin.exe under Wine set to Windows 11, where Qt would pick its windows11 style, at 96 and
# 144 dots per inch, and reads the window's looks off a screenshot of its client area: the dark blue window,
# the four fields and the button each in its own colour, the button's caption drawn whole inside it, and the
# fields' 12-point text (the capitals of "URYYB" as tall as a 12-point face's at that dpi). The screenshots
# stay in the test's work folder while it runs (SCREENSHOTS=DIR keeps a copy).
set -euo pipefail
zip=$1
source "$(dirname "$0")/wine_session.sh" "$2" "$3"

# The prefix is shared with the other tests: back to Wine's defaults however this test ends.
put_back() {
    wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1 || true
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    end_wine_session
}
trap put_back EXIT
# Wine reports the version it is set to; Qt takes its style from it. The dpi, set below, starts Wine's
# server anew, which takes this too.
wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win11 /f >/dev/null 2>&1

unzip -q "$zip" -d "$x_session_work/unpacked"
exe=$(find "$x_session_work/unpacked" -name tavrin.exe)

# The client area as one pixel a line, "x y r g b", from a screenshot of the whole display.
screenshot() {
    local name=$1
    # xwdtopnm may give 16 bits a channel; the colours are compared in 8.
    xwd -root -silent | xwdtopnm 2>/dev/null | pamdepth 255 \
        | pnmcut -left "$client_x" -top "$client_y" -width "$client_width" -height "$client_height" \
        >"$x_session_work/$name.ppm"
    [[ -z "${SCREENSHOTS:-}" ]] || pnmtopng "$x_session_work/$name.ppm" >"$SCREENSHOTS/$name.png"
    pamtopnm -plain "$x_session_work/$name.ppm" | awk '
        { for (i = 1; i <= NF; i++) if ($i !~ /^#/) token[n++] = $i }
        END {
            width = token[1]; channels = 4
            for (p = 0; channels + 3 * p + 2 < n; p++)
                print p % width, int(p / width), token[channels + 3 * p], token[channels + 3 * p + 1], token[channels + 3 * p + 2]
        }' >"$x_session_work/$name.pixels"
}

# A screenshot of the window once it is painted and still: taken again until two in a row are the same and
# show the window's colour (a caret blink between two makes them differ, the next two are then the same),
# for at most 10 seconds.
settled_screenshot() {
    local name=$1 deadline=$((SECONDS + 10))
    screenshot "$name"
    while ((SECONDS < deadline)); do
        mv "$x_session_work/$name.pixels" "$x_session_work/$name.previous"
        screenshot "$name"
        if cmp -s "$x_session_work/$name.pixels" "$x_session_work/$name.previous" \
            && grep -q " $window_colour\$" "$x_session_work/$name.pixels"; then
            return 0
        fi
    done
}

# A rectangle given in pixels at 96 dpi, LEFT TOP WIDTH HEIGHT, scaled to the display and shrunk by INSET
# pixels (at 96 dpi) on every side: "left top right bottom", right and bottom excluded.
scaled() {
    local inset=$5
    echo $(( ($1 + inset) * dpi / 96 )) $(( ($2 + inset) * dpi / 96 )) \
        $(( ($1 + $3 - inset) * dpi / 96 )) $(( ($2 + $4 - inset) * dpi / 96 ))
}

# The percentage of a rectangle's pixels in the colour "R G B".
share() {
    awk -v box="$2" -v colour="$3" '
        BEGIN { split(box, b, " ") }
        $1 >= b[1] && $1 < b[3] && $2 >= b[2] && $2 < b[4] { all++; if (($3 " " $4 " " $5) == colour) same++ }
        END { print all ? int(100 * same / all) : 0 }' "$x_session_work/$1.pixels"
}

# The box around a rectangle's pixels that are not in the colour "R G B" (its ink): "left top right bottom",
# inclusive, or "none".
ink_box() {
    awk -v box="$2" -v colour="$3" '
        BEGIN { split(box, b, " ") }
        $1 >= b[1] && $1 < b[3] && $2 >= b[2] && $2 < b[4] && ($3 " " $4 " " $5) != colour {
            if (!found || $1 < l) l = $1; if (!found || $1 > r) r = $1
            if (!found || $2 < t) t = $2; if (!found || $2 > d) d = $2
            found = 1
        }
        END { if (found) print l, t, r, d; else print "none" }' "$x_session_work/$1.pixels"
}

window_colour="0 0 128" field_colour="0 192 192" button_colour="128 128 255"
# The controls in pixels at 96 dpi (their twips over 15).
text1_box=(4 4 185 24) command1_box=(194 18 37 25) text2_box=(236 4 59 25) text3_box=(4 34 185 23)
text4_box=(236 32 59 25)

# The checks of the window as it starts, on a settled screenshot; those of the coded word after them.
start_checks() {
    local strip control box_name colour least share_of_colour left top right bottom caption ink_left ink_right \
        off_centre _
    settled_screenshot "start-$dpi"
    # The strips of window between the controls: above them, below them, and between the left column and the
    # button.
    for strip in "0 0 298 4" "0 57 298 4" "189 0 5 61"; do
        expect "$dpi dpi: window colour in the strip $strip (percent)" \
            "$(share "start-$dpi" "$(scaled $strip 1)" "$window_colour")" 100
    done
    # Inside each control's border; the input field's caret takes a few of its pixels, the caption a quarter
    # of the button's.
    for control in text1 text2 text3 text4 command1; do
        box_name="${control}_box[@]"
        colour=$field_colour least=90
        [[ $control == command1 ]] && colour=$button_colour least=60
        share_of_colour=$(share "start-$dpi" "$(scaled "${!box_name}" 3)" "$colour")
        if ((share_of_colour >= least)); then
            echo "ok: $dpi dpi: $control in $colour ($share_of_colour percent of it)"
        else
            expect "$dpi dpi: $control's share in $colour (percent)" "$share_of_colour" "$least or more"
        fi
    done
    # The caption, whole and centred in the button: ink clear of the border on every side.
    read -r left top right bottom <<<"$(scaled "${command1_box[@]}" 0)"
    caption=$(ink_box "start-$dpi" "$(scaled "${command1_box[@]}" 3)" "$button_colour")
    if [[ "$caption" == none ]]; then
        expect "$dpi dpi: the button's caption" none "drawn"
    else
        read -r ink_left _ ink_right _ <<<"$caption"
        off_centre=$(( (ink_left - left) - (right - 1 - ink_right) ))
        expect "$dpi dpi: the caption centred in the button (within 2 pixels)" "$(( off_centre * off_centre <= 4 ))" 1
    fi
}
coded_checks() {
    local capitals ink ink_top ink_bottom em _
    settled_screenshot "coded-$dpi"
    # "URYYB" in 12 points: its capitals' height, from top to baseline, is 0.6 to 0.8 of the em, 16 pixels at
    # 96 dpi.
    capitals=0
    ink=$(ink_box "coded-$dpi" "$(scaled "${text3_box[@]}" 3)" "$field_colour")
    if [[ "$ink" != none ]]; then
        read -r _ ink_top _ ink_bottom <<<"$ink"
        capitals=$((ink_bottom - ink_top + 1))
    fi
    em=$((16 * dpi / 96))
    expect "$dpi dpi: capitals of 12 points in Text3 ($capitals pixels for an em of $em)" \
        "$(( capitals * 10 >= em * 6 && capitals * 10 <= em * 8 ))" 1
}

# A window painted in part can be still for two screenshots: each set of checks is made again on a new one
# until it holds, for at most 30 seconds.
for dpi in 96 144; do
    set_wine_dpi "$dpi"
    launch_exe "$exe"
    # Away from the window, so that no control shows itself hovered.
    xdotool mousemove 0 0
    expect_all_within 30 start_checks
    code_word Hello
    xdotool mousemove 0 0
    expect_all_within 30 coded_checks
    close_and_expect_exit "$(x_window_of_exe)" "$program_pid" || failures=$((failures + 1))
done
((failures == 0)) || { cat "$x_session_work/program.log"; exit 1; }
