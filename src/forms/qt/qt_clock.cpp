#include "forms/qt/qt_clock.h"

#include <QDateTime>

#include <algorithm>

namespace forms::qt {

QtClock::QtClock() = default;

QtClock::~QtClock()
{
    for (auto& [timer, qtimer] : running_)
        delete qtimer;
    for (const auto* list : {&retired_, &doomed_})
        for (const QPointer<QTimer>& qtimer : *list)
            delete qtimer.data();
}

void QtClock::start(Timer& timer)
{
    stop(timer);
    auto* qtimer = new QTimer;
    qtimer->setTimerType(Qt::CoarseTimer);
    qtimer->setInterval(timer.interval());
    QObject::connect(qtimer, &QTimer::timeout, qtimer, [this, &timer, qtimer] { fire(timer, qtimer); });
    running_.emplace(&timer, qtimer);
    qtimer->start();
}

void QtClock::stop(Timer& timer)
{
    const auto it = running_.find(&timer);
    if (it == running_.end())
        return;
    QTimer* qtimer = it->second;
    running_.erase(it);
    qtimer->stop();
    qtimer->disconnect();
    retire(qtimer);
}

bool QtClock::isRunning(const Timer& timer) const { return running_.count(&timer) != 0; }

std::int64_t QtClock::nowMs() const { return QDateTime::currentMSecsSinceEpoch(); }

void QtClock::fire(Timer& timer, QTimer* qtimer)
{
    const auto it = running_.find(&timer);
    if (it == running_.end() || it->second != qtimer)
        return;  // stopped, or started anew, since this timeout was emitted
    ++firing_;
    timer.form().app().fireTimer(timer);
    if (--firing_ == 0)
        deleteRetired();
}

// A QTimer may be stopped from inside its own timeout, or from a tick that a message box runs inside
// another tick: it is never deleted while a tick is on the stack.
void QtClock::retire(QTimer* qtimer)
{
    retired_.emplace_back(qtimer);
    if (firing_ == 0)
        deleteRetired();
}

void QtClock::deleteRetired()
{
    doomed_.erase(std::remove_if(doomed_.begin(), doomed_.end(), [](const QPointer<QTimer>& t) { return t.isNull(); }),
                  doomed_.end());
    for (const QPointer<QTimer>& qtimer : retired_) {
        if (qtimer) {
            qtimer->deleteLater();
            doomed_.push_back(qtimer);
        }
    }
    retired_.clear();
}

}  // namespace forms::qt
