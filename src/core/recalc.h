// The central recalculation: after every change the whole building is computed anew
// (geometry, monthly balance, hourly simulation), then the windows that show results refresh.
#pragma once

#include <string>

#include "core/model.h"

namespace kelo {

// Captions of the geometry window's computed labels.
struct GeometryLabels {
    std::string l_anz, b_anz, h_anz, hd_anz, ag_anz, f_nfa_anz, f_wfa_anz, Giebel_anz,
        dachflaeche_anz, f_nutz_anz, f_gd_anz, v_luft_anz, v_geb_anz;
};

// Captions of the windows window's computed labels.
struct WindowLabels {
    std::string f_nf_anz, f_wf_anz, f_sf_anz, f_of_anz, f_gf_anz, f_vf_anz, kf_anz, gfm_anz;
};

// The five building key figures the hourly simulation hands to the climate key-figures window,
// as values and as the captions it shows.
struct KeyFigures {
    double tau_h = 0, HV = 0, HT_anz = 0, Umittel = 0, HT_HV = 0;
    std::string anz_tau, anz_Vspez, anz_Tspez, anz_Umittel, anz_TVspez;
};

// What the building-use window shows of the heat capacity.
struct CapacityDisplay {
    std::string Cwirk_anz, cges_anz;
    double gewicht1Height = 0, gewicht1Top = 0, gewicht2Height = 0, gewicht2Top = 0;  // twips
};

// The windows' side of a recalculation. Every method has an empty default, so the core
// runs without any window.
class RecalcView {
public:
    virtual ~RecalcView() = default;
    // Always, also while the busy flag is set.
    virtual void showGeometryLabels(const GeometryLabels&) {}
    virtual void showWindowLabels(const WindowLabels&) {}
    // After each heat-capacity computation of a full run.
    virtual void showCapacity(const CapacityDisplay&) {}
    // After the hourly simulation of a full run.
    virtual void showKeyFigures(const KeyFigures&) {}
    // After the energy results (end and primary energy, see energie.h) are computed into the
    // model; runs on every full run.
    virtual void energRefresh() {}
    // Redraws the visible result windows in their fixed order.
    virtual void refreshViews() {}
};

// Geometry, lower-boundary factor, window areas and their labels.
void Geometrie_berechnen(Model& m, GeometryLabels* geo = nullptr, WindowLabels* win = nullptr);

// The whole recalculation: geometry with its labels; unless `laden` is set, the monthly
// balance, the hourly simulation, the end and primary energy, the energy refresh of the
// windows and the view refresh.
void Berechnen(Model& m, RecalcView* view = nullptr);

}  // namespace kelo
