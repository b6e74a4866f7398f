// What the heating window shows, computed from the model: the annual balance table, the
// heating balance of the months and of the year, the gains and losses of the windows per
// facade and the utilisation of the solar and internal gains. The window, the tooltips, the
// report and the printout take their numbers from here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/diagramm.h"
#include "core/model.h"

namespace kelo {

// Colours of the heating charts and of the legend labels that explain them (&HBBGGRR).
constexpr uint32_t kFarbeTransmission = 0x00880000;     // dark blue
constexpr uint32_t kFarbeLueftung = 0x00FF6666;         // light blue
constexpr uint32_t kFarbeSolar = 0x0000FFFF;            // yellow
constexpr uint32_t kFarbeIntern = 0x000080FF;           // orange
constexpr uint32_t kFarbeHeizwaerme = 0x000000FF;       // red
constexpr uint32_t kFarbeSolarUngenutzt = 0x0000C0C0;   // olive
constexpr uint32_t kFarbeInternUngenutzt = 0x000063C8;  // brown

// The captions of the ten result labels, each followed by one blank that keeps the
// right-aligned number off the border: absolute values in kWh/a ("####0"), specific ones in
// kWh/(m² a) ("##0.0"), with the decimal sign of the model.
struct Jahresbilanztexte {
    std::string qtr_anz, qinf_anz, qsol_anz, qi_anz, qh_anz;
    std::string qtrs_anz, qinfs_anz, qsols_anz, qis_anz, qh_s_anz;
};
Jahresbilanztexte jahresbilanzTexte(const Model& m);

// The usable floor area as the divisor of every specific value (1 where a model holds none,
// which no input allows).
double nutzflaeche(const Model& m);

// The heating balance of a month (kWh/(m² month)) or of the year (kWh/(m² a)), per m² of
// usable floor area.
struct Heizbilanzwerte {
    double Qtr = 0, Qinf = 0, Qsol = 0, Qi = 0, Qh = 0;
};
Heizbilanzwerte heizbilanzMonat(const Model& m, int monat);
Heizbilanzwerte heizbilanzJahr(const Model& m);

// The gains and losses of a month or of the year, per m²: the solar gains through the
// windows and the internal gains, each in full and their usable part.
struct Nutzungswerte {
    double Qsol = 0, Qsol_ges = 0, Qi = 0, Qi_ges = 0;
};
Nutzungswerte nutzungMonat(const Model& m, int monat);
Nutzungswerte nutzungJahr(const Model& m);

// A bar chart's scale (its largest value and the step chosen from it) and its boxes in
// drawing order.
struct Balkenbild {
    double maximum = 0;
    double schritt = 1;
    std::vector<Kasten> kaesten;
};

// The step tables of the heating window's charts.
double schrittHeizbilanzMonat(double maximum);  // also the months of the utilisation chart
double schrittHeizbilanzJahr(double verluste);
double schrittNutzungJahr(double maximum);  // the table of the overview's annual balance

// The monthly heating balance (picture Heizbilanz): per month the losses bar (transmission,
// ventilation on top) and beside it what covers them (heating demand, internal gains, solar
// gains on top).
Balkenbild heizbilanzDiagramm(const Model& m);
// The same for the year (picture JahrBilanz), scaled by the height of the losses bar.
Balkenbild jahrBilanzDiagramm(const Model& m);
// The utilisation of gains of the months and of the year (NutzungsgradMonat and
// NutzungsgradJahr): solar and internal gains, the usable part below.
Balkenbild nutzungsgradMonatDiagramm(const Model& m);
Balkenbild nutzungsgradJahrDiagramm(const Model& m);

// The eight window bars, in the order Gewinne_N, Verluste_N, Gewinne_S, Verluste_S,
// Gewinne_O, Verluste_O, Gewinne_W, Verluste_W, all on the scale of the largest value (at
// least 1 kWh/a). A bar is 50 pixels high at most; `oben` is its top row.
struct Fensterbalken {
    float wert = 0;  // kWh/a
    float oben = 50;
    uint32_t farbe = 0;
};
struct Fensterbilanz {
    float maximum = 1;
    std::array<Fensterbalken, 8> balken;
};
Fensterbilanz fensterbilanz(const Model& m);

}  // namespace kelo
