/*
 * Builds the windows of the run around one shared Module1 and one table of window pointers, then
 * opens the splash. The windows given the table receive it before it is filled, so their
 * constructors must not follow its pointers.
 */
#include "session.h"

#include "forms/application.h"
#include "game/frmRopewell.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"
#include "shell/frmAcerca.h"
#include "shell/frmAyuda.h"
#include "shell/frmDiseno.h"
#include "shell/frmInicio.h"
#include "shell/frmMenu.h"

Session::Session(forms::Application& app)
    : app_(app),
      board_(std::make_unique<::frmRopewell>(app, module1, windows)),
      word_(std::make_unique<::frmWord>(app, module1, windows)),
      answer_(std::make_unique<::frmWTime>(app, module1, windows)),
      splash_(std::make_unique<::frmInicio>(app, module1, windows)),
      players_(std::make_unique<::frmMenu>(app, module1, windows)),
      design_(std::make_unique<::frmDiseno>(app, module1, windows)),
      help_(std::make_unique<::frmAyuda>(app)),
      about_(std::make_unique<::frmAcerca>(app))
{
    windows.frmRopewell = board_.get();
    windows.frmWord = word_.get();
    windows.frmWTime = answer_.get();
    windows.frmInicio = splash_.get();
    windows.frmMenu = players_.get();
    windows.frmDiseno = design_.get();
    windows.frmAyuda = help_.get();
    windows.frmAcerca = about_.get();
    app_.watch(module1Watch_);
}

// The watch is withdrawn here because this body runs before any member is destroyed; the windows
// then go before module1, which is declared ahead of them.
Session::~Session() { app_.unwatch(module1Watch_); }

void Session::start() { splash_->show(); }
