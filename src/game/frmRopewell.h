#pragma once

#include "forms/form.h"
#include "game/frmRopewellControls.h"
#include "game/module1.h"
#include "windows.h"

#include <cstdint>

// The board's own fields, everything its handlers keep between events; they outlive the controls, and
// only the load resets some of them. A tick reads nothing else but the controls and Module1.
struct frmRopewellVars {
    QString Caracter_Frase;
    QString Letra_Probada;
    QString Letra_Actual;
    std::int16_t Letras_Descubiertas = 0;
    std::int16_t Letra_Encontrada = 0;  // 1 = true here, not -1
    std::int16_t Largo_Alfa = 0;
    std::int16_t Posicion_Alfa = 0;
    std::int16_t Paso = 0;
    std::int16_t Letra_Repetida = kFalse;
    // The letters tried in this game, in order.
    QString txtAlfa;

    bool operator==(const frmRopewellVars&) const = default;
};

// The game board: strike row, letter entry, theme row, the 42 letter cells, the gallows, the turn
// display, the status caption and the board's menus. Its timers poll Module1 and its own fields.
class frmRopewell : public forms::FormWith<frmRopewellControls, frmRopewellVars> {
public:
    frmRopewell(forms::Application& app, Module1& state, const Windows& others);

    // The 64 characters the letter box may submit: A to Z, Ñ, a to z, ñ, 0 to 9.
    static bool isAllowedLetter(const QString& text);

protected:
    void designForm() override;
    void Form_Load() override;

private:
    void wireHandlers();

    // frmRopewell.cpp: the phrase layout and the theme refresh.
    void tmrWord_Timer();
    void tmrTheme_Timer();

    // frmRopewell_start.cpp: the game start and the theme confirmation.
    void cmdGame_Click();
    void cmdConfirm_Click();
    void txtTheme_KeyPress(std::int16_t& KeyAscii);
    void txtTheme_DblClick();
    void tmrAuto_Timer();

    // frmRopewell_guess.cpp: the letter permit, the letter guess with its strikes, the turn.
    void tmrPermit_Timer();
    void cmdOk_Click();
    void txtLetter_KeyPress(std::int16_t& KeyAscii);
    void cmdReLetra_Click();
    void cmdStrikes_Click();
    bool lastStrikeWritten() const;
    void tmrStrike_Timer();
    void stopStrikeFlash();
    void cmdWin_Click();
    void tmrPlay_Timer();

    // frmRopewell_menus.cpp: "NUEVO JUEGO" and the menu commands.
    void mnuMenuNew_Click();
    void cmdNewGame_Click();
    void mnuMenuBack_Click();
    void mnuMenuTheme_Click();
    void mnuMenuExit_Click();
    void mnuMenuColors_Click();
    void mnuHelpAyuda_Click();
    void mnuHelpAbout_Click();

    // frmRopewell_hints.cpp: the step hints.
    void tmrPasos_Timer();
    void mnuMenuLessons_Click();

    // frmRopewell_caption.cpp: the status caption's animation.
    void tmrSusp_Timer();
    void mnuMenuTime_Click();

    // frmRopewell_verdict.cpp: the whole answer, its launchers and its verdict.
    void cmdMore_Click();
    void cmdMore2_Click();
    void judgeWholeAnswer();

    // frmRopewell_end.cpp: the figure, the victory and the death.
    enum class Scheme { Victory, Death };
    static forms::Color schemeColor(forms::Color designed, Scheme scheme);
    void paintMarkers(Scheme scheme);
    void paintInputs(Scheme scheme);
    void showVictory();
    void tmrRopewell_Timer();
    void deathSequence();

    // frmRopewell_painter.cpp: the letter cells in the chosen design.
    void tmrDiseno_Timer();

    Module1& module1;
    const Windows& windows;
};
