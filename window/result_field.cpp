// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_field.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QVariant>

namespace tavrin {

// Makes a line edit the user cannot type into, and gives assistive technology a matching view of
// it. Qt asks the factory at the end for an interface by class name, and gets an object that keeps
// no text or selection of its own: each call goes to the live widget. Offsets count UTF-16 units,
// as QString does, so they pass between client and field without conversion.
ResultField::ResultField(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

namespace {

// The same role, name, description and states as Qt's line edit, and its Text interface rebuilt on
// QLineEdit's public API; no EditableText, and so no "editable" state.
class ResultFieldAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role tells what kind of control this is; that it cannot be edited is told by state().
    explicit ResultFieldAccessible(ResultField* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes, the text interface lies at its own address
        // inside the object, and a void pointer carries no type by which the caller could adjust
        // it.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return field().text();
        return QAccessibleWidget::text(type);
    }

    // Selection: the line edit has at most one.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && field().hasSelectedText()) {
            *startOffset = field().selectionStart();
            *endOffset = *startOffset + field().selectionLength();
        }
    }
    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    // With a single selection to hold, adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit wants a start and a length: offsets 2 and 5 become start 2, length 3.
        if (selectionIndex == 0)
            field().setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field().text().size()); }

    // The field reports where its cursor is drawn; a character's place follows from the text's advance
    // between the cursor and it.
    QRect characterRect(int offset) const override
    {
        const QString text = field().text();
        // The offset just past the last character is a valid cursor position but has no character
        // to measure.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(field().font());
        const QRect cursor = field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Starting from the drawn cursor takes in the field's scrolling and alignment. With the
        // cursor at position 3, x 30, and letters 8 wide, character 5 starts at 30 + 40 - 24 = 46.
        const int left = cursor.center().x() + metrics.horizontalAdvance(text.left(offset))
            - metrics.horizontalAdvance(text.left(field().cursorPosition()));
        const QRect character(left, cursor.top(), metrics.horizontalAdvance(text.at(offset)), cursor.height());
        return character.translated(field().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = field().mapFromGlobal(point);
        // Without this test, cursorPositionAt() would give a nearby position even for a point
        // outside the field.
        if (!field().rect().contains(local))
            return -1;
        return field().cursorPositionAt(local);
    }

    // A line edit scrolls to keep its cursor in view, so moving the cursor there shows the text.
    void scrollToSubstring(int startIndex, int /*endIndex*/) override { field().setCursorPosition(startIndex); }

    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The whole text is reported as one run with no attributes.
        return {};
    }

private:
    ResultField& field() const { return *static_cast<ResultField*>(widget()); }
};

} // namespace

QAccessibleInterface* resultFieldAccessible(const QString& className, QObject* object)
{
    // An exact match on a final class is what makes the cast below valid.
    if (className == QLatin1String(ResultField::staticMetaObject.className()))
        return new ResultFieldAccessible(static_cast<ResultField*>(object));
    return nullptr;
}

} // namespace tavrin
