// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace tavrin {

namespace {

// Past this many characters a text is named by its length: nobody wants two thousand letters read out.
constexpr qsizetype longestSpokenText = 80;

// An accessible object with no widget behind it: text() gives the last message as its name, and
// parent() looks the window's interface up on each call instead of keeping a pointer to it.
class Notification final : public QAccessibleObject {
public:
    Notification(ResultAnnouncer& announcer, QWidget& window)
        : QAccessibleObject(&announcer)
        , m_window(window)
    {
    }

    QString message;

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&m_window); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text type) const override { return type == QAccessible::Name ? message : QString(); }

private:
    QWidget& m_window;
};

} // namespace

// The window becomes the announcer's QObject parent, so Qt deletes the announcer along with it.
ResultAnnouncer::ResultAnnouncer(QWidget& window)
    : QObject(&window)
    , m_window(window)
    , m_notification(new Notification(*this, window))
{
    QAccessible::registerAccessibleInterface(m_notification);
}

void ResultAnnouncer::announce(const QString& message)
{
    // Stored before either event goes out, because a client may answer the event by asking for the
    // name at once. The cast holds since the constructor puts nothing but a Notification in this
    // pointer.
    static_cast<Notification*>(m_notification)->message = message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&m_window, message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent shown(m_notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

// Given Text2 "abc", Text3 empty and Text4 with 81 characters, the untranslated message is "Text2
// abc, Text4 81 characters"; a text of exactly 80 would still be spoken whole.
QString resultsMessage(const QList<AnnouncedResult>& results)
{
    QStringList parts;
    for (const AnnouncedResult& result : results) {
        if (result.text.isEmpty())
            continue;
        // translate() takes its count as an int; it fills in %n and selects the plural form.
        const int length = static_cast<int>(result.text.size());
        const QString text = length > longestSpokenText
            ? QCoreApplication::translate("tavrin::ResultAnnouncer", "%n characters", "an overlong result", length)
            : result.text;
        parts.append(result.name + u' ' + text);
    }
    // Also reached when the list itself is empty, so the message is never blank.
    if (parts.isEmpty())
        return QCoreApplication::translate("tavrin::ResultAnnouncer", "The results were emptied");
    return parts.join(QStringLiteral(", "));
}

} // namespace tavrin
