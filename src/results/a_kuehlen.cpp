/*
 * Builds the cooling results window as three bands: overheating hours per day, cooling demand and
 * cooling degree hours. Each band has a framed caption over a monthly chart and an annual chart,
 * and lines separate the bands. A recalculation calls `ergebnisse_zeichnen`, which draws the three
 * pairs while the window is visible. Every pair goes through `paarZeichnen`, which takes the bar
 * data, the texts and the interval count for one `Kuehlpaar` from the core and draws both pictures
 * in a fixed order.
 */
#include "results/a_kuehlen.h"

#include "app/app.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/diagramm.h"
#include "results/ergebnisfenster.h"

namespace kelo {

A_Kuehlen::A_Kuehlen(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("A_Kuehlen")) {
    setWindowTitle(QStringLiteral("Kühlen"));
    ergebnisfensterEinrichten(this, kWeiss, 6600, 7530);
    // Only the first and the last caption use this font; `Label10` keeps the window's font.
    const QFont arial = vbFont(QStringLiteral("Arial"), 7.5);

    Label1 = rahmenLabel(this, "Label1", "Durchschnittliche Überwärmung pro Tag in Stunden (ohne Kühlung)", 120, 120,
                         6390, 255, kWeiss, kFarbeUeberwaermung);
    Label1->setFont(arial);
    // The bands start 2520 twips apart, at 390, 2910 and 5430, and each chart is 2010 high.
    StundenProTagMonat = diagrammBild(this, "StundenProTagMonat", 120, 390, 4980, 2010, kFensterHintergrund);
    StundenProTagJahr = diagrammBild(this, "StundenProTagJahr", 5160, 390, 1350, 2010, kWeiss);
    linie(this, "Line2", 0, 2520, 6600, 2520);

    Label10 = rahmenLabel(this, "Label10", "Kühlbedarf", 120, 2640, 6390, 255, kWeiss, kFarbeKuehlbedarf);
    KuehlbedarfMonat = diagrammBild(this, "KuehlbedarfMonat", 120, 2910, 4980, 2010, kFensterHintergrund);
    KuehlbedarfJahr = diagrammBild(this, "KuehlbedarfJahr", 5160, 2910, 1350, 2010, kWeiss);
    linie(this, "Line3", 0, 5040, 6600, 5040);

    Label2 = rahmenLabel(this, "Label2", " Kühlgradstunden", 120, 5160, 6390, 255, kWeiss, kFarbeKuehlgrad);
    Label2->setFont(arial);
    KuehlGradStundenMonat = diagrammBild(this, "KuehlGradStundenMonat", 120, 5430, 4980, 2010, kFensterHintergrund);
    KuehlGradStundenJahr = diagrammBild(this, "KuehlGradStundenJahr", 5160, 5430, 1350, 2010, kWeiss);

    linie(this, "Line1", 0, 0, 0, 7530);
}

// Each step checks `Visible()` again, so once the window is no longer visible the remaining charts
// are not drawn.
void A_Kuehlen::ergebnisse_zeichnen() {
    if (Visible()) StundenProTagZeichnen();
    if (Visible()) KuehlBedarfZeichnen();
    if (Visible()) KuehlGradStundenZeichnen();
}

void A_Kuehlen::StundenProTagZeichnen() {
    paarZeichnen(Kuehlpaar::StundenProTag, StundenProTagMonat, StundenProTagJahr);
}
void A_Kuehlen::KuehlBedarfZeichnen() { paarZeichnen(Kuehlpaar::Kuehlbedarf, KuehlbedarfMonat, KuehlbedarfJahr); }
void A_Kuehlen::KuehlGradStundenZeichnen() {
    paarZeichnen(Kuehlpaar::Kuehlgradstunden, KuehlGradStundenMonat, KuehlGradStundenJahr);
}

// Both pictures are drawn in the same order: start, axes, labels, ticks, unit, tick labels and
// then the boxes, so the bars lie on top of the frame.
void A_Kuehlen::paarZeichnen(Kuehlpaar paar, PictureBox* monat, PictureBox* jahr) {
    const Model& m = app.model();
    const Kuehldiagramme d = kuehlDiagramme(m, paar);
    const Kuehltexte t = kuehlTexte(m, paar);
    // The one interval count `n` of the pair sets both the monthly frame and the annual frame.
    const int n = kuehlIntervalle(paar);

    const BalkenRahmen rm = rahmenKuehlenMonat(n);
    diagramm::beginnen(monat);
    diagramm::achsen(monat, rm);
    diagramm::monatsnamen(monat, m, 115);
    diagramm::ticks(monat, rm);
    // A unit text is drawn only when the core gives one, at the x position that comes with the
    // text.
    if (!t.einheitMonat.empty()) diagramm::text(monat, t.einheitMonatX, 0, QString::fromStdString(t.einheitMonat));
    diagramm::tickBeschriftung(monat, rm, d.monat.schritt);
    diagramm::kaesten(monat, d.monat.kaesten);

    const BalkenRahmen rj = rahmenKuehlenJahr(n);
    diagramm::beginnen(jahr);
    diagramm::achsen(jahr, rj);
    // The annual title, when there is one, is drawn right-aligned.
    if (!t.jahrTitel.empty()) diagramm::textRechts(jahr, 83, 115, QString::fromStdString(t.jahrTitel));
    diagramm::ticks(jahr, rj);
    if (!t.einheitJahr.empty()) diagramm::text(jahr, t.einheitJahrX, 0, QString::fromStdString(t.einheitJahr));
    diagramm::tickBeschriftung(jahr, rj, d.jahr.schritt);
    diagramm::kaesten(jahr, d.jahr.kaesten);
}

// The captions are keyed by the object names set in the constructor.
Beschriftungen A_Kuehlen::englisch(const Model&) {
    return {{"Label1", "monthly average of overheated hours per day"},
            {"Label10", "cooling demand"},
            {"Label2", "cooling degree hours"}};
}

}  // namespace kelo
