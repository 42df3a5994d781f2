// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reaching into a live Form1 the way a user or an accessibility tool would: by object name.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace tavrin::testing {

QLineEdit& field(QWidget& window, const char* name);
QPushButton& coderButton(QWidget& window);

// Types the text into Text1 (replacing what is there) and clicks "Coder".
void typeAndClick(QWidget& window, const QString& text);

// The window as it is painted, in device pixels.
QImage renderedImage(QWidget& widget);

// Sets the field's text and reports whether all of its ink lies inside the field's border (the window's
// style sheet draws a 2-pixel inset), clear of it by a pixel on each side: text cut off by the field
// reaches the border. The message says where the ink lay.
bool textFitsInside(QLineEdit& field, const QString& text, QString& message);

} // namespace tavrin::testing
