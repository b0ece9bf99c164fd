#include "forms/qt/form_window.h"

#include "forms/qt/canvas.h"
#include "forms/qt/control_widgets.h"
#include "forms/qt/menu_binding.h"
#include "forms/qt/painting.h"
#include "forms/qt/picture_provider.h"
#include "forms/qt/text_editor.h"
#include "forms/qt/widget_sync.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

namespace forms::qt {

namespace {

Qt::WindowFlags windowFlagsFor(const Form& form)
{
    Qt::WindowFlags flags = form.showInTaskbar() ? Qt::Window : Qt::Tool;
    if (form.borderStyle() == BorderStyle::None)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.controlBox()) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.minButton())
            flags |= Qt::WindowMinimizeButtonHint;
        if (form.maxButton() && form.borderStyle() == BorderStyle::Sizable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

bool isInside(const Control& control, const Control& frame)
{
    for (const Control* c = control.container(); c; c = c->container())
        if (c == &frame)
            return true;
    return false;
}

}  // namespace

// Keeps the window alive while one of its own user actions is on the stack: a handler that unloads the
// window, even inside a message box's nested event loop, only marks it for deletion.
class FormWindow::InputScope {
public:
    explicit InputScope(FormWindow& window) : window_(window) { ++window_.busy_; }
    ~InputScope()
    {
        if (--window_.busy_ == 0 && window_.released_ && !window_.deleteQueued_) {
            window_.deleteQueued_ = true;
            window_.deleteLater();
        }
    }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    FormWindow& window_;
};

FormWindow::FormWindow(Form& form, const PictureProvider& pictures)
    : QWidget(nullptr, windowFlagsFor(form)), form_(form), pictures_(pictures),
      guard_(*this, form, [this](const QObject* object) { return controlUnder(object); })
{
    setObjectName(form.name());
    setAttribute(Qt::WA_QuitOnClose, false);  // the model ends the run, not the last window

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    canvas_ = new Canvas(form, userActions(), pictures, this);
    widgets_ = std::make_unique<ControlWidgets>(form, *canvas_, userActions(), pictures);
    layout->addWidget(canvas_);
    if (form.borderStyle() == BorderStyle::Sizable) {
        canvas_->setMinimumSize(0, 0);
        canvas_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        canvas_->setFixedSize(canvas_->sizeHint());
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    menus_ = std::make_unique<MenuBinding>(form, *this, userActions());
    if (menus_->menuBar())
        layout->setMenuBar(menus_->menuBar());
    for (Control* control : form.controlList())
        refresh(*control);
    applyWindowProperties();
}

FormWindow::~FormWindow()
{
    // The widgets go first, while this window can still tell them that nothing reaches the model.
    released_ = true;
    guard_.release();
    delete canvas_;
    canvas_ = nullptr;
    menus_.reset();
}

QWidget* FormWindow::canvas() const { return canvas_; }

// The control whose widget is, or holds, the object.
const Control* FormWindow::controlUnder(const QObject* object) const
{
    if (!widgets_)
        return nullptr;
    for (; object && object != this; object = object->parent())
        if (const Control* control = widgets_->controlOf(object))
            return control;
    return nullptr;
}

QWidget* FormWindow::widgetOf(const Control& control) const
{
    return released_ ? nullptr : widgets_->widgetOf(control);
}

// --- model to screen ---

void FormWindow::controlChanged(Control& control)
{
    if (released_)
        return;
    refresh(control);
    if (!Canvas::draws(control))
        syncFocus();  // a widget disabled, hidden or made anew: Qt's focus stays where the model has it
}

void FormWindow::refresh(Control& control)
{
    if (Canvas::draws(control)) {
        canvas_->controlChanged(control);
        return;
    }
    switch (control.kind()) {
    case Kind::Frame:
        for (Control* inner : form_.controlList())
            if (isInside(*inner, control))
                refresh(*inner);
        break;
    case Kind::Menu:
        menus_->entryChanged(static_cast<MenuEntry&>(control));
        break;
    case Kind::Timer:
        break;
    default:
        widgets_->controlChanged(control);
        break;
    }
}

void FormWindow::formChanged()
{
    if (released_)
        return;
    applyWindowProperties();
    guard_.formChanged();
}

// An empty caption would show the application's name instead (Qt's fallback): a blank keeps it empty.
void FormWindow::applyWindowProperties()
{
    const QString title = form_.caption().isEmpty() ? QStringLiteral(" ") : form_.caption();
    if (windowTitle() != title)
        setWindowTitle(title);
    if (icon_ != form_.icon() || windowIcon().isNull() != form_.icon().isNone()) {
        icon_ = form_.icon();
        setWindowIcon(iconFor(pictures_.image(icon_)));
    }
    canvas_->formChanged();
}

void FormWindow::focusChanged()
{
    syncFocus();
}

void FormWindow::syncFocus()
{
    if (released_)
        return;
    QScopedValueRollback<bool> syncing(syncingFocus_, true);
    const Control* focused = form_.focused();
    showFocus(*this, focused ? widgets_->widgetOf(*focused) : nullptr);
}

void FormWindow::placeOnScreen()
{
    const QSize client(toPixels(form_.clientWidth()), toPixels(form_.clientHeight()));
    int menuHeight = 0;
    if (const QMenuBar* menuBar = menus_->menuBar()) {
        menuHeight = menuBar->heightForWidth(client.width());
        if (menuHeight < 0)
            menuHeight = menuBar->sizeHint().height();
    }
    const QSize size(client.width(), client.height() + menuHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect geometry(QPoint(0, 0), size);
    if (form_.startUpPosition() == StartUpPosition::Manual)
        geometry.moveTopLeft(QPoint(toPixels(form_.startLeft()), toPixels(form_.startTop()) - menuHeight));
    else
        geometry.moveCenter(available.center());  // a window shown without owner centres on the screen
    setGeometry(geometry);
}

void FormWindow::showWindow()
{
    if (released_)
        return;
    if (!shownOnce_) {
        shownOnce_ = true;
        placeOnScreen();
        syncFocus();
        show();
    } else if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

// Hidden at once, deleted once no event of its own is being handled; the controls it points to are
// freed after the current event, so from here on nothing touches them.
void FormWindow::release()
{
    if (released_)
        return;
    released_ = true;
    guard_.release();
    canvas_->release();
    hide();
    if (busy_ == 0 && !deleteQueued_) {
        deleteQueued_ = true;
        deleteLater();
    }
}

// --- user to model ---

void FormWindow::clicked(Control& control)
{
    if (released_)
        return;
    InputScope scope(*this);
    app().click(control);
    showModelAgain(control);  // Qt has toggled a checkable button by itself
}

// After a user action the widget shows the model's state again, whatever Qt did to it meanwhile.
void FormWindow::showModelAgain(Control& control)
{
    if (released_)
        return;  // the window was unloaded: the control is gone
    widgets_->controlChanged(control);
}

bool FormWindow::keyTyped(TextBox& box, QKeyEvent* event)
{
    if (released_)
        return true;
    const QString characters = typedCharacters(*event);
    if (characters.isEmpty())
        return false;
    typed(box, characters);
    return true;
}

void FormWindow::typed(TextBox& box, const QString& characters)
{
    if (released_)
        return;
    InputScope scope(*this);
    for (QChar ch : characters) {
        if (released_)
            return;  // a handler unloaded the window: the box is gone
        pushSelection(box);
        app().keyPress(box, std::int16_t(ch.unicode()));
    }
    showModelAgain(box);
}

// The model learns where the caret and the selection are before a key changes the text.
void FormWindow::pushSelection(TextBox& box)
{
    const QWidget* editor = widgets_->widgetOf(box);
    if (!editor)
        return;
    const TextSelection selection = selectionIn(*editor);
    box.setSelection(selection.start, selection.length);
}

void FormWindow::edited(TextBox& box)
{
    if (released_ || widgets_->applying())
        return;
    const QWidget* editor = widgets_->widgetOf(box);
    if (!editor)
        return;
    const EditedText edit = editedTextIn(*editor);
    InputScope scope(*this);
    app().editText(box, edit.text, edit.caret);
    showModelAgain(box);
}

void FormWindow::doubleClicked(TextBox& box)
{
    if (released_)
        return;
    InputScope scope(*this);
    app().dblClick(box);
    showModelAgain(box);
}

void FormWindow::menuOpened(MenuEntry& menu)
{
    if (!released_ && menu.onClick)
        menuChosen(menu);
}

void FormWindow::menuChosen(MenuEntry& entry)
{
    if (released_)
        return;
    InputScope scope(*this);
    app().menu(entry);
    if (!released_)
        menus_->showEntry(entry);
}

void FormWindow::shortcutPressed(Shortcut key)
{
    if (released_)
        return;
    InputScope scope(*this);
    app().shortcut(form_, key);
}

// A click gives a control the focus if the model lets it; Qt's own moves (on activation, after a popup)
// give way to the model's focus. True: the focus went back elsewhere, and the event is dropped.
bool FormWindow::userFocused(QObject* watched, Qt::FocusReason reason)
{
    if (released_ || widgets_->applying() || syncingFocus_)
        return false;
    Control* control = widgets_->controlOf(watched);
    if (!control)
        return false;
    const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
                        || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (byUser) {
        InputScope scope(*this);
        if (app().focus(*control))
            return false;
    }
    if (released_ || form_.focused() == control)
        return false;
    syncFocus();
    return true;
}

// The desktop's close box and Alt+F4 only ask: the model unloads the window, runs its onCloseRequest
// in place of that, or refuses.
void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (released_)
        return;
    InputScope scope(*this);
    app().requestClose(form_);
}

bool FormWindow::event(QEvent* event)
{
    guard_.watchAdded(event);
    guard_.windowEvent(event);
    if (guard_.drops(this, event))
        return true;
    if (event->type() == QEvent::KeyPress && keyPressed(this, *static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { takeKeysFromIdleMenuBar(); });  // Qt gives the focus back after
    return QWidget::event(event);
}

// Qt ends a menu bar's keyboard mode when its window loses the desktop's activation, but leaves the
// focus on the bar and gives it back there on return: with no title lit, every key would vanish.
void FormWindow::takeKeysFromIdleMenuBar()
{
    const QMenuBar* bar = menus_->menuBar();
    if (!released_ && bar && bar->hasFocus() && !bar->activeAction())
        syncFocus();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    guard_.watchAdded(event);
    if (event->type() == QEvent::FocusIn && userFocused(watched, static_cast<QFocusEvent*>(event)->reason()))
        return true;
    if (guard_.drops(watched, event))
        return true;
    if (event->type() == QEvent::KeyPress && keyPressed(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The keys a control's widget takes as a classic form does where Qt does otherwise; true: the key is taken.
bool FormWindow::keyPressed(QObject* watched, const QKeyEvent& key)
{
    if (released_)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;  // a message box or a menu of this window: its own keys
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Tab and the arrow keys go where the model's tab order and option groups say.
    if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        InputScope scope(*this);
        app().tabKey(form_, key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    const bool forward = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down;
    if ((forward || key.key() == Qt::Key_Left || key.key() == Qt::Key_Up) && modifiers == Qt::NoModifier) {
        Control* control = widgets_->controlOf(watched);
        if (control && control->kind() != Kind::TextBox) {
            InputScope scope(*this);
            app().arrowKey(*control, forward);
            return true;
        }
    }
    // Enter presses the focused command button, as Space does: players expect either to work.
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Control* control = widgets_->controlOf(watched);
        if (control && control->kind() == Kind::CommandButton) {
            clicked(*control);
            return true;
        }
    }
    return false;
}

}  // namespace forms::qt
