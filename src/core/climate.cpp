#include "core/climate.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "core/numbers.h"
#include "core/solar.h"
#include "core/textfile.h"

namespace kelo {

namespace {
constexpr double kRad = 0.01745;

// The number in a column window of a line (1-based first column, width); fewer characters
// when the line is shorter.
double field(std::string_view line, size_t firstCol, size_t width) {
    if (line.size() < firstCol) return 0.0;
    return readNumber(line.substr(firstCol - 1, width));
}

// Single-precision intermediates of the sun position on day `Tag`.
struct SunDay {
    float delta, E;
};

SunDay sunDay(int Tag) {
    SunDay s;
    s.delta = sng(std::sin(6.2832 * (Tag + 284) / 365.0) * 23.45 * kRad);
    float B = sng((Tag - 81) * 360.0 / 364.0 * kRad);
    s.E = sng(9.87 * std::sin(2.0 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B));
    return s;
}
}  // namespace

double arccos(float x) {
    double xd = x;
    return std::atan(-xd / std::sqrt(1.0 - xd * xd)) + 1.5708;
}

float Zenitfaktor(float phi, int Tag, float dL, float Stunde) {
    SunDay s = sunDay(Tag);
    float solar = sng(Stunde + (s.E - 4.0 * dL) / 60.0);
    float omega = sng((15.0 * solar - 180.0) * kRad);
    float cz = sng(std::cos(s.delta) * std::cos(omega) * std::cos(phi) +
                   std::sin(phi) * std::sin(s.delta));
    if (cz > 0.00001f) return sng(1.0 / cz);
    return 0.0f;
}

SunPosition sunPosition(int Tag, float dL, int Stunde) {
    SunDay s = sunDay(Tag);
    float solar = sng(Stunde + (s.E - 4.0 * dL) / 60.0);
    float omega = sng((15.0 * solar - 180.0) * kRad);
    return {std::sin(s.delta), std::cos(s.delta), std::sin(omega), std::cos(omega)};
}

SurfaceAngles surfaceAngles(float phi, int16_t orient, float Azimut, float Neigung) {
    float gamma = sng((orient + static_cast<double>(Azimut)) * kRad);
    float beta = sng(Neigung * kRad);
    return {std::sin(phi), std::cos(phi), std::sin(beta), std::cos(beta), std::sin(gamma),
            std::cos(gamma)};
}

float incidence(const SunPosition& p, const SurfaceAngles& a) {
    const double sd = p.sd, cd = p.cd, so = p.so, co = p.co;
    const double sp = a.sp, cp = a.cp, sb = a.sb, cb = a.cb, sg = a.sg, cg = a.cg;
    float ct = sng(sd * sp * cb - cp * sd * sb * cg + cp * cd * cb * co + sp * cd * sb * cg * co +
                   sb * cd * sg * so);
    if (ct < 0) ct = 0;
    // In the dark the factor is exactly 0 and the power need not be taken.
    if (ct == 0) return 0.0f;
    return sng(ct * (1.0 - std::pow(1.0 - ct, 2.5)));
}

float Einstrahlfaktor(float phi, int16_t orient, int Tag, float dL, int Stunde, float Azimut,
                      float Neigung) {
    return incidence(sunPosition(Tag, dL, Stunde), surfaceAngles(phi, orient, Azimut, Neigung));
}

Sonnenzeiten sonnenzeiten(float phi, float dL, int Tag) {
    constexpr float piS = 3.14159f;
    const float delta = sng(std::sin(2.0 * piS * (Tag + 284) / 365.0) * 23.45 * piS / 180.0);
    const float c = sng(-std::tan(phi) * std::tan(delta));
    float omegaS;
    if (c >= 1) omegaS = 0;
    else if (c <= -1) omegaS = 3.14159f;
    else omegaS = sng(arccos(c));
    // The hour angle is -omegaS at sunrise and +omegaS at sunset; solar time runs ahead of
    // the clock by (E - 4 dL) / 60 hours, exactly as in Zenitfaktor.
    const float E = sunDay(Tag).E;
    Sonnenzeiten s;
    s.tr = 12.0 - (omegaS / kRad - dL) / 15.0 - E / 60.0;
    s.ts = sng(12.0 + (omegaS / kRad + dL) / 15.0 - E / 60.0);
    return s;
}

float auswertezeit(const Sonnenzeiten& s, int Stunde) {
    // An hour h holds a time t when h - 1 <= t < h; compared without turning t into an integer.
    const double h = Stunde;
    float t = sng(h - 0.5);
    if (h - 1 <= s.tr && s.tr < h) t = sng((s.tr + h) / 2.0);
    if (h - 1 <= s.ts && s.ts < h) t = sng((h - 1 + static_cast<double>(s.ts)) / 2.0);
    return t;
}

std::string fixedText(const std::string& s, size_t n) {
    std::string out;
    size_t chars = 0;
    size_t i = 0;
    while (i < s.size() && chars < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        out.append(s, i, len);
        i += len;
        ++chars;
    }
    out.append(n - chars, ' ');
    return out;
}

void Dach_fuellen(Model& m) {
    m.Dach(0).Bezeichnung = fixedText("Außen oder nicht gedämmtes Dach", 25);
    m.Dach(0).Faktor = 1.0f;
    m.Dach(1).Bezeichnung = fixedText("Teilgedämmtes Dach", 25);
    m.Dach(1).Faktor = 0.8f;
    m.Dach(2).Bezeichnung = fixedText("Voll gedämmtes Dach", 25);
    m.Dach(2).Faktor = 0.5f;
}

bool kopfwerteGueltig(double breite, double laengeWest, double zoneWest) {
    return breite >= -90 && breite <= 90 && laengeWest >= -180 && laengeWest <= 180 &&
           zoneWest >= -14 && zoneWest <= 14;
}

std::string klimaFehlerZeile(const KlimaResult& r, const std::string& sprache) {
    if (r.zeile <= 0) return {};
    const std::string nr = std::to_string(r.zeile);
    return sprache == "e" ? "\rLine " + nr + ": invalid value" : "\rZeile " + nr + ": ungültiger Wert";
}

KlimaResult klima_laden(Model& m, const std::string& folder, const std::string& datei) {
    KlimaResult res;
    const std::string path = joinPath(folder, datei);
    std::string bytes;
    if (datei.empty() || !fileExists(path) || !readBytes(path, bytes)) {
        res.error = "Die Klimadatei " + datei + " kann nicht gelesen werden.";
        return res;
    }
    // Only ASCII columns are read; the station text of line 1 is ignored, so the bytes can be
    // split without converting the code page.
    std::vector<std::string> lines = splitLines(bytes);
    if (lines.size() < 8766) {
        res.error = "Die Klimadatei " + datei + " ist unvollständig (" +
                    std::to_string(lines.size()) + " von 8766 Zeilen).";
        return res;
    }

    // Header values stand in columns 15 to 24; what follows is never read.
    auto header = [&](int idx) {
        std::string_view l(lines[idx]);
        return l.size() < 15 ? 0.0 : readNumber(l.substr(14, 10));
    };
    auto ungueltig = [&](int zeile) {
        res.error = "Die Klimadatei " + datei + " enthält in Zeile " + std::to_string(zeile) +
                    " einen ungültigen Wert.";
        res.zeile = zeile;
        return res;
    };
    const double breite = header(1);
    const double lambda = header(2);
    const double zone = header(3);
    // Outside the globe the sun times below would lose their meaning and their range.
    if (!kopfwerteGueltig(breite, 0, 0)) return ungueltig(2);
    if (!kopfwerteGueltig(0, lambda, 0)) return ungueltig(3);
    if (!kopfwerteGueltig(0, 0, zone)) return ungueltig(4);
    const float phi = sng(breite * kRad);
    const float dL = sng(lambda - 15.0 * zone);

    auto wetter = std::make_unique<YearArray<Wetterstunde>>(m.Wetter);
    int n = 0;
    size_t next = 7;  // index of the next record line (line 8 of the file)
    for (int mon = 1; mon <= 12; ++mon) {
        for (int d = 1; d <= kTage[mon]; ++d) {
            ++n;
            const Sonnenzeiten sonne = sonnenzeiten(phi, dL, n);
            for (int h = 1; h <= 24; ++h) {
                const size_t index = (n == 365 && h == 24) ? 6 : next++;
                std::string_view r(lines[index]);
                Wetterstunde& w = (*wetter)(mon, d, h);
                w.Ta = sng(field(r, 6, 5));
                float D = sng(field(r, 16, 5));
                float G = sng(field(r, 11, 5));
                // "1E39" fits a field but not a single: it would spread inf and NaN everywhere.
                if (!std::isfinite(w.Ta) || !std::isfinite(D) || !std::isfinite(G))
                    return ungueltig(static_cast<int>(index) + 1);
                float B = sng(G - D);
                if (B < 0) B = 0;
                const float t = auswertezeit(sonne, h);
                float idir = sng(static_cast<double>(Zenitfaktor(phi, n, dL, t)) * B);
                if (idir > 1370.0f) idir = 0;
                w.I_dir = idir;
                w.I_diff = D;
            }
        }
    }

    for (int mon = 1; mon <= 12; ++mon) m.Monate(mon).Tage = kTage[mon];
    m.phi = phi;
    m.dL = dL;
    m.Wetter = *wetter;
    Dach_fuellen(m);
    Monatswerte_berechnen(m);
    res.ok = true;
    return res;
}

namespace {
// `factor(k, n, h)` gives the incidence factor of facade k (north, south, east, west) at
// hour h of day n.
template <typename Factor>
void monatswerte(Model& m, Factor factor) {
    int n = 0;
    for (int mon = 1; mon <= 12; ++mon) {
        Monatswerte& mw = m.Monate(mon);
        const int tage = mw.Tage;
        float tsum = 0;
        float fsum[4] = {0, 0, 0, 0};
        for (int d = 1; d <= tage; ++d) {
            ++n;
            for (int h = 1; h <= 24; ++h) {
                const Wetterstunde& w = m.Wetter(mon, d, h);
                tsum = sng(tsum + static_cast<double>(w.Ta) / tage / 24.0);
                const double Id = w.I_dir, Idf = w.I_diff;
                for (int k = 0; k < 4; ++k) {
                    float S = sng(Id * factor(k, n, h) + 0.5 * Idf + 0.125 * (Idf + Id));
                    if (S > 0 && S < 1370) fsum[k] = sng(fsum[k] + static_cast<double>(S));
                }
            }
        }
        mw.Te = tsum;
        mw.Hsol_n = roundHalfEven16(std::floor(fsum[0] * 3.6 / 1000.0));
        mw.Hsol_s = roundHalfEven16(std::floor(fsum[1] * 3.6 / 1000.0));
        mw.Hsol_o = roundHalfEven16(std::floor(fsum[2] * 3.6 / 1000.0));
        mw.Hsol_w = roundHalfEven16(std::floor(fsum[3] * 3.6 / 1000.0));
    }
}
}  // namespace

void Monatswerte_berechnen(Model& m) {
    const auto& fac = solarCache(m).facades(m.phi, m.dL, m.orient);
    monatswerte(m, [&fac](int k, int n, int h) { return fac[k][hourIndex(n, h)]; });
}

void Monatswerte_berechnen_referenz(Model& m) {
    static const float az[4] = {180.0f, 0.0f, -90.0f, 90.0f};
    monatswerte(m, [&m](int k, int n, int h) {
        return Einstrahlfaktor(m.phi, m.orient, n, m.dL, h, az[k], 90.0f);
    });
}

}  // namespace kelo
