// What the widget of a text box edits by itself reaches the model as the box would take it: a paste keeps
// the text already there, the Delete key deletes and types nothing.
#include "game/frmRopewell.h"
#include "phrase/frmWord.h"
#include "screen_run.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace forms;

namespace {

// The phrase box of the window the board's "JUGAR" opens, with the caret where the player put it.
struct PhraseBox : ScreenRun {
    frmWord& word = h.session.word();
    TextBox& box() { return word.controls().txtWord; }
    QLineEdit* edit() { return widget<QLineEdit>(box()); }

    // The phrase window that "JUGAR" opened, with typed in its box.
    Step open(const QString& typed)
    {
        openBoard();
        PASS_ON(click(h.session.board().controls().cmdGame));
        QApplication::setActiveWindow(qt::windowOf(word));
        settle();
        return type(box(), typed);
    }
};

}  // namespace

class tst_edits_on_screen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Forty letters typed, the caret at the start, a paste of five: two of them fit, before the forty.
    void aPasteBeforeTypedTextKeepsIt()
    {
        const QString typed = QStringLiteral("EL MOTOR DE LA LANCHA ARRANCA CON FUERZA");
        QCOMPARE(typed.size(), 40);
        PhraseBox run;
        STEP(run.open(typed));
        QCOMPARE(run.box().text(), typed);
        QTest::keyClick(run.edit(), Qt::Key_Home);
        QGuiApplication::clipboard()->setText(QStringLiteral("HOLA "));
        QTest::keyClick(run.edit(), Qt::Key_V, Qt::ControlModifier);
        run.settle();
        QCOMPARE(run.box().text(), QStringLiteral("HO") + typed);
        QCOMPARE(run.edit()->text(), run.box().text());
        QCOMPARE(run.edit()->cursorPosition(), 2);
    }

    // On X11 the Delete key comes with the DEL character as its text.
    void theDeleteKeyDeletesTheNextCharacter()
    {
        PhraseBox run;
        STEP(run.open(QStringLiteral("SOLES")));
        QTest::keyClick(run.edit(), Qt::Key_Home);
        QTest::keyClick(run.edit(), Qt::Key_Right);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QApplication::sendEvent(run.edit(), &press);
        QApplication::sendEvent(run.edit(), &release);
        run.settle();
        QCOMPARE(run.box().text(), QStringLiteral("SLES"));
        QCOMPARE(run.edit()->text(), QStringLiteral("SLES"));
        QCOMPARE(run.edit()->cursorPosition(), 1);
    }
};

QTEST_MAIN(tst_edits_on_screen)
#include "tst_edits_on_screen.moc"
