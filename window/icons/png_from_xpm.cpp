// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes the XPM icon as a palette PNG, optionally enlarged by a whole factor, pixel for pixel,
// so every size installed is the same drawing in the same colours.
//
// usage: png_from_xpm INPUT.xpm OUTPUT.png [FACTOR]
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s INPUT.xpm OUTPUT.png [FACTOR]\n", argv[0]);
        return 2;
    }
    const int factor = argc > 3 ? std::atoi(argv[3]) : 1;
    const QImage drawing = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_Indexed8);
    if (drawing.isNull() || factor < 1) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QImage enlarged(drawing.size() * factor, QImage::Format_Indexed8);
    enlarged.setColorTable(drawing.colorTable());
    for (int y = 0; y < enlarged.height(); ++y)
        for (int x = 0; x < enlarged.width(); ++x)
            enlarged.setPixel(x, y, drawing.pixelIndex(x / factor, y / factor));
    return enlarged.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
