#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The number a typed count begins with: blanks are ignored, then an optional sign, digits and one
// decimal point; 0 when the text does not begin with a number. No exponent or radix prefix is read: a
// player types neither.
double leadingNumber(const QString& text);

// The nearest 16-bit integer, a half going to the even neighbour; nothing when it does not fit.
std::optional<std::int16_t> toInteger16(double value);
