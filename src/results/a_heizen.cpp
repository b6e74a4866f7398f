/*
 * Builds the heating results window and draws its table and charts. The free functions take any
 * window and find its labels and pictures by object name, so they need only the names that the
 * constructor gives its controls; a name with no control is skipped. All numbers and bar data come
 * from core functions, and this code only maps them onto controls. A recalculation calls
 * `ergebnisse_zeichnen`, which fills the labels and redraws every chart while the window is
 * visible, and each paint handler redraws one chart from the model.
 */
#include "results/a_heizen.h"

#include <algorithm>
#include "results/tooltip.h"

#include "app/app.h"
#include "core/heizen.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/diagramm.h"
#include "results/ergebnisfenster.h"

namespace kelo {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Returns nullptr when no child of that name exists; every caller checks this before drawing.
PictureBox* bild(QWidget* fenster, const char* name) { return fenster->findChild<PictureBox*>(QString::fromLatin1(name)); }

// A name without a Label is passed over, so that label's old text stays on screen.
void setzen(QWidget* fenster, const char* name, const std::string& text) {
    if (auto* l = fenster->findChild<Label*>(QString::fromLatin1(name))) l->setCaption(qs(text));
}

// Bar i of the window balance is drawn into picture i of this list, and the constructor creates
// picture i at the i-th x position, so this order ties each value to its place on screen.
const char* const kFensterBilder[8] = {"Gewinne_N", "Verluste_N", "Gewinne_S", "Verluste_S",
                                       "Gewinne_O", "Verluste_O", "Gewinne_W", "Verluste_W"};

// A monthly or an annual chart of the heating window: its frame, then its boxes.
void monatsbildZeichnen(PictureBox* p, const Model& m, const Balkenbild& b) {
    // The frame and scale come first and the boxes after, so the boxes lie on top of the frame.
    diagramm::monatsrahmenEnergie(p, m, b.schritt);
    diagramm::kaesten(p, b.kaesten);
}

void jahresbildZeichnen(PictureBox* p, const Model& m, const Balkenbild& b) {
    diagramm::jahresrahmenEnergie(p, m, b.schritt);
    diagramm::kaesten(p, b.kaesten);
}

}  // namespace

// One call yields all ten texts; each goes into the label of the same name.
void Ergebnisse_anzeigen(QWidget* fenster, const Model& m) {
    const Jahresbilanztexte t = jahresbilanzTexte(m);
    setzen(fenster, "qsols_anz", t.qsols_anz);
    setzen(fenster, "qis_anz", t.qis_anz);
    setzen(fenster, "qh_s_anz", t.qh_s_anz);
    setzen(fenster, "qinfs_anz", t.qinfs_anz);
    setzen(fenster, "qtrs_anz", t.qtrs_anz);
    setzen(fenster, "qh_anz", t.qh_anz);
    setzen(fenster, "qsol_anz", t.qsol_anz);
    setzen(fenster, "qi_anz", t.qi_anz);
    setzen(fenster, "qinf_anz", t.qinf_anz);
    setzen(fenster, "qtr_anz", t.qtr_anz);
}

// Each of the eight pictures is cleared and redrawn on its own; a picture that cannot be found is
// skipped and the others are still drawn.
void FensterbilanzZeichnen(QWidget* fenster, const Model& m) {
    const Fensterbilanz f = fensterbilanz(m);
    for (int i = 0; i < 8; ++i) {
        PictureBox* p = bild(fenster, kFensterBilder[i]);
        if (!p) continue;
        const Fensterbalken& b = f.balken[i];
        p->cls();
        // The filled bar is drawn first, then a black outline on the same corners, converted with
        // `pixel`, so the outline stays visible over the fill.
        diagramm::kasten(p, 1, 49, 8, b.oben, b.farbe);
        p->box(pixel(1), pixel(49), pixel(8), pixel(b.oben), kSchwarz);
    }
}

void JahrBilanzZeichnen(QWidget* fenster, const Model& m) {
    if (PictureBox* p = bild(fenster, "JahrBilanz")) jahresbildZeichnen(p, m, jahrBilanzDiagramm(m));
}

void HeizbilanzZeichnen(QWidget* fenster, const Model& m) {
    if (PictureBox* p = bild(fenster, "Heizbilanz")) monatsbildZeichnen(p, m, heizbilanzDiagramm(m));
}

A_Heizen::A_Heizen(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("A_Heizen")) {
    setWindowTitle(QStringLiteral("Heizen"));
    // The extent of 6600 by 7530 twips is the one that the dividing lines below span.
    ergebnisfensterEinrichten(this, kFensterHintergrund, 6600, 7530);

    // Upper left: the annual balance table.
    auto* label1 = new Label(QStringLiteral("Jahresbilanz:"), this, QStringLiteral("Label1"));
    label1->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25, true, false, true));
    label1->setForeColor(kSchwarz);
    label1->setWordWrap(false);
    placeTw(label1, 120, 120, 1500, 255);
    // Each heading is 405 twips high at top 120 and centred over its column.
    auto kopf = [&](const char* name, const char* text, int links, int breite) {
        auto* l = new Label(QString::fromUtf8(text), this, QString::fromLatin1(name));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        placeTw(l, links, 120, breite, 405);
    };
    // The widest values the bars allow: nine digits absolute (the largest building with the
    // most air change, heated to the warmest room in the coldest station: some 193 million
    // kWh/a), six before the decimal sign specific (a one-storey tower on the smallest
    // footprint, glazed all over: some 276000 kWh/(m² a)). Both columns are wider than
    // designed, the specific one further right, still left of the line to the window bars;
    // the headings stay centred over their columns.
    constexpr int kAbsolutLinks = 2460, kAbsolutBreite = 960, kSpezifischLinks = 3495, kSpezifischBreite = 825;
    // With integer halves, 2460 + (960 − 735) / 2 = 2572; the specific heading is wider than its
    // column, so 3495 + (825 − 975) / 2 = 3420, and it overhangs 75 twips on each side.
    kopf("Label26", "  absolut   in kWh/a ]", kAbsolutLinks + (kAbsolutBreite - 735) / 2, 735);
    kopf("Label15", "spezifisch in kWh/(m² a)", kSpezifischLinks + (kSpezifischBreite - 975) / 2, 975);

    // Each row bundles its caption, its colours and the addresses of the two member pointers to
    // fill, so one loop creates all five rows and sets the ten result members.
    struct Zeile {
        const char* name;
        const char* text;
        uint32_t vorne, hinten;
        Label** absolut;
        const char* absolutName;
        Label** spezifisch;
        const char* spezifischName;
    };
    // The order here is the order on screen, from top to bottom.
    const Zeile zeilen[] = {
        {"Label6", " Transmissionsverluste:", kWeiss, kFarbeTransmission, &qtr_anz, "qtr_anz", &qtrs_anz, "qtrs_anz"},
        {"Label5", " Lüftungsverluste:", kFensterText, kFarbeLueftung, &qinf_anz, "qinf_anz", &qinfs_anz, "qinfs_anz"},
        {"Label3", " nutzbare solare Gewinne:", kSchwarz, kFarbeSolar, &qsol_anz, "qsol_anz", &qsols_anz, "qsols_anz"},
        {"Label4", " nutzbare interne Gewinne:", kSchwarz, kFarbeIntern, &qi_anz, "qi_anz", &qis_anz, "qis_anz"},
        {"Label2", " Heizwärmebedarf:", kWeiss, kFarbeHeizwaerme, &qh_anz, "qh_anz", &qh_s_anz, "qh_s_anz"},
    };
    const QFont fett = vbFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int i = 0; i < 5; ++i) {
        const Zeile& z = zeilen[i];
        // The rows run from top 600 to 600 + 240 × 4 = 1560. Because each label is 255 high,
        // neighbouring frames overlap by 15 twips.
        const int oben = 600 + 240 * i;
        // `rahmenLabel` gives the framed label its colours; its alignment is then set to top left
        // for the table.
        Label* l = rahmenLabel(this, z.name, z.text, 180, oben, 2175, 255, z.vorne, z.hinten);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        *z.absolut = computedLabel(this, QString::fromLatin1(z.absolutName), kAbsolutLinks, oben, kAbsolutBreite, 255);
        *z.spezifisch =
            computedLabel(this, QString::fromLatin1(z.spezifischName), kSpezifischLinks, oben, kSpezifischBreite, 255);
        (*z.absolut)->setFont(fett);
        (*z.spezifisch)->setFont(fett);
    }

    // Upper right: the window gains and losses.
    linie(this, "Line9", 4440, 0, 4440, 1920);
    // The two captions of the window bars break into two lines. Their text is centred, so
    // the indent a framed label keeps before and above its text would only push the second
    // line into the border; without it the lines stand in the middle, and the lower label
    // grows by what the font in use needs beyond its designed height (the tails of
    // "through" in English), still above the bars.
    Label* label40 =
        rahmenLabel(this, "Label40", "  nutzbare solare   Gewinne", 4680, 30, 1815, 420, kFensterText, kFarbeSolar);
    // Kept as a member because `showEvent` adjusts its height.
    Label41 = rahmenLabel(this, "Label41", "Transmissionsverluste durch die Fenster", 4680, 435, 1815, 420, kWeiss,
                          kFarbeTransmission);
    for (Label* l : {label40, Label41}) {
        l->setWordWrap(true);
        l->setIndent(0);
    }
    // The positions come in pairs for N, S, O and W: a gains bar and a losses bar 135 twips apart,
    // the same as their width, so each pair touches, and 360 twips from one facade to the next.
    const int links[8] = {4905, 5040, 5265, 5400, 5625, 5760, 5985, 6120};
    for (int i = 0; i < 8; ++i)
        fensterBalken[i] =
            diagrammBild(this, kFensterBilder[i], links[i], 870, 135, 750, kFensterHintergrund, PictureBox::Border::None);
    linie(this, "Line10", 4860, 1650, 6300, 1650);
    auto* label39 = new Label(QStringLiteral(" N      S     O     W"), this, QStringLiteral("Label39"));
    label39->setWordWrap(false);
    // `adjustSize` makes the label as wide as its text, so the spacing inside the string sets
    // where each letter stands under the bars.
    label39->move(tw(4920), tw(1650));
    label39->adjustSize();

    // Middle: the heating balance.
    linie(this, "Line2", 0, 1920, 6600, 1920);
    // This small font is used for every chart legend in the middle and bottom bands.
    const QFont legende = vbFont(QStringLiteral("Arial"), 7.5);
    rahmenLabel(this, "Label8", " Transmissionsv.", 120, 2040, 1290, 255, kWeiss, kFarbeTransmission)->setFont(legende);
    rahmenLabel(this, "Label7", " Lüftungsverluste", 1395, 2040, 1290, 255, kFensterText, kFarbeLueftung)->setFont(legende);
    rahmenLabel(this, "Label21", " solare Gewinne", 2670, 2040, 1290, 255, kFensterText, kFarbeSolar)->setFont(legende);
    rahmenLabel(this, "Label25", " interne Gewinne", 3945, 2040, 1290, 255, kSchwarz, kFarbeIntern)->setFont(legende);
    rahmenLabel(this, "Label9", " Heizwärmebed.", 5220, 2040, 1290, 255, kWeiss, kFarbeHeizwaerme)->setFont(legende);
    // The monthly chart is 4980 twips wide and the annual one stands to its right at 5160; both
    // are 2130 high.
    Heizbilanz = diagrammBild(this, "Heizbilanz", 120, 2310, 4980, 2130, kFensterHintergrund);
    JahrBilanz = diagrammBild(this, "JahrBilanz", 5160, 2310, 1350, 2130, kWeiss);

    // Bottom: the utilisation of gains.
    linie(this, "Line3", 0, 4560, 6600, 4560);
    rahmenLabel(this, "Label13", "Nutzbare solare Gewinne", 120, 4680, 3210, 255, kFensterText, kFarbeSolar)
        ->setFont(legende);
    rahmenLabel(this, "Label12", "Nutzbare interne Gewinne", 3315, 4680, 3195, 255, kSchwarz, kFarbeIntern)
        ->setFont(legende);
    rahmenLabel(this, "Label11", "Nicht nutzbare solare Gewinne", 120, 4920, 3210, 255, kFensterText,
                kFarbeSolarUngenutzt)
        ->setFont(legende);
    rahmenLabel(this, "Label10", "Nicht nutzbare interne Gewinne", 3315, 4920, 3195, 255, kSchwarz,
                kFarbeInternUngenutzt)
        ->setFont(legende);
    // These use the same geometry as the heating balance, 2880 twips lower.
    NutzungsgradMonat = diagrammBild(this, "NutzungsgradMonat", 120, 5190, 4980, 2130, kFensterHintergrund);
    NutzungsgradJahr = diagrammBild(this, "NutzungsgradJahr", 5160, 5190, 1350, 2130, kWeiss);

    linie(this, "Line1", 0, 0, 0, 7530);

    tooltip = new ChartTooltip(app, this, 4000, true);
    // Each chart is linked to the tooltip together with the kind of content it shows.
    tooltip->verbinden(Heizbilanz, TipBild::Heizbilanz);
    tooltip->verbinden(JahrBilanz, TipBild::HeizenJahrBilanz);
    tooltip->verbinden(NutzungsgradMonat, TipBild::NutzungsgradMonat);
    tooltip->verbinden(NutzungsgradJahr, TipBild::NutzungsgradJahr);
}

// Each step checks `Visible()` again, so once the window is no longer visible the remaining steps
// are skipped.
void A_Heizen::ergebnisse_zeichnen() {
    const Model& m = app.model();
    if (Visible()) Ergebnisse_anzeigen(this, m);
    if (Visible()) FensterbilanzZeichnen(this, m);
    if (Visible()) JahrBilanzZeichnen(this, m);
    if (Visible()) HeizbilanzZeichnen(this, m);
    if (Visible()) NutzungsgradZeichnen();
}

// This uses the member pictures directly instead of looking them up by name, so it relies on the
// constructor having created them.
void A_Heizen::NutzungsgradZeichnen() {
    const Model& m = app.model();
    monatsbildZeichnen(NutzungsgradMonat, m, nutzungsgradMonatDiagramm(m));
    jahresbildZeichnen(NutzungsgradJahr, m, nutzungsgradJahrDiagramm(m));
}

void A_Heizen::showEvent(QShowEvent* e) {
    ChildWindow::showEvent(e);
    // The caption is that of the language by now.
    Label41->resize(Label41->width(), std::max(tw(420), textHoehe(Label41)));
}

void A_Heizen::Gewinne_N_Paint() { FensterbilanzZeichnen(this, app.model()); }
void A_Heizen::Verluste_W_Paint() { FensterbilanzZeichnen(this, app.model()); }
void A_Heizen::Heizbilanz_Paint() { HeizbilanzZeichnen(this, app.model()); }
void A_Heizen::JahrBilanz_Paint() { JahrBilanzZeichnen(this, app.model()); }
void A_Heizen::NutzungsgradMonat_Paint() { NutzungsgradZeichnen(); }
void A_Heizen::NutzungsgradJahr_Paint() { NutzungsgradZeichnen(); }

// The captions are keyed by the object names set in the constructor; the facade row changes O to
// E.
Beschriftungen A_Heizen::englisch(const Model&) {
    return {{"Label1", "yearly balance:"},
            {"Label6", " transmission losses:"},
            {"Label5", " ventilation losses:"},
            {"Label4", " usable internal gains:"},
            {"Label3", " usable solar gains:"},
            {"Label2", " heat energy demand:"},
            {"Label15", "  specific  in kWh/(m² a)"},
            {"Label26", "  absolute  in kWh/a"},
            {"Label40", "useful solar gains"},
            {"Label41", "transmission losses through the windows"},
            {"Label39", " N      S     E     W"},
            {"Label8", "transm. losses"},
            {"Label7", "vent. losses"},
            {"Label25", "internal gains"},
            {"Label21", "solar gains"},
            {"Label9", "heat energy"},
            {"Label13", "usable solar gains"},
            {"Label11", "non usable solar gains"},
            {"Label12", "usable internal gains"},
            {"Label10", "non usable internal gains"}};
}

}  // namespace kelo
