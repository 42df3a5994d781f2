// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four field texts held in memory: the coder's fields for tests, benchmarks and fuzzing, where no
// window exists, and one click on them.
#pragma once

#include "click_outcome.h"
#include "coder_command.h"
#include "coder_fields.h"

#include <string>
#include <string_view>

namespace tavrin {

class InMemoryFields final : public CoderFields {
public:
    InMemoryFields() = default;
    explicit InMemoryFields(std::u16string input)
        : text1Value(std::move(input))
    {
    }

    std::u16string_view text1() const override { return text1Value; }
    std::u16string_view text3() const override { return text3Value; }
    void setText2(std::u16string_view text) override { text2Value = text; }
    void setText3(std::u16string_view text) override { text3Value = text; }
    void setText4(std::u16string_view text) override { text4Value = text; }
    void appendToText3(std::u16string_view text) override { text3Value += text; }

    std::u16string text1Value;
    std::u16string text2Value;
    std::u16string text3Value;
    std::u16string text4Value;
};

// Runs the command once and reports what the result fields hold afterwards.
inline ClickOutcome clickOnce(InMemoryFields& fields, CoderState& state)
{
    ClickOutcome outcome;
    try {
        runCoderCommand(fields, state);
    } catch (const OverflowError&) {
        outcome.overflowed = true;
    }
    outcome.text2 = fields.text2Value;
    outcome.text3 = fields.text3Value;
    outcome.text4 = fields.text4Value;
    return outcome;
}

} // namespace tavrin
