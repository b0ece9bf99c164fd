/*
 * Compares two runs from the outside in and stops at the first mismatch, which comes back as text
 * that leads to the property. difference() checks the end of the run and the clock, then pairs the
 * loaded windows by position; formDifference() does the same with a window's controls, and
 * controlDifference() compares one such pair. The armed timers and the variables behind the
 * windows come last. Two runs have separate objects, so links such as the focus or a container are
 * compared by name and not by address.
 */
#pragma once

// Everything a player or a later tick could tell apart between two runs of the same actions: every
// loaded window with its own properties and every control's, the focus, the armed timers with their
// deadlines, Module1 and each window's variables. The first difference, named, or nothing.

#include "forms/application.h"
#include "forms/virtual_clock.h"
#include "game/frmRopewell.h"
#include "phrase/frmWTime.h"
#include "phrase/frmWord.h"
#include "session.h"
#include "shell/frmAcerca.h"
#include "shell/frmAyuda.h"
#include "shell/frmDiseno.h"
#include "shell/frmInicio.h"
#include "shell/frmMenu.h"

#include <QString>

#include <optional>

namespace observed {

// Works on whatever a and b name in the enclosing scope and returns from the enclosing function,
// so it fits where the return type accepts a QString. The getter's own spelling becomes the
// result: a mismatch in left() yields "left". The semicolon is part of the macro, which is why its
// uses have none.
#define OBSERVED_SAME(getter)                                                                                           \
    if (!(a.getter() == b.getter()))                                                                                    \
        return QStringLiteral(#getter);

// Null becomes an empty name: two absent links are equal, while an absent one differs from a link
// to a named control.
inline QString nameOf(const forms::Control* control) { return control ? control->name() : QString(); }

// The parameters are x and y so that each block below can bind a and b afresh, first as plain
// controls and then as the concrete type whose getters the macro calls.
inline std::optional<QString> controlDifference(const forms::Control& x, const forms::Control& y)
{
    using namespace forms;
    {
        const Control& a = x;
        const Control& b = y;
        // Name and kind come before the casts for a reason: a mismatch in kind returns here, so
        // each static_cast further down may take x.kind() as the kind of y too.
        OBSERVED_SAME(name)
        OBSERVED_SAME(kind)
        OBSERVED_SAME(left)
        OBSERVED_SAME(top)
        OBSERVED_SAME(width)
        OBSERVED_SAME(height)
        OBSERVED_SAME(visible)
        OBSERVED_SAME(enabled)
        OBSERVED_SAME(tabIndex)
        OBSERVED_SAME(zOrder)
        if (nameOf(a.container()) != nameOf(b.container()))
            return QStringLiteral("container");
    }
    // These five kinds share the text properties of TextControl; what is particular to one of them
    // is left to the switch.
    if (x.kind() == Kind::Label || x.kind() == Kind::TextBox || x.kind() == Kind::CommandButton
        || x.kind() == Kind::OptionButton || x.kind() == Kind::CheckBox) {
        const auto& a = static_cast<const TextControl&>(x);
        const auto& b = static_cast<const TextControl&>(y);
        OBSERVED_SAME(backColor)
        OBSERVED_SAME(foreColor)
        OBSERVED_SAME(font)
        OBSERVED_SAME(alignment)
    }
    // There is no default branch: a kind without a case here would pass with just its common
    // properties compared.
    switch (x.kind()) {
    case Kind::Label: {
        const auto& a = static_cast<const Label&>(x);
        const auto& b = static_cast<const Label&>(y);
        OBSERVED_SAME(caption)
        OBSERVED_SAME(opaque)
        break;
    }
    case Kind::TextBox: {
        const auto& a = static_cast<const TextBox&>(x);
        const auto& b = static_cast<const TextBox&>(y);
        OBSERVED_SAME(text)
        OBSERVED_SAME(selStart)
        OBSERVED_SAME(selLength)
        OBSERVED_SAME(maxLength)
        OBSERVED_SAME(passwordChar)
        OBSERVED_SAME(multiLine)
        OBSERVED_SAME(verticalScrollBar)
        OBSERVED_SAME(locked)
        OBSERVED_SAME(border)
        break;
    }
    // One cast to ButtonBase serves all three kinds, but value() is read through the concrete type
    // and so is compared separately for options and check boxes.
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox: {
        const auto& a = static_cast<const ButtonBase&>(x);
        const auto& b = static_cast<const ButtonBase&>(y);
        OBSERVED_SAME(caption)
        OBSERVED_SAME(style)
        OBSERVED_SAME(picture)
        if (x.kind() == Kind::OptionButton
            && static_cast<const OptionButton&>(x).value() != static_cast<const OptionButton&>(y).value())
            return QStringLiteral("value");
        if (x.kind() == Kind::CheckBox && static_cast<const CheckBox&>(x).value() != static_cast<const CheckBox&>(y).value())
            return QStringLiteral("value");
        break;
    }
    case Kind::Shape: {
        const auto& a = static_cast<const Shape&>(x);
        const auto& b = static_cast<const Shape&>(y);
        OBSERVED_SAME(shape)
        OBSERVED_SAME(filled)
        OBSERVED_SAME(backColor)
        OBSERVED_SAME(borderColor)
        OBSERVED_SAME(borderWidth)
        break;
    }
    case Kind::Line: {
        const auto& a = static_cast<const Line&>(x);
        const auto& b = static_cast<const Line&>(y);
        OBSERVED_SAME(x1)
        OBSERVED_SAME(y1)
        OBSERVED_SAME(x2)
        OBSERVED_SAME(y2)
        OBSERVED_SAME(borderColor)
        OBSERVED_SAME(borderWidth)
        break;
    }
    case Kind::Image: {
        const auto& a = static_cast<const Image&>(x);
        const auto& b = static_cast<const Image&>(y);
        OBSERVED_SAME(picture)
        OBSERVED_SAME(stretch)
        break;
    }
    case Kind::Frame: {
        const auto& a = static_cast<const Frame&>(x);
        const auto& b = static_cast<const Frame&>(y);
        OBSERVED_SAME(caption)
        break;
    }
    // Tells whether the timer is armed, not when it fires; difference() compares the deadlines.
    case Kind::Timer: {
        const auto& a = static_cast<const Timer&>(x);
        const auto& b = static_cast<const Timer&>(y);
        OBSERVED_SAME(interval)
        OBSERVED_SAME(armed)
        break;
    }
    case Kind::Menu: {
        const auto& a = static_cast<const MenuEntry&>(x);
        const auto& b = static_cast<const MenuEntry&>(y);
        OBSERVED_SAME(caption)
        OBSERVED_SAME(checked)
        OBSERVED_SAME(shortcut)
        if (nameOf(a.parentMenu()) != nameOf(b.parentMenu()))
            return QStringLiteral("parentMenu");
        break;
    }
    }
    return std::nullopt;
}

inline std::optional<QString> formDifference(const forms::Form& a, const forms::Form& b)
{
    // The generation goes up when a window is loaded anew, so a window closed and opened again
    // differs from one left open even if all its properties match.
    OBSERVED_SAME(name)
    OBSERVED_SAME(loaded)
    OBSERVED_SAME(shown)
    OBSERVED_SAME(generation)
    OBSERVED_SAME(enabled)
    OBSERVED_SAME(caption)
    OBSERVED_SAME(icon)
    OBSERVED_SAME(backColor)
    OBSERVED_SAME(picture)
    OBSERVED_SAME(borderStyle)
    OBSERVED_SAME(controlBox)
    OBSERVED_SAME(minButton)
    OBSERVED_SAME(maxButton)
    OBSERVED_SAME(showInTaskbar)
    OBSERVED_SAME(clientWidth)
    OBSERVED_SAME(clientHeight)
    OBSERVED_SAME(startUpPosition)
    if (nameOf(a.focused()) != nameOf(b.focused()))
        return QStringLiteral("focus");
    const auto& xs = a.controlList();
    const auto& ys = b.controlList();
    if (xs.size() != ys.size())
        return QStringLiteral("the number of controls");
    // Controls are paired by position, which the size check above keeps in range for ys. A
    // mismatch in enabled() of cmdOk gives "cmdOk.enabled", and difference() puts the window in
    // front: "frmRopewell cmdOk.enabled".
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (auto property = controlDifference(*xs[i], *ys[i]))
            return xs[i]->name() + QLatin1Char('.') + *property;
    return std::nullopt;
}

#undef OBSERVED_SAME

// The whole observable state of two runs, each on its virtual clock.
inline std::optional<QString> difference(const forms::Application& appA, const forms::VirtualClock& clockA,
                                         Session& a, const forms::Application& appB,
                                         const forms::VirtualClock& clockB, Session& b)
{
    if (appA.ended() != appB.ended())
        return QStringLiteral("the end of the run");
    // Skipping idle ticks must not change how far an action moves the clock.
    if (clockA.nowMs() != clockB.nowMs())
        return QStringLiteral("the time");
    const auto& formsA = appA.loadedForms();
    const auto& formsB = appB.loadedForms();
    if (formsA.size() != formsB.size())
        return QStringLiteral("the loaded windows");
    // The order of loading counts as well: the same windows in another order differ already in
    // their names.
    for (std::size_t i = 0; i < formsA.size(); ++i)
        if (auto property = formDifference(*formsA[i], *formsB[i]))
            return formsA[i]->name() + QLatin1Char(' ') + *property;
    const auto& dueA = clockA.deadlines();
    const auto& dueB = clockB.deadlines();
    if (dueA.size() != dueB.size())
        return QStringLiteral("the armed timers");
    // A timer is identified by its own name together with its window's, since the two clocks point
    // to different Timer objects.
    for (std::size_t i = 0; i < dueA.size(); ++i)
        if (dueA[i].timer->name() != dueB[i].timer->name() || dueA[i].timer->form().name() != dueB[i].timer->form().name()
            || dueA[i].due != dueB[i].due)
            return QStringLiteral("armed timer %1").arg(dueA[i].timer->name());
    if (!(a.module1 == b.module1))
        return QStringLiteral("Module1");
    // The variables are compared whether or not the window is loaded, so values left behind by an
    // unload count too.
    if (!(a.board().vars() == b.board().vars()))
        return QStringLiteral("frmRopewell's variables");
    if (!(a.word().vars() == b.word().vars()))
        return QStringLiteral("frmWord's variables");
    if (!(a.answer().vars() == b.answer().vars()))
        return QStringLiteral("frmWTime's variables");
    if (!(a.splash().vars() == b.splash().vars()))
        return QStringLiteral("frmInicio's variables");
    // Four windows share this one message, so it does not tell which of them differs.
    if (!(a.players().vars() == b.players().vars()) || !(a.design().vars() == b.design().vars())
        || !(a.help().vars() == b.help().vars()) || !(a.about().vars() == b.about().vars()))
        return QStringLiteral("the shell's variables");
    return std::nullopt;
}

}  // namespace observed
