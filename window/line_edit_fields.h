// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coder's fields on the window's four line edits, buffered for one click.
//
// The command writes each result text many times (Text3 once per letter); a QLineEdit re-lays-out its
// whole text on every setText, so the texts are collected here and put on the widgets once, by show().
#pragma once

#include "coder_fields.h"

#include <QString>
#include <QStringView>

#include <string>

class QLineEdit;

namespace tavrin {

inline std::u16string_view utf16View(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

class LineEditFields final : public CoderFields {
public:
    LineEditFields(const QLineEdit& text1, QLineEdit& text2, QLineEdit& text3, QLineEdit& text4);

    std::u16string_view text1() const override { return utf16View(m_input); }
    std::u16string_view text3() const override { return m_text3Buffer; }
    void setText2(std::u16string_view text) override { m_text2Buffer = text; }
    void setText3(std::u16string_view text) override { m_text3Buffer = text; }
    void setText4(std::u16string_view text) override { m_text4Buffer = text; }
    void appendToText3(std::u16string_view text) override { m_text3Buffer += text; }

    // Puts what the command wrote on the widgets; after an overflow, that is what it wrote before it.
    void show();

private:
    const QString m_input;
    QLineEdit& m_text2;
    QLineEdit& m_text3;
    QLineEdit& m_text4;
    std::u16string m_text2Buffer;
    std::u16string m_text3Buffer;
    std::u16string m_text4Buffer;
};

} // namespace tavrin
