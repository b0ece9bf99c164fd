#pragma once

#include "forms/controls.h"
#include "forms/watched.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace forms {

class Application;
class FormView;

// The controls of one load of a window. They are created afresh at every load, in their designed
// state, and destroyed after the unload (never inside the handler that unloads them).
struct ControlSet {
    virtual ~ControlSet() = default;
};

// Numbered controls lblLetter1 to lblLetter42 as one set, counted from 1 as the windows count them.
template <class T, int N>
class ControlArray {
public:
    ControlArray(Form& form, const QString& prefix) : ControlArray(form, prefix, std::make_integer_sequence<int, N>{}) {}
    T& operator()(int i) { return items_.at(std::size_t(i - 1)); }
    const T& operator()(int i) const { return items_.at(std::size_t(i - 1)); }
    static constexpr int count() { return N; }

private:
    template <int... I>
    ControlArray(Form& form, const QString& prefix, std::integer_sequence<int, I...>)
        : items_{{T(form, prefix + QString::number(I + 1))...}}
    {
    }
    std::array<T, N> items_;
};

// A window: its own properties, its lifecycle (load, show, unload) and its controls. The window object
// and its fields live for the whole run; the controls exist only while it is loaded.
class Form {
public:
    Form(Application& app, QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const QString& name() const { return name_; }

    // Shows the window modeless, loading it first (controls as designed, then the load handler).
    // Showing a shown window brings it to the front.
    void show();
    // Destroys the window and its controls and stops its timers; safe inside the window's own handlers.
    void unload();
    bool loaded() const { return state_ == State::Loaded; }
    bool loading() const { return state_ == State::Loading; }
    bool shown() const { return loaded() && shown_; }
    // Counts the loads, so that a handler can tell that its window was unloaded (and perhaps loaded
    // again) while it ran.
    int generation() const { return generation_; }

    // A disabled window takes no input at all but looks the same, and its timers go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // What a close request from the desktop runs in place of the unload, set by a window without a
    // close box that has another way back (a window manager may draw a close button anyway). Without
    // it, such a window refuses the request.
    std::function<void()> onCloseRequest;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& v);
    PictureKey icon() const { return icon_; }
    void setIcon(PictureKey v);
    Color backColor() const { return backColor_; }
    void setBackColor(Color v);
    PictureKey picture() const { return picture_; }  // drawn at its size from the top left
    void setPicture(PictureKey v);

    // These count only before the first show, which builds the window from them: they belong in
    // designForm(), and a later change never reaches the screen (nor does a control's tab index).
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle v) { borderStyle_ = v; }
    bool controlBox() const { return controlBox_; }  // the system menu and the close box
    void setControlBox(bool v) { controlBox_ = v; }
    bool minButton() const { return minButton_; }
    void setMinButton(bool v) { minButton_ = v; }
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool v) { maxButton_ = v; }
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool v) { showInTaskbar_ = v; }
    int clientWidth() const { return clientWidth_; }  // twips
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);
    StartUpPosition startUpPosition() const { return startUpPosition_; }
    int startLeft() const { return startLeft_; }  // twips on the screen, for a manual position
    int startTop() const { return startTop_; }
    void setStartUpPosition(StartUpPosition v, int left = 0, int top = 0);

    // The controls of this load, back to front; the menus of its menu bar.
    const std::vector<Control*>& controlList() const { return controls_; }
    std::vector<MenuEntry*> menuBar() const;
    // Controls that can hold the focus now, in tab order.
    std::vector<Control*> tabOrder() const;
    // Where Tab stops, in order: the option buttons of one container are one stop, at the place of the
    // first of them, held by the option that has the focus, else the selected one, else the first.
    std::vector<Control*> tabStops() const;
    // The stop after (forward) or before `from`, wrapping round; the first or last when from is none.
    Control* nextTabStop(const Control* from, bool forward) const;
    // The options of the group `option` belongs to that can take the focus now, in tab order.
    std::vector<OptionButton*> optionGroup(const OptionButton& option) const;
    Control* focused() const { return focused_; }

    // A message box over this window; it waits for the answer while timers run. Nothing when the
    // window's load ended or changed meanwhile: the caller's controls are gone, so it returns at once.
    [[nodiscard]] std::optional<MsgAnswer> msgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon,
                                                  const QString& title);

    FormView* view() const { return view_; }

protected:
    // The window's own designed properties, set again at every load before its controls are created.
    virtual void designForm() {}
    virtual std::unique_ptr<ControlSet> createControls() = 0;
    virtual void controlsDestroyed() {}
    virtual void Form_Load() {}
    void watch(Watched& state);
    void unwatch(Watched& state);

private:
    friend class Control;
    friend class Timer;
    friend class Application;
    enum class State { Unloaded, Loading, Loaded };
    // How a timer is put in step with the clock: as it is armed now, started anew when armed, or
    // taken out for good.
    enum class Arming { Follow, Restart, Remove };

    void load();
    void registerControl(Control* control);
    void controlChanged(Control& control);
    void focusControl(Control* control);
    void keepFocusValid();
    struct Stop {
        int place;
        Control* control;
    };
    std::vector<Stop> stopsWithPlaces() const;
    void formChanged();
    // The one place where timers meet the clock.
    void armTimer(Timer& timer, Arming how);
    void armTimers();

    Application& app_;
    QString name_;
    State state_ = State::Unloaded;
    bool shown_ = false;
    bool enabled_ = true;
    int generation_ = 0;
    std::unique_ptr<ControlSet> set_;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    FormView* view_ = nullptr;

    QString caption_;
    PictureKey icon_;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    int clientWidth_ = 4800;
    int clientHeight_ = 3600;
    StartUpPosition startUpPosition_ = StartUpPosition::CenterScreen;
    int startLeft_ = 0;
    int startTop_ = 0;
    Color backColor_ = kButtonFace;
    PictureKey picture_;
};

// A window whose controls are the struct Set and whose own variables are the struct Vars, which it
// inherits so that handlers name them bare. Vars holds every field a handler writes and compares them
// all (a defaulted operator==): ticks are compared with it to tell whether they changed anything, and a
// tick may read nothing but the model, Module1 and these (no clock, random number or widget).
template <class Set, class Vars>
class FormWith : public Form, public Vars {
public:
    FormWith(Application& app, QString name) : Form(app, std::move(name)) { watch(watchedVars_); }
    ~FormWith() override { unwatch(watchedVars_); }
    Set& controls() { return *c; }
    const Set& controls() const { return *c; }
    const Vars& vars() const { return *this; }

protected:
    std::unique_ptr<ControlSet> createControls() override
    {
        auto set = std::make_unique<Set>(*this);
        c = set.get();
        return set;
    }
    void controlsDestroyed() override { c = nullptr; }

    Set* c = nullptr;

private:
    WatchedValue<Vars> watchedVars_{*this};
};

}  // namespace forms
