#pragma once

#include "assets/built_in_pictures.h"
#include "forms/qt/view_factory.h"
#include "game/frmRopewell.h"
#include "harness.h"
#include "phrase/frmWord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

// A run rendered on the offscreen platform and driven as a player would: mouse clicks on the widgets
// and on the canvas, keys to the widget that has the focus, virtual time in between.
struct ScreenRun {
    assets::BuiltInPictures pictures;  // these two outlive the windows
    forms::qt::QtViewFactory factory{pictures};
    Harness h;

    ScreenRun() { h.app.setViewFactory(&factory); }

    static void settle() { QCoreApplication::processEvents(); }
    void tick(int ms)
    {
        h.tick(ms);
        settle();
    }
    void tickTimer(const forms::Timer& timer, int times = 1) { tick(timer.interval() * times); }
    template <class W> static W* widget(const forms::Control& control)
    {
        return qobject_cast<W*>(forms::qt::widgetOf(control));
    }
    // Input to a widget of the screen: none there fails the step; what the input brought is checked as in the
    // harness's own steps.
    template <class Act>
    Step deliver(QWidget* target, const QString& input, const char* expected, Act act)
    {
        if (!target)
            return Step::failed(input + QStringLiteral(": expected %1; came: none").arg(QLatin1String(expected)));
        act(target);
        settle();
        return h.afterInput(input);
    }
    Step click(const forms::Control& control)
    {
        return deliver(widget<QAbstractButton>(control), QStringLiteral("clicking %1 on the screen").arg(control.name()),
                       "a button widget", [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); });
    }
    // A label that takes clicks is drawn by the canvas, which finds it under the mouse.
    Step clickOnCanvas(const forms::Control& label)
    {
        const QPoint centre((label.absoluteLeft() + label.width() / 2) / forms::kTwipsPerPixel,
                            (label.absoluteTop() + label.height() / 2) / forms::kTwipsPerPixel);
        return deliver(forms::qt::canvasOf(label.form()), QStringLiteral("clicking %1 on the canvas").arg(label.name()),
                       "the window's canvas",
                       [&](QWidget* canvas) { QTest::mouseClick(canvas, Qt::LeftButton, {}, centre); });
    }
    Step type(const forms::Control& box, const QString& text)
    {
        return deliver(widget<QLineEdit>(box), QStringLiteral("typing \"%1\" into %2").arg(text, box.name()),
                       "a line edit", [&](QWidget* edit) { QTest::keyClicks(edit, text); });
    }
    Step enter(const forms::Control& box)
    {
        return deliver(widget<QLineEdit>(box), QStringLiteral("Enter in %1 on the screen").arg(box.name()),
                       "a line edit", [](QWidget* edit) { QTest::keyClick(edit, Qt::Key_Return); });
    }
    // A key as the keyboard sends it: to the widget that has the focus.
    Step key(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        const QString input =
            QStringLiteral("a key to %1").arg(focus ? QLatin1String(focus->metaObject()->className()) : QLatin1String("?"));
        return deliver(focus, input, "a widget with the focus", [key](QWidget* target) { QTest::keyClick(target, key); });
    }
    // The phrase window's entry taken by Enter after its counter's tick, as a player hands it over.
    Step enterPhrase()
    {
        auto& word = h.session.word();
        tickTimer(word.controls().Timer1);
        PASS_ON(enter(word.controls().txtWord));
        if (word.loaded())
            return Step::failed(QStringLiteral("the phrase window: expected it gone after Enter; came: still loaded"));
        return {};
    }
    void openBoard()
    {
        h.openBoard();
        settle();
    }
    static QImage canvas(const forms::Form& form) { return forms::qt::canvasOf(form)->grab().toImage(); }
};

// ... with the board open as "CONTINUAR>>>" leaves it.
struct BoardScreenRun : ScreenRun {
    frmRopewell& board = h.session.board();

    BoardScreenRun() { openBoard(); }
};
