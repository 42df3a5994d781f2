// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <vector>

namespace {

// The subsets still in use, by their application font ids.
std::vector<int>& subsets()
{
    static std::vector<int> ids;
    return ids;
}

// Adds a whole face from the page (an ArrayBuffer of its file), then removes the subset of the same family,
// so that nothing is drawn from the subset from then on. False when the data is no font.
bool addFullFace(const emscripten::val& file)
{
    const emscripten::val bytes = emscripten::val::global("Uint8Array").new_(file);
    QByteArray data(static_cast<qsizetype>(bytes["length"].as<unsigned>()), Qt::Uninitialized);
    auto* const start = reinterpret_cast<unsigned char*>(data.data());
    emscripten::val memory(emscripten::typed_memory_view(static_cast<std::size_t>(data.size()), start));
    memory.call<void>("set", bytes);
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    std::erase_if(subsets(), [&families](int subset) {
        if (QFontDatabase::applicationFontFamilies(subset) != families)
            return false;
        QFontDatabase::removeApplicationFont(subset);
        return true;
    });
    return true;
}

} // namespace

EMSCRIPTEN_BINDINGS(tavrin_page_fonts)
{
    emscripten::function("addFullFace", &addFullFace);
}

namespace tavrin {

void addFirstPaintFonts()
{
    for (const auto* face : {":/fonts/DejaVuSans.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        if (id >= 0)
            subsets().push_back(id);
    }
}

} // namespace tavrin
