// The energy window in a started program: its choice lists, result labels, fuel pictures and
// monthly chart, driven through its controls.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

#include "core/energie.h"
#include "core/numbers.h"
#include "core/project.h"
#include "energy/e_energie.h"
#include "energy/energiebilder.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/tooltip.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"
#include "testlauf.h"

using namespace kelo;
using namespace kelo::energiefarben;

namespace {

// A year with a winter and a summer: daily means from about -4 °C in January to 20 °C in
// July, no sun.
test::Hour jahreszeiten(int r) {
    const int stunde = r == 1 ? 8760 : r - 1;
    const int tag = (stunde - 1) / 24 + 1;
    return test::Hour{8.0 - 12.0 * std::cos(2 * M_PI * (tag - 15) / 365.0), 0, 0};
}

struct Lauf {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::string dir;
    std::unique_ptr<App> app;
    E_Energie* w = nullptr;

    explicit Lauf(const std::string& name, const char* sprache = "d") {
        dir = test::programmOrdner(name, jahreszeiten);
        app = std::make_unique<App>(
            test::testOptionen(dir, QString::fromLatin1(sprache), dialogs, &drucker));
        app->starten();
        w = app->fenster_als<E_Energie>(QStringLiteral("E_Energie"));
    }
    Model& m() { return app->model(); }
    void zeigen() { app->haupt()->eMenue()->Click(QStringLiteral("Energie")); }
    template <typename T = Label>
    T* c(const char* name) {
        T* t = w->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(t) << name;
        return t;
    }
    QString text(const char* name) { return c(name)->text(); }
    QWidget* liste() { return c<QWidget>("Frame_Auswahl"); }
    // Where a list opens: directly under its selection label, over the label's lower border;
    // the label is at least its designed height (in pixels) and grows where its text needs it.
    QPoint unter(const char* label, int entwurf) {
        Label* s = c(label);
        EXPECT_GE(s->height(), entwurf) << label;
        EXPECT_LE(s->height(), entwurf + 4) << label;
        return s->mapTo(w, QPoint(0, s->height() - 1));
    }
    Label* eintrag(int i) { return w->findChild<Label*>(QStringLiteral("Label_Auswahl(%1)").arg(i)); }
    PictureBox* bild(const char* name) { return c<PictureBox>(name); }
    void knopf(int i) { c<QPushButton>(qPrintable(QStringLiteral("Command%1").arg(i)))->click(); }
    // The user clicks entry i of the open list.
    void waehlen(int i) { klick(eintrag(i)); }
    static void klick(QWidget* z) {
        const QPointF p(z->width() / 2.0, z->height() / 2.0);
        QMouseEvent druck(QEvent::MouseButtonPress, p, z->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, p, z->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(z, &druck);
        QCoreApplication::sendEvent(z, &los);
    }
    int sichtbareEintraege() {
        int n = 0;
        for (int i = 1; i <= 9; ++i) n += eintrag(i)->isHidden() ? 0 : 1;
        return n;
    }
    void foto(QWidget* z, const QString& name) {
        QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
        EXPECT_TRUE(z->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }
};

QString q(const std::string& s) { return QString::fromStdString(s); }

// A borderless picture of w x h pixels on the given background, as the drawing routines get it.
void leeresBild(PictureBox& p, int w, int h, uint32_t grund = kWeiss) {
    p.setBorder(PictureBox::Border::None);
    p.resize(w, h);
    p.setBackColor(grund);
}

}  // namespace

TEST(Energie, TheInputBarShowsTheWindowInItsPlace) {
    Lauf l("en_platz");
    ASSERT_TRUE(l.w);
    QPushButton* knopf = l.app->haupt()->eMenue()->knopf(QStringLiteral("Energie"));
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_FALSE(l.w->Visible());
    l.zeigen();
    EXPECT_TRUE(l.w->Visible());
    EXPECT_FALSE(knopf->isEnabled());
    EXPECT_EQ(l.w->geometry(), QRect(0, tw(375), tw(5280), tw(7530)));
    EXPECT_EQ(l.c<PictureBox>("Monatsübersicht_Energieträger")->size(), QSize(330, 113));
    EXPECT_EQ(l.bild("Picture2")->size(), QSize(80, 50));
    // The defaults of a new project: low-temperature boiler, radiators 70/55, fuel oil.
    const Model& m = l.m();
    EXPECT_EQ(l.text("Label_System"), q(m.Anlagen(1).System));
    EXPECT_EQ(l.text("Label_Übergabe"), q(m.Anlagen(1).Uebergaben[1]));
    EXPECT_EQ(l.text("Label_Energieträger"), QStringLiteral("Heizöl EL"));
    EXPECT_EQ(l.text("Label8"), QStringLiteral("Heizenergiebedarf (Heizöl):"));
    EXPECT_EQ(l.text("Label21"), QStringLiteral("Primärenergiebedarf (Heizöl):"));
    EXPECT_EQ(l.text("Label27"), QStringLiteral("Heizöl:"));
    EXPECT_EQ(l.text("Label30"), QStringLiteral("Verluste Verteilung & Speicherung:"));
    // The labels show the model's results.
    const EnergieAnzeige a = Energie_Anzeige(m);
    EXPECT_EQ(l.text("anz_qhs_sum"), q(a.anz_qhs_sum));
    EXPECT_EQ(l.text("anz_q_HE_Energieträger"), q(a.anz_q_HE_Energietraeger));
    EXPECT_EQ(l.text("anz_q_PE_Strom"), q(a.anz_q_PE_Strom));
    EXPECT_EQ(l.text("anz_Primärenergiefaktor_Energieträger"), QStringLiteral("1.1"));
    EXPECT_EQ(l.text("anz_Primärenergiefaktor_Strom"), QStringLiteral("3.0"));
    EXPECT_GT(m.qh_s, 1.0f);
    EXPECT_EQ(l.text("anz_qhs_sum"), q(formatPattern(m.qh_s, "0.0")));
    EXPECT_TRUE(l.c("anz_q_ce")->isHidden());
    EXPECT_EQ(l.text("anz_q_ce"), QStringLiteral("1.1"));
    EXPECT_EQ(l.m().geaendert, 0);

    // The menu entry of the working planes shows it as well.
    l.app->haupt()->eMenue()->Click(QStringLiteral("Geometrie"));
    EXPECT_FALSE(l.w->Visible());
    QAction* menue = l.app->haupt()->action(QStringLiteral("mnuWinEnerg"));
    ASSERT_TRUE(menue);
    EXPECT_TRUE(menue->isEnabled());
    menue->trigger();
    EXPECT_TRUE(l.w->Visible());
    EXPECT_FALSE(knopf->isEnabled());
}

TEST(Energie, ActivationRefreshesTwiceWithTheSameLabels) {
    Lauf l("en_aktiv");
    l.zeigen();
    const QString vorher = l.text("anz_q_HE_Energieträger");
    l.w->Form_Activate();
    EXPECT_EQ(l.text("anz_q_HE_Energieträger"), vorher);
}

TEST(Energie, TheSystemListOpensUnderItsLabelAndAChoiceRecalculates) {
    Lauf l("en_system");
    l.zeigen();
    QWidget* liste = l.liste();
    EXPECT_TRUE(liste->isHidden());
    l.knopf(1);
    ASSERT_FALSE(liste->isHidden());
    EXPECT_EQ(liste->pos(), l.unter("Label_System", 30));
    EXPECT_EQ(liste->x(), 24);
    EXPECT_EQ(l.sichtbareEintraege(), 9);
    EXPECT_EQ(l.w->AuswahlQuelle, QStringLiteral("Label_System"));
    // Entries stacked 8 pixels apart at their wrapped heights; the long texts wrap.
    for (int i = 2; i <= 9; ++i)
        EXPECT_EQ(l.eintrag(i)->y(), l.eintrag(i - 1)->y() + l.eintrag(i - 1)->height() + 8) << i;
    EXPECT_GT(l.eintrag(4)->height(), l.eintrag(8)->height());
    EXPECT_EQ(liste->height(), l.eintrag(9)->y() + l.eintrag(9)->height() + 8);
    EXPECT_EQ(l.eintrag(1)->x(), 8);
    // The list lies above the result frames.
    QWidget* oben = l.w->childAt(liste->geometry().center());
    EXPECT_TRUE(oben == liste || liste->isAncestorOf(oben));
    l.foto(l.w, QStringLiteral("e_energie_liste_d"));

    const int64_t vorherLinks = l.bild("Picture2")->point(40, 43);
    const float oel = l.m().q_HE_E;
    l.waehlen(7);
    EXPECT_TRUE(liste->isHidden());
    EXPECT_EQ(l.m().Anlage, 7);
    EXPECT_EQ(l.m().Uebergabe, 1);
    EXPECT_EQ(l.m().Energietraeger, 1);
    EXPECT_EQ(l.m().geaendert, 1);
    EXPECT_EQ(l.text("Label_System"), q(l.m().Anlagen(7).System));
    EXPECT_EQ(l.text("Label_Übergabe"), q(l.m().Anlagen(7).Uebergaben[1]));
    EXPECT_EQ(l.text("Label_Energieträger"), QStringLiteral("Strom"));
    // Recalculated and redrawn: a heat pump needs far less end energy, shows electricity.
    EXPECT_LT(l.m().q_HE_E, oel);
    EXPECT_EQ(l.text("Label27"), QStringLiteral("Strom:"));
    EXPECT_EQ(l.text("anz_q_HE_Energieträger"), q(Energie_Anzeige(l.m()).anz_q_HE_Energietraeger));
    EXPECT_NE(l.bild("Picture2")->point(40, 43), vorherLinks);
    for (const char* n : {"Label14", "Label6", "anz_q_PE_Strom", "Label34", "anz_Primärenergiefaktor_Strom"})
        EXPECT_TRUE(l.c(n)->isHidden()) << n;
    EXPECT_FALSE(l.c("Label33")->isHidden());
    // The right picture is blank for an electric system.
    const QImage rechts = l.bild("Picture3")->image();
    for (int y = 0; y < rechts.height(); ++y)
        for (int x = 0; x < rechts.width(); ++x)
            ASSERT_EQ(rechts.pixel(x, y), rechts.pixel(0, 0)) << x << "," << y;

    // Choosing the system that is chosen still resets emission and carrier.
    l.knopf(2);
    l.waehlen(2);
    EXPECT_EQ(l.m().Uebergabe, 2);
    l.knopf(1);
    l.waehlen(7);
    EXPECT_EQ(l.m().Uebergabe, 1);
}

TEST(Energie, EmissionAndCarrierListsOfferTheSystemsEntries) {
    Lauf l("en_listen");
    l.zeigen();
    struct Fall {
        int anlage, uebergaben, traeger;
    };
    for (const Fall& f : {Fall{1, 2, 2}, Fall{4, 2, 2}, Fall{5, 2, 1}, Fall{6, 2, 4}, Fall{7, 2, 1},
                          Fall{8, 0, 1}, Fall{9, 0, 1}}) {
        l.knopf(1);
        l.waehlen(f.anlage);
        l.knopf(2);
        EXPECT_FALSE(l.liste()->isHidden());
        EXPECT_EQ(l.liste()->pos(), l.unter("Label_Übergabe", 30));
        EXPECT_EQ(l.sichtbareEintraege(), f.uebergaben) << f.anlage;
        if (f.uebergaben == 0) {
            EXPECT_EQ(l.liste()->height(), 16);
        }
        l.knopf(2);  // closes
        EXPECT_TRUE(l.liste()->isHidden());
        l.knopf(3);
        EXPECT_EQ(l.liste()->pos(), l.unter("Label_Energieträger", 16));
        EXPECT_EQ(l.sichtbareEintraege(), f.traeger) << f.anlage;
        l.knopf(3);
    }
    // System 9: an empty emission list closes on a click and stores nothing.
    l.knopf(2);
    l.m().geaendert = 0;
    l.klick(l.liste());
    EXPECT_TRUE(l.liste()->isHidden());
    EXPECT_EQ(l.m().Uebergabe, 1);
    EXPECT_EQ(l.m().geaendert, 0);

    // With the system list open, the carrier button closes it; pressed again it opens its own.
    l.knopf(1);
    l.knopf(3);
    EXPECT_TRUE(l.liste()->isHidden());
    l.knopf(3);
    EXPECT_FALSE(l.liste()->isHidden());
    EXPECT_EQ(l.w->AuswahlQuelle, QStringLiteral("Label_Energieträger"));
    l.knopf(3);

    // District heat: each carrier choice stores its index and recalculates.
    l.knopf(1);
    l.waehlen(6);
    for (int e = 1; e <= 4; ++e) {
        l.knopf(3);
        l.waehlen(e);
        EXPECT_EQ(l.m().Energietraeger, e);
        EXPECT_EQ(l.text("Label_Energieträger"), q(l.m().Anlagen(6).Traeger[e]));
        EXPECT_EQ(l.text("anz_Primärenergiefaktor_Energieträger"), QStringLiteral("0.7 0.0 1.3 0.1").split(' ')[e - 1]);
    }
    // An emission choice recalculates too: underfloor heating loses less on the way.
    const QString radiatoren = l.text("anz_q_verlust");
    l.knopf(2);
    l.waehlen(2);
    EXPECT_EQ(l.m().Uebergabe, 2);
    EXPECT_NE(l.text("anz_q_verlust"), radiatoren);
    EXPECT_EQ(l.text("anz_q_verlust"), q(Energie_Anzeige(l.m()).anz_q_verlust));
}

TEST(Energie, NewAndOpenCloseAnOpenListAndShowTheStoredChoice) {
    Lauf l("en_laden");
    l.zeigen();
    l.knopf(1);
    l.waehlen(6);
    l.knopf(3);  // four carriers of district heat offered
    ASSERT_FALSE(l.liste()->isHidden());
    Model datei = l.m();
    datei.Anlage = 8;
    datei.Uebergabe = 2;
    datei.Energietraeger = 1;
    std::string err;
    ASSERT_TRUE(projektSchreiben(datei, l.dir + "/direkt.kmo", err)) << err;
    l.m().geaendert = 0;
    l.app->datei_oeffnen(QString::fromStdString(l.dir + "/direkt.kmo"));
    EXPECT_EQ(l.m().Anlage, 8);
    EXPECT_TRUE(l.liste()->isHidden());
    EXPECT_EQ(l.text("Label_System"), QStringLiteral("Elektro-Direktheizung"));
    EXPECT_EQ(l.text("Label_Übergabe"), QString());
    EXPECT_EQ(l.text("Label_Energieträger"), QStringLiteral("Strom"));
    EXPECT_EQ(l.text("anz_q_verlust"), QStringLiteral("0.7"));

    l.knopf(2);
    ASSERT_FALSE(l.liste()->isHidden());
    l.m().geaendert = 0;
    l.app->datei_neu();
    EXPECT_TRUE(l.liste()->isHidden());
    EXPECT_EQ(l.m().Anlage, 1);
    EXPECT_EQ(l.text("Label_Energieträger"), QStringLiteral("Heizöl EL"));
}

TEST(Energie, ElectricSystemsHideTheSeparateElectricityRows) {
    Lauf l("en_strom");
    l.zeigen();
    for (int s = 1; s <= 9; ++s) {
        l.knopf(1);
        l.waehlen(s);
        for (const char* n : {"Label14", "Label6", "anz_q_PE_Strom", "Label34", "anz_Primärenergiefaktor_Strom"})
            EXPECT_EQ(l.c(n)->isHidden(), s >= 7) << s << " " << n;
        const EnergieAnzeige a = Energie_Anzeige(l.m());
        EXPECT_EQ(l.text("anz_q_PE_Energieträger"), q(a.anz_q_PE_Energietraeger));
        EXPECT_EQ(l.text("Label8"), q(a.Label8));
    }
}

TEST(Energie, FuelPicturesAreDrawnWithTheirQuantities) {
    Lauf l("en_bilder");
    l.zeigen();
    PictureBox* links = l.bild("Picture2");
    PictureBox* rechts = l.bild("Picture3");
    const uint32_t grund = vbValue(vbColor(kFensterHintergrund));
    // Oil: the tank's outer wall, its level and the hoops; the corner keeps the background.
    EXPECT_EQ(links->point(0, 0), grund);
    EXPECT_EQ(links->point(24, 20), kTankRand);
    EXPECT_EQ(links->point(40, 43), kTankFuellung);
    EXPECT_EQ(links->point(40, 25), kReifen);
    // The auxiliary electricity as a lightning with its quantity below.
    EXPECT_EQ(rechts->point(40, 25), kBlitz);
    EXPECT_EQ(rechts->point(0, 0), grund);

    auto enthaelt = [](const PictureBox* p, uint32_t farbe) {
        const QImage& img = p->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (vbValue(QColor(img.pixel(x, y))) == farbe) return true;
        return false;
    };
    struct Fall {
        int anlage, traeger;
        int x, y;  // a pixel inside the symbol
        uint32_t farbe;
    };
    // Gas stands on y = 48; the station is centred on (40, 28), its diagonal running through
    // the centre; the lightning's upper bar runs along y = 25.
    for (const Fall& f : {Fall{2, 2, 40, 46, kGas}, Fall{4, 1, -1, -1, kHolz}, Fall{6, 1, 37, 25, kStation},
                          Fall{8, 1, 40, 25, kBlitz}}) {
        l.knopf(1);
        l.waehlen(f.anlage);
        if (f.traeger > 1) {
            l.knopf(3);
            l.waehlen(f.traeger);
        }
        if (f.x >= 0) {
            EXPECT_EQ(links->point(f.x, f.y), f.farbe) << f.anlage;
        }
        EXPECT_TRUE(enthaelt(links, f.farbe)) << f.anlage;
        EXPECT_EQ(enthaelt(rechts, kBlitz), f.anlage < 7) << f.anlage;
        EXPECT_EQ(links->point(0, 0), grund);
        l.foto(l.c<QWidget>("Frame1"), QStringLiteral("e_energie_bilder_%1_d").arg(f.anlage));
    }
}

TEST(Energie, MonthlyChartShowsStackedBarsPerMonth) {
    Lauf l("en_monate");
    l.zeigen();
    PictureBox* p = l.c<PictureBox>("Monatsübersicht_Energieträger");
    const Monatsenergie me = Monatsenergie_berechnen(l.m());
    ASSERT_GT(me.E(1), 0.0f);
    // January: carrier end energy in red from the axis up, primary energy in dark red beside it.
    EXPECT_EQ(p->point(38, 93), kEndenergie);
    EXPECT_EQ(p->point(48, 93), kPrimaerenergie);
    // The auxiliary electricity sits on top of the carrier's bar.
    const double oben = 95 - 30.0 * (me.E(1) + me.H(1)) / me.S;
    const double mitte = 95 - 30.0 * me.E(1) / me.S;
    if (mitte - oben >= 2) {
        EXPECT_EQ(p->point(38, std::floor((oben + mitte) / 2)), kHilfsenergie);
    }
    // Axes in black; the axis starts at x 30.
    EXPECT_EQ(p->point(30, 50), kSchwarz);
    EXPECT_EQ(p->point(200, 95), kSchwarz);
    // A warm July has a smaller bar than January.
    EXPECT_LT(me.E(7), me.E(1));

    // An electric system merges the auxiliary electricity: no orange parts anywhere.
    l.knopf(1);
    l.waehlen(9);
    const QImage bild = p->image();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const uint32_t c = vbValue(QColor(bild.pixel(x, y)));
            ASSERT_NE(c, kHilfsenergie);
            ASSERT_NE(c, kPrimaerHilfsenergie);
        }
    EXPECT_EQ(p->point(38, 93), kEndenergie);
}

// The valid project with the largest monthly energy: the coldest month's primary energy of the poorest
// 2 m x 2 m house in Fairbanks with electric storage heating lies beyond three steps of the
// table's top row (150000), so the step goes on to 100000 and the bar ends inside the axis;
// no bar colour shows above the axis top in any month. Screenshots in both languages.
TEST(Energie, TheBarsOfTheLargestValidDemandStayInsideTheChart) {
    for (const char* sprache : {"d", "e"}) {
        Lauf l(std::string("en_extrem_") + sprache, sprache);
        test::kaeltestesHaus(*l.app, l.dir);
        l.zeigen();
        const Model& m = l.m();
        ASSERT_EQ(m.Klimadatei, "fairbanks.met");
        ASSERT_FLOAT_EQ(m.A_N, 3.2f);
        ASSERT_FLOAT_EQ(m.Ti, 39.9f);
        ASSERT_EQ(m.Anlage, 9);
        const Monatsenergie me = Monatsenergie_berechnen(m);
        ASSERT_GT(me.M, 150000.0f);
        EXPECT_EQ(me.S, 100000);
        int gross = 1;
        for (int mon = 1; mon <= 12; ++mon)
            if (me.P(mon) == me.M) gross = mon;
        ASSERT_EQ(me.P(gross), me.M);
        PictureBox* p = l.c<PictureBox>("Monatsübersicht_Energieträger");
        // The largest month's primary energy bar ends at 95 - 30 M / S, some 42 pixels down.
        const double oben = 95 - 30.0 * me.M / me.S;
        ASSERT_GT(oben, 5.0);
        const int x = 45 + 24 * (gross - 1) + 4;
        EXPECT_EQ(p->point(x, static_cast<int>(std::ceil(oben)) + 1), kPrimaerenergie) << oben;
        EXPECT_NE(p->point(x, static_cast<int>(std::floor(oben)) - 1), kPrimaerenergie) << oben;
        EXPECT_EQ(p->point(x - 10, static_cast<int>(std::ceil(95 - 30.0 * me.E(gross) / me.S)) + 1), kEndenergie);
        const QImage bild = p->image();
        for (int y = 0; y < 5; ++y)
            for (int x = 30; x < bild.width(); ++x) {
                const uint32_t c = vbValue(QColor(bild.pixel(x, y)));
                ASSERT_TRUE(c != kEndenergie && c != kPrimaerenergie && c != kHilfsenergie && c != kPrimaerHilfsenergie)
                    << x << " " << y;
            }
        l.foto(l.w, QStringLiteral("e_energie_extrem_") + QString::fromLatin1(sprache));
    }
}

TEST(Energie, ChangingAnInputRedrawsTheVisibleEnergyWindow) {
    Lauf l("en_eingabe");
    l.zeigen();
    PictureBox* p = l.c<PictureBox>("Monatsübersicht_Energieträger");
    const QImage vorher = p->image();
    const QString label = l.text("anz_q_HE_Energieträger");
    // No internal gains: more heating demand, other labels, another chart.
    auto* sb = l.app->fenster(QStringLiteral("E_Gebaeude"))->findChild<ScrollBar*>(QStringLiteral("intg_sb"));
    ASSERT_TRUE(sb);
    sb->setValue(0);
    EXPECT_NE(l.text("anz_q_HE_Energieträger"), label);
    EXPECT_NE(p->image(), vorher);
    EXPECT_EQ(l.text("anz_q_HE_Energieträger"), q(Energie_Anzeige(l.m()).anz_q_HE_Energietraeger));
}

TEST(Energie, TheChartTooltipBoxHoldsItsWholeLabel) {
    Lauf l("en_tipbreite");
    l.zeigen();
    QFrame* box = l.w->tooltip->Frame_ToolTip;
    // Designed 4740 x 1230 twips: 316 x 82 pixels, wider than the 4635-twip label inside.
    EXPECT_EQ(box->size(), QSize(316, 82));
    EXPECT_EQ(l.w->tooltip->Label_Tooltip->geometry().left(), 4);
    EXPECT_EQ(l.w->tooltip->Label_Tooltip->width(), 309);
    // A hit on January's end-energy bar sets the box's height (72) and keeps its width.
    PictureBox* chart = l.bild("Monatsübersicht_Energieträger");
    PictureBox* links = l.bild("Picture2");
    ASSERT_EQ(chart->point(38, 93), kEndenergie);
    l.w->tooltip->probe(chart, TipBild::EnergieMonat, 38, 93, [links] { return links->point(0, 0); });
    EXPECT_EQ(box->size(), QSize(316, 72));
    EXPECT_LE(l.w->tooltip->Label_Tooltip->geometry().right(), box->width());
    // The pointer rests: the box opens beside it.
    const QPoint zeiger = chart->mapToGlobal(QPoint(38, 93));
    l.w->tooltip->cursorPos = [zeiger] { return zeiger; };
    l.w->tooltip->probe(chart, TipBild::EnergieMonat, 38, 93, [links] { return links->point(0, 0); });
    l.w->tooltip->Timer_Tip_ein_Timer();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->width(), 316);
    l.foto(l.w, QStringLiteral("e_energie_tooltip_d"));
}

TEST(Energie, AnOpenTooltipStaysAboveTheChoiceList) {
    Lauf l("en_tipoben");
    l.zeigen();
    QFrame* box = l.w->tooltip->Frame_ToolTip;
    box->move(30, 60);
    box->show();
    l.knopf(1);
    ASSERT_TRUE(l.liste()->isVisible());
    // A point that lies in the box and in the opened list belongs to the box.
    const QPoint p(100, 100);
    ASSERT_TRUE(l.liste()->geometry().contains(p));
    QWidget* oben = l.w->childAt(p);
    ASSERT_TRUE(oben);
    EXPECT_TRUE(oben == box || box->isAncestorOf(oben)) << oben->objectName().toStdString();
}

TEST(Energie, EnglishCaptionsAndTexts) {
    Lauf l("en_englisch", "e");
    l.zeigen();
    EXPECT_EQ(l.text("Label1"), QStringLiteral("heating system"));
    EXPECT_EQ(l.text("Label30"), QStringLiteral("losses of distribution and storage:"));
    EXPECT_EQ(l.text("Label33"), QStringLiteral("auxiliary energy demand (electricity):"));
    EXPECT_EQ(l.text("Label8"), QStringLiteral("heating energy demand (fuel oil):"));
    EXPECT_EQ(l.text("Label21"), QStringLiteral("primary energy demand (fuel oil):"));
    EXPECT_EQ(l.text("Label27"), QStringLiteral("fuel oil:"));
    EXPECT_EQ(l.text("Label34"), QStringLiteral("electricity"));
    EXPECT_EQ(l.c<QGroupBox>("Frame1")->title(), QStringLiteral("end energy demand"));
    EXPECT_EQ(l.c<QGroupBox>("Monatsverbrauch")->title(),
              QStringLiteral("monthly end and primary energy demand in kWh/(m² month)"));
    EXPECT_EQ(l.text("Label_System"), QStringLiteral("low temperature burner, boiler and distribution inside the thermal zone"));
    EXPECT_EQ(l.text("Label_Energieträger"), QStringLiteral("fuel oil"));
    l.foto(l.w, QStringLiteral("e_energie_e"));
    l.knopf(1);
    l.foto(l.w, QStringLiteral("e_energie_liste_e"));
    l.waehlen(4);
    EXPECT_EQ(l.text("Label_Energieträger"), QStringLiteral("wool pellets"));
    EXPECT_EQ(l.text("Label27"), QStringLiteral("wood:"));
}

TEST(Energie, EveryEnglishCaptionOfTheWindow) {
    Lauf l("en_englisch_alle", "e");
    l.zeigen();
    const char* const labels[][2] = {
        {"Label1", "heating system"},
        {"Label3", "heat transfer / system temperature"},
        {"Label2", "source of energy"},
        {"Label11", "heat energy demand:"},
        {"Label30", "losses of distribution and storage:"},
        {"Label16", "expense number of heat generation:"},
        {"Label33", "auxiliary energy demand (electricity):"},
        {"Label14", "primary energy demand (electricity):"},
        {"Label34", "electricity"},
        // Rewritten by every refresh with the carrier's English name.
        {"Label8", "heating energy demand (fuel oil):"},
        {"Label21", "primary energy demand (fuel oil):"},
        {"Label27", "fuel oil:"},
    };
    for (const auto& z : labels) EXPECT_EQ(l.text(z[0]), QString::fromUtf8(z[1])) << z[0];
    const char* const frames[][2] = {
        {"Frame8", "primary energy factors"},
        {"Frame1", "end energy demand"},
        {"Monatsverbrauch", "monthly end and primary energy demand in kWh/(m² month)"},
    };
    for (const auto& z : frames) EXPECT_EQ(l.c<QGroupBox>(z[0])->title(), QString::fromUtf8(z[1])) << z[0];
    // Units stay as they are in both languages.
    for (const char* n : {"Label26", "Label32", "Label5", "Label4", "Label10", "Label6"})
        EXPECT_EQ(l.text(n), QStringLiteral("kWh/(m² a)")) << n;
}

TEST(Energie, ScreenshotGerman) {
    Lauf l("en_foto");
    l.zeigen();
    l.foto(l.w, QStringLiteral("e_energie_d"));
    l.knopf(1);
    l.waehlen(2);
    l.knopf(3);
    l.waehlen(2);
    l.foto(l.w, QStringLiteral("e_energie_gas_d"));
}

// The drawing routines on pictures of the designed sizes, from values given directly.
TEST(Energiebilder, ChartBarsReachTheirHeightAndTheAxisLabelsFollowTheStep) {
    Model m;
    for (int mon = 1; mon <= 12; ++mon) m.Monate(mon).Kurzname = "Jan.";
    PictureBox p;
    leeresBild(p, 330, 113);
    Monatsenergie me;
    me.E(1) = 20;
    me.H(1) = 10;  // together exactly three steps of 10
    me.P(1) = 15;
    me.M = 30;
    me.S = 10;
    MonatsuebersichtZeichnen(p, me, m);
    EXPECT_EQ(p.point(38, 94), kEndenergie);
    EXPECT_EQ(p.point(38, 36), kEndenergie);   // h(20) = 60: up to y 35
    EXPECT_EQ(p.point(38, 20), kHilfsenergie);
    EXPECT_EQ(p.point(38, 6), kHilfsenergie);  // three steps reach y = 5
    EXPECT_EQ(p.point(38, 3), kWeiss);
    EXPECT_EQ(p.point(48, 60), kPrimaerenergie);
    EXPECT_EQ(p.point(48, 40), kWeiss);        // h(15) = 45: up to y 50
    EXPECT_EQ(p.point(62, 90), kWeiss);        // February has no bars
    // The axis-label strip holds text left of x 25.
    auto textLinks = [&p] {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 26; ++x) n += p.point(x, y) != kWeiss ? 1 : 0;
        return n;
    };
    const int klein = textLinks();
    EXPECT_GT(klein, 0);
    // With step 50000 the labels have six digits (in the smaller font), and still fit the strip.
    me.S = 50000;
    me.E(1) = 100000;
    me.H(1) = 0;
    me.P(1) = 0;
    MonatsuebersichtZeichnen(p, me, m);
    EXPECT_GT(textLinks(), 0);
    EXPECT_EQ(p.point(38, 40), kEndenergie);  // h = 30 * 100000 / 50000 = 60: up to y 35
    EXPECT_EQ(p.point(38, 30), kWeiss);
}

TEST(Energiebilder, ZeroEndEnergyShrinksTheSymbols) {
    PictureBox links, rechts;
    for (PictureBox* p : {&links, &rechts}) leeresBild(*p, 80, 50);
    // Pixels of the left picture for a symbol of size x.
    struct Probe {
        Traegersymbol symbol;
        float x;
        int px, py;
        uint32_t farbe;
    };
    const Probe proben[] = {
        // Zero end energy: the gas symbol shrinks to the pixels (40, 48) and (40, 49).
        {Traegersymbol::Erdgas, 0, 40, 49, kGas},
        {Traegersymbol::Erdgas, 0, 40, 48, kGas},
        {Traegersymbol::Erdgas, 0, 40, 46, kWeiss},
        {Traegersymbol::Erdgas, 0, 35, 49, kWeiss},
        // At full size it reaches from y 3 to y 49, its base 6s = 30 pixels wide (s = 5).
        {Traegersymbol::Erdgas, 100, 40, 4, kGas},
        {Traegersymbol::Erdgas, 100, 40, 1, kWeiss},
        {Traegersymbol::Erdgas, 100, 26, 45, kGas},
        {Traegersymbol::Erdgas, 100, 22, 45, kWeiss},
        // The empty oil tank has a one-pixel level line at y 44.
        {Traegersymbol::Heizoel, 0, 40, 44, kTankFuellung},
        {Traegersymbol::Heizoel, 0, 40, 43, kWeiss},
        // The transfer station shrinks to the point (40, 28) with a stub above it.
        {Traegersymbol::Fernwaerme, 0, 40, 25, kTankRand},
        {Traegersymbol::Fernwaerme, 0, 45, 28, kWeiss},
    };
    for (const Probe& pr : proben) {
        Traegerbilder b;
        b.links.symbol = pr.symbol;
        b.links.x = pr.x;
        EnergietraegerZeichnen(links, rechts, b);
        EXPECT_EQ(links.point(pr.px, pr.py), pr.farbe) << pr.x << " at " << pr.px << "," << pr.py;
    }
    // No logs at all for zero end energy; the lightning of the auxiliary picture is three
    // pixels wide at full size.
    Traegerbilder b;
    b.links.symbol = Traegersymbol::Holz;
    b.rechts.symbol = Traegersymbol::Strom;
    b.rechts.x = 100;
    EnergietraegerZeichnen(links, rechts, b);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(links.point(x, y), kWeiss);
    EXPECT_EQ(rechts.point(40, 25), kBlitz);
    EXPECT_EQ(rechts.point(40, 26), kBlitz);
    EXPECT_EQ(rechts.point(0, 0), kWeiss);
}

// Coordinates are single-precision numbers that the pictures round to whole pixels, a half
// going to the even neighbour.
TEST(Energiebilder, HalfPixelsGoToTheEvenNeighbour) {
    PictureBox links, rechts;
    for (PictureBox* p : {&links, &rechts}) leeresBild(*p, 80, 50);
    Traegerbilder b;
    // Oil tank at x = 25: the level reaches up to 44 - 0.38 x = 34.5, drawn from row 34.
    b.links.symbol = Traegersymbol::Heizoel;
    b.links.x = 25;
    EnergietraegerZeichnen(links, rechts, b);
    EXPECT_EQ(links.point(40, 34), kTankFuellung);
    EXPECT_EQ(links.point(40, 33), kWeiss);
    // Gas at x = 1 (s = 0.5): the base box spans 38.5 to 41.5, drawn from column 38 to 42.
    b.links.symbol = Traegersymbol::Erdgas;
    b.links.x = 1;
    EnergietraegerZeichnen(links, rechts, b);
    EXPECT_EQ(links.point(38, 47), kGas);
    EXPECT_EQ(links.point(42, 47), kGas);
    EXPECT_EQ(links.point(37, 47), kWeiss);
    EXPECT_EQ(links.point(43, 47), kWeiss);
    EXPECT_EQ(links.point(38, 49), kGas);  // the pixel at 40 - 3s = 38.5

    // The chart: a bar of 1.5 on a step of 10 is 4.5 units high and ends at 90.5, in row 90.
    Model m;
    for (int mon = 1; mon <= 12; ++mon) m.Monate(mon).Kurzname = "";
    PictureBox chart;
    leeresBild(chart, 330, 113);
    Monatsenergie me;
    me.E(1) = 1.5f;
    me.P(1) = 2.5f;  // 7.5 units: ends at 87.5, in row 88
    me.M = 2.5f;
    me.S = 10;
    MonatsuebersichtZeichnen(chart, me, m);
    EXPECT_EQ(chart.point(38, 90), kEndenergie);
    EXPECT_EQ(chart.point(38, 89), kWeiss);
    EXPECT_EQ(chart.point(48, 88), kPrimaerenergie);
    EXPECT_EQ(chart.point(48, 87), kWeiss);
}

TEST(Energiebilder, CentredTextsStartOnTheRoundedPixel) {
    // A text centred on x starts at x - width / 2, taken in single precision and rounded to a
    // whole pixel with a half going to the even neighbour.
    auto start = [](double mitte, double breite) {
        return static_cast<double>(std::nearbyint(static_cast<float>(mitte - breite / 2)));
    };
    const QString text = QStringLiteral("Jan.");
    PictureBox chart;
    leeresBild(chart, 330, 113);
    Model m;
    for (int mon = 1; mon <= 12; ++mon) m.Monate(mon).Kurzname = text.toStdString();
    MonatsuebersichtZeichnen(chart, Monatsenergie{}, m);
    PictureBox vorlage;
    leeresBild(vorlage, 330, 113);
    vorlage.currentX = start(47, vorlage.textWidth(text));
    vorlage.currentY = 98;
    vorlage.print(text);
    for (int y = 98; y < 113; ++y)
        for (int x = 31; x < 59; ++x) ASSERT_EQ(chart.point(x, y), vorlage.point(x, y)) << x << "," << y;

    // The name line of a carrier picture, centred on 40 with its top at y 10.
    PictureBox links, rechts;
    for (PictureBox* p : {&links, &rechts}) leeresBild(*p, 80, 50);
    Traegerbilder b;
    b.links.symbol = Traegersymbol::Fernwaerme;  // at x = 0 only a stub above (40, 28)
    b.links.name = "Heizöl:";
    EnergietraegerZeichnen(links, rechts, b);
    PictureBox bildvorlage;
    leeresBild(bildvorlage, 80, 50, kFensterHintergrund);
    const QString name = QString::fromUtf8("Heizöl:");
    bildvorlage.currentX = start(40, bildvorlage.textWidth(name));
    bildvorlage.currentY = 10;
    bildvorlage.foreColor = links.foreColor;
    bildvorlage.print(name);
    for (int y = 10; y < 22; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(links.point(x, y), bildvorlage.point(x, y)) << x << "," << y;
}

// The window's frames are white inside, wherever no control lies on them, and outlined by a
// line that is not; in both languages (the captions differ).
TEST(Energie, FramesAreWhiteInsideTheirOutline) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("en_rahmen_") + sp, sp);
        l.zeigen();
        const QImage bild = l.w->grab().toImage();
        for (const char* name : {"Frame6", "Frame10", "Frame8", "Frame1", "Monatsverbrauch"}) {
            auto* g = l.c<QGroupBox>(name);
            const QRect r = g->geometry();
            QRegion frei(r.adjusted(3, 3 + (g->title().isEmpty() ? 0 : g->fontMetrics().height()), -3, -3));
            for (QWidget* k : g->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (k->isVisible()) frei -= k->geometry().translated(r.topLeft()).adjusted(-1, -1, 1, 1);
            int weiss = 0, andere = 0;
            for (const QRect& f : frei)
                for (int y = f.top(); y <= f.bottom(); ++y)
                    for (int x = f.left(); x <= f.right(); ++x) (bild.pixel(x, y) == qRgb(255, 255, 255) ? weiss : andere)++;
            EXPECT_GT(weiss, 50) << sp << " " << name;
            EXPECT_EQ(andere, 0) << sp << " " << name;
            // The outline: the left edge at half height is darker than the inside.
            EXPECT_LT(qGray(bild.pixel(r.left(), r.center().y())), 200) << sp << " " << name;
        }
    }
}
