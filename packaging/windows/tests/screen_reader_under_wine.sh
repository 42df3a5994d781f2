#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# usage: screen_reader_under_wine.sh ZIP PREFIX WINDOW_PROBE.exe UIA_CLIENT.exe en|fr|de
#
# What a Windows screen reader gets of the zip's tavrin.exe under Wine, in English or, under a French or German
# user language, in that language, through a UI Automation client of its own (uia_client.cpp) as Narrator, NVDA
# and JAWS are: after "Hello" is coded, the results spoken as one polite notification event, and the controls'
# types and names with, where UI Automation answers for them, the fields' values, the results read-only.
#
# Qt raises the notification with UiaRaiseNotificationEvent, which Wine's UI Automation leaves unimplemented: it
# delivers nothing to the client and only logs the call. Where no event arrives, the test reads that log and
# checks the call Qt made (on the window's provider, NotificationKind_Other, NotificationProcessing_All for a
# polite announcement, the message); that a screen reader then hears it is Windows' part.
set -euo pipefail
zip=$1 uia_client=$4 language=$5
source "$(dirname "$0")/wine_session.sh" "$2" "$3"

# Each language: the locale Wine runs in (the session's for English), and the five controls' names in it.
case "$language" in
  en) locale="" names=(Word Coder "Letter sum" "Encoded word" "Encoded letter sum") ;;
  fr) locale=fr_FR names=(Mot Coder "Somme des lettres" "Mot codé" "Somme des lettres codées") ;;
  de) locale=de_DE names=(Wort Coder Buchstabensumme "Codiertes Wort" "Codierte Buchstabensumme") ;;
  *) echo "usage: screen_reader_under_wine.sh ZIP PREFIX WINDOW_PROBE.exe UIA_CLIENT.exe en|fr|de" >&2; exit 2 ;;
esac
[[ -z "$locale" ]] || use_locale "$locale"
message="${names[2]} 52, ${names[3]} URYYB, ${names[4]} 91"
# NotificationKind_Other and NotificationProcessing_All, as the client prints them.
notification=$'notification\t4\t2\t'"$message"

unzip -q "$zip" -d "$x_session_work/unpacked"
# Wine's log of the UI Automation calls it leaves unimplemented, for the program alone.
WINEDEBUG=-all,fixme+uiautomation launch_exe "$(find "$x_session_work/unpacked" -name tavrin.exe)"

# The client's events, as they come, for the whole of the click.
wine "$uia_client" "$title" notifications 30 2>&1 | tr -d '\r' >"$x_session_work/events" &
for _ in $(seq 100); do
    grep -q 'listening\|not registered' "$x_session_work/events" && break
    sleep 0.1
done
echo "client: $(head -n1 "$x_session_work/events")"

code_word Hello
expect_within 30 '"Hello"' 52/URYYB/91 results
# Until the client has the event, or Wine has logged the call it leaves unimplemented, delivering nothing.
notified() {
    grep -q '^notification' "$x_session_work/events" || grep -qF 'UiaRaiseNotificationEvent' "$x_session_work/program.log"
}
wait_until 30 notified || true

if grep -q '^notification' "$x_session_work/events"; then
    expect "the notification event the client got" "$(grep '^notification' "$x_session_work/events" | head -n1)" \
        "$notification"
else
    # Wine writes the message as it does any wide string: each character outside printable ASCII as a
    # backslash and four hexadecimal digits.
    logged=$(printf '%s' "$message" | perl -CS -pe 's/([^\x20-\x7e])/sprintf("\\%04x", ord($1))/ge')
    calls=$(grep -F 'UiaRaiseNotificationEvent' "$x_session_work/program.log" | tr -d '\r' || true)
    echo "no notification event reached the client; Wine logged these calls:"
    printf '%s\n' "$calls"
    expect "UiaRaiseNotificationEvent calls after one click" "$(grep -c . <<<"$calls" || true)" 1
    expect "the call's kind, processing and message" \
        "$(sed -n 's/.*UiaRaiseNotificationEvent ([0-9A-Fa-f]*, \([0-9]*\), \([0-9]*\), L"\(.*\)", L"[^"]*").*/\1 \2 \3/p' \
            <<<"$calls" | head -n1)" "4 2 $logged"
fi

# What a screen reader reads on its own, moving through the window: each control's type and name and, where
# UI Automation answers for them, a field's value and whether it is read-only. Wine 10's client answers the
# names, which come from Qt's provider, but not the Value pattern's properties ("?").
# The controls read at once, again until they read as expected.
field_checks() {
    local fields row type name value state line unanswered=0
    fields=$(wine "$uia_client" "$title" fields | tr -d '\r')
    expect "the controls UI Automation lists" "$(wc -l <<<"$fields")" 5
    for row in "edit|${names[0]}|Hello|editable" "button|${names[1]}" "edit|${names[2]}|52|read-only" \
        "edit|${names[3]}|URYYB|read-only" "edit|${names[4]}|91|read-only"; do
        IFS='|' read -r type name value state <<<"$row"
        line=$(awk -F '\t' -v type="$type" -v name="$name" '$1 == type && $2 == name' <<<"$fields")
        expect "$type named '$name'" "$(grep -c . <<<"$line" || true)" 1
        [[ -n "$value" ]] || continue
        if [[ "$line" == *$'\t?' ]]; then
            unanswered=$((unanswered + 1))
        else
            expect "$name's value" "$line" "$type"$'\t'"$name"$'\t'"$value"$'\t'"$state"
        fi
    done
    ((unanswered == 0)) || echo "note: UI Automation left the Value pattern of $unanswered fields unanswered"
    ((failures == 0)) || printf '%s\n' "$fields"
}
expect_all_within 30 field_checks

close_by_close_box || failures=$((failures + 1))
((failures == 0)) || { cat "$x_session_work/program.log"; exit 1; }
