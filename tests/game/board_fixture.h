#pragma once

#include "game/frmRopewell.h"
#include "harness.h"
#include "phrase/frmWord.h"

#include <QTest>

// A run with the board open, and the few moves of a game that the board tests need.
struct BoardRun : Harness {
    frmRopewell& board = session.board();
    frmRopewellControls& c() { return board.controls(); }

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

    // What the phrase window hands back when it accepts a phrase.
    void storePhrase(const QString& phrase, bool drawn = false)
    {
        m.Largo_Frase = std::int16_t(phrase.size());
        m.Frase_Secreta = phrase;
        m.Total_Letras = std::int16_t(phrase.size() - phrase.count(QLatin1Char(' ')));
        if (drawn)
            m.Tema_Automatico = kTrue;
        session.word().unload();
        board.setEnabled(true);
        board.show();
    }

    // "JUGAR", a typed phrase, the layout tick and the players' theme confirmation.
    Step startGame(const QString& phrase, std::int16_t players = 1)
    {
        open(players);
        PASS_ON(click(c().cmdGame));
        storePhrase(phrase);
        tick(100);
        return click(c().cmdConfirm);
    }

    // A letter typed, the permit's tick, then OK.
    Step guess(const QString& letter)
    {
        PASS_ON(type(c().txtLetter, letter));
        tick(100);
        return click(c().cmdOk);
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
