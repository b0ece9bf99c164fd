#pragma once

#include "forms/qt/view_factory.h"
#include "game/frmRopewell.h"
#include "harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

// A run rendered on the offscreen platform and driven as a player would: mouse clicks on the widgets
// and on the canvas, keys to the widget that has the focus, virtual time in between.
struct ScreenRun {
    forms::qt::QtViewFactory factory;  // outlives the windows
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
    // Each step fails when the control has no widget to take the input, and reports a box that came otherwise
    // than scripted.
    Step click(const forms::Control& control)
    {
        const QString input = QStringLiteral("clicking ") + control.name() + QStringLiteral(" on the screen");
        auto* button = widget<QAbstractButton>(control);
        if (!button)
            return Step::failed(input + QStringLiteral(": expected a button widget; came: none"));
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return h.afterInput(input);
    }
    // A label that takes clicks is drawn by the canvas, which finds it under the mouse.
    Step clickOnCanvas(const forms::Control& label)
    {
        const QString input = QStringLiteral("clicking ") + label.name() + QStringLiteral(" on the canvas");
        QWidget* canvas = forms::qt::canvasOf(label.form());
        if (!canvas)
            return Step::failed(input + QStringLiteral(": expected the window's canvas; came: none"));
        const QPoint centre((label.absoluteLeft() + label.width() / 2) / forms::kTwipsPerPixel,
                            (label.absoluteTop() + label.height() / 2) / forms::kTwipsPerPixel);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centre);
        settle();
        return h.afterInput(input);
    }
    Step type(const forms::Control& box, const QString& text)
    {
        const QString input = QStringLiteral("typing \"") + text + QStringLiteral("\" into ") + box.name();
        auto* edit = widget<QLineEdit>(box);
        if (!edit)
            return Step::failed(input + QStringLiteral(": expected a line edit; came: none"));
        QTest::keyClicks(edit, text);
        settle();
        return h.afterInput(input);
    }
    Step enter(const forms::Control& box)
    {
        const QString input = QStringLiteral("Enter in ") + box.name() + QStringLiteral(" on the screen");
        auto* edit = widget<QLineEdit>(box);
        if (!edit)
            return Step::failed(input + QStringLiteral(": expected a line edit; came: none"));
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
        return h.afterInput(input);
    }
    // A key as the keyboard sends it: to the widget that has the focus.
    Step key(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return Step::failed(QStringLiteral("a key: expected a widget with the focus; came: none"));
        const QString input = QStringLiteral("a key to ") + QLatin1String(focus->metaObject()->className());
        QTest::keyClick(focus, key);
        settle();
        return h.afterInput(input);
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
