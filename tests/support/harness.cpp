/*
 * Plays the user for a test: keys and clicks go through the application's own input handling, and
 * message boxes and random draws are served from queues in order. Mismatches go to QTest::qFail,
 * which records the failure and returns, so the code after it still runs.
 */
#include "harness.h"

#include <QTest>

forms::MsgAnswer ScriptedMessageBoxes::show(const forms::MessageBoxRequest& request)
{
    shown_.push_back(request);
    if (script_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted message box: ") + request.prompt), __FILE__, __LINE__);
        // The caller still needs an answer after the failure: No for a Yes/No box, Ok for the
        // others.
        return request.buttons == forms::MsgButtons::YesNo ? forms::MsgAnswer::No : forms::MsgAnswer::Ok;
    }
    // Taken off the queue before whileOpen runs, so a box opened from that callback is matched
    // against the next entry.
    Expected box = std::move(script_.front());
    script_.pop_front();
    if (box.prompt != request.prompt || box.title != request.title || box.buttons != request.buttons
        || box.icon != request.icon)
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + request.title + QStringLiteral(" / ")
                                + request.prompt),
                     __FILE__, __LINE__);
    if (box.whileOpen)
        box.whileOpen();
    return box.answer;
}

double FixedRandom::next()
{
    // front() on an empty deque is undefined, so an exhausted list yields 0.0.
    if (values.empty())
        return 0.0;
    const double value = values.front();
    values.pop_front();
    return value;
}

Harness::Harness() = default;
Harness::~Harness() = default;

void Harness::openBoard()
{
    m.Turno = 1;
    m.Indice_Tema = 1;
    session.windows.frmRopewell->show();
}

void Harness::type(forms::TextBox& box, const QString& text)
{
    for (QChar ch : text)
        if (!app.keyPress(box, std::int16_t(ch.unicode())))
            QTest::qFail(qPrintable(QStringLiteral("cannot type into ") + box.name()), __FILE__, __LINE__);
}

void Harness::click(forms::Control& control)
{
    if (!app.click(control))
        QTest::qFail(qPrintable(QStringLiteral("cannot click ") + control.name()), __FILE__, __LINE__);
}
