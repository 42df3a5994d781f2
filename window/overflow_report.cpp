#include "overflow_report.h"

#include <QMessageBox>
#include <QWidget>

namespace tavrin {

void showOverflowMessage(QWidget& window)
{
    QMessageBox::critical(&window, window.windowTitle(), QStringLiteral("Overflow"));
}

} // namespace tavrin
