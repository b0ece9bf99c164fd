#pragma once

#include "game/module1.h"

#include <memory>

namespace forms {
class Application;
class Form;
}  // namespace forms

class frmRopewell;
class frmWord;

// The windows as the others know them: they only show, enable and unload one another.
struct Windows {
    forms::Form* frmRopewell = nullptr;
    forms::Form* frmWord = nullptr;
};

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

private:
    std::unique_ptr<::frmRopewell> board_;
    std::unique_ptr<::frmWord> word_;
};
