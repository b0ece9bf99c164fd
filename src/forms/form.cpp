/*
 * Carries a window through load, show and unload, and keeps its timers, keyboard focus and view in
 * step with its controls. show() loads on demand, load() creates the control set and runs the load
 * handler, and unload() stops the timers and releases the view before it gives the controls away.
 * A reported change bumps the application's revision and then reaches the view, if there is one.
 * Handlers can unload the window while they run, so code that waits for them checks the state or
 * generation afterwards.
 */
#include "forms/form.h"

#include "forms/application.h"
#include "forms/clock.h"
#include "forms/form_view.h"
#include "forms/message_boxes.h"
#include "forms/view_factory.h"

#include <algorithm>

namespace forms {

Form::Form(Application& app, QString name) : app_(app), name_(std::move(name)) {}

Form::~Form()
{
    if (state_ == State::Unloaded)
        return;
    // The state changes first because armTimers() depends on it: in an unloaded window no timer is
    // armed, so running ones leave the clock. The controls still exist here, as set_ is destroyed
    // after this body.
    state_ = State::Unloaded;
    armTimers();
    if (view_)
        view_->release();
    app_.formDestroyed(*this);
}

void Form::watch(Watched& state) { app_.watch(state); }

void Form::unwatch(Watched& state) { app_.unwatch(state); }

void Form::show()
{
    if (!loaded()) {
        // A show() from inside the window's own load returns at once; a second load would create
        // the controls twice.
        if (loading())
            return;
        load();
        if (!loaded())
            return;
    }
    shown_ = true;
    if (!view_ && app_.viewFactory())
        view_ = app_.viewFactory()->createView(*this);
    if (view_)
        view_->showWindow();
}

void Form::load()
{
    app_.bumpRevision();
    state_ = State::Loading;
    // Tells this load from one started inside Form_Load(). If the handler of load 3 unloads and
    // shows the window again, the inner load is 4 and finishes first; the outer one still holds 3
    // and returns without touching it.
    ++generation_;
    const int generation = generation_;
    enabled_ = true;
    shown_ = false;
    focused_ = nullptr;
    designForm();
    set_ = createControls();
    app_.formLoaded(*this);
    Form_Load();
    if (state_ != State::Loading || generation_ != generation)
        return;  // unloaded by its own load handler
    state_ = State::Loaded;
    // Timers set up during Form_Load() start here, as the window was not loaded until now.
    armTimers();
    if (!focused_) {
        const auto stops = tabStops();
        if (!stops.empty())
            focused_ = stops.front();
    }
}

void Form::unload()
{
    if (state_ == State::Unloaded)
        return;
    // Set first, so that a nested unload() returns at once and armTimers() finds nothing armed.
    state_ = State::Unloaded;
    app_.bumpRevision();
    // Has to run before controls_ is cleared, since it finds the timers through that list.
    armTimers();
    shown_ = false;
    focused_ = nullptr;
    if (view_) {
        view_->release();
        view_ = nullptr;
    }
    controls_.clear();
    controlsDestroyed();
    // The set is handed over, not destroyed here, because the caller may be a handler stored in
    // one of these controls.
    app_.formUnloaded(*this, std::move(set_));
}

// A timer is in the clock exactly while it is armed: enabled, with an interval, in a loaded window.
// Enabling a running timer leaves its time as it is; a restart (a new interval) starts it anew.
void Form::armTimer(Timer& timer, Arming how)
{
    // Follow leaves a running, armed timer alone. Restart stops it below and then starts it again,
    // and Remove makes this false without asking armed(), so the timer can only be stopped.
    const bool arm = how != Arming::Remove && timer.armed();
    if (timer.inClock_ && (!arm || how == Arming::Restart)) {
        app_.bumpRevision();
        app_.clock().stop(timer);
        timer.inClock_ = false;
    }
    if (arm && !timer.inClock_) {
        app_.bumpRevision();
        app_.clock().start(timer);
        timer.inClock_ = true;
    }
}

// Timers follow their window's load: armed when it is complete, disarmed at the unload.
void Form::armTimers()
{
    for (Control* control : controls_)
        if (control->kind() == Kind::Timer)
            armTimer(*static_cast<Timer*>(control), Arming::Follow);
}

void Form::setEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    formChanged();
}

void Form::setCaption(const QString& v)
{
    if (caption_ == v)
        return;
    caption_ = v;
    formChanged();
}

void Form::setIcon(PictureKey v)
{
    if (icon_ == v)
        return;
    icon_ = v;
    formChanged();
}

void Form::setClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
}

void Form::setStartUpPosition(StartUpPosition v, int left, int top)
{
    startUpPosition_ = v;
    startLeft_ = left;
    startTop_ = top;
}

void Form::setBackColor(Color v)
{
    if (backColor_ == v)
        return;
    backColor_ = v;
    formChanged();
}

void Form::setPicture(PictureKey v)
{
    if (picture_ == v)
        return;
    picture_ = v;
    formChanged();
}

std::vector<MenuEntry*> Form::menuBar() const
{
    std::vector<MenuEntry*> menus;
    for (Control* control : controls_)
        if (control->kind() == Kind::Menu && !static_cast<MenuEntry*>(control)->parentMenu())
            menus.push_back(static_cast<MenuEntry*>(control));
    return menus;
}

std::vector<Control*> Form::tabOrder() const
{
    std::vector<Control*> order;
    for (Control* control : controls_)
        if (control->canTakeFocusNow())
            order.push_back(control);
    // Equal tab indexes keep their order of creation: A(2), B(1), C(1) come out as B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

std::optional<MsgAnswer> Form::msgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    // Timers can unload the window during the wait. From load 5, an unload leaves 5 but the state
    // Unloaded, and a reload makes it 6; both return nothing. wasLoaded lets a window that was not
    // loaded at the start still get its answer.
    const int load = generation_;
    const bool wasLoaded = state_ != State::Unloaded;
    app_.bumpRevision();
    const MsgAnswer answer = app_.messageBoxes().show({this, prompt, buttons, icon, title});
    app_.bumpRevision();
    if (generation_ != load || (wasLoaded && state_ == State::Unloaded))
        return std::nullopt;
    return answer;
}

void Form::registerControl(Control* control)
{
    control->zOrder_ = int(controls_.size());
    controls_.push_back(control);
}

void Form::controlChanged(Control& control)
{
    app_.bumpRevision();
    if (view_)
        view_->controlChanged(control);
}

void Form::focusControl(Control* control)
{
    if (focused_ == control)
        return;
    app_.bumpRevision();
    focused_ = control;
    if (view_)
        view_->focusChanged();
}

std::vector<OptionButton*> Form::optionGroup(const OptionButton& option) const
{
    std::vector<OptionButton*> group;
    // Hidden and disabled options are left out by tabOrder(). Options without a container share a
    // null one and so form one group.
    for (Control* control : tabOrder())
        if (control->kind() == Kind::OptionButton && control->container() == option.container())
            group.push_back(static_cast<OptionButton*>(control));
    return group;
}

// A classic form gives an option group one tab stop: the arrow keys move within it.
std::vector<Form::Stop> Form::stopsWithPlaces() const
{
    std::vector<Stop> stops;
    std::vector<const Frame*> groupsSeen;
    for (Control* control : tabOrder()) {
        if (control->kind() != Kind::OptionButton) {
            stops.push_back({control->tabIndex(), control});
            continue;
        }
        if (std::find(groupsSeen.begin(), groupsSeen.end(), control->container()) != groupsSeen.end())
            continue;
        groupsSeen.push_back(control->container());
        const auto group = optionGroup(*static_cast<OptionButton*>(control));
        // The group holds at least the current control, so front() is valid. The focused option is
        // checked last and wins over the selected one. With options at 2, 3 and 4 and 3 selected,
        // the stop has place 2 and is held by 3, or by 4 if that has the focus.
        Control* holder = group.front();
        const auto selected = std::find_if(group.begin(), group.end(), [](const OptionButton* o) { return o->value(); });
        if (selected != group.end())
            holder = *selected;
        if (std::find(group.begin(), group.end(), focused_) != group.end())
            holder = focused_;
        stops.push_back({control->tabIndex(), holder});
    }
    return stops;
}

std::vector<Control*> Form::tabStops() const
{
    std::vector<Control*> controls;
    for (const Stop& stop : stopsWithPlaces())
        controls.push_back(stop.control);
    return controls;
}

Control* Form::nextTabStop(const Control* from, bool forward) const
{
    const auto stops = stopsWithPlaces();
    if (stops.empty())
        return nullptr;
    const int count = int(stops.size());
    const auto at = std::find_if(stops.begin(), stops.end(), [from](const Stop& s) { return s.control == from; });
    if (at != stops.end()) {
        const int index = int(at - stops.begin());
        // Going back adds count - 1 so the remainder stays non-negative: with 4 stops, index 0
        // gives (0 + 3) % 4 = 3, the last.
        return stops[std::size_t((index + (forward ? 1 : count - 1)) % count)].control;
    }
    if (!from)
        return forward ? stops.front().control : stops.back().control;
    // A control that is no stop now: the stops after or before its place.
    if (forward) {
        // Stops are sorted by place, so the first match is the nearest. With stops at 1, 4 and 6,
        // a control at 5 leads forward to 6 and back to 4; one at 7 wraps forward to 1.
        for (const Stop& stop : stops)
            if (stop.place > from->tabIndex())
                return stop.control;
        return stops.front().control;
    }
    for (auto it = stops.rbegin(); it != stops.rend(); ++it)
        if (it->place < from->tabIndex())
            return it->control;
    return stops.back().control;
}

// When the focused control is hidden or disabled, the focus moves on in tab order, as a desktop does.
void Form::keepFocusValid()
{
    if (!focused_ || focused_->canTakeFocusNow())
        return;
    // The old control is no longer a stop, so the search goes by its tab index. With no stop left
    // the result is null and nothing has the focus.
    focusControl(nextTabStop(focused_, true));
}

void Form::formChanged()
{
    app_.bumpRevision();
    if (view_)
        view_->formChanged();
}

}  // namespace forms
