// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder_command.h"

#include "character_code.h"
#include "letter_scale.h"

#include <cstddef>
#include <stdexcept>

namespace tavrin {
namespace {

// After the validation pass every character of Text1, and every character of Text3, is a letter.
ShortInteger knownLetterValue(ShortInteger code)
{
    const auto value = valueOfLetter(code);
    if (!value)
        throw std::logic_error("a character that passed validation is not a letter");
    return *value;
}

std::size_t index(int position)
{
    return static_cast<std::size_t>(position - 1);
}

} // namespace

void runCoderCommand(CoderFields& fields, CoderState& state)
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
        state.workValue = characterCode(input[index(position)]);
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
        state.workValue = characterCode(input[index(position)]);
        state.workValue = knownLetterValue(std::get<ShortInteger>(state.workValue));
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
        state.workValue = characterCode(encoded[index(position)]);
        state.letterValue = knownLetterValue(std::get<ShortInteger>(state.workValue));
        state.letterSum = state.letterSum + state.letterValue;
    }
    fields.setText4(decimalText(state.letterSum));
}

} // namespace tavrin
