// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts in the user's language: its own translations, compiled into it, and Qt's for the
// toolkit's words (a message box's buttons) where the system has them.
#pragma once

class QCoreApplication;

namespace tavrin {

// Loads the translations for the languages the user asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; a
// browser's languages in a page), the first one the program has, with Qt's for that language, and makes it
// the application's locale, which the accessibility bridge reports. Without a translation the texts, Qt's
// too, stay in English, the language they are written in.
void useUserLanguage(QCoreApplication& application);

} // namespace tavrin
