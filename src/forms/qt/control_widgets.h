#pragma once

#include "forms/controls.h"
#include "forms/qt/widget_sync.h"

#include <QHash>

#include <vector>

class QObject;
class QWidget;

namespace forms::qt {

class PictureProvider;
class UserActions;

// The widgets of a window's text boxes, command buttons, option buttons and check boxes, on its canvas
// above what the canvas draws: the kind of widget each control gets, made at the load and made anew
// when the control needs another kind, stacked in the model's order and tabbed in TabIndex order. What
// a user does with them goes to the window's UserActions; what they show follows the model.
class ControlWidgets {
public:
    ControlWidgets(const Form& form, QWidget& canvas, UserActions& actions, const PictureProvider& pictures);
    ControlWidgets(const ControlWidgets&) = delete;
    ControlWidgets& operator=(const ControlWidgets&) = delete;

    QWidget* widgetOf(const Control& control) const;  // nullptr for the kinds the canvas draws
    Control* controlOf(const QObject* widget) const;
    void controlChanged(const Control& control);
    // A model change is being shown: what the widgets signal meanwhile (an edit, a focus move of Qt's
    // own) is not the user's.
    bool applying() const { return applying_; }

private:
    enum class WidgetKind { None, LineEdit, PlainText, PushButton, GraphicalButton, ToggleButton, RadioButton, CheckBox };
    struct Item {
        Control* control = nullptr;
        WidgetKind widgetKind = WidgetKind::None;
        QWidget* widget = nullptr;
        PictureKey picture;  // buttons: the picture shown
    };

    static WidgetKind widgetKindFor(const Control& control);
    bool holds(const Control& control) const;  // an item of this window's load
    Item* itemOf(const Control& control);
    void create(Item& item);
    void replace(Item& item);
    void setTabOrder();

    QWidget& canvas_;
    UserActions& actions_;
    WidgetSync sync_;
    std::vector<Item> items_;  // by zOrder; the controls drawn by the canvas have no widget
    QHash<const QObject*, Control*> controlOfWidget_;
    bool applying_ = false;
};

}  // namespace forms::qt
