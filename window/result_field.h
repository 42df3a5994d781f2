// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A result field: a line edit that shows what the program writes and that nobody else may change.
//
// QLineEdit's read-only mode stops the keyboard only: Qt's own accessible interface for a line edit offers
// EditableText whatever the mode, and its writes call setText(), so any accessibility client could
// overwrite a result. A ResultField gets an interface of its own (by its class name, so it is chosen the
// first time anything asks, even during construction) that offers reading, selecting and copying only.
#pragma once

#include <QLineEdit>

class QAccessibleInterface;

namespace tavrin {

class ResultField final : public QLineEdit {
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent);
};

// A QAccessible::InterfaceFactory: the interface for a ResultField, nullptr for anything else.
QAccessibleInterface* resultFieldAccessible(const QString& className, QObject* object);

} // namespace tavrin
