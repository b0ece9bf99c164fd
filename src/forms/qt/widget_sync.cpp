#include "forms/qt/widget_sync.h"

#include "forms/qt/painting.h"
#include "forms/qt/password_style.h"
#include "forms/qt/picture_provider.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace forms::qt {

namespace {

// The model's multi-line text keeps CR LF line ends; the widget has its own.
QString displayedText(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

void setFontOf(QWidget& widget, const Font& font)
{
    const QFont qfont = toQFont(font);
    if (widget.font() != qfont)
        widget.setFont(qfont);
}

void setPaletteOf(QWidget& widget, const QPalette& palette)
{
    if (widget.palette() != palette)
        widget.setPalette(palette);
}

// Sets a colour role of the active and inactive groups, and the greyed text of the disabled one.
void setTextColors(QPalette& palette, QPalette::ColorRole role, Color color)
{
    palette.setColor(QPalette::Active, role, toQColor(color));
    palette.setColor(QPalette::Inactive, role, toQColor(color));
    palette.setColor(QPalette::Disabled, role, toQColor(kGrayText));
}

}  // namespace

WidgetSync::WidgetSync(const PictureProvider& pictures) : pictures_(pictures) {}
WidgetSync::~WidgetSync() = default;

void WidgetSync::show(QWidget& widget, const Control& control, PictureKey& picture)
{
    const QRect rect = pixelRect(control);
    if (widget.geometry() != rect)
        widget.setGeometry(rect);
    if (control.kind() == Kind::TextBox)
        showTextBox(widget, static_cast<const TextBox&>(control));
    else
        showButton(static_cast<QAbstractButton&>(widget), static_cast<const ButtonBase&>(control), picture);
    const bool enabled = control.enabled();
    const bool shown = control.shownToUser();
    // Qt moves the focus on by itself from a widget it disables or hides; the model says where it goes.
    if ((!enabled || !shown) && widget.window()->focusWidget() == &widget)
        widget.clearFocus();
    widget.setEnabled(enabled);
    widget.setVisible(shown);
}

void WidgetSync::showTextBox(QWidget& editor, const TextBox& box)
{
    setFontOf(editor, box.font());
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Base, toQColor(box.backColor()));
    setTextColors(palette, QPalette::Text, box.foreColor());
    setPaletteOf(editor, palette);

    if (auto* edit = qobject_cast<QLineEdit*>(&editor)) {
        if (edit->hasFrame() != box.border())
            edit->setFrame(box.border());
        const Qt::Alignment alignment = toQAlignment(box.alignment()) | Qt::AlignVCenter;
        if (edit->alignment() != alignment)
            edit->setAlignment(alignment);
        edit->setReadOnly(box.locked());
        // The model cuts what is pasted, at a whole character; the widget would cut first, and may split one.
        if (edit->maxLength() != 32767)
            edit->setMaxLength(32767);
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

    auto& edit = static_cast<QPlainTextEdit&>(editor);
    const QFrame::Shape frame = box.border() ? QFrame::StyledPanel : QFrame::NoFrame;
    if (edit.frameShape() != frame)
        edit.setFrameShape(frame);
    edit.setReadOnly(box.locked());
    edit.setVerticalScrollBarPolicy(box.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QTextOption option = edit.document()->defaultTextOption();
    if (option.alignment() != toQAlignment(box.alignment())) {
        option.setAlignment(toQAlignment(box.alignment()));
        edit.document()->setDefaultTextOption(option);
    }
    const QString text = displayedText(box.text());
    if (edit.toPlainText() != text) {
        edit.setPlainText(text);  // shown from its start, as a long read-only text is read
        edit.moveCursor(QTextCursor::Start);
    }
}

void WidgetSync::showButton(QAbstractButton& widget, const ButtonBase& button, PictureKey& picture)
{
    setFontOf(widget, button.font());
    if (widget.text() != button.caption())
        widget.setText(button.caption());

    QPalette palette = widget.palette();
    if (qobject_cast<QPushButton*>(&widget)) {
        if (button.style() == ButtonStyle::Graphical) {
            palette.setColor(QPalette::Button, toQColor(button.backColor()));
            setTextColors(palette, QPalette::ButtonText, button.foreColor());
            setPaletteOf(widget, palette);
        }
        if (picture != button.picture()) {
            picture = button.picture();
            const QImage image = pictures_.image(picture);
            widget.setIcon(iconFor(image));
            widget.setIconSize(image.size());
        }
    } else {
        // A button fills its background from the button role, in every state: disabled greys only its text.
        widget.setAutoFillBackground(true);
        palette.setColor(QPalette::All, QPalette::Button, toQColor(button.backColor()));
        palette.setColor(QPalette::All, QPalette::Window, toQColor(button.backColor()));
        setTextColors(palette, QPalette::WindowText, button.foreColor());
        setPaletteOf(widget, palette);
        const auto direction = button.alignment() == Align::Right ? Qt::RightToLeft : Qt::LeftToRight;
        if (widget.layoutDirection() != direction)
            widget.setLayoutDirection(direction);
    }

    bool value = false;
    if (button.kind() == Kind::OptionButton)
        value = static_cast<const OptionButton&>(button).value();
    else if (button.kind() == Kind::CheckBox)
        value = static_cast<const CheckBox&>(button).value();
    if (widget.isCheckable() && widget.isChecked() != value)
        widget.setChecked(value);
}

PasswordStyle& WidgetSync::passwordStyle()
{
    if (!passwordStyle_)
        passwordStyle_ = std::make_unique<PasswordStyle>();
    return *passwordStyle_;
}

// A target that cannot take the focus now is one the model is about to move away from.
void showFocus(QWidget& window, QWidget* target)
{
    if (target && (!target->isEnabled() || !target->isVisibleTo(&window)))
        target = nullptr;
    if (target) {
        if (window.focusWidget() != target)
            target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* current = window.focusWidget()) {
        current->clearFocus();
    }
}

}  // namespace forms::qt
