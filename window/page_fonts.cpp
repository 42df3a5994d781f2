// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>

namespace {

// Adds a whole face from the page (an ArrayBuffer of its file). Registered under the family, style and weight
// of its subset, it takes the subset's place in the font database; the subset stays loaded, as removing a
// font that drawn text still refers to is not safe. False when the data is no font.
bool addFullFace(const emscripten::val& file)
{
    const emscripten::val bytes = emscripten::val::global("Uint8Array").new_(file);
    QByteArray data(static_cast<qsizetype>(bytes["length"].as<unsigned>()), Qt::Uninitialized);
    auto* const start = reinterpret_cast<unsigned char*>(data.data());
    emscripten::val memory(emscripten::typed_memory_view(static_cast<std::size_t>(data.size()), start));
    memory.call<void>("set", bytes);
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}

} // namespace

EMSCRIPTEN_BINDINGS(tavrin_page_fonts)
{
    emscripten::function("addFullFace", &addFullFace);
}

namespace tavrin {

void addFirstPaintFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}

} // namespace tavrin
