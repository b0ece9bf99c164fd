#pragma once

#include "assets/built_in_pictures.h"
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
    template <class W> static W* widget(const forms::Control& control)
    {
        return qobject_cast<W*>(forms::qt::widgetOf(control));
    }
    void click(const forms::Control& control)
    {
        auto* button = widget<QAbstractButton>(control);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // A label that takes clicks is drawn by the canvas, which finds it under the mouse.
    void clickOnCanvas(const forms::Control& label)
    {
        const QPoint centre((label.absoluteLeft() + label.width() / 2) / forms::kTwipsPerPixel,
                            (label.absoluteTop() + label.height() / 2) / forms::kTwipsPerPixel);
        QTest::mouseClick(forms::qt::canvasOf(label.form()), Qt::LeftButton, {}, centre);
        settle();
    }
    void type(const forms::Control& box, const QString& text)
    {
        auto* edit = widget<QLineEdit>(box);
        QVERIFY(edit);
        QTest::keyClicks(edit, text);
        settle();
    }
    void enter(const forms::Control& box)
    {
        QTest::keyClick(widget<QLineEdit>(box), Qt::Key_Return);
        settle();
    }
    // A key as the keyboard sends it: to the widget that has the focus.
    void key(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key);
        settle();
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
