// The numbers of the printed document: the scale steps of the printed charts (their tables
// differ from the screen's), the heights of the hours charts, and the values of the printed
// tables, each computed from the model of the last recalculation. The print run only lays
// out what these functions give.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/diagramm.h"
#include "core/model.h"

namespace kelo {

// --- The page plan: the pages of the ticked sections in printing order ---
struct DruckSeite {
    int abschnitt = 0;  // 1..7, the check box of the print dialog
    int teil = 1;       // the data sheet (section 1) has parts 1 and 2
};
// `haken[k]` (k = 1..7) is true for a ticked section; index 0 is unused.
std::vector<DruckSeite> druckSeitenplan(const std::array<bool, 8>& haken);
// The page title in the language of the run ("e" English, anything else German), UTF-8.
std::string druckSeitentitel(const DruckSeite& s, const std::string& sprache);

// --- Scale steps of the printed charts (every test strict: a value on a bound takes the
// coarser step). A value that five steps of a table's top row no longer reach goes on 1-2-5
// (schrittOffen), so that no printed bar leaves its frame. ---
// Annual heat balance, from the specific annual losses: 2 .. 2000, 10000 from 10000 up to
// 50000, then 20000, 50000, 100000 ...
double druckStufeJahresbilanz(double qmax);
// Monthly heat balance and the printed cooling-demand charts: 1 .. 200, 500 from 1000 up to
// 2500, then 1000, 2000, 5000 ...
double druckStufeMonatsbilanz(double q);
// Overheating hours per day: Int(M / 4) + 1, at most 6.
double druckStufeUeberwaermung(double m);
// Window balance, from the largest of gains and losses: 200 .. 50000, 200000 from 250000 up to
// 1000000, then 500000, 1000000 ...
double druckStufeFenster(double max);
// Monthly end and primary energy (heating and cooling): 1 .. 10000, 50000 from 50000 up to
// 250000, then 100000, 200000 ...
double druckStufeEnergieMonat(double h);
// Annual end and primary energy: 1 .. 100, 500 from 500 up to 2500, then 1000, 2000 ...
double druckStufeEnergieJahr(double h);

// The tick label of a printed chart: shortest decimal form with a leading blank (" 200").
inline std::string druckSkalentext(double v) { return skalenText(v); }

// --- Hours page ---
// The y (mm) up to which a number of hours reaches on an hours chart of `stufe` hours per
// 15 mm above the base line at 205.
float druckStundenY(double stunden, double stufe);

struct DruckStunden {
    // Month 1..12 (index 0 unused).
    std::array<int32_t, 13> heiz{}, null{}, ueber{};
    int32_t summeHeiz = 0, summeNull = 0, summeUeber = 0;
    // Share of the 8760 hours of a year, in per cent.
    double anteilHeiz = 0, anteilNull = 0, anteilUeber = 0;
};
DruckStunden druckStunden(const Model& m);

// --- Heat balance page (kWh per m² of usable floor area; the heating window's values) ---
// Every value a Single, as the report's heat balance holds them, so both print alike.
struct DruckBilanzzeile {
    float tr = 0, inf = 0, verluste = 0, qi = 0, qsol = 0, eta = 0, qh = 0;
};
DruckBilanzzeile druckBilanzMonat(const Model& m, int monat);
// The annual rows: absolute (kWh/a, eta unused) and specific (kWh/(m² a)).
DruckBilanzzeile druckBilanzJahrAbsolut(const Model& m);
DruckBilanzzeile druckBilanzJahrSpezifisch(const Model& m);
// The largest monthly losses per m², which scale the monthly chart.
float druckBilanzMaximum(const Model& m);

// --- Cooling page (the cooling window's values) ---
struct DruckKuehlzeile {
    double bedarf = 0;         // kWh/m²
    double ueberProTag = 0;    // mean overheating hours per day
    double gradstunden = 0;    // K h
    // A month's demand per m² and its degree hours are Singles, as the cooling window's
    // tooltips and the report give them; the year's figures are sums in double.
    bool einfach = false;
};
DruckKuehlzeile druckKuehlMonat(const Model& m, int monat);
// Specific annual demand, the year's overheating hours per 365 days, the degree hours.
DruckKuehlzeile druckKuehlJahr(const Model& m);

// --- Window balance page: the facades in the order north, south, east, west ---
struct DruckFensterbilanz {
    std::array<float, 4> gewinne{}, verluste{}, bilanz{};
    float gewinneGesamt = 0, verlusteGesamt = 0, bilanzGesamt = 0;
    // The largest of 0 and the eight values, which scales the chart.
    float maximum = 0;
};
DruckFensterbilanz druckFensterbilanz(const Model& m);

// --- End and primary energy pages (kWh per m²) ---
struct DruckEnergiezeile {
    float endTraeger = 0, endStrom = 0, endSumme = 0;
    float primTraeger = 0, primStrom = 0, primSumme = 0;
};
// The month's share of the annual heating figures (the energy window's monthly share) times
// each of them; all 0 when qh_s is 0.
DruckEnergiezeile druckHeizenergieMonat(const Model& m, int monat);
// The annual figures themselves (specific) and times A_N (absolute).
DruckEnergiezeile druckHeizenergieJahr(const Model& m, bool absolut);

// The annual rows of the cooling energy page, specific (kWh/(m² a)) or absolute (kWh/a): the
// year's cooling demand summed as the cooling window and the overview sum it (in double, the
// same figure as the cooling balance page's annual row), its end energy and primary energy.
struct DruckKuehlenergieJahr {
    double bedarf = 0;
    float end = 0, prim = 0;
};
DruckKuehlenergieJahr druckKuehlenergieJahr(const Model& m, bool absolut);

}  // namespace kelo
