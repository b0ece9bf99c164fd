// Reference for the start-up benchmark: the least a Qt Widgets program must do to show a window
// of the size of the game's first window, its splash.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bench-bare"));
    window.resize(441, 313);
    window.show();
    return app.exec();
}
