// The inputs as the input windows hold them. A bar holds a whole position, and the model value
// behind it is the position on the bar's scale; a glazing type other than "others" holds the
// values of its glazing; in the same-windows mode every facade holds the south facade's
// windows; the set-point stays below the overheating limit. The windows and the project reader
// share these rules, so that a project reads to the model its windows will show, whatever they
// showed before.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace kelo {

// How a bar's position stands for a model value: value = position / divisor, or, where the
// divisor is 0, position × faktor. The two forms round differently in double precision, and
// each bar keeps the one it has always used.
struct Balkenskala {
    double divisor;
    double faktor;
};

inline constexpr Balkenskala kHundertstel{100, 0};  // U-values, fractions, air changes
inline constexpr Balkenskala kZehntel{10, 0};       // temperatures, efficiency factor
inline constexpr Balkenskala kHalbe{2, 0};          // internal gains
inline constexpr Balkenskala kMalZehntel{0, 0.1};   // lengths, door area and U-value
inline constexpr Balkenskala kHoehe{0, -0.1};       // heights: vertical bars run negative
inline constexpr Balkenskala kGeschosse{0, -1};     // storeys: likewise

// The position (before rounding) that shows `wert`.
double balkenstellung(const Balkenskala& s, float wert);
// The position that shows `wert`, rounded half to even as the windows write it.
int32_t balkenposition(const Balkenskala& s, float wert);
// The model value of a position, in single precision (never a negative zero).
float balkenwert(const Balkenskala& s, int position);

// One glazing type of the windows window's lists.
struct Verglasung {
    const char *deutsch, *englisch;
    float Ug, g, Uf;
};
inline constexpr int kVerglasungen = 8;
inline constexpr int kSonstigeVerglasung = 7;  // "others": the values are the facade's own
const Verglasung& verglasung(int typ);
// A listed glazing type puts its glazing into the facade's fields; "others" (or no type)
// leaves the facade's own values.
void verglasungEintragen(int typ, float& Ug, float& g, float& Uf);

// Brings the inputs of `m` to the values its windows hold (see above). Values must lie within
// their controls' ranges.
void eingabenAngleichen(Model& m);

}  // namespace kelo
