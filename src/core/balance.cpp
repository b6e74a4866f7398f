/*
 * Computes the monthly heating balance of the building model. Waermekapazitaet sums the storage
 * capacity of walls, floor, ceiling and room air into C_wirk. It divides that capacity by the loss
 * coefficients of HT_Koeffizient and HV_Koeffizient to get the time constant tau.
 * Monatsbilanz_berechnen calls it first and reuses that tau for every month. For each month it
 * writes transmission, ventilation, solar and internal amounts to the month record, weights the
 * gains by the utilisation factor of Ausnutzungsgrad_tau, and accumulates annual totals and
 * per-area values in the model. Nearly every intermediate passes through sng, so regrouping the
 * arithmetic can change results.
 */
#include "core/balance.h"

#include <cmath>

#include "core/numbers.h"

namespace kelo {

namespace {
// Maps a wall-type list index to the factor each wall area is multiplied by. Any index other than
// 0 or 2, including negative ones, gets the middle value.
float kapazitaet(int16_t listIndex) {
    switch (listIndex) {
        case 0: return 105000.0f;
        case 2: return 25000.0f;
        default: return 65000.0f;
    }
}
}  // namespace

// Adds dU_WB only to the opaque parts, and roof and ground both use A_grund. Example: U 0.3 plus
// dU 0.05 on 100 m² adds 35 W/K.
double HT_Koeffizient(const Model& m) {
    const double d = m.dU_WB;
    return (m.U_wand_s + d) * m.Aopak_s + (m.U_wand_n + d) * m.Aopak_n +
           (m.U_wand_o + d) * m.Aopak_o + (m.U_wand_w + d) * m.Aopak_w +
           (m.U_dach + d) * m.A_grund + (m.U_boden + d) * m.A_grund +
           static_cast<double>(m.Uw_n) * m.Af_n + static_cast<double>(m.Uw_s) * m.Af_s +
           static_cast<double>(m.Uw_o) * m.Af_o + static_cast<double>(m.Uw_w) * m.Af_w +
           static_cast<double>(m.U_tuer) * m.A_tuer_wirk;
}

double HV_Koeffizient(const Model& m) {
    // Mechanical air change counts only by the share that eta_WRG leaves. Example: eta_WRG 0.8,
    // n_mech 0.5 and n_inf 0.1 give 0.2 before the scaling by 1/3600, 1000, 1.29 and V_luft.
    return ((1.0 - m.eta_WRG) * m.n_mech + m.n_inf) / 3600.0 * 1000.0 * 1.29 * m.V_luft;
}

void Waermekapazitaet(Model& m, CapacityDisplay* display) {
    const float ka = kapazitaet(m.Aussenwandart);
    const float ki = kapazitaet(m.Innenwandart);
    const double l = m.l, b = m.b, h = m.h;
    float C = sng(static_cast<double>(m.Aopak_ges) * ka);
    // Estimates the partition area from A_N in whole 10 m² steps, minus the outer wall faces;
    // small buildings go negative. Example: A_N 100, l 10, b 8, h 2.6 gives 328.9 − 52 − 41.6 ≈
    // 235.3.
    const float Ai = sng(std::floor(m.A_N / 10.0) * 4.0 * std::sqrt(10.0) * 2.6 - 2.0 * l * h -
                         2.0 * b * h);
    C = sng(C + static_cast<double>(Ai) * ki);
    C = sng(C + 2.0 * m.ag * m.A_grund * ki);
    // Each facade adds inner-wall capacity for the wall share that aw_* leaves. North and south
    // use l·h; east and west use b·h.
    C = sng(C + (1 - m.aw_n) * l * h * ki);
    C = sng(C + (1 - m.aw_s) * l * h * ki);
    C = sng(C + (1 - m.aw_o) * b * h * ki);
    C = sng(C + (1 - m.aw_w) * b * h * ki);
    // Both coefficients are rounded through sng before they are added to H.
    const float HT = sng(HT_Koeffizient(m));
    const float HV = sng(HV_Koeffizient(m));
    m.C_wirk = sng(m.V_luft * 1290.0 + C);
    // Very small buildings with light outer and heavy inner walls can sum to no capacity at
    // all (the partition-area estimate turns negative); the room air still stores heat.
    if (!(m.C_wirk > 0)) m.C_wirk = sng(m.V_luft * 1290.0);
    // Last fallback for a zero or negative V_luft, so C_wirk stays positive for tau.
    if (!(m.C_wirk > 0)) m.C_wirk = 1290.0f;
    // A building without any heat loss has no finite time constant; tau = 0 marks that case,
    // which the utilisation factor and the simulation treat as its limit.
    const double H = static_cast<double>(HT) + HV;
    // Example: C_wirk 36,000,000 and H 250 give tau 144,000.
    m.tau = H > 0 ? sng(m.C_wirk / H) : 0.0f;

    if (display) {
        const double c = m.C_wirk / static_cast<double>(m.V_geb) / 3600.0;
        display->Cwirk_anz = formatPattern(sng(c), "#0.0", m.Dezimalzeichen);
        display->cges_anz = formatPattern(sng(m.C_wirk / 3600.0 / 1000.0), "#0.0", m.Dezimalzeichen);
        double h1, h2;
        // The bars grow with the square root of c and reach their caps of 900 and 400 together at
        // c = 81, so the heights do not jump there. Example: c 36 gives h1 600, h2 ≈ 266.7, tops
        // 900 and ≈ 643.3.
        if (c < 81) {
            h1 = 100.0 * std::sqrt(c > 0 ? c : 0.0);
            h2 = 400.0 * std::sqrt(c > 0 ? c : 0.0) / 9.0;
        } else {
            h1 = 900;
            h2 = 400;
        }
        display->gewicht1Height = h1;
        display->gewicht2Height = h2;
        display->gewicht1Top = 1500 - h1;
        // The second bar is stacked on the first, overlapping it by 10.
        display->gewicht2Top = 1500 - h1 - h2 + 10;
    }
}

float Ausnutzungsgrad_tau(float tau, float gamma) {
    if (tau <= 0) {
        // No heat loss: the limit of an infinite time constant.
        return gamma <= 1.0f ? 1.0f : sng(1.0 / gamma);
    }
    // Example: tau 57,600 gives a = 2; gamma 0.5 gives (1 − 0.25)/(1 − 0.125) ≈ 0.857. Gamma 1
    // takes the limit form a/(a+1) = 2/3, where the general form would divide 0 by 0.
    const float a = sng(1.0 + tau / 3600.0 / 16.0);
    if (gamma == 1.0f) return sng(a / (a + 1.0));
    const double g = gamma;
    double eta = (1.0 - std::pow(g, a)) / (1.0 - std::pow(g, a + 1.0));
    if (!std::isfinite(eta)) {
        // The powers left the range of double precision: the factor has reached its limit.
        eta = g < 1.0 ? 1.0 : 1.0 / g;
    }
    return sng(eta);
}

float Ausnutzungsgrad(Model& m, float gamma) {
    // Recomputes the whole heat capacity on every call; Monatsbilanz_berechnen avoids this by
    // calling Ausnutzungsgrad_tau.
    Waermekapazitaet(m);
    return Ausnutzungsgrad_tau(m.tau, gamma);
}

void Monatsbilanz_berechnen(Model& m, RecalcView* view) {
    // Every annual sum below is built as old value plus month, so without this reset a second call
    // would add onto the previous results.
    m.Qf_verl_n = m.Qf_verl_w = m.Qf_verl_s = m.Qf_verl_o = 0;
    m.Qf_gew_n = m.Qf_gew_w = m.Qf_gew_s = m.Qf_gew_o = 0;
    m.Qh_Jahr = m.Qsol_Jahr = m.Qi_Jahr = m.Qinf_Jahr = m.Qtr_Jahr = 0;
    m.Qtr_wand = m.Qtr_dach = m.Qtr_boden = m.Qtr_fenster = m.Qtr_tuer = 0;

    CapacityDisplay cap;
    // Must run before tau is read below, because it sets m.tau.
    Waermekapazitaet(m, view ? &cap : nullptr);
    if (view) view->showCapacity(cap);

    const int k = Dachindex(m);
    // The roof factor (1, 0.8 or 0.5 from Dach_fuellen) scales only the roof term.
    const double faktor = m.Dach(k).Faktor;
    const double dU = m.dU_WB;
    // Unlike HT_Koeffizient, the wall term includes the gable areas and the ground term is
    // weighted by Fx_unten. These month-independent products are built once, before the loop.
    const double W = (m.U_wand_n + dU) * (static_cast<double>(m.A_giebel_n) + m.Aopak_n) +
                     (m.U_wand_s + dU) * (static_cast<double>(m.A_giebel_s) + m.Aopak_s) +
                     (m.U_wand_o + dU) * (static_cast<double>(m.A_giebel_o) + m.Aopak_o) +
                     (m.U_wand_w + dU) * (static_cast<double>(m.A_giebel_w) + m.Aopak_w);
    const double R = static_cast<double>(m.A_dach_n) + m.A_flachdach + m.A_dach_s + m.A_dach_o +
                     m.A_dach_w;
    const double UAf = static_cast<double>(m.Uw_n) * m.Af_n + static_cast<double>(m.Uw_s) * m.Af_s +
                       static_cast<double>(m.Uw_o) * m.Af_o + static_cast<double>(m.Uw_w) * m.Af_w;
    const double boden = (m.U_boden + dU) * m.A_grund * m.Fx_unten;
    const double nEff = (1.0 - m.eta_WRG) * m.n_mech + m.n_inf;
    // The time constant does not change between the months: every month's utilisation factor
    // would recompute the same heat capacity.
    const float tau = m.tau;

    for (int mon = 1; mon <= 12; ++mon) {
        Monatswerte& mw = m.Monate(mon);
        const double D = mw.Tage;
        // Example: qi 5, A_N 100 and a 31-day month give 5·100·31/365 ≈ 42.5.
        mw.Qi_ges = sng(m.qi * static_cast<double>(m.A_N) * D / 365.0);
        float theta = sng((m.Ti - static_cast<double>(mw.Te)) * D);
        // In a month warmer than Ti every loss becomes 0, so L is 0 and eta falls to 0 below.
        if (theta < 0) theta = 0;
        const double th = theta;
        m.Qf_mon_n = sng(m.Uw_n * static_cast<double>(m.Af_n) * th * 0.024);
        m.Qf_mon_w = sng(m.Uw_w * static_cast<double>(m.Af_w) * th * 0.024);
        m.Qf_mon_s = sng(m.Uw_s * static_cast<double>(m.Af_s) * th * 0.024);
        m.Qf_mon_o = sng(m.Uw_o * static_cast<double>(m.Af_o) * th * 0.024);
        m.Qf_verl_n = sng(m.Qf_verl_n + static_cast<double>(m.Qf_mon_n));
        m.Qf_verl_w = sng(m.Qf_verl_w + static_cast<double>(m.Qf_mon_w));
        m.Qf_verl_s = sng(m.Qf_verl_s + static_cast<double>(m.Qf_mon_s));
        m.Qf_verl_o = sng(m.Qf_verl_o + static_cast<double>(m.Qf_mon_o));

        // The annual parts below split this same sum into wall, door, roof, floor and window, so
        // together they match Qtr_Jahr up to rounding.
        mw.Qtr = sng(((W + UAf + static_cast<double>(m.U_tuer) * m.A_tuer_wirk + boden) * th +
                      R * (m.U_dach + dU) * faktor * th) * 0.024);
        m.Qtr_wand = sng(m.Qtr_wand + W * 0.024 * th);
        m.Qtr_tuer = sng(m.Qtr_tuer + m.A_tuer_wirk * 0.024 * m.U_tuer * th);
        m.Qtr_dach = sng(m.Qtr_dach + R * 0.024 * (m.U_dach + dU) * faktor * th);
        m.Qtr_boden = sng(m.Qtr_boden + (m.U_boden + dU) * m.A_grund * 0.024 * m.Fx_unten * th);
        m.Qtr_fenster = sng(m.Qtr_fenster + UAf * 0.024 * th);

        mw.Qinf = sng(nEff * m.V_luft * th * 0.0086);

        const float Gn = sng((1.0 - m.versch_n) * m.g_n * (1.0 - m.ra_n) * m.Af_n * mw.Hsol_n / 3.6);
        const float Gw = sng((1.0 - m.versch_w) * m.g_w * (1.0 - m.ra_w) * m.Af_w * mw.Hsol_w / 3.6);
        const float Go = sng((1.0 - m.versch_o) * m.g_o * (1.0 - m.ra_o) * m.Af_o * mw.Hsol_o / 3.6);
        const float Gs = sng((1.0 - m.versch_s) * m.g_s * (1.0 - m.ra_s) * m.Af_s * mw.Hsol_s / 3.6);
        mw.Qsol_ges = sng(static_cast<double>(Gn) + Gw + Go + Gs);

        const double L = static_cast<double>(mw.Qinf) + mw.Qtr;
        // Only months with losses reach the utilisation factor, which also avoids dividing by
        // zero.
        if (L > 0) {
            const float gamma = sng((static_cast<double>(mw.Qsol_ges) + mw.Qi_ges) / L);
            mw.eta = Ausnutzungsgrad_tau(tau, gamma);
        } else {
            mw.eta = 0;
        }
        mw.Qsol = sng(static_cast<double>(mw.Qsol_ges) * mw.eta);
        mw.Qi = sng(static_cast<double>(mw.Qi_ges) * mw.eta);
        m.Qf_gew_n = sng(m.Qf_gew_n + static_cast<double>(Gn) * mw.eta);
        m.Qf_gew_w = sng(m.Qf_gew_w + static_cast<double>(Gw) * mw.eta);
        m.Qf_gew_s = sng(m.Qf_gew_s + static_cast<double>(Gs) * mw.eta);
        m.Qf_gew_o = sng(m.Qf_gew_o + static_cast<double>(Go) * mw.eta);
        mw.Qh = sng(static_cast<double>(mw.Qinf) + mw.Qtr - mw.Qsol - mw.Qi);
        m.Qh_Jahr = sng(m.Qh_Jahr + static_cast<double>(mw.Qh));
        m.Qsol_Jahr = sng(m.Qsol_Jahr + static_cast<double>(mw.Qsol));
        m.Qi_Jahr = sng(m.Qi_Jahr + static_cast<double>(mw.Qi));
        m.Qtr_Jahr = sng(m.Qtr_Jahr + static_cast<double>(mw.Qtr));
        m.Qinf_Jahr = sng(m.Qinf_Jahr + static_cast<double>(mw.Qinf));
    }
    // A_N is at least 3.2 m² from the input ranges; an edited file could still bring 0.
    const double AN = m.A_N != 0 ? m.A_N : 1.0;
    m.qh_s = sng(m.Qh_Jahr / AN);
    m.qsols = sng(m.Qsol_Jahr / AN);
    m.qis = sng(m.Qi_Jahr / AN);
    m.qtrs = sng(m.Qtr_Jahr / AN);
    m.qinfs = sng(m.Qinf_Jahr / AN);
    // The annual losses scale the annual balance charts.
    m.q_max_Jahresbilanz = sng(m.qinfs + m.qtrs);
}

}  // namespace kelo
