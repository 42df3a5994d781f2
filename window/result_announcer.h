// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader what a click of "Coder" produced, without moving the keyboard focus.
//
// A screen reader speaks the focused control, and the results land in three other fields. From Qt 6.8 on,
// the window announces the message with Qt's own announcement event, politely, which the AT-SPI bridge
// sends as an Announcement signal; Debian 13's Orca 48 speaks that, and, as Orca 47 did, no longer a
// notification being shown.
//
// Qt 6.4 has no announcement event, its AT-SPI bridge drops Alert events, and it sends a name or
// description change with the object in place of the new text, which Orca cannot speak. What the bridge
// does forward is an object becoming shown, and Debian 12's Orca 43 speaks a notification once it is shown.
// So there the announcer says that its notification, never drawn, has been shown. On both, the notification
// holds the last message as its name, where any client can read it back. It names the window as its parent
// but is not among the window's accessible children, which stay its five controls.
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
    QWidget& m_window;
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
