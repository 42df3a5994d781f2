#include "form1.h"

#include "coder_command.h"
#include "line_edit_fields.h"
#include "twips.h"

#include <QFont>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

using tavrin::rectFromTwips;

constexpr QSize clientSize = tavrin::sizeFromTwips(4470, 915);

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
    auto* field = new QLineEdit(&window);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setFont(fieldFont());
    field->setReadOnly(readOnly);
    // QLineEdit's default cap of 32767 characters would hide the overflow on longer input.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

} // namespace

Form1::Form1(tavrin::OverflowReport reportOverflow, QWidget* parent)
    : QWidget(parent)
    , m_reportOverflow(std::move(reportOverflow))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(" Tavrin A=1"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tavrin.xpm")));
    // A fixed tool window: a close box only. Qt::Tool drops WA_QuitOnClose, which this, the only window,
    // needs for closing it to end the program.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(clientSize);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(windowStyleSheet));

    Text1 = makeField(*this, "Text1", rectFromTwips(60, 60, 2775, 360), false);

    Command1 = new QPushButton(QStringLiteral("Coder"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rectFromTwips(2910, 270, 555, 375));
    // Enter in the input field must not press the button.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);

    Text2 = makeField(*this, "Text2", rectFromTwips(3540, 60, 885, 375), true);
    Text3 = makeField(*this, "Text3", rectFromTwips(60, 510, 2775, 345), true);
    Text4 = makeField(*this, "Text4", rectFromTwips(3540, 480, 885, 375), true);

    describe(*Text1, QStringLiteral("Word"), QStringLiteral("The word to code, in the letters A to Z and a to z"));
    describe(*Command1, QStringLiteral("Coder"), QStringLiteral("Codes the word into the three result fields"));
    describe(*Text2,
        QStringLiteral("Letter sum"),
        QStringLiteral("The word's letter sum, A=1 to Z=26, or Erreur if it holds anything but letters"));
    describe(*Text3,
        QStringLiteral("Encoded word"),
        QStringLiteral("The word moved thirteen letters on (ROT13), in capitals"));
    describe(*Text4, QStringLiteral("Encoded letter sum"), QStringLiteral("The letter sum of the encoded word"));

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
    if (overflowed)
        m_reportOverflow(*this);
}
