/*
 * Snaps a model's inputs to what its input controls can hold. Each glazing type other than
 * "others" writes its table values into its facade, and the same-windows mode copies the south
 * facade to the other three. Each bar-backed field is converted to its nearest bar position and
 * back, and the set-point is pushed below the overheating limit. Fassade and Balkenfeld hold
 * pointers to Model members, so one loop serves every facade and bar. The order in
 * eingabenAngleichen means table and copied values are rounded to bar positions too, and the
 * set-point is compared with an already rounded limit.
 */
#include "core/eingaben.h"

#include "core/numbers.h"

namespace kelo {

double balkenstellung(const Balkenskala& s, float wert) {
    // The divisor form multiplies: 0.37 on kHundertstel stands at about 37. The faktor form
    // divides: 2.5 on kHoehe stands at −25, since vertical bars run negative.
    return s.divisor != 0 ? static_cast<double>(wert) * s.divisor : static_cast<double>(wert) / s.faktor;
}

// Halves go to the even position: 12.5 gives 12 and 13.5 gives 14.
int32_t balkenposition(const Balkenskala& s, float wert) { return roundHalfEven32(balkenstellung(s, wert)); }

float balkenwert(const Balkenskala& s, int position) {
    const float w = sng(s.divisor != 0 ? position / s.divisor : position * s.faktor);
    // Position 0 on a negative faktor gives 0 × −0.1 = −0.0, which is returned as +0.
    return w == 0.0f ? 0.0f : w;
}

namespace {

// The index is the glazing type. The "others" row holds zeros and is never written into a facade.
const Verglasung kTabelle[kVerglasungen] = {
    {"Einfachverglasung", "single glazing", 5.8f, 0.92f, 3.5f},
    {"Doppelverglasung", "double glazing", 3.0f, 0.80f, 2.8f},
    {"Wärmeschutz-Doppelverglasung (U = 1,9 W/(m² K))", "heat protection double glazing (U = 1.9 W/(m² K))",
     1.9f, 0.70f, 2.0f},
    {"Wärmeschutz-Doppelverglasung (U = 1,4 W/(m² K))", "heat protection double glazing (U = 1.4 W/(m² K))",
     1.4f, 0.58f, 1.5f},
    {"Wärmeschutz-Doppelverglasung (U = 1,0 W/(m² K))", "heat protection double glazing (U = 1.0 W/(m² K))",
     1.0f, 0.52f, 1.5f},
    {"Wärmeschutz-Dreifachverglasung (U = 0,7 W/(m² K))", "heat protection triple glazing (U = 0.7 W/(m² K))",
     0.7f, 0.51f, 0.7f},
    {"Wärmeschutz-Dreifachverglasung (U = 0,5 W/(m² K))", "heat protection triple glazing (U = 0.5 W/(m² K))",
     0.5f, 0.51f, 0.7f},
    {"Sonstiges", "others", 0, 0, 0},
};

// The windows of one facade, in the fields the windows window keeps for it.
struct Fassade {
    // Pointers to members let one loop read and write the fields of each facade in m.
    int16_t Model::*typ;
    float Model::*Ug, Model::*g, Model::*Uf, Model::*ra, Model::*versch;
};
const Fassade kNord{&Model::typ_n, &Model::Ug_n, &Model::g_n, &Model::Uf_n, &Model::ra_n, &Model::versch_n};
const Fassade kSued{&Model::typ_s, &Model::Ug_s, &Model::g_s, &Model::Uf_s, &Model::ra_s, &Model::versch_s};
const Fassade kOst{&Model::typ_o, &Model::Ug_o, &Model::g_o, &Model::Uf_o, &Model::ra_o, &Model::versch_o};
const Fassade kWest{&Model::typ_w, &Model::Ug_w, &Model::g_w, &Model::Uf_w, &Model::ra_w, &Model::versch_w};

struct Balkenfeld {
    float Model::*feld;
    Balkenskala skala;
};
// Each float field that a bar shows, with that bar's scale; eingabenAngleichen round-trips every
// entry.
const Balkenfeld kBalkenfelder[] = {
    {&Model::l, kMalZehntel}, {&Model::b, kMalZehntel}, {&Model::h, kHoehe}, {&Model::hd, kHoehe},
    {&Model::ag, kGeschosse},
    {&Model::U_wand_n, kHundertstel}, {&Model::U_wand_s, kHundertstel}, {&Model::U_wand_o, kHundertstel},
    {&Model::U_wand_w, kHundertstel}, {&Model::U_dach, kHundertstel}, {&Model::U_boden, kHundertstel},
    {&Model::A_tuer, kMalZehntel}, {&Model::U_tuer, kMalZehntel}, {&Model::alpha, kHundertstel},
    {&Model::versch_n, kHundertstel}, {&Model::versch_s, kHundertstel}, {&Model::versch_o, kHundertstel},
    {&Model::versch_w, kHundertstel}, {&Model::ra_n, kHundertstel}, {&Model::ra_s, kHundertstel},
    {&Model::ra_o, kHundertstel}, {&Model::ra_w, kHundertstel},
    {&Model::Ug_n, kHundertstel}, {&Model::Ug_s, kHundertstel}, {&Model::Ug_o, kHundertstel},
    {&Model::Ug_w, kHundertstel}, {&Model::Uf_n, kHundertstel}, {&Model::Uf_s, kHundertstel},
    {&Model::Uf_o, kHundertstel}, {&Model::Uf_w, kHundertstel}, {&Model::g_n, kHundertstel},
    {&Model::g_s, kHundertstel}, {&Model::g_o, kHundertstel}, {&Model::g_w, kHundertstel},
    {&Model::Ti, kZehntel}, {&Model::T_ueber, kZehntel}, {&Model::Klimaeffizienz, kZehntel},
    {&Model::qi, kHalbe}, {&Model::n_inf, kHundertstel}, {&Model::n_mech, kHundertstel},
    {&Model::eta_WRG, kHundertstel},
};

}  // namespace

const Verglasung& verglasung(int typ) {
    // A type outside 0..7 falls back to the "others" row.
    return kTabelle[typ >= 0 && typ < kVerglasungen ? typ : kSonstigeVerglasung];
}

void verglasungEintragen(int typ, float& Ug, float& g, float& Uf) {
    // Negative types, "others" and anything beyond leave Ug, g and Uf untouched.
    if (typ < 0 || typ >= kSonstigeVerglasung) return;
    Ug = kTabelle[typ].Ug;
    g = kTabelle[typ].g;
    Uf = kTabelle[typ].Uf;
}

void eingabenAngleichen(Model& m) {
    // The type lists fill their facade's bars from the glazing table; "others" keeps the
    // facade's values.
    for (const Fassade* f : {&kNord, &kSued, &kOst, &kWest})
        verglasungEintragen(m.*f->typ, m.*f->Ug, m.*f->g, m.*f->Uf);
    // With the same windows everywhere only the south facade's windows are shown, and its
    // lists and bars are copied to the other three.
    if (m.gleicheFenster)
        for (const Fassade* f : {&kNord, &kOst, &kWest}) {
            // The glazing type is copied too, so every facade shows the south facade's list entry.
            m.*f->typ = m.*kSued.typ;
            m.*f->Ug = m.*kSued.Ug;
            m.*f->g = m.*kSued.g;
            m.*f->Uf = m.*kSued.Uf;
            m.*f->ra = m.*kSued.ra;
            m.*f->versch = m.*kSued.versch;
        }
    // The round trip snaps a value to its nearest position: Ug 1.234 stands at 123.4, rounds to
    // 123 and reads back as 1.23.
    for (const Balkenfeld& b : kBalkenfelder)
        m.*b.feld = balkenwert(b.skala, balkenposition(b.skala, m.*b.feld));
    // The set-point bar is pushed one step below the overheating limit.
    if (!(m.Ti < m.T_ueber)) m.Ti = balkenwert(kZehntel, roundHalfEven32(m.T_ueber * 10.0 - 1));
}

}  // namespace kelo
