// What the cooling window shows, computed from the results of the hourly simulation: three
// pairs of bar charts (a monthly and an annual one each) of the overheating hours per day,
// the specific cooling demand and the cooling degree hours. The window, the tooltips, the
// report and the printout take their numbers from here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/heizen.h"
#include "core/model.h"

namespace kelo {

enum class Kuehlpaar { StundenProTag, Kuehlbedarf, Kuehlgradstunden };

// Colours of the bars and of the header label above each pair (&HBBGGRR).
constexpr uint32_t kFarbeUeberwaermung = 0x00000080;  // dark red
constexpr uint32_t kFarbeKuehlbedarf = 0x00FF0000;    // blue
constexpr uint32_t kFarbeKuehlgrad = 0x00004040;      // dark olive

// The quantity of a pair per month (index 1 to 12) and for the year: overheating hours per
// day (of the month; the year's over 365 days), cooling demand per m² of usable floor area
// (kWh/(m² month), kWh/(m² a)), cooling degree hours (K h).
struct Kuehlwerte {
    std::array<double, 13> monat{};
    double jahr = 0;
};
Kuehlwerte kuehlwerte(const Model& m, Kuehlpaar p);

// Intervals of the value axis: four for the hours per day, five for the other two.
int kuehlIntervalle(Kuehlpaar p);
uint32_t kuehlFarbe(Kuehlpaar p);

// The step of the monthly or (`jahr`) the annual chart of a pair, from its largest value.
double kuehlSchritt(Kuehlpaar p, bool jahr, double maximum);

// Both charts of a pair: the monthly one (a bar per month above 0) and the annual one.
struct Kuehldiagramme {
    Kuehlwerte werte;
    Balkenbild monat, jahr;
};
Kuehldiagramme kuehlDiagramme(const Model& m, Kuehlpaar p);

// The texts of a pair in the language of the model: unit texts of the monthly and the annual
// chart with their left edges (both at the top), and the annual caption. A text that depends
// on the language is empty for a code other than "d" and "e".
struct Kuehltexte {
    std::string einheitMonat, einheitJahr, jahrTitel;
    double einheitMonatX = 0, einheitJahrX = 0;
};
Kuehltexte kuehlTexte(const Model& m, Kuehlpaar p);

}  // namespace kelo
