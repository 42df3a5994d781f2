#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The startup benchmark's peer: the same window in Python's tkinter, written the way a Python programmer
would write it, so that tavrin's start and memory stand beside what a user could pick instead.

Same title, colours, font and five controls as tavrin's window, and the same Coder command: the letter sum
(A=1 .. Z=26), the ROT13 encoding in capitals and its letter sum, "Erreur" for anything but the 52 ASCII
letters, and an "Overflow" box when a length or a sum passes 32767.

The window's size and its controls' places are tavrin's own, given in TAVRIN_LAYOUT as tavrin_facts --layout
prints them. With --results WORD..., it prints what its command leaves in the three result fields for each
word, in tavrin_facts' form, and opens no window: bench/startup compares the two before it times anything.
"""
import os
import string
import sys
import tkinter as tk
from tkinter import messagebox

LETTERS = string.ascii_letters
SHORT_MAX = 32767
FONT = ("Liberation Sans", 12, "bold")
FIELD = "#00c0c0"


def letter_sum(text):
    return sum(ord(letter.upper()) - 64 for letter in text)


def rot13_capitals(text):
    return "".join(chr((ord(letter.upper()) - 65 + 13) % 26 + 65) for letter in text)


def coder(word):
    """The three result texts for a word, and whether a length or a sum overflowed."""
    # A field's length counts UTF-16 units, as Qt's and Windows' text fields do.
    if len(word.encode("utf-16-le")) // 2 > SHORT_MAX:
        return "", "", "", True
    total = 0
    for letter in word:
        if letter not in LETTERS:
            return "Erreur", "", "", False
        total += ord(letter.upper()) - 64
        if total > SHORT_MAX:
            return "", "", "", True
    encoded = rot13_capitals(word)
    encoded_total = letter_sum(encoded)
    if encoded_total > SHORT_MAX:
        return str(total), encoded, "", True
    return str(total), encoded, str(encoded_total), False


def results_line(word):
    *texts, overflowed = coder(word)
    return "\t".join([*texts, "overflow" if overflowed else "-"])


def layout_from(text):
    """{"Form1": (0, 0, 298, 61), "Text1": (x, y, width, height), ...} from "Form1=0,0,298,61 Text1=..."."""
    places = {}
    for item in text.split():
        name, box = item.split("=")
        places[name] = tuple(int(number) for number in box.split(","))
    return places


def main():
    layout = layout_from(os.environ["TAVRIN_LAYOUT"])
    root = tk.Tk()
    root.title(" Tavrin A=1")
    root.geometry("{}x{}".format(*layout["Form1"][2:]))
    root.resizable(False, False)
    root.configure(background="#000080")

    def field(x, y, width, height, readonly):
        variable = tk.StringVar()
        entry = tk.Entry(root, textvariable=variable, font=FONT, background=FIELD, readonlybackground=FIELD,
                         relief="sunken", borderwidth=2, highlightthickness=0)
        if readonly:
            entry.configure(state="readonly")
        entry.place(x=x, y=y, width=width, height=height)
        return entry, variable

    def click():
        *texts, overflowed = coder(word.get())
        for variable, text in zip(results, texts):
            variable.set(text)
        if overflowed:
            messagebox.showerror(root.title(), "Overflow", parent=root)

    # Created in tab order: the word, the button, then the three results.
    text1, word = field(*layout["Text1"], False)
    x, y, width, height = layout["Command1"]
    tk.Button(root, text="Coder", command=click, font=FONT, background="#8080ff", activebackground="#8080ff",
              relief="raised", borderwidth=2, highlightthickness=0).place(x=x, y=y, width=width, height=height)
    results = [field(*layout[name], True)[1] for name in ("Text2", "Text3", "Text4")]
    text1.focus_set()
    root.mainloop()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--results"]:
        for word in sys.argv[2:]:
            print(results_line(word))
    else:
        main()
