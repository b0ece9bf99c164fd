/*
 * Creates the Qt widgets for a form's interactive controls and keeps them in step with the model.
 * Each control has an item at its zOrder, and a hash leads back from widget to control. User
 * signals go out through UserActions; model changes come in through controlChanged, which replaces
 * the widget if its kind no longer fits and then lets WidgetSync show the state. The items are
 * sized once at construction, so references to them stay valid.
 */
#include "forms/qt/control_widgets.h"

#include "forms/form.h"
#include "forms/qt/graphical_button.h"
#include "forms/qt/text_editor.h"
#include "forms/qt/user_actions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace forms::qt {

ControlWidgets::ControlWidgets(const Form& form, QWidget& canvas, UserActions& actions,
                               const PictureProvider& pictures)
    : canvas_(canvas), actions_(actions), sync_(pictures)
{
    items_.resize(form.controlList().size());
    for (Control* control : form.controlList()) {
        Item& item = items_.at(std::size_t(control->zOrder()));
        item.control = control;
        item.widgetKind = widgetKindFor(*control);
        // Frames, menus, timers and the controls the canvas draws keep an item without a widget,
        // so that zOrder still works as the index.
        if (item.widgetKind != WidgetKind::None)
            create(item);
    }
    setTabOrder();
}

ControlWidgets::WidgetKind ControlWidgets::widgetKindFor(const Control& control)
{
    switch (control.kind()) {
    case Kind::TextBox:
        return static_cast<const TextBox&>(control).multiLine() ? WidgetKind::PlainText : WidgetKind::LineEdit;
    case Kind::CommandButton:
        return static_cast<const ButtonBase&>(control).style() == ButtonStyle::Graphical ? WidgetKind::GraphicalButton
                                                                                        : WidgetKind::PushButton;
    // A graphical option button and a graphical check box both become a checkable push button; a
    // graphical command button is not checkable.
    case Kind::OptionButton:
        return static_cast<const ButtonBase&>(control).style() == ButtonStyle::Graphical ? WidgetKind::ToggleButton
                                                                                        : WidgetKind::RadioButton;
    case Kind::CheckBox:
        return static_cast<const ButtonBase&>(control).style() == ButtonStyle::Graphical ? WidgetKind::ToggleButton
                                                                                        : WidgetKind::CheckBox;
    default:
        return WidgetKind::None;
    }
}

bool ControlWidgets::holds(const Control& control) const
{
    const auto index = std::size_t(control.zOrder());
    // The index alone is not enough: a control of another window can have the same zOrder, so the
    // pointer must match too.
    return index < items_.size() && items_[index].control == &control;
}

ControlWidgets::Item* ControlWidgets::itemOf(const Control& control)
{
    return holds(control) ? &items_[std::size_t(control.zOrder())] : nullptr;
}

QWidget* ControlWidgets::widgetOf(const Control& control) const
{
    return holds(control) ? items_[std::size_t(control.zOrder())].widget : nullptr;
}

// Gives nullptr for an object that is not itself a control's widget, such as a child inside an
// editor; FormWindow walks up the parents to find the control.
Control* ControlWidgets::controlOf(const QObject* widget) const { return controlOfWidget_.value(widget); }

void ControlWidgets::controlChanged(const Control& control)
{
    Item* item = itemOf(control);
    if (!item || !item->widget)
        return;
    // Set before the replacement, because hiding a focused widget makes Qt move the focus, and
    // setting a QPlainTextEdit's text emits textChanged. FormWindow checks applying() and takes
    // neither for the user's doing. The rollback restores the earlier value, so nested calls stay
    // covered.
    QScopedValueRollback<bool> applying(applying_, true);
    if (widgetKindFor(control) != item->widgetKind)
        replace(*item);
    sync_.show(*item->widget, control, item->picture);
}

void ControlWidgets::create(Item& item)
{
    Control& control = *item.control;
    QWidget* widget = nullptr;
    switch (item.widgetKind) {
    case WidgetKind::LineEdit: {
        auto& box = static_cast<TextBox&>(control);
        auto* edit = new TextEditor<QLineEdit>(actions_, box, &canvas_);
        QObject::connect(edit, &QLineEdit::textEdited, &canvas_, [this, &box] { actions_.edited(box); });
        widget = edit;
        break;
    }
    case WidgetKind::PlainText: {
        auto& box = static_cast<TextBox&>(control);
        auto* edit = new TextEditor<QPlainTextEdit>(actions_, box, &canvas_);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Unlike QLineEdit's textEdited, textChanged also fires when the program sets the text;
        // applying() tells the two apart.
        QObject::connect(edit, &QPlainTextEdit::textChanged, &canvas_, [this, &box] { actions_.edited(box); });
        widget = edit;
        break;
    }
    case WidgetKind::PushButton:
    case WidgetKind::GraphicalButton:
    case WidgetKind::ToggleButton: {
        auto* button = item.widgetKind == WidgetKind::PushButton ? new QPushButton(&canvas_) : new GraphicalButton(&canvas_);
        button->setAutoDefault(false);
        button->setCheckable(item.widgetKind == WidgetKind::ToggleButton);
        widget = button;
        break;
    }
    case WidgetKind::RadioButton: {
        auto* button = new QRadioButton(&canvas_);
        // All the radio buttons have the canvas as parent, and Qt by default treats such siblings
        // as one group, so choosing an option in one group would clear the choice in another.
        button->setAutoExclusive(false);  // the model keeps the groups
        widget = button;
        break;
    }
    case WidgetKind::CheckBox:
        widget = new QCheckBox(&canvas_);
        break;
    case WidgetKind::None:
        return;
    }
    // Connected to clicked and not to toggled, so setting the checked state from the model does
    // not come back as a user's click. The cast gives null for the text editors, which are
    // connected above.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, &canvas_, [this, &control] { actions_.clicked(control); });
    widget->setObjectName(control.name());
    item.widget = widget;
    // A new widget shows no picture yet, so what was recorded for the old one must not count as
    // shown.
    item.picture = {};
    controlOfWidget_.insert(widget, &control);
}

// A text box that becomes multi-line, or a button that changes style, needs another kind of widget.
void ControlWidgets::replace(Item& item)
{
    QWidget* old = item.widget;
    // Taken out of the hash first, so that signals from the old widget's hiding no longer lead to
    // the control. Deletion waits for the event loop because the change may come from a handler of
    // this widget's own click.
    controlOfWidget_.remove(old);
    old->hide();
    old->deleteLater();
    item.widget = nullptr;
    item.widgetKind = widgetKindFor(*item.control);
    create(item);
    // A new child lies on top of its siblings, so it is moved under the next item that has a
    // widget. If item 1 is replaced, item 2 is a timer and item 3 a check box, the search starts
    // at 2 and stops at 3.
    const auto above = std::find_if(items_.begin() + (&item - items_.data()) + 1, items_.end(),
                                    [](const Item& other) { return other.widget != nullptr; });
    if (above != items_.end())
        item.widget->stackUnder(above->widget);
    else
        item.widget->raise();
    setTabOrder();
}

void ControlWidgets::setTabOrder()
{
    std::vector<const Item*> order;
    for (const Item& item : items_)
        if (item.widget)
            order.push_back(&item);
    // The stable sort keeps controls with equal TabIndex in zOrder.
    std::stable_sort(order.begin(), order.end(),
                     [](const Item* a, const Item* b) { return a->control->tabIndex() < b->control->tabIndex(); });
    // Qt puts the second widget right after the first, so the pairs must run from front to back:
    // A, B, C are linked as A-B, then B-C. With fewer than two widgets the loop does nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

}  // namespace forms::qt
