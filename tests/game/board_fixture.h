#pragma once

#include "game/frmRopewell.h"
#include "harness.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"

#include <QTest>

#include <functional>
#include <source_location>

// A run with the board open, and the few moves of a game that the board tests need.
struct BoardRun : Harness {
    frmRopewell& board = session.board();
    frmRopewellControls& c() { return board.controls(); }
    frmWTime& answerWindow() { return session.answer(); }

    void open(std::int16_t players = 1)
    {
        m.Jugadores = players;
        openBoard();
    }

    // The board unloaded and shown again in one event, as a new game does.
    void reload()
    {
        forms::Application::Dispatch event(app);
        board.unload();
        board.show();
    }

    // The phrase window that "JUGAR" opened takes the phrase as a player gives it: typed, its counter's tick,
    // then its OK, which hands the phrase and the board back.
    Step handOver(const QString& phrase)
    {
        frmWordControls& w = session.word().controls();
        PASS_ON(type(w.txtWord, phrase));
        tickTimer(w.Timer1);
        return click(w.cmdOk);
    }
    // ... or drawn by "AL AZAR" from the window's theme with the random value r, which makes it a drawn
    // phrase whose theme the board confirms by itself.
    Step handOverDrawn(double r)
    {
        frmWordControls& w = session.word().controls();
        random.values = {r};
        PASS_ON(click(w.Option2));
        tickTimer(w.Timer1);
        return click(w.cmdOk);
    }

    // "JUGAR", a typed phrase, the layout tick and the players' theme confirmation.
    Step startGame(const QString& phrase, std::int16_t players = 1)
    {
        open(players);
        PASS_ON(click(c().cmdGame));
        PASS_ON(handOver(phrase));
        tickTimer(c().tmrWord);
        return click(c().cmdConfirm);
    }

    // A letter typed, the permit's tick, then OK.
    Step guess(const QString& letter)
    {
        PASS_ON(type(c().txtLetter, letter));
        tickTimer(c().tmrPermit);
        return click(c().cmdOk);
    }

    // "!" or "+", the answer typed, "OK" and Yes: the answer is pending from here.
    Step confirmAnswer(const QString& text, bool plus = false, std::function<void()> whileOpen = {},
                       std::source_location where = std::source_location::current())
    {
        PASS_ON(click(plus ? c().cmdMore2 : c().cmdMore));
        PASS_ON(type(answerWindow().controls().txtWord, text));
        tickTimer(answerWindow().controls().Timer1);
        boxes.expect({frmWTime::confirmationPrompt(), QStringLiteral("AVISO"), forms::MsgButtons::YesNo, forms::MsgIcon::Question,
                      forms::MsgAnswer::Yes, std::move(whileOpen)},
                     where);
        PASS_ON(click(answerWindow().controls().cmdOk));
        PASS_ON(boxes.scriptDone());
        if (answerWindow().loaded())
            return Step::failed(QStringLiteral("the answer window: expected it gone after Yes; came: still loaded"));
        return {};
    }

    QString strikes()
    {
        QString row;
        for (int k = 1; k <= 8; ++k)
            row += c().lblStrike(k).caption().isEmpty() ? QStringLiteral("_") : c().lblStrike(k).caption();
        return row;
    }

    QString uncovered()
    {
        QString cells;
        for (int i = 1; i <= 42; ++i)
            if (c().lnLetter(i).visible())
                cells += c().lblLetter(i).visible() ? c().lblLetter(i).caption() : QStringLiteral("_");
        return cells;
    }
};
