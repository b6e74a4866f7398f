/*
 * Builds the windows input window from two tables, kFassade for the four facades and kFamilie for
 * the five bar families, so one loop creates every share row and every facade panel. Each handler
 * turns a control's position into a model field through member pointers, refreshes the value
 * label, recomputes the window U and runs app.Berechnen. In the same-windows mode the south
 * panel's changes are copied to north, east and west by moving their bars, which re-enters the
 * same handlers. The counter codeSetzt_, raised by CodeSetzt guards, marks moves made by code so
 * they leave the glazing lists alone. Eingaben_anzeigen pushes the model into the controls and
 * showWindowLabels writes computed results back.
 */
#include "input/fenster.h"

#include <QFontMetrics>
#include <algorithm>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <optional>

#include "app/app.h"
#include "core/eingaben.h"
#include "core/numbers.h"
#include "platform/controls.h"
#include "platform/units.h"

namespace kelo {

namespace eingabe {

// Auto-fill is switched on so that the Window colour set in the copied palette is actually painted
// behind the children; the palette is changed on a copy and written back as a whole.
void fensterStil(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, vbColor(kWeiss));
    w->setPalette(pal);
    w->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
}

// The object name set here is the same string the englisch() tables list next to the English
// caption, so frames built with equal names share one entry.
QGroupBox* rahmen(QWidget* parent, const char* name, const char* titel, int x, int y, int breite, int hoehe) {
    auto* g = new QGroupBox(QString::fromUtf8(titel), parent);
    g->setObjectName(QString::fromLatin1(name));
    placeTw(g, x, y, breite, hoehe);
    return g;
}

// Word wrap stays off so that the caption remains one line inside its twip box, however narrow
// that box is.
Label* beschriftung(QWidget* parent, const char* name, const char* text, int x, int y, int breite, int hoehe) {
    auto* l = new Label(QString::fromUtf8(text), parent, QString::fromLatin1(name));
    l->setWordWrap(false);
    placeTw(l, x, y, breite, hoehe);
    return l;
}

// The small step is always 1 and the bar height always 255 twips; only the range, start value and
// large step vary between callers.
ScrollBar* balken(QWidget* parent, const QString& name, int x, int y, int breite, int min, int max, int wert,
                  int grosserSchritt) {
    auto* sb = new ScrollBar(Qt::Horizontal, parent, name);
    sb->setup(min, max, 1, grosserSchritt);
    sb->setValue(wert);
    placeTw(sb, x, y, breite, 255);
    return sb;
}

// Worked case: " W   m² K" trims to "W   m² K", its first space lies at index 1, so oben is "W"
// and unten is "m² K". The width is the larger advance of " W" and "m² K" plus 4 pixels. A text
// without a space puts it all in oben and leaves unten empty. The position is converted from
// twips, but width and height are already pixels.
Label* bruchEinheit(QWidget* parent, const char* name, const char* linie, const char* text, int x, int y) {
    const QString t = QString::fromUtf8(text);
    const QString s = t.trimmed();
    const int leer = s.indexOf(QLatin1Char(' '));
    const QString oben = leer < 0 ? s : s.left(leer), unten = leer < 0 ? QString() : s.mid(leer).trimmed();
    auto* l = new Label(t, parent, QString::fromLatin1(name));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Just wide enough for the wider of the two lines, so the caption breaks after its first word.
    const QFontMetrics fm(l->font());
    const int breite = std::max(fm.horizontalAdvance(QStringLiteral(" ") + oben), fm.horizontalAdvance(unten)) + 4;
    const int zeile = fm.height();
    l->setGeometry(tw(x), tw(y), breite, 2 * zeile + 2);
    auto* strich = new QFrame(parent);
    strich->setObjectName(QString::fromLatin1(linie));
    strich->setFrameShape(QFrame::HLine);
    // The one-pixel line sits exactly one text line below the label's top, between the numerator
    // and the denominator.
    strich->setGeometry(tw(x), tw(y) + zeile, breite, 1);
    return l;
}

// Only the width is converted from twips; the height is always one pixel, and auto-fill makes the
// palette colour visible.
QFrame* trennlinie(QWidget* parent, const char* name, int x, int y, int breite) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, vbColor(0x00C0C0C0));
    f->setPalette(pal);
    f->setGeometry(tw(x), tw(y), tw(breite), 1);
    return f;
}

}  // namespace eingabe

using namespace eingabe;

namespace {

// Per facade (in the order of the facade buttons: north, south, east, west).
struct FassadenDaten {
    char buchstabe;
    const char *name, *rahmen, *rahmenTitel, *zeilenLabel;
    int zeileY;
    // Member pointers let one handler serve any facade: f is the whole-percent window share and
    // typ the selected glazing list index.
    int16_t Model::*f;
    int16_t Model::*typ;
    float Model::*g, Model::*Ug, Model::*Uf, Model::*Uw, Model::*ra, Model::*versch;
    // Names of the panel's row captions, in the order of the bar families.
    const char* zeilenNamen[5];
};
// Indexed by the Fassade enum (Nord 0, Sued 1, Ost 2, West 3); the share rows stand 360 twips
// apart, from 480 down to 1560.
const FassadenDaten kFassade[4] = {
    {'n', "Nord", "Frame_Nord", "Nord", "Label64", 480, &Model::fn, &Model::typ_n, &Model::g_n, &Model::Ug_n,
     &Model::Uf_n, &Model::Uw_n, &Model::ra_n, &Model::versch_n,
     {"Label46", "Label17", "Label45", "Label37", "Label36"}},
    {'s', "Süd", "Frame_Sued", "Fenstertyp", "Label58", 840, &Model::fs, &Model::typ_s, &Model::g_s, &Model::Ug_s,
     &Model::Uf_s, &Model::Uw_s, &Model::ra_s, &Model::versch_s,
     {"Label7", "Label35", "Label14", "Label30", "Label31"}},
    {'o', "Ost", "Frame_Ost", "Ost", "Label49", 1200, &Model::fo, &Model::typ_o, &Model::g_o, &Model::Ug_o,
     &Model::Uf_o, &Model::Uw_o, &Model::ra_o, &Model::versch_o,
     {"Label44", "Label52", "Label47", "Label56", "Label57"}},
    {'w', "West", "Frame_West", "West", "Label41", 1560, &Model::fw, &Model::typ_w, &Model::g_w, &Model::Ug_w,
     &Model::Uf_w, &Model::Uw_w, &Model::ra_w, &Model::versch_w,
     {"Label62", "Label59", "Label63", "Label72", "Label73"}},
};

// The bar families: name prefix, caption, row, range, unit and how the value is stored.
struct FamilienDaten {
    // The prefix builds the controls' names with name(), e.g. "kfg" for the east facade's bar
    // gives "kfgo_sb".
    const char *praefix, *zeile, *einheit;
    // max is the upper bound of the family's bars; every family bar starts at 0, opens at position
    // 20 and has a large step of 5.
    int y, max;
    // A pointer to a FassadenDaten member that itself points into Model, so
    // m.*(kFassade[f].*kFamilie[k].feld) picks one value: Ost with Rahmen gives &FassadenDaten::Uf
    // and so &Model::Uf_o.
    float Model::*FassadenDaten::*feld;
};
// The order must equal the Familie enum, because kFamilie[k], pa.sb[k] and pa.anz[k] are all
// indexed by it.
const FamilienDaten kFamilie[5] = {
    {"kfg", "U-Wert Glas", "W/(m² K)", 1500, 600, &FassadenDaten::Ug},
    {"kfr", "U-Wert Rahmen", "W/(m² K)", 1770, 600, &FassadenDaten::Uf},
    {"gf", "g-Wert", "", 2040, 100, &FassadenDaten::g},
    {"ra", "Rahmenanteil", "%", 2520, 100, &FassadenDaten::ra},
    {"versch", "Verschattung", "%", 2790, 100, &FassadenDaten::versch},
};

// Copying order of the south facade's changes.
constexpr int kAndere[3] = {E_Fenster::Nord, E_Fenster::Ost, E_Fenster::West};

// Joins prefix, facade letter and suffix: name("f", Ost, "_sb") gives "fo_sb", name("Prozent_",
// Nord, "") gives "Prozent_n".
QString name(const char* praefix, int fassade, const char* suffix) {
    return QString::fromLatin1(praefix) + QLatin1Char(kFassade[fassade].buchstabe) + QString::fromLatin1(suffix);
}

// Counts a code path that moves bars for the program.
struct CodeSetzt {
    // Counting rather than a flag lets guards nest: Eingaben_anzeigen holds one while it calls
    // fenster_typ_Click, which holds a second, and the counter falls back to zero only after both
    // scopes end.
    explicit CodeSetzt(int& z) : z_(z) { ++z_; }
    ~CodeSetzt() { --z_; }
    // Holds a reference, so a guard must never outlive the counter it was given.
    int& z_;
};

}  // namespace

// bauen must run first because it creates the list boxes. The north list is filled from the
// glazing table and the other three copy its entries by position, so all four lists hold the same
// items in the same order, which the index copying between lists relies on.
E_Fenster::E_Fenster(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("E_Fenster")) {
    bauen();
    // Load: the lists get the glazing types in the language of the run; none is selected.
    for (Panel& pa : p_) pa.typ->clearList();
    const bool en = app.model().Sprache == "e";
    for (int i = 0; i < kVerglasungen; ++i)
        p_[Nord].typ->addItem(QString::fromUtf8(en ? verglasung(i).englisch : verglasung(i).deutsch));
    for (int i = 0; i < kVerglasungen; ++i)
        for (int f : {Sued, Ost, West}) p_[f].typ->addItem(p_[Nord].typ->list(i));
}

void E_Fenster::bauen() {
    setWindowTitle(QStringLiteral("KELOmira - Fenster"));
    fensterStil(this);

    auto* oben = rahmen(this, "Frame10", "Fensterflächen", 120, 0, 5055, 1935);
    beschriftung(oben, "Label16", "   Wandanteil   Fensterfläche", 960, 240, 3600, 225);
    for (int f = 0; f < 4; ++f) {
        const FassadenDaten& d = kFassade[f];
        Panel& pa = p_[f];
        const int y = d.zeileY;
        beschriftung(oben, d.zeilenLabel, d.name, 360, y + 30, 600, 225);
        // The share bar runs from 0 to 100 percent, opens at 5 and moves in large steps of 5.
        pa.f_sb = balken(oben, name("f", f, "_sb"), 960, y, 2175, 0, 100, 5, 5);
        pa.f_anz = inputLabel(oben, name("f", f, "_anz"), 3240, y, 495, 255);
        pa.f_anz->setAlignment(Qt::AlignCenter);
        // The area label holds the largest window area the bars allow, 2500.0 m².
        beschriftung(oben, qPrintable(name("Prozent_", f, "")), "% =", 3780, y + 30, 330, 225);
        // This name breaks the name() pattern: "f_" plus the letter plus "f_anz", e.g. "f_nf_anz",
        // the same names as the WindowLabels members that showWindowLabels reads.
        pa.f_f_anz = inputLabel(oben, QStringLiteral("f_") + QLatin1Char(d.buchstabe) + QStringLiteral("f_anz"),
                                4125, y, 630, 255);
        beschriftung(oben, qPrintable(name("Flaeche_", f, "")), "m²", 4800, y + 30, 240, 225);
        // The handler is connected only after balken has set the start value, so building fires no
        // anteil_Change.
        connect(pa.f_sb, &ScrollBar::Change, this, [this, f] { anteil_Change(f); });
    }

    auto* modus = rahmen(this, "Frame9", "", 120, 1920, 5055, 735);
    option_[0] = new OptionButton(QStringLiteral("Gleiche Fenster an allen Fassaden"), modus,
                                  QStringLiteral("Option1(0)"));
    placeTw(option_[0], 240, 180, 4695, 255);
    option_[1] = new OptionButton(QStringLiteral("Fenstereigenschaften für jede Fassade individuell"), modus,
                                  QStringLiteral("Option1(1)"));
    placeTw(option_[1], 240, 450, 4695, 255);
    // Same windows is the default mode, matching panelBauen, which leaves only the south panel
    // visible, and the facade buttons, which start hidden.
    option_[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) connect(option_[i], &OptionButton::Click, this, [this, i] { Option1_Click(i); });

    for (int f = 0; f < 4; ++f) panelBauen(f);
    // The facade buttons lie over the panels' top edge.
    for (int f = 0; f < 4; ++f) {
        auto* k = new QPushButton(QString::fromUtf8(kFassade[f].name), this);
        k->setObjectName(QStringLiteral("Command_HR(%1)").arg(f));
        // Buttons start at 120, 1380, 2640 and 3900 twips, each 1275 wide, so neighbours overlap
        // by 15 twips; at 2700 they reach into the panels, which begin at 2760.
        placeTw(k, 120 + 1260 * f, 2700, 1275, 255);
        k->setFocusPolicy(Qt::ClickFocus);
        // Only the individual mode shows them, through Option1_Click.
        k->hide();
        // The panels were created earlier, and raise keeps these buttons stacked above the frames
        // they overlap.
        k->raise();
        p_[f].knopf = k;
        connect(k, &QPushButton::clicked, this, [this, f] { Command_HR_Click(f); });
    }

    // einheit has three cases: a text gives a plain unit label, an empty text gives none, and
    // nullptr gives the fraction W over m² K through bruchEinheit.
    struct Ergebnis {
        const char *rahmenName, *titel, *label;
        int x, y;
        const char* einheit;
    };
    const Ergebnis erg[4] = {
        {"Frame6", "Gesamtfläche aller Fenster", "f_gf_anz", 120, 6000, "m²"},
        {"Frame5", "Glasfläche aller Fenster", "f_vf_anz", 2700, 6000, "m²"},
        {"Frame7", "mittlerer U-Wert aller Fenster", "kf_anz", 120, 6720, nullptr},
        {"Frame8", "mittlerer g-Wert aller Fenster", "gfm_anz", 2700, 6720, ""},
    };
    for (int i = 0; i < 4; ++i) {
        const Ergebnis& e = erg[i];
        auto* r = rahmen(this, e.rahmenName, e.titel, e.x, e.y, 2460, 735);
        Label* l = computedLabel(r, QString::fromLatin1(e.label), 600, 300, 1095, 285);
        l->setAlignment(Qt::AlignCenter);
        // ergebnis_ takes the order of erg, which is the order showWindowLabels fills: total area,
        // glazing area, U-value, g-value.
        ergebnis_[i] = l;
        if (e.einheit && *e.einheit)
            beschriftung(r, qPrintable(QStringLiteral("Einheit_") + QString::fromLatin1(e.label)), e.einheit, 1800,
                         330, 400, 225);
        else if (!e.einheit)
            bruchEinheit(r, "Label_kf_Einheit", "Line_kf_Einheit", " W   m² K", 1800, 225);
    }
}

// All four panel frames share one rectangle, so they stack and visibility alone decides which one
// is seen.
void E_Fenster::panelBauen(int f) {
    const FassadenDaten& d = kFassade[f];
    Panel& pa = p_[f];
    pa.rahmen = rahmen(this, d.rahmen, d.rahmenTitel, 120, 2760, 5055, 3195);
    pa.rahmen->setVisible(f == Sued);
    pa.typ = new ListBox(pa.rahmen, name("fenster", f, "_typ"));
    placeTw(pa.typ, 120, 240, 4815, 1035);
    connect(pa.typ, &ListBox::Click, this, [this, f] { fenster_typ_Click(f); });
    for (int k = 0; k < 5; ++k) {
        const FamilienDaten& fa = kFamilie[k];
        beschriftung(pa.rahmen, d.zeilenNamen[k], fa.zeile, 120, fa.y + 30, 1200, 225);
        // Every family bar starts at 0, opens at 20 and uses a large step of 5; only the upper
        // bound comes from the family.
        pa.sb[k] = balken(pa.rahmen, name(fa.praefix, f, "_sb"), 1320, fa.y, 2175, 0, fa.max, 20, 5);
        pa.anz[k] = inputLabel(pa.rahmen, name(fa.praefix, f, "_anz"), 3585, fa.y, 585, 255);
        pa.anz[k]->setAlignment(Qt::AlignCenter);
        // The g-value family has an empty unit and so gets no unit label.
        if (*fa.einheit)
            beschriftung(pa.rahmen, qPrintable(name(fa.praefix, f, "_Einheit")), fa.einheit, 4200, fa.y + 30, 800,
                         225);
        const auto familie = static_cast<Familie>(k);
        connect(pa.sb[k], &ScrollBar::Change, this, [this, f, familie] { wert_Change(f, familie); });
    }
    // The separator at 2400 twips lies between the g-value row at 2040 and the frame-fraction row
    // at 2520.
    trennlinie(pa.rahmen, qPrintable(name("Linie_", f, "")), 0, 2400, 5055);
}

// The model argument is not read. The fixed pairs map object names to English captions; the loops
// add 20 more, one per panel row caption, with the same English row text for every facade.
Beschriftungen E_Fenster::englisch(const Model&) {
    Beschriftungen b = {
        {"Frame10", "window areas"},
        {"Label16", "fraction of wall    window area"},
        {"Label64", "north"},
        {"Command_HR(0)", "north"},
        {"Label58", "south"},
        {"Command_HR(1)", "south"},
        {"Label49", "east"},
        {"Command_HR(2)", "east"},
        {"Label41", "west"},
        {"Command_HR(3)", "west"},
        {"Option1(0)", "the same windows at all facades"},
        {"Option1(1)", "window properties individual for every facade"},
        {"Frame_Sued", "window type"},
        {"Frame6", "total area of all windows"},
        {"Frame5", "glazing area of all windows"},
        {"Frame7", "mean U-value of all windows"},
        {"Frame8", "mean g-value of all windows"},
    };
    const char* const zeilen[5] = {"U-value glazing", "U-value frame", "g-value", "fraction of frame", "shading"};
    for (int k = 0; k < 5; ++k)
        for (int f : {Nord, West, Ost, Sued})
            b.push_back({QString::fromLatin1(kFassade[f].zeilenNamen[k]), QString::fromLatin1(zeilen[k])});
    return b;
}

// The mode is read from the first option button, not from the model's gleicheFenster, which
// Option1_Click writes and Eingaben_anzeigen compares against.
bool E_Fenster::gleicheFenster() const { return option_[0]->value(); }

// --- Handlers ---

void E_Fenster::anteil_Change(int f) {
    // The share is stored per facade in both modes and is never copied; the label shows it as a
    // whole number in the model's decimal character, then the whole project is recalculated.
    Model& m = app.model();
    m.geaendert = 1;
    m.*kFassade[f].f = static_cast<int16_t>(p_[f].f_sb->value());
    p_[f].f_anz->setCaption(QString::fromStdString(formatPattern(m.*kFassade[f].f, "##0", m.Dezimalzeichen)));
    app.Berechnen();
}

// The chosen index becomes the facade's typ, verglasungEintragen receives the facade's Ug, g and
// Uf fields with that index, and the three bars are then moved to whatever those fields hold.
void E_Fenster::fenster_typ_Click(int f) {
    Model& m = app.model();
    const FassadenDaten& d = kFassade[f];
    Panel& pa = p_[f];
    // The guard marks every bar moved below as moved by code, so wert_Change never switches this
    // list to the other-glazing entry meanwhile.
    const CodeSetzt code(codeSetzt_);
    m.geaendert = 1;
    const int i = pa.typ->listIndex();
    m.*d.typ = static_cast<int16_t>(i);
    verglasungEintragen(i, m.*d.Ug, m.*d.g, m.*d.Uf);
    {
        // One full recalculation for the whole choice: the bars' handlers compute only the
        // geometry meanwhile. The guard gives back the flag an outer writer holds.
        std::optional<Laden> busy;
        if (Visible()) busy.emplace(m);
        // A model value beyond its bar's range (only from a foreign file) leaves that bar.
        pa.sb[Glas]->setValueChecked(balkenposition(kHundertstel, m.*d.Ug));
        pa.sb[Rahmen]->setValueChecked(balkenposition(kHundertstel, m.*d.Uf));
        pa.sb[GWert]->setValueChecked(balkenposition(kHundertstel, m.*d.g));
    }
    // The labels are written from the model after the block, so they are right even for bars whose
    // position did not change and therefore fired no handler.
    for (Familie k : {Glas, Rahmen, GWert}) wertAnzeigen(f, k);
    // Also when no bar moved, the window U follows the facade's values (it is not kept in
    // the project file, so a loaded project needs it computed here).
    Uw_berechnen(f);
    const bool gleich = gleicheFenster();
    // In the same-windows mode the south choice passes its index to the other three lists; north,
    // east and west choices recalculate only in the individual mode, so the south one recalculates
    // once for all four.
    if (f == Sued && gleich)
        for (int o : {Nord, West, Ost}) p_[o].typ->setListIndex(i);
    if (f == Sued || !gleich) app.Berechnen();
}

// Every family converts its bar position with kHundertstel. Only glazing U, frame U and frame
// fraction enter the window U, so only they recompute it; g-value and shading do not.
void E_Fenster::wert_Change(int f, Familie k) {
    Model& m = app.model();
    Panel& pa = p_[f];
    m.geaendert = 1;
    const int v = pa.sb[k]->value();
    float& feld = m.*(kFassade[f].*kFamilie[k].feld);
    feld = balkenwert(kHundertstel, v);
    wertAnzeigen(f, k);
    if (k == Glas || k == Rahmen || k == Rahmenanteil) Uw_berechnen(f);
    // A bar the user moves holds the focus; its list then no longer names a glazing type.
    if (k <= GWert && Visible() && codeSetzt_ == 0 && aktiverWertGleich(v)) pa.typ->setListIndex(kSonstigeVerglasung);
    kopierenUndRechnen(f, k);
}

// Copying uses setValue, which runs the target bar's handler, wert_Change(o, k); that call reaches
// this method with a non-south facade in the same-windows mode and does nothing more, so the
// south's single Berechnen comes after all three copies.
void E_Fenster::kopierenUndRechnen(int f, Familie k) {
    const bool gleich = gleicheFenster();
    if (f == Sued) {
        if (gleich)
            for (int o : kAndere) p_[o].sb[k]->setValue(p_[Sued].sb[k]->value());
        app.Berechnen();
    } else if (!gleich) {
        app.Berechnen();
    }
}

// Frame fraction and shading are stored as fractions and shown times 100 with "##0", so 0.25 reads
// "25"; the other families show two decimals, so 1.1 reads "1.10", each with the model's decimal
// character.
void E_Fenster::wertAnzeigen(int f, Familie k) {
    const Model& m = app.model();
    const float feld = m.*(kFassade[f].*kFamilie[k].feld);
    const bool prozent = k == Rahmenanteil || k == Verschattung;
    p_[f].anz[k]->setCaption(QString::fromStdString(
        prozent ? formatSingle(sng(feld * 100.0), "##0", m.Dezimalzeichen) : formatSingle(feld, "0.00", m.Dezimalzeichen)));
}

// The U-values come from the bar positions and the frame fraction from the model. Example: glazing
// bar 110, frame bar 150, ra 0.3 gives 0.7 × 1.10 + 1.50 × 0.3 = 1.22.
void E_Fenster::Uw_berechnen(int f) {
    Model& m = app.model();
    const FassadenDaten& d = kFassade[f];
    const double ra = m.*d.ra;
    m.*d.Uw = sng((1.0 - ra) * (p_[f].sb[Glas]->value() / 100.0) + (p_[f].sb[Rahmen]->value() / 100.0) * ra);
}

// When the focus is on no widget or on a control that is not a ScrollBar, the cast yields null and
// the answer is false.
bool E_Fenster::aktiverWertGleich(int wert) const {
    const auto* sb = qobject_cast<const ScrollBar*>(focusWidget());
    return sb && sb->value() == wert;
}

// The model's mode is written only for index 0 or 1. For 0 the south list index is passed on
// first, so the glazing bars follow the type, then all five families are copied. For 1 all four
// buttons are shown, with the south one disabled because its panel is the one shown. Any index
// ends with the south panel shown and a recalculation.
void E_Fenster::Option1_Click(int index) {
    const CodeSetzt code(codeSetzt_);
    if (index == 0 || index == 1) app.model().gleicheFenster = index == 0;
    if (index == 0) {
        for (Panel& pa : p_) {
            pa.knopf->hide();
            pa.knopf->setEnabled(true);
        }
        const int typ = p_[Sued].typ->listIndex();
        for (int o : kAndere) p_[o].typ->setListIndex(typ);
        for (Familie k : {Glas, Rahmen, GWert, Rahmenanteil, Verschattung})
            for (int o : kAndere) p_[o].sb[k]->setValue(p_[Sued].sb[k]->value());
    } else if (index == 1) {
        for (Panel& pa : p_) {
            pa.knopf->show();
            pa.knopf->setEnabled(true);
        }
        p_[Sued].knopf->setEnabled(false);
    }
    for (int f : {Nord, Ost, West}) p_[f].rahmen->hide();
    p_[Sued].rahmen->show();
    app.Berechnen();
}

// The disabled button marks the panel on display; an index outside 0 to 3 hides every panel and
// leaves every button enabled.
void E_Fenster::Command_HR_Click(int index) {
    for (Panel& pa : p_) pa.knopf->setEnabled(true);
    if (index >= 0 && index < 4) p_[index].knopf->setEnabled(false);
    for (Panel& pa : p_) pa.rahmen->hide();
    if (index >= 0 && index < 4) p_[index].rahmen->show();
}

// Indices outside 0 to 3 are ignored; aussen true enables the share bar and gives the label the
// normal button text colour.
void E_Fenster::Aussenwand(int f, bool aussen) {
    if (f < 0 || f >= 4) return;
    p_[f].f_sb->setEnabled(aussen);
    p_[f].f_anz->setForeColor(aussen ? kButtonText : kEingabeGrau);
}

// --- Transfer and results ---

void E_Fenster::Eingaben_anzeigen() {
    // The guard keeps every list on its loaded type while bars move. The order matters: mode
    // first, then the glazing types, which set glazing U, frame U and g-value, then shares,
    // shading and frame fraction, and last the labels and the window U, which read the finished
    // bars.
    Model& m = app.model();
    const CodeSetzt code(codeSetzt_);
    // The mode lives in the option buttons; a loaded project sets it in the model first.
    if (m.gleicheFenster != gleicheFenster()) option_[m.gleicheFenster ? 0 : 1]->setValue(true);
    for (int f : {Nord, Sued, Ost, West}) {
        ListBox* l = p_[f].typ;
        const int typ = m.*kFassade[f].typ;
        // The list's handler brings the three bars to the facade's values, also when the
        // list already shows that type.
        if (l->listIndex() == typ)
            fenster_typ_Click(f);
        else
            l->setListIndex(typ);
    }
    for (int f : {Ost, Sued, West, Nord}) p_[f].f_sb->setValueChecked(m.*kFassade[f].f);
    for (int f : {Nord, Sued, Ost, West})
        p_[f].sb[Verschattung]->setValueChecked(balkenposition(kHundertstel, m.*kFassade[f].versch));
    for (int f : {Nord, Sued, Ost, West})
        p_[f].sb[Rahmenanteil]->setValueChecked(balkenposition(kHundertstel, m.*kFassade[f].ra));
    // Labels of bars that kept their value show the model too.
    for (int f = 0; f < 4; ++f) {
        p_[f].f_anz->setCaption(QString::fromStdString(formatPattern(m.*kFassade[f].f, "##0", m.Dezimalzeichen)));
        for (Familie k : {Rahmenanteil, Verschattung}) wertAnzeigen(f, k);
        // The window U is computed here after the glazing bars and frame fraction have their final
        // values, because Uw_berechnen reads both.
        Uw_berechnen(f);
    }
}

// Area strings go to the share rows in north, south, east, west order, matching the Fassade
// indices; the four results go to ergebnis_ in its build order.
void E_Fenster::showWindowLabels(const WindowLabels& l) {
    const std::string* flaeche[4] = {&l.f_nf_anz, &l.f_sf_anz, &l.f_of_anz, &l.f_wf_anz};
    for (int f = 0; f < 4; ++f) p_[f].f_f_anz->setCaption(QString::fromStdString(*flaeche[f]));
    const std::string* erg[4] = {&l.f_gf_anz, &l.f_vf_anz, &l.kf_anz, &l.gfm_anz};
    for (int i = 0; i < 4; ++i) ergebnis_[i]->setCaption(QString::fromStdString(*erg[i]));
}

}  // namespace kelo
