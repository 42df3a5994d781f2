#include "letter_scale.h"

#include <stdexcept>

namespace tavrin {

std::optional<ShortInteger> valueOfLetter(ShortInteger code)
{
    if (code > 64 && code < 91)
        return code - 64;
    if (code > 96 && code < 123)
        return code - 96;
    return std::nullopt;
}

ShortInteger rotateThirteen(ShortInteger value)
{
    // One place at a time with the wrap test after each step, so the value never passes 27.
    for (int step = 1; step <= 13; ++step) {
        value = value + 1;
        if (value > 26)
            value = 1;
    }
    return value;
}

std::u16string_view CapitalLetterTable::operator[](ShortInteger value) const
{
    if (value < 1 || value > 26)
        throw std::out_of_range("capitalLetters takes a letter value from 1 to 26");
    return m_letters.substr(static_cast<std::size_t>(value.value() - 1), 1);
}

} // namespace tavrin
