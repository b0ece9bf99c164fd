// Reference for the start-up benchmark: a window of the size of the game's first window, its splash,
// that shows one label in the splash's font, so that the cost of the font stack, which any window with
// text pays, is in the reference.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bench-text"));
    window.resize(441, 313);
    QLabel label(QStringLiteral("ROPEWELL Tevanor"), &window);
    QFont font(QStringLiteral("Comic Sans MS"), 24);
    font.setBold(true);
    label.setFont(font);
    label.move(16, 8);
    window.show();
    return app.exec();
}
