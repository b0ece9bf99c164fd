/*
 * Stops the carets' blinking after a spell without input and starts it again at the next input. A
 * filter on the application object sees the input of all its windows, and each input restarts a
 * single-shot timer whose end calls restNow. The application object must exist before
 * construction.
 */
#include "forms/qt/caret_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace forms::qt {

CaretRest::CaretRest(std::chrono::milliseconds rest) : flashTime_(QGuiApplication::styleHints()->cursorFlashTime())
{
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(rest);
    QObject::connect(&restTimer_, &QTimer::timeout, this, [this] { restNow(); });
    QCoreApplication::instance()->installEventFilter(this);
    restTimer_.start();
}

CaretRest::~CaretRest()
{
    if (resting_)
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

void CaretRest::restNow()
{
    // A direct call may come while the timer still runs; stopping it leaves no second rest
    // pending.
    restTimer_.stop();
    if (resting_)
        return;
    resting_ = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);  // the carets stop and show
}

void CaretRest::inputSeen()
{
    if (resting_) {
        resting_ = false;
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
    }
    restTimer_.start();
}

// Only the events a player makes; the filter lets every event through.
bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse moves and key releases neither end a rest nor postpone it.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        inputSeen();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace forms::qt
