// Reading climate files (".met") into the model, with the solar geometry that turns the
// horizontal irradiance of the file into beam irradiance at normal incidence and onto
// the building's surfaces.
#pragma once

#include <string>

#include "core/model.h"

namespace kelo {

struct KlimaResult {
    bool ok = false;
    std::string error;  // names the file; empty when ok
    int zeile = 0;      // the line of a value the file cannot hold, else 0
};

// Reads `folder`/`datei` into Wetter, phi, dL, the month lengths and the roof table, then
// runs Monatswerte_berechnen. A missing or unreadable file, one with fewer than 8766 lines,
// one whose header lies outside the globe (kopfwerteGueltig) or one with a record value that
// is not finite in single precision leaves the model's climate exactly as it was and returns
// the reason.
KlimaResult klima_laden(Model& m, const std::string& folder, const std::string& datei);

// The header values of a climate file as they are read (longitude and time zone positive
// towards the west) lie on the globe: latitude -90..90, longitude -180..180, time zone -14..14.
bool kopfwerteGueltig(double breite, double laengeWest, double zoneWest);

// The line the user is told of when a climate file holds a value it cannot hold, in the
// language `sprache` ("\rZeile 9: ungültiger Wert"); empty when the failure has no line.
std::string klimaFehlerZeile(const KlimaResult& r, const std::string& sprache);

// Monthly mean outdoor temperature and the monthly irradiation of the four facades.
void Monatswerte_berechnen(Model& m);
// The same with every incidence factor computed on the spot; the reference for the tables.
void Monatswerte_berechnen_referenz(Model& m);

// 1 / cos(zenith angle) at clock time `Stunde` (hours with fraction) of day `Tag`, or 0 when
// the sun stands too low.
float Zenitfaktor(float phi, int Tag, float dL, float Stunde);

// Incidence factor (0..1) of beam irradiance on a surface of azimuth `Azimut` (before the
// building orientation is added) and slope `Neigung`, at the full clock hour `Stunde`.
float Einstrahlfaktor(float phi, int16_t orient, int Tag, float dL, int Stunde, float Azimut,
                      float Neigung);

// The parts of Einstrahlfaktor, so that tables of it can be built from shared sines and cosines
// with exactly the same arithmetic.
struct SunPosition {
    double sd, cd, so, co;  // sin/cos of declination and of hour angle
};
struct SurfaceAngles {
    double sp, cp, sb, cb, sg, cg;  // sin/cos of latitude, slope and surface azimuth
};
SunPosition sunPosition(int Tag, float dL, int Stunde);
SurfaceAngles surfaceAngles(float phi, int16_t orient, float Azimut, float Neigung);
float incidence(const SunPosition& p, const SurfaceAngles& a);

// Sunrise `tr` and sunset `ts` of day `Tag` in clock time (hours), from the same solar time as
// Zenitfaktor: solar time = clock time + (E - 4 dL) / 60 with the equation of time E of that day.
// `tr` is held in double precision, `ts` in single.
struct Sonnenzeiten {
    double tr = 0;
    float ts = 0;
};
Sonnenzeiten sonnenzeiten(float phi, float dL, int Tag);

// The clock time at which the reader takes the sun for hour `Stunde` (1..24): the middle of the
// hour, or the middle of its sunlit part in the hour of sunrise or sunset (sunset wins when the
// hour holds both).
float auswertezeit(const Sonnenzeiten& s, int Stunde);

// Arc cosine for -1 < x < 1.
double arccos(float x);

// Fills Dach(0..2) with the roof cases and their factors.
void Dach_fuellen(Model& m);

// Pads or cuts a UTF-8 text to exactly n characters.
std::string fixedText(const std::string& s, size_t n);

}  // namespace kelo
