/*
 * Builds the insulation window and connects its controls to the model. Each of the nine bars is
 * tied to a float field of Model through the kBalken table, which holds the member pointer, the
 * scale and the display pattern, so one handler serves all of them. Every handler writes its
 * field, sets `geaendert` and calls app.Berechnen. Eingaben_anzeigen runs the other way, from the
 * model into the controls, and stops at the first control that cannot show its value.
 * showWindowLabels shows the door notice from the recalculated door area.
 */
#include "input/daemmung.h"

#include <QGroupBox>

#include "app/app.h"
#include "core/eingaben.h"
#include "core/numbers.h"
#include "input/geometrie.h"
#include "platform/units.h"

namespace kelo {

namespace {

// One bar of the window: its range, design value, model field and scale. U-values are the
// bar value divided by 100, the door's area and U-value the bar value times 0.1.
struct Balken {
    const char* name;
    const char* anzeige;
    int min, max, design;
    // A pointer to member, so balken_Change and Eingaben_anzeigen reach the field of any bar
    // through the same code.
    float Model::*feld;
    Balkenskala skala;
    const char* muster;
};

// Entries are taken by index in the constructor (0 to 8). `name` must equal the bar's object name,
// because balkenVon finds an entry that way. A design value of 20 shows as 0.20 on the hundredths
// scale and 2.0 on the tenths scale.
const Balken kBalken[] = {
    {"kwn_sb", "kwn_anz", 1, 150, 20, &Model::U_wand_n, kHundertstel, "0.00"},
    {"kws_sb", "kws_anz", 1, 150, 20, &Model::U_wand_s, kHundertstel, "0.00"},
    {"kwo_sb", "kwo_anz", 1, 150, 20, &Model::U_wand_o, kHundertstel, "0.00"},
    {"kww_sb", "kww_anz", 1, 150, 20, &Model::U_wand_w, kHundertstel, "0.00"},
    {"kd_sb", "kd_anz", 0, 150, 20, &Model::U_dach, kHundertstel, "0.00"},
    {"kk_sb", "kk_anz", 0, 150, 20, &Model::U_boden, kHundertstel, "0.00"},
    {"ft_sb", "ft_anz", 0, 500, 20, &Model::A_tuer, kMalZehntel, "##0.0"},
    {"kt_sb", "kt_anz", 0, 200, 15, &Model::U_tuer, kMalZehntel, "##0.0"},
    {"absfaktor_sb", "absfaktor_anz", 0, 100, 50, &Model::alpha, kHundertstel, "0.00"},
};

// A linear search by object name; an unknown name gives nullptr.
const Balken* balkenVon(const QString& name) {
    for (const Balken& b : kBalken)
        if (name == QLatin1String(b.name)) return &b;
    return nullptr;
}


// The thermal-bridge surcharge of each option (index 1..3).
const float kZuschlag[4] = {0.0f, 0.0f, 0.10f, 0.05f};

// Horizontal positions and widths of a row's caption, bar, display and unit, in the units placeTw
// and the layout helpers take.
constexpr int kZeilenLinks = 120, kBalkenLinks = 900, kBalkenBreite = 2760, kAnzeigeLinks = 3780,
              kAnzeigeBreite = 600, kEinheitLinks = 4440;

}  // namespace

E_Daemmung::E_Daemmung(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("E_Daemmung")) {
    using namespace eingabe;
    const bool en = a.model().Sprache == "e";
    fensterGestalten(this, QStringLiteral("KELOmira - Dämmung"));

    // One row of a frame: caption, bar, display label and unit.
    auto zeile = [this](QWidget* frame, const char* labelName, const QString& caption, const char* einheitName,
                        const QString& einheit, int top, ScrollBar*& bar, Label*& anzeige, const Balken& b) {
        // A null label name leaves out the caption; the absorptance row uses this. Captions sit 15
        // units below the bar's top.
        if (labelName) text(frame, QString::fromLatin1(labelName), caption, kZeilenLinks, top + 15, 780, 225);
        bar = balken(frame, Qt::Horizontal, QString::fromLatin1(b.name), kBalkenLinks, top, kBalkenBreite, 255,
                     b.min, b.max, 1, 10, b.design);
        anzeige = inputLabel(frame, QString::fromLatin1(b.anzeige), kAnzeigeLinks, top, kAnzeigeBreite, 255);
        anzeige->setAlignment(Qt::AlignCenter);
        // The display starts with the design value formatted in the model's decimal character,
        // before any model value is transferred.
        anzeige->setCaption(QString::fromStdString(
            formatPattern(balkenwert(b.skala, b.design), b.muster, app.model().Dezimalzeichen)));
        if (einheitName) text(frame, QString::fromLatin1(einheitName), einheit, kEinheitLinks, top + 15, 700, 225);
        // The bar is captured so that the shared handler can find the bar's table entry.
        connect(bar, &ScrollBar::Change, this, [this, bar] { balken_Change(bar); });
    };
    const QString wpk = QStringLiteral("W/(m²K)");

    QGroupBox* f3 = rahmen(this, QStringLiteral("Frame3"), QStringLiteral("U-Werte der Wände"), 60, 60, 5160, 1440);
    zeile(f3, "Label3", QStringLiteral("Nord:"), "Einheit_kwn", wpk, 270, kwn_sb, kwn_anz, kBalken[0]);
    zeile(f3, "Label14", QStringLiteral("Süd:"), "Einheit_kws", wpk, 555, kws_sb, kws_anz, kBalken[1]);
    zeile(f3, "Label29", QStringLiteral("Ost:"), "Einheit_kwo", wpk, 840, kwo_sb, kwo_anz, kBalken[2]);
    zeile(f3, "Label32", QStringLiteral("West:"), "Einheit_kww", wpk, 1125, kww_sb, kww_anz, kBalken[3]);

    liste2 = rahmen(this, QStringLiteral("liste2"), QStringLiteral("Dach"), 60, 1560, 5160, 1380);
    text(liste2, QStringLiteral("Label18"), QStringLiteral("gegen . . ."), kZeilenLinks, 300, 780, 225);
    ogd = new ComboBox(liste2, QStringLiteral("ogd"));
    placeTw(ogd, kBalkenLinks, 255, 4140, 315);
    // ogd and ogd_Dach occupy the same rectangle, so only one of them may be visible at a time.
    ogd_Dach = new ComboBox(liste2, QStringLiteral("ogd_Dach"));
    placeTw(ogd_Dach, kBalkenLinks, 255, 4140, 315);
    cbk_hDach = new CheckBox(QStringLiteral("Hinterlüftetes Dach"), liste2, QStringLiteral("cbk_hDach"));
    placeTw(cbk_hDach, kZeilenLinks, 660, 3000, 255);
    zeile(liste2, "Label19", QStringLiteral("U-Wert:"), "Einheit_kd", wpk, 1005, kd_sb, kd_anz, kBalken[4]);
    // The heated attic is the design's case: its list is the one on top.
    ogd->hide();

    QGroupBox* f2 = rahmen(this, QStringLiteral("Frame2"), QStringLiteral("Untere Geschoßdecke"), 60, 3000, 5160, 1020);
    text(f2, QStringLiteral("Label15"), QStringLiteral("gegen . . ."), kZeilenLinks, 300, 780, 225);
    ugd = new ComboBox(f2, QStringLiteral("ugd"));
    placeTw(ugd, kBalkenLinks, 255, 4140, 315);
    zeile(f2, "Label16", QStringLiteral("U-Wert:"), "Einheit_kk", wpk, 660, kk_sb, kk_anz, kBalken[5]);

    QGroupBox* f1 = rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Tür (Nordfassade)"), 60, 4080, 5160, 1200);
    zeile(f1, "Label1", QStringLiteral("Fläche:"), "Einheit_ft", QStringLiteral("m²"), 270, ft_sb, ft_anz, kBalken[6]);
    zeile(f1, "Label2", QStringLiteral("U-Wert:"), "Einheit_kt", wpk, 585, kt_sb, kt_anz, kBalken[7]);
    // The notice starts empty; showWindowLabels fills its text and shows it only when needed.
    tuer_hinweis = text(f1, QStringLiteral("tuer_hinweis"), QString(), kZeilenLinks, 900, 4920, 225);
    tuer_hinweis->setForeColor(0x000000C0);
    tuer_hinweis->hide();

    QGroupBox* f4 = rahmen(this, QStringLiteral("Frame4"), QStringLiteral("Absorptionskoeffizient der Wände"), 60,
                           5340, 5160, 600);
    ScrollBar* absBar = nullptr;
    Label* absAnz = nullptr;
    // The absorptance row has neither caption nor unit.
    zeile(f4, nullptr, QString(), nullptr, QString(), 270, absBar, absAnz, kBalken[8]);
    absfaktor_sb = absBar;
    absfaktor_anz = absAnz;

    QGroupBox* f5 = rahmen(this, QStringLiteral("Frame5"), QStringLiteral("Wärmebrücken"), 60, 6000, 5160, 1470);
    const char* const optionen[4] = {nullptr, "Wärmebrücken ignorieren",
                                     "U-Werte aller Umfassungsflächen um 0,10 W/(m² K) erhöhen",
                                     "U-Werte aller Umfassungsflächen um 0,05 W/(m² K) erhöhen"};
    // Index 0 is unused, matching the option array.
    const int optionTop[4] = {0, 255, 555, 1005};
    for (int i = 1; i <= 3; ++i) {
        Waermebruecken_opt[i] = new OptionButton(QString::fromUtf8(optionen[i]), f5,
                                                 QStringLiteral("Waermebruecken_opt(%1)").arg(i));
        placeTw(Waermebruecken_opt[i], kZeilenLinks, optionTop[i], 4980, 255);
    }
    text(f5, QStringLiteral("Label4"), QStringLiteral("(normale Konstruktion)"), 420, 810, 4600, 210);
    text(f5, QStringLiteral("Label5"), QStringLiteral("(möglichst wärmebrückenfreie Konstruktion)"), 420, 1260,
         4600, 210);
    Waermebruecken_opt[2]->setValue(true);  // design: the normal construction

    connect(cbk_hDach, &CheckBox::Click, this, [this] { cbk_hDach_Click(); });
    for (int i = 1; i <= 3; ++i)
        connect(Waermebruecken_opt[i], &OptionButton::Click, this, [this, i] { Waermebruecken_opt_Click(i); });
    connect(ugd, &ComboBox::Click, this, [this] { ugd_Click(); });
    connect(ogd, &ComboBox::Click, this, [this] { ogd_Click(); });

    // Filling the lists: German first, replaced by the English entries in an English run.
    const char* const ugdDeutsch[] = {"Unbeheizter Keller (mit Perimeterdämmung)",
                                      "Unbeheizter Keller (ohne Perimeterdämmung)", "Erdreich (mit Randdämmung)",
                                      "Erdreich (ohne Randdämmung)", "Außenluft (aufgeständerter Fußboden)"};
    const char* const ugdEnglisch[] = {"non-heated cellar (with insulation)", "non-heated cellar (without insulation)",
                                       "soil (with border insulation)", "soil (without border insulation)",
                                       "outside air"};
    const char* const ogdDeutsch[] = {"Außen oder nicht gedämmtes Dach", "Teilgedämmtes Dach", "Vollgedämmtes Dach"};
    const char* const ogdEnglisch[] = {"outside or non-insulated roof", "partly insulated roof",
                                       "totally insulated roof"};
    auto fuellen = [](ComboBox* liste, const char* const* eintraege, int n) {
        liste->clearList();
        for (int i = 0; i < n; ++i) liste->addEntry(QString::fromUtf8(eintraege[i]));
    };
    // fuellen clears each list first, so the English entries replace the German ones rather than
    // being added to them.
    fuellen(ugd, ugdDeutsch, 5);
    fuellen(ogd, ogdDeutsch, 3);
    if (en) {
        fuellen(ugd, ugdEnglisch, 5);
        fuellen(ogd, ogdEnglisch, 3);
    }
    ogd_Dach->addEntry(QStringLiteral("Außenluft"));
    if (en) {
        ogd_Dach->clearList();
        ogd_Dach->addEntry(QStringLiteral("outside air"));
    }
    // ogd_Dach has no Click handler connected, so selecting its entry changes nothing in the
    // model.
    ugd->setListIndex(0);
    ogd->setListIndex(0);
    ogd_Dach->setListIndex(0);
}

// Pairs of object name and English caption. The model argument is not used.
Beschriftungen E_Daemmung::englisch(const Model&) {
    const char* const t[][2] = {
        {"Frame3", "U-values of the walls"},
        {"Label3", "north"},
        {"Label14", "south"},
        {"Label29", "east"},
        {"Label32", "west"},
        {"Frame1", "door (north facade)"},
        {"Label1", "area"},
        {"Label2", "U-value"},
        {"Label19", "U-value"},
        {"Label16", "U-value"},
        {"liste2", "upper floor"},
        {"Label18", "towards ..."},
        {"Label15", "towards ..."},
        {"Frame2", "lower floor"},
        {"Frame4", "Absorption coefficient of the walls"},
        {"cbk_hDach", "ventilated roof"},
        {"Frame5", "Heat bridges"},
        {"Waermebruecken_opt(1)", "ignore heat bridges"},
        {"Waermebruecken_opt(2)", "increase U-values of surrounding planes by 0.10 W/(m² K)"},
        {"Label4", "(normal construction)"},
        {"Waermebruecken_opt(3)", "increase U-values of surrounding planes by 0.05 W/(m² K)"},
        {"Label5", "(construction with nearly no heat bridges)"},
    };
    return eingabe::beschriftungen(t);
}

// --- Handlers ---

void E_Daemmung::balken_Change(ScrollBar* bar) {
    const Balken* b = balkenVon(bar->objectName());
    // A bar without a table entry leaves the model unchanged.
    if (!b) return;
    Model& m = app.model();
    m.geaendert = 1;
    // The bar position is converted by its scale: kwn_sb at 35 gives 0.35 W/(m²K), and ft_sb at 25
    // gives 2.5 m². The display is then formatted from the stored model value.
    m.*(b->feld) = balkenwert(b->skala, bar->value());
    if (auto* anzeige = findChild<Label*>(QString::fromLatin1(b->anzeige)))
        anzeige->setCaption(QString::fromStdString(formatPattern(m.*(b->feld), b->muster, m.Dezimalzeichen)));
    app.Berechnen();
}

void E_Daemmung::cbk_hDach_Click() {
    Model& m = app.model();
    m.geaendert = 1;
    // The value is inverted: a checked box (1) stores 0 in `nicht_hinterlueftet`.
    m.nicht_hinterlueftet = static_cast<int16_t>(1 - cbk_hDach->value());
    app.Berechnen();
}

void E_Daemmung::Waermebruecken_opt_Click(int index) {
    Model& m = app.model();
    // Only indices 1 to 3 come from the connected options; the surcharge is stored as the table
    // value.
    m.dU_WB = kZuschlag[index];
    m.geaendert = 1;
    app.Berechnen();
}

void E_Daemmung::ugd_Click() {
    Model& m = app.model();
    m.geaendert = 1;
    // The list position itself is stored, so the order of the list entries determines what each
    // model value means.
    m.ugd = static_cast<int16_t>(ugd->listIndex());
    app.Berechnen();
}

void E_Daemmung::ogd_Click() {
    Model& m = app.model();
    m.geaendert = 1;
    m.ogd = static_cast<int16_t>(ogd->listIndex());
    app.Berechnen();
}

// --- Transfer ---

void E_Daemmung::Eingaben_anzeigen() {
    Model& m = app.model();
    // Cleared first, so an empty string after the call means every control took its value.
    transferFehler.clear();
    auto setzen = [&](ScrollBar* bar) {
        const Balken* b = balkenVon(bar->objectName());
        // Only the first failure is recorded. After it, every later call returns false without
        // touching its bar.
        if (transferFehler.isEmpty() && !bar->setValueChecked(balkenposition(b->skala, m.*(b->feld))))
            transferFehler = bar->objectName();
        return transferFehler.isEmpty();
    };
    // The transfer order is: the eight bars, the two door displays, both lists, the check box, the
    // absorptance bar and then the options. A failure leaves the controls after it unchanged.
    for (ScrollBar* bar : {kwn_sb, kws_sb, kwo_sb, kww_sb, kd_sb, kk_sb, ft_sb, kt_sb})
        if (!setzen(bar)) return;
    // Of the displays, only the two door displays are written here, from the model values with one
    // decimal place.
    ft_anz->setCaption(QString::fromStdString(formatPattern(m.A_tuer, "##0.0", m.Dezimalzeichen)));
    kt_anz->setCaption(QString::fromStdString(formatPattern(m.U_tuer, "##0.0", m.Dezimalzeichen)));
    auto auswaehlen = [&](ComboBox* liste, int16_t index) {
        // An index that is negative or not below the entry count stops the transfer, with the
        // list's name recorded as the failure.
        if (index < 0 || index >= liste->listCount()) {
            transferFehler = liste->objectName();
            return false;
        }
        liste->setListIndex(index);
        return true;
    };
    if (!auswaehlen(ugd, m.ugd) || !auswaehlen(ogd, m.ogd)) return;
    // The inverse of cbk_hDach_Click: a stored 0 checks the box.
    cbk_hDach->setValue(1 - m.nicht_hinterlueftet);
    if (!setzen(absfaktor_sb)) return;
    // Each option is selected exactly when the surcharge is its value; a surcharge of no
    // option's value leaves all three cleared.
    for (int i = 1; i <= 3; ++i) Waermebruecken_opt[i]->setValue(m.dU_WB == kZuschlag[i]);
}

void E_Daemmung::showWindowLabels(const WindowLabels&) {
    const Model& m = app.model();
    // The notice is needed when the recalculated door area is smaller than the one entered. For
    // example, 5.0 entered and 3.2 computed gives "computed with 3.2 m²".
    const bool begrenzt = m.A_tuer_wirk < m.A_tuer;
    if (begrenzt) {
        const QString flaeche = QString::fromStdString(formatPattern(m.A_tuer_wirk, "##0.0", m.Dezimalzeichen));
        tuer_hinweis->setCaption(m.Sprache == "e"
                                     ? QStringLiteral("north wall too small: computed with %1 m²").arg(flaeche)
                                     : QStringLiteral("Nordwand zu klein: gerechnet mit %1 m²").arg(flaeche));
    }
    // When the door is not limited, the notice is hidden but its previous text is kept.
    tuer_hinweis->setVisible(begrenzt);
}

}  // namespace kelo
