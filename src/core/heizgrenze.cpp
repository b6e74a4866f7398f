/*
 * Computes display texts for a building's heating and cooling loads and derives the heating limit
 * temperature, heating days and degree days from the model's weather. heizgrenztemperatur sums
 * transmission and ventilation losses into one loss coefficient H, sets the limit as Ti minus
 * internal gains over H, then walks every day of the twelve months and compares each day's mean
 * air temperature with that limit.
 */
#include "core/heizgrenze.h"

#include "core/numbers.h"

namespace kelo {

Lasten lastenTexte(const Model& m) {
    const char sep = m.Dezimalzeichen;
    // A_N of zero is replaced by 1 so the specific loads below never divide by zero; for example,
    // Heizlast 12.5 with A_N 250 gives "50.0".
    const double AN = m.A_N != 0 ? m.A_N : 1.0;
    Lasten l;
    l.anz_Heizlast = formatPattern(m.Heizlast, "0.0", sep);
    l.anz_heizlast_spez = formatPattern(sng(m.Heizlast * 1000.0 / AN), "0.0", sep);
    l.anz_kuehllast = formatPattern(m.Kuehllast, "0.0", sep);
    l.anz_kuehllast_spez = formatPattern(sng(m.Kuehllast * 1000.0 / AN), "0.0", sep);
    return l;
}

Heizgrenze heizgrenztemperatur(const Model& m) {
    Heizgrenze r;
    double f;
    // ogd selects how much of the roof term enters HT: 1, 0.8, 0.6, or nothing for any other
    // value.
    switch (m.ogd) {
        case 0: f = 1.0; break;
        case 1: f = 0.8; break;
        case 2: f = 0.6; break;
        default: f = 0.0; break;
    }
    const double dU = m.dU_WB;
    // Each wall's U-value is raised by dU_WB before it is multiplied by its area; windows and the
    // door are taken without it.
    const float huelle = sng((m.U_wand_n + dU) * m.Aopak_n + (m.U_wand_s + dU) * m.Aopak_s +
                             (m.U_wand_o + dU) * m.Aopak_o + (m.U_wand_w + dU) * m.Aopak_w +
                             static_cast<double>(m.Uw_n) * m.Af_n + static_cast<double>(m.Uw_s) * m.Af_s +
                             static_cast<double>(m.Uw_o) * m.Af_o + static_cast<double>(m.Uw_w) * m.Af_w +
                             static_cast<double>(m.U_tuer) * m.A_tuer_wirk);
    const float dach = sng((m.U_dach + dU) * m.A_grund);
    const float boden = sng((m.U_boden + dU) * m.A_grund * m.Fx_unten);
    const double HT = huelle + f * dach + boden;
    const double HV = ((1.0 - m.eta_WRG) * m.n_mech + m.n_inf) / 3600.0 * 1000.0 * 1.29 * m.V_luft;
    const float Qi = sng(m.A_N * static_cast<double>(m.qi) * 1000.0 / 8760.0);
    const double H = HT + HV;
    r.gueltig = H > 0;
    // Without any heat loss there is no outdoor temperature at which heating starts.
    r.theta_HG = r.gueltig ? m.Ti - Qi / H : 0.0;
    for (int mon = 1; mon <= 12; ++mon)
        for (int d = 1; d <= m.Monate(mon).Tage; ++d) {
            float mittel = 0;
            for (int h = 1; h <= 24; ++h)
                mittel = sng(mittel + static_cast<double>(sng(m.Wetter(mon, d, h).Ta / 24.0)));
            if (r.gueltig && mittel < r.theta_HG) ++r.heiztage;
            // Degree days use base 20 for days whose mean is below 12; for example, a mean of 4
            // adds 16.
            if (mittel < 12) r.gradtage = sng(r.gradtage + (20.0 - mittel));
        }
    r.anz_Heizgrenztemp = r.gueltig ? formatPattern(r.theta_HG, "0.0", m.Dezimalzeichen, 15) : "-";
    r.anz_Heiztage = r.gueltig ? std::to_string(r.heiztage) : "-";
    r.anz_Heizgradtage = formatPattern(r.gradtage, "0", m.Dezimalzeichen);
    return r;
}

}  // namespace kelo
