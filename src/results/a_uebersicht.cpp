/*
 * Builds the overview result window and draws its charts from the model. The two free functions
 * find their two pictures by object name in whatever window they are given and redraw both
 * pictures of a pair from scratch: clear, frame, month names, unit, tick labels, then bars. The
 * constructor lays out legend labels, five pictures, separator lines and the month buttons over
 * the temperature picture, then sets the model's chosen month to 7. ergebnisse_zeichnen and the
 * paint handlers redraw from the model. A month button writes MonatAuswahl into the model before
 * the temperature diagram is redrawn, and a click on that diagram opens A_Zoom modally.
 */
#include "results/a_uebersicht.h"
#include "results/tooltip.h"

#include <QFrame>

#include "app/app.h"
#include "core/uebersicht.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/diagramm.h"
#include "results/temperaturdiagramm.h"

namespace kelo {

namespace {
constexpr uint32_t kRot = 0x0000FF;
constexpr uint32_t kGelb = 0x00FFFF;
// The same two values as kFensterHintergrund and kFensterText in ergebnisfenster.h, which calls
// them the system's window background and window text.
constexpr uint32_t kFensterHintergrund = 0x80000005;
constexpr uint32_t kFensterText = 0x80000008;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Qt's findChild searches the window's children recursively by object name and returns nullptr
// when no PictureBox has that name.
PictureBox* bild(QWidget* fenster, const char* name) {
    return fenster->findChild<PictureBox*>(QString::fromLatin1(name));
}
}  // namespace

void MonatsbilanzZeichnen(QWidget* fenster, const Model& m) {
    PictureBox* p = bild(fenster, "Monatsbilanz");
    PictureBox* j = bild(fenster, "JahrBilanz");
    // Both pictures must exist or neither chart is drawn, so a window lacking one of the two names
    // gets no balance charts at all.
    if (!p || !j) return;

    // The order matters: beginnen clears the picture, so the frame, the month names at y = 124,
    // the ticks, the unit text and the tick labels all follow it.
    const BalkenRahmen r = rahmenMonat();
    diagramm::beginnen(p);
    diagramm::achsen(p, r);
    diagramm::monatsnamen(p, m, 124);
    diagramm::ticks(p, r);
    diagramm::text(p, 3, 0, qs(einheitMonatsbilanz(m.Sprache)));
    const Monatsbilanz b = monatsbilanz(m);
    diagramm::tickBeschriftung(p, r, b.schritt);
    // Months are indexed 1 to 12. In each column the heating bar takes x to x + 8 and the cooling
    // bar x + 10 to x + 18, e.g. 40–48 and 50–58 for x = 40. Each bar is drawn only where its flag
    // in the balance is set.
    for (int i = 1; i <= 12; ++i) {
        const double x = monatLinks(i);
        if (b.heizBalken[i]) diagramm::balken(p, r, x, x + 8, b.heiz[i], b.schritt, kRot);
        if (b.kuehlBalken[i]) diagramm::balken(p, r, x + 10, x + 18, b.kuehl[i], b.schritt, kBlau);
    }

    const BalkenRahmen rj = rahmenJahr();
    diagramm::beginnen(j);
    diagramm::achsen(j, rj);
    // The annual caption ends at x = 83 with its top at y = 124, level with the month names of the
    // monthly chart.
    diagramm::textRechts(j, 83, 124, qs(m.Text_Jahresbilanz));
    diagramm::ticks(j, rj);
    diagramm::text(j, 5, 0, QString::fromUtf8(einheitJahrbilanz()));
    const Jahrbilanz jb = jahrbilanz(m);
    diagramm::tickBeschriftung(j, rj, jb.schritt);
    // Both bars are drawn whatever their value: a zero is a line on the base.
    diagramm::balken(j, rj, 35, 55, jb.heiz, jb.schritt, kRot);
    // The annual bars are 20 wide (35–55 and 60–80) with a 5-pixel gap between them, both scaled
    // by the same step jb.schritt.
    diagramm::balken(j, rj, 60, 80, jb.kuehl, jb.schritt, kBlau);
}

void UeberGrafikZeichnen(QWidget* fenster, const Model& m) {
    PictureBox* p = bild(fenster, "UeberGrafik");
    PictureBox* j = bild(fenster, "UeberJahr");
    if (!p || !j) return;
    // Parts run from the bottom up: heating hours, zero-energy hours, overheating hours. stapel
    // draws them as overlapping boxes from the top down.
    auto teile = [](const Stunden& s) {
        return std::vector<std::pair<double, uint32_t>>{{s.heiz, kRot}, {s.null, kGelb}, {s.ueber, kBlau}};
    };

    // The hours charts use a frame with kStundenIntervalle ticks, and their own fixed steps per
    // month and per year, not a step derived from the data.
    const BalkenRahmen r = rahmenMonat(kStundenIntervalle);
    diagramm::beginnen(p);
    diagramm::achsen(p, r);
    diagramm::monatsnamen(p, m, 123);
    diagramm::ticks(p, r);
    diagramm::text(p, 10, 0, qs(einheitStundenMonat(m.Sprache)));
    diagramm::tickBeschriftung(p, r, kStundenSchrittMonat);
    for (int i = 1; i <= 12; ++i)
        diagramm::stapel(p, r, monatLinks(i), monatLinks(i) + 18, kStundenSchrittMonat, teile(stundenMonat(m, i)));

    // The annual sum is taken before the annual picture is cleared.
    const Stunden summe = stundenJahr(m);
    const BalkenRahmen rj = rahmenJahr(kStundenIntervalle);
    diagramm::beginnen(j);
    diagramm::achsen(j, rj);
    const QString jahressumme = qs(textJahressumme(m.Sprache));
    // The caption's left edge comes from the picture's linksImBild for 22 and this text. Its top
    // is at y = 123, like the month names of the monthly hours chart.
    diagramm::text(j, j->linksImBild(22, jahressumme), 123, jahressumme);
    diagramm::ticks(j, rj);
    diagramm::text(j, 10, 0, qs(einheitStundenJahr(m.Sprache)));
    diagramm::tickBeschriftung(j, rj, kStundenSchrittJahr);
    // The annual stack spans x = 45 to 70.
    diagramm::stapel(j, rj, 45, 70, kStundenSchrittJahr, teile(summe));
}

// The object name "A_Uebersicht" is the one A_Zoom passes to app.vorhanden to find this window.
A_Uebersicht::A_Uebersicht(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("A_Uebersicht")) {
    setWindowTitle(QStringLiteral("Übersicht"));
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(kFensterHintergrund));
    setPalette(pal);
    // Sizes and positions in this constructor are plain pixels, not the twips used by the helpers
    // in ergebnisfenster.
    resize(440, 502);

    // Legend labels are bordered, centred and kept on one line.
    auto legende = [&](const char* name, const char* text, QRect g, uint32_t vorne, uint32_t hinten) {
        auto* l = new Label(QString::fromUtf8(text), this, QString::fromLatin1(name));
        l->setForeColor(vorne);
        l->setBackColor(hinten);
        l->setBorder(true);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(false);
        l->setGeometry(g);
        return l;
    };
    Label9 = legende("Label9", " Heizwärmebedarf", QRect(8, 2, 214, 17), kWeiss, kRot);
    // Label9 alone gets a smaller Arial font, set after the label is created.
    Label9->setFont(vbFont(QStringLiteral("Arial"), 7.5));
    Label1 = legende("Label1", "Kühlbedarf", QRect(221, 2, 213, 17), kWeiss, kBlau);

    auto bildAnlegen = [&](const char* name, QRect g, uint32_t hinten) {
        auto* p = new PictureBox(this, QString::fromLatin1(name));
        p->setGeometry(g);
        p->foreColor = kFensterText;
        p->setBackColor(hinten);
        return p;
    };
    Monatsbilanz = bildAnlegen("Monatsbilanz", QRect(8, 20, 332, 142), kFensterHintergrund);
    // JahrBilanz is the only picture on kWeiss; the others use the window background.
    JahrBilanz = bildAnlegen("JahrBilanz", QRect(344, 20, 90, 142), kWeiss);

    auto linie = [&](const char* name, QRect g, QFrame::Shape form) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(form);
        f->setFrameShadow(QFrame::Plain);
        f->setGeometry(g);
    };
    linie("Line12", QRect(0, 163, 440, 1), QFrame::HLine);

    Label32 = legende("Label32", "Heizstunden", QRect(8, 165, 143, 17), kWeiss, kRot);
    Label01 = legende("Label01", "Nullenergiestunden", QRect(150, 165, 143, 17), kSchwarz, kGelb);
    Label02 = legende("Label02", "Kühlstunden", QRect(291, 165, 143, 17), kWeiss, kBlau);
    UeberGrafik = bildAnlegen("UeberGrafik", QRect(8, 183, 332, 142), kFensterHintergrund);
    UeberJahr = bildAnlegen("UeberJahr", QRect(344, 183, 90, 142), kFensterHintergrund);
    linie("Line13", QRect(0, 326, 440, 1), QFrame::HLine);

    Temperaturen = bildAnlegen("Temperaturen", QRect(8, 328, 426, 171), kFensterHintergrund);
    Temperaturen->setBorder(PictureBox::Border::Single);
    Temperaturen->setDrawFont(vbFont(QStringLiteral("Arial"), 8.25));
    Temperaturen->setCursor(lupenCursor());
    linie("Line1", QRect(0, 0, 1, 502), QFrame::VLine);

    // Index 0 is unused, so month i reads links[i] and breiten[i]. Months 1–8 get 36 pixels and
    // 9–12 get 37, so month 12 spans 388 to 425 inside the 426-wide picture.
    const std::array<int, 13> links = {0, 0, 35, 70, 105, 140, 175, 210, 245, 280, 316, 352, 388};
    std::array<int, 13> breiten{};
    for (int i = 1; i <= 12; ++i) breiten[i] = i <= 8 ? 36 : 37;
    // The buttons sit on the temperature picture and report their month index to
    // Monatsbutton_Click.
    monate = std::make_unique<MonatsKnoepfe>(Temperaturen, links, breiten, [this](int i) { Monatsbutton_Click(i); });

    connect(Temperaturen, &PictureBox::Click, this, [this] { Temperaturen_Click(); });

    // Tooltips are bound only to the four bar-chart pictures, not to the temperature diagram.
    tooltip = new ChartTooltip(app, this, 2955, true);
    tooltip->verbinden(Monatsbilanz, TipBild::UebersichtMonatsbilanz);
    tooltip->verbinden(JahrBilanz, TipBild::UebersichtJahrBilanz);
    tooltip->verbinden(UeberGrafik, TipBild::UeberGrafik);
    tooltip->verbinden(UeberJahr, TipBild::UeberJahr);

    // Load: the diagram starts on July, where the highlight already lies.
    app.model().MonatAuswahl = 7;
}

A_Uebersicht::~A_Uebersicht() = default;

void A_Uebersicht::ergebnisse_zeichnen() {
    const Model& m = app.model();
    // Visibility is checked before each of the three drawings, so a hidden window draws nothing.
    if (Visible()) MonatsbilanzZeichnen(this, m);
    if (Visible()) UeberGrafikZeichnen(this, m);
    if (Visible()) TemperaturDiagrammZeichnen(Temperaturen);
}

void A_Uebersicht::Monatsbutton_Click(int index) {
    // Indices outside 1 to 12 are ignored, leaving the model and the marked button unchanged.
    if (index < 1 || index > 12) return;
    // The model is updated before the redraw, because the diagram is drawn from the model.
    app.model().MonatAuswahl = static_cast<int16_t>(index);
    monate->markieren(index);
    TemperaturDiagrammZeichnen(Temperaturen);
}

// The kelo:: qualifier calls the free function of the same name instead of recursing into this
// member.
void A_Uebersicht::TemperaturDiagrammZeichnen(PictureBox* schirm) { kelo::TemperaturDiagrammZeichnen(schirm, app.model()); }

void A_Uebersicht::Temperaturen_Click() { app.modalZeigen(QStringLiteral("A_Zoom")); }

void A_Uebersicht::Monatsbilanz_Paint() { MonatsbilanzZeichnen(this, app.model()); }
// Either picture of the balance pair repaints both pictures.
void A_Uebersicht::JahrBilanz_Paint() { MonatsbilanzZeichnen(this, app.model()); }
void A_Uebersicht::UeberGrafik_Paint() { UeberGrafikZeichnen(this, app.model()); }
void A_Uebersicht::Temperaturen_Paint() { TemperaturDiagrammZeichnen(Temperaturen); }

// Pairs of control name and English caption. The twelve month buttons, named "Monatsbutton(k)",
// take the model's short month names.
Beschriftungen A_Uebersicht::englisch(const Model& m) {
    Beschriftungen b = {
        {"Label9", "heat energy demand"}, {"Label1", "cooling demand"},   {"Label32", "heating hours"},
        {"Label01", "zero energy hours"}, {"Label02", "cooling hours"},
    };
    for (int k = 1; k <= 12; ++k)
        b.push_back({QStringLiteral("Monatsbutton(%1)").arg(k), QString::fromStdString(m.Monate(k).Kurzname)});
    return b;
}

}  // namespace kelo
