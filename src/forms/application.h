#pragma once

#include "forms/clock.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/form_view.h"  // what the view factory makes, for those who render the run
#include "forms/message_boxes.h"
#include "forms/random_source.h"
#include "forms/types.h"
#include "forms/view_factory.h"
#include "forms/watched.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace forms {

// The run: its loaded windows, its services and every entry point of user input and timer ticks.
// Each entry point refuses what a user could not do (a hidden or disabled control, a disabled
// window, an unloaded one, a run that has ended) and says whether it was taken.
class Application {
public:
    Application(Clock& clock, MessageBoxes& messageBoxes, RandomSource& random);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Clock& clock() const { return clock_; }
    MessageBoxes& messageBoxes() const { return messageBoxes_; }
    RandomSource& random() const { return random_; }
    void setViewFactory(ViewFactory* factory) { viewFactory_ = factory; }
    ViewFactory* viewFactory() const { return viewFactory_; }

    // Ends the run at once: every window is unloaded and no further handler runs.
    void end();
    bool ended() const { return ended_; }
    // Called once when the run ends (by end(), or when no window is left loaded).
    std::function<void()> onEnded;

    const std::vector<Form*>& loadedForms() const { return loaded_; }

    // User input. Click covers buttons, option buttons, check boxes and labels or images with a Click.
    bool click(Control& control);
    bool dblClick(Control& control);
    bool keyPress(TextBox& box, std::int16_t code);
    // Text that reaches a box without typing (pasting, deleting with the Delete key): the text the widget
    // shows after its edit and its caret. Not filtered; of what it inserted, the box takes what fits.
    bool editText(TextBox& box, const QString& text, int caret);
    bool focus(Control& control);
    // Tab and Shift+Tab: the focus goes to the next or previous stop of the window's tab order.
    bool tabKey(Form& form, bool forward);
    // An arrow key on the button that has the focus. In an option group the next or previous option
    // takes the focus and is selected, which runs its Click; from any other button the focus moves as
    // by Tab. Text boxes keep their arrow keys.
    bool arrowKey(Control& control, bool forward);
    bool menu(MenuEntry& entry);
    bool shortcut(Form& form, Shortcut key);
    bool requestClose(Form& form);  // the desktop asks the window to close
    // A timer's tick; the clock calls it. A tick that changed nothing leaves its timer dormant: its
    // next ticks are skipped (false) until anything changes, since they would change nothing either.
    // That holds only while a tick reads nothing but the model, Module1 and its window's variables.
    bool fireTimer(Timer& timer);

    // Every real change moves the revision: a property, the focus, a timer, a load or unload, a message
    // box, an accepted input, a tick that changed watched state.
    std::uint64_t revision() const { return revision_; }
    // A timer whose last tick changed nothing, with nothing changed since.
    bool dormant(const Timer& timer) const { return skipIdleTicks_ && timer.dormantAt_ == revision_; }
    // Skipping is on unless ROPEWELL_SKIP_IDLE_TICKS=0 was set when the application was made.
    void setSkipIdleTicks(bool on);
    std::uint64_t skippedTicks() const { return skippedTicks_; }
    // State that a tick may read besides the model; it must outlive the application or be unwatched.
    void watch(Watched& state) { watched_.push_back(&state); }
    void unwatch(Watched& state);
    // Code outside every entry point that writes watched state (a test setting Module1) says so here.
    void noteChange() { bumpRevision(); }

    // Runs an event from outside a handler: controls unloaded meanwhile are freed when the outermost
    // event ends, and the run ends there when no window is left loaded.
    class Dispatch {
    public:
        explicit Dispatch(Application& app);
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

    private:
        Application& app_;
    };

private:
    friend class Form;
    // An input taken: it runs as an event, and it moves the revision, since its handler may change what
    // no property shows (Module1, a window's variables).
    struct AcceptedInput {
        explicit AcceptedInput(Application& app) : dispatch(app) { app.bumpRevision(); }
        Dispatch dispatch;
    };
    void formLoaded(Form& form);
    void formUnloaded(Form& form, std::unique_ptr<ControlSet> set);
    void formDestroyed(Form& form);
    void finishOutermostEvent();
    bool acceptsInput(const Control& control) const;
    void bumpRevision();

    Clock& clock_;
    MessageBoxes& messageBoxes_;
    RandomSource& random_;
    ViewFactory* viewFactory_ = nullptr;
    std::vector<Form*> loaded_;
    std::vector<std::unique_ptr<ControlSet>> unloadedSets_;
    int depth_ = 0;
    bool ended_ = false;
    bool endReported_ = false;
    std::uint64_t revision_ = 1;  // a timer's stamp 0 is never current
    bool skipIdleTicks_ = true;
    bool anyDormant_ = false;
    std::uint64_t skippedTicks_ = 0;
    std::vector<Watched*> watched_;
};

}  // namespace forms
