// Monthly heating balance, effective heat capacity and time constant, hourly simulation.
#pragma once

#include "core/model.h"
#include "core/recalc.h"

namespace kelo {

// Effective heat capacity C_wirk and time constant tau from the wall types. Fills `display`
// (what the building-use window shows) when given.
void Waermekapazitaet(Model& m, CapacityDisplay* display = nullptr);

// Transmission and ventilation coefficients (W/K) of the time constant.
double HT_Koeffizient(const Model& m);
double HV_Koeffizient(const Model& m);

// Utilisation factor of the gains for the gain/loss ratio gamma with the current tau.
float Ausnutzungsgrad(Model& m, float gamma);
// The same for a given tau, without recomputing the heat capacity.
float Ausnutzungsgrad_tau(float tau, float gamma);

void Monatsbilanz_berechnen(Model& m, RecalcView* view = nullptr);

// Hourly simulation of the reference year with its December lead-in.
void Stundenwerte_berechnen(Model& m, KeyFigures* keys = nullptr);
// The same without the cached solar tables: every incidence factor computed on the spot.
// Kept as the reference that the fast path must match bit for bit.
void Stundenwerte_berechnen_referenz(Model& m, KeyFigures* keys = nullptr);

// Roof index of the balance and simulation: ogd, or 0 while the attic is heated.
inline int Dachindex(const Model& m) {
    return m.Check_Dachgeschoss != 0 ? 0 : (m.ogd >= 0 && m.ogd <= 2 ? m.ogd : 0);
}

}  // namespace kelo
