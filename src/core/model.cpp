/*
 * Resets the inputs of a model to those of a new project. Only the assigned fields change: derived
 * geometry, climate data, results, texts, Anlagen and options such as Option_Dachfirst1 and
 * gleicheFenster keep their values.
 */
#include "core/model.h"

namespace kelo {

void Standardwerte(Model& m) {
    m.ogd = 0;
    m.ugd = 0;
    const char* regions[12] = {"bremen.met",          "braunschweig.met", "hamburg.met",
                               "trier.met",           "würzburg.met",     "frankfurt_main.met",
                               "freiburg.met",        "weihenstephan.met", "münchen.met",
                               "hohenpeissenberg.met", "passau.met",      "konstanz.met"};
    // Regionsdateien is one-based, so region i takes regions[i - 1].
    for (int i = 1; i <= 12; ++i) m.Regionsdateien(i) = regions[i - 1];
    // The starting climate is region 4's file, trier.met.
    m.Klimadatei = m.Regionsdateien(4);
    m.l = 10.0f;
    m.b = 10.0f;
    m.Klimawahl = 2;
    m.h = 5.2f;
    m.hd = 2.0f;
    m.ag = 2;
    m.aw_n = m.aw_w = m.aw_s = m.aw_o = 1;
    m.U_wand_n = m.U_wand_s = m.U_wand_o = m.U_wand_w = m.U_dach = m.U_boden = 0.2f;
    m.dU_WB = 0.1f;
    m.U_tuer = 1.5f;
    m.A_tuer = 0;
    m.nicht_hinterlueftet = 1;
    m.alpha = 0.5f;
    m.Check_Dachgeschoss = 0;
    m.fn = m.fw = m.fo = 5;
    m.typ_n = m.typ_s = m.typ_o = m.typ_w = 3;
    m.Uw_n = m.Uw_s = m.Uw_o = m.Uw_w = 1.42f;
    m.g_n = m.g_s = m.g_o = m.g_w = 0.58f;
    m.Ug_n = m.Ug_s = m.Ug_o = m.Ug_w = 1.4f;
    m.Uf_n = m.Uf_s = m.Uf_o = m.Uf_w = 1.5f;
    m.fs = 40;
    m.orient = 0;
    m.versch_n = m.versch_s = m.versch_o = m.versch_w = 0.2f;
    m.ra_n = m.ra_s = m.ra_o = m.ra_w = 0.2f;
    m.n_mech = 0;
    m.n_inf = 0.6f;
    m.qi = 25;
    m.Ti = 20;
    m.T_ueber = 27;
    m.eta_WRG = 0;
    m.Klimaeffizienz = 2.5f;
    m.Anlage = m.Uebergabe = m.Energietraeger = 1;
    m.Innenwandart = 1;
    m.Aussenwandart = 1;
    // Only the project's name is set here; no file is read or written.
    m.Projektdatei = "default.kmo";
}

}  // namespace kelo
