/*
 * Gives each line edit its own mask character through a property on the widget: apply stores the
 * character there, and styleHint reads it back when Qt asks the style. Edits without the property
 * get the base style's answers.
 */
#include "forms/qt/password_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QVariant>

namespace forms::qt {

namespace {

const char* const kPasswordCharProperty = "ropewellPasswordChar";

}  // namespace

// A fresh base style is created by name because a proxy style takes ownership of its base, and the
// application's own must stay with the application.
PasswordStyle::PasswordStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int PasswordStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    if (widget && (hint == SH_LineEdit_PasswordCharacter || hint == SH_LineEdit_PasswordMaskDelay)) {
        const QVariant character = widget->property(kPasswordCharProperty);
        // A delay of 0 masks a typed character at once instead of showing it briefly.
        if (character.isValid())
            return hint == SH_LineEdit_PasswordCharacter ? int(character.value<QChar>().unicode()) : 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void PasswordStyle::apply(QLineEdit& edit, QChar mask)
{
    if (mask.isNull()) {
        if (edit.echoMode() != QLineEdit::Normal)
            edit.setEchoMode(QLineEdit::Normal);
    } else if (edit.echoMode() != QLineEdit::Password || edit.property(kPasswordCharProperty) != QVariant(mask)) {
        // The property and the style must be in place before the echo mode changes, which is when
        // they are read.
        edit.setProperty(kPasswordCharProperty, QVariant(mask));
        if (edit.style() != this)
            edit.setStyle(this);
        edit.setEchoMode(QLineEdit::Normal);  // the widget reads the character when the mode is set
        edit.setEchoMode(QLineEdit::Password);
    }
}

}  // namespace forms::qt
