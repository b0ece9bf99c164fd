/*
 * Translates between Qt's text widgets and the plain characters, offsets and strings that the
 * model works with. A key press goes through typedCharacters, where an empty result leaves the key
 * to the widget. selectionIn and editedTextIn go the other way and read a widget's state without
 * changing it, trying QLineEdit first, then QPlainTextEdit; another kind of widget gives zeros and
 * empty text.
 */
#include "forms/qt/text_editor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace forms::qt {

namespace {

bool isTypedText(const QString& text)
{
    // Half of a surrogate pair is not printable by itself, so without the second test a character
    // outside the basic plane would be refused.
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isPrint() || ch.isSurrogate(); });
}

}  // namespace

QString typedCharacters(const QKeyEvent& event)
{
    // Decided before the modifiers are looked at, so Shift+Enter gives 13 just as Enter does.
    switch (event.key()) {
    case Qt::Key_Backspace: return QChar(char16_t(kKeyBackspace));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(char16_t(kKeyEnter));
    case Qt::Key_Escape: return QChar(char16_t(kKeyEscape));
    default: break;
    }
    // Control combinations are the widget's own (copy, paste, undo); anything else that types a character
    // is typing, which the model filters.
    const auto modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Compared for equality, not as a bit test: Control with Alt goes on to the text check,
    // because AltGr characters can arrive with both set.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return QString();
    if (!isTypedText(event.text()))
        return QString();
    return event.text();
}

TextSelection selectionIn(const QWidget& editor)
{
    TextSelection selection;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&editor)) {
        // QLineEdit reports a selection start of -1 when nothing is selected, so the caret stands
        // in for it.
        selection.start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        selection.length = edit->hasSelectedText() ? edit->selectionLength() : 0;
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&editor)) {
        const QTextCursor cursor = plain->textCursor();
        selection.start = cursor.selectionStart();
        selection.length = cursor.selectionEnd() - cursor.selectionStart();
    }
    return selection;
}

EditedText editedTextIn(const QWidget& editor)
{
    EditedText edited;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&editor)) {
        edited.text = edit->text();
        edited.caret = edit->cursorPosition();
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&editor)) {
        edited.text = plain->toPlainText();
        edited.caret = plain->textCursor().position();
    }
    return edited;
}

}  // namespace forms::qt
