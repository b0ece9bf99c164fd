// Reference for the idle figures: the bare window with one Qt timer on the production clock's 20 ms grid
// that does nothing, so that the cost of the wake-ups alone, which depends on the machine, is in the table.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bench-grid"));
    window.resize(441, 313);
    window.show();
    QTimer grid;
    grid.setTimerType(Qt::PreciseTimer);
    QObject::connect(&grid, &QTimer::timeout, [] {});
    grid.start(20);
    return app.exec();
}
