#pragma once

#include <QString>

#include <cstdint>

namespace forms {

// A colour as the windows give it: 0x00BBGGRR.
using Color = std::uint32_t;

constexpr Color kWhite = 0x00FFFFFF;
constexpr Color kBlack = 0x00000000;
// The desktop's standard colours, resolved once: window background, window text, button face.
constexpr Color kWindowBackground = kWhite;
constexpr Color kWindowText = kBlack;
constexpr Color kButtonFace = 0x00F0F0F0;
constexpr Color kGrayText = 0x006D6D6D;

constexpr int kTwipsPerPixel = 15;

inline constexpr int red(Color c) { return int(c & 0xFF); }
inline constexpr int green(Color c) { return int((c >> 8) & 0xFF); }
inline constexpr int blue(Color c) { return int((c >> 16) & 0xFF); }

struct Font {
    QString family = QStringLiteral("Calibri");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;

    friend bool operator==(const Font& a, const Font& b)
    {
        return a.family == b.family && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
    }
    friend bool operator!=(const Font& a, const Font& b) { return !(a == b); }
};

enum class Align { Left, Right, Center };

enum class Kind { Label, TextBox, CommandButton, OptionButton, CheckBox, Shape, Line, Image, Frame, Timer, Menu };

enum class ButtonStyle { Standard, Graphical };

enum class ShapeKind { Rectangle, Circle };

enum class BorderStyle { None, FixedSingle, Sizable };

enum class StartUpPosition { Manual, CenterOwner, CenterScreen };

enum class Shortcut { None, F1, F2, F3 };

// Message boxes: the buttons, the icon and the answer.
enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Exclamation, Question };
enum class MsgAnswer { Ok, Yes, No };

// Key codes that the key-press handlers see besides typed characters.
constexpr std::int16_t kKeyBackspace = 8;
constexpr std::int16_t kKeyEnter = 13;
constexpr std::int16_t kKeyEscape = 27;

}  // namespace forms
