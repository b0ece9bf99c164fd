#include "forms/qt/form_window.h"

#include "assets/pictures.h"
#include "forms/qt/canvas.h"
#include "forms/qt/graphical_button.h"
#include "forms/qt/input_guard.h"
#include "forms/qt/menu_binding.h"
#include "forms/qt/painting.h"
#include "forms/qt/password_style.h"
#include "forms/qt/text_editor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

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

QIcon iconFor(assets::PictureId id)
{
    const QImage image = assets::picture(id);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

bool isInside(const Control& control, const Control& frame)
{
    for (const Control* c = control.container(); c; c = c->container())
        if (c == &frame)
            return true;
    return false;
}

// Multi-line text keeps the designs' CR LF line ends; the widget has its own.
QString displayedText(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

template <class W>
void setFontOf(W* widget, const Font& font)
{
    const QFont qfont = toQFont(font);
    if (widget->font() != qfont)
        widget->setFont(qfont);
}

void setPaletteOf(QWidget* widget, const QPalette& palette)
{
    if (widget->palette() != palette)
        widget->setPalette(palette);
}

// Sets a colour role of the active and inactive groups, and the greyed text of the disabled one.
void setTextColors(QPalette& palette, QPalette::ColorRole role, Color color)
{
    palette.setColor(QPalette::Active, role, toQColor(color));
    palette.setColor(QPalette::Inactive, role, toQColor(color));
    palette.setColor(QPalette::Disabled, role, toQColor(kGrayText));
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

FormWindow::FormWindow(Form& form) : QWidget(nullptr, windowFlagsFor(form)), form_(form), guard_(*this, form)
{
    setObjectName(form.name());
    setAttribute(Qt::WA_QuitOnClose, false);  // the model ends the run, not the last window

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    canvas_ = new Canvas(form, userActions(), this);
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
    items_.resize(form.controlList().size());
    for (Control* control : form.controlList()) {
        Item& item = items_.at(std::size_t(control->zOrder()));
        item.control = control;
        item.widgetKind = widgetKindFor(*control);
        if (item.widgetKind != WidgetKind::None)
            createWidget(item);
        refresh(item);
    }
    setTabOrder();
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

FormWindow::WidgetKind FormWindow::widgetKindFor(const Control& control)
{
    switch (control.kind()) {
    case Kind::TextBox:
        return static_cast<const TextBox&>(control).multiLine() ? WidgetKind::PlainText : WidgetKind::LineEdit;
    case Kind::CommandButton:
        return static_cast<const ButtonBase&>(control).style() == ButtonStyle::Graphical ? WidgetKind::GraphicalButton
                                                                                        : WidgetKind::PushButton;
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

FormWindow::Item* FormWindow::itemOf(const Control& control)
{
    const auto index = std::size_t(control.zOrder());
    return index < items_.size() && items_[index].control == &control ? &items_[index] : nullptr;
}

const FormWindow::Item* FormWindow::itemOf(const Control& control) const
{
    return const_cast<FormWindow*>(this)->itemOf(control);
}

QWidget* FormWindow::canvas() const { return canvas_; }

QWidget* FormWindow::widgetOf(const Control& control) const
{
    if (released_)
        return nullptr;
    const Item* item = itemOf(control);
    return item ? item->widget : nullptr;
}

// --- model to screen ---

void FormWindow::controlChanged(Control& control)
{
    if (released_)
        return;
    if (Item* item = itemOf(control))
        refresh(*item);
}

void FormWindow::refresh(Item& item)
{
    Control& control = *item.control;
    if (Canvas::draws(control)) {
        canvas_->controlChanged(control);
        return;
    }
    switch (control.kind()) {
    case Kind::Frame:
        for (Item& inner : items_)
            if (inner.control && isInside(*inner.control, control))
                refresh(inner);
        break;
    case Kind::Menu:
        menus_->entryChanged(static_cast<MenuEntry&>(control));
        break;
    case Kind::Timer:
        break;
    default:
        refreshWidget(item);
        break;
    }
}

void FormWindow::createWidget(Item& item)
{
    Control& control = *item.control;
    QWidget* widget = nullptr;
    switch (item.widgetKind) {
    case WidgetKind::LineEdit: {
        auto& box = static_cast<TextBox&>(control);
        auto* edit = new TextEditor<QLineEdit>(*this, box, canvas_);
        connect(edit, &QLineEdit::textEdited, this, [this, &box] { edited(box); });
        widget = edit;
        break;
    }
    case WidgetKind::PlainText: {
        auto& box = static_cast<TextBox&>(control);
        auto* edit = new TextEditor<QPlainTextEdit>(*this, box, canvas_);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, &box] { edited(box); });
        widget = edit;
        break;
    }
    case WidgetKind::PushButton:
    case WidgetKind::GraphicalButton:
    case WidgetKind::ToggleButton: {
        auto* button = item.widgetKind == WidgetKind::PushButton ? new QPushButton(canvas_) : new GraphicalButton(canvas_);
        button->setAutoDefault(false);
        button->setCheckable(item.widgetKind == WidgetKind::ToggleButton);
        widget = button;
        break;
    }
    case WidgetKind::RadioButton: {
        auto* button = new QRadioButton(canvas_);
        button->setAutoExclusive(false);  // the model keeps the groups
        widget = button;
        break;
    }
    case WidgetKind::CheckBox:
        widget = new QCheckBox(canvas_);
        break;
    case WidgetKind::None:
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this, [this, &control] { clicked(control); });
    widget->setObjectName(control.name());
    item.widget = widget;
    item.picture = assets::PictureId::None;
    controlOfWidget_.insert(widget, &control);
}

// A text box that becomes multi-line, or a button that changes style, needs another kind of widget.
void FormWindow::replaceWidget(Item& item)
{
    QWidget* old = item.widget;
    controlOfWidget_.remove(old);
    old->hide();
    old->deleteLater();
    item.widget = nullptr;
    item.widgetKind = widgetKindFor(*item.control);
    createWidget(item);
    const auto above = std::find_if(items_.begin() + (&item - items_.data()) + 1, items_.end(),
                                    [](const Item& other) { return other.widget != nullptr; });
    if (above != items_.end())
        item.widget->stackUnder(above->widget);
    else
        item.widget->raise();
    setTabOrder();
}

void FormWindow::refreshWidget(Item& item)
{
    if (released_ || !item.widget)
        return;
    QScopedValueRollback<bool> applying(applying_, true);
    Control& control = *item.control;
    if (widgetKindFor(control) != item.widgetKind)
        replaceWidget(item);
    QWidget* widget = item.widget;
    const QRect rect = pixelRect(control);
    if (widget->geometry() != rect)
        widget->setGeometry(rect);
    if (control.kind() == Kind::TextBox)
        syncTextBox(item);
    else
        syncButton(item);
    widget->setEnabled(control.enabledForUser());
    widget->setVisible(control.shownToUser());
}

void FormWindow::syncTextBox(Item& item)
{
    const auto& box = static_cast<const TextBox&>(*item.control);
    QWidget* widget = item.widget;
    setFontOf(widget, box.font());
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, toQColor(box.backColor()));
    setTextColors(palette, QPalette::Text, box.foreColor());
    setPaletteOf(widget, palette);

    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Several setters repaint even when nothing changes: the model's changes arrive one at a time.
        if (edit->hasFrame() != box.border())
            edit->setFrame(box.border());
        const Qt::Alignment alignment = toQAlignment(box.alignment()) | Qt::AlignVCenter;
        if (edit->alignment() != alignment)
            edit->setAlignment(alignment);
        edit->setReadOnly(box.locked());
        // Never shorter than the text the model holds, which the widget would cut.
        const int limit = box.maxLength() > 0 ? std::max(box.maxLength(), int(box.text().size())) : 32767;
        if (edit->maxLength() != limit)
            edit->setMaxLength(limit);
        passwordStyle().apply(*edit, box.passwordChar());
        if (edit->text() != box.text())
            edit->setText(box.text());
        if (box.selLength() > 0) {
            if (edit->selectionStart() != box.selStart() || edit->selectionLength() != box.selLength())
                edit->setSelection(box.selStart(), box.selLength());
        } else if (edit->hasSelectedText() || edit->cursorPosition() != box.selStart()) {
            edit->setCursorPosition(box.selStart());
        }
        return;
    }

    auto* edit = static_cast<QPlainTextEdit*>(widget);
    const QFrame::Shape frame = box.border() ? QFrame::StyledPanel : QFrame::NoFrame;
    if (edit->frameShape() != frame)
        edit->setFrameShape(frame);
    edit->setReadOnly(box.locked());
    edit->setVerticalScrollBarPolicy(box.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QTextOption option = edit->document()->defaultTextOption();
    if (option.alignment() != toQAlignment(box.alignment())) {
        option.setAlignment(toQAlignment(box.alignment()));
        edit->document()->setDefaultTextOption(option);
    }
    const QString text = displayedText(box.text());
    if (edit->toPlainText() != text) {
        edit->setPlainText(text);  // shown from its start, as a long read-only text is read
        edit->moveCursor(QTextCursor::Start);
    }
}

void FormWindow::syncButton(Item& item)
{
    const auto& button = static_cast<const ButtonBase&>(*item.control);
    auto* widget = static_cast<QAbstractButton*>(item.widget);
    setFontOf(widget, button.font());
    if (widget->text() != button.caption())
        widget->setText(button.caption());

    QPalette palette = widget->palette();
    if (qobject_cast<QPushButton*>(widget)) {
        if (button.style() == ButtonStyle::Graphical) {
            palette.setColor(QPalette::Button, toQColor(button.backColor()));
            setTextColors(palette, QPalette::ButtonText, button.foreColor());
            setPaletteOf(widget, palette);
        }
        if (item.picture != button.picture()) {
            item.picture = button.picture();
            const QImage image = assets::picture(button.picture());
            widget->setIcon(iconFor(button.picture()));
            widget->setIconSize(image.size());
        }
    } else {
        widget->setAutoFillBackground(true);
        palette.setColor(QPalette::Window, toQColor(button.backColor()));
        setTextColors(palette, QPalette::WindowText, button.foreColor());
        setPaletteOf(widget, palette);
        const auto direction = button.alignment() == Align::Right ? Qt::RightToLeft : Qt::LeftToRight;
        if (widget->layoutDirection() != direction)
            widget->setLayoutDirection(direction);
    }

    bool value = false;
    if (button.kind() == Kind::OptionButton)
        value = static_cast<const OptionButton&>(button).value();
    else if (button.kind() == Kind::CheckBox)
        value = static_cast<const CheckBox&>(button).value();
    if (widget->isCheckable() && widget->isChecked() != value)
        widget->setChecked(value);
}

void FormWindow::setTabOrder()
{
    std::vector<const Item*> order;
    for (const Item& item : items_)
        if (item.widget)
            order.push_back(&item);
    std::stable_sort(order.begin(), order.end(),
                     [](const Item* a, const Item* b) { return a->control->tabIndex() < b->control->tabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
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
    if (icon_ != form_.icon() || windowIcon().isNull() != (form_.icon() == assets::PictureId::None)) {
        icon_ = form_.icon();
        setWindowIcon(iconFor(icon_));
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
    Control* focused = form_.focused();
    QWidget* target = focused ? widgetOf(*focused) : nullptr;
    if (target) {
        if (focusWidget() != target)
            target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* current = focusWidget()) {
        current->clearFocus();
    }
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
    if (Item* item = itemOf(control); item && item->widget)
        refreshWidget(*item);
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
    const Item* item = itemOf(box);
    if (!item || !item->widget)
        return;
    const TextSelection selection = selectionIn(*item->widget);
    box.setSelection(selection.start, selection.length);
}

void FormWindow::edited(TextBox& box)
{
    if (released_ || applying_)
        return;
    const Item* item = itemOf(box);
    if (!item || !item->widget)
        return;
    const EditedText edit = editedTextIn(*item->widget);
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

void FormWindow::userFocused(QObject* watched)
{
    if (released_ || applying_ || syncingFocus_)
        return;
    Control* control = controlOfWidget_.value(watched);
    if (!control)
        return;
    InputScope scope(*this);
    if (!app().focus(*control))
        syncFocus();
}

// The desktop's close box and Alt+F4 only ask: the model unloads the window, or does not.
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
    if (guard_.drops(this, event))
        return true;
    return QWidget::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    guard_.watchAdded(event);
    if (event->type() == QEvent::FocusIn)
        userFocused(watched);
    if (guard_.drops(watched, event))
        return true;
    // Enter presses the focused command button, as Space does: players expect either to work.
    if (event->type() == QEvent::KeyPress && !released_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Control* control = controlOfWidget_.value(watched);
            if (control && control->kind() == Kind::CommandButton) {
                clicked(*control);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

PasswordStyle& FormWindow::passwordStyle()
{
    if (!passwordStyle_)
        passwordStyle_ = std::make_unique<PasswordStyle>();
    return *passwordStyle_;
}

}  // namespace forms::qt
