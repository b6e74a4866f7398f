// The climate selection window, its maps, the enlarged world map and the climate key figures
// window, driven through the real App on a fixture program folder with its own climate files,
// postcode table and map pictures.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <deque>
#include <set>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "climate/a_klima.h"
#include "climate/karten.h"
#include "climate/klima.h"
#include "core/project.h"
#include "core/textfile.h"
#include "core/zufall.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "shell/childwindow.h"

using namespace kelo;

namespace {

// The day of the year of climate-file record r (record 1 holds the last hour of the year).
int tagDesRecords(int r) { return r == 1 ? 365 : (r - 2) / 24 + 1; }
// Turns a day of the year into its month by subtracting the month lengths kTage[1], kTage[2] and
// so on while the day is larger than the current one. For example, day 32 is larger than 31, so it
// becomes day 1 of month 2. The day must lie between 1 and the sum of kTage[1..12], or the loop
// runs past December.
int monatDesTages(int tag) {
    int m = 1;
    while (tag > kTage[m]) tag -= kTage[m++];
    return m;
}

// A climate file with its own station text whose temperature is constant within a month.
void klimadatei(const std::string& ordner, const std::string& datei, const std::string& name, double lat,
                double lonOst, const std::function<double(int)>& taImMonat) {
    // The longitude line stores the negated east longitude, and the time zone is fixed at -1. The
    // sixth line names the columns that every record below fills.
    std::vector<std::string> l = {name, "Breitengrad:  " + test::num(lat, 3),
                                  "Längengrad:   " + test::num(-lonOst, 3), "Zeitzone:     -1", "",
                                  "   dy   Ta G_Gh G_Dh"};
    // There are 8760 records, one per hour. tagDesRecords maps records 2 to 25 to day 1, record 26
    // to day 2, and records 1 and 8760 to day 365, so every month gets its full share of constant
    // temperatures. Both radiation columns are written as 0.
    for (int r = 1; r <= 8760; ++r) {
        const int tag = tagDesRecords(r);
        l.push_back(test::record(tag, test::num(taImMonat(monatDesTages(tag)), 1), "0", "0"));
    }
    std::string err;
    // ASSERT in a void helper only leaves this helper. A failed write still marks the test as
    // failed.
    ASSERT_TRUE(writeTextFileAtomic(joinPath(ordner, datei), l, err)) << err;
}

constexpr QRgb kHervorgehoben = 0xFFDC3C3C;  // the highlighted region of the fixture maps

// Region maps: the nearest reference point decides the region, black lines part the regions.
QImage regionskarte(int hervorgehoben) {
    // The size matches the region map that the real program loads, which the last test checks.
    QImage img(235, 304, QImage::Format_RGB32);
    // The picture is a nearest-neighbour partition over the twelve kRegionen points. The returned
    // region number runs from 1 to 12.
    auto region = [](int x, int y) {
        int best = 0;
        double d = 1e9;
        for (int k = 0; k < 12; ++k) {
            const double dx = x - kRegionen[k].x, dy = y - kRegionen[k].y;
            // A strict less-than keeps the first of two equally near points, so ties go to the
            // lower region number.
            if (dx * dx + dy * dy < d) d = dx * dx + dy * dy, best = k;
        }
        return best + 1;
    };
    for (int y = 0; y < 304; ++y)
        for (int x = 0; x < 235; ++x) {
            const int k = region(x, y);
            // A pixel is border when its right or lower neighbour falls in another region. The
            // last column and last row only compare inward, so the lines are one pixel wide.
            const bool rand = (x + 1 < 235 && region(x + 1, y) != k) || (y + 1 < 304 && region(x, y + 1) != k);
            const int g = kRegionen[k - 1].grau;
            // Border pixels are black and the highlighted region has its own colour. All other
            // pixels take the grey of their reference point. With hervorgehoben 0 no region
            // matches, so map 0 shows every region in grey.
            img.setPixel(x, y, rand ? qRgb(0, 0, 0) : k == hervorgehoben ? kHervorgehoben : qRgb(g, g, g));
        }
    return img;
}

// Builds a complete temporary program folder before any App starts: a klima folder with 17 listed
// station files, a postcode table and, optionally, the map pictures.
struct Fixture {
    std::string dir;
    Fixture(const std::string& name, bool bilder = true) {
        dir = test::tempFolder(name);
        QDir().mkpath(QString::fromStdString(dir + "/klima"));
        // A default model only supplies the file names of the twelve region climates.
        Model m;
        Standardwerte(m);
        const std::string k = dir + "/klima";
        const double lage[12][2] = {{53.05, 8.8}, {52.29, 10.45}, {53.63, 9.99}, {49.75, 6.66},
                                    {49.77, 9.96}, {50.1, 8.7},   {48.0, 7.8},   {48.4, 11.7},
                                    {48.1, 11.6}, {47.8, 11.0},  {48.6, 13.4},  {47.7, 9.2}};
        // Region i gets temperature month + i/10. For example, region 4 has 1.4 °C in January and
        // 3.4 °C in March, which later tests use to tell which climate is loaded.
        for (int i = 1; i <= 12; ++i)
            klimadatei(k, m.Regionsdateien(i), "Region" + std::to_string(i), lage[i - 1][0], lage[i - 1][1],
                       [i](int mon) { return mon + i * 0.1; });
        // Paris is a station that is not a region file, with temperature month + 5 (8 °C in
        // March).
        klimadatei(k, "paris.met", "Paris, Frankreich", 48.85, 2.35, [](int mon) { return mon + 5; });
        // At latitude 0 and longitude 0 this station lies off the Europe map but on the world map,
        // at (325, 123).
        klimadatei(k, "nullpunkt.met", "Nullpunkt", 0, 0, [](int) { return 27.0; });
        klimadatei(k, "westen.met", "Westen", 40, -74.5, [](int) { return 10.0; });  // world x 200
        klimadatei(k, "osten.met", "Osten", 40, 44.7, [](int) { return 20.0; });     // world x 400
        std::string err;
        // Listed (three lines), but no climate can be read from it.
        EXPECT_TRUE(writeTextFileAtomic(k + "/kaputt.met", {"Kaputt", "Breitengrad:  51", "Längengrad:   -7", ""}, err));
        // Each entry pairs a three-digit postcode prefix with a region. The postcode test expects
        // prefix 010 to give region 5, 544 region 4 and 283 region 1. Entry 011 0 and the absent
        // prefix 999 both count as invalid postcodes, and entry 012 13 names a region outside 0 to
        // 12.
        EXPECT_TRUE(writeTextFileAtomic(k + "/plz.txt", {"\"010 5\",\"011 0\"", "\"012 13\",\"544 4\"", "\"283 1\""}, err));
        if (bilder) {
            QDir().mkpath(QString::fromStdString(dir + "/Grafiken"));
            // Thirteen region maps are written: number 0 without a highlight and 1 to 12 each with
            // its own region highlighted.
            for (int n = 0; n <= 12; ++n)
                EXPECT_TRUE(regionskarte(n).save(QString::fromStdString(dir + "/Grafiken/") + regionskartenDatei(n), "BMP"));
            // The Europe and world maps are plain single-colour pictures of the real sizes, so
            // only the drawn station dots differ from the background.
            QImage europa(233, 200, QImage::Format_RGB32);
            europa.fill(qRgb(170, 200, 230));
            EXPECT_TRUE(europa.save(QString::fromStdString(dir + "/Grafiken/") + kartenDatei(Karte::Europa), "BMP"));
            QImage welt(640, 260, QImage::Format_RGB32);
            welt.fill(qRgb(170, 200, 230));
            EXPECT_TRUE(welt.save(QString::fromStdString(dir + "/Grafiken/") + kartenDatei(Karte::Welt), "BMP"));
        }
    }
};

// Scripted draws of the random generator.
struct Folge : Zufall {
    std::deque<double> werte;
    // Counts every draw, including draws made after the queue has run out, so a test can check how
    // many draws a mouse move took.
    int gezogen = 0;
    double naechster() override {
        ++gezogen;
        // Once the queue is empty, every further draw returns 0.
        if (werte.empty()) return 0;
        const double u = werte.front();
        werte.pop_front();
        return u;
    }
};

// One App run on its own fixture folder. The members are declared in dependency order: fix is
// built first, because the App reads its folder, and app is declared last, so it is destroyed
// before the fakes and the random source it points to.
struct Lauf {
    Fixture fix;
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    // Optional per-test handler for modal dialogs. The App calls it in place of running the
    // dialog, so the test can press the dialog's buttons itself.
    std::function<void(QDialog&)> beiModal;
    // The object names of all modal dialogs opened so far, in order.
    std::vector<QString> modal;
    Folge zufall;
    std::unique_ptr<App> app;

    // sprache selects the interface language ("d" or "e"). bilder = false leaves out the Grafiken
    // folder.
    explicit Lauf(const std::string& name, const char* sprache = "d", bool bilder = true) : fix(name, bilder) {
        app = std::make_unique<App>(test::testOptionen(fix.dir, QString::fromLatin1(sprache), dialogs, &drucker,
                                                       [this](QDialog& d) {
                                                           modal.push_back(d.objectName());
                                                           if (beiModal) beiModal(d);
                                                       }));
        app->starten();
        // The climate window only exists after starten, so the scripted random source can only be
        // installed now.
        k()->setZufall(&zufall);
    }
    Model& m() { return app->model(); }
    E_Klima* k() { return app->fenster_als<E_Klima>(QStringLiteral("E_Klima")); }
    A_Klima* a() { return app->fenster_als<A_Klima>(QStringLiteral("A_Klima")); }
    std::vector<FakeDialogs::Call> meldungen() { return dialogs.messages(); }
    // Returns the row of the station with this file name, or -1 when the list lacks it.
    int zeile(const std::vector<Station>& g, const char* datei) { return stationsZeile(g, datei); }
};

void taste(QWidget* w, Qt::Key key, const QString& text) {
    // The key event is sent directly and handled at once, so no event loop has to run.
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &ev);
}

void tippen(QWidget* w, const QString& text) {
    // For letters, digits, the minus sign and the space, Qt key codes equal the upper-case
    // character code, which gives each typed character a matching key.
    for (QChar c : text) taste(w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

QString bildschirmfotoOrdner() {
    // Creates the folder on every call, so any test may save a picture first.
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

}  // namespace

// --- Start-up, the station lists and the source options ---

TEST(EKlima, StartUpShowsTheDefaultClimateInTheEuropeSource) {
    // The start-up run itself must produce no messages, so later counts of messages start at zero.
    Lauf l("start");
    E_Klima* k = l.k();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(l.meldungen().empty());
    // Source 2 is the Europe source, which Option2 stands for.
    EXPECT_EQ(l.m().Klimawahl, 2);
    EXPECT_TRUE(k->Option2->value());
    EXPECT_EQ(l.m().Klimadatei, "trier.met");
    EXPECT_EQ(l.m().geaendert, 0);
    // The world group has every listed file (sorted by name), the Europe group those on its map.
    const StationTabelle& t = k->stationen();
    // The world list holds 17 stations: twelve region files plus Paris, Nullpunkt, Westen, Osten
    // and the unreadable Kaputt.
    ASSERT_EQ(t.welt.size(), 17u);
    EXPECT_EQ(t.welt.front().name, "Kaputt");
    EXPECT_EQ(t.welt.back().name, "Westen");
    EXPECT_EQ(l.zeile(t.europa, "nullpunkt.met"), -1);
    EXPECT_EQ(l.zeile(t.europa, "westen.met"), -1);
    EXPECT_GE(l.zeile(t.europa, "paris.met"), 0);
    EXPECT_EQ(k->Klimaregionwahl2->listCount(), static_cast<int>(t.europa.size()));
    // Region4 is the station name written into the default file trier.met.
    EXPECT_EQ(k->Klimaregionwahl2_Text(), "Region4");
    EXPECT_EQ(l.a()->anz_klimaregion->caption(), "Region4");
    EXPECT_EQ(k->Klimaregionwahl->listCount(), 12);
    EXPECT_EQ(k->Klimaregionwahl->itemText(0), "  1: Nord- / Ostseeküste, nördliches Schleswig-Holstein");
    // Europe source: the Europe map and the station list; the postcode box is disabled.
    EXPECT_FALSE(k->Picture1->isHidden() == false);
    EXPECT_FALSE(k->Picture2->isHidden());
    EXPECT_TRUE(k->picture3f->isHidden());
    EXPECT_FALSE(k->plz->isEnabled());
    EXPECT_FALSE(k->Frame5->isHidden());
    EXPECT_TRUE(k->Frame2->isHidden());
}

// Checks that switching between the three sources only loads when the chosen file changes.
TEST(EKlima, SourcesKeepTheClimateOrShowItWithoutReloading) {
    Lauf l("quellen");
    E_Klima* k = l.k();
    // ladungen counts climate loads. Each check below compares against a count taken earlier.
    const int vorher = k->ladungen();
    // Germany: trier.met is region 4.
    k->Option1->setValue(true);
    EXPECT_EQ(l.m().Klimawahl, 1);
    EXPECT_EQ(k->Klimaregionwahl->listIndex(), 3);
    // Selecting the German source chooses trier.met's region again and loads it once.
    EXPECT_EQ(k->ladungen(), vorher + 1);
    EXPECT_TRUE(k->plz->isEnabled());
    EXPECT_EQ(l.a()->anz_klimaregion->caption(), "Region   4: Nördl. und westl. Mittelgebirge ohne Hochlagen");
    // World: the world list, the red dot of the current station.
    k->Option3->setValue(true);
    EXPECT_EQ(k->Klimaregionwahl2->listCount(), 17);
    EXPECT_EQ(k->Klimaregionwahl2_Text(), "Region4");
    EXPECT_FALSE(k->picture3f->isHidden());
    // A world station outside the Europe map: the Europe source shows it without a selection
    // and without loading.
    k->Klimaregionwahl2->setListIndex(l.zeile(k->stationen().welt, "nullpunkt.met"));
    EXPECT_EQ(l.m().Klimadatei, "nullpunkt.met");
    const int geladen = k->ladungen();
    k->Option2->setValue(true);
    // Nullpunkt is not in the Europe list, so the list has no selection but its text still shows
    // the station. No load happens and the climate stays Nullpunkt.
    EXPECT_EQ(k->Klimaregionwahl2->listIndex(), -1);
    EXPECT_EQ(k->Klimaregionwahl2_Text(), "Nullpunkt");
    EXPECT_EQ(k->ladungen(), geladen);
    EXPECT_EQ(l.m().Klimadatei, "nullpunkt.met");
    for (const Station& s : k->stationen().europa)
        EXPECT_EQ(k->Picture2->point(std::lround(s.x), std::lround(s.y)), kGelb) << s.name;
    // The German source likewise names it in the region list.
    k->Option1->setValue(true);
    EXPECT_EQ(k->Klimaregionwahl->listIndex(), -1);
    EXPECT_EQ(k->Klimaregionwahl_Text(), "Nullpunkt");
    EXPECT_EQ(k->ladungen(), geladen);
    EXPECT_TRUE(l.meldungen().empty());
}

// --- Region map ---

TEST(EKlima, AClickOnEveryReferencePointChoosesItsRegionAndLoadsOnce) {
    // Clicks each of the twelve reference points of the region map.
    Lauf l("regionen");
    E_Klima* k = l.k();
    k->Option1->setValue(true);
    for (int r = 1; r <= 12; ++r) {
        // Resetting the change flag and filling the postcode box before each click shows that the
        // click itself sets the flag and empties the box.
        l.m().geaendert = 0;
        k->plz->setText(QStringLiteral("123"));
        const int vorher = k->ladungen();
        k->Picture1_MouseDown(kRegionen[r - 1].x, kRegionen[r - 1].y);
        EXPECT_EQ(l.m().Klimadatei, l.m().Regionsdateien(r)) << r;
        EXPECT_EQ(k->Klimaregionwahl->listIndex(), r - 1) << r;
        EXPECT_EQ(l.m().geaendert, 1) << r;
        EXPECT_EQ(k->ladungen(), vorher + 1) << r;
        EXPECT_TRUE(k->plz->text().isEmpty());
        // The map of region r is shown: its region has the highlight colour.
        EXPECT_EQ(k->Picture1->point(kRegionen[r - 1].x, kRegionen[r - 1].y), vbValue(QColor(kHervorgehoben))) << r;
        // The climate of region r is loaded: its January is 1 + r/10 °C.
        EXPECT_NEAR(l.m().Wetter(1, 10, 12).Ta, 1 + r * 0.1, 1e-4) << r;
    }
    // A click on a border line (a colour of no region) changes nothing but the postcode box.
    int x = 0;
    while (k->Picture1->point(x, 140) != 0 && x < 235) ++x;
    ASSERT_LT(x, 235);
    const int vorher = k->ladungen();
    const std::string datei = l.m().Klimadatei;
    k->plz->setText(QStringLiteral("5"));
    k->Picture1_MouseDown(x, 140);
    EXPECT_EQ(l.m().Klimadatei, datei);
    EXPECT_EQ(k->ladungen(), vorher);
    EXPECT_TRUE(k->plz->text().isEmpty());
}

// Without a Grafiken folder, clicks and moves over the region map neither load nor start the
// tooltip timer.
TEST(EKlima, RegionMapWithoutPicturesChoosesNothing) {
    Lauf l("ohnebilder", "d", false);
    E_Klima* k = l.k();
    k->Option1->setValue(true);
    const int vorher = k->ladungen();
    k->Picture1_MouseDown(110, 20);
    k->Picture1_MouseMove(110, 20);
    EXPECT_EQ(k->ladungen(), vorher);
    EXPECT_FALSE(k->Timer1->isActive());
}

// The timers are fired by calling their handlers directly, so the test does not wait out the 1 s
// and 5 s delays.
TEST(EKlima, RegionTooltipTimingAndPlace) {
    Lauf l("tooltip");
    E_Klima* k = l.k();
    k->Option1->setValue(true);
    // Point (90, 140) lies in region 4 of the fixture map.
    k->Picture1_MouseMove(90, 140);
    EXPECT_TRUE(k->Label2->isHidden());
    EXPECT_TRUE(k->Timer1->isActive());
    EXPECT_EQ(k->Timer1->interval(), 1000);
    EXPECT_EQ(k->Label2->text(), " Klimaregion 4 : Nördliche und westliche \n Mittelgebirge ohne Hochlagen ");
    // Left edge at the pointer unless the map's right edge pushes it left; 20 pixels below.
    EXPECT_EQ(k->Label2->pos(), QPoint(std::min(90, 235 - k->Label2->width()), 160));
    // When the show delay ends, the tooltip appears and the hide timer starts.
    k->Timer1_Timer();
    EXPECT_FALSE(k->Label2->isHidden());
    EXPECT_FALSE(k->Timer1->isActive());
    EXPECT_TRUE(k->Timer2->isActive());
    EXPECT_EQ(k->Timer2->interval(), 5000);
    k->Timer2_Timer();
    EXPECT_TRUE(k->Label2->isHidden());
    EXPECT_FALSE(k->Timer2->isActive());
    // Moving the mouse hides a shown tooltip at once.
    k->Timer1_Timer();
    // Any move while a tooltip is visible hides it at once, even when it stays in the same region.
    k->Picture1_MouseMove(91, 140);
    EXPECT_TRUE(k->Label2->isHidden());
    // Near the right and bottom edges the tooltip stays inside the map, above the pointer.
    k->Picture1_MouseMove(225, 295);
    const QRect r = k->Label2->geometry();
    EXPECT_LE(r.right() + 1, 235);
    EXPECT_EQ(r.left(), 235 - r.width());
    // Near the bottom the label sits 4 pixels above the pointer, instead of 20 pixels below it as
    // elsewhere.
    EXPECT_EQ(r.top(), 295 - 4 - r.height());
    // On a border line no tooltip comes.
    int x = 0;
    while (k->Picture1->point(x, 140) != 0) ++x;
    k->Picture1_MouseMove(x, 140);
    // A border pixel belongs to no region, so no show timer starts.
    EXPECT_FALSE(k->Timer1->isActive());
}

// --- Postcode search ---

TEST(EKlima, PostcodeSearchHitsMissesAndTableFaults) {
    // Each case is a postcode, the expected message, the region and whether the box is emptied.
    Lauf l("plz");
    E_Klima* k = l.k();
    k->Option1->setValue(true);
    struct Fall {
        const char* plz;
        const char* meldung;  // empty: region found
        int region;
        bool geleert;
    };
    const Fall faelle[] = {
        {"01099", "", 5, false},
        {"54411", "", 4, false},
        {"28355", "", 1, false},
        {"0109", "Bitte Postleitzahl 5-stellig eingeben!", 0, false},
        {"01100", "  Keine gültige Postleitzahl!  ", 0, true},
        {"99999", "  Keine gültige Postleitzahl!  ", 0, true},
        {"01234", "Die Postleitzahltabelle nennt keine Klimaregion 0 bis 12 im Eintrag\r012 13\r", 0, false},
    };
    for (const Fall& f : faelle) {
        // Clearing the recorded messages before each case makes the message count belong to that
        // case alone.
        l.dialogs.calls.clear();
        l.m().geaendert = 0;
        const std::string vorher = l.m().Klimadatei;
        const int ladungen = k->ladungen();
        k->plz->setText(QString::fromLatin1(f.plz));
        // click() emits the button's clicked signal, so the search runs through its connection
        // rather than a direct call.
        k->PLZsuchen->click();
        if (f.region > 0) {
            EXPECT_TRUE(l.meldungen().empty()) << f.plz;
            EXPECT_EQ(l.m().Klimadatei, l.m().Regionsdateien(f.region)) << f.plz;
            EXPECT_EQ(k->Klimaregionwahl->listIndex(), f.region - 1) << f.plz;
            EXPECT_EQ(l.m().geaendert, 1) << f.plz;
            EXPECT_EQ(k->ladungen(), ladungen + 1) << f.plz;
            EXPECT_EQ(k->Picture1->point(kRegionen[f.region - 1].x, kRegionen[f.region - 1].y),
                      vbValue(QColor(kHervorgehoben)));
        } else {
            ASSERT_EQ(l.meldungen().size(), 1u) << f.plz;
            // Only the start is compared, because the message may continue after it (the table
            // case adds the entry between \r separators).
            EXPECT_TRUE(l.meldungen()[0].text.startsWith(QString::fromUtf8(f.meldung))) << f.plz;
            EXPECT_EQ(l.meldungen()[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(l.meldungen()[0].title, "KELOmira");
            EXPECT_EQ(l.m().Klimadatei, vorher);
            EXPECT_EQ(k->ladungen(), ladungen);
            // A wrong length keeps what was typed, so it can be corrected. An unknown postcode
            // empties the box.
            EXPECT_EQ(k->plz->text().isEmpty(), f.geleert) << f.plz;
        }
    }
    // Without the table: a message naming it, nothing else.
    QFile::remove(QString::fromStdString(l.fix.dir + "/klima/plz.txt"));
    l.dialogs.calls.clear();
    k->plz->setText(QStringLiteral("01099"));
    k->PLZsuchen_Click();
    ASSERT_EQ(l.meldungen().size(), 1u);
    EXPECT_TRUE(l.meldungen()[0].text.startsWith("Die Postleitzahltabelle kann nicht gelesen werden:"));
}

TEST(EKlima, PostcodeBoxTakesFiveDigitsAndEnterSearches) {
    // The English run checks the key filter and the translated messages of the postcode box.
    Lauf l("plztasten", "e");
    E_Klima* k = l.k();
    k->Option1->setValue(true);
    k->plz->setFocus();
    // The letter, the minus and the space are refused, so only the four digits arrive.
    tippen(k->plz, QStringLiteral("0a1-0 9"));
    EXPECT_EQ(k->plz->text(), "0109");
    // Return searches even with four digits and gets the five-figure message.
    taste(k->plz, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(l.meldungen().size(), 1u);
    EXPECT_EQ(l.meldungen()[0].text, "Please insert 5 figures!");
    // The 9 completes 01099 and the 6 is refused.
    tippen(k->plz, QStringLiteral("96"));
    EXPECT_EQ(k->plz->text(), "01099");  // a sixth digit cannot be typed
    taste(k->plz, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(k->plz->text(), "0109");
    tippen(k->plz, QStringLiteral("9"));
    // The keypad Enter searches like Return. 01099 lies in region 5.
    taste(k->plz, Qt::Key_Enter, QStringLiteral("\r"));
    EXPECT_EQ(l.m().Klimadatei, l.m().Regionsdateien(5));
    k->plz->setText(QStringLiteral("99999"));
    taste(k->plz, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(l.meldungen().back().text, "   Not a valid post code!   ");
    // Delete is no typed character: it deletes, also when it comes with the text 127.
    for (const QString& text : {QString(), QString(QChar(0x7f))}) {
        k->plz->setText(QStringLiteral("12345"));
        k->plz->setCursorPosition(0);
        taste(k->plz, Qt::Key_Delete, text);
        EXPECT_EQ(k->plz->text(), "2345") << text.size();
    }
}

TEST(EKlima, ListsCanOnlyBeChosenFrom) {
    Lauf l("listen");
    E_Klima* k = l.k();
    k->Option1->setValue(true);
    const int vorher = k->Klimaregionwahl->listIndex();
    // The lists allow only choosing: typed characters and Delete leave the selection as it was.
    for (ComboBox* c : {k->Klimaregionwahl, k->Klimaregionwahl2}) {
        const int i = c->listIndex();
        tippen(c, QStringLiteral("1bZ"));
        taste(c, Qt::Key_Delete, QString());
        EXPECT_EQ(c->listIndex(), i);
    }
    EXPECT_EQ(k->Klimaregionwahl->listIndex(), vorher);
    // Taking the focus, the region list empties the postcode box.
    k->plz->setText(QStringLiteral("123"));
    // A focus event sent directly stands in for tabbing into the list.
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(k->Klimaregionwahl, &fokus);
    EXPECT_TRUE(k->plz->text().isEmpty());
}

// --- Project files and missing climates ---

namespace {
// Writes a copy of the running model, with only the source and the climate file changed, as a
// project file in the fixture folder. The running model stays as it was until the file is opened.
std::string projekt(Lauf& l, const char* name, int wahl, const std::string& datei) {
    Model p = l.m();
    p.Klimawahl = static_cast<int16_t>(wahl);
    p.Klimadatei = datei;
    const std::string pfad = l.fix.dir + "/" + name;
    std::string err;
    EXPECT_TRUE(projektSchreiben(p, pfad, err)) << err;
    return pfad;
}
}  // namespace

TEST(EKlima, OpeningAProjectLoadsItsClimateOnce) {
    Lauf l("oeffnen");
    const int vorher = l.k()->ladungen();
    // bremen.met is region 1, so source 1 selects the first row of the region list.
    l.app->datei_oeffnen(QString::fromStdString(projekt(l, "bremen.kmo", 1, "bremen.met")));
    EXPECT_TRUE(l.meldungen().empty());
    EXPECT_EQ(l.k()->ladungen(), vorher + 1);
    EXPECT_EQ(l.m().Klimadatei, "bremen.met");
    EXPECT_TRUE(l.k()->Option1->value());
    EXPECT_EQ(l.k()->Klimaregionwahl->listIndex(), 0);
    // March of region 1 is 3 + 0.1 °C.
    EXPECT_NEAR(l.m().Wetter(3, 1, 1).Ta, 3.1, 1e-4);
    // Loading a project's climate does not mark the project as changed.
    EXPECT_EQ(l.m().geaendert, 0);
    // A project whose source option is selected already still loads its climate, once.
    l.app->datei_oeffnen(QString::fromStdString(projekt(l, "paris.kmo", 1, "paris.met")));
    EXPECT_EQ(l.k()->ladungen(), vorher + 2);
    EXPECT_EQ(l.m().Klimadatei, "paris.met");
    // The list shows "Paris" although the file's station line reads "Paris, Frankreich".
    EXPECT_EQ(l.k()->Klimaregionwahl_Text(), "Paris");
    EXPECT_NEAR(l.m().Wetter(3, 1, 1).Ta, 8, 1e-4);
    EXPECT_EQ(l.m().geaendert, 0);
}

// Source 0 is not one of the three options, so the option set at start-up (Europe) stays while the
// file is still loaded.
TEST(EKlima, AnUnknownSourceTouchesNoOptionButStillLoadsOnce) {
    Lauf l("wahl0");
    const int vorher = l.k()->ladungen();
    l.app->datei_oeffnen(QString::fromStdString(projekt(l, "null.kmo", 0, "paris.met")));
    EXPECT_TRUE(l.meldungen().empty());
    EXPECT_TRUE(l.k()->Option2->value());
    EXPECT_EQ(l.k()->ladungen(), vorher + 1);
    EXPECT_EQ(l.m().Klimadatei, "paris.met");
    EXPECT_NEAR(l.m().Wetter(3, 1, 1).Ta, 8, 1e-4);
}

TEST(EKlima, AProjectNamingAMissingClimateFallsBackToRegion4) {
    Lauf l("fehlt");
    // Choosing Paris in the world list first, then resetting the change flag, shows that the
    // fallback replaces a previous choice without marking a change.
    l.k()->Option3->setValue(true);
    l.k()->Klimaregionwahl2->setListIndex(l.zeile(l.k()->stationen().welt, "paris.met"));
    l.m().geaendert = 0;
    const int vorher = l.k()->ladungen();
    l.app->datei_oeffnen(QString::fromStdString(projekt(l, "fehlt.kmo", 1, "fehlt.met")));
    // The missing file gives one information message whose title and text come from the model's
    // texts.
    ASSERT_EQ(l.meldungen().size(), 1u);
    EXPECT_EQ(l.meldungen()[0].text.toStdString(), l.m().Text_Klima_default);
    EXPECT_EQ(l.meldungen()[0].title.toStdString(), l.m().Text_Klima_fehlt);
    EXPECT_EQ(l.meldungen()[0].icon, MsgIcon::Information);
    EXPECT_EQ(l.m().Klimadatei, "trier.met");
    EXPECT_TRUE(l.k()->Option1->value());
    // The fallback is trier.met, row 3 (region 4) of the region list, and March reads 3 + 0.4 °C.
    EXPECT_EQ(l.k()->Klimaregionwahl->listIndex(), 3);
    EXPECT_EQ(l.k()->ladungen(), vorher + 1);
    EXPECT_NEAR(l.m().Wetter(3, 1, 1).Ta, 3.4, 1e-4);
    EXPECT_EQ(l.m().geaendert, 0);
}

TEST(EKlima, AMissingStationFallsBackToARandomStationOfTheGroup) {
    Lauf l("zufall");
    const int n = static_cast<int>(l.k()->stationen().europa.size());
    // A draw of 0.999 picks the last of the n Europe stations, and exactly one draw is taken.
    l.zufall.werte = {0.999};
    l.app->datei_oeffnen(QString::fromStdString(projekt(l, "e.kmo", 2, "fehlt.met")));
    ASSERT_EQ(l.meldungen().size(), 1u);
    EXPECT_EQ(l.zufall.gezogen, 1);
    EXPECT_EQ(l.m().Klimadatei, l.k()->stationen().europa[n - 1].datei);
    EXPECT_EQ(l.k()->Klimaregionwahl2->listIndex(), n - 1);
    const std::vector<Station>& w = l.k()->stationen().welt;
    // Aims the draw at the middle of Westen's share of the world list.
    l.zufall.werte = {(l.zeile(w, "westen.met") + 0.5) / w.size()};
    l.app->datei_oeffnen(QString::fromStdString(projekt(l, "w.kmo", 3, "fehlt.met")));
    EXPECT_EQ(l.m().Klimadatei, "westen.met");
    // Westen is 10 °C in every hour.
    EXPECT_EQ(l.m().Wetter(5, 5, 5).Ta, 10.0f);
    // A drawn station that cannot be read: reported, and the climate before stays.
    l.dialogs.calls.clear();
    // Draw 0 picks row 0 of the world list, which is the unreadable Kaputt.
    l.zufall.werte = {0.0};
    ASSERT_EQ(w[0].datei, "kaputt.met");
    l.app->datei_oeffnen(QString::fromStdString(projekt(l, "k.kmo", 3, "fehlt.met")));
    // Two messages come: one for the missing file and one naming kaputt.met. The climate of Westen
    // stays.
    ASSERT_EQ(l.meldungen().size(), 2u);
    EXPECT_TRUE(l.meldungen()[1].text.contains("kaputt.met"));
    EXPECT_EQ(l.m().Klimadatei, "westen.met");
    EXPECT_EQ(l.m().Wetter(5, 5, 5).Ta, 10.0f);
}

TEST(EKlima, AnUnreadableClimateKeepsThePreviousOneAndSaysSo) {
    Lauf l("kaputt");
    E_Klima* k = l.k();
    k->Option3->setValue(true);
    const int paris = l.zeile(k->stationen().welt, "paris.met");
    k->Klimaregionwahl2->setListIndex(paris);
    const float ta = l.m().Wetter(3, 1, 1).Ta;
    l.dialogs.calls.clear();
    // Choosing the unreadable station reports it and sets the list back to Paris. The weather and
    // the key-figure caption also stay on Paris.
    k->Klimaregionwahl2->setListIndex(l.zeile(k->stationen().welt, "kaputt.met"));
    ASSERT_EQ(l.meldungen().size(), 1u);
    EXPECT_TRUE(l.meldungen()[0].text.startsWith("Die Klimadatei kann nicht gelesen werden:\r"));
    EXPECT_TRUE(l.meldungen()[0].text.contains("kaputt.met"));
    EXPECT_TRUE(l.meldungen()[0].text.endsWith("Das bisherige Klima bleibt erhalten."));
    EXPECT_EQ(l.m().Klimadatei, "paris.met");
    EXPECT_EQ(k->Klimaregionwahl2->listIndex(), paris);
    EXPECT_EQ(l.m().Wetter(3, 1, 1).Ta, ta);
    EXPECT_EQ(l.a()->anz_klimaregion->caption(), "Paris");
}

TEST(EKlima, EmptyClimateFolderGivesAMessageNotACrash) {
    Lauf l("leer");
    // Removes every .met file, leaving the postcode table and pictures in place.
    for (const QString& f : QDir(QString::fromStdString(l.fix.dir + "/klima")).entryList({"*.met"}))
        QFile::remove(QString::fromStdString(l.fix.dir + "/klima/") + f);
    // A new run on the emptied folder.
    Lauf* roh = &l;
    // The old App is destroyed before the new one is built on the same folder and fakes.
    roh->app.reset();
    l.dialogs.calls.clear();
    // This App gets no modal hook, and the scripted random source is not installed in it.
    l.app = std::make_unique<App>(test::testOptionen(l.fix.dir, QStringLiteral("d"), l.dialogs, &l.drucker));
    l.app->starten();
    EXPECT_TRUE(l.k()->stationen().welt.empty());
    bool keineStationen = false;
    // Start-up may report more than one thing, so any message starting with this text is enough.
    for (const auto& c : l.meldungen()) keineStationen |= c.text.startsWith("Keine Klimastationen gefunden");
    EXPECT_TRUE(keineStationen);
    l.k()->Option3->setValue(true);
    // A mouse move over the world map with no stations leaves the name label empty instead of
    // failing.
    l.k()->Karte_MouseMove(true, 10, 10);
    EXPECT_TRUE(l.k()->MausRegion->text().isEmpty());
}

// --- Station maps ---

TEST(EKlima, StationDotsNamingAndChoosing) {
    // Checks how dots are drawn, how the name under the pointer is found with random draws, and
    // how a click chooses the named station.
    Lauf l("punkte");
    E_Klima* k = l.k();
    const std::vector<Station>& eu = k->stationen().europa;
    const int trier = l.zeile(eu, "trier.met");
    const int paris = l.zeile(eu, "paris.met");
    // Every station yellow, the chosen one red.
    for (int i = 0; i < static_cast<int>(eu.size()); ++i)
        EXPECT_EQ(k->Picture2->point(std::lround(eu[i].x), std::lround(eu[i].y)), i == trier ? kRot : kGelb) << i;
    // Naming two pixels right of the centre: the Europe map (tolerance 3) names Paris when a
    // draw hits it.
    const double px = std::lround(eu[paris].x) + 2, py = std::lround(eu[paris].y);
    ASSERT_EQ(k->Picture2->point(px, py), kGelb);
    l.zufall.werte = {(paris + 0.5) / eu.size()};
    // Naming draws stations at random. Here the first draw hits Paris.
    k->Karte_MouseMove(false, px, py);
    EXPECT_EQ(k->MausRegion->text(), "Paris");
    // A miss of all 250 draws leaves the label empty, and a click then chooses nothing.
    l.zufall.werte.assign(250, (trier + 0.5) / eu.size());
    l.zufall.gezogen = 0;
    k->Karte_MouseMove(false, px, py);
    EXPECT_EQ(l.zufall.gezogen, 250);
    EXPECT_TRUE(k->MausRegion->text().isEmpty());
    // A release with no name shown chooses nothing, so Trier stays.
    k->Karte_MouseUp(false, px, py);
    EXPECT_EQ(l.m().Klimadatei, "trier.met");
    // Named again, the click chooses Paris and loads it.
    l.zufall.werte = {(paris + 0.5) / eu.size()};
    k->Karte_MouseMove(false, px, py);
    l.m().geaendert = 0;
    // The release chooses the named station: Paris turns red, Trier yellow, and the change flag is
    // set.
    k->Karte_MouseUp(false, px, py);
    EXPECT_EQ(l.m().Klimadatei, "paris.met");
    EXPECT_EQ(k->Klimaregionwahl2->listIndex(), paris);
    EXPECT_EQ(l.m().geaendert, 1);
    EXPECT_EQ(k->Picture2->point(std::lround(eu[paris].x), std::lround(eu[paris].y)), kRot);
    EXPECT_EQ(k->Picture2->point(std::lround(eu[trier].x), std::lround(eu[trier].y)), kGelb);
    // Releasing on the red dot changes nothing; off the dots the label empties.
    const int vorher = k->ladungen();
    // Releasing on the current station's dot does not load again.
    k->Karte_MouseUp(false, std::lround(eu[paris].x), std::lround(eu[paris].y));
    EXPECT_EQ(k->ladungen(), vorher);
    k->Karte_MouseMove(false, 1, 1);
    EXPECT_TRUE(k->MausRegion->text().isEmpty());

    // World map: the point (0° N, 0° E) lies at (325, 123); two pixels right of it is yellow
    // but outside the naming tolerance 2.
    k->Option3->setValue(true);
    const std::vector<Station>& w = k->stationen().welt;
    const int null = l.zeile(w, "nullpunkt.met");
    // Nullpunkt's world position is computed from latitude 0 and longitude 0.
    EXPECT_FLOAT_EQ(w[null].x, 325.0f);
    EXPECT_FLOAT_EQ(w[null].y, 123.0f);
    EXPECT_EQ(k->Picture3->point(327, 123), kGelb);
    l.zufall.werte.assign(250, (null + 0.5) / w.size());
    // On the world map a distance of 2 pixels already counts as outside, while (326, 124), one
    // pixel off in each axis, is inside.
    k->Karte_MouseMove(true, 327, 123);
    EXPECT_TRUE(k->MausRegion->text().isEmpty());
    k->Karte_MouseUp(true, 327, 123);
    EXPECT_NE(l.m().Klimadatei, "nullpunkt.met");
    l.zufall.werte = {(null + 0.5) / w.size()};
    k->Karte_MouseMove(true, 326, 124);
    EXPECT_EQ(k->MausRegion->text(), "Nullpunkt");
    k->Karte_MouseUp(true, 326, 124);
    EXPECT_EQ(l.m().Klimadatei, "nullpunkt.met");
    EXPECT_EQ(k->Picture3->point(325, 123), kRot);
}

TEST(EKlima, ChoosingAWorldStationScrollsItIntoView) {
    Lauf l("scrollen");
    E_Klima* k = l.k();
    k->Option3->setValue(true);
    const std::vector<Station>& w = k->stationen().welt;
    // The scroll value times 10 is the negative x offset of the map: 16 gives -160 and 32 gives
    // -320.
    EXPECT_EQ(k->HScroll1->value(), 16);
    EXPECT_EQ(k->Picture3->x(), -160);
    k->HScroll1->setValue(32);
    EXPECT_EQ(k->Picture3->x(), -320);
    // Westen at x 200 is outside the view 320 to 640, so the view scrolls to 0 (showing 0 to 320).
    k->Klimaregionwahl2->setListIndex(l.zeile(w, "westen.met"));  // x 200
    EXPECT_NEAR(w[l.zeile(w, "westen.met")].x, 200, 0.1);
    EXPECT_EQ(k->HScroll1->value(), 0);
    EXPECT_EQ(k->Picture3->x(), 0);
    k->Klimaregionwahl2->setListIndex(l.zeile(w, "osten.met"));  // x 400
    // Osten at x 400 lies outside 0 to 320, so the view scrolls to 32 (showing 320 to 640).
    EXPECT_EQ(k->HScroll1->value(), 32);
    k->HScroll1->setValue(16);
    k->Klimaregionwahl2->setListIndex(l.zeile(w, "paris.met"));  // visible: 160..480
    // Paris lies inside the view of scroll value 16, so the view does not move.
    EXPECT_EQ(k->HScroll1->value(), 16);
}

// --- Enlarged world map ---

TEST(EKlima, EnlargedWorldMapCancelAndOk) {
    Lauf l("zoom");
    E_Klima* k = l.k();
    k->Option3->setValue(true);
    const std::vector<Station>& w = k->stationen().welt;
    const int paris = l.zeile(w, "paris.met");
    k->Klimaregionwahl2->setListIndex(paris);
    const int osten = l.zeile(w, "osten.met");
    int geoeffnet = 0;
    // The hook runs each time the zoom dialog would open. It checks the dialog, chooses Osten in
    // it, then cancels the first time and confirms the second.
    l.beiModal = [&](QDialog& d) {
        auto* z = qobject_cast<E_Zoom_Klima*>(&d);
        ASSERT_NE(z, nullptr);
        ++geoeffnet;
        EXPECT_EQ(z->windowTitle(), "Klimakarte - Welt");
        EXPECT_EQ(z->Command2->text(), "Abbruch");
        EXPECT_EQ(z->Klimaregionwahl2->listCount(), static_cast<int>(w.size()));
        // The dialog starts with the window's selection.
        EXPECT_EQ(z->Klimaregionwahl2->listIndex(), k->Klimaregionwahl2->listIndex());
        // Dots at 1.5 times the world positions; the chosen one red.
        EXPECT_EQ(z->Picture3->point(std::lround(w[paris].x * 1.5), std::lround(w[paris].y * 1.5)),
                  k->Klimaregionwahl2->listIndex() == paris ? kRot : kGelb);
        // Choosing in the dialog only marks the dot red. The climate stays until the dialog is
        // confirmed.
        z->Klimaregionwahl2->setListIndex(osten);
        EXPECT_EQ(z->Picture3->point(std::lround(w[osten].x * 1.5), std::lround(w[osten].y * 1.5)), kRot);
        EXPECT_EQ(l.m().Klimadatei, geoeffnet == 1 ? "paris.met" : "paris.met");  // nothing loaded yet
        if (geoeffnet == 1)
            z->Command2->click();
        else
            z->Command1->click();
    };
    const int vorher = k->ladungen();
    // After Cancel, the station, the selection and the load count are unchanged.
    k->Image1_Click();
    EXPECT_EQ(l.m().Klimadatei, "paris.met");
    EXPECT_EQ(k->Klimaregionwahl2->listIndex(), paris);
    EXPECT_EQ(k->ladungen(), vorher);
    // The scroll is moved away first, to show that confirming Osten scrolls it back into view
    // (value 32).
    k->HScroll1->setValue(0);
    k->Image1_Click();
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(l.m().Klimadatei, "osten.met");
    EXPECT_EQ(k->Klimaregionwahl2->listIndex(), osten);
    EXPECT_EQ(k->HScroll1->value(), 32);
    EXPECT_EQ(k->ladungen(), vorher + 1);
    EXPECT_EQ(l.modal, (std::vector<QString>{"E_Zoom_Klima", "E_Zoom_Klima"}));
}

TEST(EKlima, EnlargedWorldMapNamesAndChoosesAtOneAndAHalfTimes) {
    Lauf l("zoomklick", "e");
    E_Klima* k = l.k();
    k->Option3->setValue(true);
    const std::vector<Station>& w = k->stationen().welt;
    const int null = l.zeile(w, "nullpunkt.met");
    l.beiModal = [&](QDialog& d) {
        auto* z = qobject_cast<E_Zoom_Klima*>(&d);
        EXPECT_EQ(z->windowTitle(), "Climate stations - World");
        EXPECT_EQ(z->Command2->text(), "Cancel");
        z->grab().save(bildschirmfotoOrdner() + QStringLiteral("e_zoom_klima_e.png"));
        l.zufall.werte = {(null + 0.5) / w.size()};
        // The world point (325, 123) scaled by 1.5 is (487.5, 184.5), which rounds to (488, 185).
        z->Picture3_MouseMove(488, 185);  // (325, 123) x 1.5 = (487.5, 184.5)
        EXPECT_EQ(z->MausRegion->text(), "Nullpunkt");
        // The release selects Nullpunkt in the dialog list but loads nothing until OK.
        z->Picture3_MouseUp(488, 185);
        EXPECT_EQ(z->Klimaregionwahl2->listIndex(), null);
        EXPECT_NE(l.m().Klimadatei, "nullpunkt.met");
        z->Command1_Click();
    };
    k->Image1_Click();
    // OK hands the dialog's choice to the window, which loads it.
    EXPECT_EQ(l.m().Klimadatei, "nullpunkt.met");
}

// --- Key figures ---

TEST(AKlima, ClimateFiguresLoadsAndHeatingLimitByHand) {
    Lauf l("kennwerte");
    E_Klima* k = l.k();
    A_Klima* a = l.a();
    ASSERT_NE(a, nullptr);
    // Paris: every hour of month m is m + 5 °C.
    k->Option3->setValue(true);
    k->Klimaregionwahl2->setListIndex(l.zeile(k->stationen().welt, "paris.met"));
    EXPECT_EQ(a->anz_klimaregion->caption(), "Paris");
    const QString dez = QString(QChar::fromLatin1(l.m().Dezimalzeichen));
    // Turns a number written with a point into the model's decimal sign.
    auto zahl = [&](const char* s) { return QString::fromLatin1(s).replace(QLatin1Char('.'), dez); };
    // The warmest month is December (12 + 5 °C) and the coldest January (1 + 5 °C).
    EXPECT_EQ(a->anz_MaxMonatTemp->caption(), zahl("17.0"));
    EXPECT_EQ(a->anz_MaxMonatName->caption(), "Dezember");
    EXPECT_EQ(a->anz_MinMonatTemp->caption(), zahl("6.0"));
    EXPECT_EQ(a->anz_MinMonatName->caption(), "Januar");
    // 11.5 comes out whether the temperatures are averaged over the months (6 to 17) or over the
    // hours (about 11.53).
    EXPECT_EQ(a->anz_MittelJahrTemp->caption(), zahl("11.5"));
    EXPECT_EQ(a->anz_MaxJahrTemp->caption(), zahl("17.0"));
    EXPECT_EQ(a->anz_MinJahrTemp->caption(), zahl("6.0"));
    EXPECT_EQ(k->anz_MaxMonatTemp->caption(), zahl("17.0"));
    EXPECT_EQ(k->anz_MinMonatTemp->caption(), zahl("6.0"));
    EXPECT_EQ(k->anz_MittelJahrTemp->caption(), zahl("11.5"));
    // Hidden, the window has the five figures of the simulation but not yet its loads.
    EXPECT_TRUE(a->isHidden());
    // The first comparison only requires a time constant other than zero, while the heating load
    // is still 0,0.
    EXPECT_NE(a->anz_tau->caption(), "0,0");
    EXPECT_EQ(a->anz_Heizlast->caption(), "0,0");
    // Without internal gains the heating limit is the room temperature: every day heats.
    l.m().qi = 0;
    a->show();
    // Recalculation is needed after changing qi, because the window shows the results of the last
    // calculation.
    l.app->Berechnen();
    EXPECT_EQ(a->anz_Heizgrenztemp->caption(), zahl("20.0"));
    EXPECT_EQ(a->anz_Heiztage->caption(), "365");
    // Degree days 12/20: the months 1 to 6 lie below 12 °C (6 to 11 °C), each day adds 20 - T.
    const int tage[7] = {0, 31, 28, 31, 30, 31, 30};
    int gradtage = 0;
    // Only January to June (6 to 11 °C) lie below 12 °C. Each of their days adds 20 minus its
    // temperature.
    for (int m = 1; m <= 6; ++m) gradtage += tage[m] * (20 - (m + 5));
    EXPECT_EQ(a->anz_Heizgradtage->caption(), QString::number(gradtage));  // 1707
    EXPECT_EQ(gradtage, 31 * 14 + 28 * 13 + 31 * 12 + 30 * 11 + 31 * 10 + 30 * 9);
    // With gains the limit falls; the heating days are the days of the months below it.
    l.m().qi = 25;
    l.app->Berechnen();
    bool ok = false;
    const double hg = a->anz_Heizgrenztemp->caption().replace(dez, QStringLiteral(".")).toDouble(&ok);
    ASSERT_TRUE(ok);
    EXPECT_LT(hg, 20.0);
    int heiztage = 0;
    // The temperature is constant within each month, so the heating days are the lengths of the
    // months below the limit.
    for (int m = 1; m <= 12; ++m)
        if (m + 5 < hg) heiztage += kTage[m];
    EXPECT_EQ(a->anz_Heiztage->caption(), QString::number(heiztage));
    EXPECT_NE(a->anz_Heizlast->caption(), "0,0");
}

// --- English captions and screenshots ---

TEST(EKlima, EnglishCaptionsNameOnlyExistingControls) {
    Lauf l("englisch", "e");
    // apply returns the names of translated controls it could not find. Empty means every English
    // caption hits a control.
    for (const char* n : {"E_Klima", "A_Klima"}) {
        QWidget* w = l.app->fenster(QString::fromLatin1(n));
        EXPECT_TRUE(l.app->englischeTexte().apply(w, l.m()).isEmpty()) << n;
    }
    EXPECT_EQ(l.k()->Option1->text(), "Germany");
    EXPECT_EQ(l.k()->Frame4->title(), "zip code");
    EXPECT_EQ(l.a()->findChild<QLabel*>("Label13")->text(), "Limit temperature for heating");
    EXPECT_EQ(l.a()->Image1->x(), tw(1900));
    EXPECT_EQ(l.a()->Picture3->x(), tw(1200));
}

TEST(EKlima, ScreenshotsOfTheThreeMapsInBothLanguages) {
    // Runs the three sources in both languages and saves a picture of each window state.
    for (const char* sp : {"d", "e"}) {
        Lauf l(std::string("foto") + sp, sp);
        E_Klima* k = l.k();
        const QString ordner = bildschirmfotoOrdner();
        const char* namen[3] = {"regionen", "europa", "welt"};
        OptionButton* opt[3] = {k->Option1, k->Option2, k->Option3};
        for (int i = 0; i < 3; ++i) {
            opt[i]->setValue(true);
            k->show();
            const QImage bild = k->grab().toImage();
            // The window size must match the same size in both languages and for all three
            // sources.
            EXPECT_EQ(bild.size(), QSize(tw(5280), tw(7530)));
            EXPECT_TRUE(bild.save(ordner + QStringLiteral("e_klima_%1_%2.png").arg(QString::fromLatin1(namen[i]),
                                                                                  QString::fromLatin1(sp))));
        }
        // The key-figure window has to be visible and recalculated before its picture shows
        // results.
        l.a()->show();
        l.app->Berechnen();
        EXPECT_TRUE(l.a()->grab().save(ordner + QStringLiteral("a_klima_%1.png").arg(QString::fromLatin1(sp))));
    }
}

// --- The generated pictures of the build ---

TEST(EKlima, GeneratedMapPicturesFitTheMapsAndShowTheRealMaps) {
    const std::string programm = KELOMIRA_PROGRAM_DIR;
    // The real pictures are made by the build. Without them the test is skipped instead of
    // failing.
    if (!QDir(QString::fromStdString(programm + "/Grafiken")).exists()) GTEST_SKIP() << "no pictures generated";
    for (int n = 0; n <= 12; ++n) {
        const QImage bild = grafikLaden(programm, regionskartenDatei(n));
        ASSERT_FALSE(bild.isNull()) << n;
        EXPECT_EQ(bild.size(), QSize(235, 304)) << n;
        // Every reference point lies in a region of its own colour.
        std::set<QRgb> farben;
        // Collecting the pixel colours at the twelve reference points must give twelve different
        // values on every map, highlighted or not.
        for (const Regionspunkt& p : kRegionen) farben.insert(bild.pixel(p.x, p.y));
        EXPECT_EQ(farben.size(), 12u) << n;
        if (n == 0) {
            // On the unhighlighted map each point has exactly its region's grey.
            for (const Regionspunkt& p : kRegionen) EXPECT_EQ(bild.pixel(p.x, p.y), qRgb(p.grau, p.grau, p.grau));
        }
    }
    EXPECT_EQ(grafikLaden(programm, kartenDatei(Karte::Europa)).size(), QSize(233, 200));
    EXPECT_EQ(grafikLaden(programm, kartenDatei(Karte::Welt)).size(), QSize(640, 260));
    // The enlarged map is the world map at 1.5 times: 640 × 260 becomes 960 × 390.
    EXPECT_EQ(grosseWeltkarteLaden(programm).size(), QSize(960, 390));

    // The three maps of the real program folder, in both languages.
    for (const char* sp : {"d", "e"}) {
        FakeDialogs dialogs;
        FakePrintDevice drucker;
        // This hook only saves a picture of the zoom dialog. It presses no button.
        App app(test::testOptionen(programm, QString::fromLatin1(sp), dialogs, &drucker, [sp](QDialog& d) {
            d.grab().save(bildschirmfotoOrdner() + QStringLiteral("echt_e_zoom_klima_%1.png").arg(QString::fromLatin1(sp)));
        }));
        app.starten();
        auto* k = app.fenster_als<E_Klima>(QStringLiteral("E_Klima"));
        ASSERT_NE(k, nullptr);
        const char* namen[3] = {"regionen", "europa", "welt"};
        OptionButton* opt[3] = {k->Option1, k->Option2, k->Option3};
        for (int i = 0; i < 3; ++i) {
            opt[i]->setValue(true);
            k->show();
            EXPECT_TRUE(k->grab().save(bildschirmfotoOrdner() +
                                       QStringLiteral("echt_e_klima_%1_%2.png").arg(QString::fromLatin1(namen[i]),
                                                                                    QString::fromLatin1(sp))));
        }
        k->Image1_Click();
        // Starting on the real folder, switching sources and opening the zoom dialog must produce
        // no messages.
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

// A station file with a value beyond single precision is refused like an unreadable one, and
// the message names its line.
TEST(EKlima, AClimateValueBeyondSinglePrecisionIsRefusedWithItsLine) {
    for (const char* sprache : {"d", "e"}) {
        Lauf l(std::string("unendlich_") + sprache, sprache);
        E_Klima* k = l.k();
        k->Option3->setValue(true);
        const int paris = l.zeile(k->stationen().welt, "paris.met");
        k->Klimaregionwahl2->setListIndex(paris);
        const float ta = l.m().Wetter(3, 1, 1).Ta;
        const std::string osten = l.fix.dir + "/klima/osten.met";
        std::vector<std::string> zeilen = readTextFile(osten).lines;
        // 1E39 exceeds the largest single-precision value of about 3.4E38.
        zeilen[8] = "    1 1E39    0    0";  // line 9: 1 January, hour 2
        std::string err;
        ASSERT_TRUE(writeTextFileAtomic(osten, zeilen, err)) << err;
        l.dialogs.calls.clear();
        k->Klimaregionwahl2->setListIndex(l.zeile(k->stationen().welt, "osten.met"));
        ASSERT_EQ(l.meldungen().size(), 1u);
        const QString text = l.meldungen()[0].text;
        EXPECT_TRUE(text.contains(std::string(sprache) == "e" ? "osten.met\rLine 9: invalid value\r"
                                                              : "osten.met\rZeile 9: ungültiger Wert\r"))
            << text.toStdString();
        EXPECT_EQ(l.m().Klimadatei, "paris.met");
        EXPECT_EQ(l.m().Wetter(3, 1, 1).Ta, ta);
        // The monthly values of the kept climate stay finite, so the refused value did not reach
        // them.
        EXPECT_TRUE(std::isfinite(l.m().Monate(1).Te));
    }
}
