/*
 * Converts between doubles and the program's text forms of numbers. shortestDigits reduces a value
 * to a digit string and a decimal exponent. formatPattern rounds that string to a pattern's
 * decimals, and dataNumber and plainNumber lay it out in data-file form, the plain form through
 * plainDigits. readNumber parses the number at the start of a text, and the two roundHalfEven
 * functions clamp rounded values to their integer types.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kelo {

int32_t roundHalfEven32(double v) {
    // NaN has no nearest integer and maps to 0; infinities fall into the clamps below.
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    // The test is on the rounded double, so 2147483647.4 rounds to the bound and returns the
    // maximum rather than overflowing the cast.
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

int16_t roundHalfEven16(double v) {
    // The 32-bit result is clamped again, so 40000.4 rounds to 40000 and returns 32767.
    int32_t r = roundHalfEven32(v);
    if (r > 32767) return 32767;
    if (r < -32768) return -32768;
    return static_cast<int16_t>(r);
}

DecimalDigits shortestDigits(double value, int significant) {
    DecimalDigits d;
    // Zero, infinities and NaN give empty digits, exponent 0 and no sign.
    if (!std::isfinite(value) || value == 0.0) return d;
    d.negative = value < 0;
    // The correctly rounded scientific form, as printf's "%.*e" gives it ("d.ddddde+XX"),
    // without the cost of printf: every label and data file number passes here.
    char buf[64];
    // A precision of significant - 1 after the point gives significant digits in all; the last
    // byte stays free for the terminator written next.
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, significant - 1);
    *r.ptr = '\0';
    std::string mant;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mant.push_back(*p);
    int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    size_t lead = 0;
    while (lead < mant.size() && mant[lead] == '0') ++lead;
    mant.erase(0, lead);
    if (mant.empty()) return DecimalDigits{};
    d.digits = mant;
    // The mantissa now reads as 0.d..., one place left of the scientific form: 1234.5 prints as
    // 1.234500e+03, trims to 12345 and gets exponent 4.
    d.exponent = exp10 + 1;
    return d;
}

std::string formatPattern(double value, std::string_view pattern, char decimalSign,
                          int significant) {
    // An infinite or undefined value is a fault upstream; "0.0" would hide it.
    if (!std::isfinite(value)) return "-";
    size_t dot = pattern.find('.');
    int decimals = 0;
    int minInt = 0;
    if (dot != std::string_view::npos) {
        for (size_t i = dot + 1; i < pattern.size(); ++i)
            if (pattern[i] == '0' || pattern[i] == '#') ++decimals;
    }
    // '#' before the point adds no minimum digit, so "#0.0" gives minInt 1 and decimals 1.
    for (size_t i = 0; i < (dot == std::string_view::npos ? pattern.size() : dot); ++i)
        if (pattern[i] == '0') ++minInt;

    // Rounding works on the decimal digits, not the binary value: 2.45f, stored as 2.4500000477,
    // yields the digits 245, which "#0.0" rounds up to 2.5.
    DecimalDigits d = shortestDigits(value, significant);
    // Digit string of the integer and fraction parts, as a big decimal: value = digits * 10^(exponent - n).
    // Keep `decimals` places after the point, rounding half away from zero on the digit after.
    std::string intPart, fracPart;
    if (!d.digits.empty()) {
        const std::string& ds = d.digits;
        int e = d.exponent;  // number of digits before the point
        // Build full representation with at least decimals+1 fraction digits.
        std::string all;  // integer digits followed by fraction digits
        int intLen = e > 0 ? e : 0;
        if (e > 0) {
            for (int i = 0; i < e; ++i) all.push_back(i < static_cast<int>(ds.size()) ? ds[i] : '0');
            for (size_t i = e; i < ds.size(); ++i) all.push_back(ds[i]);
        } else {
            // For e <= 0 the point lies before the digits: 0.04 gives digits 4 with exponent -1,
            // so all becomes 04 and intLen stays 0.
            for (int i = 0; i < -e; ++i) all.push_back('0');
            all += ds;
        }
        int fracLen = static_cast<int>(all.size()) - intLen;
        while (fracLen < decimals + 1) { all.push_back('0'); ++fracLen; }
        // Round at position intLen + decimals.
        size_t cut = static_cast<size_t>(intLen + decimals);
        bool up = all[cut] >= '5';
        std::string kept = all.substr(0, cut);
        // When there are no decimals and the value is below 1, cut is 0: 0.7 with "##0" starts
        // from 0 and rounds up to 1.
        if (kept.empty()) kept = "0", ++intLen;  // keep a digit to carry into
        if (up) {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0) {
                if (kept[i] == '9') { kept[i] = '0'; --i; }
                else { ++kept[i]; break; }
            }
            // A carry through every digit adds a leading one: 9.96 with "0.0" turns kept 99 into
            // 100, shown as 10.0.
            if (i < 0) { kept.insert(kept.begin(), '1'); ++intLen; }
        }
        intPart = kept.substr(0, kept.size() - decimals);
        fracPart = kept.substr(kept.size() - decimals);
        // Leading zeros go, down to one digit; a lone 0 is then dropped, so minInt alone decides
        // between ".5" and "0.5".
        size_t nz = 0;
        while (nz + 1 < intPart.size() && intPart[nz] == '0') ++nz;
        intPart.erase(0, nz);
        if (intPart == "0") intPart.clear();
    } else {
        fracPart.assign(static_cast<size_t>(decimals), '0');
    }
    while (static_cast<int>(intPart.size()) < minInt) intPart.insert(intPart.begin(), '0');
    // A negative value that rounds to zeros, such as -0.04 with "0.0", prints 0.0 without a sign.
    bool allZero = intPart.find_first_not_of('0') == std::string::npos &&
                   fracPart.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (d.negative && !allZero) out.push_back('-');
    out += intPart;
    if (decimals > 0) {
        out.push_back(decimalSign);
        out += fracPart;
    }
    // A pattern with no '0' and no decimals would otherwise give an empty text for a value that
    // rounds to zero.
    if (out.empty() || out == "-") out += "0";
    return out;
}

namespace {
// The decimal digits of `d` without an exponent, after the sign or blank.
void plainDigits(const DecimalDigits& d, std::string& out) {
    const std::string& ds = d.digits;
    const int e = d.exponent;
    const int n = static_cast<int>(ds.size());
    // Digits 123 with exponent -3 give .000123; 12 with exponent 5 give 12000; 12345 with exponent
    // 2 give 12.345.
    if (e <= 0) {
        out.push_back('.');
        out.append(static_cast<size_t>(-e), '0');
        out += ds;
    } else if (e >= n) {
        out += ds;
        out.append(static_cast<size_t>(e - n), '0');
    } else {
        out.append(ds, 0, static_cast<size_t>(e));
        out.push_back('.');
        out.append(ds, static_cast<size_t>(e), std::string::npos);
    }
}
}  // namespace

std::string dataNumber(double value, int significant) {
    DecimalDigits d = shortestDigits(value, significant);
    if (d.digits.empty()) return " 0";
    std::string out = d.negative ? "-" : " ";
    const std::string& ds = d.digits;
    int e = d.exponent;
    int n = static_cast<int>(ds.size());
    // More integer digits than significant, or more than three zeros after the point, switch to an
    // exponent: 12345678 gives 1.234568E+07, 0.0001 stays .0001 and 0.00001 becomes 1E-05.
    if (e > significant || e < -3) {
        // Scientific form: d.dddddE+XX
        out.push_back(ds[0]);
        if (n > 1) {
            out.push_back('.');
            out.append(ds, 1, std::string::npos);
        }
        int x = e - 1;
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", x < 0 ? '-' : '+', x < 0 ? -x : x);
        out += buf;
        return out;
    }
    plainDigits(d, out);
    return out;
}

std::string plainNumber(double value, int significant) {
    DecimalDigits d = shortestDigits(value, significant);
    if (d.digits.empty()) return " 0";
    std::string out = d.negative ? "-" : " ";
    plainDigits(d, out);
    return out;
}

std::string dataNumber(int16_t value) { return dataNumber(static_cast<int32_t>(value)); }

std::string dataNumber(int32_t value) {
    std::string s = std::to_string(value);
    // Negative numbers already start with their sign; others get the blank that data files expect.
    return value < 0 ? s : " " + s;
}

double readNumber(std::string_view text, size_t* consumed) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    std::string buf;
    if (i < n && (text[i] == '+' || text[i] == '-')) buf.push_back(text[i++]);
    size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') { buf.push_back(text[i++]); ++digits; }
    if (i < n && text[i] == '.') {
        buf.push_back(text[i++]);
        while (i < n && text[i] >= '0' && text[i] <= '9') { buf.push_back(text[i++]); ++digits; }
    }
    // A sign or point without digits is no number, so consumed is 0 and the result is 0.
    if (digits == 0) {
        if (consumed) *consumed = 0;
        return 0.0;
    }
    // D is read as an exponent letter like E and is rewritten as e for strtod. The exponent is
    // taken only when digits follow, so "12e" consumes 2 characters.
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) ex.push_back(text[j++]);
        size_t expDigits = 0;
        while (j < n && text[j] >= '0' && text[j] <= '9') { ex.push_back(text[j++]); ++expDigits; }
        if (expDigits > 0) {
            buf += ex;
            i = j;
        }
    }
    (void)start;
    if (consumed) *consumed = i;
    double v = std::strtod(buf.c_str(), nullptr);
    // An exponent beyond the double range, such as 1e999, reads as 0 rather than infinity.
    if (!std::isfinite(v)) v = 0.0;
    return v;
}

}  // namespace kelo
