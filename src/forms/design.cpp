/*
 * Turns one call into the run of setter calls that places a control and gives it its text, font
 * and colours. The overloads taking a Place or a Segment unpack it and forward to those with plain
 * coordinates, and filled() builds on outline(). Nothing is kept here: the values end up in the
 * control passed in, so a later call on the same control overrides an earlier one.
 */
#include "forms/design.h"

namespace forms::design {

Font font(const QString& family, double size, unsigned style)
{
    // The style is a set of bits: Bold | Italic is 1 | 2 = 3 and turns on both flags, while
    // Regular is 0 and sets neither.
    return {family, size, (style & Bold) != 0, (style & Italic) != 0};
}

Font calibri(double size, unsigned style) { return font(QStringLiteral("Calibri"), size, style); }

void label(Label& label, int left, int top, int width, int height, const QString& caption, const Font& font,
           Color fore, Align align)
{
    label.setGeometry(left, top, width, height);
    label.setCaption(caption);
    label.setFont(font);
    label.setForeColor(fore);
    label.setAlignment(align);
    // A label starts out opaque, so this is needed for a transparent one. Call opaque() after
    // label(), since the reverse order ends transparent.
    label.setOpaque(false);
}

void label(Label& label, const Place& at, const QString& caption, const Font& font, Color fore, Align align)
{
    // The parameter hides the function of the same name, so the call needs the namespace.
    design::label(label, at.left, at.top, at.width, at.height, caption, font, fore, align);
}

void opaque(Label& label, Color back)
{
    label.setOpaque(true);
    label.setBackColor(back);
}

void outline(Shape& shape, int left, int top, int width, int height, Color border, int borderWidth)
{
    shape.setGeometry(left, top, width, height);
    shape.setBorderColor(border);
    shape.setBorderWidth(borderWidth);
}

void outline(Shape& shape, const Place& at, Color border, int borderWidth)
{
    outline(shape, at.left, at.top, at.width, at.height, border, borderWidth);
}

void filled(Shape& shape, int left, int top, int width, int height, Color back, int borderWidth)
{
    // This resets the border to the window text colour, so another border colour has to be set
    // after filled().
    outline(shape, left, top, width, height, kWindowText, borderWidth);
    shape.setFilled(true);
    shape.setBackColor(back);
}

void filled(Shape& shape, const Place& at, Color back, int borderWidth)
{
    filled(shape, at.left, at.top, at.width, at.height, back, borderWidth);
}

void line(Line& line, int x1, int y1, int x2, int y2, Color color, int width)
{
    line.setPoints(x1, y1, x2, y2);
    line.setBorderColor(color);
    line.setBorderWidth(width);
}

void line(Line& line, const Segment& ends, Color color, int width)
{
    design::line(line, ends.x1, ends.y1, ends.x2, ends.y2, color, width);
}

void textBox(TextBox& box, int left, int top, int width, int height, Color back, const Font& font)
{
    box.setGeometry(left, top, width, height);
    box.setBackColor(back);
    box.setFont(font);
}

void textBox(TextBox& box, const Place& at, Color back, const Font& font)
{
    textBox(box, at.left, at.top, at.width, at.height, back, font);
}

void graphical(ButtonBase& button, int left, int top, int width, int height, const QString& caption, Color back,
               const Font& font)
{
    button.setGeometry(left, top, width, height);
    button.setCaption(caption);
    button.setStyle(ButtonStyle::Graphical);
    button.setBackColor(back);
    button.setFont(font);
}

void graphical(ButtonBase& button, const Place& at, const QString& caption, Color back, const Font& font)
{
    graphical(button, at.left, at.top, at.width, at.height, caption, back, font);
}

void timer(Timer& timer, int interval, bool enabled)
{
    // While the window is still loading, neither setter starts the clock; Form::armTimers() does
    // that once the load is complete.
    timer.setInterval(interval);
    timer.setEnabled(enabled);
}

void menuEntry(MenuEntry& entry, MenuEntry& menu, const QString& caption, Shortcut key)
{
    // With a parent, the entry is left out of Form::menuBar().
    entry.setParentMenu(menu);
    entry.setCaption(caption);
    entry.setShortcut(key);
}

}  // namespace forms::design
