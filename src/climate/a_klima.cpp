/*
 * Builds the output window that shows key figures of the climate and the building as two framed
 * tables of labels. The labels are laid out in twips from row tables. The constructor fills each
 * value-label member through a pointer stored in its row, so every fill method depends on the
 * constructor having run. Formula pictures are placed one blank after their captions. The fill
 * methods only copy strings that lastenTexte, heizgrenztemperatur or the caller have already
 * formatted into those labels.
 */
#include "climate/a_klima.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>

#include "app/app.h"
#include "climate/karten.h"
#include "core/heizgrenze.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"

namespace kelo {

namespace {

// std::string to QString; fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// A formula picture: its text drawn small on a transparent ground, of the given size in pixels.
QPixmap formel(int w, int h, const QString& text) {
    // A transparent ARGB32 ground lets only the text's pixels cover the frame behind. Text longer
    // than w pixels is cut off at the image's edge.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QFont f = vbFont(QStringLiteral("Times New Roman"), 8, false, true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    return QPixmap::fromImage(img);
}

// One row of a table: caption label name and text, the member slot that receives the value label,
// the value label's name, the design text it shows until filled, and the unit label's name and
// text (both null when the row has no unit).
struct Zeile {
    const char* caption;
    const char* captionText;
    Label** wert;
    const char* wertName;
    const char* design;
    const char* einheit;
    const char* einheitText;
};

}  // namespace

// The window's client area is 6600 x 7530 twips; all placements below are in twips inside it.
A_Klima::A_Klima(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("A_Klima")) {
    setWindowTitle(QStringLiteral("KELOmira - Klimainformationen"));
    klimaFensterEinrichten(this, 6600, 7530);

    // A grey (0x00C0C0C0), bordered, centred heading bar across the full 6600-twip width, 285
    // twips high, at the given top.
    auto balken = [&](const char* name, const char* text, int top) {
        auto* l = new Label(QString::fromUtf8(text), this, QString::fromLatin1(name));
        l->setBackColor(0x00C0C0C0);
        l->setBorder(true);
        l->setAlignment(Qt::AlignCenter);
        placeTw(l, 0, top, 6600, 285);
        return l;
    };
    Label9 = balken("Label9", "Klima", 0);
    anz_klimaregion = new Label(QString(), this, QStringLiteral("anz_klimaregion"));
    anz_klimaregion->setBackColor(kWeiss);
    anz_klimaregion->setBorder(true);
    anz_klimaregion->setAlignment(Qt::AlignCenter);
    anz_klimaregion->setWordWrap(false);
    placeTw(anz_klimaregion, 120, 360, 6360, 285);

    // Row i sits at top 180 + i * 300 twips in its frame; for example, row 3 is at 1080. The
    // caption starts at 120 and the unit at 5040, both 30 twips lower. The value label is at 3840
    // and 1095 wide. Storing the value label through z[i].wert is what sets the members the fill
    // methods write to.
    auto zeilen = [&](QGroupBox* frame, const Zeile* z, int n) {
        for (int i = 0; i < n; ++i) {
            const int top = 180 + i * 300;
            auto* c = new Label(QString::fromUtf8(z[i].captionText), frame, QString::fromLatin1(z[i].caption));
            c->setWordWrap(false);
            placeTw(c, 120, top + 30, 3600, 240);
            Label* w = computedLabel(frame, QString::fromLatin1(z[i].wertName), 3840, top, 1095, 270);
            w->setAlignment(Qt::AlignCenter);
            // The design text ("0,0" or "September") stays visible until a fill method replaces
            // it.
            w->setCaption(QString::fromUtf8(z[i].design));
            *z[i].wert = w;
            // Only the two month-name rows have no unit, and they pass nullptr here.
            if (z[i].einheit) {
                auto* e = new Label(QString::fromUtf8(z[i].einheitText), frame, QString::fromLatin1(z[i].einheit));
                e->setWordWrap(false);
                placeTw(e, 5040, top + 30, 1200, 240);
            }
        }
    };

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // 2610 twips high holds 8 rows: the last row starts at 180 + 7 * 300 = 2280 and ends at 2550.
    placeTw(Frame3, 120, 690, 6360, 2610);
    const Zeile klima[] = {
        {"Label1", "Höchste  Temperatur im Jahr", &anz_MaxJahrTemp, "anz_MaxJahrTemp", "0,0", "Label41", "°C"},
        {"anz_MaxMonatText", "Höchste Monatsmitteltemperatur", &anz_MaxMonatTemp, "anz_MaxMonatTemp", "0,0",
         "Label42", "°C"},
        {"Label12", "Monat mit höchster Mitteltemperatur", &anz_MaxMonatName, "anz_MaxMonatName", "September",
         nullptr, nullptr},
        {"label20", "Jahresmitteltemperatur", &anz_MittelJahrTemp, "anz_MittelJahrTemp", "0,0", "Label43", "°C"},
        {"anz_MinMonatText", "Niedrigste Monatsmitteltemperatur", &anz_MinMonatTemp, "anz_MinMonatTemp", "0,0",
         "Label44", "°C"},
        {"Label14", "Monat mit niedrigster Mitteltemperatur", &anz_MinMonatName, "anz_MinMonatName", "September",
         nullptr, nullptr},
        {"Label17", "Niedrigste Temperatur im Jahr", &anz_MinJahrTemp, "anz_MinJahrTemp", "0,0", "Label45", "°C"},
        {"Label5", "Heizgradtage (12/20)", &anz_Heizgradtage, "anz_Heizgradtage", "0,0", "Label23", "K d"},
    };
    // zeilen reads exactly n entries, so this count must equal the table's length.
    zeilen(Frame3, klima, 8);

    auto* line13 = new QFrame(this);
    line13->setObjectName(QStringLiteral("Line13"));
    line13->setFrameShape(QFrame::HLine);
    line13->setFrameShadow(QFrame::Plain);
    placeTw(line13, 0, 3345, 6600, 15);
    auto* line10 = new QFrame(this);
    line10->setObjectName(QStringLiteral("Line10"));
    line10->setFrameShape(QFrame::VLine);
    line10->setFrameShadow(QFrame::Plain);
    placeTw(line10, 0, 0, 15, 7530);

    // The building heading sits at 3420, just below the horizontal line at 3345.
    Label11 = balken("Label11", "Gebäude", 3420);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // 3600 twips high holds 11 rows: the last row starts at 180 + 10 * 300 = 3180 and ends at
    // 3450.
    placeTw(Frame1, 120, 3780, 6360, 3600);
    const Zeile gebaeude[] = {
        {"Label34", "Mittlerer U-Wert", &anz_Umittel, "anz_Umittel", "0,0", "Label36", "W / (m² K)"},
        {"Label7", "Spez. Transmissionsverluste", &anz_Tspez, "anz_Tspez", "0,0", "Label21", "W / K"},
        {"Label4", "Spez. Lüftungsverluste", &anz_Vspez, "anz_Vspez", "0,0", "Label2", "W / K"},
        {"Label25", "Spez. Verluste", &anz_TVspez, "anz_TVspez", "0,0", "Label27", "W / K"},
        {"Label22", "Thermische Trägheit", &anz_tau, "anz_tau", "0,0", "Label24", "Std."},
        {"Label16", "Maximale Heizlast", &anz_Heizlast, "anz_Heizlast", "0,0", "Label18", "kW"},
        {"Label6", "Maximale spezifische Heizlast", &anz_heizlast_spez, "anz_heizlast_spez", "0,0", "Label3", "W/m²"},
        {"Label31", "Maximale Kühllast", &anz_kuehllast, "anz_kuehllast", "0,0", "Label33", "kW"},
        {"Label28", "Maximale spezifische Kühllast", &anz_kuehllast_spez, "anz_kuehllast_spez", "0,0", "Label30",
         "W/m²"},
        {"Label13", "Heizgrenztemperatur", &anz_Heizgrenztemp, "anz_Heizgrenztemp", "0,0", "Label37", "°C"},
        {"Label10", "Effektive Heiztage", &anz_Heiztage, "anz_Heiztage", "0,0", "Label8", "Tage"},
    };
    zeilen(Frame1, gebaeude, 11);

    // The formula pictures after the captions of rows 2 to 5: at their designed places, or
    // further right, one blank after the caption's text, where the text is longer.
    auto folgen = [&](QWidget* bild, const char* caption) {
        // The caption is found by object name in Frame1, so zeilen must already have created it;
        // the gap passed is the width of one blank in the caption's font.
        auto* c = Frame1->findChild<QLabel*>(QString::fromLatin1(caption));
        hinterBeschriftung(bild, c, c->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    };
    auto bild = [&](const char* name, const char* caption, int links, int zeile, int w, int h, const QString& text) {
        auto* l = new Label(QString(), Frame1, QString::fromLatin1(name));
        l->setPixmap(formel(w, h, text));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // w and h are pixels, not twips. The picture is centred vertically on the 270-twip value
        // row by (tw(270) - h) / 2.
        l->setGeometry(tw(links), tw(180 + zeile * 300) + (tw(270) - h) / 2, w, h);
        folgen(l, caption);
        return l;
    };
    // The zeile arguments 1, 2 and 3 are the rows of Label7, Label4 and Label25 in the gebaeude
    // table; Picture3 below uses row 4 (Label22).
    Image1 = bild("Image1", "Label7", 2130, 1, 33, 17, QStringLiteral("(U·A)"));
    Image2 = bild("Image2", "Label4", 1740, 2, 91, 19, QStringLiteral("(n·(ρ·c)ʟ·Vʟ)"));
    Image3 = bild("Image3", "Label25", 1140, 3, 124, 19, QStringLiteral("(U·A + n·(ρ·c)ʟ·Vʟ)"));
    // τ is drawn into a 12 x 12 pixel PictureBox with its print position set to (2, -2), not
    // through formel.
    Picture3 = new PictureBox(Frame1, QStringLiteral("Picture3"));
    Picture3->setBorder(PictureBox::Border::None);
    Picture3->setGeometry(tw(1560), tw(180 + 4 * 300) + (tw(270) - 12) / 2, 12, 12);
    Picture3->setDrawFont(vbFont(QStringLiteral("Times New Roman"), 8, false, true));
    Picture3->currentX = 2;
    Picture3->currentY = -2;
    Picture3->print(QStringLiteral("τ"));
    folgen(Picture3, "Label22");
}

// Returns the English captions by control name. The Links entries give the formula pictures new
// left positions in twips (for example, Image1 at 1900), as a number string. The model argument is
// not used.
Beschriftungen A_Klima::englisch(const Model&) {
    const auto c = [](const char* ctl, const char* text) {
        return Beschriftung{QString::fromLatin1(ctl), QString::fromUtf8(text), Beschriftung::Caption};
    };
    const auto links = [](const char* ctl, int tw) {
        return Beschriftung{QString::fromLatin1(ctl), QString::number(tw), Beschriftung::Links};
    };
    return {c("Label9", "Climate"),
            c("Label1", "Maximum temperature of the year"),
            c("anz_MaxMonatText", "Maximum monthly mean value"),
            c("Label12", "Month with maximum mean temperature"),
            c("label20", "Mean temperature of the year"),
            c("anz_MinMonatText", "Minimum monthly mean value"),
            c("Label14", "Month with minimum mean temperature"),
            c("Label17", "Minimum temperature of the year"),
            c("Label5", "Heating degree days (12/20)"),
            c("Label11", "Building"),
            c("Label34", "Mean U-value"),
            c("Label7", "Spec. transmission losses"),
            links("Image1", 1900),
            c("Label4", "Spec. ventilation losses"),
            links("Image2", 1800),
            c("Label25", "Spec. losses"),
            links("Image3", 1050),
            c("Label22", "Thermal inertia"),
            links("Picture3", 1200),
            c("Label24", "hours"),
            c("Label16", "Maximum heating load"),
            c("Label6", "Maximum specific heating load"),
            c("Label31", "Maximum cooling load"),
            c("Label28", "Maximum specific cooling load"),
            c("Label13", "Limit temperature for heating"),
            c("Label10", "Effective heating days"),
            c("Label8", "days")};
}

void A_Klima::Ausfuellen() {
    // lastenTexte returns the four load figures already formatted as text.
    const Lasten l = lastenTexte(app.model());
    anz_Heizlast->setCaption(q(l.anz_Heizlast));
    anz_heizlast_spez->setCaption(q(l.anz_heizlast_spez));
    anz_kuehllast->setCaption(q(l.anz_kuehllast));
    anz_kuehllast_spez->setCaption(q(l.anz_kuehllast_spez));
    heizgrenztemperatur();
}

void A_Klima::heizgrenztemperatur() {
    // The free function kelo::heizgrenztemperatur is named explicitly; unqualified, the name would
    // resolve to this member.
    const Heizgrenze h = kelo::heizgrenztemperatur(app.model());
    anz_Heizgrenztemp->setCaption(q(h.anz_Heizgrenztemp));
    anz_Heiztage->setCaption(q(h.anz_Heiztage));
    anz_Heizgradtage->setCaption(q(h.anz_Heizgradtage));
}

void A_Klima::klimaZeigen(const QString& name, const KlimaKennwerte& k, const Model& m) {
    // Month numbers are 1-based; a value below 1 leaves that month label as it was (design text or
    // previous climate).
    anz_klimaregion->setCaption(name);
    if (k.monatMin >= 1) anz_MinMonatName->setCaption(q(m.Monate(k.monatMin).Name));
    if (k.monatMax >= 1) anz_MaxMonatName->setCaption(q(m.Monate(k.monatMax).Name));
    anz_MaxMonatTemp->setCaption(q(k.anz_MaxMonatTemp));
    anz_MinMonatTemp->setCaption(q(k.anz_MinMonatTemp));
    anz_MittelJahrTemp->setCaption(q(k.anz_MittelJahrTemp));
    anz_MaxJahrTemp->setCaption(q(k.anz_MaxJahrTemp));
    anz_MinJahrTemp->setCaption(q(k.anz_MinJahrTemp));
}

void A_Klima::showKeyFigures(const KeyFigures& k) {
    // Only these five building figures come through here; the loads and the heating limit figures
    // are written by Ausfuellen.
    anz_tau->setCaption(q(k.anz_tau));
    anz_Vspez->setCaption(q(k.anz_Vspez));
    anz_Tspez->setCaption(q(k.anz_Tspez));
    anz_Umittel->setCaption(q(k.anz_Umittel));
    anz_TVspez->setCaption(q(k.anz_TVspez));
}

}  // namespace kelo
