// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader what a click of "Coder" produced, without moving the keyboard focus.
//
// A screen reader speaks the focused control, and the results land in three other fields. Qt 6.4 has no
// announcement event, its AT-SPI bridge drops Alert events, and it sends a name or description change with
// the object in place of the new text, which Orca cannot speak. What the bridge does forward is an object
// becoming shown, and Orca speaks a notification as soon as one is shown. So the announcer is an accessible
// notification of the window that is never drawn: it takes the message as its name and says it has been
// shown. It names the window as its parent but is not among the window's accessible children, which stay
// its five controls.
#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace tavrin {

class ResultAnnouncer final : public QObject {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget& window);

    // Has assistive technology speak the message now.
    void announce(const QString& message);

private:
    QAccessibleInterface* m_notification = nullptr; // owned by Qt's accessibility cache, gone with this
};

// One result field, as the message names it.
struct AnnouncedResult {
    QString name;
    QString text;
};

// What is spoken after a click: the results that hold a text, each after its field's name, in reading
// order; an overlong text is given by its length. When all are empty (an overflow emptied them), says so.
QString resultsMessage(const QList<AnnouncedResult>& results);

} // namespace tavrin
