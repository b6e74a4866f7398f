/*
 * Works out a heating system's annual end and primary energy from the specific heating demand qh_s
 * and the chosen system, emission and carrier. Energie_berechnen interpolates fixed expenditure
 * tables over the usable area A_N. It stores the losses and expenditure figures in m.Energie, the
 * four annual results in the model and the carrier's short names. Energie_Anzeige formats those
 * results, Traegerbilder_berechnen turns them into carrier quantities, and Monatsenergie_berechnen
 * spreads them over the months by each month's share of the demand, so Energie_berechnen has to
 * run first. The cooling functions derive cooling end and primary energy from the cooling demand.
 * Anlagentabelle builds the localized list of systems.
 */
#include "core/energie.h"

#include <cmath>

#include "core/diagramm.h"
#include "core/numbers.h"
#include "core/uebersicht.h"

namespace kelo {

// ---------------------------------------------------------------------------------------------
// Heating-system table

namespace {

struct Text {
    const char* de;
    const char* en;
};

// An empty German text marks an emission or carrier choice that the system does not offer.
struct Anlagentexte {
    Text system;
    Text uebergaben[2];
    Text traeger[4];
};

constexpr Text kLeer = {"", ""};
constexpr Text kHK70 = {
    "Heizflächen (Außenwand), Thermostatventile, Auslegungs- proportionalbereich: 1K, "
    "Systemtemperatur: 70/55°C",
    "radiators (outside walls), thermostatic valves (layout temperature: 1K), system "
    "temperature: 70/55°C"};
constexpr Text kHK55 = {
    "Heizflächen (Außenwand), Thermostatventile, Auslegungs- proportionalbereich: 1K, "
    "Systemtemperatur: 55/45°C",
    "radiators (outside walls), thermostatic valves (layout temperature: 1K), system "
    "temperature: 55/45°C"};
constexpr Text kFBH = {
    "Integrierte Heizflächen (z.B. Fußbodenheizung), Schaltdifferenz: 1 K, Systemtemperatur: "
    "35/28°C",
    "underfloor heating (switch difference : 1K), system temperature: 35/28°C"};
constexpr Text kOel = {"Heizöl EL", "fuel oil"};
constexpr Text kGas = {"Erdgas H", "natural gas"};
constexpr Text kPellets = {"Holzpellets", "wool pellets"};
constexpr Text kStueckholz = {"Stückholz", "firewood"};
constexpr Text kStrom = {"Strom", "electricity"};

// Row i − 1 describes system i (1..9). Systems 8 and 9 offer no emission choice and have
// electricity as their only carrier.
const Anlagentexte kAnlagen[9] = {
    {{"Niedertemperaturkessel, Kessel und Verteilleitungen innerhalb der thermischen Hülle",
      "low temperature burner, boiler and distribution inside the thermal zone"},
     {kHK70, kFBH},
     {kOel, kGas, kLeer, kLeer}},
    {{"Brennwertkessel, Kessel und Verteilleitungen innerhalb der thermischen Hülle",
      "condensing boiler, boiler and distribution inside the thermal zone"},
     {kHK70, kFBH},
     {kOel, kGas, kLeer, kLeer}},
    {{"Brennwertkessel (hocheffektiv), Kessel und Verteilleitungen innerhalb der thermischen "
      "Hülle",
      "condensing boiler (high efficiency), boiler and distribution inside the thermal zone"},
     {kHK70, kFBH},
     {kOel, kGas, kLeer, kLeer}},
    {{"Biomasse-Heizkessel, direkte und indirekte Wärmeabgabe, Kessel und Verteilleitungen "
      "innerhalb der thermischen Hülle",
      "biomass boiler, direct and indirect thermal output, boiler and distribution inside the "
      "thermal zone"},
     {kHK70, kFBH},
     {kPellets, kStueckholz, kLeer, kLeer}},
    {{"Biomasse-Heizkessel, indirekte Wärmeabgabe, Kessel und Verteilleitungen innerhalb der "
      "thermischen Hülle",
      "biomass boiler, indirect thermal output, boiler and distribution inside the thermal "
      "zone"},
     {kHK70, kFBH},
     {kPellets, kLeer, kLeer, kLeer}},
    {{"Nah- oder Fernwärme, Übergabe und Verteilleitungen innerhalb der thermischen Hülle",
      "district heat, boiler and distribution inside the thermal zone"},
     {kHK70, kFBH},
     {{"Wärme aus Kraftwärmekopplung, fossiler Brennstoff",
       "heat from combined heat and power system, fossil fuels"},
      {"Wärme aus Kraftwärmekopplung, erneuerbarer Brennstoff",
       "heat from combined heat and power system, renew. energy"},
      {"Wärme aus Heizkraftwerken, fossiler Brennstoff",
       "heat from thermal power station, fossil fuels"},
      {"Wärme aus Heizkraftwerken, erneuerbarer Brennstoff",
       "heat from thermal power station, renewable energy"}}},
    {{"Erdreich-Wärmepumpe, Pufferspeicher und Verteilleitungen innerhalb der thermischen Hülle",
      "soil heat pump, buffer storage and distribution inside the thermal zone"},
     {kHK55, kFBH},
     {kStrom, kLeer, kLeer, kLeer}},
    {{"Elektro-Direktheizung", "electric direct heating"},
     {kLeer, kLeer},
     {kStrom, kLeer, kLeer, kLeer}},
    {{"Elektro-Speicherheizung", "electric storage heating"},
     {kLeer, kLeer},
     {kStrom, kLeer, kLeer, kLeer}},
};

// German first; an English run replaces every text that is not empty.
std::string text(const Text& t, bool englisch) {
    std::string s = t.de;
    // An empty German text stays empty in English as well.
    if (englisch && !s.empty()) s = t.en;
    return s;
}

}  // namespace

bool anlagenwahlMoeglich(int anlage, int uebergabe, int traeger) {
    // The carrier must be offered, and the emission must be offered unless the system has none.
    // System 8 with emission 2 and carrier 1 is valid, but system 5 with carrier 2 is not.
    if (anlage < 1 || anlage > 9 || uebergabe < 1 || uebergabe > 2 || traeger < 1 || traeger > 4) return false;
    const Anlagentexte& a = kAnlagen[anlage - 1];
    if (*a.traeger[traeger - 1].de == '\0') return false;
    const bool ohneUebergabe = *a.uebergaben[0].de == '\0' && *a.uebergaben[1].de == '\0';
    return ohneUebergabe || *a.uebergaben[uebergabe - 1].de != '\0';
}

// The table is 1-based, like the system numbers, and its emissions and carriers are 1-based too.
Arr<Anlagentyp, 1, 9> Anlagentabelle(const std::string& sprache) {
    const bool en = sprache == "e";
    Arr<Anlagentyp, 1, 9> t;
    for (int i = 1; i <= 9; ++i) {
        const Anlagentexte& a = kAnlagen[i - 1];
        t(i).System = text(a.system, en);
        for (int u = 1; u <= 2; ++u) t(i).Uebergaben[u] = text(a.uebergaben[u - 1], en);
        for (int e = 1; e <= 4; ++e) t(i).Traeger[e] = text(a.traeger[e - 1], en);
    }
    return t;
}

// Rebuilds the texts in the model's language.
void Anlagen_fuellen(Model& m) { m.Anlagen = Anlagentabelle(m.Sprache); }

// ---------------------------------------------------------------------------------------------
// Expenditure tables

float interpolieren(double x, double x1, double x2, double y1, double y2) {
    // This is the straight line through (x1, y1) and (x2, y2). For x 175 between (150, 2.5) and
    // (200, 2.3), the slope −0.004 and intercept 3.1 give 2.4.
    return sng(x * (y1 - y2) / (x1 - x2) + (x1 * y2 - x2 * y1) / (x1 - x2));
}

// Below the first point the first value holds, and from the last point on the last value holds.
// Between points i and i + 1 (half-open) the value is interpolated, and a table without points
// gives 0. On the full table kQd_1, A_N 175 gives 2.4.
float Tabellenwert(float A_N, const Aufwandstabelle& t) {
    if (t.n <= 0) return 0;
    if (A_N < t.punkte[0]) return sng(t.werte[0]);
    for (int i = 0; i + 1 < t.n; ++i)
        if (A_N >= t.punkte[i] && A_N < t.punkte[i + 1])
            return interpolieren(A_N, t.punkte[i], t.punkte[i + 1], t.werte[i], t.werte[i + 1]);
    return sng(t.werte[t.n - 1]);
}

namespace {

// The eleven area points of the full tables and the first five of them for the short tables.
constexpr double kVoll[11] = {100, 150, 200, 300, 500, 750, 1000, 1500, 2500, 5000, 10000};
constexpr double kKurz[5] = {100, 150, 200, 300, 500};

// Storage of the heat pump (system 7).
constexpr double kQs_U1_Punkte[7] = {100, 150, 200, 300, 500, 750, 1000};
constexpr double kQs_U1[7] = {0.3, 0.2, 0.2, 0.1, 0.1, 0.1, 0.0};
constexpr double kQs_U2_Punkte[4] = {100, 150, 200, 300};
constexpr double kQs_U2[4] = {0.1, 0.1, 0.1, 0.0};
constexpr double kQs_he[11] = {0.63, 0.43, 0.34, 0.24, 0.16, 0.12, 0.10, 0.08, 0.07, 0.06, 0.05};

// Distribution: boilers and district heat with radiators, heat pump with radiators, every
// system with underfloor heating.
constexpr double kQd_1[11] = {2.9, 2.5, 2.3, 2.1, 2.0, 1.9, 1.8, 1.8, 1.8, 1.7, 1.7};
constexpr double kQd_he_1[11] = {1.85, 1.24, 0.95, 0.68, 0.48, 0.38, 0.33, 0.28, 0.24, 0.22, 0.20};
constexpr double kQd_2[11] = {2.1, 1.8, 1.6, 1.5, 1.4, 1.3, 1.3, 1.3, 1.2, 1.2, 1.2};
constexpr double kQd_he_2[11] = {1.98, 1.35, 1.06, 0.78, 0.57, 0.47, 0.42, 0.37, 0.33, 0.30, 0.28};
constexpr double kQd_3[11] = {0.7, 0.6, 0.6, 0.5, 0.5, 0.5, 0.5, 0.4, 0.4, 0.4, 0.4};
constexpr double kQd_he_3[11] = {3.52, 2.40, 1.88, 1.39, 1.01, 0.83, 0.74, 0.65, 0.58, 0.53, 0.50};

// Generation.
constexpr double kEg_S1_U2_Punkte[2] = {150, 200};
constexpr double kEg_S1_U2[2] = {1.10, 1.09};
constexpr double kEg_S2_U2_Punkte[2] = {300, 500};
constexpr double kEg_S2_U2[2] = {0.99, 0.98};
constexpr double kQg_he_Kessel[11] = {0.79, 0.66, 0.58, 0.48, 0.38, 0.31, 0.27, 0.23, 0.18, 0.13, 0.09};
constexpr double kEg_Pellets[5] = {1.48, 1.49, 1.49, 1.47, 1.45};
constexpr double kQg_he_Pellets[5] = {1.96, 1.84, 1.78, 1.71, 1.65};
constexpr double kEg_Stueckholz[5] = {1.75, 1.76, 1.75, 1.74, 1.71};
constexpr double kQg_he_Stueckholz[5] = {0.19, 0.13, 0.10, 0.07, 0.04};
constexpr double kEg_Pelletkessel[5] = {1.37, 1.37, 1.38, 1.37, 1.36};
constexpr double kQg_he_Pelletkessel[5] = {2.05, 1.92, 1.86, 1.79, 1.73};

// The array-reference parameters fix each value table's length to its point list.
float voll(float A_N, const double (&werte)[11]) { return Tabellenwert(A_N, {kVoll, werte, 11}); }
float kurz(float A_N, const double (&werte)[5]) { return Tabellenwert(A_N, {kKurz, werte, 5}); }

}  // namespace

void Energie_berechnen(Model& m) {
    // Systems, emissions and carriers are 1-based. A combination that no branch below covers keeps
    // w's initial value for that field.
    const int S = m.Anlage, U = m.Uebergabe, E = m.Energietraeger;
    const float A_N = m.A_N;
    Model::Heizenergie w;

    // Losses of heat emission
    if (S <= 7 && (U == 1 || U == 2))
        w.q_ce = sng(1.1);
    else if (S == 8)
        w.q_ce = sng(0.7);
    else if (S == 9)
        w.q_ce = sng(4.4);

    // Primary-energy factor of the carrier
    if (S <= 3) {
        w.f_p = sng(1.1);
    } else if (S == 4 || S == 5) {
        w.f_p = sng(0.2);
    } else if (S == 6) {
        // Indexed by the district-heat carrier (1..4).
        static const double kFernwaerme[4] = {0.7, 0.0, 1.3, 0.1};
        if (E >= 1 && E <= 4) w.f_p = sng(kFernwaerme[E - 1]);
    } else if (S >= 7) {
        // Systems 7 to 9 heat with electricity.
        w.f_p = sng(kPrimaerenergiefaktorStrom);
    }

    // Short names of the carrier; a combination without a name keeps the previous one.
    if (S <= 3 && E == 1) {
        m.Traegername = "Heizöl", m.Traegername_englisch = "fuel oil";
    } else if (S <= 3 && E == 2) {
        m.Traegername = "Erdgas", m.Traegername_englisch = "natural gas";
    } else if (S == 4 || S == 5) {
        m.Traegername = "Holz", m.Traegername_englisch = "wood";
    } else if (S == 6) {
        m.Traegername = "Nah-/Fernwärme", m.Traegername_englisch = "district heat";
    } else if (S >= 7) {
        m.Traegername = "Strom", m.Traegername_englisch = "electricity";
    }

    // Storage: only the heat pump has a buffer store.
    if (S == 7) {
        if (U == 1)
            w.q_s = Tabellenwert(A_N, {kQs_U1_Punkte, kQs_U1, 7});
        else if (U == 2)
            w.q_s = Tabellenwert(A_N, {kQs_U2_Punkte, kQs_U2, 4});
        // The heat pump's auxiliary storage energy does not depend on the emission.
        w.q_s_he = voll(A_N, kQs_he);
    }

    // Distribution
    if (S <= 6 && U == 1) {
        // The branch order decides: systems up to 6 with emission 1 come first, then the heat pump
        // with emission 1, then any system up to 7 with emission 2. Systems 8 and 9 get no
        // distribution losses.
        w.q_d = voll(A_N, kQd_1);
        w.q_d_he = voll(A_N, kQd_he_1);
    } else if (S == 7 && U == 1) {
        w.q_d = voll(A_N, kQd_2);
        w.q_d_he = voll(A_N, kQd_he_2);
    } else if (S <= 7 && U == 2) {
        w.q_d = voll(A_N, kQd_3);
        w.q_d_he = voll(A_N, kQd_he_3);
    }

    // Generation
    switch (S) {
        case 1:
            if (U == 1) w.e_g = sng(1.08);
            if (U == 2) w.e_g = Tabellenwert(A_N, {kEg_S1_U2_Punkte, kEg_S1_U2, 2});
            break;
        case 2:
            if (U == 1) w.e_g = sng(1.03);
            if (U == 2) w.e_g = Tabellenwert(A_N, {kEg_S2_U2_Punkte, kEg_S2_U2, 2});
            break;
        case 3:
            if (U == 1) w.e_g = sng(0.98);
            if (U == 2) w.e_g = sng(0.94);
            break;
        case 4:
            // For the biomass boiler with direct output, only carriers 1 and 2 set e_g and q_g_he.
            if (E == 1) {
                w.e_g = kurz(A_N, kEg_Pellets);
                w.q_g_he = kurz(A_N, kQg_he_Pellets);
            } else if (E == 2) {
                w.e_g = kurz(A_N, kEg_Stueckholz);
                w.q_g_he = kurz(A_N, kQg_he_Stueckholz);
            }
            break;
        case 5:
            w.e_g = kurz(A_N, kEg_Pelletkessel);
            w.q_g_he = kurz(A_N, kQg_he_Pelletkessel);
            break;
        case 6:
            w.e_g = sng(1.01);
            break;
        case 7:
            if (U == 1) w.e_g = sng(0.27);
            if (U == 2) w.e_g = sng(0.23);
            // The auxiliary energy falls slowly with the area: A_N 100 gives 1.9 × 100^−0.1 ≈
            // 1.20.
            w.q_g_he = sng(1.9 * std::pow(static_cast<double>(A_N), -0.1));
            break;
        case 8:
        case 9:
            w.e_g = sng(1.0);
            break;
        default:
            break;
    }
    // The boilers' auxiliary energy is set after the switch and applies whatever the emission.
    if (S >= 1 && S <= 3) w.q_g_he = voll(A_N, kQg_he_Kessel);

    // A building with hardly any heating demand runs no pumps and loses nothing on the way.
    if (m.qh_s < sng(0.1)) w.q_ce = w.q_s = w.q_d = w.q_s_he = w.q_d_he = w.q_g_he = 0;

    // The monthly shares divide by qh_s. A demand of 0 or less (gains far above the losses
    // leave a rounding rest of about -1e-7) is no demand: it is raised before the end energy
    // is formed from it, so that no carrier ever gets a negative quantity, and a second
    // refresh (the energy window's activation) finds the same demand and gives the same
    // results as the first.
    if (m.qh_s < 1e-10) m.qh_s = sng(1e-10);

    m.Energie = w;
    // Carrier end energy is the demand plus the emission, storage and distribution losses, times
    // the generation expenditure, summed in double and narrowed once. qh_s 50, q_ce 1.1, q_s 0,
    // q_d 2.4 and e_g 1.03 give 53.5 × 1.03 ≈ 55.1.
    m.q_HE_E = sng((static_cast<double>(m.qh_s) + w.q_ce + w.q_s + w.q_d) * w.e_g);
    // Auxiliary electricity is the sum of the distribution, storage and generation auxiliaries.
    m.q_HE_Strom = sng(static_cast<double>(w.q_d_he) + w.q_s_he + w.q_g_he);
    // Primary energy is each end energy times its factor; electricity always uses the electricity
    // factor.
    m.q_PE_E = sng(static_cast<double>(m.q_HE_E) * w.f_p);
    m.q_PE_Strom = sng(m.q_HE_Strom * kPrimaerenergiefaktorStrom);
}

EnergieAnzeige Energie_Anzeige(const Model& m) {
    const char sep = m.Dezimalzeichen;
    const Model::Heizenergie& w = m.Energie;
    // Each figure is narrowed to single precision, then shown with one decimal and the model's
    // decimal sign.
    auto f1 = [sep](double v) { return formatPattern(sng(v), "0.0", sep); };
    EnergieAnzeige a;
    a.anz_qhs_sum = f1(m.qh_s);
    a.anz_q_verlust = f1(static_cast<double>(w.q_s) + w.q_ce + w.q_d);
    a.anz_e_g = formatPattern(w.e_g, "0.00", sep);
    a.anz_q_HE_Energietraeger = f1(m.q_HE_E);
    a.anz_q_HE_Strom = f1(m.q_HE_Strom);
    a.anz_q_PE_Energietraeger = f1(m.q_PE_E);
    a.anz_q_PE_Strom = f1(m.q_PE_Strom);
    a.anz_Primaerenergiefaktor_Energietraeger = f1(w.f_p);
    a.anz_Primaerenergiefaktor_Strom = f1(kPrimaerenergiefaktorStrom);
    const bool strom = Traeger_ist_Strom(m);
    if (strom) a.anz_q_PE_Energietraeger = f1(static_cast<double>(m.q_PE_Strom) + m.q_PE_E);
    a.anz_q_ce = f1(w.q_ce);
    a.anz_q_d = f1(w.q_d);
    a.anz_q_s = f1(w.q_s);
    a.anz_q_d_he = f1(w.q_d_he);
    a.anz_q_s_he = f1(w.q_s_he);
    a.anz_q_g_he = f1(w.q_g_he);
    if (m.Sprache == "e") {
        a.Label8 = "heating energy demand (" + m.Traegername_englisch + "):";
        a.Label21 = "primary energy demand (" + m.Traegername_englisch + "):";
        a.Label27 = m.Traegername_englisch + ":";
    } else {
        a.Label8 = "Heizenergiebedarf (" + m.Traegername + "):";
        a.Label21 = "Primärenergiebedarf (" + m.Traegername + "):";
        a.Label27 = m.Traegername + ":";
    }
    a.stromZeilenSichtbar = !strom;
    return a;
}

// ---------------------------------------------------------------------------------------------
// Energy-carrier pictures

namespace {

// Picture extents stop at 100.
float begrenzt(double x) {
    float v = sng(x);
    return v > 100 ? 100.0f : v;
}

Traegerbild bild(const Model& m, Traegersymbol symbol, double x, double menge,
                 const char* einheit, const std::string& name) {
    Traegerbild b;
    b.symbol = symbol;
    // x sets the picture's extent and menge the amount in its text, with the unit appended.
    b.x = begrenzt(x);
    b.menge = menge;
    b.name = name + ":";
    b.mengentext = formatPattern(menge, "0", m.Dezimalzeichen, 15) + einheit;
    return b;
}

}  // namespace

Traegerbilder Traegerbilder_berechnen(const Model& m) {
    const bool en = m.Sprache == "e";
    const std::string& name = en ? m.Traegername_englisch : m.Traegername;
    const double AN = m.A_N, qE = m.q_HE_E, qS = m.q_HE_Strom;
    Traegerbilder r;
    const std::string& t = m.Traegername;
    // The left picture is chosen by the German short name, which Energie_berechnen sets in either
    // language. Each carrier's annual amount is A_N × q_HE_E divided by a fixed figure for that
    // carrier, and no match leaves r.links default-constructed.
    if (t == "Heizöl")
        r.links = bild(m, Traegersymbol::Heizoel, qE / 2, AN * qE / 10.08, " l/a", name);
    else if (t == "Erdgas")
        r.links = bild(m, Traegersymbol::Erdgas, qE / 2, AN * qE / 10.4, " m³/a", name);
    else if (t == "Holz")
        r.links = bild(m, Traegersymbol::Holz, qE / 2, AN * qE / 4.6, " kg/a", name);
    else if (t == "Nah-/Fernwärme")
        r.links = bild(m, Traegersymbol::Fernwaerme, qE / 2, AN * qE, " kWh/a", name);
    else if (t == "Strom")
        r.links = bild(m, Traegersymbol::Strom, (qS + qE) / 2, AN * (qS + qE), " kWh/a", name);
    // Every carrier that is not electricity also gets an electricity picture for the auxiliary
    // energy, drawn at 20 × q_HE_Strom.
    if (t != "Strom")
        r.rechts = bild(m, Traegersymbol::Strom, 20 * qS, AN * qS, " kWh/a",
                        en ? "electricity" : "Strom");
    return r;
}

// ---------------------------------------------------------------------------------------------
// Monthly energy chart

double Monatsanteil(const Model& m, int monat) {
    const double AN = m.A_N, qh = m.qh_s;
    // Both are positive after a refresh; a model that never had one shows no bars.
    if (!(AN > 0) || !(qh > 0)) return 0;
    // A month's absolute demand 1500 kWh with A_N 150 and qh_s 50 gives 10 / 50 = 0.2.
    return m.Monate(monat).Qh / AN / qh;
}

namespace {
// Three steps span the axis: every largest bar below 150000 fits the table.
const Schritttabelle kEnergieMonat{50000,
                                   {{30000, 10000},
                                    {15000, 5000},
                                    {6000, 2000},
                                    {3000, 1000},
                                    {1500, 500},
                                    {600, 200},
                                    {300, 100},
                                    {150, 50},
                                    {60, 20},
                                    {30, 10}}};
}  // namespace

int32_t Energie_Achsenschritt(float M) {
    // A valid project reaches some 176000 kWh/(m² month) (a 2 m x 2 m house 50 m high with
    // the poorest envelope, 20 air changes, 39.9 °C in Fairbanks and electric storage
    // heating): above three steps of the top row the step goes on 1-2-5, so that no bar
    // leaves the picture. The step stays a 32-bit integer; the largest 1-2-5 step it holds
    // ends the series.
    const double s = schrittOffen(kEnergieMonat, M, 3);
    // The cap keeps the cast within the 32-bit range, whose largest value is 2147483647.
    return s < 2e9 ? static_cast<int32_t>(s) : 2000000000;
}

Monatsenergie Monatsenergie_berechnen(const Model& m) {
    Monatsenergie r;
    const bool strom = Traeger_ist_Strom(m);
    for (int mon = 1; mon <= 12; ++mon) {
        const double w = Monatsanteil(m, mon);
        // With an electric carrier, carrier and auxiliary energy are both electricity, so E and P
        // carry the sums and H and Q stay 0.
        if (strom) {
            r.E(mon) = sng(w * (static_cast<double>(m.q_HE_Strom) + m.q_HE_E));
            r.H(mon) = 0;
            r.P(mon) = sng(w * (static_cast<double>(m.q_PE_Strom) + m.q_PE_E));
            r.Q(mon) = 0;
        } else {
            r.E(mon) = sng(w * m.q_HE_E);
            r.H(mon) = sng(w * m.q_HE_Strom);
            r.P(mon) = sng(w * m.q_PE_E);
            r.Q(mon) = sng(w * m.q_PE_Strom);
        }
    }
    // M is the largest monthly end or primary total, each narrowed before comparison; starting
    // from 0, it never goes negative.
    r.M = 0;
    for (int mon = 1; mon <= 12; ++mon) {
        const float end = sng(static_cast<double>(r.E(mon)) + r.H(mon));
        if (end > r.M) r.M = end;
        const float prim = sng(static_cast<double>(r.P(mon)) + r.Q(mon));
        if (prim > r.M) r.M = prim;
    }
    r.S = Energie_Achsenschritt(r.M);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Cooling energy

float Kuehl_Endenergie(const Model& m, double kuehlbedarf) {
    // The building-use window keeps the efficiency at 0.5 or more; a model without one
    // (never filled) has no cooling unit to feed.
    if (!(m.Klimaeffizienz > 0)) return 0;
    // A demand of 10 with efficiency 2.5 needs end energy 4.
    return sng(kuehlbedarf / m.Klimaeffizienz);
}

float Kuehl_Primaerenergie(double endenergie) {
    return sng(endenergie * kPrimaerenergiefaktorStrom);
}

namespace {
Kuehlenergie kuehlenergie(const Model& m, double qk_absolut) {
    Kuehlenergie k;
    // The specific demand is narrowed before the end energy is formed from it, and it is 0 when
    // A_N is not positive.
    k.qk = m.A_N > 0 ? sng(qk_absolut / m.A_N) : 0.0f;
    k.e = Kuehl_Endenergie(m, k.qk);
    k.p = Kuehl_Primaerenergie(k.e);
    return k;
}
}  // namespace

Kuehlenergie Kuehlenergie_Monat(const Model& m, int monat) {
    // The month's absolute cooling demand, divided by A_N inside kuehlenergie.
    return kuehlenergie(m, m.Monate(monat).Qk);
}

Kuehlenergie Kuehlenergie_Jahr(const Model& m) {
    // The year's cooling demand as the overview and the cooling window sum it, so that the
    // screen, the report and the printout show one figure.
    return kuehlenergie(m, Qk_Jahr(m));
}

}  // namespace kelo
