// Reference for the start-up benchmark: a window of the board's client size that shows one label in the
// game's font, so that the cost of the font stack, which any window with text pays, is in the reference.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench-text"));
    window.resize(817, 353);
    QLabel label(QStringLiteral("JUGAR"), &window);
    label.setFont(QFont(QStringLiteral("Calibri"), 14));
    label.move(596, 300);
    window.show();
    return app.exec();
}
