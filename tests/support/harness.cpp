/*
 * Drives a windowed application from a test: input goes to controls, message boxes are answered
 * from a queue, and time moves on a virtual clock. An input method passes its action to deliver(),
 * which declines it if the run has stopped, explains a refusal, and otherwise lets afterInput()
 * look for box trouble. Boxes arrive through show() in the middle of an input, so a mismatch is
 * stored there and turned into a failed Step afterwards. That stored mismatch and QtTest's failed
 * flag are the shared state that stops further driving.
 */
#include "harness.h"

#include <QStringList>

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString place(const std::source_location& where)
{
    const QString file = QString::fromUtf8(where.file_name());
    return QStringLiteral("%1(%2)").arg(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1)).arg(where.line());
}

QString describe(const QString& prompt, const QString& title, forms::MsgButtons buttons, forms::MsgIcon icon)
{
    // Both tables are indexed by the enum's integer value, so their order must follow the
    // enumerators, and a new enumerator needs its name here.
    static const char* const buttonNames[] = {"Ok", "YesNo"};
    static const char* const iconNames[] = {"None", "Information", "Exclamation", "Question"};
    // One arg() call with all four texts substitutes them in a single pass, so a "%2" inside a
    // prompt stays as written.
    return QStringLiteral("%1, title %2, %3, %4")
        .arg(quoted(prompt), quoted(title), QLatin1String(buttonNames[int(buttons)]),
             QLatin1String(iconNames[int(icon)]));
}

QString describe(const ScriptedMessageBoxes::Expected& box)
{
    return describe(box.prompt, box.title, box.buttons, box.icon);
}

QString describe(const forms::MessageBoxRequest& request)
{
    return describe(request.prompt, request.title, request.buttons, request.icon)
           + (request.owner ? QStringLiteral(", over ") + request.owner->name() : QString());
}

// Why the run refused input to a control: what of it, or of its window, was not as input needs.
QString refusal(const forms::Application& app, const forms::Control& control)
{
    // Reasons accumulate, but each else-if names only the nearest cause: a control that is itself
    // hidden is not also reported as being in a hidden frame.
    QStringList came;
    const forms::Form& form = control.form();
    if (app.ended())
        came << QStringLiteral("the run had ended");
    if (!form.loaded())
        came << form.name() + QStringLiteral(" not loaded");
    else if (!form.enabled())
        came << form.name() + QStringLiteral(" disabled");
    if (!control.visible())
        came << QStringLiteral("hidden");
    else if (!control.shownToUser())
        came << QStringLiteral("in a hidden frame");
    if (!control.enabled())
        came << QStringLiteral("disabled");
    else if (!control.enabledForUser())
        came << QStringLiteral("in a disabled frame");
    if (came.isEmpty())
        came << QStringLiteral("a control that takes no such input");
    return QStringLiteral("expected a visible, enabled control in an enabled window; came: ") + came.join(u", ");
}

}  // namespace

Step Step::failed(const QString& what)
{
    Step step;
    step.what_ = what.toUtf8();
    // An empty text is what marks a Step as done, so a failure without a message must still get
    // one.
    if (step.what_.isEmpty())
        step.what_ = "failed";
    return step;
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    // A box that came otherwise outside every step and every scriptDone() still fails the test, and so
    // does one that was scripted and never came: the test did not walk the road it meant.
    if (auto mismatch = takeMismatch())
        QTest::qFail(qPrintable(*mismatch), mismatchWhere_.file_name(), int(mismatchWhere_.line()));
    else if (!script_.empty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("a scripted message box never came: ") + describe(script_.front().box)),
                     script_.front().where.file_name(), int(script_.front().where.line()));
}

// As a default argument, where is the caller's own line, which later failures point to.
void ScriptedMessageBoxes::expect(Expected box, std::source_location where)
{
    script_.push_back({std::move(box), where});
}

forms::MsgAnswer ScriptedMessageBoxes::show(const forms::MessageBoxRequest& request)
{
    shown_.push_back(request);
    // Answer for a box with no usable script entry: No to a question, Ok otherwise.
    const forms::MsgAnswer unscripted =
        request.buttons == forms::MsgButtons::YesNo ? forms::MsgAnswer::No : forms::MsgAnswer::Ok;
    if (mismatch_)
        return unscripted;  // the run stopped at the first box that came otherwise
    if (script_.empty()) {
        mismatch_ = QStringLiteral("an unscripted message box came: ") + describe(request);
        mismatchWhere_ = std::source_location::current();  // no line of the test expected it
        return unscripted;
    }
    // The entry leaves the queue before whileOpen runs, so a box that opens during it meets the
    // next entry, and the local copy outlives any change to the queue.
    Scripted scripted = std::move(script_.front());
    script_.pop_front();
    const Expected& box = scripted.box;
    if (box.prompt != request.prompt || box.title != request.title || box.buttons != request.buttons
        || box.icon != request.icon) {
        mismatch_ = QStringLiteral("the message box expected at %1 came otherwise\n   expected: %2\n   came:     %3")
                        .arg(place(scripted.where), describe(box), describe(request));
        mismatchWhere_ = scripted.where;
        return box.answer;  // the windows go on as the test meant; the harness drives nothing more
    }
    // The callback may drive the harness itself; a check that fails in it makes stopped() true for
    // the steps that follow.
    if (box.whileOpen)
        box.whileOpen();
    return box.answer;
}

Step ScriptedMessageBoxes::scriptDone()
{
    if (auto mismatch = takeMismatch())
        return Step::failed(*mismatch);
    if (!script_.empty())
        return Step::failed(QStringLiteral("%1 scripted message box(es) never came, the first expected at %2: %3")
                                .arg(script_.size())
                                .arg(place(script_.front().where), describe(script_.front().box)));
    return {};
}

std::optional<QString> ScriptedMessageBoxes::takeMismatch()
{
    // Hands the mismatch out once but leaves mismatch_ set, so mismatched() stays true and the
    // harness stays stopped after the report.
    if (!mismatch_ || reported_)
        return std::nullopt;
    reported_ = true;
    return mismatch_;
}

double FixedRandom::next()
{
    // Values are used up from the front, then 0.0 repeats: {0.2, 0.7} gives 0.2, 0.7, 0.0, 0.0.
    if (values.empty())
        return 0.0;
    const double value = values.front();
    values.pop_front();
    return value;
}

Harness::Harness() = default;
Harness::~Harness() = default;

void Harness::tick(int ms)
{
    if (stopped())
        return;
    // The change is announced before the clock moves, so timers affected by the test's own writes
    // are reconsidered before this time passes.
    app.noteChange();
    clock.advance(ms);
}

void Harness::openBoard()
{
    // Both fields are set before show(), so code that runs as the window opens already finds them.
    m.Turno = 1;
    m.Indice_Tema = 1;
    session.windows.frmRopewell->show();
}

Step Harness::stoppedBefore(const QString& input)
{
    // A mismatch not yet reported is the real cause and goes first; the general text serves when
    // it was already taken or a check failed.
    if (auto mismatch = boxes.takeMismatch())
        return Step::failed(*mismatch);
    return Step::failed(input + QStringLiteral(": not done, the test had already failed"));
}

Step Harness::afterInput(const QString& input)
{
    if (auto mismatch = boxes.takeMismatch())
        return Step::failed(input + QStringLiteral(": ") + *mismatch);
    // Reached with a failed check, or with a mismatch already taken by a step inside whileOpen.
    if (stopped())
        return stoppedBefore(input);
    return {};
}

namespace {

// One input to a control, described before it is given (a handler may unload the window and the control): refused,
// it fails with why; taken, with what the boxes it brought made of it.
Step deliver(Harness& run, const QString& input, const forms::Control& control, const std::function<bool()>& taken)
{
    if (run.stopped())
        return run.stoppedBefore(input);
    if (!taken())
        return Step::failed(input + QStringLiteral(": ") + refusal(run.app, control));
    return run.afterInput(input);
}

}  // namespace

Step Harness::type(forms::TextBox& box, const QString& text)
{
    // Stops at the first refused character, leaving the earlier ones delivered; "12" sends codes
    // 49 and 50, and an empty text sends nothing and counts as taken.
    return deliver(*this, QStringLiteral("typing %1 into %2").arg(quoted(text), box.name()), box, [&] {
        for (QChar ch : text)
            if (!app.keyPress(box, std::int16_t(ch.unicode())))
                return false;
        return true;
    });
}

Step Harness::click(forms::Control& control)
{
    return deliver(*this, QStringLiteral("clicking ") + control.name(), control, [&] { return app.click(control); });
}

Step Harness::paste(forms::TextBox& box, const QString& text)
{
    return deliver(*this, QStringLiteral("pasting %1 into %2").arg(quoted(text), box.name()), box,
                   [&] { return app.editText(box, text, int(text.size())); });
}

Step Harness::enter(forms::TextBox& box)
{
    return deliver(*this, QStringLiteral("Enter in ") + box.name(), box,
                   [&] { return app.keyPress(box, forms::kKeyEnter); });
}
