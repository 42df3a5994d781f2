// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader what a click of "Coder" produced, without moving the keyboard focus: a screen reader
// speaks the focused control, and the results land in three other fields.
//
// With a Qt that has an announcement event, the window announces the message with it, politely. Without
// one, the announcer's notification, never drawn, says that it has been shown, the one change of it that
// such a Qt's AT-SPI bridge passes on in a form a screen reader can speak. Either way the notification holds
// the last message as its name, where any client can read it back; it names the window as its parent but is
// not among the window's accessible children, which stay its five controls. Which Qt and which Orca do what:
// docs/debian.md.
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
