#include "line_edit_fields.h"

#include <QLineEdit>

namespace tavrin {

LineEditFields::LineEditFields(const QLineEdit& text1, QLineEdit& text2, QLineEdit& text3, QLineEdit& text4)
    : m_input(text1.text())
    , m_text2(text2)
    , m_text3(text3)
    , m_text4(text4)
    , m_text2Buffer(utf16View(text2.text()))
    , m_text4Buffer(utf16View(text4.text()))
{
    setText3(utf16View(text3.text()));
    // The encoded text is never longer than the input: one allocation covers every append.
    m_text3Buffer.reserve(static_cast<std::size_t>(m_input.size()));
}

void LineEditFields::show()
{
    m_text2.setText(QString::fromStdU16String(m_text2Buffer));
    m_text3.setText(
        QString(reinterpret_cast<const QChar*>(m_text3Buffer.data()), static_cast<qsizetype>(m_text3Buffer.size())));
    m_text4.setText(QString::fromStdU16String(m_text4Buffer));
}

} // namespace tavrin
