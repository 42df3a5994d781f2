// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the startup benchmark's tkinter peer must match, read from a real Form1 (offscreen unless the caller
// picks a platform). With --layout: one line of the window's size and its controls' places,
// "Form1=0,0,W,H Text1=X,Y,W,H ...", which the peer lays itself out by. Otherwise, for each word given, the
// line "TEXT2<tab>TEXT3<tab>TEXT4<tab>overflow|-" of what a click on it leaves in the window, in the form
// tkinter_peer.py --results prints.
//
// usage: tavrin_facts --layout | tavrin_facts WORD...
#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextStream>

namespace {

QString place(const QString& name, const QRect& box)
{
    return QStringLiteral("%1=%2,%3,%4,%5").arg(name).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool overflowed = false;
    Form1 form([&overflowed](QWidget&, const std::function<void()>& dismissed) {
        overflowed = true;
        dismissed();
    });
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const QStringList words = QApplication::arguments().mid(1);

    if (words == QStringList{QStringLiteral("--layout")}) {
        QStringList places{place(QStringLiteral("Form1"), QRect(QPoint(0, 0), form.size()))};
        for (const char* name : {"Text1", "Command1", "Text2", "Text3", "Text4"})
            places.append(
                place(QString::fromLatin1(name), form.findChild<QWidget*>(QString::fromLatin1(name))->geometry()));
        out << places.join(u' ') << '\n';
        return 0;
    }

    auto& text1 = *form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto& command1 = *form.findChild<QPushButton*>(QStringLiteral("Command1"));
    for (const QString& word : words) {
        overflowed = false;
        text1.setText(word);
        command1.click();
        for (const char* name : {"Text2", "Text3", "Text4"})
            out << form.findChild<QLineEdit*>(QString::fromLatin1(name))->text() << '\t';
        out << (overflowed ? "overflow" : "-") << '\n';
    }
    return 0;
}
