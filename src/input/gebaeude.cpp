/*
 * Builds the building input window: seven value bars described by kBalken and placed by a local
 * table, two wall-type lists, four adjoining-wall check boxes around a plan sketch, and a
 * heat-storage picture. A bar's handler converts its position with the bar's scale into a model
 * field, writes the value label, keeps the set temperature below the overheating limit and
 * recalculates. The check boxes store their inverse in the model and switch the matching facade's
 * share bar in the windows window, found through app. Eingaben_anzeigen pushes the model into the
 * controls, and showCapacity draws the computed capacity texts and sizes the weight shapes.
 */
#include "input/gebaeude.h"

#include <QGroupBox>
#include <QPainter>
#include <cmath>

#include "app/app.h"
#include "core/eingaben.h"
#include "core/numbers.h"
#include "input/fenster.h"
#include "platform/controls.h"
#include "platform/units.h"

namespace kelo {

using namespace eingabe;

namespace {

// Per bar: object names of bar and label, the label's format pattern, bar range, large step, start
// position, model field, position scale and display factor.
struct BalkenDaten {
    const char *name, *label, *muster;
    int min, max, grosserSchritt, wert;
    float Model::*feld;
    Balkenskala skala;
    double anzeige;  // the label shows the model value times this
};
// Entries are indexed by the Balken values used in the handlers; WRG is stored as a fraction and
// shown times 100 as a whole percent.
const BalkenDaten kBalken[E_Gebaeude::AnzahlBalken] = {
    {"Troom_sb", "troom_anz", "#0.0", -100, 400, 20, 200, &Model::Ti, kZehntel, 1},
    {"Tueber_sb", "Tueber_anz", "#0.0", 100, 400, 10, 100, &Model::T_ueber, kZehntel, 1},
    {"intg_sb", "intg_anz", "#0.0", 0, 800, 10, 50, &Model::qi, kHalbe, 1},
    {"infiltration_sb", "infiltration_anz", "0.00", 0, 1000, 20, 60, &Model::n_inf, kHundertstel, 1},
    {"lw_sb", "lw_anz", "0.00", 0, 1000, 20, 60, &Model::n_mech, kHundertstel, 1},
    {"WRG_Sb", "WRG_anz", "0", 0, 100, 5, 0, &Model::eta_WRG, kHundertstel, 100},
    {"Klimaeffizienz_sb", "KlimaEffizienz_anz", "#0.0", 5, 80, 10, 25, &Model::Klimaeffizienz, kZehntel, 1},
};

// Per check box: object name, letter, position in the wall frame, model flag and the facade index
// passed to E_Fenster::Aussenwand.
struct WandDaten {
    const char *name, *caption;
    int x, y;
    int16_t Model::*aw;
    int fassade;  // of the windows window
};
// Indexed by the Wand values; west sits left and east right of the plan, which spans 804 to 1656
// twips.
const WandDaten kWand[4] = {
    {"awn_cb", "N", 1020, 210, &Model::aw_n, E_Fenster::Nord},
    {"aws_cb", "S", 1020, 1260, &Model::aw_s, E_Fenster::Sued},
    {"aww_cb", "W", 180, 720, &Model::aw_w, E_Fenster::West},
    {"awo_cb", "O", 1740, 720, &Model::aw_o, E_Fenster::Ost},
};

// Left edge of the weight picture in its frame; the body is 900 twips wide at most, the handle
// 400, both centred on the same axis.
constexpr int kGewichtX = 60;

// Row i is list position i and so the stored wall type; column 0 holds the German, column 1 the
// English name, and row 1 is the default.
const char* const kBauweise[3][2] = {{"Schwere Bauweise", "heavy construction"},
                                     {"Mittelschwere Bauweise", "medium construction"},
                                     {"Leichte Bauweise", "light construction"}};

// A grey shape of the weight picture: the largest square or circle that fits its rectangle,
// centred in it.
class Figur : public QWidget {
public:
    // Mouse events pass through the shape to the widgets beneath it.
    Figur(QWidget* parent, const QString& name, bool kreis) : QWidget(parent), kreis_(kreis) {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // One pixel is taken off so the pen's outline fits. Example: 60 × 20 pixels gives s = 19 and a
    // square at (20, 0); a shape with no height, as at build time, draws nothing.
    void paintEvent(QPaintEvent*) override {
        const int s = std::min(width(), height()) - 1;
        if (s <= 0) return;
        QPainter p(this);
        p.setPen(vbColor(0x00404040));
        p.setBrush(vbColor(0x00A0A0A0));
        const QRect r((width() - s - 1) / 2, (height() - s - 1) / 2, s, s);
        if (kreis_)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }

private:
    bool kreis_;
};

// The plan sketch of the building between the four boxes.
class Grundriss : public QWidget {
public:
    Grundriss(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Picture1")); }

protected:
    // QRect::bottom() is the last inner row, so the gap starts on the outer wall band and its 5
    // pixels match that band's thickness.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect aussen = rect().adjusted(4, 4, -5, -5);
        p.fillRect(aussen, vbColor(0x00606060));
        const QRect innen = aussen.adjusted(5, 5, -5, -5);
        p.fillRect(innen, vbColor(kWeiss));
        // Inner walls: one across, one half down; a door gap in the south wall.
        p.fillRect(QRect(innen.left(), innen.center().y() - 1, innen.width() * 3 / 5, 3), vbColor(0x00909090));
        p.fillRect(QRect(innen.center().x() + 6, innen.top(), 3, innen.height() / 2), vbColor(0x00909090));
        p.fillRect(QRect(innen.center().x() - 6, innen.bottom() + 1, 12, 5), vbColor(kWeiss));
    }
};

// The approximately-equal sign between the two internal-gain values (7 x 5 pixels).
class Ungefaehr : public QWidget {
public:
    Ungefaehr(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Picture2")); }

protected:
    // Two waves, at rows 0 and 3, each using columns 0 to 6, fill exactly the 7 × 5 pixels the
    // widget is given.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(vbColor(kSchwarz));
        for (int y : {0, 3}) {
            p.drawPoint(0, y + 1);
            p.drawLine(1, y, 2, y);
            p.drawPoint(3, y + 1);
            p.drawLine(4, y + 1, 5, y + 1);
            p.drawPoint(6, y);
        }
    }
};

// Rounds the value with sng before formatting it in the model's decimal character.
QString fmt(const Model& m, double v, const char* muster) {
    return QString::fromStdString(formatSingle(sng(v), muster, m.Dezimalzeichen));
}

}  // namespace

E_Gebaeude::E_Gebaeude(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("E_Gebaeude")) {
    bauen();
    // Load: both lists in the language of the run, each on the medium construction; the
    // selection runs its handler as a user's click would.
    const bool en = app.model().Sprache == "e";
    for (ListBox* l : {innen_, aussen_}) {
        l->clearList();
        // Each list receives the rows of kBauweise in order, so list position and table row always
        // agree.
        for (const auto& e : kBauweise) l->addItem(QString::fromUtf8(en ? e[1] : e[0]));
        l->setListIndex(1);
    }
}

void E_Gebaeude::bauen() {
    setWindowTitle(QStringLiteral("KELOmira - Gebäude"));
    fensterStil(this);

    // Per bar: its frame, the bar's x, y and width, and the label's x; the label shares the bar's
    // y.
    struct Platz {
        QWidget* rahmen;
        int x, y, breite, anzX;
    };
    auto* soll = rahmen(this, "Frame3", "Soll-Raumlufttemperatur", 120, 0, 2460, 735);
    beschriftung(soll, "Bezeichnung7", "°C", 2160, 360, 240, 225);
    auto* klima = rahmen(this, "Frame9", "Effizienzfaktor Klimaanlage", 2640, 0, 2520, 735);
    // The unit label is kept so the two small indices can be placed next to it.
    Label* kwh = bruchEinheit(klima, "Label8", "Line2", " kWh kWh", 1620, 180);
    // The indices stand at their designed place or, where the unit's text is wider, right
    // after it.
    for (auto [n, c, y] : {std::tuple{"Label9", "Kühl", 240}, std::tuple{"Label10", "Strom", 480}}) {
        Label* l = beschriftung(klima, n, c, 1980, y, 480, 180);
        l->setFont(vbFont(QStringLiteral("Small Fonts"), 6));
        hinterBeschriftung(l, kwh, 1);
    }
    auto* ueber = rahmen(this, "Frame7", "Überwärmungsgrenze", 120, 780, 5040, 855);
    beschriftung(ueber, "Label19", "Überwärmung bei einer Raumtemperatur größer als . . .", 120, 270, 4800, 225);
    beschriftung(ueber, "Label20", "°C", 4440, 540, 240, 225);
    auto* intern = rahmen(this, "Frame2", "Interne Gewinne", 120, 1680, 5040, 735);
    bruchEinheit(intern, "Bezeichnung19", "Line8", "kWh m² a", 2760, 180);
    auto* ungefaehr = new Ungefaehr(intern);
    // Position is converted from twips; the 7 × 5 size is pixels, matching what Ungefaehr paints.
    ungefaehr->setGeometry(tw(3330), tw(390), 7, 5);
    intg_anz2_ = inputLabel(intern, QStringLiteral("intg_anz2"), 3600, 300, 495, 255);
    intg_anz2_->setAlignment(Qt::AlignCenter);
    bruchEinheit(intern, "Label12", "Line5", "W m²", 4200, 180);
    auto* lueftung = rahmen(this, "Frame4", "Lüftung", 120, 2460, 5040, 1575);
    beschriftung(lueftung, "Label5", "Freie Lüftung:", 120, 270, 1800, 225);
    beschriftung(lueftung, "Label13", "1/h", 4440, 270, 360, 225);
    trennlinie(lueftung, "Line3", 120, 630, 4800);
    beschriftung(lueftung, "Label1", "Mechanische Lüftung:", 120, 780, 1800, 225);
    beschriftung(lueftung, "Bezeichnung15", "1/h", 4440, 780, 360, 225);
    beschriftung(lueftung, "Label4", "Wärmerückgewinnung:", 120, 1170, 1800, 225);
    beschriftung(lueftung, "Label6", "%", 4440, 1170, 360, 225);

    // Indexed like kBalken, so entry i places bar i and its label.
    const Platz platz[AnzahlBalken] = {
        {soll, 120, 330, 1440, 1620},       {ueber, 120, 510, 3600, 3840},
        {intern, 120, 300, 2040, 2220},     {lueftung, 1920, 240, 1920, 3900},
        {lueftung, 1920, 750, 1920, 3900},  {lueftung, 1920, 1140, 1920, 3900},
        {klima, 120, 330, 900, 1080},
    };
    for (int i = 0; i < AnzahlBalken; ++i) {
        const BalkenDaten& d = kBalken[i];
        const Platz& p = platz[i];
        sb_[i] = balken(p.rahmen, QString::fromLatin1(d.name), p.x, p.y, p.breite, d.min, d.max, d.wert,
                        d.grosserSchritt);
        anz_[i] = inputLabel(p.rahmen, QString::fromLatin1(d.label), p.anzX, p.y, 495, 255);
        anz_[i]->setAlignment(Qt::AlignCenter);
        const auto b = static_cast<Balken>(i);
        // The handler is connected after balken has set the start value, so building runs no
        // balken_Change.
        connect(sb_[i], &ScrollBar::Change, this, [this, b] { balken_Change(b); });
    }

    // The two wall-type frames take the outer margins and part of the gap between them, so
    // that their English captions fit.
    auto* aussen = rahmen(this, "Frame6", "Art der Außenwände", 60, 4080, 2550, 1035);
    aussen_ = new ListBox(aussen, QStringLiteral("Aussenwandart"));
    placeTw(aussen_, 120, 240, 2310, 675);
    auto* innen = rahmen(this, "Frame5", "Art der Innenwände", 2670, 4080, 2550, 1035);
    innen_ = new ListBox(innen, QStringLiteral("Innenwandart"));
    placeTw(innen_, 120, 240, 2310, 675);
    connect(aussen_, &ListBox::Click, this, [this] { Aussenwandart_Click(); });
    connect(innen_, &ListBox::Click, this, [this] { Innenwandart_Click(); });

    auto* wand = rahmen(this, "Frame1", "Wand gegen beheizt", 120, 5160, 2460, 1740);
    auto* plan = new Grundriss(wand);
    placeTw(plan, 804, 480, 852, 732);
    for (int i = 0; i < 4; ++i) {
        const WandDaten& d = kWand[i];
        aw_[i] = new CheckBox(QString::fromLatin1(d.caption), wand, QString::fromLatin1(d.name));
        placeTw(aw_[i], d.x, d.y, 540, 255);
        const auto w = static_cast<Wand>(i);
        connect(aw_[i], &CheckBox::Click, this, [this, w] { aw_Click(w); });
    }

    auto* traegheit = rahmen(this, "Traegheit", "Wärmespeicherung", 2700, 5160, 2460, 1740);
    // The weight stands on the line 1500 of the frame; its shapes are placed by showCapacity.
    gewicht1_ = new Figur(traegheit, QStringLiteral("Gewicht1"), false);
    gewicht2_ = new Figur(traegheit, QStringLiteral("Gewicht2"), true);
    // Both shapes start with no height and stay invisible until showCapacity sizes them.
    placeTw(gewicht1_, kGewichtX, 1500, 900, 0);
    placeTw(gewicht2_, kGewichtX + 250, 1500, 400, 0);
    trennlinie(traegheit, "Line_Boden", 0, 1500, 1020);
    auto* wirksam = rahmen(traegheit, "Frame8", "Wirksame ", 1020, 200, 1380, 1420);
    beschriftung(wirksam, "Label7", "Speicherfähigkeit", 60, 210, 1290, 225);
    cwirk_ = computedLabel(wirksam, QStringLiteral("Cwirk_anz"), 60, 540, 615, 255);
    cwirk_->setAlignment(Qt::AlignCenter);
    bruchEinheit(wirksam, "Label3", "Line_Cwirk", " Wh  m³ K", 720, 420);
    cges_ = computedLabel(wirksam, QStringLiteral("cges_anz"), 60, 1020, 615, 255);
    cges_->setAlignment(Qt::AlignCenter);
    bruchEinheit(wirksam, "Label2", "Line_cges", "kWh  K", 720, 900);
}

// Keys are object names; the north and south boxes keep their letters, while "O" becomes "E" for
// east.
Beschriftungen E_Gebaeude::englisch(const Model&) {
    return {
        {"Frame3", "indoor set temperature"},
        {"Frame4", "ventilation"},
        {"Label1", "mechanical ventilation"},
        {"Label5", "natural ventilation"},
        {"Label4", "heat recovery"},
        {"Frame2", "internal gains"},
        {"Frame7", "overheating"},
        {"Label19", "overheating starts at an indoor temperature larger than ..."},
        {"Frame5", "construction types of interior walls"},
        {"Frame6", "construction types of exterior walls"},
        {"Frame1", "wall against heated area"},
        {"aww_cb", "W"},
        {"awo_cb", "E"},
        {"Traegheit", "heat storage"},
        {"Frame8", "effective"},
        {"Label7", "heat capacity"},
        {"Frame9", "efficiency factor of air conditioning"},
        {"Label9", "cool"},
        {"Label10", "electr."},
    };
}

// --- Handlers ---

void E_Gebaeude::beschriftungSchreiben(Balken b) {
    // A factor of 1 shows the value unchanged; WRG 0.8 becomes 80. For internal gains the second
    // label converts annual kWh per m² to W per m² over 8760 hours: 25 gives 2.85, shown "2.9".
    const Model& m = app.model();
    const BalkenDaten& d = kBalken[b];
    const float wert = m.*d.feld;
    anz_[b]->setCaption(fmt(m, d.anzeige == 1 ? wert : sng(wert * d.anzeige), d.muster));
    if (b == Intg) intg_anz2_->setCaption(fmt(m, wert * 1000.0 / 8760.0, "#0.0"));
}

// Example: Ti 22.0 and T_ueber 22.0 while moving the set-point bar; Ti is not below the limit, so
// the bar goes to 219. The nested call writes the corrected value and recalculates, then this call
// recalculates again.
void E_Gebaeude::balken_Change(Balken b) {
    Model& m = app.model();
    const BalkenDaten& d = kBalken[b];
    m.geaendert = 1;
    m.*d.feld = balkenwert(d.skala, sb_[b]->value());
    beschriftungSchreiben(b);
    // The set-point stays one step below the overheating limit: the bar being moved is
    // pushed back, which runs this handler again for the corrected value.
    if (b == Troom && !(m.Ti < m.T_ueber))
        sb_[Troom]->setValue(roundHalfEven32(m.T_ueber * 10.0 - 1));
    else if (b == Tueber && !(m.T_ueber > m.Ti))
        sb_[Tueber]->setValue(roundHalfEven32(m.Ti * 10.0 + 1));
    app.Berechnen();
}

void E_Gebaeude::Aussenwandart_Click() {
    Model& m = app.model();
    m.geaendert = 1;
    // The list position is stored as the wall type, the same index kBauweise uses.
    m.Aussenwandart = static_cast<int16_t>(aussen_->listIndex());
    app.Berechnen();
}

void E_Gebaeude::Innenwandart_Click() {
    Model& m = app.model();
    m.geaendert = 1;
    m.Innenwandart = static_cast<int16_t>(innen_->listIndex());
    app.Berechnen();
}

void E_Gebaeude::aw_Click(Wand w) {
    Model& m = app.model();
    m.geaendert = 1;
    // A ticked box means a wall against heated space and stores 0; an unticked box stores 1.
    m.*kWand[w].aw = static_cast<int16_t>(1 - aw_[w]->value());
    anteilFreigeben(w);
    app.Berechnen();
}

// When app returns no window of that name, or one that is not an E_Fenster, nothing happens; an
// unticked box enables the facade's share.
void E_Gebaeude::anteilFreigeben(Wand w) {
    if (auto* f = qobject_cast<E_Fenster*>(app.fenster(QStringLiteral("E_Fenster"))))
        f->Aussenwand(kWand[w].fassade, aw_[w]->value() == 0);
}

// --- Transfer, new project, capacity ---

void E_Gebaeude::Eingaben_anzeigen() {
    // setzen moves each bar to the model value; bars whose position changes run their handler, and
    // the explicit label writes cover those that kept their position. The wall types are set last.
    Model& m = app.model();
    auto setzen = [&](Balken b) { sb_[b]->setValueChecked(balkenposition(kBalken[b].skala, m.*kBalken[b].feld)); };
    for (Balken b : {Troom, Intg, Infiltration, Lueftung, WRG}) setzen(b);
    for (Balken b : {Intg, Troom, Infiltration, Lueftung, WRG}) beschriftungSchreiben(b);
    for (Wand w : {WandN, WandS, WandW, WandO}) aw_[w]->setValue(1 - m.*kWand[w].aw);
    setzen(Tueber);
    setzen(Klimaeffizienz);
    // Bars that kept their value show the model too, and so do the windows window's share
    // controls and the wall-type lists, which a loaded project sets in the model.
    for (Balken b : {Tueber, Klimaeffizienz}) beschriftungSchreiben(b);
    for (Wand w : {WandN, WandS, WandW, WandO}) anteilFreigeben(w);
    innen_->setListIndex(m.Innenwandart);
    aussen_->setListIndex(m.Aussenwandart);
}

// Both lists go back to the medium construction, row 1 of kBauweise.
void E_Gebaeude::neues_Projekt() {
    innen_->setListIndex(1);
    aussen_->setListIndex(1);
}

// Example: top 800.4 and height 699.6 give boden 1500 and h1 700, so the body spans 800 to 1500;
// with h2 300 the handle spans 510 to 810, overlapping the body by 10.
void E_Gebaeude::showCapacity(const CapacityDisplay& c) {
    cwirk_->setCaption(QString::fromStdString(c.Cwirk_anz));
    cges_->setCaption(QString::fromStdString(c.cges_anz));
    // The shapes hold whole twips; the positions come from the heights they hold, so the
    // handle always overlaps the body by exactly 10 twips.
    const int h1 = static_cast<int>(std::lround(c.gewicht1Height));
    const int h2 = static_cast<int>(std::lround(c.gewicht2Height));
    const int boden = static_cast<int>(std::lround(c.gewicht1Top + c.gewicht1Height));
    placeTw(gewicht1_, kGewichtX, boden - h1, 900, h1);
    placeTw(gewicht2_, kGewichtX + 250, boden - h1 - h2 + 10, 400, h2);
}

}  // namespace kelo
