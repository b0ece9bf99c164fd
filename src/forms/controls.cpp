/*
 * Holds the behaviour behind the properties of controls: a setter stores the value, reports it to
 * the form through changed() and then runs what depends on it, such as moving the focus, arming a
 * timer or calling a Click handler. The setters written out here return early when the value stays
 * the same, so that an idle timer tick which sets the same values again does not count as a
 * change. Typed keys and whole edits reach a text box by separate paths, which both respect its
 * maximum length and avoid splitting surrogate pairs.
 */
#include "forms/controls.h"

#include "forms/form.h"

#include <algorithm>

namespace forms {

Control::Control(Form& form, Kind kind, QString name) : form_(form), kind_(kind), name_(std::move(name))
{
    // Runs before the derived part is constructed, so the form may store the pointer here but
    // cannot yet use it as a TextBox or Timer.
    form_.registerControl(this);
}

Control::~Control() = default;

void Control::changed() { form_.controlChanged(*this); }

void Control::setLeft(int v) { assign(left_, v); }
void Control::setTop(int v) { assign(top_, v); }
void Control::setWidth(int v) { assign(width_, v); }
void Control::setHeight(int v) { assign(height_, v); }

void Control::setGeometry(int left, int top, int width, int height)
{
    if (left_ == left && top_ == top && width_ == width && height_ == height)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // One report covers all four values, where the single setters would give up to four.
    changed();
}

void Control::setVisible(bool v)
{
    if (visible_ == v)
        return;
    visible_ = v;
    changed();
    // The focus may be on this control or on one inside it, which can no longer hold it once
    // hidden.
    form_.keepFocusValid();
}

void Control::setEnabled(bool v)
{
    if (enabled_ == v)
        return;
    enabled_ = v;
    changed();
    // Called after enabled_ is stored, because Timer's override leads to code that depends on the
    // new state.
    enabledChanged();
    form_.keepFocusValid();
}

bool Control::shownToUser() const
{
    // One hidden container hides all it holds, while the visible_ of the controls inside stays as
    // it was.
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_)
            return false;
    return true;
}

bool Control::enabledForUser() const
{
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_)
            return false;
    return true;
}

// Positions are relative to the container: 120 inside a container at 300 gives 420.
int Control::absoluteLeft() const { return left_ + (container_ ? container_->absoluteLeft() : 0); }
int Control::absoluteTop() const { return top_ + (container_ ? container_->absoluteTop() : 0); }

bool Control::takesFocus() const
{
    switch (kind_) {
    case Kind::TextBox:
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
        return true;
    default:
        return false;
    }
}

bool Control::canTakeFocusNow() const { return takesFocus() && shownToUser() && enabledForUser(); }

void Control::setFocus()
{
    if (canTakeFocusNow())
        form_.focusControl(this);
}

bool Control::hasFocus() const { return form_.focused() == this; }

void TextBox::setText(const QString& v)
{
    if (text_ == v)
        return;
    text_ = v;
    // The caret jumps to the end, so a caller that wants it elsewhere must set the selection
    // afterwards.
    selStart_ = int(text_.size());
    selLength_ = 0;
    changed();
}

void TextBox::setSelection(int start, int length)
{
    const int size = int(text_.size());
    // The start is clamped first, so that size - start cannot be negative. With 5 units of text,
    // (3, 10) becomes (3, 2).
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (selStart_ == start && selLength_ == length)
        return;
    selStart_ = start;
    selLength_ = length;
    changed();
}

namespace {

// The first units of the text, never ending on the first half of a character beyond 16 bits.
QString wholeCharacters(const QString& text, qsizetype length)
{
    if (length >= text.size())
        return text;
    // For a letter followed by a surrogate pair, a length of 2 would cut the pair, so only the
    // letter is returned.
    if (length > 0 && text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    // The length is negative when the text kept around an edit is already longer than the box
    // allows.
    return text.left(std::max<qsizetype>(length, 0));
}

}  // namespace

// Finds what was inserted by comparing old and new text, then cuts only that part to the room
// left. With "abcd", a limit of 6 and "XYZ" pasted after "ab", the new text is "abXYZcd" and the
// caret 5: the tail is 2, the head 2 and the room 6 - 4 = 2. The box gets "abXYcd" with the caret
// at 4.
void TextBox::applyEdit(const QString& edited, int caret)
{
    caret = std::clamp(caret, 0, int(edited.size()));
    // What the edit kept of the old text: its end from the caret on, and its start up to the first change.
    const QStringView after = QStringView(edited).mid(caret);
    qsizetype tail = 0;
    if (QStringView(text_).endsWith(after)) {
        tail = after.size();
    } else {  // the caret is not after what was inserted (an undo): the common end
        while (tail < text_.size() && tail < edited.size()
               && text_.at(text_.size() - 1 - tail) == edited.at(edited.size() - 1 - tail))
            ++tail;
    }
    if (tail > 0 && edited.at(edited.size() - tail).isLowSurrogate())
        --tail;  // a change ends at a whole character
    // Keeps head and tail from overlapping: when "aa" becomes "aaa" with the caret at 1, the tail
    // takes both old letters, the head must stay 0, and one "a" counts as inserted.
    const qsizetype headLimit = std::min(text_.size(), edited.size()) - tail;
    qsizetype head = 0;
    while (head < headLimit && text_.at(head) == edited.at(head))
        ++head;
    if (head > 0 && edited.at(head - 1).isHighSurrogate())
        --head;  // ... and starts at one
    const QString inserted = edited.mid(head, edited.size() - tail - head);
    // A limit of 0 means none, so the whole insertion fits.
    const qsizetype room = maxLength_ > 0 ? maxLength_ - (head + tail) : inserted.size();
    if (room >= inserted.size()) {
        setText(edited);
        // Has to follow setText(), which puts the caret at the end.
        setSelection(caret, 0);
        return;
    }
    const QString fits = wholeCharacters(inserted, room);
    setText(text_.left(head) + fits + text_.right(tail));
    setSelection(int(head + fits.size()), 0);
}

void TextBox::applyKey(std::int16_t code)
{
    if (locked_)
        return;
    QString text = text_;
    int caret = selStart_;
    // Units from 0x8000 up arrive as negative numbers: 0xD83D comes as -10179, and the cast
    // restores it. The control code test below therefore asks for code >= 0.
    const QChar typed{char16_t(std::uint16_t(code))};
    if (code == kKeyBackspace) {
        if (selLength_ > 0) {
            text.remove(selStart_, selLength_);
        } else if (caret > 0) {
            // Both halves of a surrogate pair go at once; caret > 1 guards the look two units
            // back.
            const int width = caret > 1 && text.at(caret - 1).isLowSurrogate() && text.at(caret - 2).isHighSurrogate() ? 2 : 1;
            text.remove(caret - width, width);
            caret -= width;
        }
    } else if ((code >= 0 && code < 32) || code == 0x7F) {
        return;  // Enter, Escape, Delete (0x7F) and other control codes add nothing to the box
    } else if (typed.isLowSurrogate()) {
        // The second half only completes the first one, just typed.
        if (selLength_ > 0 || caret == 0 || !text.at(caret - 1).isHighSurrogate()
            || (caret < text.size() && text.at(caret).isLowSurrogate()))
            return;
        // Needs no length check, since the first half was let in only with room for two.
        text.insert(caret, typed);
        ++caret;
    } else {
        const int room = typed.isHighSurrogate() ? 2 : 1;  // the first half comes only with room for both
        // Selected text counts as free room because the key replaces it: a full box of 5 with 2
        // selected gives 5 - 2 + 1 = 4 and accepts a letter.
        if (maxLength_ > 0 && text.size() - selLength_ + room > maxLength_)
            return;
        text.replace(selStart_, selLength_, typed);
        ++caret;
    }
    // Written directly rather than through setText(), which would move the caret to the end; text
    // and caret go out in one report.
    text_ = text;
    selStart_ = caret;
    selLength_ = 0;
    changed();
}

void OptionButton::setValue(bool v)
{
    if (value_ == v)
        return;
    if (v) {
        for (Control* other : form().controlList()) {
            if (other != this && other->kind() == Kind::OptionButton && other->container() == container()) {
                auto* option = static_cast<OptionButton*>(other);
                // The old choice is cleared without its onClick, and before the new one is set, so
                // the handler below finds just this option selected in its container.
                if (option->value_) {
                    option->value_ = false;
                    option->changed();
                }
            }
        }
    }
    value_ = v;
    changed();
    if (v && onClick)
        onClick();
}

void CheckBox::setValue(bool v)
{
    if (value_ == v)
        return;
    value_ = v;
    changed();
    // Runs for ticking and unticking alike, also when code sets the value.
    if (onClick)
        onClick();
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    if (x1_ == x1 && y1_ == y1 && x2_ == x2 && y2_ == y2)
        return;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

void Image::setPicture(PictureKey v)
{
    if (picture_ == v)
        return;
    picture_ = v;
    const int width = v.width * kTwipsPerPixel;
    const int height = v.height * kTwipsPerPixel;
    // A stretched image keeps its size, and so does one whose picture is removed.
    if (!stretch_ && !v.isNone() && (this->width() != width || this->height() != height))
        setGeometry(left(), top(), width, height);  // one report, for the picture and the size together
    else
        changed();
}

Timer::Timer(Form& form, QString name) : Control(form, Kind::Timer, std::move(name)) {}

// A safety net: a timer destroyed while in the clock must never fire.
Timer::~Timer()
{
    if (inClock_)
        form().armTimer(*this, Form::Arming::Remove);
}

// An enabled timer with interval 0 does not run, nor does one whose window is not loaded.
bool Timer::armed() const { return enabled() && interval_ > 0 && form().loaded(); }

void Timer::setInterval(int ms)
{
    if (interval_ == ms)
        return;
    // Stored before armTimer(), since armed() depends on it.
    interval_ = ms;
    form().armTimer(*this, Form::Arming::Restart);
    changed();
}

void Timer::enabledChanged() { form().armTimer(*this, Form::Arming::Follow); }

void MenuEntry::setParentMenu(MenuEntry& parent)
{
    parent_ = &parent;
    // Entries are kept in the order of these calls; the link upwards is the one
    // Application::menu() climbs.
    parent.entries_.push_back(this);
}

}  // namespace forms
