#include "line_edit_fields.h"

#include <QLineEdit>
#include <QStringView>

namespace tavrin {
namespace {

QStringView toQt(std::u16string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

std::u16string_view fromQt(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

} // namespace

LineEditFields::LineEditFields(const QLineEdit& text1, QLineEdit& text2, QLineEdit& text3, QLineEdit& text4)
    : m_input(text1.text())
    , m_text2(text2)
    , m_text3(text3)
    , m_text4(text4)
    , m_text2Buffer(text2.text())
    , m_text3Buffer(text3.text())
    , m_text4Buffer(text4.text())
{
}

std::u16string_view LineEditFields::text1() const
{
    return fromQt(m_input);
}

std::u16string_view LineEditFields::text3() const
{
    return fromQt(m_text3Buffer);
}

void LineEditFields::setText2(std::u16string_view text)
{
    m_text2Buffer = toQt(text).toString();
}

void LineEditFields::setText3(std::u16string_view text)
{
    m_text3Buffer = toQt(text).toString();
}

void LineEditFields::setText4(std::u16string_view text)
{
    m_text4Buffer = toQt(text).toString();
}

void LineEditFields::appendToText3(std::u16string_view text)
{
    m_text3Buffer.append(toQt(text));
}

void LineEditFields::show()
{
    m_text2.setText(m_text2Buffer);
    m_text3.setText(m_text3Buffer);
    m_text4.setText(m_text4Buffer);
}

} // namespace tavrin
