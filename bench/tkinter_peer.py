#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The startup benchmark's peer: the same window in Python's tkinter, written the way a Python programmer
would write it, so that tavrin's start and memory stand beside what a user could pick instead.

Same title, size, colours, font and five controls as tavrin's window, and the same Coder command: the
letter sum (A=1 .. Z=26), the ROT13 encoding in capitals and its letter sum, "Erreur" for anything but the
52 ASCII letters, and an "Overflow" box when a length or a sum passes 32767.
"""
import string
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
    if len(word) > SHORT_MAX:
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


def main():
    root = tk.Tk()
    root.title(" Tavrin A=1")
    root.geometry("298x61")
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
    text1, word = field(4, 4, 185, 24, False)
    tk.Button(root, text="Coder", command=click, font=FONT, background="#8080ff", activebackground="#8080ff",
              relief="raised", borderwidth=2, highlightthickness=0).place(x=194, y=18, width=37, height=25)
    results = [field(236, 4, 59, 25, True)[1], field(4, 34, 185, 23, True)[1], field(236, 32, 59, 25, True)[1]]
    text1.focus_set()
    root.mainloop()


if __name__ == "__main__":
    main()
