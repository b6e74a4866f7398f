// The climate maps: the region map of Germany (a region is recognised by the colour of the
// picture at its reference point), the Europe and world maps with their station dots, the
// naming of the station under the mouse and the choice by click, and the enlarged world map
// E_Zoom_Klima.
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/klimawahl.h"

class QGroupBox;
class QPushButton;

namespace kelo {

class App;
class ComboBox;
class E_Klima;
class Label;
class PictureBox;
class Zufall;

// The font of the climate windows: the designs' 8 pt sans serif, whose widths the twip
// layouts (and the places of the formula pictures after their captions) assume.
QFont klimaSchrift();
// Gives a climate window that font, its white ground and its client size in twips.
void klimaFensterEinrichten(QWidget* w, int breiteTw, int hoeheTw);

// --- Pictures ---

enum class Karte { Europa, Welt, WeltGross };
// The file names of the station map pictures in the folder Grafiken.
QString kartenDatei(Karte k);
// "klima0.bmp" (no region highlighted) to "klima12.bmp".
QString regionskartenDatei(int n);
// The picture `datei` of the folder Grafiken beside the program; a null image when it is
// missing or unreadable.
QImage grafikLaden(const std::string& programmpfad, const QString& datei);
// The enlarged world map: its own picture, else the world map scaled by 1.5, else null.
QImage grosseWeltkarteLaden(const std::string& programmpfad);

// --- Region map ---

struct Regionspunkt {
    int x, y;
    int grau;  // the region's shade in the map without a highlighted region
    const char* zeile1;
    const char* zeile2;
};
// The twelve regions in region order.
extern const Regionspunkt kRegionen[12];

// The region 1..12 whose reference point on `bild` has the colour `farbe`: the last such region
// when `letzte`, else the first; 0 when none does.
int regionBeiFarbe(const PictureBox& bild, int64_t farbe, bool letzte);

// --- Station maps ---

constexpr uint32_t kGelb = 0x0000FFFF;
constexpr uint32_t kRot = 0x000000FF;

// Draws a station dot: a filled circle of radius 2 around the pixel nearest (x, y).
void stationspunkt(PictureBox& bild, double x, double y, uint32_t farbe);

// The station dots of one map: the Europe map, the world map or the enlarged world map
// (positions times `faktor`), with the naming tolerance of that map; the choosing tolerance
// is 3 pixels on every map.
class StationsKarte {
public:
    StationsKarte(PictureBox* bild, double faktor, double namensToleranz)
        : bild_(bild), faktor_(faktor), toleranz_(namensToleranz) {}
    void setGruppe(const std::vector<Station>* g) { gruppe_ = g; }
    const std::vector<Station>& gruppe() const;
    // Every station yellow, then the station in row `ausgewaehlt` (if any) red; the picture
    // underneath is not cleared.
    void zeichnen(int ausgewaehlt) const;
    // The name of a station at the mouse, found by up to 250 random draws, when the mouse is
    // on a dot; else empty.
    QString benennen(double X, double Y, Zufall& z) const;
    // The row chosen by a release of the mouse on a yellow dot: the last row within 3 pixels
    // whose name is the one the name label shows; -1 when none.
    int waehlen(double X, double Y, const QString& angezeigt) const;
    double faktor() const { return faktor_; }

private:
    PictureBox* bild_;
    const std::vector<Station>* gruppe_ = nullptr;
    double faktor_;
    double toleranz_;
};

// --- The enlarged world map ---

class E_Zoom_Klima : public QDialog {
    Q_OBJECT
public:
    // Created at each opening: fills its list with the world group of `klima` and selects the
    // station selected there.
    E_Zoom_Klima(App& app, E_Klima& klima, QWidget* parent);

    void Klimaregionwahl2_Click();
    void Picture3_MouseMove(double X, double Y);
    void Picture3_MouseUp(double X, double Y);
    void Command1_Click();  // OK: hands the station to the climate window, then closes
    void Command2_Click();  // Cancel: closes without a change

    PictureBox* Picture3;
    QGroupBox *Frame5, *Frame1, *Frame2;
    ComboBox* Klimaregionwahl2;
    Label* MausRegion;
    QPushButton *Command1, *Command2;

private:
    void zeichnen();

    App& app_;
    E_Klima& klima_;
    QImage grund_;
    StationsKarte karte_;
};

}  // namespace kelo
