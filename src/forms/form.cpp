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
    state_ = State::Unloaded;
    armTimers();
    if (view_)
        view_->release();
    app_.formDestroyed(*this);
}

void Form::show()
{
    if (!loaded()) {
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
    state_ = State::Loading;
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
    armTimers();
    if (!focused_) {
        const auto order = tabOrder();
        if (!order.empty())
            focused_ = order.front();
    }
}

void Form::unload()
{
    if (state_ == State::Unloaded)
        return;
    state_ = State::Unloaded;
    armTimers();
    shown_ = false;
    focused_ = nullptr;
    if (view_) {
        view_->release();
        view_ = nullptr;
    }
    controls_.clear();
    controlsDestroyed();
    app_.formUnloaded(*this, std::move(set_));
}

// A timer is in the clock exactly while it is armed: enabled, with an interval, in a loaded window.
// Enabling a running timer leaves its time as it is; a restart (a new interval) starts it anew.
void Form::armTimer(Timer& timer, Arming how)
{
    const bool arm = how != Arming::Remove && timer.armed();
    if (timer.inClock_ && (!arm || how == Arming::Restart)) {
        app_.clock().stop(timer);
        timer.inClock_ = false;
    }
    if (arm && !timer.inClock_) {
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

void Form::setIcon(assets::PictureId v)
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

void Form::setPicture(assets::PictureId v)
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
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

std::optional<MsgAnswer> Form::msgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    const int load = generation_;
    const bool wasLoaded = state_ != State::Unloaded;
    const MsgAnswer answer = app_.messageBoxes().show({this, prompt, buttons, icon, title});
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
    if (view_)
        view_->controlChanged(control);
}

void Form::focusControl(Control* control)
{
    if (focused_ == control)
        return;
    focused_ = control;
    if (view_)
        view_->focusChanged();
}

// When the focused control is hidden or disabled, the focus moves on in tab order, as a desktop does.
void Form::keepFocusValid()
{
    if (!focused_ || focused_->canTakeFocusNow())
        return;
    Control* next = nullptr;
    for (Control* candidate : tabOrder()) {
        if (!next)
            next = candidate;  // wraps to the first
        if (candidate->tabIndex() > focused_->tabIndex()) {
            next = candidate;
            break;
        }
    }
    focusControl(next);
}

void Form::formChanged()
{
    if (view_)
        view_->formChanged();
}

}  // namespace forms
