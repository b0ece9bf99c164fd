#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace forms::qt {

// A focused box's caret blinks while someone types or clicks; after a rest without input it shows
// steadily, and blinks again at the next key or click, as a desktop's text fields do. Without it a
// waiting game would wake twice a second for the caret alone. The blink follows the application's
// cursor flash time, which this sets to 0 (no blinking) while at rest and gives back afterwards.
class CaretRest : public QObject {
public:
    explicit CaretRest(std::chrono::milliseconds rest = std::chrono::seconds(10));
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

    bool resting() const { return resting_; }
    // The rest that the next key or click would end is on its way.
    bool restPending() const { return restTimer_.isActive(); }
    std::chrono::milliseconds restDelay() const { return restTimer_.intervalAsDuration(); }
    // What the end of the delay does.
    void restNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void inputSeen();

    QTimer restTimer_;
    int flashTime_;  // the blink as the desktop set it
    bool resting_ = false;
};

}  // namespace forms::qt
