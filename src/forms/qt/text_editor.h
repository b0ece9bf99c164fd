#pragma once

#include "forms/controls.h"
#include "forms/qt/user_actions.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>

class QWidget;

namespace forms::qt {

// A text box's widget (a QLineEdit or a QPlainTextEdit) whose typing goes through the model's key
// handling; everything else it edits itself, and reports as an edit.
template <class Base>
class TextEditor : public Base {
public:
    TextEditor(UserActions& actions, TextBox& box, QWidget* parent) : Base(parent), actions_(actions), box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!actions_.keyTyped(box_, event))
            Base::keyPressEvent(event);
    }

    // Dead keys and compose sequences arrive as committed text: typed, one character at a time.
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        const QString commit = event->commitString();
        if (commit.isEmpty()) {
            Base::inputMethodEvent(event);
            return;
        }
        actions_.typed(box_, commit);
        QInputMethodEvent preedit(event->preeditString(), event->attributes());
        Base::inputMethodEvent(&preedit);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        Base::mouseDoubleClickEvent(event);
        actions_.doubleClicked(box_);
    }

private:
    UserActions& actions_;
    TextBox& box_;
};

// What a key press types, in the model's key codes (Backspace, Enter and Escape type too); empty when
// the key is the widget's own: the caret keys, and the control combinations (copy, paste, undo).
QString typedCharacters(const QKeyEvent& event);

// What a text box's widget shows: its caret and selection, its text.
struct TextSelection {
    int start = 0;
    int length = 0;
};
TextSelection selectionIn(const QWidget& editor);
struct EditedText {
    QString text;
    int caret = 0;
};
EditedText editedTextIn(const QWidget& editor);

}  // namespace forms::qt
