/*
 * Builds the geometry input window, together with the design helpers that the input windows share,
 * and keeps the window's controls and the model in step in both directions. Bar, box and option
 * handlers write their values into the model, then run app.Berechnen. The heated-attic box also
 * switches the roof controls, the sketch and the insulation window's upper-boundary lists. The
 * recalculation hands back captions through showGeometryLabels and redraws the compactness
 * diagram. Eingaben_anzeigen sets the controls from the model in a fixed order, so that cascades
 * from the box cannot overwrite stored values.
 */
#include "input/geometrie.h"

#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <cmath>

#include "app/app.h"
#include "core/climate.h"
#include "core/eingaben.h"
#include "core/numbers.h"
#include "input/daemmung.h"
#include "platform/units.h"

namespace kelo {

// --- Building blocks of the input windows ---

namespace eingabe {

void fensterGestalten(QWidget* fenster, const QString& titel) {
    fenster->setWindowTitle(titel);
    fenster->setAutoFillBackground(true);
    // autoFillBackground is set first so that the palette's Window colour is really painted, not
    // only stored.
    QPalette pal = fenster->palette();
    pal.setColor(QPalette::Window, vbColor(kWeiss));
    fenster->setPalette(pal);
    fenster->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QGroupBox* rahmen(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height) {
    // Like every helper here, it takes its place and size in twips and places them through
    // placeTw.
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    placeTw(g, left, top, width, height);
    return g;
}

Label* text(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
            int height) {
    auto* l = new Label(caption, parent, name);
    placeTw(l, left, top, width, height);
    // Transparent, so that a label inside a frame or picture shows the parent's white background.
    l->setTransparent();
    return l;
}

ScrollBar* balken(QWidget* parent, Qt::Orientation o, const QString& name, int left, int top, int width,
                  int height, int min, int max, int smallChange, int largeChange, int design) {
    auto* s = new ScrollBar(o, parent, name);
    // The range is set before the value, so the design value is taken in its own range and not
    // clamped into the bar's old one. It runs no handler because the constructor connects the
    // Change handlers only afterwards.
    s->setup(min, max, smallChange, largeChange);
    s->setValue(design);
    placeTw(s, left, top, width, height);
    return s;
}

QImage grafik(const QString& programmpfad, const QString& datei) {
    return QImage(programmpfad + QStringLiteral("/Grafiken/") + datei);
}

}  // namespace eingabe

namespace {

using namespace eingabe;

// The labels inside a picture box are placed in its pixels.
Label* bildtext(QWidget* bild, const char* name, const QString& caption, int x, int y, int w, int h) {
    // Pixel coordinates become twips at 15 per pixel, e.g. x 6 becomes 90. Only boxes taller than
    // 14 pixels wrap, such as the 28-pixel "Körper gleichen Volumens"; the 13-pixel one-line
    // labels do not.
    Label* l = text(bild, QString::fromUtf8(name), caption, x * 15, y * 15, w * 15, h * 15);
    l->setWordWrap(h > 14);
    return l;
}
Label* bildwert(QWidget* bild, const char* name, int x, int y, int w, int h) {
    Label* l = computedLabel(bild, QString::fromUtf8(name), x * 15, y * 15, w * 15, h * 15);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
// The white labels that lie over German words drawn into the pictures (shown in English runs).
Label* ueberdeckung(QWidget* bild, const char* name, const QString& caption, int x, int y, int w, int h) {
    Label* l = bildtext(bild, name, caption, x, y, w, h);
    l->setBackColor(kWeiss);
    l->setAlignment(Qt::AlignCenter);
    // Hidden in the design; englisch() adds Sichtbar entries for the overlays that the English run
    // shows.
    l->hide();
    return l;
}

QFrame* linie(QWidget* parent, const char* name, Qt::Orientation o, int left, int top, int length) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(o == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    // The line is 15 twips, one pixel, thick across its direction; the length runs along it.
    if (o == Qt::Horizontal)
        placeTw(f, left, top, length, 15);
    else
        placeTw(f, left, top, 15, length);
    return f;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The wall-height bar: with a heated attic it starts lower, so that the roof-height bar fits
// above it; its lower end stays at 3120 twips.
constexpr int kHoeheObenDach = 1920, kHoeheLangDach = 1200, kHoeheObenFlach = 1665, kHoeheLangFlach = 1455;

}  // namespace

E_Geometrie::E_Geometrie(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("E_Geometrie")) {
    fensterGestalten(this, QStringLiteral("KELOmira - Geometrie"));

    // --- Building sketch and dimensions ---
    QGroupBox* f1 = rahmen(this, QStringLiteral("Frame1"), QString(), 60, 0, 5160, 4440);
    Check_Dachgeschoss = new CheckBox(QStringLiteral("Beheiztes Dachgeschoß"), f1, QStringLiteral("Check_Dachgeschoss"));
    placeTw(Check_Dachgeschoss, 120, 180, 3000, 255);
    Check_Dachgeschoss->setValue(1);

    Picture3 = new PictureBox(f1, QStringLiteral("Picture3"));
    Picture3->setBorder(PictureBox::Border::None);
    // The sketch is 153 by 164 pixels; all labels inside it use these pixel coordinates.
    placeTw(Picture3, 1500, 660, 153 * 15, 164 * 15);
    bildtext(Picture3, "Label12", QStringLiteral("West-"), 6, 100, 44, 13);
    bildtext(Picture3, "Label15", QStringLiteral("Fassade:"), 6, 113, 48, 13);
    // The area labels are wide enough for the largest building the bars allow: facades of
    // " 2500.0" and roof faces of " 1274.8 m²".
    f_wfa_anz = bildwert(Picture3, "f_wfa_anz", 2, 127, 40, 14);
    bildtext(Picture3, "Einheit_wfa", QStringLiteral("m²"), 42, 128, 14, 13);
    bildtext(Picture3, "Label14", QStringLiteral("Süd-Fassade:"), 72, 118, 70, 13);
    f_nfa_anz = bildwert(Picture3, "f_nfa_anz", 76, 132, 40, 14);
    bildtext(Picture3, "Einheit_nfa", QStringLiteral("m²"), 116, 133, 14, 13);
    label9 = bildtext(Picture3, "label9", QStringLiteral("Dachfläche (West):"), 26, 48, 110, 13);
    Label6 = bildtext(Picture3, "Label6", QStringLiteral("Giebel:"), 88, 72, 110, 13);
    dachflaeche_anz = bildwert(Picture3, "dachfläche_anz", 24, 76, 56, 14);
    Giebel_anz = bildwert(Picture3, "Giebel_anz", 72, 88, 50, 14);
    Label10 = ueberdeckung(Picture3, "Label10", QStringLiteral("O"), 141, 14, 9, 12);
    // Picture 1 matches the design defaults: attic heated, ridge north-south.
    hausbild(1);

    text(f1, QStringLiteral("Label1"), QStringLiteral("Anzahl Geschosse:"), 120, 660, 1320, 420);
    // Range -20..-1 with design value -2. Storeys grow upwards, so the bar's top end, its minimum,
    // is the largest count.
    ag_sb = balken(f1, Qt::Vertical, QStringLiteral("ag_sb"), 240, 1140, 255, 1200, -20, -1, 1, 1, -2);
    ag_anz = inputLabel(f1, QStringLiteral("ag_anz"), 600, 1620, 600, 255);

    // The design value -10 is the same position the attic box's cascade restores when the box is
    // ticked again.
    hd_sb = balken(f1, Qt::Vertical, QStringLiteral("hd_sb"), kHoeheLinks, 660, 255, 990, -50, 0, 1, 2, -10);
    Label4 = text(f1, QStringLiteral("Label4"), QStringLiteral("Dachhöhe:"), 4230, 660, 900, 420);
    hd_anz = inputLabel(f1, QStringLiteral("hd_anz"), 4230, 1095, 840, 255);
    // Attic layout: top 1920 plus length 1200 ends at 3120 twips. The flat layout (1665 + 1455)
    // ends there too.
    h_sb = balken(f1, Qt::Vertical, QStringLiteral("h_sb"), kHoeheLinks, kHoeheObenDach, 255, kHoeheLangDach, -500,
                  -20, 1, 2, -20);
    text(f1, QStringLiteral("Label22"), QStringLiteral("   Höhe     (ohne Dach):"), 4230, 1920, 900, 600);
    h_anz = inputLabel(f1, QStringLiteral("h_anz"), 4230, 2580, 840, 255);

    b_anz = inputLabel(f1, QStringLiteral("b_anz"), 240, 3240, 1800, 255);
    b_sb = balken(f1, Qt::Horizontal, QStringLiteral("b_sb"), 240, 3510, 2160, 255, 20, 500, 1, 10, 20);
    l_anz = inputLabel(f1, QStringLiteral("l_anz"), 2760, 3240, 1800, 255);
    l_sb = balken(f1, Qt::Horizontal, QStringLiteral("l_sb"), 2760, 3510, 2160, 255, 20, 500, 1, 10, 20);
    for (Label* l : {b_anz, l_anz, h_anz, hd_anz, ag_anz}) l->setAlignment(Qt::AlignCenter);
    // The attic's captions and values are hidden in the design although its box is ticked;
    // the box's Click handler shows them.
    for (Label* l : {label9, Label6, dachflaeche_anz, Giebel_anz, Label4, hd_anz}) l->hide();

    // Holds the ridge options; the attic cascade enables and disables it as a whole.
    Frame3 = rahmen(f1, QStringLiteral("Frame3"), QStringLiteral("Dachfirst"), 120, 3840, 4920, 540);
    Option_Dachfirst[1] = new OptionButton(QStringLiteral("Nord-Süd-Richtung"), Frame3, QStringLiteral("Option_Dachfirst(1)"));
    placeTw(Option_Dachfirst[1], 120, 225, 2280, 255);
    Option_Dachfirst[2] = new OptionButton(QStringLiteral("Ost-West-Richtung"), Frame3, QStringLiteral("Option_Dachfirst(2)"));
    placeTw(Option_Dachfirst[2], 2520, 225, 2280, 255);
    // Only indices 1 and 2 of Option_Dachfirst are filled, so the number matches the design index
    // in the control names.
    Option_Dachfirst[1]->setValue(true);

    // --- Compactness ---
    QGroupBox* f5 = rahmen(this, QStringLiteral("Frame5"), QStringLiteral("A/V - Verhältnis in 1/m"), 60, 4500, 2235, 2520);
    AV_Picture = new PictureBox(f5, QStringLiteral("AV_Picture"));
    AV_Picture->setBorder(PictureBox::Border::None);
    placeTw(AV_Picture, 110, 255, 2015, 2200);
    thermometer();
    av_anz = bildwert(AV_Picture, "av_anz", 5, 60, 35, 16);
    AV_Tetraeder = bildtext(AV_Picture, "AV_Tetraeder", QString(), 88, 48, 41, 14);
    AV_Wuerfel = bildtext(AV_Picture, "AV_Wuerfel", QString(), 88, 74, 41, 14);
    AV_Kugel = bildtext(AV_Picture, "AV_Kugel", QString(), 88, 100, 41, 14);
    for (Label* l : {AV_Tetraeder, AV_Wuerfel, AV_Kugel}) l->setAlignment(Qt::AlignCenter);
    ueberdeckung(AV_Picture, "Label36", QStringLiteral("Körper gleichen Volumens"), 56, 1, 78, 28);
    ueberdeckung(AV_Picture, "Label11", QStringLiteral("Tetraeder"), 82, 34, 52, 13);
    ueberdeckung(AV_Picture, "Label34", QStringLiteral("Würfel"), 82, 60, 52, 13);
    ueberdeckung(AV_Picture, "Label35", QStringLiteral("Kugel"), 82, 86, 52, 13);

    // --- Building data ---
    QGroupBox* f4 = rahmen(this, QStringLiteral("Frame4"), QStringLiteral("Gebäudedaten"), 2355, 4500, 2865, 1200);
    struct Zeile {
        const char* label;
        const char* caption;
        const char* wert;
        Label** ziel;
        const char* einheit;
    };
    // Four rows 225 twips apart, with tops 255, 480, 705 and 930. Each row has a caption at 120, a
    // computed value at 1590 and a unit at 2460.
    const Zeile zeilen[] = {{"label37", "Grundfläche", "f_gd_anz", &f_gd_anz, "m²"},
                            {"Label13", "Nutzfläche", "f_nutz_anz", &f_nutz_anz, "m²"},
                            {"Label5", "Gebäudevolumen", "v_geb_anz", &v_geb_anz, "m³"},
                            {"Label18", "Luftvolumen", "v_luft_anz", &v_luft_anz, "m³"}};
    int top = 255;
    for (const Zeile& z : zeilen) {
        text(f4, QString::fromLatin1(z.label), QString::fromUtf8(z.caption), 120, top, 1470, 210);
        *z.ziel = computedLabel(f4, QString::fromLatin1(z.wert), 1590, top - 15, 810, 225);
        // The unit label's name comes from the value's name, e.g. "Einheit_f_gd_anz".
        text(f4, QStringLiteral("Einheit_") + QString::fromLatin1(z.wert), QString::fromUtf8(z.einheit), 2460, top,
             330, 210);
        top += 225;
    }

    // --- Orientation ---
    QGroupBox* f2 = rahmen(this, QStringLiteral("Frame2"), QStringLiteral("Orientierung "), 2355, 5760, 2865, 1710);
    text(f2, QStringLiteral("Label23"), QStringLiteral("Auslenkung aus der Südrichtung"), 120, 225, 2700, 210)
        ->setWordWrap(false);
    Picture1 = new PictureBox(f2, QStringLiteral("Picture1"));
    placeTw(Picture1, 120, 465, 900, 880);
    text(f2, QStringLiteral("Label29"), QStringLiteral("N"), 1500, 465, 150, 210);
    text(f2, QStringLiteral("Label28"), QStringLiteral("S"), 1500, 1140, 150, 210);
    text(f2, QStringLiteral("Label24"), QStringLiteral("W"), 1140, 800, 180, 210);
    text(f2, QStringLiteral("Label27"), QStringLiteral("O"), 1890, 800, 180, 210);
    linie(f2, "Line6", Qt::Horizontal, 1320, 905, 540);
    linie(f2, "Line7", Qt::Vertical, 1545, 690, 450);
    orient_anz = inputLabel(f2, QStringLiteral("orient_anz"), 2160, 780, 600, 255);
    orient_anz->setAlignment(Qt::AlignCenter);
    orient_anz->setCaption(QStringLiteral("0°"));
    text(f2, QStringLiteral("Label31"), QStringLiteral("WEST"), 90, 1410, 540, 210);
    // Range -45..45 degrees, with 0 as the design value. balken_Change stores the negated value,
    // so the bar end marked WEST gives orientation +45.
    orient_sb = balken(f2, Qt::Horizontal, QStringLiteral("orient_sb"), 630, 1395, 1650, 255, -45, 45, 1, 5, 0);
    text(f2, QStringLiteral("Label30"), QStringLiteral("OST"), 2340, 1410, 450, 210);

    // The model mirrors the choices that the design holds in these controls.
    Model& m = app.model();
    // The design values set above ran no handler, so the model is given the same two choices here.
    m.Check_Dachgeschoss = 1;
    m.Option_Dachfirst1 = true;

    // Connected only after every design value is set, so building the window triggers no
    // recalculation.
    for (ScrollBar* s : {l_sb, b_sb, h_sb, hd_sb, ag_sb, orient_sb})
        connect(s, &ScrollBar::Change, this, [this, s] { balken_Change(s); });
    connect(Check_Dachgeschoss, &CheckBox::Click, this, [this] { Check_Dachgeschoss_Click(); });
    for (int i = 1; i <= 2; ++i)
        connect(Option_Dachfirst[i], &OptionButton::Click, this, [this, i] { Option_Dachfirst_Click(i); });
    // The ridge option is also cleared from code without a handler; the model follows it.
    connect(Option_Dachfirst[1], &QRadioButton::toggled, this,
            [this](bool an) { app.model().Option_Dachfirst1 = an; });
}

// A table of control name and English caption; the model is not needed.
Beschriftungen E_Geometrie::englisch(const Model&) {
    const char* const t[][2] = {
        {"Frame2", "orientation"},
        {"Label23", "deviation from south direction"},
        {"Label27", "E"},
        {"Label10", "E"},
        {"Label31", "WEST"},
        {"Label30", "EAST"},
        {"Label1", "number of floors"},
        {"Label22", "height (without roof)"},
        {"Label12", "west"},
        {"Label15", "facade"},
        {"Label14", "south facade"},
        {"Frame4", "building data"},
        {"label37", "ground area"},
        {"Label13", "heated floor"},
        {"Label5", "total volume"},
        {"Label18", "air volume"},
        {"Frame5", "S/V-ratio in 1/m"},
        {"Label36", "shapes of the same volume"},
        {"Label11", "tethrahed."},
        {"Label34", "cube"},
        {"Label35", "sphere"},
        {"Label4", "height of roof"},
        {"Frame3", "roof ridge"},
        {"Option_Dachfirst(1)", "north-south-direction"},
        {"Option_Dachfirst(2)", "east-west-direction"},
        {"Check_Dachgeschoss", "heated roof"},
        {"Label6", "gable:"},
        {"label9", "roof area (west):"},
    };
    Beschriftungen b = beschriftungen(t);
    // The overlays of the German words in the pictures appear with their English text.
    for (const char* sichtbar : {"Label10", "Label36", "Label11", "Label34", "Label35"})
        b.push_back({QString::fromLatin1(sichtbar), QStringLiteral("1"), Beschriftung::Sichtbar});
    return b;
}

// --- Handlers ---

void E_Geometrie::balken_Change(ScrollBar* bar) {
    // Heights and storeys grow upwards, so their vertical bars run negative.
    Model& m = app.model();
    // Every bar change marks the project as changed, before any value is converted.
    m.geaendert = 1;
    const int v = bar->value();
    // The bar is found by pointer identity. Each bar converts its raw position with its own scale
    // kind (tenths, height or storeys).
    if (bar == l_sb) m.l = balkenwert(kMalZehntel, v);
    else if (bar == b_sb) m.b = balkenwert(kMalZehntel, v);
    else if (bar == h_sb) m.h = balkenwert(kHoehe, v);
    else if (bar == hd_sb) m.hd = balkenwert(kHoehe, v);
    else if (bar == ag_sb) m.ag = balkenwert(kGeschosse, v);
    else if (bar == orient_sb) m.orient = static_cast<int16_t>(-v);
    // The five size bars only need the recalculation. The orientation also updates its caption,
    // the monthly values and the plan view.
    if (bar != orient_sb) {
        app.Berechnen();
        return;
    }
    // The caption uses the model's decimal separator and a trailing degree sign.
    orient_anz->setCaption(qs(formatPattern(m.orient, "##0", m.Dezimalzeichen)) + QStringLiteral("°"));
    // The monthly values are recomputed before app.Berechnen, a step that the other bars do not
    // take.
    Monatswerte_berechnen(m);
    app.Berechnen();
    Orientierung_zeichnen();
}

void E_Geometrie::Check_Dachgeschoss_Click() {
    Model& m = app.model();
    const int wert = Check_Dachgeschoss->value();
    const bool an = wert != 0;
    m.Check_Dachgeschoss = static_cast<int16_t>(wert);
    const bool en = m.Sprache == "e";
    // The insulation window may not exist; every use below checks for null.
    auto* daemmung = app.fenster_als<E_Daemmung>(QStringLiteral("E_Daemmung"));

    // 1. The ridge choice only counts for a heated attic.
    Option_Dachfirst[1]->setEnabled(an);
    Option_Dachfirst[2]->setEnabled(an);
    Frame3->setEnabled(an);
    // 2. Roof height, wall-height bar, sketch and the insulation window's upper boundary.
    if (!an) {
        // This forces the roof bar to zero. That is why Eingaben_anzeigen saves m.hd first and
        // restores it afterwards.
        hd_sb->setValue(0);
        // Without the roof bar above it, the wall-height bar starts higher and is longer, yet it
        // ends at the same 3120 twips.
        placeTw(h_sb, kHoeheLinks, kHoeheObenFlach, 255, kHoeheLangFlach);
        hausbild(0);
        if (daemmung) daemmung->liste2->setTitle(en ? QStringLiteral("upper floor") : QStringLiteral("Obere Geschoßdecke"));
    } else {
        hd_sb->setValue(-10);
        placeTw(h_sb, kHoeheLinks, kHoeheObenDach, 255, kHoeheLangDach);
        // The ridge comes from the option, which keeps its state while the box is clear, so
        // re-ticking restores the earlier choice.
        const int richtung = Option_Dachfirst[1]->value() ? 1 : 2;
        hausbild(richtung);
        // The roof and gable labels name the faces of the sketch now shown, also when the
        // ridge was chosen while the attic was not heated.
        firstBeschriftung(richtung);
        if (daemmung) daemmung->liste2->setTitle(en ? QStringLiteral("roof") : QStringLiteral("Dach"));
    }
    // 3. The attic's bar and labels, and which upper-boundary list is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{hd_sb, label9, Label6, Label4, hd_anz, dachflaeche_anz, Giebel_anz})
        w->setVisible(an);
    if (daemmung) {
        // Exactly one upper-boundary list is visible: the roof list with the attic, the
        // upper-floor list without it.
        daemmung->ogd_Dach->setVisible(an);
        daemmung->ogd->setVisible(!an);
    }
    // 4.
    app.Berechnen();
}

void E_Geometrie::Option_Dachfirst_Click(int index) {
    // The choice is stored even while the attic is not heated; the sketch, the labels and the
    // recalculation wait until the box is ticked.
    app.model().Option_Dachfirst1 = index == 1;
    if (Check_Dachgeschoss->value() == 0) return;
    hausbild(index);
    firstBeschriftung(index);
    app.Berechnen();
}

// The moves use the same pixel coordinates that bildtext used in the design, e.g. label9 at (26,
// 48) for a north-south ridge.
void E_Geometrie::firstBeschriftung(int index) {
    const bool en = app.model().Sprache == "e";
    auto setzen = [](QWidget* w, int x, int y) { w->move(x, y); };
    if (index == 1) {
        label9->setCaption(en ? QStringLiteral("roof area (west):") : QStringLiteral("Dachfläche (West):"));
        setzen(label9, 26, 48);
        Label6->setCaption(en ? QStringLiteral("gable:") : QStringLiteral("Giebel"));
        setzen(Label6, 88, 72);
        setzen(dachflaeche_anz, 24, 76);
        // Records the designed left edge so that giebelPlatzieren never moves the value left of
        // it.
        giebelLinks_ = 72;
        setzen(Giebel_anz, 72, 88);
    } else {
        label9->setCaption(en ? QStringLiteral("gable:") : QStringLiteral("Giebel:"));
        setzen(label9, 4, 56);
        Label6->setCaption(en ? QStringLiteral("roof area (south):") : QStringLiteral("Dachfläche (Süd):"));
        setzen(Label6, 48, 68);
        setzen(dachflaeche_anz, 80, 84);
        // At -10 the value starts left of the sketch; giebelPlatzieren moves it back as far as its
        // text needs.
        giebelLinks_ = -10;
        setzen(Giebel_anz, -10, 70);
    }
    giebelPlatzieren();
}

void E_Geometrie::giebelPlatzieren() {
    // With the ridge east-west the gable's value stands partly left of the sketch; it moves
    // right just enough that its centred text starts inside the sketch, so that no digit is
    // lost. Its designed place stays the least.
    const int text = Giebel_anz->fontMetrics().horizontalAdvance(Giebel_anz->text());
    // Example: a label 50 pixels wide with text 30 pixels wide gives 1 - (50 - 30) / 2 = -9. At
    // designed left -10 it moves to -9, so the centred text starts at pixel 1. At 72 it stays.
    // Text wider than the label gives a value above 1.
    const int sichtbar = 1 - (Giebel_anz->width() - text) / 2;
    Giebel_anz->move(std::max(giebelLinks_, sichtbar), Giebel_anz->y());
}

void E_Geometrie::hausbild(int nummer) {
    // Picture 0 is the flat building, 1 the north-south ridge and 2 the east-west ridge, following
    // the callers.
    const QImage bild = grafik(QString::fromStdString(app.model().Programmpfad),
                               QStringLiteral("haus%1.bmp").arg(nummer));
    // The check comes before cls, so a missing file leaves the current sketch in place.
    if (bild.isNull()) return;
    Picture3->cls();
    Picture3->paintPicture(bild);
}

// --- Drawings ---

void E_Geometrie::thermometer() {
    // When the picture loads, it replaces the whole drawing below.
    const QImage bild = grafik(QString::fromStdString(app.model().Programmpfad), QStringLiteral("thermometer.bmp"));
    if (!bild.isNull()) {
        AV_Picture->paintPicture(bild);
        return;
    }
    // Without its picture the diagram still needs its tube, bulb and the three marks.
    PictureBox* p = AV_Picture;
    // The tube spans x 43..51 and y 6..124. The bulb at (47, 130) is filled only because fillStyle
    // is Solid around that one circle call.
    p->box(43, 6, 51, 124, 0x808080);
    p->fillStyle = PictureBox::Solid;
    p->fillColor = 0x0000FF;
    p->circle(47, 130, 8, 0x808080);
    p->fillStyle = PictureBox::Transparent;
    p->boxFilled(44, 118, 50, 124, 0x0000FF);
    const struct {
        int y;
        const char* name;
        int nameY;
    } marken[] = {{51, "Tetraeder", 35}, {71, "Würfel", 61}, {91, "Kugel", 87}};
    for (const auto& mk : marken) {
        p->line(52, mk.y, 60, mk.y, 0x000000);
        p->currentX = 88;
        p->currentY = mk.nameY - 1;
        p->print(QString::fromUtf8(mk.name));
    }
    p->currentX = p->linksImBild(60, QStringLiteral("Körper gleichen"));
    p->currentY = 2;
    p->print(QStringLiteral("Körper gleichen"));
    p->currentX = 60;
    p->print(QStringLiteral("Volumens"));
}

void E_Geometrie::AV_diagramm() {
    const Model& m = app.model();
    // p is the edge of a cube with the building's volume, so c = AV·p does not depend on size.
    // Shapes of volume V have A/V equal to 4.836, 6 and 7.2056 divided by p (sphere, cube,
    // tetrahedron).
    const float p = sng(std::pow(static_cast<double>(m.V_geb), 1.0 / 3.0));
    const float c = sng(static_cast<double>(m.AV) * p);
    // Worked value: a cube has c = 6, so y = 123 - 3.12 / 0.06 = 71, the cube mark. A tetrahedron
    // at 7.2056 gives 51. c = 2.88 gives the bulb top at 123. Larger values are clamped at y 7.
    int16_t y = roundHalfEven16(123.0 - (c - 2.88) / 0.06);
    if (y < 7) y = 7;
    AV_Picture->boxFilled(44, 123, 50, y, 0x0000FF);
    // Above the column, white erases a taller column drawn before; at y 7 nothing is left above
    // it.
    if (y > 7) AV_Picture->boxFilled(44, 7, 50, y - 1, 0xFFFFFF);
    // The value label rides 8 pixels above the column top, but no higher than y 5.
    int top = y - 8;
    if (top < 5) top = 5;
    av_anz->move(av_anz->x(), top);
    av_anz->setCaption(QStringLiteral(" ") + qs(formatPattern(m.AV, "0.00", m.Dezimalzeichen)));
    // An empty building gives p = 0; the three comparison captions then keep their previous text
    // instead of dividing by zero.
    if (p > 0) {
        AV_Kugel->setCaption(qs(formatPattern(sng(4.836 / p), "0.00", m.Dezimalzeichen)));
        AV_Wuerfel->setCaption(qs(formatPattern(sng(6.0 / p), "0.00", m.Dezimalzeichen)));
        AV_Tetraeder->setCaption(qs(formatPattern(sng(7.2056 / p), "0.00", m.Dezimalzeichen)));
    }
}

void E_Geometrie::Orientierung_zeichnen() {
    PictureBox* p = Picture1;
    const double o = app.model().orient;
    // Approximately π/180, turning degrees into radians.
    const double r = 0.01745;
    const double cx = p->scaleWidth() / 2.0, cy = p->scaleHeight() / 2.0;
    p->cls();
    // The corners lie 28 pixels from the centre at angles o+45 and o-45; p3 and p4 are p1 and p2
    // mirrored through the centre. At o = 0 this gives an upright square with corners at ±19.8.
    const double p1x = cx - 28 * std::cos((o + 45) * r), p1y = cy - 28 * std::sin((o + 45) * r);
    const double p2x = cx + 28 * std::cos((o - 45) * r), p2y = cy + 28 * std::sin((o - 45) * r);
    const double p3x = 2 * cx - p1x, p3y = 2 * cy - p1y;
    const double p4x = 2 * cx - p2x, p4y = 2 * cy - p2y;
    // m and n lie on the line through the centre parallel to p1→p2, at 2/3 of the half-side. At o
    // = 0 they are (cx ∓ 13.2, cy), and the four hip lines join them to the corners.
    const double mx = cx + 2 * ((p1x - p2x) / 2) / 3, my = cy + 2 * ((p1y - p2y) / 2) / 3;
    const double nx = 2 * cx - mx, ny = 2 * cy - my;
    const uint32_t grau = 0xC0C0C0;
    p->line(p1x, p1y, p2x, p2y, grau);
    p->line(p2x, p2y, p3x, p3y, grau);
    p->line(p3x, p3y, p4x, p4y, grau);
    p->line(p4x, p4y, p1x, p1y, grau);
    p->line(mx, my, nx, ny, grau);
    p->line(mx, my, p1x, p1y, grau);
    p->line(mx, my, p4x, p4y, grau);
    p->line(nx, ny, p2x, p2y, grau);
    p->line(nx, ny, p3x, p3y, grau);
    const uint32_t rot = 0x0000FF;
    // The arrow runs 28 pixels through the centre with its head at a. At o = 0, a = (cx, cy + 14),
    // so it points down the picture, with the head's strokes rising at ±45°.
    const double ax = cx - 14 * std::sin(o * r), ay = cy + 14 * std::cos(o * r);
    p->line(ax, ay, 2 * cx - ax, 2 * cy - ay, rot);
    p->line(ax, ay, ax - 14 * std::sin((45 - o) * r), ay - 14 * std::cos((45 - o) * r), rot);
    p->line(ax, ay, ax + 14 * std::sin((o + 45) * r), ay - 14 * std::cos((o + 45) * r), rot);
}

// --- Parts in the App's sequences ---

void E_Geometrie::Form_Activate() {
    // The recalculation runs before the plan view is drawn.
    app.Berechnen();
    Orientierung_zeichnen();
}

void E_Geometrie::showEvent(QShowEvent* e) {
    // The base handling runs first; then both pictures are drawn because they are not painted on
    // demand.
    ChildWindow::showEvent(e);
    // What the paint handlers of the two pictures draw when the window appears.
    AV_diagramm();
    Orientierung_zeichnen();
}

void E_Geometrie::ergebnisse_zeichnen() { AV_diagramm(); }

void E_Geometrie::showGeometryLabels(const GeometryLabels& g) {
    l_anz->setCaption(qs(g.l_anz));
    b_anz->setCaption(qs(g.b_anz));
    h_anz->setCaption(qs(g.h_anz));
    hd_anz->setCaption(qs(g.hd_anz));
    ag_anz->setCaption(qs(g.ag_anz));
    f_nfa_anz->setCaption(qs(g.f_nfa_anz));
    f_wfa_anz->setCaption(qs(g.f_wfa_anz));
    Giebel_anz->setCaption(qs(g.Giebel_anz));
    // The gable's place depends on its text width, so it is fixed right after its caption changes.
    giebelPlatzieren();
    dachflaeche_anz->setCaption(qs(g.dachflaeche_anz));
    f_nutz_anz->setCaption(qs(g.f_nutz_anz));
    f_gd_anz->setCaption(qs(g.f_gd_anz));
    v_luft_anz->setCaption(qs(g.v_luft_anz));
    v_geb_anz->setCaption(qs(g.v_geb_anz));
}

// Clearing the box runs the attic cascade only when it was ticked.
void E_Geometrie::neues_Projekt() { Check_Dachgeschoss->setValue(0); }

void E_Geometrie::Eingaben_anzeigen() {
    Model& m = app.model();
    // An empty name after the call means every bar took its value.
    transferFehler.clear();
    // The choices kept in controls follow the model, in the project reader's order: the attic
    // box (its cascade forces a roof height), the ridge, then the stored roof height again.
    const float hd = m.hd;
    const int dach = m.Check_Dachgeschoss != 0 ? 1 : 0;
    const int richtung = m.Option_Dachfirst1 ? 1 : 2;
    // The box is set only when it differs, so its cascade, with its forced roof height, runs only
    // on a real change.
    if (Check_Dachgeschoss->value() != dach) Check_Dachgeschoss->setValue(dach);
    if (!Option_Dachfirst[richtung]->value()) Option_Dachfirst[richtung]->setValue(true);
    // Restores the roof height that the cascade overwrote through the roof bar.
    m.hd = hd;

    // The order here is the transfer's order, and a failure stops it. Bars after a failing one
    // keep their positions.
    const struct {
        ScrollBar* bar;
        double wert;
    } schritte[] = {{l_sb, balkenstellung(kMalZehntel, m.l)}, {b_sb, balkenstellung(kMalZehntel, m.b)},
                    {h_sb, balkenstellung(kHoehe, m.h)},      {hd_sb, balkenstellung(kHoehe, m.hd)},
                    {ag_sb, balkenstellung(kGeschosse, m.ag)}, {orient_sb, -static_cast<double>(m.orient)}};
    for (const auto& s : schritte) {
        // Positions are rounded half to even, e.g. 2.5 becomes 2. A bar that refuses the value
        // leaves its name in transferFehler.
        if (!s.bar->setValueChecked(roundHalfEven32(s.wert))) {
            transferFehler = s.bar->objectName();
            return;
        }
    }
}

}  // namespace kelo
