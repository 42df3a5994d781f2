// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_edit_fields.h"

#include <QLineEdit>

namespace tavrin {

// Copies the input and the current result texts into buffers, so the command never touches a
// widget while it runs and a result it leaves alone goes back unchanged when show() writes all
// three.
LineEditFields::LineEditFields(const QLineEdit& text1, QLineEdit& text2, QLineEdit& text3, QLineEdit& text4)
    : m_input(text1.text())
    , m_text2(text2)
    , m_text3(text3)
    , m_text4(text4)
    , m_text2Buffer(utf16View(text2.text()))
    , m_text3Buffer(utf16View(text3.text()))
    , m_text4Buffer(utf16View(text4.text()))
{
}

void LineEditFields::show()
{
    m_text2.setText(QString::fromStdU16String(m_text2Buffer));
    m_text3.setText(QString::fromStdU16String(m_text3Buffer));
    m_text4.setText(QString::fromStdU16String(m_text4Buffer));
}

} // namespace tavrin
