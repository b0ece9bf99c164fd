#include "assets/built_in_pictures.h"
#include "forms/application.h"
#include "forms/qt/caret_rest.h"
#include "forms/qt/look.h"
#include "forms/qt/qt_clock.h"
#include "forms/qt/qt_message_boxes.h"
#include "forms/qt/view_factory.h"
#include "forms/system_random.h"
#include "session.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// While QApplication is being built, Qt's messages are held back: when no display can be reached Qt
// ends the process with a fatal message (and, before it, a few lines of advice), and the player should
// read one clear line instead.
bool constructingApplication = false;
QStringList heldMessages;
QtMessageHandler defaultHandler = nullptr;

void startUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!constructingApplication) {
        defaultHandler(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        std::fputs("ropewell: no hay pantalla gráfica disponible (DISPLAY no está definido o no responde)\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append(qFormatLogMessage(type, context, message));
}

}  // namespace

int main(int argc, char** argv)
{
    // The first text laid out makes fontconfig read its whole configuration, most of what the first
    // window costs to show; it is read while the connection to the display is made instead.
    std::thread fontConfiguration([] { FcInit(); });

    defaultHandler = qInstallMessageHandler(startUpMessageHandler);
    constructingApplication = true;
    QApplication qapp(argc, argv);
    constructingApplication = false;
    for (const QString& message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    heldMessages.clear();

    forms::qt::applyLook();
    forms::qt::CaretRest caretRest;
    QApplication::setQuitOnLastWindowClosed(false);  // the run ends when the model says so
    QTranslator qtTranslation;
    if (qtTranslation.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslation);

    // The pictures and the view factory outlive the windows they render, the clock the timers it drives.
    assets::BuiltInPictures pictures;
    forms::qt::QtViewFactory views(pictures);
    forms::qt::QtClock clock;
    clock.setTraceWakeUps(qEnvironmentVariable("ROPEWELL_TRACE_CLOCK") == QLatin1String("1"));
    forms::qt::QtMessageBoxes messageBoxes;
    forms::SystemRandom random;
    forms::Application app(clock, messageBoxes, random);
    app.setViewFactory(&views);
    app.onEnded = [] { QCoreApplication::exit(0); };

    fontConfiguration.join();
    Session session(app);
    session.start();
    if (app.ended())
        return 0;
    return QApplication::exec();
}
