// The startup floor: the smallest Qt Widgets program with a window of the same size and title.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Tavrin A=1"));
    window.setFixedSize(298, 61);
    window.show();
    return QApplication::exec();
}
