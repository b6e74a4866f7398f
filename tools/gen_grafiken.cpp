// Draws the program's pictures into its Grafiken folder:
//
//   gen_grafiken <data folder> <Grafiken folder>
//
// the region maps klima0.bmp .. klima12.bmp, the Europe and world maps (europa.bmp, welt.bmp,
// welt_gross.bmp), the house sketches haus0.bmp .. haus2.bmp, the thermometer background
// thermometer.bmp and the magnifier icon lupe.bmp. All are 24-bit BMP, drawn without
// antialiasing, so that every colour the program probes is exact.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/maps.h"
#include "germany_map.h"

namespace {

// One polygon of a geography file: `code` is the first word of its header line, and each point
// holds longitude in x and latitude in y, in the order read.
struct Outline {
    QString code;
    std::vector<QPointF> lonLat;
};

// The file holds records of a header line "code count" followed by count lines "lon lat". Lines
// starting with '#' and blank lines are skipped only between records. A missing or non-numeric
// field reads as 0, so a bad count gives an outline without points. A file that ends early leaves
// the last outline short. Failing to open the file ends the program with status 1.
std::vector<Outline> readOutlines(const QString& path) {
    std::vector<Outline> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "gen_grafiken: cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
        const QStringList head = line.split(' ', Qt::SkipEmptyParts);
        Outline o;
        o.code = head.value(0);
        const int n = head.value(1).toInt();
        for (int i = 0; i < n && !in.atEnd(); ++i) {
            const QStringList p = in.readLine().split(' ', Qt::SkipEmptyParts);
            o.lonLat.emplace_back(p.value(0).toDouble(), p.value(1).toDouble());
        }
        out.push_back(o);
    }
    return out;
}

QImage blank(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Painter without antialiasing of lines or text.
void plain(QPainter& p, int pixelSize, bool bold = false) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont f("Arial");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
}

// The RGB888 conversion is what makes the BMP 24-bit. A failed write exits at once, so the files
// saved before it stay in the folder.
void save(const QImage& img, const QString& folder, const QString& name) {
    const QString path = folder + "/" + name;
    if (!img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "gen_grafiken: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

using Projection = std::function<QPointF(double lon, double lat)>;

// The pen of width 0 is Qt's one-pixel cosmetic pen, so borders stay one pixel at any scale. Each
// outline is filled in turn, and a later outline paints over an earlier one where they overlap.
void drawCountries(QPainter& p, const std::vector<Outline>& outlines, const Projection& proj,
                   QColor land, QColor border) {
    p.setPen(QPen(border, 0));
    p.setBrush(land);
    for (const Outline& o : outlines) {
        QPolygonF poly;
        for (const QPointF& ll : o.lonLat) poly << proj(ll.x(), ll.y());
        p.drawPolygon(poly);
    }
}

// ---- Region map of Germany ----------------------------------------------------------------

QPointF germanyPoint(double lon, double lat) {
    // Projection passes longitude first, and germanyMapPoint takes latitude first, hence the
    // swapped order.
    const kelo::MapPoint m = kelo::tools::germanyMapPoint(lat, lon);
    return {m.x, m.y};
}

const QColor kOutside(255, 255, 255);
const QColor kRegionBorder(48, 48, 48);
const QColor kCoast(0, 0, 0);
// Highlight colour of each region in its own map.
const QColor kHighlight[12] = {{70, 130, 200}, {90, 170, 90},  {200, 120, 60}, {60, 160, 140},
                               {210, 170, 60}, {170, 90, 160}, {220, 100, 100}, {120, 150, 210},
                               {150, 190, 70}, {110, 120, 60}, {190, 140, 200}, {50, 150, 210}};

struct City {
    const char* name;
    double lon, lat;
    int dx, dy;  // label offset from the marker
};
// The labels are UTF-8 and converted on drawing. dx and dy are added to the rounded marker centre,
// and drawText places the text's baseline there, so a positive dy moves the label down. main
// rejects a map whose label or marker lands on a region's reference point.
const City kCities[] = {{"Hamburg", 10.0, 53.55, 4, -2},
                        {"Berlin", 13.4, 52.52, 4, 4},
                        {"Köln", 6.96, 50.94, -3, 11},
                        {"Dresden", 13.74, 51.05, -14, 12},
                        {"Nürnberg", 11.08, 49.45, 4, 4},
                        {"München", 11.58, 48.14, 4, 8}};

// Region of each pixel inside Germany (1..12), 0 outside: nearest reference point.
std::vector<int> regionGrid(const std::vector<Outline>& germany) {
    using kelo::kRegionMapHeight;
    using kelo::kRegionMapWidth;
    // Germany is first painted black on white, and only black pixels get a region, so the grid
    // follows the same outlines the maps draw. The grid is row-major, index y * width + x. main
    // builds it once and shares it among all thirteen maps.
    QImage mask = blank(kRegionMapWidth, kRegionMapHeight, Qt::white);
    {
        QPainter p(&mask);
        plain(p, 9);
        drawCountries(p, germany, germanyPoint, Qt::black, Qt::black);
    }
    std::vector<int> grid(static_cast<size_t>(kRegionMapWidth * kRegionMapHeight), 0);
    for (int y = 0; y < kRegionMapHeight; ++y)
        for (int x = 0; x < kRegionMapWidth; ++x) {
            if (mask.pixelColor(x, y) != Qt::black) continue;
            grid[static_cast<size_t>(y * kRegionMapWidth + x)] = kelo::tools::nearestRegion(x, y);
        }
    return grid;
}

// `highlight` runs from 0 to 12. Regions are numbered from 1, so 0 colours every region in its
// grey.
QImage regionMap(const std::vector<Outline>& germany, const std::vector<int>& grid, int highlight) {
    using kelo::kRegionMapHeight;
    using kelo::kRegionMapWidth;
    QImage img = blank(kRegionMapWidth, kRegionMapHeight, kOutside);
    // Pixels outside the image count as region 0, so the right and bottom edges never turn into
    // borders on their own.
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kRegionMapWidth || y >= kRegionMapHeight) return 0;
        return grid[static_cast<size_t>(y * kRegionMapWidth + x)];
    };
    for (int y = 0; y < kRegionMapHeight; ++y)
        for (int x = 0; x < kRegionMapWidth; ++x) {
            const int r = at(x, y);
            if (r == 0) continue;
            QColor c = r == highlight ? kHighlight[r - 1]
                                      : QColor(kelo::kRegionPoints[r - 1].grey,
                                               kelo::kRegionPoints[r - 1].grey,
                                               kelo::kRegionPoints[r - 1].grey);
            // Only a neighbour of another region makes a border, never one outside Germany. A
            // pixel of region 3 whose right neighbour is 5 becomes kRegionBorder. With a right
            // neighbour of 0 it keeps its colour, and the coast line drawn below marks that edge
            // instead.
            const int right = at(x + 1, y), below = at(x, y + 1);
            if ((right != 0 && right != r) || (below != 0 && below != r)) c = kRegionBorder;
            img.setPixelColor(x, y, c);
        }
    QPainter p(&img);
    plain(p, 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCoast, 0));
    for (const Outline& o : germany) {
        QPolygonF poly;
        for (const QPointF& ll : o.lonLat) poly << germanyPoint(ll.x(), ll.y());
        p.drawPolygon(poly);
    }
    for (const City& c : kCities) {
        const QPointF pt = germanyPoint(c.lon, c.lat);
        const int x = static_cast<int>(std::lround(pt.x())), y = static_cast<int>(std::lround(pt.y()));
        // The 3×3 marker is centred on the rounded city position.
        p.fillRect(x - 1, y - 1, 3, 3, Qt::black);
        p.drawText(x + c.dx, y + c.dy, QString::fromUtf8(c.name));
    }
    return img;
}

// ---- Europe and world maps ----------------------------------------------------------------

const QColor kSea(170, 205, 235);
const QColor kLand(236, 230, 205);
const QColor kBorder(0, 0, 0);
const QColor kGraticule(140, 160, 185);
const QColor kLabel(40, 40, 90);

QImage europeMap(const std::vector<Outline>& europe) {
    QImage img = blank(kelo::kEuropeMapWidth, kelo::kEuropeMapHeight, kSea);
    QPainter p(&img);
    plain(p, 9);
    drawCountries(p, europe, [](double lon, double lat) {
        const kelo::MapPoint m = kelo::europeMapPoint(lat, lon);
        return QPointF(m.x, m.y);
    }, kLand, kBorder);
    return img;
}

// The size is truncated after zooming, so zoom 1 gives exactly kWorldMapWidth by kWorldMapHeight.
// The enlarged map uses an 11-pixel font and the plain one an 8-pixel font. The graticule is drawn
// after the countries, so its lines cross land.
QImage worldMap(const std::vector<Outline>& world, double zoom) {
    const int w = static_cast<int>(kelo::kWorldMapWidth * zoom);
    const int h = static_cast<int>(kelo::kWorldMapHeight * zoom);
    QImage img = blank(w, h, kSea);
    QPainter p(&img);
    plain(p, zoom > 1 ? 11 : 8);
    auto proj = [zoom](double lon, double lat) {
        const kelo::MapPoint m = kelo::worldMapPoint(lat, lon);
        return QPointF(m.x * zoom, m.y * zoom);
    };
    drawCountries(p, world, proj, kLand, kBorder);
    p.setPen(QPen(kGraticule, 0));
    for (int lon = -180; lon <= 180; lon += 20) {
        // Each meridian takes its x from the projection at the equator.
        const double x = proj(lon, 0).x();
        p.drawLine(QPointF(x, 0), QPointF(x, h - 1));
    }
    for (int lat = -60; lat <= 60; lat += 20) {
        const double y = proj(0, lat).y();
        p.drawLine(QPointF(0, y), QPointF(w - 1, y));
    }
    p.setPen(kLabel);
    const QFontMetrics fm = p.fontMetrics();
    for (int lon = -180; lon <= 180; lon += 20) {
        const QString t = QString::number(lon) + QChar(0x00B0);
        // The longitude label is centred on its meridian, then clamped to the range 1 .. w - 1 -
        // width. A label that would start left of column 1 starts at 1, and one that would overrun
        // the right edge ends at w - 1. Its baseline lies 3 pixels above the bottom.
        const double x = proj(lon, 0).x() - fm.horizontalAdvance(t) / 2.0;
        p.drawText(QPointF(std::max(1.0, std::min(x, w - 1.0 - fm.horizontalAdvance(t))), h - 3), t);
    }
    for (int lat = -60; lat <= 60; lat += 20) {
        const QString t = QString::number(lat) + QChar(0x00B0);
        // The latitude label sits at x 2 with its baseline 2 pixels above its parallel.
        p.drawText(QPointF(2, proj(0, lat).y() - 2), t);
    }
    return img;
}

// ---- House sketches, thermometer and magnifier --------------------------------------------

const QColor kWallSouth(235, 225, 200);
const QColor kWallWest(205, 195, 170);
const QColor kRoofLit(190, 90, 70);
const QColor kRoofShade(150, 70, 55);
const QColor kGable(225, 215, 190);
const QColor kInk(0, 0, 0);

// Corners of the building body: the south facade lies at the front right, the west facade
// at the left, seen from the south-west.
const QPointF kSW(62, 156), kSE(140, 141), kNW(14, 136);
const double kWallHeight = 56;
// y grows downward, so raising a point subtracts from y.
QPointF up(QPointF p, double h) { return {p.x(), p.y() - h}; }
// This completes the parallelogram of the ground plan. It gives (140,141) + ((14,136) − (62,156))
// = (92,121).
QPointF kNE() { return kSE + (kNW - kSW); }

void compass(QPainter& p) {
    const QPointF c(130, 22);
    p.setPen(QPen(kInk, 0));
    p.drawLine(c + QPointF(-9, 5), c + QPointF(9, -5));   // west - east, receding like the south facade
    p.drawLine(c + QPointF(-7, -5), c + QPointF(7, 5));   // north - south, receding like the west facade
    p.drawText(c + QPointF(-17, 9), "W");
    p.drawText(c + QPointF(10, -3), "O");
    p.drawText(c + QPointF(-12, -6), "N");
    p.drawText(c + QPointF(8, 15), "S");
}

// The west wall is drawn before the south wall, so the south wall covers the edge they share above
// kSW.
void body(QPainter& p) {
    p.setPen(QPen(kInk, 0));
    p.setBrush(kWallWest);
    p.drawPolygon(QPolygonF{kSW, kNW, up(kNW, kWallHeight), up(kSW, kWallHeight)});
    p.setBrush(kWallSouth);
    p.drawPolygon(QPolygonF{kSW, kSE, up(kSE, kWallHeight), up(kSW, kWallHeight)});
}

// attic 0: roof outline only; 1: ridge north-south (gable on the south facade);
// 2: ridge east-west (gable on the west facade).
QImage house(int attic) {
    QImage img = blank(153, 164, Qt::white);
    QPainter p(&img);
    plain(p, 9);
    body(p);
    const double roof = 34;
    const QPointF sw = up(kSW, kWallHeight), se = up(kSE, kWallHeight), nw = up(kNW, kWallHeight),
                  ne = up(kNE(), kWallHeight);
    p.setPen(QPen(kInk, 0));
    if (attic == 1) {
        // For attic 1, sw = (62,100) and se = (140,85). Their midpoint is (101,92.5), so the south
        // ridge end rs lies at (101,58.5).
        const QPointF rs = up((sw + se) / 2, roof), rn = up((nw + ne) / 2, roof);
        p.setBrush(kRoofShade);
        p.drawPolygon(QPolygonF{sw, nw, rn, rs});  // west roof face
        p.setBrush(kGable);
        p.drawPolygon(QPolygonF{sw, se, rs});  // south gable
    } else {
        const QPointF rw = up((sw + nw) / 2, roof), re = up((se + ne) / 2, roof);
        if (attic == 0) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 0, Qt::DashLine));
        }
        p.setBrush(attic == 0 ? QBrush(Qt::NoBrush) : QBrush(kRoofLit));
        p.drawPolygon(QPolygonF{sw, se, re, rw});  // south roof face
        p.setBrush(attic == 0 ? QBrush(Qt::NoBrush) : QBrush(kGable));
        p.drawPolygon(QPolygonF{sw, nw, rw});  // west gable
    }
    compass(p);
    return img;
}

QImage thermometer() {
    QImage img = blank(134, 147, Qt::white);
    QPainter p(&img);
    plain(p, 9);
    p.setPen(QPen(kInk, 0));
    // Tube: open between x 44 and 50 from y 7 down to y 123, the bulb below.
    p.setBrush(Qt::white);
    // With the cosmetic pen this outlines x 43..51 and y 5..124, which makes the tube walls.
    p.drawRect(43, 5, 8, 119);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(47, 131), 9, 9);
    // This red square lies over the tube's bottom edge and the top of the bulb's outline between x
    // 44 and 50, so the red column joins the bulb.
    p.fillRect(44, 118, 7, 7, QColor(255, 0, 0));
    // The white fill clears the tube's inside above the red column. It must come after the red
    // square, which it leaves at y 118 and below.
    p.fillRect(44, 6, 7, 112, Qt::white);
    // Ticks of the three bodies: tetrahedron, cube, sphere.
    const int ticks[3] = {51, 71, 91};
    const char* names[3] = {"Tetraeder", "Würfel", "Kugel"};
    const int nameY[3] = {46, 72, 98};
    for (int i = 0; i < 3; ++i) {
        // The ticks start at x 52, just right of the tube's wall at x 51. Each name's baseline
        // lies one pixel above its nameY.
        p.drawLine(52, ticks[i], 57, ticks[i]);
        p.drawText(88, nameY[i] - 1, QString::fromUtf8(names[i]));
    }
    p.setBrush(QColor(200, 200, 230));
    p.drawPolygon(QPolygonF{{62, 57}, {70, 43}, {78, 57}, {70, 53}});  // tetrahedron
    p.drawLine(70, 43, 70, 53);
    p.drawRect(62, 65, 11, 11);  // cube
    p.drawPolygon(QPolygonF{{62, 65}, {67, 61}, {78, 61}, {73, 65}});
    p.drawPolygon(QPolygonF{{73, 65}, {78, 61}, {78, 72}, {73, 76}});
    p.drawEllipse(QPointF(69, 91), 7, 7);  // sphere
    // The caption wraps inside the 78-pixel-wide strip at the top right.
    p.drawText(QRect(56, 0, 78, 24), Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromUtf8("Körper gleichen Volumens"));
    return img;
}

QImage magnifier() {
    // The magnifier is a lens of radius 5.5 around (8,8) with a thick handle running to the lower
    // right corner, on a grey ground.
    QImage img = blank(21, 21, QColor(192, 192, 192));
    QPainter p(&img);
    plain(p, 9);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setPen(QPen(kInk, 3));
    p.drawLine(13, 13, 18, 18);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created before the arguments are checked, because QFont and text drawing
    // need it.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_grafiken <data folder> <Grafiken folder>\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    const auto germany = readOutlines(data + "/geo/germany.txt");
    const auto grid = regionGrid(germany);
    for (int n = 0; n <= 12; ++n) {
        // Map 0 is drawn with no highlighted region, and maps 1..12 each highlight their own
        // region.
        const QImage img = regionMap(germany, grid, n);
        // Every reference point must show its region's colour; a city label on top would not.
        for (int k = 0; k < 12; ++k) {
            const auto& rp = kelo::kRegionPoints[k];
            const QColor want = k + 1 == n ? kHighlight[k] : QColor(rp.grey, rp.grey, rp.grey);
            // A border pixel, the coast line, a city marker or a label on a reference point all
            // change its colour here. That ends the program with status 1 before this map is
            // saved, while the maps before it are already written.
            if (img.pixelColor(rp.x, rp.y) != want) {
                std::fprintf(stderr, "gen_grafiken: reference point of region %d is covered\n", k + 1);
                return 1;
            }
        }
        save(img, out, QString("klima%1.bmp").arg(n));
    }
    save(europeMap(readOutlines(data + "/geo/europe.txt")), out, "europa.bmp");
    // The world outlines are read once and drawn at both zooms.
    const auto world = readOutlines(data + "/geo/world.txt");
    save(worldMap(world, 1.0), out, "welt.bmp");
    save(worldMap(world, kelo::kWorldZoom), out, "welt_gross.bmp");
    for (int i = 0; i <= 2; ++i) save(house(i), out, QString("haus%1.bmp").arg(i));
    save(thermometer(), out, "thermometer.bmp");
    save(magnifier(), out, "lupe.bmp");
    return 0;
}
