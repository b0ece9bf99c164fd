#pragma once

#include "game/module1.h"
#include "windows.h"

#include <memory>

namespace forms {
class Application;
}

class frmRopewell;
class frmWord;
class frmWTime;

// Every window of the run and the one game state they share.
class Session {
public:
    explicit Session(forms::Application& app);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the first window of the run.
    void start();

    Module1 module1;
    Windows windows;

    ::frmRopewell& board() { return *board_; }
    ::frmWord& word() { return *word_; }
    ::frmWTime& answer() { return *answer_; }

private:
    std::unique_ptr<::frmRopewell> board_;
    std::unique_ptr<::frmWord> word_;
    std::unique_ptr<::frmWTime> answer_;
};
