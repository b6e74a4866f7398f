// The energy-flow window and its two diagrams: the drawing primitives on a picture, the window
// shown from the output bar, redrawn by the recalculation while visible, its captions in both
// languages, and screenshots of a default and a heavily glazed house in a hot climate.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "core/energie.h"
#include "core/sankey.h"
#include "energy/a_sankey.h"
#include "energy/e_energie.h"
#include "energy/energiebilder.h"
#include "energy/sankey.h"
#include "platform/controls.h"
#include "platform/helpviewer.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

using namespace kelo;

namespace {

constexpr int64_t kRot = kSankeyHeizenFarbe;
constexpr int64_t kWeissWert = 0x00FFFFFF;

QString fotoOrdner() {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

// A picture of the diagrams' size on white.
struct Bild {
    PictureBox pic;
    Bild() {
        pic.setBorder(PictureBox::Border::Single);
        pic.resize(426, 220);
        pic.setBackColor(kWeiss);
    }
    void malen(std::vector<SankeySchritt> schritte) {
        SankeyBild b;
        b.farbe = kSankeyHeizenFarbe;
        b.schritte = std::move(schritte);
        sankeyMalen(pic, b);
    }
    int64_t p(int x, int y) const { return pic.point(x, y); }
};

// Does any pixel of the picture's outermost rows and columns have the colour?
bool amRand(const PictureBox& pic, int64_t farbe) {
    const int w = pic.scaleWidth(), h = pic.scaleHeight();
    for (int x = 0; x < w; ++x)
        if (pic.point(x, 0) == farbe || pic.point(x, h - 1) == farbe) return true;
    for (int y = 0; y < h; ++y)
        if (pic.point(0, y) == farbe || pic.point(w - 1, y) == farbe) return true;
    return false;
}
int anzahl(const PictureBox& pic, int64_t farbe) {
    int n = 0;
    for (int y = 0; y < pic.scaleHeight(); ++y)
        for (int x = 0; x < pic.scaleWidth(); ++x) n += pic.point(x, y) == farbe;
    return n;
}

// A run of the program on a folder, in a language, with the energy-flow window shown.
struct Lauf {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;
    Lauf(const std::string& ordner, const char* sprache) {
        app = std::make_unique<App>(test::testOptionen(ordner, QString::fromLatin1(sprache), dialogs, &drucker));
        app->starten();
    }
    Model& m() { return app->model(); }
    ButtonBar* leiste() { return app->haupt()->aMenue(); }
    A_Sankey* fenster() { return app->fenster_als<A_Sankey>(QStringLiteral("A_Sankey")); }
    A_Sankey* zeigen() {
        leiste()->Click(QStringLiteral("Sankey"));
        return fenster();
    }
    // The energy window in the input column, beside the energy-flow window.
    E_Energie* energieZeigen() {
        app->haupt()->eMenue()->Click(QStringLiteral("Energie"));
        return app->fenster_als<E_Energie>(QStringLiteral("E_Energie"));
    }
    template <typename T = ScrollBar>
    T* control(const char* fenster, const char* name) {
        QWidget* w = app->fenster(QString::fromLatin1(fenster));
        return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // A heavily glazed house in the hottest climate of the program, with the least efficient
    // cooling the building-use window allows.
    void hochverglast() {
        m().Klimadatei = "dubai.met";
        ASSERT_TRUE(app->klima_laden());
        for (const char* n : {"fn_sb", "fs_sb", "fo_sb", "fw_sb"})
            if (ScrollBar* sb = control("E_Fenster", n)) sb->setValue(100);
        ScrollBar* eff = control("E_Gebaeude", "Klimaeffizienz_sb");
        ASSERT_NE(eff, nullptr);
        eff->setValue(eff->minimum());
        ASSERT_EQ(m().Klimaeffizienz, 0.5f);
        ASSERT_EQ(m().fs, 100);
    }
};

}  // namespace

// --- Primitives on the picture ---

TEST(SankeyBild, LineArrowAndBandPixels) {
    Bild b;
    b.malen({SLinie{10, 5, 3, 5, kSankeyHeizenFarbe}, SPfeilspitze{5, 40, 5, 30, kSankeyHeizenFarbe},
             SPfeilspitze{30, 60, 20, 60, kSankeyHeizenFarbe}, SBand{200, 50, 230, 40, 3},
             SLinie{50, 50, 50, 50, kSankeyHeizenFarbe}});
    for (int x = 3; x <= 10; ++x) EXPECT_EQ(b.p(x, 5), kRot) << x;
    EXPECT_EQ(b.p(2, 5), kWeissWert);
    EXPECT_EQ(b.p(11, 5), kWeissWert);
    EXPECT_EQ(b.p(50, 50), kRot);
    EXPECT_EQ(b.p(51, 50), kWeissWert);
    // The triangle (5, 30), (5, 40), (10, 35) pointing right.
    EXPECT_EQ(b.p(5, 30), kRot);
    EXPECT_EQ(b.p(5, 40), kRot);
    EXPECT_EQ(b.p(10, 35), kRot);
    EXPECT_EQ(b.p(11, 35), kWeissWert);
    EXPECT_EQ(b.p(7, 31), kWeissWert);
    // The triangle on (20, 60)-(30, 60) pointing up to (25, 55).
    EXPECT_EQ(b.p(25, 55), kRot);
    EXPECT_EQ(b.p(25, 54), kWeissWert);
    EXPECT_EQ(b.p(21, 58), kWeissWert);
    // The band: lowest line from (200, 50), highest to (230, 37).
    EXPECT_EQ(b.p(200, 50), kRot);
    EXPECT_EQ(b.p(200, 47), kRot);
    EXPECT_EQ(b.p(200, 46), kWeissWert);
    EXPECT_EQ(b.p(230, 37), kRot);
    EXPECT_EQ(b.p(230, 41), kWeissWert);
}

TEST(SankeyBild, BendWipesItsDiscAndLeavesTheRing) {
    Bild b;
    // A box under the bend: the bend's white disc of radius 9 erases it around the centre.
    b.malen({SKasten{60, 60, 140, 140}, SBogen{100, 100, 360, 90, 0, 10}});
    EXPECT_EQ(b.p(100, 100), kWeissWert);
    EXPECT_EQ(b.p(95, 100), kWeissWert);
    EXPECT_EQ(b.p(100, 106), kWeissWert);
    EXPECT_EQ(b.p(85, 100), kRot);  // outside the disc the box stays
    // The one-pixel arc of radius 10 in the upper right quadrant.
    EXPECT_EQ(b.p(110, 100), kRot);
    EXPECT_EQ(b.p(100, 90), kRot);

    // A bend of width 13 from 270 to 360: at the bottom its ring runs from radius 10 to 23.
    Bild c;
    c.malen({SBogen{80, 40, 270, 360, 13, 10}});
    EXPECT_EQ(c.p(80, 45), kWeissWert);
    EXPECT_EQ(c.p(80, 51), kRot);
    EXPECT_EQ(c.p(80, 62), kRot);
    EXPECT_EQ(c.p(80, 65), kWeissWert);
    EXPECT_EQ(c.p(91, 40), kRot);
    EXPECT_EQ(c.p(102, 40), kRot);
    EXPECT_EQ(c.p(70, 50), kWeissWert);  // not in the sector
    EXPECT_EQ(c.p(88, 32), kWeissWert);
}

TEST(SankeyBild, TextsAreAlignedByTheirWidth) {
    Bild b;
    b.pic.setDrawFont(vbFont(QStringLiteral("Arial"), 6.75));
    b.pic.foreColor = kSchwarz;
    const std::string t = "Transmissionsverluste";
    b.malen({SText{415, 100, t, SText::Rechts}, SText{20, 150, t, SText::Mitte, true}});
    const int w = static_cast<int>(b.pic.textWidth(QString::fromStdString(t)));
    auto dunkel = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (b.p(x, y) != kWeissWert) return true;
        return false;
    };
    EXPECT_TRUE(dunkel(415 - w, 415 - w + 4, 100, 112));
    EXPECT_FALSE(dunkel(416, 423, 95, 115));
    EXPECT_FALSE(dunkel(0, 415 - w - 2, 95, 115));
    // A centred line that would start left of the picture starts at its edge.
    EXPECT_TRUE(dunkel(0, 3, 150, 162));
    EXPECT_TRUE(dunkel(w - 5, w, 150, 162));
}

// --- The window ---

TEST(ASankey, ShownFromTheOutputBarAndDrawnForTheCurrentModel) {
    Lauf l(KELOMIRA_PROGRAM_DIR, "d");
    QPushButton* knopf = l.leiste()->knopf(QStringLiteral("Sankey"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isEnabled());
    A_Sankey* f = l.zeigen();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(knopf->isEnabled());
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->size(), QSize(440, 502));
    EXPECT_EQ(f->pos(), QPoint(tw(5280), 0));
    EXPECT_EQ(f->Label1->caption(), QStringLiteral("Energiefluß- (Sankey-) Diagramm Heizen"));
    EXPECT_EQ(f->Label2->caption(), QStringLiteral("Energiefluß- (Sankey-) Diagramm Kühlen"));
    EXPECT_EQ(f->Sankey_Kuehlen->objectName(), QString::fromUtf8("Sankey_Kühlen"));
    for (PictureBox* p : {f->Sankey, f->Sankey_Kuehlen}) {
        EXPECT_EQ(p->size(), QSize(426, 220));
        EXPECT_EQ(p->scaleWidth(), 424);
        EXPECT_EQ(p->scaleHeight(), 218);
    }
    EXPECT_EQ(f->Sankey->geometry().topLeft(), QPoint(8, 26));
    EXPECT_EQ(f->Sankey_Kuehlen->geometry().topLeft(), QPoint(8, 274));

    // The heating diagram of the default house: the primary energy with its notched tail,
    // the end energy, the ventilation arrow's tip near x = 350.
    const SankeyHeizenMasse g = sankeyHeizenMasse(l.m());
    ASSERT_GT(g.wP, 20);
    const PictureBox& h = *f->Sankey;
    EXPECT_EQ(h.point(6, g.y0 - g.wP / 2), kWeissWert);
    EXPECT_EQ(h.point(5 + g.wP / 2 + 3, g.y0 - g.wP / 2), kRot);
    EXPECT_EQ(h.point(100, g.y0 - g.wE / 2), kRot);
    EXPECT_EQ(h.point(255, g.y4 - 2), kRot);
    EXPECT_EQ(h.point(349, g.y5 - 10 - g.wL / 2), kRot);
    EXPECT_EQ(h.point(353, g.y5 - 10 - g.wL / 2), kWeissWert);
    EXPECT_FALSE(amRand(h, kRot));

    // The cooling diagram: the cooling demand and the rejected heat above the list of the
    // surplus gains, the heat removed from the building running to an arrow near x = 410.
    const SankeyKuehlenMasse k = sankeyKuehlenMasse(l.m());
    ASSERT_GT(k.wK, 30) << "the default climate has a cooling demand";
    const PictureBox& c = *f->Sankey_Kuehlen;
    EXPECT_EQ(c.point(250, k.y0 + 20), kSankeyKuehlenFarbe);
    EXPECT_EQ(c.point(300, k.y0 + 20), kSankeyKuehlenFarbe);
    EXPECT_EQ(c.point(408, k.y0 + 10 + k.wK / 2), kSankeyKuehlenFarbe);
    EXPECT_EQ(c.point(413, k.y0 + 10 + k.wK / 2), kWeissWert);
    EXPECT_EQ(anzahl(c, kRot), 0);
    EXPECT_EQ(anzahl(h, kSankeyKuehlenFarbe), 0);
}

TEST(ASankey, RecalculationRedrawsOnlyWhileVisible) {
    Lauf l(KELOMIRA_PROGRAM_DIR, "d");
    A_Sankey* f = l.zeigen();
    ScrollBar* laenge = l.control("E_Geometrie", "l_sb");
    ASSERT_NE(laenge, nullptr);
    const QImage vorher = f->Sankey->image().copy();
    const QImage kuehlVorher = f->Sankey_Kuehlen->image().copy();
    laenge->setValue(laenge->value() + 60);
    EXPECT_NE(f->Sankey->image(), vorher);
    EXPECT_NE(f->Sankey_Kuehlen->image(), kuehlVorher);
    const SankeyHeizenMasse g = sankeyHeizenMasse(l.m());
    EXPECT_EQ(f->Sankey->point(100, g.y0 - g.wE / 2), kRot);

    // Hidden, it keeps its pictures; shown again, it draws the current model.
    l.leiste()->Click(QStringLiteral("Uebersicht"));
    EXPECT_FALSE(f->Visible());
    const QImage versteckt = f->Sankey->image().copy();
    laenge->setValue(laenge->value() - 120);
    EXPECT_EQ(f->Sankey->image(), versteckt);
    l.zeigen();
    EXPECT_NE(f->Sankey->image(), versteckt);
    Bild neu;
    neu.pic.setDrawFont(f->Sankey->drawFont());
    neu.pic.foreColor = f->Sankey->foreColor;
    sankeyMalen(neu.pic, sankeyHeizen(l.m()));
    EXPECT_EQ(f->Sankey->image(), neu.pic.image());
}

TEST(ASankey, NoCoolingDemandShowsTheMessage) {
    // The fixture climate: a constant 5 °C without sun never overheats the house.
    for (const char* sp : {"d", "e"}) {
        const std::string ordner = test::programmOrdner(std::string("sankey_kalt_") + sp);
        Lauf l(ordner, sp);
        A_Sankey* f = l.zeigen();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(sankeyKuehlenMasse(l.m()).qk, 0.0f);
        const PictureBox& c = *f->Sankey_Kuehlen;
        EXPECT_EQ(anzahl(c, kSankeyKuehlenFarbe), 0);
        const QString text = QString::fromUtf8(sp[0] == 'e' ? "The building has no cooling demand." : "Kein Kühlbedarf vorhanden.");
        const int w = static_cast<int>(c.textWidth(text));
        // Centred on the box's width with its border, 426 pixels, not on its drawing area.
        const int x0 = (426 - w) / 2, y0 = 218 / 2 - 6;
        int dunkel = 0, ausserhalb = 0;
        for (int y = 0; y < 218; ++y)
            for (int x = 0; x < 424; ++x)
                if (c.point(x, y) != kWeissWert) {
                    const bool drin = x >= x0 - 1 && x <= x0 + w + 1 && y >= y0 && y <= y0 + 14;
                    (drin ? dunkel : ausserhalb)++;
                }
        EXPECT_GT(dunkel, 50);
        EXPECT_EQ(ausserhalb, 0);
        // Exactly the message printed at x = (426 - text width) / 2, y = 218 / 2 - 6.
        Bild soll;
        soll.pic.setDrawFont(c.drawFont());
        soll.pic.foreColor = c.foreColor;
        SankeyBild nachricht;
        nachricht.farbe = kSankeyKuehlenFarbe;
        nachricht.schritte.push_back(SText{(426 - c.textWidth(text)) / 2, 218 / 2 - 6, text.toStdString()});
        sankeyMalen(soll.pic, nachricht);
        EXPECT_EQ(c.image(), soll.pic.image());
        EXPECT_TRUE(f->grab().save(fotoOrdner() + QStringLiteral("a_sankey_kein_kuehlbedarf_%1.png").arg(QString::fromLatin1(sp))));
    }
}

TEST(ASankey, EnglishCaptions) {
    Lauf l(KELOMIRA_PROGRAM_DIR, "e");
    A_Sankey* f = l.zeigen();
    EXPECT_TRUE(l.app->englischeTexte().apply(f, l.m()).isEmpty());
    EXPECT_EQ(f->Label1->caption(), QStringLiteral("Energy flow (Sankey) diagram for heating"));
    EXPECT_EQ(f->Label2->caption(), QStringLiteral("Energy flow (Sankey) diagram for cooling"));
    EXPECT_EQ(l.leiste()->knopf(QStringLiteral("Sankey"))->text(), QStringLiteral("Energy flows"));
}

TEST(ASankey, F1OpensTheHelpWhileTheWindowHasTheFocus) {
    Lauf l(KELOMIRA_PROGRAM_DIR, "d");
    A_Sankey* f = l.zeigen();
    EXPECT_FALSE(f->keyPreview);
    f->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(f, &f1);
    ASSERT_NE(l.app->hilfe(), nullptr);
    EXPECT_TRUE(l.app->hilfe()->isVisible());
    EXPECT_TRUE(l.app->hilfe()->currentFile().endsWith(QStringLiteral("KELOmira_d.html")));
    l.app->hilfe()->hide();
}

TEST(ASankey, HeavilyGlazedHouseInAHotClimateStaysInsideBothPictures) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(KELOMIRA_PROGRAM_DIR, sp);
        l.hochverglast();
        A_Sankey* f = l.zeigen();
        ASSERT_NE(f, nullptr);
        const SankeyKuehlenMasse k = sankeyKuehlenMasse(l.m());
        EXPECT_TRUE(k.verkleinert);
        EXPECT_GT(anzahl(*f->Sankey_Kuehlen, kSankeyKuehlenFarbe), 1000);
        EXPECT_FALSE(amRand(*f->Sankey, kRot));
        EXPECT_FALSE(amRand(*f->Sankey_Kuehlen, kSankeyKuehlenFarbe));
        EXPECT_TRUE(f->grab().save(fotoOrdner() + QStringLiteral("a_sankey_hochverglast_%1.png").arg(QString::fromLatin1(sp))));
    }
}

TEST(ASankey, ScreenshotsOfTheDefaultHouseAndDistrictHeat) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(KELOMIRA_PROGRAM_DIR, sp);
        A_Sankey* f = l.zeigen();
        EXPECT_TRUE(f->grab().save(fotoOrdner() + QStringLiteral("a_sankey_standard_%1.png").arg(QString::fromLatin1(sp))));
        // District heat with a renewable carrier, chosen on the energy window beside: the
        // renewable share comes down from the top and stays inside the picture.
        l.app->haupt()->eMenue()->Click(QStringLiteral("Energie"));
        auto* e = l.app->fenster_als<E_Energie>(QStringLiteral("E_Energie"));
        ASSERT_NE(e, nullptr);
        const QImage vorher = f->Sankey->image().copy();
        e->Command_Click(E_Energie::System);
        e->Label_Auswahl_Click(6);
        e->Command_Click(E_Energie::Traeger);
        e->Label_Auswahl_Click(2);
        ASSERT_EQ(l.m().Anlage, 6);
        ASSERT_EQ(l.m().Energietraeger, 2);
        EXPECT_TRUE(f->Visible());
        EXPECT_NE(f->Sankey->image(), vorher);
        EXPECT_LT(sankeyHeizenMasse(l.m()).wU, 0);
        EXPECT_FALSE(amRand(*f->Sankey, kRot));
        EXPECT_TRUE(f->grab().save(fotoOrdner() + QStringLiteral("a_sankey_fernwaerme_%1.png").arg(QString::fromLatin1(sp))));
    }
}

namespace {
// Chooses system `anlage` with carrier `traeger` on the energy window, as the user does.
void anlageWaehlen(E_Energie& e, int anlage, int traeger) {
    e.Command_Click(E_Energie::System);
    e.Label_Auswahl_Click(anlage);
    if (traeger > 1) {
        e.Command_Click(E_Energie::Traeger);
        e.Label_Auswahl_Click(traeger);
    }
}
int anzahlInSpalte(const PictureBox& pic, int x, int64_t farbe) {
    int n = 0;
    for (int y = 0; y < pic.scaleHeight(); ++y) n += pic.point(x, y) == farbe;
    return n;
}
}  // namespace

// Twenty storeys on the default footprint with 100 kWh/(m² a) of internal gains, heated to
// 10 °C: the gains far exceed the losses and the balance leaves a rounding rest below zero as
// the demand. The energy window and the energy-flow window beside it, both shown, redraw from
// the recalculation of the last bar's change alone: the gas symbol shrinks to its single
// pixels, no bar of the chart rises, the heating diagram has no negative band; activating the
// energy window changes neither picture.
TEST(ASankey, AHouseWithoutHeatingDemandShowsNoEnergyWhicheverWindowIsOpen) {
    using namespace energiefarben;
    for (const char* sp : {"d", "e"}) {
        SCOPED_TRACE(sp);
        Lauf l(KELOMIRA_PROGRAM_DIR, sp);
        A_Sankey* f = l.zeigen();
        E_Energie* e = l.energieZeigen();
        ASSERT_NE(e, nullptr);
        anlageWaehlen(*e, 1, 2);
        ASSERT_EQ(l.m().Traegername, "Erdgas");
        ScrollBar* ag = l.control("E_Geometrie", "ag_sb");
        ScrollBar* qi = l.control("E_Gebaeude", "intg_sb");
        ScrollBar* ti = l.control("E_Gebaeude", "Troom_sb");
        ASSERT_TRUE(ag && qi && ti);
        ag->setValue(-20);
        qi->setValue(200);
        ti->setValue(100);
        ASSERT_LT(l.m().Qh_Jahr, 0.0f) << "the balance leaves a negative rest";
        ASSERT_TRUE(e->Visible());
        ASSERT_TRUE(f->Visible());

        const SankeyHeizenMasse g = sankeyHeizenMasse(l.m());
        for (int w : {g.wP, g.wE, g.wH, g.wI, g.wS, g.wL, g.wT}) EXPECT_GE(w, 0);
        EXPECT_EQ(g.wE, 0);
        EXPECT_FALSE(amRand(*f->Sankey, kRot));
        auto* links = e->findChild<PictureBox*>(QStringLiteral("Picture2"));
        auto* rechts = e->findChild<PictureBox*>(QStringLiteral("Picture3"));
        auto* monate = e->findChild<PictureBox*>(QString::fromUtf8("Monatsübersicht_Energieträger"));
        ASSERT_TRUE(links && rechts && monate);
        // The gas symbol of no size: its pixels at (40, 48) and (40, 49), nothing elsewhere.
        EXPECT_LE(anzahl(*links, kGas), 2);
        EXPECT_EQ(anzahlInSpalte(*links, 40, kGas), anzahl(*links, kGas));
        EXPECT_LE(anzahl(*rechts, kBlitz), 1);
        // A month whose rest lies a trace above zero keeps its sliver on the axis (row 95);
        // no bar rises above it.
        for (int y = 0; y < 95; ++y)
            for (int x = 0; x < monate->scaleWidth(); ++x)
                EXPECT_TRUE(monate->point(x, y) != kEndenergie && monate->point(x, y) != kPrimaerenergie)
                    << x << " " << y;
        EXPECT_EQ(Traegerbilder_berechnen(l.m()).links.mengentext, "0 m³/a");

        const QString name = QString::fromLatin1(sp);
        EXPECT_TRUE(e->grab().save(fotoOrdner() + QStringLiteral("e_energie_ohne_heizbedarf_%1.png").arg(name)));
        EXPECT_TRUE(f->grab().save(fotoOrdner() + QStringLiteral("a_sankey_ohne_heizbedarf_%1.png").arg(name)));

        const QImage sankeyVorher = f->Sankey->image().copy();
        const QImage linksVorher = links->image().copy();
        e->Form_Activate();
        EXPECT_TRUE(f->Sankey->image() == sankeyVorher);
        EXPECT_TRUE(links->image() == linksVorher);
    }
}

// The largest fractions the bars allow: full heat recovery of ten air changes, windows that
// pass all the sun (g 1, no frame, no shading). The energy window and both diagrams stay
// inside their pictures; and a firewood boiler in the default house draws its renewable share
// at the scale of the height.
TEST(ASankey, ScreenshotsAtTheLargestFractionsAndOfFirewood) {
    for (const char* sp : {"d", "e"}) {
        SCOPED_TRACE(sp);
        Lauf l(KELOMIRA_PROGRAM_DIR, sp);
        A_Sankey* f = l.zeigen();
        E_Energie* e = l.energieZeigen();
        ASSERT_NE(e, nullptr);
        const QString name = QString::fromLatin1(sp);

        anlageWaehlen(*e, 4, 2);
        ASSERT_EQ(l.m().Traegername, "Holz");
        const SankeyHeizenMasse holz = sankeyHeizenMasse(l.m());
        ASSERT_LT(holz.wU, 0);
        EXPECT_GE(70 + holz.wU, 0);
        EXPECT_FALSE(amRand(*f->Sankey, kRot));
        EXPECT_TRUE(f->grab().save(fotoOrdner() + QStringLiteral("a_sankey_stueckholz_%1.png").arg(name)));

        anlageWaehlen(*e, 1, 2);
        ScrollBar* lw = l.control("E_Gebaeude", "lw_sb");
        ScrollBar* wrg = l.control("E_Gebaeude", "WRG_Sb");
        ASSERT_TRUE(lw && wrg);
        lw->setValue(lw->maximum());
        wrg->setValue(wrg->maximum());
        // The south facade's bars; the same windows on every facade copy them.
        for (const auto& [bar, wert] : {std::pair{"gfs_sb", 100}, std::pair{"ras_sb", 0}, std::pair{"verschs_sb", 0}}) {
            ScrollBar* sb = l.control("E_Fenster", bar);
            ASSERT_NE(sb, nullptr) << bar;
            sb->setValue(wert);
        }
        const Model& m = l.m();
        ASSERT_EQ(m.n_mech, 10.0f);
        ASSERT_EQ(m.eta_WRG, 1.0f);
        ASSERT_EQ(m.g_n, 1.0f);
        ASSERT_EQ(m.ra_w, 0.0f);
        ASSERT_EQ(m.versch_o, 0.0f);
        // The infiltration alone ventilates; the end energy is that of a demand.
        EXPECT_GT(m.qinfs, 0.0f);
        EXPECT_GT(m.qh_s, 1.0f);
        EXPECT_GT(m.q_HE_E, 0.0f);
        EXPECT_FALSE(amRand(*f->Sankey, kRot));
        EXPECT_TRUE(e->grab().save(fotoOrdner() + QStringLiteral("e_energie_volle_wrg_%1.png").arg(name)));
        EXPECT_TRUE(f->grab().save(fotoOrdner() + QStringLiteral("a_sankey_volle_wrg_%1.png").arg(name)));
    }
}

TEST(ASankey, ControlsAsDesigned) {
    Lauf l(KELOMIRA_PROGRAM_DIR, "d");
    A_Sankey* f = l.zeigen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->palette().color(QPalette::Window), vbColor(kWeiss));
    // Caption bars of 6390 x 255 twips at left 120, tops 120 and 3840, in the band colours.
    const struct {
        Label* l;
        QRect ort;
        uint32_t farbe;
    } leisten[] = {{f->Label1, QRect(8, 8, 426, 17), 0x00B4B4FF}, {f->Label2, QRect(8, 256, 426, 17), 0x00FFB4B4}};
    for (const auto& e : leisten) {
        SCOPED_TRACE(e.l->objectName().toStdString());
        EXPECT_EQ(e.l->geometry(), e.ort);
        EXPECT_EQ(e.l->palette().color(QPalette::Window), vbColor(e.farbe));
        EXPECT_EQ(e.l->palette().color(QPalette::WindowText), vbColor(kSchwarz));
        EXPECT_EQ(e.l->frameShape(), QFrame::Box);
        EXPECT_EQ(e.l->frameShadow(), QFrame::Plain);
        EXPECT_TRUE(e.l->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(e.l->font().family(), vbFont(QStringLiteral("Arial"), 7.5).family());
        EXPECT_EQ(e.l->font().pixelSize(), 10);  // 7.5 pt
        EXPECT_FALSE(e.l->font().bold());
    }
    // The pictures: the window colours, Arial 6.75 pt regular, a flat one-pixel border.
    for (PictureBox* p : {f->Sankey, f->Sankey_Kuehlen}) {
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_EQ(p->backColor(), 0x80000005u);
        EXPECT_EQ(p->foreColor, 0x80000008u);
        EXPECT_EQ(p->borderWidth(), 1);
        EXPECT_EQ(p->drawFont().family(), vbFont(QStringLiteral("Arial"), 6.75).family());
        EXPECT_EQ(p->drawFont().pixelSize(), 9);  // 6.75 pt
        EXPECT_FALSE(p->drawFont().bold());
    }
    // A line along the left edge and one across the middle at 3765 twips.
    auto* line1 = f->findChild<QFrame*>(QStringLiteral("Line1"));
    auto* line2 = f->findChild<QFrame*>(QStringLiteral("Line2"));
    ASSERT_NE(line1, nullptr);
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(line1->geometry(), QRect(0, 0, 1, 502));
    EXPECT_EQ(line2->geometry(), QRect(0, 251, 440, 1));
}
