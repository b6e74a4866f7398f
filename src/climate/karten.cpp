/*
 * Shared helpers for the climate windows: their font and setup, loading map pictures from the
 * Grafiken folder, and the region table with colour lookup on the region map. StationsKarte draws
 * a station group as dots on a PictureBox and turns mouse positions into a station name or a row.
 * Positions are multiplied by its factor, and the group vector is held by pointer, not copied.
 * E_Zoom_Klima builds an enlarged world map over the climate window's world group. It mirrors that
 * window's combo selection, and on OK writes its own selection back into it.
 */
#include "climate/karten.h"

#include <QGroupBox>
#include <QPushButton>
#include <cmath>

#include "app/app.h"
#include "climate/klima.h"
#include "core/maps.h"
#include "core/textfile.h"
#include "core/zufall.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"

namespace kelo {

// Arial at 8.25 pt.
QFont klimaSchrift() { return vbFont(QStringLiteral("Arial"), 8.25); }

void klimaFensterEinrichten(QWidget* w, int breiteTw, int hoeheTw) {
    w->setFont(klimaSchrift());
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, vbColor(kWeiss));
    w->setPalette(pal);
    // tw converts twips to pixels for the resize.
    w->resize(tw(breiteTw), tw(hoeheTw));
}

QString kartenDatei(Karte k) {
    switch (k) {
        case Karte::Europa: return QStringLiteral("europa.bmp");
        case Karte::Welt: return QStringLiteral("welt.bmp");
        case Karte::WeltGross: return QStringLiteral("welt_gross.bmp");
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

// For example, n = 5 gives "klima5.bmp".
QString regionskartenDatei(int n) { return QStringLiteral("klima%1.bmp").arg(n); }

QImage grafikLaden(const std::string& programmpfad, const QString& datei) {
    // The path is programmpfad/Grafiken/datei.
    const QString pfad = QString::fromStdString(joinPath(joinPath(programmpfad, "Grafiken"), datei.toStdString()));
    QImage img(pfad);
    if (img.isNull()) return img;
    // Loaded pictures are converted to RGB32; a null image is returned as it is.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage grosseWeltkarteLaden(const std::string& programmpfad) {
    QImage gross = grafikLaden(programmpfad, kartenDatei(Karte::WeltGross));
    if (!gross.isNull()) return gross;
    const QImage welt = grafikLaden(programmpfad, kartenDatei(Karte::Welt));
    if (welt.isNull()) return welt;
    // The fallback scales each side by 1.5 with qRound, so 800 x 400 becomes 1200 x 600.
    // FastTransformation does no smoothing.
    return welt.scaled(qRound(welt.width() * 1.5), qRound(welt.height() * 1.5), Qt::IgnoreAspectRatio,
                       Qt::FastTransformation);
}

namespace {
// Position and shade come from the one table of reference points that also draws the maps.
Regionspunkt punkt(int region, const char* zeile1, const char* zeile2) {
    // region is 1-based, so it must be at least 1.
    const RegionPoint& p = kRegionPoints[region - 1];
    return {p.x, p.y, p.grey, zeile1, zeile2};
}
}  // namespace

const Regionspunkt kRegionen[12] = {
    punkt(1, " Klimaregion 1 : Nord- und Ostseeküste, ", " nördliches Schleswig-Holstein "),
    punkt(2, " Klimaregion 2 : Nord- und ", " Westdeutsches Tiefland "),
    punkt(3, " Klimaregion 3 : Ruhrgebiet und weitere ", " Ballungsgebiete des Flachlandes "),
    punkt(4, " Klimaregion 4 : Nördliche und westliche ", " Mittelgebirge ohne Hochlagen "),
    punkt(5, " Klimaregion 5 : Franken und ", " nördliches Baden-Württemberg "),
    punkt(6, " Klimaregion 6 : ", " Nördlicher Oberrheingraben "),
    punkt(7, " Klimaregion 7 : ", " Südlicher Oberrheingraben "),
    punkt(8, " Klimaregion 8 : Donaubecken und ", " Alpenvorland bis ca. 600m Höhe "),
    punkt(9, " Klimaregion 9 : Alpenvorland (ca. 600 ", " -1000m Höhe), nordwestl. Schwarzwald "),
    punkt(10, " Klimaregion 10 : Schwarzwald, ", " Schwäbische und Fränkische Alb "),
    punkt(11, " Klimaregion 11 : Hochlagen der nörd- ", " lichen und westlichen Mittelgebirge "),
    punkt(12, " Klimaregion 12 : ", " Bodensee mit Umgebung "),
};

// The loop reads each reference point's pixel on bild. If regions 3 and 7 both match, letzte =
// false gives 3 and letzte = true gives 7.
int regionBeiFarbe(const PictureBox& bild, int64_t farbe, bool letzte) {
    int k = 0;
    for (int i = 1; i <= 12; ++i) {
        if (bild.point(kRegionen[i - 1].x, kRegionen[i - 1].y) != farbe) continue;
        k = i;
        if (!letzte) break;
    }
    return k;
}

void stationspunkt(PictureBox& bild, double x, double y, uint32_t farbe) {
    // Rounding the centre first keeps the disc on whole pixels. dx² + dy² <= 6 drops only the four
    // corners (8), leaving 21 pixels.
    const long cx = std::lround(x), cy = std::lround(y);
    // The pixels of a disc of radius 2: a 5 x 5 square without its corners.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 6) bild.pset(static_cast<double>(cx + dx), static_cast<double>(cy + dy), farbe);
}

const std::vector<Station>& StationsKarte::gruppe() const {
    // Without a group set, every method sees this empty vector.
    static const std::vector<Station> leer;
    return gruppe_ ? *gruppe_ : leer;
}

void StationsKarte::zeichnen(int ausgewaehlt) const {
    const std::vector<Station>& g = gruppe();
    for (const Station& s : g) stationspunkt(*bild_, s.x * faktor_, s.y * faktor_, kGelb);
    // A value of -1 or any row past the end draws no red dot.
    if (ausgewaehlt >= 0 && ausgewaehlt < static_cast<int>(g.size()))
        stationspunkt(*bild_, g[ausgewaehlt].x * faktor_, g[ausgewaehlt].y * faktor_, kRot);
}

QString StationsKarte::benennen(double X, double Y, Zufall& z) const {
    const int64_t c = bild_->point(X, Y);
    const std::vector<Station>& g = gruppe();
    // Nothing is named unless the pixel under the mouse is a dot colour and the group has
    // stations.
    if ((c != kGelb && c != kRot) || g.empty()) return QString();
    const int n = static_cast<int>(g.size());
    // The stations are searched by random draws, not in order: of several stations at the
    // mouse any may be named, and a station can stay unnamed when every draw misses it.
    for (int versuch = 0; versuch < 250; ++versuch) {
        const Station& s = g[zufallsZeile(z, n)];
        // The match is strict (<) within toleranz_ pixels on each axis around the scaled position.
        if (std::fabs(X - s.x * faktor_) < toleranz_ && std::fabs(Y - s.y * faktor_) < toleranz_)
            return QString::fromStdString(s.name);
    }
    return QString();
}

int StationsKarte::waehlen(double X, double Y, const QString& angezeigt) const {
    // Only a yellow pixel counts, so a click on the red, already chosen dot returns -1.
    if (bild_->point(X, Y) != kGelb) return -1;
    const std::vector<Station>& g = gruppe();
    const std::string name = angezeigt.toStdString();
    int zeile = -1;
    // Each match overwrites zeile, so the last matching row wins.
    for (size_t i = 0; i < g.size(); ++i)
        if (std::fabs(X - g[i].x * faktor_) < 3 && std::fabs(Y - g[i].y * faktor_) < 3 && g[i].name == name)
            zeile = static_cast<int>(i);
    return zeile;
}

// --- E_Zoom_Klima ---

namespace {
QGroupBox* rahmen(QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    placeTw(f, l, t, w, h);
    return f;
}
}  // namespace

E_Zoom_Klima::E_Zoom_Klima(App& app, E_Klima& klima, QWidget* parent)
    : QDialog(parent), app_(app), klima_(klima), karte_(nullptr, kWorldZoom, 2) {
    setObjectName(QStringLiteral("E_Zoom_Klima"));
    // The language is English only when Sprache is exactly "e".
    const bool en = app.model().Sprache == "e";
    setWindowTitle(en ? QStringLiteral("Climate stations - World") : QStringLiteral("Klimakarte - Welt"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    klimaFensterEinrichten(this, 14415, 6720);

    Picture3 = new PictureBox(this, QStringLiteral("Picture3"));
    Picture3->setBorder(PictureBox::Border::None);
    placeTw(Picture3, 0, 0, 14400, 5850);
    grund_ = grosseWeltkarteLaden(app.model().Programmpfad);
    if (!grund_.isNull()) Picture3->paintPicture(grund_);
    karte_ = StationsKarte(Picture3, kWorldZoom, 2);
    // Only a pointer to the climate window's world vector is kept, so that vector must outlive
    // this dialog.
    karte_.setGruppe(&klima.stationen().welt);

    Frame5 = rahmen(this, "Frame5", 120, 5880, 3900, 810);
    Klimaregionwahl2 = new ComboBox(Frame5, QStringLiteral("Klimaregionwahl2"));
    placeTw(Klimaregionwahl2, 120, 300, 3660, 315);
    Frame1 = rahmen(this, "Frame1", 4080, 5880, 6305, 810);
    MausRegion = new Label(QString(), Frame1, QStringLiteral("MausRegion"));
    MausRegion->setBackColor(kErgebnisGelb);
    MausRegion->setAlignment(Qt::AlignCenter);
    MausRegion->setWordWrap(false);
    placeTw(MausRegion, 120, 300, 6015, 300);
    Frame2 = rahmen(this, "Frame2", 10440, 5880, 3900, 810);
    Command1 = new QPushButton(QStringLiteral("OK"), Frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTw(Command1, 240, 270, 1575, 375);
    Command2 = new QPushButton(en ? QStringLiteral("Cancel") : QStringLiteral("Abbruch"), Frame2);
    Command2->setObjectName(QStringLiteral("Command2"));
    placeTw(Command2, 2160, 270, 1575, 375);

    // The list holds the world group in its order, with the station of the climate window.
    for (const Station& s : klima.stationen().welt) Klimaregionwahl2->addEntry(QString::fromStdString(s.name));
    const int i = klima.Klimaregionwahl2->listIndex();
    // The climate window's index is used only when it lies inside this dialog's list.
    if (i >= 0 && i < Klimaregionwahl2->listCount()) Klimaregionwahl2->setListIndex(i);
    // Drawn after the index is set, so the chosen station comes out red.
    zeichnen();

    connect(Klimaregionwahl2, &ComboBox::Click, this, [this] { Klimaregionwahl2_Click(); });
    connect(Picture3, &PictureBox::MouseMove, this, [this](int, int, double x, double y) { Picture3_MouseMove(x, y); });
    connect(Picture3, &PictureBox::MouseUp, this, [this](int, int, double x, double y) { Picture3_MouseUp(x, y); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void E_Zoom_Klima::zeichnen() { karte_.zeichnen(Klimaregionwahl2->listIndex()); }

void E_Zoom_Klima::Klimaregionwahl2_Click() { zeichnen(); }

void E_Zoom_Klima::Picture3_MouseMove(double X, double Y) {
    // Uses the climate window's Zufall, so its state advances with every mouse move.
    MausRegion->setCaption(karte_.benennen(X, Y, klima_.zufall()));
}

void E_Zoom_Klima::Picture3_MouseUp(double X, double Y) {
    // The name shown in MausRegion decides the row, so a click picks only a station whose name a
    // mouse move has displayed.
    const int r = karte_.waehlen(X, Y, MausRegion->caption());
    if (r >= 0) Klimaregionwahl2->setListIndex(r);
}

void E_Zoom_Klima::Command1_Click() {
    // An index of -1 hands nothing back, but the dialog is still accepted.
    const int i = Klimaregionwahl2->listIndex();
    // Nothing changes when the dialog's station is the one already chosen.
    if (i >= 0) klima_.Klimaregionwahl2->setListIndex(i);
    accept();
}

void E_Zoom_Klima::Command2_Click() { reject(); }

}  // namespace kelo
