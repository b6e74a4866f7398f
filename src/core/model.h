// The building model: every input, derived quantity and result of one run of the program.
// The names follow the German identifiers used throughout the program; facade letters are
// n (north), s (south), o (east, "Osten") and w (west).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kelo {

class SolarCache;

struct Monatswerte {
    std::string Name;
    std::string Kurzname;
    int16_t Tage = 0;
    int16_t Hsol_n = 0, Hsol_s = 0, Hsol_o = 0, Hsol_w = 0;  // MJ/m² per month
    float Te = 0;
    float eta = 0, Qtr = 0, Qinf = 0, Qsol = 0, Qi = 0, Qsol_ges = 0, Qi_ges = 0, Qh = 0;
    float Qk = 0, Kh = 0;
    int16_t Std_heiz = 0, Std_ueber = 0, Std_null = 0;
    float Qk_sol = 0, Qk_int = 0, Qk_tr = 0, Qk_inf = 0;
};

struct Wetterstunde {
    float Ta = 0;      // °C
    float I_dir = 0;   // W/m², beam at normal incidence
    float I_diff = 0;  // W/m², diffuse on the horizontal
    bool operator==(const Wetterstunde& o) const {
        return Ta == o.Ta && I_dir == o.I_dir && I_diff == o.I_diff;
    }
};

struct Dachtyp {
    std::string Bezeichnung;  // always 25 characters
    float Faktor = 0;
};

struct Anlagentyp {
    std::string System;
    std::array<std::string, 3> Uebergaben;  // used 1..2
    std::array<std::string, 5> Traeger;     // used 1..4
};

// A year by month (1..12), day (1..31) and hour (1..24). Element (m, d, h) is stored at
// (m - 1) + 12 (d - 1) + 372 (h - 1). Days past a month's length stay 0.
template <typename T>
class YearArray {
public:
    static constexpr int kSize = 12 * 31 * 24;
    static constexpr int index(int m, int d, int h) { return (m - 1) + 12 * (d - 1) + 372 * (h - 1); }
    T& operator()(int m, int d, int h) { return data_[index(m, d, h)]; }
    const T& operator()(int m, int d, int h) const { return data_[index(m, d, h)]; }
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }
    void fill(const T& v) { data_.fill(v); }
    bool operator==(const YearArray& o) const { return data_ == o.data_; }

private:
    std::array<T, kSize> data_{};
};

// One-based fixed array, for the arrays declared "1 To n" (or "0 To n" with Lo = 0).
template <typename T, int Lo, int Hi>
class Arr {
public:
    T& operator()(int i) { return data_[i - Lo]; }
    const T& operator()(int i) const { return data_[i - Lo]; }
    T& operator[](int i) { return data_[i - Lo]; }
    const T& operator[](int i) const { return data_[i - Lo]; }
    static constexpr int lo() { return Lo; }
    static constexpr int hi() { return Hi; }
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    std::array<T, Hi - Lo + 1> data_{};
};

struct Model {
    // --- Geometry inputs ---
    float l = 0, b = 0, h = 0, ag = 0, hd = 0;
    int16_t orient = 0;
    // Choices that live in controls of the geometry window, mirrored here so that the core
    // computes without widgets: the heated-attic box value and the north-south ridge option.
    int16_t Check_Dachgeschoss = 0;  // non-zero = attic storey heated
    bool Option_Dachfirst1 = false;  // true = ridge runs north-south

    // --- Insulation inputs ---
    float U_wand_n = 0, U_wand_s = 0, U_wand_o = 0, U_wand_w = 0;
    float U_dach = 0, U_boden = 0;
    float A_tuer = 0, U_tuer = 0;
    int16_t ogd = 0, ugd = 0;
    float alpha = 0;
    int16_t nicht_hinterlueftet = 0;
    float dU_WB = 0;

    // --- Window inputs ---
    int16_t fn = 0, fs = 0, fo = 0, fw = 0;
    float versch_n = 0, versch_s = 0, versch_o = 0, versch_w = 0;
    float ra_n = 0, ra_s = 0, ra_o = 0, ra_w = 0;
    int16_t typ_n = 0, typ_s = 0, typ_o = 0, typ_w = 0;
    float g_n = 0, Uw_n = 0, Ug_n = 0, Uf_n = 0;
    float g_s = 0, Uw_s = 0, Ug_s = 0, Uf_s = 0;
    float g_o = 0, Uw_o = 0, Ug_o = 0, Uf_o = 0;
    float g_w = 0, Uw_w = 0, Ug_w = 0, Uf_w = 0;
    // The windows window's mode: the same windows on all facades (true) or each facade apart.
    bool gleicheFenster = true;

    // --- Building use inputs ---
    float n_inf = 0, n_mech = 0, eta_WRG = 0, qi = 0, Ti = 0, T_ueber = 0;
    int16_t aw_n = 0, aw_w = 0, aw_s = 0, aw_o = 0;
    float Klimaeffizienz = 0;
    // List indices of the wall-type lists (0 heavy, 1 medium, 2 light).
    int16_t Aussenwandart = 0, Innenwandart = 0;

    // --- Climate choice ---
    int16_t Klimawahl = 0;
    std::string Klimadatei;
    Arr<std::string, 1, 12> Regionsdateien;

    // --- Heating system ---
    int16_t Anlage = 0, Uebergabe = 0, Energietraeger = 0;
    Arr<Anlagentyp, 1, 9> Anlagen;

    // --- Derived geometry ---
    float A_wand_s = 0, A_wand_w = 0, A_wand_n = 0, A_wand_o = 0;
    float A_dach_s = 0, A_dach_w = 0, A_dach_n = 0, A_dach_o = 0;
    float A_flachdach = 0;
    float A_giebel_s = 0, A_giebel_w = 0, A_giebel_n = 0, A_giebel_o = 0;
    float Dachneigung = 0, A_grund = 0, V_geb = 0, V_luft = 0, A_N = 0, AV = 0, Fx_unten = 0;
    float Af_n = 0, Af_w = 0, Af_s = 0, Af_o = 0;
    float Aopak_n = 0, Aopak_w = 0, Aopak_s = 0, Aopak_o = 0;
    float Aopak_ges = 0, Af_ges = 0;
    // The door area the balance counts: the entered A_tuer limited to what the north facade
    // can hold beside its windows (none when the north wall adjoins heated space).
    float A_tuer_wirk = 0;

    // --- Climate data ---
    YearArray<Wetterstunde> Wetter;
    float phi = 0;  // rad
    float dL = 0;   // degrees
    Arr<Dachtyp, 0, 3> Dach;
    Arr<Monatswerte, 1, 12> Monate;

    // --- Monthly balance results ---
    float C_wirk = 0, tau = 0;
    float Qh_Jahr = 0, qh_s = 0, Qi_Jahr = 0, qis = 0, Qsol_Jahr = 0, qsols = 0;
    float Qtr_Jahr = 0, qtrs = 0, Qinf_Jahr = 0, qinfs = 0;
    float Qtr_wand = 0, Qtr_dach = 0, Qtr_boden = 0, Qtr_fenster = 0, Qtr_tuer = 0;
    float Qf_mon_n = 0, Qf_mon_w = 0, Qf_mon_s = 0, Qf_mon_o = 0;
    float Qf_verl_n = 0, Qf_verl_w = 0, Qf_verl_s = 0, Qf_verl_o = 0;
    float Qf_gew_n = 0, Qf_gew_w = 0, Qf_gew_s = 0, Qf_gew_o = 0;
    float q_max_Jahresbilanz = 0;

    // --- Hourly simulation results ---
    YearArray<float> T_frei, T_HK, Q_heiz, Q_kuehl;
    float Heizlast = 0, Kuehllast = 0;

    // --- End and primary energy ---
    float q_HE_E = 0, q_HE_Strom = 0, q_PE_E = 0, q_PE_Strom = 0;
    // The parts of the last energy refresh (kWh/(m² a) and factors), kept for the windows,
    // the report and the printout, and the short names of the energy carrier (German and
    // English). The names keep their values when a refresh meets a carrier it has no name for.
    struct Heizenergie {
        float q_ce = 0, q_d = 0, q_s = 0, q_d_he = 0, q_s_he = 0, q_g_he = 0, e_g = 0, f_p = 0;
    } Energie;
    std::string Traegername, Traegername_englisch;

    // --- State, flags, paths ---
    int16_t laden = 0, geaendert = 0, gestartet = 0, Datei_offen = 0, MonatAuswahl = 0;
    int16_t Standarddrucker = 0;
    std::string Sprache;
    // Decimal sign of the user's locale, for numbers on screen, in the report and the printout.
    char Dezimalzeichen = '.';
    std::string Projektdatei;
    std::string Programmpfad;
    std::string Startverzeichnis;

    // Incidence factors of the sun kept between recalculations (see solar.h). Copies of a
    // model may share it: its entries are keyed by the values they were computed from.
    std::shared_ptr<SolarCache> solar;

    // --- Message texts of the language of the run ---
    std::string Text_geaendert, Titel_speichern, Text_vorhanden, Text_Klima_default,
        Text_Klima_fehlt, Text_Sprache, Text_Monat, Text_Jahresbilanz, Text_Raumluft,
        Text_Aussenluft;
};

// Month lengths of the reference year (no leap day).
constexpr std::array<int16_t, 13> kTage = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Gives every input the value of a new project. The caller sets `laden`, reads the climate
// file and copies the model into the windows afterwards. The main window caption and the
// cascade of the attic box belong to the windows and are done by the caller.
void Standardwerte(Model& m);

}  // namespace kelo
