#pragma once

#include "forms/watched.h"
#include "game/module1.h"
#include "windows.h"

#include <memory>

namespace forms {
class Application;
}

class frmRopewell;
class frmWord;
class frmWTime;
class frmInicio;
class frmMenu;
class frmDiseno;
class frmAyuda;
class frmAcerca;

// Every window of the run and the one game state they share.
class Session {
public:
    explicit Session(forms::Application& app);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the first window of the run, the splash, and nothing else.
    void start();

    Module1 module1;
    Windows windows;

    ::frmRopewell& board() { return *board_; }
    ::frmWord& word() { return *word_; }
    ::frmWTime& answer() { return *answer_; }
    ::frmInicio& splash() { return *splash_; }
    ::frmMenu& players() { return *players_; }
    ::frmDiseno& design() { return *design_; }
    ::frmAyuda& help() { return *help_; }
    ::frmAcerca& about() { return *about_; }

private:
    forms::Application& app_;
    // Module1 is written by handlers directly, so the ticks compare it.
    forms::WatchedValue<Module1> module1Watch_{module1};
    std::unique_ptr<::frmRopewell> board_;
    std::unique_ptr<::frmWord> word_;
    std::unique_ptr<::frmWTime> answer_;
    std::unique_ptr<::frmInicio> splash_;
    std::unique_ptr<::frmMenu> players_;
    std::unique_ptr<::frmDiseno> design_;
    std::unique_ptr<::frmAyuda> help_;
    std::unique_ptr<::frmAcerca> about_;
};
