// What the overview window's charts show, computed from the model: the heating and cooling
// demand per month and year with their scales, the hours with heating, overheating and
// neither, the scale and points of the hourly temperature diagram, and the layout of the
// enlarged temperature view. The window, the tooltips and the report draw or print these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/diagramm.h"
#include "core/model.h"

namespace kelo {

// --- Heating and cooling demand ---

// The steps of the overview's demand charts; the cooling window shares them. A largest value
// that five steps of the top row no longer reach goes on 1-2-5 (schrittOffen).
extern const Schritttabelle kSchrittMonatsbilanz;
extern const Schritttabelle kSchrittJahrbilanz;

struct Monatsbilanz {
    // Index 1..12: the month's heating and cooling demand per m² of usable floor area.
    std::array<double, 13> heiz{}, kuehl{};
    // A month has a bar of a kind only when its demand of that kind is above 0.
    std::array<bool, 13> heizBalken{}, kuehlBalken{};
    double maximum = 0;  // the largest of the values, each taken in single precision
    double schritt = 1;
};
Monatsbilanz monatsbilanz(const Model& m);

struct Jahrbilanz {
    double heiz = 0;   // qh_s
    double kuehl = 0;  // the year's cooling demand per m²
    double maximum = 0;
    double schritt = 1;
};
Jahrbilanz jahrbilanz(const Model& m);

// The year's cooling demand, the sum of the months in double precision.
double Qk_Jahr(const Model& m);

// Unit texts: "kWh/(m² Monat)" or "kWh/(m² month)"; empty for another language code.
std::string einheitMonatsbilanz(const std::string& sprache);
inline const char* einheitJahrbilanz() { return "kWh/(m²a)"; }

// --- Hours with heating, neither and overheating ---

constexpr double kStundenSchrittMonat = 200;
constexpr double kStundenSchrittJahr = 2200;
constexpr int kStundenIntervalle = 4;

struct Stunden {
    int16_t heiz = 0, null = 0, ueber = 0;
};
Stunden stundenMonat(const Model& m, int monat);
// The sums of the twelve months, in 16-bit arithmetic.
Stunden stundenJahr(const Model& m);

// "Std./Monat" / "h/month", "Jahressumme" / "annual sum", "Std." / "h"; empty for another
// language code.
std::string einheitStundenMonat(const std::string& sprache);
std::string textJahressumme(const std::string& sprache);
std::string einheitStundenJahr(const std::string& sprache);

// --- The temperature diagram ---

// The largest of 1 and every outdoor and free-running room temperature of the month, and
// the smallest of 0 and the same.
float max_suchen(const Model& m, int monat);
float min_suchen(const Model& m, int monat);

// The step of the temperature axis for a range Tmax - Tmin: the smallest of 1, 2, 5, 10 ...
// for which the range is less than ten steps. Up to 5 x 10^5 these come from a fixed table;
// a larger range continues the steps along 1, 2, 5 x 10^k (see schrittFortsetzen).
double temperaturSchritt(double bereich);

struct Temperaturachse {
    double tmax = 0, tmin = 0, s = 1, yMax = 0, yMin = 0;
};
Temperaturachse temperaturachse(double tmax, double tmin);

// The plot frame of a picture of outer size W x H: margins, scales and the pixel of day 0
// and of 0 °C.
struct TemperaturRahmen {
    double xL = 30, xR = 0, yO = 35, yU = 0;
    double sx = 0, sy = 0;
    double x0 = 0, y0 = 0;
    Temperaturachse achse;
    int schrittUnten = 0, schrittOben = 0;  // yMin / s and yMax / s
};
TemperaturRahmen temperaturRahmen(int W, int H, const Temperaturachse& a);

// The value-to-pixel mappings: nint(x0 + xA xs) and nint(y0 - yA ys), halves to even.
int16_t X_(double x0, double xA, double xs);
int16_t Y_(double y0, double yA, double ys);

struct Punkt {
    int16_t x = 0, y = 0;
};
// The points of one curve: the first hour twice (the first box covers the single first
// point), then every hour of the month. `raum` chooses T_frei, else the outdoor Ta.
std::vector<Punkt> kurve(const Model& m, int monat, bool raum, const TemperaturRahmen& r);

// The day axis: the column of day i and the centre of its label; a label is written only
// when the inner width exceeds 600 or i is odd.
double tagX(const TemperaturRahmen& r, int i);
double tagLabelMitte(const TemperaturRahmen& r, int i);
bool tagBeschriftet(int innenbreite, int i);
// The temperature axis: the row of step i and its label value i x s.
double temperaturY(const TemperaturRahmen& r, int i);
double temperaturLabel(const TemperaturRahmen& r, int i);

// --- The enlarged view ---

// Layout of the enlarged view for a client area SW x SH; the picture's inner width is its
// width less the two border lines `rand`. Indices 1..12 of the month buttons.
struct ZoomLayout {
    int bildBreite = 0, bildHoehe = 0;
    int knopfLinks = 0, knopfOben = 0;
    std::array<int, 13> monatLinks{}, monatBreite{};
};
ZoomLayout zoomLayout(int SW, int SH, int rand);
// The smallest client area for which no part of the layout gets a negative size.
constexpr int kZoomMinBreite = 160;
constexpr int kZoomMinHoehe = 120;

}  // namespace kelo
