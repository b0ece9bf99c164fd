/*
 * Turns the calls a form makes on its view into lines of text, each ending with the game state's
 * chosen text in brackets.
 */
#include "screen_log.h"

using namespace forms;

class ScreenLog::View : public FormView {
public:
    View(ScreenLog& log, Form& form) : log_(log), form_(form) {}
    void controlChanged(Control& control) override
    {
        if (log_.onControlChanged)
            log_.onControlChanged(control);
    }
    void formChanged() override { note(form_.enabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")); }
    void focusChanged() override {}
    void showWindow() override { note(QStringLiteral("shown")); }
    void release() override { note(QStringLiteral("released")); }

private:
    void note(const QString& what)
    {
        // The text is read through the member pointer at the moment of the call, so a later change
        // leaves earlier entries alone; without a state the brackets stay empty.
        log_.entries << form_.name() + QLatin1Char(' ') + what + QStringLiteral(" [")
                            + (log_.state ? log_.state->*log_.field : QString()) + QLatin1Char(']');
    }
    ScreenLog& log_;
    Form& form_;
};

ScreenLog::ScreenLog() = default;
ScreenLog::~ScreenLog() = default;

FormView* ScreenLog::createView(Form& form)
{
    // The log owns the view; the form gets a plain pointer.
    views_.push_back(std::make_unique<View>(*this, form));
    return views_.back().get();
}
