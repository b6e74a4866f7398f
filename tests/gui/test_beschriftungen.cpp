// Every caption of the built windows, in both languages and in the states that show other
// captions, can be read whole: nothing clips it and nothing covers it.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "beschriftungen_pruefen.h"
#include "climate/a_klima.h"
#include "climate/klima.h"
#include "climate/klimaimport.h"
#include "energy/e_energie.h"
#include "input/daemmung.h"
#include "input/geometrie.h"
#include "platform/picturebox.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"
#include "shell/start.h"
#include "platform/units.h"
#include "test_fenster_lauf.h"

using namespace kelo;
using kelo::test::beschriftungsMaengel;
using kelo::test::FensterLauf;

namespace {

void pruefen(QWidget* w, const std::string& zustand, const QStringList& ausgenommen = {}) {
    for (const std::string& m : beschriftungsMaengel(w, ausgenommen)) ADD_FAILURE() << zustand << ": " << m;
}

struct Lauf : FensterLauf {
    std::string sp;
    explicit Lauf(const char* sprache) : FensterLauf(sprache, std::string("beschriftung_") + sprache), sp(sprache) {}
    QWidget* zeige(const char* knopf, const char* fenster) {
        zeigen(knopf);
        return app->fenster(QString::fromLatin1(fenster));
    }
    std::string z(const char* fenster, const char* zustand = "") const {
        return std::string(fenster) + " (" + sp + ") " + zustand;
    }
};

}  // namespace

TEST(Beschriftungen, InputWindowsInBothLanguages) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        auto* g = static_cast<E_Geometrie*>(l.zeige("Geometrie", "E_Geometrie"));
        pruefen(g, l.z("E_Geometrie", "attic not heated"));
        g->Check_Dachgeschoss->setValue(1);
        pruefen(g, l.z("E_Geometrie", "ridge north-south"));
        g->Option_Dachfirst[2]->setValue(true);
        pruefen(g, l.z("E_Geometrie", "ridge east-west"));

        auto* d = static_cast<E_Daemmung*>(l.zeige("Daemmung", "E_Daemmung"));
        pruefen(d, l.z("E_Daemmung", "heated attic"));
        d->ft_sb->setValue(500);  // the door's note shows
        g->Check_Dachgeschoss->setValue(0);
        pruefen(d, l.z("E_Daemmung", "attic not heated, door too large"));

        E_Fenster* f = l.fenster();
        l.zeigen("Fenster");
        pruefen(f, l.z("E_Fenster", "same windows"));
        l.c<OptionButton>(f, QStringLiteral("Option1(1)"))->click();
        for (int i = 0; i < 4; ++i) {
            l.c<QPushButton>(f, QStringLiteral("Command_HR(%1)").arg(i))->click();
            // The facade buttons lie over the panels' captions, as tabs of the panels.
            pruefen(f, l.z("E_Fenster", "individual windows"),
                    {QStringLiteral("Frame_Nord"), QStringLiteral("Frame_Sued"), QStringLiteral("Frame_Ost"),
                     QStringLiteral("Frame_West")});
        }

        pruefen(l.zeige("Gebaeude", "E_Gebaeude"), l.z("E_Gebaeude"));
    }
}

// The largest building the bars allow: 50 m x 50 m x 50 m, twenty storeys, the highest
// heated roof. Its facades of 2500.0 m² and its roof faces must still be read whole in the
// sketch.
TEST(Beschriftungen, GeometryWindowAtTheLargestBuilding) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        auto* g = static_cast<E_Geometrie*>(l.zeige("Geometrie", "E_Geometrie"));
        g->l_sb->setValue(500);
        g->b_sb->setValue(500);
        g->h_sb->setValue(-500);
        g->ag_sb->setValue(-20);
        ASSERT_EQ(g->findChild<Label*>(QStringLiteral("f_nfa_anz"))->text(), QStringLiteral(" 2500.0"));
        ASSERT_EQ(g->findChild<Label*>(QStringLiteral("f_wfa_anz"))->text(), QStringLiteral(" 2500.0"));
        pruefen(g, l.z("E_Geometrie", "largest building"));
        g->Check_Dachgeschoss->setValue(1);
        g->hd_sb->setValue(-50);
        pruefen(g, l.z("E_Geometrie", "largest building, highest roof north-south"));
        g->Option_Dachfirst[2]->setValue(true);
        // With the ridge east-west the gable's area stands partly left of the sketch by design,
        // its text inside it.
        pruefen(g, l.z("E_Geometrie", "largest building, highest roof east-west"), {QStringLiteral("Giebel_anz")});
        Label* giebel = g->findChild<Label*>(QStringLiteral("Giebel_anz"));
        const int breite = giebel->fontMetrics().horizontalAdvance(giebel->text());
        EXPECT_GE(giebel->x() + (giebel->width() - breite) / 2, 0) << giebel->text().toStdString();
    }
}

// The same building glazed all over: every facade holds 2500.0 m² of windows, all of it
// readable on the windows window.
TEST(Beschriftungen, WindowsWindowAtTheLargestGlazing) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        auto* g = static_cast<E_Geometrie*>(l.zeige("Geometrie", "E_Geometrie"));
        g->l_sb->setValue(500);
        g->b_sb->setValue(500);
        g->h_sb->setValue(-500);
        E_Fenster* f = l.fenster();
        l.zeigen("Fenster");
        for (const char* n : {"fn_sb", "fs_sb", "fo_sb", "fw_sb"}) l.c<ScrollBar>(f, QString::fromLatin1(n))->setValue(100);
        for (const char* n : {"f_nf_anz", "f_sf_anz", "f_of_anz", "f_wf_anz"})
            ASSERT_EQ(l.text(f, QString::fromLatin1(n)), QStringLiteral("2500.0 ")) << n;
        pruefen(f, l.z("E_Fenster", "all glazed"));
    }
}

TEST(Beschriftungen, ClimateWindowsInBothLanguages) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        auto* k = static_cast<E_Klima*>(l.zeige("Klima", "E_Klima"));
        for (OptionButton* o : {k->Option1, k->Option2, k->Option3}) {
            o->setValue(true);
            pruefen(k, l.z("E_Klima", qPrintable(o->objectName())));
        }
        auto* a = l.app->fenster_als<A_Klima>(QStringLiteral("A_Klima"));
        a->show();
        l.app->Berechnen();
        pruefen(a, l.z("A_Klima"));
        QWidget* i = l.app->fenster(QStringLiteral("E_Klimaimport"));
        i->show();
        pruefen(i, l.z("E_Klimaimport"));
    }
}

namespace {
// A label "L" with a single border.
Label* umrandet(QWidget* w, const char* text, bool umbrechen, Qt::Alignment a) {
    auto* l = new Label(QString::fromUtf8(text), w, QStringLiteral("L"));
    l->setBorder(true);
    l->setWordWrap(umbrechen);
    l->setAlignment(a);
    return l;
}
}  // namespace

// The check itself, on small windows built for it: each defect is found, and a sound layout
// passes.
TEST(Beschriftungen, TheCheckFindsClippedAndCoveredCaptions) {
    const QFont schrift = vbFont(QStringLiteral("MS Sans Serif"), 8.25);
    struct Fall {
        const char* was;
        std::function<void(QWidget*)> bauen;
        const char* fehler;  // the start of an expected line, or "" for none
    };
    const Fall faelle[] = {
        {"fits", [](QWidget* w) { (new Label(QStringLiteral("Kurz"), w, QStringLiteral("L")))->setGeometry(10, 10, 60, 16); },
         ""},
        {"label too narrow",
         [](QWidget* w) {
             auto* l = new Label(QStringLiteral("Ein langer Text"), w, QStringLiteral("L"));
             l->setWordWrap(false);
             l->setGeometry(10, 10, 30, 16);
         },
         "L \"Ein langer Text\" needs"},
        {"label past its frame",
         [](QWidget* w) {
             auto* g = new QGroupBox(w);
             g->setObjectName(QStringLiteral("G"));
             g->setGeometry(0, 0, 60, 60);
             auto* l = new Label(QStringLiteral("Ein langer Text"), g, QStringLiteral("L"));
             l->setWordWrap(false);
             l->setGeometry(10, 20, 150, 16);
         },
         "L \"Ein langer Text\" runs past G"},
        {"frame caption too long",
         [](QWidget* w) {
             auto* g = new QGroupBox(QStringLiteral("Eine sehr lange Überschrift"), w);
             g->setObjectName(QStringLiteral("G"));
             g->setGeometry(0, 0, 60, 60);
         },
         "G \"Eine sehr lange Überschrift\" needs"},
        {"picture over the caption's end",
         [](QWidget* w) {
             auto* l = new Label(QStringLiteral("Beschriftung"), w, QStringLiteral("L"));
             l->setGeometry(10, 10, 150, 16);
             auto* p = new PictureBox(w, QStringLiteral("P"));
             p->setGeometry(10 + l->fontMetrics().horizontalAdvance(QStringLiteral("Beschrif")), 10, 12, 12);
         },
         "L \"Beschriftung\" is covered by P"},
        {"picture right after the caption",
         [](QWidget* w) {
             auto* l = new Label(QStringLiteral("Beschriftung"), w, QStringLiteral("L"));
             l->setGeometry(10, 10, 150, 16);
             auto* p = new PictureBox(w, QStringLiteral("P"));
             p->setGeometry(beschriftungsEnde(l) + 2, 10, 12, 12);
         },
         ""},
        {"label on the frame's caption",
         [](QWidget* w) {
             auto* g = new QGroupBox(QStringLiteral("Titel"), w);
             g->setObjectName(QStringLiteral("G"));
             g->setGeometry(0, 0, 150, 60);
             (new Label(QStringLiteral("Text"), g, QStringLiteral("L")))->setGeometry(2, 0, 60, 16);
         },
         "L \"Text\" runs into the border or caption of G"},
        {"label across the frame's dark left border",
         [](QWidget* w) {
             auto* g = new QGroupBox(w);
             g->setObjectName(QStringLiteral("G"));
             g->setStyleSheet(QStringLiteral("QGroupBox { border: 2px solid black; }"));
             g->setGeometry(0, 0, 150, 60);
             (new Label(QStringLiteral("Text"), g, QStringLiteral("L")))->setGeometry(0, 20, 60, 16);
         },
         "L \"Text\" runs into the border or caption of G"},
        {"tails of a framed label cut by its border",
         [](QWidget* w) { umrandet(w, "gypg", false, Qt::AlignLeft | Qt::AlignTop)->setGeometry(10, 10, 100, 16); },
         "L \"gypg\" inks"},
        {"framed label of one line with room for its tails",
         [](QWidget* w) { umrandet(w, "gypg", false, Qt::AlignLeft | Qt::AlignTop)->setGeometry(10, 10, 100, 20); },
         ""},
        {"second line of a wrapping label on its border",
         [](QWidget* w) {
             Label* l = umrandet(w, "erste Zeile gypg", true, Qt::AlignCenter);
             l->setIndent(0);
             // A row less than its two lines are laid out in: the tails of the second reach
             // the border.
             const QRect zeilen = l->fontMetrics().boundingRect(QRect(0, 0, 68, 100), Qt::AlignHCenter | Qt::TextWordWrap,
                                                                l->text());
             l->setGeometry(10, 10, 70, zeilen.height() + 1);
         },
         "L \"erste Zeile gypg\""},
        {"wrapping label grown to its text",
         [](QWidget* w) {
             Label* l = umrandet(w, "erste Zeile gypg", true, Qt::AlignLeft | Qt::AlignTop);
             l->setGeometry(10, 10, 70, 20);
             l->resize(70, textHoehe(l));
         },
         ""},
        {"text printed past a picture's right edge",
         [](QWidget* w) {
             auto* p = new PictureBox(w, QStringLiteral("P"));
             p->setGeometry(10, 10, 60, 30);
             p->setDrawFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
             p->currentX = 20;
             p->print(QStringLiteral("Jahressumme"));
         },
         "P prints \"Jahressumme\""},
        {"text printed inside a picture, then moved in from its edge",
         [](QWidget* w) {
             auto* p = new PictureBox(w, QStringLiteral("P"));
             p->setGeometry(10, 10, 80, 30);
             p->setDrawFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
             p->currentX = 20;
             p->print(QStringLiteral("Jahressumme"));
             p->boxFilled(0, 0, p->scaleWidth(), p->scaleHeight(), 0xFFFFFF);  // paints it over
             p->currentX = p->linksImBild(20, QStringLiteral("Jahressumme"));
             p->currentY = 0;
             p->print(QStringLiteral("Jahressumme"));
         },
         ""},
    };
    for (const Fall& f : faelle) {
        QWidget w;
        w.setFont(schrift);
        w.resize(200, 80);
        f.bauen(&w);
        w.show();
        const std::vector<std::string> m = beschriftungsMaengel(&w);
        if (!*f.fehler) {
            EXPECT_TRUE(m.empty()) << f.was << ": " << (m.empty() ? std::string() : m.front());
            continue;
        }
        ASSERT_FALSE(m.empty()) << f.was;
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const std::string& z) { return z.rfind(f.fehler, 0) == 0; }))
            << f.was << ": " << m.front();
    }
}

// A follower keeps the place it is given while the caption ends before it, else stands the
// gap after the caption's text; a later move gives it a new place, also while hidden.
TEST(Beschriftungen, FollowerStandsAfterTheCaptionOrAtItsGivenPlace) {
    QWidget w;
    w.setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    w.resize(400, 60);
    auto* l = new Label(QStringLiteral("Kurz"), &w, QStringLiteral("L"));
    l->setGeometry(10, 10, 300, 16);
    auto* bild = new PictureBox(&w, QStringLiteral("P"));
    bild->setGeometry(100, 10, 12, 12);
    hinterBeschriftung(bild, l, 3);
    w.show();
    EXPECT_EQ(bild->x(), 100);  // "Kurz" ends near 35
    const QString lang = QStringLiteral("Ein deutlich längerer Text");
    l->setCaption(lang);
    QApplication::processEvents();
    const int ende = beschriftungsEnde(l);
    EXPECT_GE(ende, 10 + l->fontMetrics().horizontalAdvance(lang));
    ASSERT_GT(ende, 100);
    EXPECT_EQ(bild->x(), ende + 3);
    // Another place given from outside: the caption still ends after it.
    bild->move(40, 10);
    EXPECT_EQ(bild->x(), ende + 3);
    // With a short caption again the given place holds.
    l->setCaption(QStringLiteral("Kurz"));
    QApplication::processEvents();
    EXPECT_EQ(bild->x(), 40);
    // Moved while hidden: the place counts when shown.
    w.hide();
    l->setCaption(lang);
    bild->move(200, 10);
    w.show();
    EXPECT_EQ(bild->x(), 200);
    bild->move(60, 10);
    EXPECT_EQ(bild->x(), ende + 3);
}

// The climate key-figures window: the formula pictures and the time-constant symbol stand one
// blank after their captions, or at their designed and English places where those lie further
// right (at the fonts of this build every caption reaches past them).
TEST(Beschriftungen, FormulaPicturesFollowTheCaptionsOfTheKeyFiguresWindow) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        auto* a = l.app->fenster_als<A_Klima>(QStringLiteral("A_Klima"));
        a->show();
        const bool en = std::string(sp) == "e";
        const struct {
            QWidget* bild;
            const char* caption;
            int design, englisch;
        } faelle[] = {{a->Image1, "Label7", 2130, 1900},
                      {a->Image2, "Label4", 1740, 1800},
                      {a->Image3, "Label25", 1140, 1050},
                      {a->Picture3, "Label22", 1560, 1200}};
        for (const auto& f : faelle) {
            auto* c = a->Frame1->findChild<QLabel*>(QString::fromLatin1(f.caption));
            const QFontMetrics fm = c->fontMetrics();
            // The measured end lies at the text's advance or a pixel or two beyond (rounding).
            const int vorschub = c->x() + fm.horizontalAdvance(c->text());
            EXPECT_GE(beschriftungsEnde(c), vorschub) << f.caption;
            EXPECT_LE(beschriftungsEnde(c), vorschub + 2) << f.caption;
            const int nachText = beschriftungsEnde(c) + fm.horizontalAdvance(QLatin1Char(' '));
            EXPECT_EQ(f.bild->x(), std::max(tw(en ? f.englisch : f.design), nachText)) << sp << " " << f.caption;
        }
    }
}

// The main window with its two button bars and the start window.
TEST(Beschriftungen, MainAndStartWindowsInBothLanguages) {
    for (const char* sp : {"d", "e"}) {
        Lauf l(sp);
        QWidget* h = l.app->haupt();
        h->show();
        pruefen(h, l.z("Haupt"));
        QWidget* s = l.app->start();
        ASSERT_TRUE(s);
        s->show();
        pruefen(s, l.z("Start"));
        s->hide();
    }
}

// The overview, heating and energy windows of a run with every window of the program; the
// energy window with each system, each heat emission and each carrier chosen, and with each
// of its lists open.
TEST(Beschriftungen, OverviewHeatingAndEnergyWindowsInBothLanguages) {
    for (const char* sp : {"d", "e"}) {
        FakeDialogs dialogs;
        FakePrintDevice drucker;
        App app(kelo::test::testOptionen(kelo::test::programmOrdner(std::string("beschriftung_ergebnis_") + sp),
                                         QString::fromLatin1(sp), dialogs, &drucker));
        app.starten();
        const std::string z = std::string(" (") + sp + ") ";
        auto foto = [&](QWidget* w, const QString& was) {
            FensterLauf::foto(w, QStringLiteral("beschriftung_%1_%2").arg(was, QString::fromLatin1(sp)));
        };

        app.haupt()->aMenue()->knopf(QStringLiteral("Uebersicht"))->click();
        QWidget* u = app.fenster(QStringLiteral("A_Uebersicht"));
        // The highlight of the chosen month lies over its button by design and repeats its caption.
        pruefen(u, "A_Uebersicht" + z, {QStringLiteral("Monatsbutton(7)")});
        foto(u, QStringLiteral("A_Uebersicht"));

        app.haupt()->aMenue()->knopf(QStringLiteral("Heizen"))->click();
        QWidget* h = app.fenster(QStringLiteral("A_Heizen"));
        pruefen(h, "A_Heizen" + z);
        foto(h, QStringLiteral("A_Heizen"));

        app.haupt()->eMenue()->Click(QStringLiteral("Energie"));
        auto* e = app.fenster_als<E_Energie>(QStringLiteral("E_Energie"));
        const Model& m = app.model();
        // An open list lies above the frames below its selection label by design.
        const QStringList unterDerListe = {QStringLiteral("Frame1"), QStringLiteral("Frame8")};
        for (int a = 1; a <= 9; ++a) {
            e->Command_Click(E_Energie::System);
            if (a == 1) pruefen(e, "E_Energie" + z + "list of systems open", unterDerListe);
            e->Label_Auswahl_Click(a);
            for (int u = 1; u <= 2; ++u)
                for (int t = 1; t <= 4; ++t) {
                    const Anlagentyp& typ = m.Anlagen(a);
                    if ((u > 1 && typ.Uebergaben[u].empty()) || typ.Traeger[t].empty()) continue;
                    if (!typ.Uebergaben[1].empty()) {
                        e->Command_Click(E_Energie::Uebergabe);
                        e->Label_Auswahl_Click(u);
                    }
                    e->Command_Click(E_Energie::Traeger);
                    e->Label_Auswahl_Click(t);
                    const std::string zustand =
                        "E_Energie" + z + "system " + std::to_string(a) + ", emission " + std::to_string(u) + ", carrier " + std::to_string(t);
                    pruefen(e, zustand);
                    if (u == 1) foto(e, QStringLiteral("E_Energie_%1_%2").arg(a).arg(t));
                }
            e->Command_Click(E_Energie::Traeger);
            pruefen(e, "E_Energie" + z + "system " + std::to_string(a) + ", list of carriers open", unterDerListe);
            e->Command_Click(E_Energie::Traeger);
            if (!m.Anlagen(a).Uebergaben[1].empty()) {
                e->Command_Click(E_Energie::Uebergabe);
                pruefen(e, "E_Energie" + z + "system " + std::to_string(a) + ", list of emissions open", unterDerListe);
                e->Command_Click(E_Energie::Uebergabe);
            }
        }
    }
}
