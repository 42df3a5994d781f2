// The letter scale (A and a are 1, ..., Z and z are 26) and the thirteen-place rotation on it.
//
// These are the three per-character operations the coder command applies. They know nothing of fields,
// sums or passes, and they never produce a small letter.
#pragma once

#include "short_integer.h"

#include <array>
#include <optional>
#include <string_view>

namespace tavrin {

// The letter value of a character code, or nothing when the code is not one of the 52 ASCII letters.
std::optional<ShortInteger> valueOfLetter(ShortInteger code);

// The value thirteen places further on, wrapping from 26 to 1; applied twice it gives the value back.
ShortInteger rotateThirteen(ShortInteger value);

// One-letter capital texts, looked up by letter value: capitalLetters[1] is "A", capitalLetters[26] "Z".
class CapitalLetterTable final {
public:
    // Throws std::out_of_range for anything but 1..26, which no letter value can be.
    std::u16string_view operator[](ShortInteger value) const;

private:
    static constexpr std::u16string_view m_letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

inline constexpr CapitalLetterTable capitalLetters{};

} // namespace tavrin
