#include "session.h"

#include "forms/application.h"
#include "game/frmRopewell.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"

Session::Session(forms::Application& app)
    : board_(std::make_unique<::frmRopewell>(app, module1, windows)),
      word_(std::make_unique<::frmWord>(app, module1, windows)),
      answer_(std::make_unique<::frmWTime>(app, module1, windows))
{
    windows.frmRopewell = board_.get();
    windows.frmWord = word_.get();
    windows.frmWTime = answer_.get();
}

Session::~Session() = default;

// Until the splash and player-count windows exist, the run opens the board as "CONTINUAR>>>" would.
void Session::start()
{
    module1.Turno = 1;
    module1.Indice_Tema = 1;
    board_->show();
}
