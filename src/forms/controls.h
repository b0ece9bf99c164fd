#pragma once

#include "forms/picture_key.h"
#include "forms/types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace forms {

class Form;
class Frame;

// A control as the windows are built of it: geometry in twips relative to its container, and its OWN
// Visible and Enabled (what the handlers read), never an effective state. A setter that changes nothing
// does nothing; any other change is reported to the window's view.
class Control {
public:
    Control(Form& form, Kind kind, QString name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setGeometry(int left, int top, int width, int height);

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    void setVisible(bool v);
    void setEnabled(bool v);

    // Visible and enabled together with every container, as a user meets the control.
    bool shownToUser() const;
    bool enabledForUser() const;

    Frame* container() const { return container_; }
    void setContainer(Frame& frame) { container_ = &frame; }
    // Left and top within the window's client area.
    int absoluteLeft() const;
    int absoluteTop() const;

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }  // the screen takes it at the first show only
    bool takesFocus() const;          // the kind of control that can hold the keyboard focus
    bool canTakeFocusNow() const;     // ... and visible and enabled with its containers
    void setFocus();                  // ignored when the control cannot take the focus
    bool hasFocus() const;

    int zOrder() const { return zOrder_; }  // back to front: the order of creation

protected:
    void changed();
    virtual void enabledChanged() {}
    template <class T> void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        changed();
    }

private:
    friend class Form;
    Form& form_;
    Kind kind_;
    QString name_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Frame* container_ = nullptr;
    int tabIndex_ = 0;
    int zOrder_ = 0;
};

// What labels, text boxes and buttons share: the colours, font and alignment of their text.
class TextControl : public Control {
public:
    TextControl(Form& form, Kind kind, QString name, Color back, Align align)
        : Control(form, kind, std::move(name)), backColor_(back), alignment_(align)
    {
    }
    Color backColor() const { return backColor_; }
    void setBackColor(Color v) { assign(backColor_, v); }
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color v) { assign(foreColor_, v); }
    const Font& font() const { return font_; }
    void setFont(const Font& v) { assign(font_, v); }
    Align alignment() const { return alignment_; }
    void setAlignment(Align v) { assign(alignment_, v); }

private:
    Color backColor_;
    Color foreColor_ = kWindowText;
    Font font_;
    Align alignment_;
};

class Label : public TextControl {
public:
    Label(Form& form, QString name) : TextControl(form, Kind::Label, std::move(name), kButtonFace, Align::Left) {}
    const QString& caption() const { return caption_; }
    void setCaption(const QString& v) { assign(caption_, v); }
    bool opaque() const { return opaque_; }
    void setOpaque(bool v) { assign(opaque_, v); }

    std::function<void()> onClick;

private:
    QString caption_;
    bool opaque_ = true;
};

class TextBox : public TextControl {
public:
    TextBox(Form& form, QString name) : TextControl(form, Kind::TextBox, std::move(name), kWhite, Align::Left) {}
    const QString& text() const { return text_; }
    void setText(const QString& v);  // the caret goes to the end
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    int maxLength() const { return maxLength_; }  // 0: no limit; counted in UTF-16 units, as the text's size
    void setMaxLength(int v) { assign(maxLength_, v); }
    QChar passwordChar() const { return passwordChar_; }  // null: shows its text
    void setPasswordChar(QChar v) { assign(passwordChar_, v); }
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v) { assign(multiLine_, v); }
    bool verticalScrollBar() const { return verticalScrollBar_; }
    void setVerticalScrollBar(bool v) { assign(verticalScrollBar_, v); }
    bool locked() const { return locked_; }  // read-only: scrolls and selects, takes no edits
    void setLocked(bool v) { assign(locked_, v); }
    bool border() const { return border_; }
    void setBorder(bool v) { assign(border_, v); }

    // Applies one typed character (already through the key-press handler) as the box itself would:
    // backspace deletes, Enter and other control codes add nothing, the maximum length is kept. A
    // character beyond 16 bits comes as its two halves, and is taken or refused whole.
    void applyKey(std::int16_t code);
    // Applies an edit the widget made by itself (a paste, a cut, the Delete key), given as the text it
    // shows and its caret after what it inserted. The maximum length limits only what was inserted: the
    // text already there stays, and the inserted part is cut at the last whole character that fits.
    void applyEdit(const QString& edited, int caret);

    std::function<void(std::int16_t& keyAscii)> onKeyPress;
    std::function<void()> onDblClick;

private:
    QString text_;
    int selStart_ = 0;
    int selLength_ = 0;
    int maxLength_ = 0;
    QChar passwordChar_;
    bool multiLine_ = false;
    bool verticalScrollBar_ = false;
    bool locked_ = false;
    bool border_ = true;
};

// What command buttons, option buttons and check boxes share.
class ButtonBase : public TextControl {
public:
    ButtonBase(Form& form, Kind kind, QString name, Align align = Align::Center)
        : TextControl(form, kind, std::move(name), kButtonFace, align)
    {
    }
    const QString& caption() const { return caption_; }
    void setCaption(const QString& v) { assign(caption_, v); }
    ButtonStyle style() const { return style_; }
    void setStyle(ButtonStyle v) { assign(style_, v); }
    PictureKey picture() const { return picture_; }
    void setPicture(PictureKey v) { assign(picture_, v); }

    std::function<void()> onClick;

private:
    QString caption_;
    ButtonStyle style_ = ButtonStyle::Standard;
    PictureKey picture_;
};

class CommandButton : public ButtonBase {
public:
    CommandButton(Form& form, QString name) : ButtonBase(form, Kind::CommandButton, std::move(name)) {}
};

// Option buttons of one container form one group: exactly one is selected. Selecting one, from code
// or by a click, deselects the others and runs its Click.
class OptionButton : public ButtonBase {
public:
    OptionButton(Form& form, QString name) : ButtonBase(form, Kind::OptionButton, std::move(name)) {}
    bool value() const { return value_; }
    void setValue(bool v);

private:
    bool value_ = false;
};

// Ticking or unticking a check box, from code or by a click, runs its Click.
class CheckBox : public ButtonBase {
public:
    CheckBox(Form& form, QString name) : ButtonBase(form, Kind::CheckBox, std::move(name), Align::Left) {}
    bool value() const { return value_; }
    void setValue(bool v);

private:
    bool value_ = false;
};

class Shape : public Control {
public:
    Shape(Form& form, QString name) : Control(form, Kind::Shape, std::move(name)) {}
    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind v) { assign(shape_, v); }
    bool filled() const { return filled_; }  // opaque back colour; otherwise an outline only
    void setFilled(bool v) { assign(filled_, v); }
    Color backColor() const { return backColor_; }
    void setBackColor(Color v) { assign(backColor_, v); }
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color v) { assign(borderColor_, v); }
    int borderWidth() const { return borderWidth_; }  // pixels
    void setBorderWidth(int v) { assign(borderWidth_, v); }

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    bool filled_ = false;
    Color backColor_ = kWhite;
    Color borderColor_ = kWindowText;
    int borderWidth_ = 1;
};

// A line from (x1, y1) to (x2, y2), in twips within its container.
class Line : public Control {
public:
    Line(Form& form, QString name) : Control(form, Kind::Line, std::move(name)) {}
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setX1(int v) { assign(x1_, v); }
    void setY1(int v) { assign(y1_, v); }
    void setX2(int v) { assign(x2_, v); }
    void setY2(int v) { assign(y2_, v); }
    void setPoints(int x1, int y1, int x2, int y2);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color v) { assign(borderColor_, v); }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int v) { assign(borderWidth_, v); }

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = kWindowText;
    int borderWidth_ = 1;
};

// An image that is not stretched takes the size of its picture.
class Image : public Control {
public:
    Image(Form& form, QString name) : Control(form, Kind::Image, std::move(name)) {}
    PictureKey picture() const { return picture_; }
    void setPicture(PictureKey v);
    bool stretch() const { return stretch_; }
    void setStretch(bool v) { assign(stretch_, v); }

    std::function<void()> onClick;

private:
    PictureKey picture_;
    bool stretch_ = false;
};

// A container: its children are placed within it and are hidden and disabled with it.
class Frame : public Control {
public:
    Frame(Form& form, QString name) : Control(form, Kind::Frame, std::move(name)) {}
    const QString& caption() const { return caption_; }
    void setCaption(const QString& v) { assign(caption_, v); }

private:
    QString caption_;
};

// A timer fires every interval while it is enabled and its window is loaded, also while the window is
// disabled. Enabling a running timer leaves it running; a new interval starts it anew.
class Timer : public Control {
public:
    Timer(Form& form, QString name);
    ~Timer() override;
    // Armed: enabled, with an interval, in a loaded window.
    bool armed() const;

    int interval() const { return interval_; }  // milliseconds; 0 never fires
    void setInterval(int ms);

    std::function<void()> onTimer;

protected:
    void enabledChanged() override;

private:
    friend class Form;
    friend class Application;
    int interval_ = 0;
    bool inClock_ = false;  // what the window last told the clock
    std::uint64_t dormantAt_ = 0;  // the revision at which a tick last changed nothing
};

// A menu of the window's menu bar (no parent) or an entry of one. The window owns the check mark.
class MenuEntry : public Control {
public:
    MenuEntry(Form& form, QString name) : Control(form, Kind::Menu, std::move(name)) {}
    const QString& caption() const { return caption_; }
    void setCaption(const QString& v) { assign(caption_, v); }
    bool checked() const { return checked_; }
    void setChecked(bool v) { assign(checked_, v); }
    Shortcut shortcut() const { return shortcut_; }
    void setShortcut(Shortcut v) { assign(shortcut_, v); }
    MenuEntry* parentMenu() const { return parent_; }
    void setParentMenu(MenuEntry& parent);
    const std::vector<MenuEntry*>& entries() const { return entries_; }

    std::function<void()> onClick;

private:
    QString caption_;
    bool checked_ = false;
    Shortcut shortcut_ = Shortcut::None;
    MenuEntry* parent_ = nullptr;
    std::vector<MenuEntry*> entries_;
};

}  // namespace forms
