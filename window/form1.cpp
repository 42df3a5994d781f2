// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "coder_command.h"
#include "form1_layout.h"
#include "line_edit_fields.h"
#include "platform.h"
#include "result_announcer.h"
#include "result_field.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
#include <mutex>

namespace {

using tavrin::form1Layout::clientSize;

// One style sheet, each rule for the window itself or its own controls: the colours then hold under every
// Qt style (Fusion, for one, would paint a palette button colour as a gradient), and nothing cascades into
// the overflow message box, which keeps the desktop's looks.
constexpr auto windowStyleSheet = R"(
#Form1 { background-color: rgb(0, 0, 128); }
#Form1 > QLineEdit { background-color: rgb(0, 192, 192); border: 2px inset rgb(0, 192, 192); }
#Form1 > QPushButton { background-color: rgb(128, 128, 255); border: 2px outset rgb(128, 128, 255); }
#Form1 > QPushButton:pressed { border-style: inset; }
)";

QFont fieldFont()
{
    // Liberation Sans has the proportions of the face asked for; the generic sans-serif, last, is wider,
    // and would cut "Erreur" off in the sum fields.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

// Screen readers announce the name and, on request, the description; the designer's names mean nothing
// to a listener.
void describe(QWidget& control, const QString& name, const QString& description)
{
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

QLineEdit* makeField(QWidget& window, const char* name, QRect geometry, bool readOnly)
{
    QLineEdit* field = readOnly ? new tavrin::ResultField(&window) : new QLineEdit(&window);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setFont(fieldFont());
    // QLineEdit's default cap of 32767 characters would hide the overflow on longer input.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

// A plain top-level QWidget is a "filler" to AT-SPI, and tools that look for an application's frame do not
// find it; as a window it is a frame, named by its title.
QAccessibleInterface* form1Accessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(Form1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

Form1::Form1(tavrin::OverflowReport reportOverflow, QWidget* parent)
    : QWidget(parent)
    , m_reportOverflow(std::move(reportOverflow))
{
    // Before any control exists: Qt settles on an object's interface the first time anyone asks for it,
    // and it asks as soon as a control is given its accessible name.
    static std::once_flag factoriesInstalled;
    std::call_once(factoriesInstalled, [] {
        QAccessible::installFactory(form1Accessible);
        QAccessible::installFactory(tavrin::resultFieldAccessible);
    });
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" Tavrin A=1"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tavrin.xpm")));
    // No minimize and no maximize box (on X11, in the Motif hints): a window manager that honours the hints
    // offers neither, and none offers maximizing a window of fixed size.
    setWindowFlags(
        tavrin::platformWindowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A tool window (on Windows and in a page) does not end the program when closed unless told to.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(clientSize);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(windowStyleSheet));

    Text1 = makeField(*this, "Text1", tavrin::form1Layout::text1, false);

    Command1 = new QPushButton(QStringLiteral("Coder"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(tavrin::form1Layout::command1);
    // Enter in the input field must not press the button.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);

    Text2 = makeField(*this, "Text2", tavrin::form1Layout::text2, true);
    Text3 = makeField(*this, "Text3", tavrin::form1Layout::text3, true);
    Text4 = makeField(*this, "Text4", tavrin::form1Layout::text4, true);

    // The caption, and so the button's name, is the window's own word, the same in every language.
    describe(*Text1, tr("Word"), tr("The word to code, in the letters A to Z and a to z"));
    describe(*Command1, QStringLiteral("Coder"), tr("Codes the word into the three result fields"));
    describe(
        *Text2, tr("Letter sum"), tr("The word's letter sum, A=1 to Z=26, or Erreur if it holds anything but letters"));
    describe(*Text3, tr("Encoded word"), tr("The word moved thirteen letters on (ROT13), in capitals"));
    describe(*Text4, tr("Encoded letter sum"), tr("The letter sum of the encoded word"));
    m_announcer = new tavrin::ResultAnnouncer(*this);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::command1Click);
}

void Form1::command1Click()
{
    tavrin::LineEditFields fields(*Text1, *Text2, *Text3, *Text4);
    bool overflowed = false;
    try {
        tavrin::runCoderCommand(fields, m_coderState);
    } catch (const tavrin::OverflowError&) {
        // No exception may leave a Qt slot; the fields keep what was written before the overflow.
        overflowed = true;
    }
    fields.show();
    if (overflowed) {
        // After the report is dismissed, so that the focus coming back does not cut the message off.
        m_reportOverflow(*this, [this] { announceResults(); });
        return;
    }
    announceResults();
}

void Form1::announceResults()
{
    m_announcer->announce(tavrin::resultsMessage({{Text2->accessibleName(), Text2->text()},
        {Text3->accessibleName(), Text3->text()},
        {Text4->accessibleName(), Text4->text()}}));
}
