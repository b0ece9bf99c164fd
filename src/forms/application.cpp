/*
 * Takes user input and timer ticks, checks each against the state of its window and control, and
 * turns what it accepts into focus moves, property changes and handler calls. An accepted event
 * holds a Dispatch while it runs, and the depth counted there decides when unloaded control sets
 * are freed and the end of the run is reported. A revision number moves with accepted inputs and
 * other changes; a timer stamped with the current number is dormant, and its ticks are skipped
 * until the number moves.
 */
#include "forms/application.h"

#include <QtGlobal>

#include <algorithm>

namespace forms {

Application::Application(Clock& clock, MessageBoxes& messageBoxes, RandomSource& random)
    : clock_(clock), messageBoxes_(messageBoxes), random_(random),
      skipIdleTicks_(qEnvironmentVariable("ROPEWELL_SKIP_IDLE_TICKS") != QLatin1String("0"))
{
}

Application::~Application() = default;

Application::Dispatch::Dispatch(Application& app) : app_(app) { ++app_.depth_; }

Application::Dispatch::~Dispatch()
{
    // A handler may start further events, so only the last Dispatch to go may free control sets:
    // until then a handler higher up the stack can still be using them.
    if (--app_.depth_ == 0)
        app_.finishOutermostEvent();
}

void Application::end()
{
    if (ended_)
        return;
    // Set before the windows unload, so that a nested end() returns at once and input is refused
    // meanwhile.
    ended_ = true;
    // The loop runs over a copy, because formUnloaded() erases from loaded_ and would invalidate
    // its iterators.
    const auto forms = loaded_;
    for (Form* form : forms)
        form->unload();
    // Within a handler this is left to the outermost Dispatch.
    if (depth_ == 0)
        finishOutermostEvent();
}

void Application::formLoaded(Form& form)
{
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end())
        loaded_.push_back(&form);
}

void Application::formUnloaded(Form& form, std::unique_ptr<ControlSet> set)
{
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
    // Kept rather than destroyed here, since the handler now running may belong to one of these
    // controls.
    unloadedSets_.push_back(std::move(set));
    if (depth_ == 0)
        finishOutermostEvent();
}

void Application::formDestroyed(Form& form)
{
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
}

// The run ends when no window is left loaded once an event has been handled to its end: a window
// unloaded and shown again within one handler (a new game) keeps it going.
void Application::finishOutermostEvent()
{
    unloadedSets_.clear();
    if (loaded_.empty())
        ended_ = true;
    if (ended_ && !endReported_) {
        // Set before the call, so that an event run from within onEnded cannot report the end
        // twice.
        endReported_ = true;
        if (onEnded)
            onEnded();
    }
}

bool Application::acceptsInput(const Control& control) const
{
    const Form& form = control.form();
    return !ended_ && form.loaded() && form.enabled() && control.shownToUser() && control.enabledForUser();
}

bool Application::click(Control& control)
{
    if (!acceptsInput(control))
        return false;
    // Lives until the return, so the control stays valid even if its handler unloads the window.
    AcceptedInput input(*this);
    if (control.takesFocus())
        control.form().focusControl(&control);
    switch (control.kind()) {
    case Kind::CommandButton:
        if (auto& handler = static_cast<CommandButton&>(control).onClick)
            handler();
        return true;
    case Kind::OptionButton:
        // Choosing the option that is already selected runs no Click, since setValue() returns
        // early; a command button runs its handler each time.
        static_cast<OptionButton&>(control).setValue(true);
        return true;
    case Kind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        box.setValue(!box.value());
        return true;
    }
    case Kind::Label:
        if (auto& handler = static_cast<Label&>(control).onClick)
            handler();
        return true;
    case Kind::Image:
        if (auto& handler = static_cast<Image&>(control).onClick)
            handler();
        return true;
    default:
        return false;
    }
}

bool Application::dblClick(Control& control)
{
    if (control.kind() != Kind::TextBox || !acceptsInput(control))
        return false;
    AcceptedInput input(*this);
    control.form().focusControl(&control);
    if (auto& handler = static_cast<TextBox&>(control).onDblClick)
        handler();
    return true;
}

bool Application::keyPress(TextBox& box, std::int16_t code)
{
    if (!acceptsInput(box))
        return false;
    AcceptedInput input(*this);
    Form& form = box.form();
    form.focusControl(&box);
    // loaded() alone would miss a window that the handler unloaded and loaded again; the
    // generation tells the two loads apart.
    const int generation = form.generation();
    std::int16_t key = code;
    if (box.onKeyPress)
        box.onKeyPress(key);
    if (!form.loaded() || form.generation() != generation)
        return true;  // the handler unloaded the window: the box is gone
    // What the handler left in key is typed, not the original code, and 0 swallows the key.
    if (key != 0)
        box.applyKey(key);
    return true;
}

bool Application::editText(TextBox& box, const QString& text, int caret)
{
    if (!acceptsInput(box) || box.locked())
        return false;
    AcceptedInput input(*this);
    box.applyEdit(text, caret);
    return true;
}

bool Application::focus(Control& control)
{
    if (!acceptsInput(control) || !control.canTakeFocusNow())
        return false;
    AcceptedInput input(*this);
    control.form().focusControl(&control);
    return true;
}

bool Application::tabKey(Form& form, bool forward)
{
    if (ended_ || !form.loaded() || !form.enabled())
        return false;
    Control* next = form.nextTabStop(form.focused(), forward);
    if (!next)
        return false;
    AcceptedInput input(*this);
    form.focusControl(next);
    return true;
}

bool Application::arrowKey(Control& control, bool forward)
{
    if (!acceptsInput(control) || !control.canTakeFocusNow() || control.kind() == Kind::TextBox)
        return false;
    Form& form = control.form();
    if (control.kind() != Kind::OptionButton) {
        AcceptedInput input(*this);
        form.focusControl(form.nextTabStop(&control, forward));
        return true;
    }
    const auto group = form.optionGroup(static_cast<OptionButton&>(control));
    const int count = int(group.size());
    const int index = int(std::find(group.begin(), group.end(), &control) - group.begin());
    // Adding count - 1 steps back without going negative: of three options, index 0 backwards
    // gives (0 + 2) % 3 = 2, the last one.
    OptionButton* next = group[std::size_t((index + (forward ? 1 : count - 1)) % count)];
    AcceptedInput input(*this);
    form.focusControl(next);
    next->setValue(true);
    return true;
}

bool Application::menu(MenuEntry& entry)
{
    if (!acceptsInput(entry))
        return false;
    // acceptsInput() climbs the containers, while menus are linked through parentMenu(), so the
    // menus above the entry are checked here.
    for (MenuEntry* parent = entry.parentMenu(); parent; parent = parent->parentMenu())
        if (!parent->visible() || !parent->enabled())
            return false;
    AcceptedInput input(*this);
    if (entry.onClick)
        entry.onClick();
    return true;
}

bool Application::shortcut(Form& form, Shortcut key)
{
    if (key == Shortcut::None || ended_ || !form.loaded() || !form.enabled())
        return false;
    // The first entry with the key decides: if menu() refuses it, no later entry is tried.
    for (Control* control : form.controlList())
        if (control->kind() == Kind::Menu && static_cast<MenuEntry*>(control)->shortcut() == key)
            return menu(*static_cast<MenuEntry*>(control));
    return false;
}

bool Application::requestClose(Form& form)
{
    // A close handler is asked even when the window has no control box, and it alone decides
    // whether to unload.
    if (ended_ || !form.loaded() || !form.enabled() || (!form.onCloseRequest && !form.controlBox()))
        return false;
    AcceptedInput input(*this);
    if (const auto handler = form.onCloseRequest)  // a copy: the handler may load the window anew
        handler();
    else
        form.unload();
    return true;
}

bool Application::fireTimer(Timer& timer)
{
    if (ended_ || !timer.armed())
        return false;
    if (dormant(timer)) {
        ++skippedTicks_;
        return false;
    }
    Dispatch dispatch(*this);
    if (!skipIdleTicks_) {
        if (timer.onTimer)
            timer.onTimer();
        return true;
    }
    // Two kinds of change are looked for: those that move the revision, and writes to watched
    // variables, which are found by comparing them with their saved state.
    const std::uint64_t before = revision_;
    for (Watched* state : watched_)
        state->save();
    if (timer.onTimer)
        timer.onTimer();
    bool unchanged = revision_ == before;
    // The call stands left of && so that it runs for each watched state, even after a change was
    // found.
    for (Watched* state : watched_)
        unchanged = state->unchangedSinceSave() && unchanged;
    // If the revision was 7 before and after the tick, the stamp becomes 7 and the timer sleeps
    // until the number reaches 8.
    if (unchanged) {
        // Nothing moved, so the timer is still there.
        timer.dormantAt_ = revision_;
        anyDormant_ = true;
    } else {
        // A watched variable can change without moving the revision, so it is moved here to wake
        // the other timers.
        bumpRevision();
    }
    return true;
}

// The clock hears of the change while the timers it wakes still read as dormant, so that it can put
// their deadlines where they would stand had they ticked.
void Application::bumpRevision()
{
    if (anyDormant_) {
        // Cleared before the call, so that a change made during dormantWaking() does not call the
        // clock again.
        anyDormant_ = false;
        clock_.dormantWaking();
    }
    ++revision_;
}

void Application::setSkipIdleTicks(bool on)
{
    if (skipIdleTicks_ == on)
        return;
    // Must come before the flag changes: dormant() reads the flag, and with skipping already off
    // the clock would find no timer dormant to bring up to date.
    bumpRevision();
    skipIdleTicks_ = on;
}

void Application::unwatch(Watched& state)
{
    watched_.erase(std::remove(watched_.begin(), watched_.end(), &state), watched_.end());
}

}  // namespace forms
