/*
 * Gives each form a view that only logs its showing and release and passes control changes on to
 * the test's callback.
 */
#include "show_log.h"

namespace {

class LoggedView : public forms::FormView {
public:
    LoggedView(ShowLog& log, const QString& name) : log_(log), name_(name) {}
    void controlChanged(forms::Control& control) override
    {
        if (log_.onControlChanged)
            log_.onControlChanged(control);
    }
    void formChanged() override {}
    void focusChanged() override {}
    void showWindow() override { log_.entries << name_ + QStringLiteral(" shown"); }
    void release() override { log_.entries << name_ + QStringLiteral(" released"); }

private:
    ShowLog& log_;
    // A copy, so logging a release does not need the form.
    QString name_;
};

}  // namespace

forms::FormView* ShowLog::createView(forms::Form& form)
{
    views_.push_back(std::make_unique<LoggedView>(*this, form.name()));
    // Stays valid as the vector grows, since only the unique_ptrs move.
    return views_.back().get();
}
