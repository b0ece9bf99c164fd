#pragma once

#include "assets/picture_ids.h"
#include "forms/application.h"
#include "forms/qt/input_guard.h"
#include "forms/qt/user_actions.h"

#include <QHash>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <vector>

class QKeyEvent;

namespace forms::qt {

class Canvas;
class MenuBinding;
class PasswordStyle;

// The Qt window of one load of a form. Labels, shapes, lines and images are drawn by the canvas; the
// other controls are widgets on the canvas. Every user action goes to the Application, which decides;
// the widgets then show what the model holds. The window is released at the unload and deleted later,
// never while one of its own events is being handled.
class FormWindow : public QWidget, public FormView, private UserActions {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    void controlChanged(Control& control) override;
    void formChanged() override;
    void focusChanged() override;
    void showWindow() override;
    void release() override;

    bool released() const { return released_; }
    QWidget* canvas() const;
    QWidget* widgetOf(const Control& control) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // From the canvas, the widgets and the menus: to the model.
    void clicked(Control& control) override;
    bool keyTyped(TextBox& box, QKeyEvent* event) override;
    void typed(TextBox& box, const QString& characters) override;
    void edited(TextBox& box) override;
    void doubleClicked(TextBox& box) override;
    void menuOpened(MenuEntry& menu) override;
    void menuChosen(MenuEntry& entry) override;
    void shortcutPressed(Shortcut key) override;

    enum class WidgetKind { None, LineEdit, PlainText, PushButton, GraphicalButton, ToggleButton, RadioButton, CheckBox };
    struct Item {
        Control* control = nullptr;
        WidgetKind widgetKind = WidgetKind::None;
        QWidget* widget = nullptr;
        assets::PictureId picture = assets::PictureId::None;  // buttons: the picture shown
    };
    class InputScope;

    Application& app() const { return form_.app(); }
    UserActions& userActions() { return *this; }
    static WidgetKind widgetKindFor(const Control& control);
    Item* itemOf(const Control& control);
    const Item* itemOf(const Control& control) const;
    void refresh(Item& item);
    void refreshWidget(Item& item);
    void showModelAgain(Control& control);
    void createWidget(Item& item);
    void replaceWidget(Item& item);
    void syncTextBox(Item& item);
    void syncButton(Item& item);
    void setTabOrder();
    void userFocused(QObject* watched);
    void syncFocus();
    void applyWindowProperties();
    void placeOnScreen();
    void pushSelection(TextBox& box);
    PasswordStyle& passwordStyle();

    Form& form_;
    InputGuard guard_;
    Canvas* canvas_ = nullptr;
    std::unique_ptr<MenuBinding> menus_;
    std::vector<Item> items_;  // by zOrder
    QHash<const QObject*, Control*> controlOfWidget_;
    std::unique_ptr<PasswordStyle> passwordStyle_;
    assets::PictureId icon_ = assets::PictureId::None;
    bool released_ = false;
    bool deleteQueued_ = false;
    bool shownOnce_ = false;
    bool applying_ = false;      // a model change is being applied: Qt's own focus moves are not the user's
    bool syncingFocus_ = false;
    int busy_ = 0;               // user actions of this window on the stack
};

}  // namespace forms::qt
