#include "shell/leading_number.h"

#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar ch) { return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n'; }
bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }  // ASCII only: no other script's digits

}  // namespace

double leadingNumber(const QString& text)
{
    QString number;
    bool digits = false;
    bool point = false;
    for (QChar ch : text) {
        if (isBlank(ch))
            continue;
        if ((ch == u'-' || ch == u'+') && number.isEmpty()) {
            number += ch;
        } else if (ch == u'.' && !point) {
            point = true;
            number += ch;
        } else if (isDigit(ch)) {
            digits = true;
            number += ch;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // Digits beyond any double come back as an infinity, which no integer fits.
    return number.toDouble();
}

std::optional<std::int16_t> toInteger16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default rounding: a half to the even neighbour
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(rounded);
}
