/*
 * Derives the building's geometry from the model's inputs and drives a full recalculation.
 * Geometrie_berechnen writes each derived area, volume and factor back into the model, rounded to
 * single precision, and fills the label texts only when label structs are passed. Berechnen runs
 * it first and hands the labels to the view. Only when m.laden is 0 does it go on to the monthly
 * balance, hourly values and energy, and then refresh the view.
 */
#include "core/recalc.h"

#include <algorithm>
#include <cmath>

#include "core/balance.h"
#include "core/energie.h"
#include "core/numbers.h"

namespace kelo {

namespace {
// Labels show the value in single precision, with the model's decimal sign and 7 significant
// digits.
std::string fmt(const Model& m, double v, const char* pattern) {
    return formatPattern(sng(v), pattern, m.Dezimalzeichen);
}
}  // namespace

// aw_* acts as a factor, so 0 removes the wall; l=10, h=2.5 and aw_n=1 give a north wall of 25.
void Geometrie_berechnen(Model& m, GeometryLabels* geo, WindowLabels* win) {
    // Gross walls
    m.A_wand_n = sng(m.aw_n * static_cast<double>(m.l) * m.h);
    m.A_wand_s = sng(m.aw_s * static_cast<double>(m.l) * m.h);
    m.A_wand_w = sng(m.aw_w * static_cast<double>(m.b) * m.h);
    m.A_wand_o = sng(m.aw_o * static_cast<double>(m.b) * m.h);
    // All roof and gable faces are cleared first, so the branch below sets only those of the
    // chosen ridge and a change of ridge leaves no old areas behind.
    m.A_dach_s = m.A_dach_w = m.A_dach_n = m.A_dach_o = 0;
    m.A_giebel_s = m.A_giebel_w = m.A_giebel_n = m.A_giebel_o = 0;
    m.A_grund = sng(static_cast<double>(m.l) * m.b);

    // Roof
    const double l = m.l, b = m.b, hd = m.hd;
    if (m.Check_Dachgeschoss == 0) {
        m.Dachneigung = 0;
        m.A_flachdach = m.A_grund;
    } else if (m.Option_Dachfirst1) {
        m.A_dach_o = m.A_dach_w = sng(b * std::sqrt(l * l / 4.0 + hd * hd));
        m.A_giebel_n = m.A_giebel_s = sng(hd * l / 2.0);
        // A zero length (only from an edited project file) would divide by zero: flat pitch.
        m.Dachneigung = l != 0 ? sng(std::atan(2.0 * hd / l) * 180.0 / 3.14159) : 0.0f;
        m.A_flachdach = 0;
    } else {
        m.A_dach_n = m.A_dach_s = sng(l * std::sqrt(b * b / 4.0 + hd * hd));
        m.A_giebel_w = m.A_giebel_o = sng(hd * b / 2.0);
        m.Dachneigung = b != 0 ? sng(std::atan(2.0 * hd / b) * 180.0 / 3.14159) : 0.0f;
        m.A_flachdach = 0;
    }

    // Envelope, a single-precision working value like every area
    const float A = sng(static_cast<double>(m.A_wand_s) + m.A_wand_n + m.A_wand_w + m.A_wand_o +
                     m.A_grund + m.A_dach_n + m.A_dach_s + m.A_dach_o + m.A_dach_w +
                     m.A_giebel_n + m.A_giebel_s + m.A_giebel_o + m.A_giebel_w + m.A_flachdach);

    // Volume and usable area
    m.V_geb = sng(static_cast<double>(m.A_grund) * m.h);
    m.A_N = sng(0.8 * m.A_grund * m.ag);
    // Under a pitched roof, l=10, b=8, hd=3 and ag=1 raise A_N from 64 by 21.33 and 10.67 to 96,
    // and V_geb by 120.
    if (m.Check_Dachgeschoss != 0) {
        if (hd > 2.0) m.A_N = sng(m.A_N + 0.8 * l * b * (hd - 2.0) / hd);
        if (hd > 1.0 && hd <= 2.0) m.A_N = sng(m.A_N + 0.4 * l * b * (hd - 1.0) / hd);
        if (hd > 2.0) m.A_N = sng(m.A_N + 0.4 * l * b / hd);
        m.V_geb = sng(m.V_geb + l * b * hd / 2.0);
    }
    // A zero volume becomes 1 so that V_luft and AV stay finite.
    if (m.V_geb == 0) m.V_geb = 1;
    m.V_luft = sng(0.8 * m.V_geb);
    m.AV = sng(static_cast<double>(A) / m.V_geb);

    // Lower boundary
    const float Bs = (l + b) != 0 ? sng(static_cast<double>(m.A_grund) / (l + b)) : 0.0f;
    static const float kFx[5][3] = {{0.55f, 0.50f, 0.45f},
                                    {0.70f, 0.65f, 0.55f},
                                    {0.30f, 0.25f, 0.20f},
                                    {0.45f, 0.40f, 0.25f},
                                    {0.90f, 0.90f, 0.90f}};
    // The row is ugd; the column comes from Bs, which is A_grund over l + b: below 5, 5 to 10, or
    // above 10. l=10 and b=8 give 4.44 and the first column, and an ugd outside 0 to 4 keeps the
    // old Fx_unten.
    if (m.ugd >= 0 && m.ugd <= 4) {
        int col = Bs < 5.0f ? 0 : (Bs <= 10.0f ? 1 : 2);
        m.Fx_unten = kFx[m.ugd][col];
    }

    if (geo) {
        const bool en = m.Sprache == "e";
        geo->l_anz = std::string(en ? "length: " : "Länge: ") + fmt(m, m.l, "#0.0") + " m";
        geo->b_anz = std::string(en ? "width: " : "Breite: ") + fmt(m, m.b, "#0.0") + " m";
        geo->h_anz = fmt(m, m.h, "#0.0") + " m";
        geo->hd_anz = fmt(m, m.hd, "#0.0") + " m";
        geo->ag_anz = dataNumber(m.ag);
        // dataNumber puts a blank before a non-negative value, and the label drops it.
        if (geo->ag_anz[0] == ' ') geo->ag_anz.erase(0, 1);
        // Facade labels use the gross l × h and b × h, whatever aw says about the wall.
        geo->f_nfa_anz = " " + fmt(m, l * m.h, "#0.0");
        geo->f_wfa_anz = " " + fmt(m, b * m.h, "#0.0");
        geo->Giebel_anz = " " + fmt(m, static_cast<double>(m.A_giebel_w) + m.A_giebel_n, "#0.0") + " m²";
        geo->dachflaeche_anz = " " + fmt(m, static_cast<double>(m.A_dach_w) + m.A_dach_n, "#0.0") + " m²";
        geo->f_nutz_anz = " " + fmt(m, m.A_N, "#0.0");
        geo->f_gd_anz = " " + fmt(m, m.A_grund, "#0.0");
        geo->v_luft_anz = " " + fmt(m, m.V_luft, "#0.0");
        geo->v_geb_anz = " " + fmt(m, m.V_geb, "#0.0");
    }

    // Window and opaque areas
    m.Af_s = sng(m.fs * static_cast<double>(m.A_wand_s) / 100.0);
    m.Af_n = sng(m.fn * static_cast<double>(m.A_wand_n) / 100.0);
    m.Af_w = sng(m.fw * static_cast<double>(m.A_wand_w) / 100.0);
    m.Af_o = sng(m.fo * static_cast<double>(m.A_wand_o) / 100.0);
    m.Af_ges = sng(static_cast<double>(m.Af_n) + m.Af_s + m.Af_w + m.Af_o);
    m.Aopak_s = sng(static_cast<double>(m.A_wand_s) - m.Af_s);
    // The door lies in the north facade. A door larger than the wall beside its windows, or
    // any door in a north wall that adjoins heated space, is counted with the area the wall
    // can hold, so that the opaque area never turns negative.
    const double nordFrei = std::max(0.0, static_cast<double>(m.A_wand_n) - m.Af_n);
    if (m.A_tuer <= nordFrei) {
        m.A_tuer_wirk = std::max(0.0f, m.A_tuer);
        m.Aopak_n = sng(static_cast<double>(m.A_wand_n) - m.Af_n - m.A_tuer_wirk);
    } else {
        m.A_tuer_wirk = sng(nordFrei);
        m.Aopak_n = 0;
    }
    m.Aopak_w = sng(static_cast<double>(m.A_wand_w) - m.Af_w);
    m.Aopak_o = sng(static_cast<double>(m.A_wand_o) - m.Af_o);
    m.Aopak_ges = sng(static_cast<double>(m.Aopak_n) + m.Aopak_s + m.Aopak_w + m.Aopak_o);

    if (win) {
        win->f_nf_anz = fmt(m, m.Af_n, "#0.0") + " ";
        win->f_wf_anz = fmt(m, m.Af_w, "#0.0") + " ";
        win->f_sf_anz = fmt(m, m.Af_s, "#0.0") + " ";
        win->f_of_anz = fmt(m, m.Af_o, "#0.0") + " ";
        const double total = static_cast<double>(m.Af_n) + m.Af_w + m.Af_s + m.Af_o;
        // ra_* is the frame fraction, so only 1 - ra of each window area counts as glass.
        const double glazed = (1.0 - m.ra_n) * m.Af_n + (1.0 - m.ra_w) * m.Af_w +
                              (1.0 - m.ra_o) * m.Af_o + (1.0 - m.ra_s) * m.Af_s;
        win->f_gf_anz = fmt(m, total, "0.0") + " ";
        win->f_vf_anz = fmt(m, glazed, "0.0") + " ";
        // Without any window area the mean U-value has no divisor, and both labels are cleared.
        if (sng(total) > 0) {
            // U-values are weighted by window area: 7.5 at 1.2 and 2.5 at 1.6 give 1.30.
            const double uw = (static_cast<double>(m.Uw_n) * m.Af_n + static_cast<double>(m.Uw_w) * m.Af_w +
                               static_cast<double>(m.Uw_o) * m.Af_o + static_cast<double>(m.Uw_s) * m.Af_s) /
                              total;
            win->kf_anz = fmt(m, uw, "0.00") + " ";
            // Frames covering every window leave no glass: the mean g-value is then undefined
            // and the label stays empty rather than showing a division by zero.
            if (sng(glazed) > 0) {
                const double g = ((1.0 - m.ra_n) * m.Af_n * m.g_n + (1.0 - m.ra_w) * m.Af_w * m.g_w +
                                  (1.0 - m.ra_o) * m.Af_o * m.g_o + (1.0 - m.ra_s) * m.Af_s * m.g_s) /
                                 glazed;
                win->gfm_anz = fmt(m, g, "0.00") + " ";
            } else {
                win->gfm_anz.clear();
            }
        } else {
            win->kf_anz.clear();
            win->gfm_anz.clear();
        }
    }
}

void Berechnen(Model& m, RecalcView* view) {
    GeometryLabels geo;
    WindowLabels win;
    Geometrie_berechnen(m, view ? &geo : nullptr, view ? &win : nullptr);
    if (view) {
        view->showGeometryLabels(geo);
        view->showWindowLabels(win);
    }
    // While m.laden is nonzero, only the geometry and its labels are updated.
    if (m.laden != 0) return;
    Monatsbilanz_berechnen(m, view);
    KeyFigures keys;
    // Key figures are collected only when there is a view, and are shown after Energie_berechnen
    // has run.
    Stundenwerte_berechnen(m, view ? &keys : nullptr);
    Energie_berechnen(m);
    if (view) {
        view->showKeyFigures(keys);
        view->energRefresh();
        view->refreshViews();
    }
}

}  // namespace kelo
