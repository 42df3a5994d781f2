// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavrin {

void useUserLanguage(QCoreApplication& application)
{
    // The first of the user's languages that has a catalogue. An English one ships too, so that a user who
    // puts English before another language gets English.
    auto* own = new QTranslator(&application);
    const QLocale userLocale = QLocale::system();
    if (!own->load(userLocale, QStringLiteral("tavrin"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        // None of them: the texts stay English, and the locale says so, for a screen reader's voice. The C
        // locale, which asks for no language, stays as it is.
        if (userLocale.language() != QLocale::C)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    QCoreApplication::installTranslator(own);
    const QLocale language(own->language());
    QLocale::setDefault(language);

    // Qt's words in that same language, not in one the user lists before it that the program lacks: one
    // window, one language.
    auto* toolkit = new QTranslator(&application);
    if (toolkit->load(language,
            QStringLiteral("qtbase"),
            QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
}

} // namespace tavrin
