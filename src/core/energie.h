// Heating systems and their energy: the table of the nine systems with their heat emission
// and energy-carrier texts, the expenditure tables over the usable floor area, the end and
// primary energy of heating, the fuel quantities the energy window pictures, the monthly
// values of its chart, and the end and primary energy of the (electric) cooling.
//
// The energy window, the energy-flow diagrams, the report and the printout all read these
// functions or the values they leave in the model; none of them computes a number itself.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"

namespace kelo {

// ---------------------------------------------------------------------------------------------
// Heating-system table

// The nine systems in the language `sprache` ("e" English, anything else German). Texts a
// system does not have are empty in both languages; a system's texts fill its lists from the
// first entry on.
Arr<Anlagentyp, 1, 9> Anlagentabelle(const std::string& sprache);
// Fills m.Anlagen in the language of the run (m.Sprache).
void Anlagen_fuellen(Model& m);
// Whether the lists of the energy window can hold this choice: a system 1..9, one of its
// carriers, and one of its heat emissions (any of 1..2 for a system without any).
bool anlagenwahlMoeglich(int anlage, int uebergabe, int traeger);

// ---------------------------------------------------------------------------------------------
// Expenditure tables

// The straight line through (x1, y1) and (x2, y2) at x, evaluated in double as
// x (y1 - y2) / (x1 - x2) + (x1 y2 - x2 y1) / (x1 - x2), rounded to single precision.
float interpolieren(double x, double x1, double x2, double y1, double y2);

// A table of support points (floor area in m², value) with rising areas. Below the first
// point it gives the first value, at or above the last the last one, in between the line
// through the two neighbouring points.
struct Aufwandstabelle {
    const double* punkte;
    const double* werte;
    int n;
};
float Tabellenwert(float A_N, const Aufwandstabelle& t);

// ---------------------------------------------------------------------------------------------
// End and primary energy of heating

// The energy refresh of one recalculation. From Anlage, Uebergabe, Energietraeger, A_N and
// qh_s it writes m.Energie (losses, auxiliary electricity, expenditure and primary-energy
// factors), m.Traegername / m.Traegername_englisch (kept when the carrier has no name) and
// the four results q_HE_E, q_HE_Strom, q_PE_E and q_PE_Strom. Before the results it raises
// qh_s to 1e-10 when it is smaller (a demand of 0 or less is no demand), so that the results
// are never negative, the monthly shares can divide by qh_s, and a second refresh gives the
// same results as the first.
void Energie_berechnen(Model& m);

// Primary-energy factor of electricity, for the auxiliary electricity and for cooling.
constexpr double kPrimaerenergiefaktorStrom = 3.0;

// True for the electric heating systems, whose auxiliary electricity is shown merged into
// the carrier.
inline bool Traeger_ist_Strom(const Model& m) { return m.Traegername == "Strom"; }

// What the energy window's result labels show after a refresh (in the order written), the
// three carrier captions in the language of the run, and whether the separate electricity
// rows (Label14, Label6, anz_q_PE_Strom, Label34, anz_Primärenergiefaktor_Strom) are shown.
struct EnergieAnzeige {
    std::string anz_qhs_sum, anz_q_verlust, anz_e_g, anz_q_HE_Energietraeger, anz_q_HE_Strom,
        anz_q_PE_Energietraeger, anz_q_PE_Strom, anz_Primaerenergiefaktor_Energietraeger,
        anz_Primaerenergiefaktor_Strom;
    // Hidden component labels, read by the report and the printout.
    std::string anz_q_ce, anz_q_d, anz_q_s, anz_q_d_he, anz_q_s_he, anz_q_g_he;
    std::string Label8, Label21, Label27;
    bool stromZeilenSichtbar = true;
};
EnergieAnzeige Energie_Anzeige(const Model& m);

// ---------------------------------------------------------------------------------------------
// Energy-carrier pictures

enum class Traegersymbol { Keins, Heizoel, Erdgas, Holz, Fernwaerme, Strom };

// One picture: the symbol, its size value x (0 to 100), the name line ("Erdgas:") and the
// quantity line ("1234 m³/a"); `menge` is the annual quantity in the unit of the line.
struct Traegerbild {
    Traegersymbol symbol = Traegersymbol::Keins;
    float x = 0;
    double menge = 0;
    std::string name, mengentext;
};
struct Traegerbilder {
    Traegerbild links;   // the carrier (carrier and auxiliary electricity for electric systems)
    Traegerbild rechts;  // the auxiliary electricity; Keins for the electric systems
};
Traegerbilder Traegerbilder_berechnen(const Model& m);

// Line width in pixels of a lightning symbol of size value x.
inline int Blitz_Linienbreite(float x) { return static_cast<int>(0.02 * x) + 1; }

// ---------------------------------------------------------------------------------------------
// Monthly energy chart

// Share of month `monat` in the annual heating demand: Qh / A_N / qh_s (after the refresh
// qh_s is at least 1e-10).
double Monatsanteil(const Model& m, int monat);

// The chart's four monthly series in kWh/(m² month): end energy of the carrier E, auxiliary
// electricity H, their primary energies P and Q (for electric systems the auxiliary parts are
// merged into E and P, and H = Q = 0); the largest stacked bar M and the axis step S.
struct Monatsenergie {
    Arr<float, 1, 12> E, H, P, Q;
    float M = 0;
    int32_t S = 10;
};
Monatsenergie Monatsenergie_berechnen(const Model& m);
// Axis step for the largest bar M, so that three steps hold it: 10 .. 10000 from the table,
// 50000 from 30000 up to 150000, then 100000, 200000, 500000 ... (at most 2000000000).
int32_t Energie_Achsenschritt(float M);

// ---------------------------------------------------------------------------------------------
// Cooling energy. The cooling unit is electric: its end energy is the cooling demand divided
// by the efficiency factor `Klimaeffizienz`, its primary energy the end energy times 3.0.
// Every window, diagram, report page and printout uses these.

// End energy of a cooling demand (any unit: per month or year, absolute or per m²).
float Kuehl_Endenergie(const Model& m, double kuehlbedarf);
// Primary energy of an end energy of cooling.
float Kuehl_Primaerenergie(double endenergie);

struct Kuehlenergie {
    float qk = 0;  // cooling demand, kWh/(m² month) or kWh/(m² a)
    float e = 0;   // end energy
    float p = 0;   // primary energy
};
// Month `monat` (1 to 12): Qk / A_N.
Kuehlenergie Kuehlenergie_Monat(const Model& m, int monat);
// The year: the sum of the monthly Qk over A_N.
Kuehlenergie Kuehlenergie_Jahr(const Model& m);

}  // namespace kelo
