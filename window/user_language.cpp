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
    const QLocale userLocale = QLocale::system();

    // An English catalogue ships too, so that a user who puts English before French gets English.
    auto* own = new QTranslator(&application);
    if (own->load(userLocale, QStringLiteral("tavrin"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
        QLocale::setDefault(QLocale(own->language()));
    }

    auto* toolkit = new QTranslator(&application);
    if (toolkit->load(userLocale,
            QStringLiteral("qtbase"),
            QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
}

} // namespace tavrin
