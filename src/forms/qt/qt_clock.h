#pragma once

#include "forms/application.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <unordered_map>
#include <vector>

namespace forms::qt {

// The production clock: one QTimer for each armed timer of the model. A stopped timer never reaches
// the model again, even when it is stopped inside its own tick or inside a message box that ticks.
class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;
    QtClock(const QtClock&) = delete;
    QtClock& operator=(const QtClock&) = delete;

    void start(Timer& timer) override;
    void stop(Timer& timer) override;
    std::int64_t nowMs() const override;

    bool isRunning(const Timer& timer) const;

private:
    void fire(Timer& timer, QTimer* qtimer);
    void retire(QTimer* qtimer);
    void deleteRetired();

    std::unordered_map<const Timer*, QTimer*> running_;
    // Stopped QTimers wait here while a tick is on the stack, then move on to be deleted later; the
    // destructor deletes what the event loop never got to.
    std::vector<QPointer<QTimer>> retired_;
    std::vector<QPointer<QTimer>> doomed_;
    int firing_ = 0;
};

}  // namespace forms::qt
