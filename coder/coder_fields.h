// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the coder command may do with the window's four fields, and nothing more.
//
// The command reads the input (Text1) and the encoded text it built (Text3), and writes the three result
// fields. Each field is reached through its text only; how and when the texts reach the screen is the
// implementation's business (the window buffers them and shows each once per click).
#pragma once

#include <string_view>

namespace tavrin {

class CoderFields {
public:
    virtual ~CoderFields() = default;

    // Views stay valid until the next write to the same field.
    virtual std::u16string_view text1() const = 0;
    virtual std::u16string_view text3() const = 0;

    virtual void setText2(std::u16string_view text) = 0;
    virtual void setText3(std::u16string_view text) = 0;
    virtual void setText4(std::u16string_view text) = 0;

    // Same result as setText3(text3() followed by text), at the cost of the appended part only.
    virtual void appendToText3(std::u16string_view text) = 0;

protected:
    CoderFields() = default;
    CoderFields(const CoderFields&) = default;
    CoderFields& operator=(const CoderFields&) = default;
};

} // namespace tavrin
