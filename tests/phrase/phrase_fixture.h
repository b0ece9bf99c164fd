#pragma once

#include "harness.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"
#include "screen_log.h"

#include <QTest>

#include <functional>

inline const QString kRefusal = QStringLiteral(
    "Espere, hay mínimo un carácter no permitido, revise si hay símbolos o minúsculas y quítelos.");
inline const QString kRefusalTitle = QStringLiteral("Movimiento no permitido");

// A run with the board open and disabled as "JUGAR" leaves it, and the phrase window over it.
struct WordRun : Harness {
    forms::Form& board = *session.windows.frmRopewell;
    frmWord& word = session.word();
    frmWordControls& c() { return word.controls(); }

    void open(std::int16_t indiceTema = 1)
    {
        m.Indice_Tema = indiceTema;
        board.show();
        board.setEnabled(false);
        word.show();
    }
    Step enter() { return Harness::enter(c().txtWord); }
    void expectRefusal(std::source_location where = std::source_location::current())
    {
        boxes.expect({kRefusal, kRefusalTitle, forms::MsgButtons::Ok, forms::MsgIcon::Exclamation,
                      forms::MsgAnswer::Ok, {}},
                     where);
    }
    // Still open over the disabled board, with nothing stored.
    bool waiting() const
    {
        return word.shown() && !board.enabled() && m.Frase_Secreta.isEmpty() && m.Largo_Frase == 0;
    }
};

inline const QString kConfirm = QStringLiteral("¿Está seguro?, Perderá si se equivoca.");

// A run with the board open and disabled as "!" leaves it, and the answer window over it.
struct AnswerRun : Harness {
    forms::Form& board = *session.windows.frmRopewell;
    frmWTime& answer = session.answer();
    frmWTimeControls& c() { return answer.controls(); }

    AnswerRun()
    {
        m.Respuesta_Completa = QStringLiteral("VIEJA");  // what an earlier answer left
    }
    void open()
    {
        board.show();
        board.setEnabled(false);
        answer.show();
    }
    Step enter() { return Harness::enter(c().txtWord); }
    void expectConfirmation(forms::MsgAnswer reply, std::function<void()> whileOpen = {},
                            std::source_location where = std::source_location::current())
    {
        boxes.expect({kConfirm, QStringLiteral("AVISO"), forms::MsgButtons::YesNo, forms::MsgIcon::Question,
                      reply, std::move(whileOpen)},
                     where);
    }
    void expectRefusal(std::source_location where = std::source_location::current())
    {
        boxes.expect({kRefusal, kRefusalTitle, forms::MsgButtons::Ok, forms::MsgIcon::Exclamation,
                      forms::MsgAnswer::Ok, {}},
                     where);
    }
    // Still open over the disabled board, with nothing stored.
    bool waiting() const
    {
        return answer.shown() && !board.enabled() && m.Respuesta_Completa == QStringLiteral("VIEJA")
               && m.Respuesta_Pendiente == kFalse;
    }
    // Back on the enabled board with nothing pending.
    bool cancelled() const
    {
        return !answer.loaded() && board.enabled() && board.shown()
               && m.Respuesta_Completa == QStringLiteral("VIEJA") && m.Respuesta_Pendiente == kFalse;
    }
};

template <class T>
T* named(const forms::Form& form, const QString& name)
{
    for (forms::Control* control : form.controlList())
        if (control->name() == name)
            return dynamic_cast<T*>(control);
    return nullptr;
}

// A table of designed places: each control's name with its left, top, width and height in twips.
inline void addPlaceColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("geometry");
}
inline void placeRow(const char* name, int left, int top, int width, int height)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QList<int>{left, top, width, height};
}
inline void checkPlace(const forms::Form& window)
{
    QFETCH(QString, name);
    QFETCH(QList<int>, geometry);
    const forms::Control* control = named<forms::Control>(window, name);
    QVERIFY(control);
    QCOMPARE((QList<int>{control->left(), control->top(), control->width(), control->height()}), geometry);
}

// "OK" is enabled as designed and Timer1 lags each edit by a tick: in both dialogs neither gap may let
// through an empty entry or one that begins with a space.
inline void addSubmitGapRows()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("byEnter");
    enum { None, LeadingSpace, DoubleClick };
    QTest::newRow("empty, before the first tick") << int(None) << false;
    QTest::newRow("empty, before the first tick, by Enter") << int(None) << true;
    QTest::newRow("a space typed before the text") << int(LeadingSpace) << false;
    QTest::newRow("a space typed before the text, by Enter") << int(LeadingSpace) << true;
    QTest::newRow("emptied by a double-click") << int(DoubleClick) << false;
    QTest::newRow("emptied by a double-click, by Enter") << int(DoubleClick) << true;
}

template <class Run>
void checkSubmitGap()
{
    QFETCH(int, edit);
    QFETCH(bool, byEnter);
    Run run;
    run.open();
    auto& c = run.c();
    if (edit != 0) {
        STEP(run.type(c.txtWord, QStringLiteral("OSO")));
        run.tickTimer(c.Timer1);
        if (edit == 1) {
            c.txtWord.setSelection(0, 0);
            STEP(run.type(c.txtWord, QStringLiteral(" ")));
        } else {
            run.app.dblClick(c.txtWord);
        }
    }
    QVERIFY(c.cmdOk.enabled());
    STEP(byEnter ? run.enter() : run.click(c.cmdOk));
    QVERIFY(run.waiting());
    QVERIFY(run.boxes.shown().empty());
    run.tickTimer(c.Timer1);
    QVERIFY(!c.cmdOk.enabled());
}
