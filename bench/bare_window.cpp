// Reference for the start-up benchmark: the least a Qt Widgets program must do to show a window
// of the board's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench-bare"));
    window.resize(817, 353);
    window.show();
    return app.exec();
}
