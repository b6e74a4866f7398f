// Number conventions of KELOmira: single-precision storing, banker's rounding to integers,
// the display patterns ("0.0", "#0.0", "##0", "0.00", "####0"), the number form of data files
// (" .5", "-1.25") and the lenient reader used for every number found in a file or a field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelo {

// Rounds a value to single precision, as every stored model value is.
inline float sng(double v) { return static_cast<float>(v); }

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Out-of-range values are clamped to the target type instead of overflowing.
int32_t roundHalfEven32(double v);
int16_t roundHalfEven16(double v);

// Formats with a display pattern. The digits after the decimal point of the pattern give the
// number of decimals; the '0's before it the minimum number of integer digits ('#' adds none).
// The value is first taken in its shortest decimal form of at most `significant` digits
// (7 for a single-precision value, 15 for a double), then rounded with halves away from zero.
// A result that rounds to zero carries no minus sign. A value that is not finite shows "-".
std::string formatPattern(double value, std::string_view pattern, char decimalSign = '.',
                          int significant = 7);
inline std::string formatSingle(float value, std::string_view pattern, char decimalSign = '.') {
    return formatPattern(value, pattern, decimalSign, 7);
}

// The number form of data files: shortest decimal form with at most `significant` significant
// digits, one leading blank when not negative, no zero before a leading decimal point
// (" .5", "-.25", " 12", " 1.234568E+07"), always the point as decimal sign.
std::string dataNumber(double value, int significant = 7);
inline std::string dataNumber(float value) { return dataNumber(static_cast<double>(value), 7); }
std::string dataNumber(int16_t value);
// The same form, but never with an exponent (" .0000123", " 123456789").
std::string plainNumber(double value, int significant = 7);
std::string dataNumber(int32_t value);

// Reads the longest number at the start of a text: leading blanks and tabs are skipped, an
// optional sign, digits, an optional point with digits and an optional exponent (E or D) are
// taken; the point is the decimal sign whatever the locale. A text without a number reads 0.
// `consumed`, when given, receives the count of characters used (0 when no number was found).
double readNumber(std::string_view text, size_t* consumed = nullptr);

// Shortest decimal digits of a value with at most `significant` significant digits:
// `digits` holds no leading or trailing zeros ("" for zero), the value is 0.digits x 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
DecimalDigits shortestDigits(double value, int significant);

}  // namespace kelo
