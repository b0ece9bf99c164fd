#pragma once

#include "forms/controls.h"

#include <memory>

class QAbstractButton;
class QWidget;

namespace forms::qt {

class PasswordStyle;
class PictureProvider;

// Shows a control in its widget as the model holds it: place, font, colours, text, value, and the
// effective Visible and Enabled. Only what differs is set: several of Qt's setters repaint even when
// nothing changes, and the model's changes arrive one at a time. One per window: its line edits share
// its password style, so it outlives them. Button pictures come from `pictures`.
class WidgetSync {
public:
    explicit WidgetSync(const PictureProvider& pictures);
    ~WidgetSync();
    WidgetSync(const WidgetSync&) = delete;
    WidgetSync& operator=(const WidgetSync&) = delete;

    // The widget of a text box, command button, option button or check box. `picture` is the one a
    // button's widget shows, kept beside the widget.
    void show(QWidget& widget, const Control& control, PictureKey& picture);

private:
    void showTextBox(QWidget& editor, const TextBox& box);
    void showButton(QAbstractButton& widget, const ButtonBase& button, PictureKey& picture);
    PasswordStyle& passwordStyle();

    const PictureProvider& pictures_;
    std::unique_ptr<PasswordStyle> passwordStyle_;  // made for the first line edit
};

// Gives the keyboard focus of the window to `target`, or takes it from every widget.
void showFocus(QWidget& window, QWidget* target);

}  // namespace forms::qt
