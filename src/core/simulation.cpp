/*
 * Runs an hourly heat balance of one room temperature over the reference year, keeping two
 * temperatures side by side: one floats freely, the other is held between the set point Ti and the
 * limit T_ueber. The energy needed to hold the second one becomes the hour's heating or cooling
 * demand. coefficients gathers the year-constant conductances and gains once. irradiance turns one
 * hour's direct and diffuse radiation into surface irradiances. simulate advances both
 * temperatures hour by hour and writes the hourly arrays, monthly sums and peak loads into the
 * model, while the two public entry points differ only in where the incidence factors come from.
 */
#include <cmath>

#include "core/balance.h"
#include "core/climate.h"
#include "core/numbers.h"
#include "core/solar.h"

namespace kelo {

namespace {

// Surface coefficients (W/K) and gains that stay the same over the whole year.
struct Coefficients {
    double flat = 0;          // flat roof or top ceiling, with the roof factor
    double roof[4] = {};      // pitched faces n, s, o, w
    double wall[4] = {};      // walls n, s, o, w (opaque part and gable)
    double door = 0, windows = 0, floor = 0, HV = 0;
    double winGain[4] = {};   // Af * (1 - versch) * (1 - ra) * g, facades n, s, o, w
    double Gint = 0;
    double solarRise = 0;     // alpha / 20
    double nh = 0;            // roof not back-ventilated
    bool roofUsed[4] = {};
    bool flatUsed = false;
    float Fsky = 0;
};

Coefficients coefficients(const Model& m) {
    Coefficients c;
    const double dU = m.dU_WB;
    // The flat roof is multiplied by the factor of the chosen roof type; the pitched faces are
    // not.
    c.flat = (m.U_dach + dU) * m.A_flachdach * m.Dach(Dachindex(m)).Faktor;
    const float dach[4] = {m.A_dach_n, m.A_dach_s, m.A_dach_o, m.A_dach_w};
    for (int k = 0; k < 4; ++k) {
        c.roof[k] = (m.U_dach + dU) * dach[k];
        // irradiance skips faces without area through these flags, and Stundenwerte_berechnen
        // builds its `needed` flags from the same test, so a face's cached factors are read only
        // when they were filled.
        c.roofUsed[k] = dach[k] > 0;
    }
    c.flatUsed = m.A_flachdach > 0;
    c.wall[0] = (m.U_wand_n + dU) * (static_cast<double>(m.A_giebel_n) + m.Aopak_n);
    c.wall[1] = (m.U_wand_s + dU) * (static_cast<double>(m.A_giebel_s) + m.Aopak_s);
    c.wall[2] = (m.U_wand_o + dU) * (static_cast<double>(m.A_giebel_o) + m.Aopak_o);
    c.wall[3] = (m.U_wand_w + dU) * (static_cast<double>(m.A_giebel_w) + m.Aopak_w);
    c.door = static_cast<double>(m.U_tuer) * m.A_tuer_wirk;
    c.windows = static_cast<double>(m.Uw_n) * m.Af_n + static_cast<double>(m.Uw_s) * m.Af_s +
                static_cast<double>(m.Uw_o) * m.Af_o + static_cast<double>(m.Uw_w) * m.Af_w;
    c.floor = (m.U_boden + dU) * m.A_grund * m.Fx_unten;
    c.HV = HV_Koeffizient(m);
    c.winGain[0] = m.Af_n * (1.0 - m.versch_n) * (1.0 - m.ra_n) * m.g_n;
    c.winGain[1] = m.Af_s * (1.0 - m.versch_s) * (1.0 - m.ra_s) * m.g_s;
    c.winGain[2] = m.Af_o * (1.0 - m.versch_o) * (1.0 - m.ra_o) * m.g_o;
    c.winGain[3] = m.Af_w * (1.0 - m.versch_w) * (1.0 - m.ra_w) * m.g_w;
    // Spreads the yearly internal gain evenly over 8760 hours: A_N = 100 and qi = 20 give 100 · 20
    // · 1000 / 8760 ≈ 228 W in every hour.
    c.Gint = m.A_N * static_cast<double>(m.qi) * 1000.0 / 8760.0;
    c.solarRise = m.alpha / 20.0;
    c.nh = m.nicht_hinterlueftet;
    // Sky view share of the pitched roof, (1 + cos slope) / 2 with 0.01745 turning degrees into
    // radians: a 45° slope gives (1 + 0.707) / 2 ≈ 0.85, a flat one 1.
    c.Fsky = sng((1.0 + std::cos(m.Dachneigung * 0.01745)) / 2.0);
    return c;
}


// A null `keys` leaves nothing to fill; simulate calls this after Waermekapazitaet and before the
// hourly loop, and m.tau is read here.
void keyFigures(const Model& m, KeyFigures* keys) {
    if (!keys) return;
    const double dU = m.dU_WB;
    const float HT = sng(HT_Koeffizient(m));
    const float HV = sng(HV_Koeffizient(m));
    const char sep = m.Dezimalzeichen;
    keys->tau_h = m.tau / 3600.0;
    keys->HV = HV;
    // A plain sum of U · A: unlike coefficients, it has no roof factor and no Fx_unten, and dU is
    // added to the opaque parts only.
    keys->HT_anz = (m.U_wand_n + dU) * (static_cast<double>(m.A_giebel_n) + m.Aopak_n) +
                   (m.U_wand_s + dU) * (static_cast<double>(m.A_giebel_s) + m.Aopak_s) +
                   (m.U_wand_o + dU) * (static_cast<double>(m.A_giebel_o) + m.Aopak_o) +
                   (m.U_wand_w + dU) * (static_cast<double>(m.A_giebel_w) + m.Aopak_w) +
                   static_cast<double>(m.Uw_n) * m.Af_n + static_cast<double>(m.Uw_s) * m.Af_s +
                   static_cast<double>(m.Uw_o) * m.Af_o + static_cast<double>(m.Uw_w) * m.Af_w +
                   static_cast<double>(m.U_tuer) * m.A_tuer_wirk +
                   (static_cast<double>(m.A_dach_n) + m.A_flachdach + m.A_dach_s + m.A_dach_o +
                    m.A_dach_w) * (m.U_dach + dU) +
                   (m.U_boden + dU) * m.A_grund;
    // The floor area counts twice here; an area of 0 shows a dash instead of dividing by zero.
    const double flaeche = static_cast<double>(m.Aopak_s) + m.Aopak_n + m.Aopak_o + m.Aopak_w +
                           m.Af_n + m.Af_s + m.Af_o + m.Af_w + m.A_tuer_wirk + 2.0 * m.A_grund;
    keys->Umittel = flaeche > 0 ? HT / flaeche : 0.0;
    keys->HT_HV = static_cast<double>(HT) + HV;
    // Without heat loss the time constant is unbounded: shown as a dash, not as a number.
    keys->anz_tau = m.tau > 0 ? formatPattern(sng(keys->tau_h), "0.0", sep) : "-";
    keys->anz_Vspez = formatPattern(HV, "0.0", sep);
    keys->anz_Tspez = formatPattern(sng(keys->HT_anz), "0.0", sep);
    keys->anz_Umittel = flaeche > 0 ? formatPattern(sng(keys->Umittel), "0.00", sep) : "-";
    keys->anz_TVspez = formatPattern(sng(keys->HT_HV), "0.0", sep);
}

// The irradiances of one hour: facades S, pitched roof faces R and the flat roof.
struct HourIrradiance {
    float S[4];
    float R[4];
    float Rf;
};

// `fac(k)`, `roof(k)` and `flat()` give the incidence factors of the hour.
template <typename Fac, typename Roof, typename Flat>
inline HourIrradiance irradiance(const Coefficients& c, double Id, double Idf, Fac fac, Roof roof,
                                 Flat flat) {
    HourIrradiance r{};
    // Facade diffuse part, 0.7 × (half the diffuse plus an eighth of the total), with each term
    // rounded by sng before the sum: Id = 300 and Idf = 100 give 0.7 × (50 + 50) = 70.
    const double diffuse =
        0.7 * (static_cast<double>(sng(0.5 * Idf)) + static_cast<double>(sng(0.125 * (Idf + Id))));
    for (int k = 0; k < 4; ++k) r.S[k] = sng(fac(k) * Id + diffuse);
    // Roofs see the diffuse sky by their view factor plus a fixed quarter: Fsky 1 passes the whole
    // Idf, Fsky 0.5 passes 0.625 of it.
    const double roofDiffuse = Idf * (0.75 * c.Fsky + 0.25);
    for (int k = 0; k < 4; ++k)
        r.R[k] = c.roofUsed[k] ? sng(roofDiffuse + roof(k) * Id) : 0.0f;
    // The flat roof takes the full diffuse radiation. For faces without area the result stays 0
    // and their factor function is never called.
    r.Rf = c.flatUsed ? sng(flat() * Id + Idf) : 0.0f;
    return r;
}

template <typename Factors>
void simulate(Model& m, KeyFigures* keys, Factors factorsOfHour) {
    // T1 floats freely and T2 is the controlled temperature; both start at the set point.
    double T1 = m.Ti, T2 = m.Ti;
    m.Heizlast = 0;
    m.Kuehllast = 0;
    Waermekapazitaet(m);
    keyFigures(m, keys);
    const Coefficients c = coefficients(m);
    const double tau = m.tau, C = m.C_wirk;
    // The share of the old temperature that survives one hour; it is not used when tau is 0,
    // because the other branch runs then.
    const double E = tau > 0 ? std::exp(-3600.0 / tau) : 1.0;
    const float Ti = m.Ti, Tu = m.T_ueber;

    // Day counter before 1 December. Step 0 runs December as a run-in so that January starts from
    // a settled state; after day 365 the counter wraps to 1, so step 1 begins on day 1.
    int n = 334;
    for (int step = 0; step < 13; ++step) {
        const int mon = step == 0 ? 12 : step;
        Monatswerte& mw = m.Monate(mon);
        // Resetting at each step also discards what the December run-in gathered when December
        // comes round again at step 12; its hourly arrays are overwritten the same way.
        mw.Std_heiz = mw.Std_ueber = mw.Std_null = 0;
        mw.Qk = mw.Kh = mw.Qk_int = mw.Qk_sol = mw.Qk_tr = mw.Qk_inf = 0;
        const int tage = mw.Tage;
        for (int d = 1; d <= tage; ++d) {
            n = (n % 365) + 1;
            for (int h = 1; h <= 24; ++h) {
                const Wetterstunde& w = m.Wetter(mon, d, h);
                const double Ta = w.Ta;
                // n is the day of the year, 1..365, as the factor functions and hourIndex expect.
                const HourIrradiance ir = factorsOfHour(c, n, h, static_cast<double>(w.I_dir),
                                                        static_cast<double>(w.I_diff));
                // Equivalent outdoor temperatures of the sunlit surfaces.
                const double tFlat = Ta + c.solarRise * c.nh * ir.Rf;
                double tRoof[4], tWall[4];
                for (int k = 0; k < 4; ++k) {
                    tRoof[k] = Ta + c.solarRise * c.nh * ir.R[k];
                    // Walls always get the solar rise; roofs get it only times nh, so with nh 0 a
                    // roof sees Ta itself.
                    tWall[k] = Ta + c.solarRise * ir.S[k];
                }
                double Gsol = 0;
                // Gains through the windows, facades in the order south, north, east, west.
                static constexpr int kGainOrder[4] = {1, 0, 2, 3};
                for (int k : kGainOrder) Gsol += c.winGain[k] * ir.S[k];
                const double Gint = c.Gint;
                double phiSum = c.flat * tFlat;
                for (int k = 0; k < 4; ++k) phiSum += c.roof[k] * tRoof[k];
                for (int k = 0; k < 4; ++k) phiSum += c.wall[k] * tWall[k];
                // Door, windows, floor and ventilation have no sunlit equivalent temperature and
                // see the outdoor air directly.
                phiSum += (c.door + c.windows + c.floor + c.HV) * Ta;
                phiSum += Gsol + Gint;

                if (tau > 0) {
                    // Moves T towards tau · phiSum / C by the fraction 1 - E: with tau = 36000 s,
                    // E = e^-0.1 ≈ 0.905, so one hour closes about 9.5 % of the gap.
                    T1 = tau * phiSum / C * (1.0 - E) + E * T1;
                    T2 = tau * phiSum / C * (1.0 - E) + E * T2;
                } else {
                    // No heat loss: the room only gathers heat.
                    T1 = T1 + 3600.0 * phiSum / C;
                    T2 = T2 + 3600.0 * phiSum / C;
                }

                float qh = 0;
                // The comparison is done in single precision, the precision in which the
                // temperatures are stored. Lifting T2 back to Ti takes C · ΔT joules, and dividing
                // by 3 600 000 gives kWh; T2 is then held at Ti for the next hour.
                if (sng(T2) < Ti) {
                    qh = sng((Ti - T2) * C / 3600000.0);
                    if (qh > m.Heizlast) m.Heizlast = qh;
                    T2 = Ti;
                }
                m.Q_heiz(mon, d, h) = qh;

                float qk = 0;
                // Tested on T2 after any heating correction of the same hour.
                if (sng(T2) > Tu) {
                    qk = sng((T2 - Tu) * C / 3600000.0);
                    // Shares of the hour's cooling energy by what brought the heat in.
                    double Gtr = c.flat * (tFlat - T2);
                    for (int k = 0; k < 4; ++k) Gtr += c.roof[k] * (tRoof[k] - T2);
                    for (int k = 0; k < 4; ++k) Gtr += c.wall[k] * (tWall[k] - T2);
                    Gtr += (c.door + c.windows + c.floor) * (Ta - T2);
                    // Each inflow counts only while it brings heat in, so negative parts are cut
                    // to 0. For example, qk = 2 kWh with Gint 200, Gsol 600, Gtr 200 and Ginf 0 W
                    // splits into 0.4, 1.2, 0.4 and 0 kWh.
                    if (Gtr < 0) Gtr = 0;
                    double Ginf = c.HV * (Ta - T2);
                    if (Ginf < 0) Ginf = 0;
                    const double sum = Gsol + Gint + Gtr + Ginf;
                    // With nothing flowing in (possible only in odd cases) there is nothing to
                    // split; the hour still counts in Qk.
                    if (sum > 0) {
                        const double q = qk;
                        mw.Qk_int = sng(mw.Qk_int + q * Gint / sum);
                        mw.Qk_sol = sng(mw.Qk_sol + q * Gsol / sum);
                        mw.Qk_tr = sng(mw.Qk_tr + q * Gtr / sum);
                        mw.Qk_inf = sng(mw.Qk_inf + q * Ginf / sum);
                    }
                    mw.Qk = sng(mw.Qk + static_cast<double>(qk));
                    if (qk > m.Kuehllast) m.Kuehllast = qk;
                    T2 = Tu;
                }
                m.Q_kuehl(mon, d, h) = qk;

                const float t1 = sng(T1);
                // Kh gathers degree hours of the free temperature above the limit; the hour counts
                // below also classify by T1, not by the controlled T2.
                if (t1 > Tu) mw.Kh = sng(mw.Kh + (T1 - Tu));
                m.T_frei(mon, d, h) = t1;
                m.T_HK(mon, d, h) = sng(T2);
                if (t1 > Tu) ++mw.Std_ueber;
                else if (t1 < Ti) ++mw.Std_heiz;
                else ++mw.Std_null;
            }
        }
    }
}

}  // namespace

// Reads the factors from the model's cache. The empty vector stands in for the flat roof only when
// A_flachdach is not above 0, which is exactly when irradiance never calls flat(), so it is never
// indexed.
void Stundenwerte_berechnen(Model& m, KeyFigures* keys) {
    SolarCache& cache = solarCache(m);
    const auto& fac = cache.facades(m.phi, m.dL, m.orient);
    const std::array<bool, 4> needed = {m.A_dach_n > 0, m.A_dach_s > 0, m.A_dach_o > 0, m.A_dach_w > 0};
    const auto& roof = cache.roofs(m.phi, m.dL, m.orient, m.Dachneigung, needed);
    static const std::vector<float> none;
    const auto& flat = m.A_flachdach > 0 ? cache.flat(m.phi, m.dL) : none;
    simulate(m, keys, [&](const Coefficients& c, int n, int h, double Id, double Idf) {
        const int i = hourIndex(n, h);
        return irradiance(
            c, Id, Idf, [&](int k) { return static_cast<double>(fac[k][i]); },
            [&](int k) { return static_cast<double>(roof[k][i]); },
            [&]() { return static_cast<double>(flat[i]); });
    });
}

// Computes each factor through Einstrahlfaktor for every hour, with the azimuths in the same order
// the cache uses, so it serves as the uncached counterpart of Stundenwerte_berechnen.
void Stundenwerte_berechnen_referenz(Model& m, KeyFigures* keys) {
    static const float az[4] = {180.0f, 0.0f, -90.0f, 90.0f};
    simulate(m, keys, [&m](const Coefficients& c, int n, int h, double Id, double Idf) {
        return irradiance(
            c, Id, Idf,
            [&](int k) { return static_cast<double>(Einstrahlfaktor(m.phi, m.orient, n, m.dL, h, az[k], 90.0f)); },
            [&](int k) {
                return static_cast<double>(Einstrahlfaktor(m.phi, m.orient, n, m.dL, h, az[k], m.Dachneigung));
            },
            [&]() { return static_cast<double>(Einstrahlfaktor(m.phi, m.orient, n, m.dL, h, 0.0f, 0.0f)); });
    });
}

}  // namespace kelo
