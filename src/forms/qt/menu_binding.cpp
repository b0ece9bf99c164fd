/*
 * Builds the window's menu bar once from the form's menu entries and afterwards copies the model's
 * state onto it. The user's choices go from Qt's signals to UserActions; changes in the model come
 * back through entryChanged, which finds the entry's action in a map. The constructor makes the
 * bar alone: shortcut keys are separate QShortcut objects, made and removed when entryChanged
 * runs. The lambdas hold raw entry pointers, so the entries must outlive the bar.
 */
#include "forms/qt/menu_binding.h"

#include "forms/form.h"
#include "forms/qt/user_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <set>

namespace forms::qt {

namespace {

Qt::Key keyOf(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::F1: return Qt::Key_F1;
    case Shortcut::F2: return Qt::Key_F2;
    case Shortcut::F3: return Qt::Key_F3;
    case Shortcut::None: break;
    }
    return Qt::Key_unknown;
}

}  // namespace

MenuBinding::MenuBinding(const Form& form, QWidget& window, UserActions& actions)
    : form_(form), window_(window), actions_(actions)
{
    const auto menus = form.menuBar();
    if (menus.empty())
        return;
    menuBar_ = new QMenuBar(&window);
    menuBar_->setNativeMenuBar(false);  // part of the window, never a desktop-wide menu
    for (MenuEntry* top : menus) {
        QAction* action = nullptr;
        if (top->entries().empty()) {
            action = menuBar_->addAction(top->caption());
            QObject::connect(action, &QAction::triggered, &window, [this, top] { actions_.menuChosen(*top); });
        } else {
            QMenu* menu = menuBar_->addMenu(top->caption());
            action = menu->menuAction();
            // A menu's own Click runs as it opens.
            QObject::connect(menu, &QMenu::aboutToShow, &window, [this, top] { actions_.menuOpened(*top); });
            for (MenuEntry* entry : top->entries())
                addEntry(menu, *entry);
        }
        actionOf_[top] = action;
        showEntry(*top);
    }
}

// The menu bar and the keys call back into the binding: they go with it.
MenuBinding::~MenuBinding()
{
    for (const auto& key : shortcuts_)
        delete key.second;
    delete menuBar_;
}

// Calls itself for each nested level. Entries without children report a choice; a submenu, unlike
// a top menu, does not report its opening.
void MenuBinding::addEntry(QMenu* menu, MenuEntry& entry)
{
    QAction* action = nullptr;
    if (entry.entries().empty()) {
        action = menu->addAction(entry.caption());
        QObject::connect(action, &QAction::triggered, &window_, [this, &entry] { actions_.menuChosen(entry); });
    } else {
        QMenu* submenu = menu->addMenu(entry.caption());
        action = submenu->menuAction();
        for (MenuEntry* inner : entry.entries())
            addEntry(submenu, *inner);
    }
    // Stored before showEntry, which looks the action up here and does nothing for an entry it
    // cannot find.
    actionOf_[&entry] = action;
    showEntry(entry);
}

void MenuBinding::entryChanged(const MenuEntry& entry)
{
    showEntry(entry);
    syncShortcuts();
}

// The model owns the check mark.
void MenuBinding::showEntry(const MenuEntry& entry)
{
    const auto it = actionOf_.find(&entry);
    if (it == actionOf_.end())
        return;
    QAction* action = it->second;
    action->setSeparator(entry.caption() == QStringLiteral("-"));
    QString text = entry.caption();
    // The tab puts the key's name in the menu's shortcut column: Undo with F2 becomes Undo, tab,
    // F2. It stays mere text, since a real shortcut on the action would make the key ambiguous
    // with its QShortcut.
    if (entry.parentMenu() && entry.shortcut() != Shortcut::None)
        text += QStringLiteral("\t") + QKeySequence(keyOf(entry.shortcut())).toString(QKeySequence::NativeText);
    if (action->text() != text)
        action->setText(text);
    action->setVisible(entry.visible());
    action->setEnabled(entry.enabled());
    if (entry.parentMenu() && entry.entries().empty()) {
        // Checkable only while checked. setChecked emits toggled but not triggered, so showing the
        // model's mark is not reported as a choice.
        action->setCheckable(entry.checked());
        action->setChecked(entry.checked());
    }
}

// The shortcut keys are the window's own and go to the model, which finds the entry and may refuse.
void MenuBinding::syncShortcuts()
{
    // A set, so two entries with the same key share one QShortcut; two of them in one window would
    // be ambiguous.
    std::set<Shortcut> keys;
    for (Control* control : form_.controlList())
        if (control->kind() == Kind::Menu && static_cast<MenuEntry*>(control)->shortcut() != Shortcut::None)
            keys.insert(static_cast<MenuEntry*>(control)->shortcut());
    for (auto it = shortcuts_.begin(); it != shortcuts_.end();) {
        if (keys.count(it->first) == 0) {
            // Deleted later, because this shortcut's own activated signal may still be running
            // further up the stack.
            it->second->deleteLater();
            it = shortcuts_.erase(it);
        } else {
            ++it;
        }
    }
    for (Shortcut key : keys) {
        if (shortcuts_.count(key) != 0)
            continue;
        auto* shortcut = new QShortcut(QKeySequence(keyOf(key)), &window_);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window_, [this, key] { actions_.shortcutPressed(key); });
        shortcuts_[key] = shortcut;
    }
}

}  // namespace forms::qt
