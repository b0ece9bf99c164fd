#pragma once

#include "forms/controls.h"

#include <QString>

// What the windows' designed controls are built with: one call sets a control's place, then its
// text, font and colours. Geometry in twips, colours as 0x00BBGGRR.
namespace forms::design {

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2 };

// A control's place, and a line's ends, for the places that another part of the program shares.
struct Place {
    int left, top, width, height;
};
struct Segment {
    int x1, y1, x2, y2;
};

Font font(const QString& family, double size, unsigned style = Regular);
Font calibri(double size, unsigned style = Regular);

// A transparent label.
void label(Label& label, int left, int top, int width, int height, const QString& caption, const Font& font,
           Color fore = kWindowText, Align align = Align::Left);
void label(Label& label, const Place& at, const QString& caption, const Font& font, Color fore = kWindowText,
           Align align = Align::Left);
// ... that paints its own background.
void opaque(Label& label, Color back);

void outline(Shape& shape, int left, int top, int width, int height, Color border = kWindowText,
             int borderWidth = 1);
void outline(Shape& shape, const Place& at, Color border = kWindowText, int borderWidth = 1);
void filled(Shape& shape, int left, int top, int width, int height, Color back, int borderWidth = 1);
void filled(Shape& shape, const Place& at, Color back, int borderWidth = 1);
void line(Line& line, int x1, int y1, int x2, int y2, Color color = kWindowText, int width = 1);
void line(Line& line, const Segment& ends, Color color = kWindowText, int width = 1);

void textBox(TextBox& box, int left, int top, int width, int height, Color back, const Font& font);
void textBox(TextBox& box, const Place& at, Color back, const Font& font);
// A command button, option button or check box in the graphical style: its back colour shows.
void graphical(ButtonBase& button, int left, int top, int width, int height, const QString& caption, Color back,
               const Font& font);
void graphical(ButtonBase& button, const Place& at, const QString& caption, Color back, const Font& font);

void timer(Timer& timer, int interval, bool enabled = true);
void menuEntry(MenuEntry& entry, MenuEntry& menu, const QString& caption, Shortcut key = Shortcut::None);

}  // namespace forms::design

// In a controls struct's constructor: builds the member control (or numbered set) under its own name.
#define NAMED(member) member(form, QStringLiteral(#member))
