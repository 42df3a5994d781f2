// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Coder command: checks the input, writes its letter sum or "Erreur", its ROT13 encoding in capitals,
// and the letter sum of that encoding.
//
// It runs to its end in the caller's thread and touches nothing but the fields and the state it is given.
// An OverflowError leaves it at the step that overflowed, with the fields and the state holding what was
// written before; reporting that to the user is the caller's job.
#pragma once

#include "character_code.h"
#include "coder_fields.h"
#include "coder_state.h"
#include "letter_scale.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace tavrin {

inline constexpr std::u16string_view errorText = u"Erreur";

namespace detail {

// After the validation pass every character of Text1, and every character of Text3, is a letter.
constexpr ShortInteger knownLetterValue(ShortInteger code)
{
    const auto value = valueOfLetter(code);
    if (!value)
        throw std::logic_error("a character that passed validation is not a letter");
    return *value;
}

constexpr std::size_t index(int position)
{
    return static_cast<std::size_t>(position - 1);
}

} // namespace detail

// The eleven steps in order, on the window's own variables; each pass is a counted loop over the positions.
inline void runCoderCommand(CoderFields& fields, CoderState& state)
{
    fields.setText2({});
    fields.setText3({});
    fields.setText4({});
    state.letterSum = 0;
    state.errorFlag = 0;

    // Validation pass. Positions are plain ints: a 32767-letter input is valid, and a short counter
    // would overflow on its way past the last position.
    const std::u16string_view input = fields.text1();
    state.textLength = ShortInteger::fromLength(input.size());
    for (int position = 1; position <= state.textLength.value(); ++position) {
        state.workValue = characterCode(input[detail::index(position)]);
        const auto value = valueOfLetter(std::get<ShortInteger>(state.workValue));
        if (!value) {
            state.errorFlag = 1;
            break;
        }
        state.letterValue = *value;
        state.letterSum = state.letterSum + state.letterValue;
    }
    if (state.errorFlag == 1) {
        fields.setText2(errorText);
        return;
    }
    fields.setText2(decimalText(state.letterSum));

    // Encoding pass, over the length taken before validation.
    for (int position = 1; position <= state.textLength.value(); ++position) {
        state.workValue = characterCode(input[detail::index(position)]);
        state.workValue = detail::knownLetterValue(std::get<ShortInteger>(state.workValue));
        state.workValue = rotateThirteen(std::get<ShortInteger>(state.workValue));
        state.workValue = capitalLetters[std::get<ShortInteger>(state.workValue)];
        fields.appendToText3(std::get<std::u16string_view>(state.workValue));
    }

    // Checksum pass, reading the encoded text back from its field.
    state.letterSum = 0;
    state.errorFlag = 0;
    const std::u16string_view encoded = fields.text3();
    state.textLength = ShortInteger::fromLength(encoded.size());
    for (int position = 1; position <= state.textLength.value(); ++position) {
        state.workValue = characterCode(encoded[detail::index(position)]);
        state.letterValue = detail::knownLetterValue(std::get<ShortInteger>(state.workValue));
        state.letterSum = state.letterSum + state.letterValue;
    }
    fields.setText4(decimalText(state.letterSum));
}

} // namespace tavrin
