#include "energy/e_energie.h"
#include "results/tooltip.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleFactory>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "app/app.h"
#include "core/energie.h"
#include "energy/energiebilder.h"
#include "input/fenster.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"

namespace kelo {

using namespace eingabe;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString u(const char* s) { return QString::fromUtf8(s); }

// The drop-down list of the selection labels: a white panel outlined in black (the
// rectangle Shape_Auswahl spans the whole panel), whose click outside the entries closes it.
class Auswahlliste : public QWidget {
    Q_OBJECT
public:
    explicit Auswahlliste(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Frame_Auswahl"));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, vbColor(kWeiss));
        setPalette(pal);
    }
signals:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(vbColor(kSchwarz));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
    }
};

// The 7 x 4 pixel arrow of the three buttons.
QPixmap pfeil() {
    QImage img(7, 4, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = y; x < 7 - y; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
    return QPixmap::fromImage(img);
}

QPushButton* pfeilknopf(QWidget* parent, const char* name, int x, int y, int hoehe) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(pfeil()));
    b->setIconSize(QSize(7, 4));
    b->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    placeTw(b, x, y, 255, hoehe);
    return b;
}

Label* auswahlLabel(QWidget* parent, const char* name, int x, int y, int hoehe) {
    Label* l = inputLabel(parent, u(name), x, y, 4455, hoehe);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

Label* ergebnisLabel(QWidget* parent, const char* name, int x, int y, int breite = 885) {
    Label* l = computedLabel(parent, u(name), x, y, breite, 255);
    l->setAlignment(Qt::AlignCenter);
    l->setCaption(QStringLiteral("0"));
    return l;
}

constexpr int kListenBreite = 4455;  // twips, every entry of the list

// A frame of this window: white inside, outlined by the etched line of the classic style,
// which reads as a thin grey line on white and which a caption interrupts at its top left.
// The style is the frame's own; its children keep the program's.
QGroupBox* weisserRahmen(QWidget* parent, const char* name, const char* titel, int x, int y, int breite, int hoehe) {
    static QStyle* const klassisch = [] {
        QStyle* st = QStyleFactory::create(QStringLiteral("Windows"));
        if (st) st->setParent(qApp);
        return st;
    }();
    QGroupBox* g = rahmen(parent, name, titel, x, y, breite, hoehe);
    if (klassisch) g->setStyle(klassisch);
    g->setAutoFillBackground(true);
    QPalette pal = g->palette();
    pal.setColor(QPalette::Window, vbColor(kWeiss));
    g->setPalette(pal);
    return g;
}

}  // namespace

E_Energie::E_Energie(App& a, QWidget* parent) : ChildWindow(a, parent, QStringLiteral("E_Energie")) {
    bauen();
    // Load: the heating-system table in the language of the run.
    Anlagen_fuellen(app.model());
}

void E_Energie::bauen() {
    setWindowTitle(QStringLiteral("KELOmira - Energie"));
    fensterStil(this);

    // Choice area
    Frame6 = weisserRahmen(this, "Frame6", "", 120, 0, 5055, 2175);
    beschriftung(Frame6, "Label1", "Heizungssystem:", 120, 120, 3015, 240);
    Label_System = auswahlLabel(Frame6, "Label_System", 240, 360, 450);
    Command1 = pfeilknopf(Frame6, "Command1", 4680, 360, 450);
    beschriftung(Frame6, "Label3", "Wärmeübergabe / Systemtemperatur:", 120, 870, 3255, 240);
    Label_Uebergabe = auswahlLabel(Frame6, "Label_Übergabe", 240, 1110, 450);
    Command2 = pfeilknopf(Frame6, "Command2", 4680, 1110, 450);
    beschriftung(Frame6, "Label2", "Energieträger", 120, 1620, 3255, 240);
    Label_Energietraeger = auswahlLabel(Frame6, "Label_Energieträger", 240, 1860, 240);
    Command3 = pfeilknopf(Frame6, "Command3", 4680, 1860, 240);
    connect(Command1, &QPushButton::clicked, this, [this] { Command_Click(System); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command_Click(Uebergabe); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command_Click(Traeger); });

    // Result rows: caption at x 120, result at x 3000, unit at x 3960.
    auto* frame10 = weisserRahmen(this, "Frame10", "", 120, 2160, 5055, 2265);
    struct Zeile {
        const char* caption;
        const char* text;
        const char* wert;
        Label** ziel;
        const char* einheit;
        int y;
    };
    const Zeile zeilen[] = {
        {"Label11", "Heizwärmebedarf:", "anz_qhs_sum", &anz_qhs_sum, "Label26", 150},
        {"Label30", "Verluste Verteilung & Speicherung:", "anz_q_verlust", &anz_q_verlust, "Label32", 450},
        {"Label16", "Aufwandszahl Wärmeerzeugung:", "anz_e_g", &anz_e_g, nullptr, 750},
        {"Label8", "Heizenergiebedarf:", "anz_q_HE_Energieträger", &anz_q_HE_Energietraeger, "Label5", 1050},
        {"Label33", "Hilfsenergiebedarf (Strom):", "anz_q_HE_Strom", &anz_q_HE_Strom, "Label4", 1350},
        {"Label21", "Primärenergiebedarf:", "anz_q_PE_Energieträger", &anz_q_PE_Energietraeger, "Label10", 1650},
        {"Label14", "Primärenergiebedarf (Strom):", "anz_q_PE_Strom", &anz_q_PE_Strom, "Label6", 1950},
    };
    for (size_t i = 0; i < std::size(zeilen); ++i) {
        const Zeile& z = zeilen[i];
        // The last caption stands 30 twips above its result.
        const int yText = z.y == 1950 ? 1920 : z.y;
        Label* c = beschriftung(frame10, z.caption, z.text, 120, yText, 2880, 240);
        *z.ziel = ergebnisLabel(frame10, z.wert, 3000, z.y);
        Label* e = z.einheit ? beschriftung(frame10, z.einheit, "kWh/(m² a)", 3960, z.y, 1000, 240) : nullptr;
        if (z.y == 1050) Label8 = c;
        if (z.y == 1650) Label21 = c;
        if (z.y == 1950) Label14 = c, Label6 = e;
        zeilen_[i] = {c, *z.ziel, e};
    }

    auto* frame8 = weisserRahmen(this, "Frame8", "Primärenergiefaktoren", 120, 4440, 2445, 990);
    Label27 = beschriftung(frame8, "Label27", "Hauptenergieträger:", 360, 300, 1440, 240);
    anz_Primaerenergiefaktor_Energietraeger =
        ergebnisLabel(frame8, "anz_Primärenergiefaktor_Energieträger", 1800, 300, 525);
    Label34 = beschriftung(frame8, "Label34", "Strom:", 360, 600, 1440, 240);
    anz_Primaerenergiefaktor_Strom = ergebnisLabel(frame8, "anz_Primärenergiefaktor_Strom", 1800, 600, 525);

    auto* frame1 = weisserRahmen(this, "Frame1", "Endenergiebedarf", 2640, 4440, 2535, 990);
    auto bildfeld = [&](QWidget* parent, const char* name, int x, int y, int w, int h) {
        auto* p = new PictureBox(parent, u(name));
        p->setBorder(PictureBox::Border::None);
        placeTw(p, x, y, w, h);
        p->setBackColor(energiefarben::kFensterHintergrund);
        p->foreColor = energiefarben::kFensterText;
        return p;
    };
    Picture2 = bildfeld(frame1, "Picture2", 30, 210, 1200, 750);
    Picture3 = bildfeld(frame1, "Picture3", 1290, 210, 1200, 750);
    for (PictureBox* p : {Picture2, Picture3}) {
        p->fillStyle = PictureBox::Solid;
        p->fillColor = kWeiss;
    }

    auto* monat = weisserRahmen(this, "Monatsverbrauch", "Monatlicher End- und Primärenergiebedarf in kWh/(m² Monat)",
                         120, 5430, 5055, 2025);
    Monatsuebersicht = bildfeld(monat, "Monatsübersicht_Energieträger", 30, 240, 4950, 1695);
    // The chart's background is compared with the corner of the carrier picture, which the
    // carrier drawing fills with the window colour.
    tooltip = new ChartTooltip(app, this, 4635, true);
    tooltip->Label_Tooltip->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The monthly chart's box sets only its height when it opens; its width stays this one,
    // which holds the whole width of the label.
    placeTw(tooltip->Frame_ToolTip, 240, 6120, 4740, 1230);
    tooltip->verbinden(Monatsuebersicht, TipBild::EnergieMonat, [this] { return Picture2->point(0, 0); });

    // Component values for the report and the printout, never shown.
    for (auto [name, ziel] : {std::pair{"anz_q_ce", &anz_q_ce}, std::pair{"anz_q_d", &anz_q_d},
                              std::pair{"anz_q_s", &anz_q_s}, std::pair{"anz_q_d_he", &anz_q_d_he},
                              std::pair{"anz_q_s_he", &anz_q_s_he}, std::pair{"anz_q_g_he", &anz_q_g_he}}) {
        *ziel = ergebnisLabel(this, name, 0, 0);
        (*ziel)->hide();
    }

    // The choice list lies above every frame when it opens.
    auto* liste = new Auswahlliste(this);
    Frame_Auswahl = liste;
    Frame_Auswahl->resize(tw(4695), tw(3495));
    for (int i = 1; i <= 9; ++i) {
        Label* l = new Label(QString(), Frame_Auswahl, QStringLiteral("Label_Auswahl(%1)").arg(i));
        l->setBackColor(kEingabeGrau);
        l->setWordWrap(true);
        placeTw(l, 120, 120, kListenBreite, 195);
        connect(l, &Label::Click, this, [this, i] { Label_Auswahl_Click(i); });
        Label_Auswahl[i] = l;
    }
    connect(liste, &Auswahlliste::Click, this, [this] { Frame_Auswahl_Click(); });
    Frame_Auswahl->hide();
    Frame_Auswahl->raise();
    tooltip->Frame_ToolTip->raise();
}

Beschriftungen E_Energie::englisch(const Model&) {
    static const char* const tabelle[][2] = {
        {"Frame8", "primary energy factors"},
        {"Label1", "heating system"},
        {"Label3", "heat transfer / system temperature"},
        {"Label2", "source of energy"},
        {"Label11", "heat energy demand:"},
        {"Label30", "losses of distribution and storage:"},
        {"Label16", "expense number of heat generation:"},
        {"Label8", "heating energy demand:"},
        {"Label33", "auxiliary energy demand (electricity):"},
        {"Label21", "primary energy demand:"},
        {"Label14", "primary energy demand (electricity):"},
        {"Label34", "electricity"},
        {"Frame1", "end energy demand"},
        {"Monatsverbrauch", "monthly end and primary energy demand in kWh/(m² month)"},
    };
    Beschriftungen b;
    for (const auto& z : tabelle) b.push_back({QString::fromUtf8(z[0]), QString::fromUtf8(z[1])});
    return b;
}

// --- Choice lists ---

QString E_Energie::anlagenText(Auswahl a, int i) const {
    const Model& m = app.model();
    if (a == System) return (i >= 1 && i <= 9) ? q(m.Anlagen(i).System) : QString();
    if (m.Anlage < 1 || m.Anlage > 9) return QString();
    const Anlagentyp& t = m.Anlagen(m.Anlage);
    if (a == Uebergabe) return (i >= 1 && i <= 2) ? q(t.Uebergaben[i]) : QString();
    return (i >= 1 && i <= 4) ? q(t.Traeger[i]) : QString();
}

void E_Energie::Command_Click(Auswahl a) {
    const int n = a == System ? 9 : (a == Uebergabe ? 2 : 4);
    Label* quelle = a == System ? Label_System : (a == Uebergabe ? Label_Uebergabe : Label_Energietraeger);
    // Entries stacked at their wrapped heights, 120 twips apart (all in twips).
    int top = 120;
    for (int i = 1; i <= n; ++i) {
        Label* l = Label_Auswahl[i];
        l->setCaption(anlagenText(a, i));
        const int hoehe = l->heightForWidth(tw(kListenBreite)) * 15;
        l->setGeometry(tw(120), tw(top), tw(kListenBreite), hoehe / 15);
        l->setProperty("hoeheTw", hoehe);
        l->setProperty("topTw", top);
        top += hoehe + 120;
        l->setVisible(a == System || !l->text().isEmpty());
    }
    for (int i = n + 1; i <= 9; ++i) Label_Auswahl[i]->hide();
    // The list ends 120 twips below its last shown entry; without one it is 16 pixels high.
    int hoehePx = 16;
    for (int i = 1; i <= 9; ++i) {
        const Label* l = Label_Auswahl[i];
        if (!l->isHidden())
            hoehePx = (l->property("topTw").toInt() + l->property("hoeheTw").toInt() + 120) / 15;
    }
    Frame_Auswahl->resize(Frame_Auswahl->width(), hoehePx);
    // Directly under its selection label, overlapping the label's lower border by one pixel.
    const QRect r = quelle->geometry();
    Frame_Auswahl->move(r.left() + Frame6->x(), r.top() + r.height() + Frame6->y() - 1);
    Frame_Auswahl->setVisible(Frame_Auswahl->isHidden());
    if (!Frame_Auswahl->isHidden()) {
        // Above every frame, but below the chart's tooltip, which may be open just now.
        Frame_Auswahl->raise();
        tooltip->Frame_ToolTip->raise();
    }
    AuswahlQuelle = a == System ? QStringLiteral("Label_System")
                                : (a == Uebergabe ? u("Label_Übergabe") : u("Label_Energieträger"));
}

void E_Energie::Label_Auswahl_Click(int k) {
    Model& m = app.model();
    if (AuswahlQuelle == QLatin1String("Label_System")) {
        m.Anlage = static_cast<int16_t>(k);
        auswahlZeigen(System, Label_Auswahl[k]->text());
        m.Uebergabe = 1;
        auswahlZeigen(Uebergabe, anlagenText(Uebergabe, 1));
        m.Energietraeger = 1;
        auswahlZeigen(Traeger, anlagenText(Traeger, 1));
    } else if (AuswahlQuelle == u("Label_Übergabe")) {
        m.Uebergabe = static_cast<int16_t>(k);
        auswahlZeigen(Uebergabe, Label_Auswahl[k]->text());
    } else if (AuswahlQuelle == u("Label_Energieträger")) {
        m.Energietraeger = static_cast<int16_t>(k);
        auswahlZeigen(Traeger, Label_Auswahl[k]->text());
    }
    Frame_Auswahl->hide();
    // The three choices are saved with the project: a choice is a change to it.
    m.geaendert = 1;
    app.Berechnen();
}

void E_Energie::Frame_Auswahl_Click() { Frame_Auswahl->hide(); }

void E_Energie::auswahlZeigen(Auswahl a, const QString& text) {
    Label* l = a == System ? Label_System : (a == Uebergabe ? Label_Uebergabe : Label_Energietraeger);
    QPushButton* b = a == System ? Command1 : (a == Uebergabe ? Command2 : Command3);
    const int entwurf = tw(a == Traeger ? 240 : 450);
    l->setCaption(text);
    const int hoehe = std::max(entwurf, textHoehe(l));
    l->resize(l->width(), hoehe);
    b->resize(b->width(), hoehe);
}

// --- Refresh and drawing ---

void E_Energie::Form_Activate() {
    app.Berechnen();
    Energie_berechnen(app.model());
    EnergRefresh();
}

void E_Energie::EnergRefresh() {
    const Model& m = app.model();
    const EnergieAnzeige a = Energie_Anzeige(m);
    anz_qhs_sum->setCaption(q(a.anz_qhs_sum));
    anz_q_verlust->setCaption(q(a.anz_q_verlust));
    anz_e_g->setCaption(q(a.anz_e_g));
    anz_q_HE_Energietraeger->setCaption(q(a.anz_q_HE_Energietraeger));
    anz_q_HE_Strom->setCaption(q(a.anz_q_HE_Strom));
    anz_q_PE_Energietraeger->setCaption(q(a.anz_q_PE_Energietraeger));
    anz_q_PE_Strom->setCaption(q(a.anz_q_PE_Strom));
    anz_Primaerenergiefaktor_Energietraeger->setCaption(q(a.anz_Primaerenergiefaktor_Energietraeger));
    anz_Primaerenergiefaktor_Strom->setCaption(q(a.anz_Primaerenergiefaktor_Strom));
    anz_q_ce->setCaption(q(a.anz_q_ce));
    anz_q_d->setCaption(q(a.anz_q_d));
    anz_q_s->setCaption(q(a.anz_q_s));
    anz_q_d_he->setCaption(q(a.anz_q_d_he));
    anz_q_s_he->setCaption(q(a.anz_q_s_he));
    anz_q_g_he->setCaption(q(a.anz_q_g_he));
    Label8->setCaption(q(a.Label8));
    Label21->setCaption(q(a.Label21));
    Label27->setCaption(q(a.Label27));
    zeilenAusrichten();
    for (QWidget* w : {static_cast<QWidget*>(Label14), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(anz_q_PE_Strom), static_cast<QWidget*>(Label34),
                       static_cast<QWidget*>(anz_Primaerenergiefaktor_Strom)})
        w->setVisible(a.stromZeilenSichtbar);
    if (Visible()) {
        EnergietraegerZeichnen();
        MonatsuebersichtZeichnen();
    }
}

// A caption whose text runs past its designed 2880 twips in the font in use (the caption of
// district heat's primary energy) keeps its whole text: it grows, and the column of values
// and the column of units move right by as much, never left of their designed places, so
// that the rows stay a table.
void E_Energie::zeilenAusrichten() {
    constexpr int kWertLinks = 3000, kEinheitLinks = 3960, kCaptionBreite = 2880;
    int ende = 0;
    for (const Ergebniszeile& z : zeilen_) {
        const int e = beschriftungsEnde(z.caption);
        z.caption->resize(std::max(tw(kCaptionBreite), e - z.caption->x()), z.caption->height());
        ende = std::max(ende, e);
    }
    const int wertX = std::max(tw(kWertLinks), ende + 2);
    const int einheitX = tw(kEinheitLinks) + wertX - tw(kWertLinks);
    for (const Ergebniszeile& z : zeilen_) {
        z.wert->move(wertX, z.wert->y());
        if (z.einheit) z.einheit->move(einheitX, z.einheit->y());
    }
}

void E_Energie::EnergietraegerZeichnen() {
    kelo::EnergietraegerZeichnen(*Picture2, *Picture3, Traegerbilder_berechnen(app.model()));
}

void E_Energie::MonatsuebersichtZeichnen() {
    const Model& m = app.model();
    kelo::MonatsuebersichtZeichnen(*Monatsuebersicht, Monatsenergie_berechnen(m), m);
}

void E_Energie::showEvent(QShowEvent* e) {
    ChildWindow::showEvent(e);
    // Uncovered: the pictures show the model as it is now.
    EnergietraegerZeichnen();
    MonatsuebersichtZeichnen();
}

// --- Transfer ---

void E_Energie::Eingaben_anzeigen() {
    const Model& m = app.model();
    auswahlZeigen(System, anlagenText(System, m.Anlage));
    auswahlZeigen(Uebergabe, anlagenText(Uebergabe, m.Uebergabe));
    auswahlZeigen(Traeger, anlagenText(Traeger, m.Energietraeger));
    // A list left open from the project before would offer entries of its system, which the
    // new project may not have.
    Frame_Auswahl->hide();
}

}  // namespace kelo

#include "e_energie.moc"
