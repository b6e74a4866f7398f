// The pictures generated at build time: sizes, 24-bit BMP, region colours and map colours.
#include <QColor>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <set>

#include "core/maps.h"

namespace {

// Each picture is read from the Grafiken folder in the program directory.
const QString kGrafiken = QString(KELOMIRA_PROGRAM_DIR) + "/Grafiken/";

// Checks the BMP signature and the 24 in the bits-per-pixel field at offset 28, decodes the file
// and checks its size. The result is RGB32 so that pixel comparisons are uniform; callers skip a
// null image.
QImage load(const QString& name, int w, int h) {
    QFile f(kGrafiken + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray head = f.read(30);
    EXPECT_EQ(head.left(2), QByteArray("BM")) << name.toStdString();
    EXPECT_EQ(static_cast<unsigned char>(head.at(28)), 24u) << name.toStdString() << " not 24-bit";
    QImage img(kGrafiken + name);
    EXPECT_EQ(img.width(), w) << name.toStdString();
    EXPECT_EQ(img.height(), h) << name.toStdString();
    return img.convertToFormat(QImage::Format_RGB32);
}

// Drops the alpha byte so that values compare with 0xRRGGBB constants.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Returns 1 to 12 for the region point closest by squared distance; best 0 marks the first
// candidate, and a tie keeps the earlier region.
int nearestRegion(int x, int y) {
    int best = 0;
    long bestD = 0;
    for (int k = 0; k < 12; ++k) {
        const long dx = x - kelo::kRegionPoints[k].x, dy = y - kelo::kRegionPoints[k].y;
        if (best == 0 || dx * dx + dy * dy < bestD) best = k + 1, bestD = dx * dx + dy * dy;
    }
    return best;
}

}  // namespace

// In map n, region n is coloured and the rest are their grey; klima0 shows all twelve grey.
TEST(Grafiken, RegionMapsShowTwelveRegionColoursOnlyInsideTheirRegions) {
    for (int n = 0; n <= 12; ++n) {
        SCOPED_TRACE("klima" + std::to_string(n));
        QImage img = load(QString("klima%1.bmp").arg(n), kelo::kRegionMapWidth, kelo::kRegionMapHeight);
        if (img.isNull()) continue;
        std::vector<QRgb> ref(12);
        std::set<QRgb> distinct;
        for (int k = 0; k < 12; ++k) {
            const auto& rp = kelo::kRegionPoints[k];
            ref[static_cast<size_t>(k)] = at(img, rp.x, rp.y);
            distinct.insert(ref[static_cast<size_t>(k)]);
            const QColor c(ref[static_cast<size_t>(k)]);
            if (k + 1 == n) {
                EXPECT_FALSE(c.red() == c.green() && c.green() == c.blue()) << "region " << k + 1;
            } else {
                EXPECT_EQ(c, QColor(rp.grey, rp.grey, rp.grey)) << "region " << k + 1;
            }
        }
        // The twelve colours sampled at the region points, greys included, must all differ.
        EXPECT_EQ(distinct.size(), 12u);
        // A pixel of region k's colour lies in region k's cell, never in another region, the
        // background, a city mark or a border.
        int counted[12] = {};
        // Any pixel in one of the twelve colours must lie nearest to that region's point.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                for (int k = 0; k < 12; ++k)
                    if (at(img, x, y) == ref[static_cast<size_t>(k)]) {
                        ++counted[k];
                        ASSERT_EQ(nearestRegion(x, y), k + 1) << "at " << x << "," << y;
                    }
        // A count above 50 shows that each region is drawn in more than a few pixels.
        for (int k = 0; k < 12; ++k) EXPECT_GT(counted[k], 50) << "region " << k + 1 << " is tiny";
    }
}

TEST(Grafiken, StationMapsHaveNoDotColoursAndShowLandAndSea) {
    const struct {
        const char* name;
        int w, h;
        double zoom;
        bool europe;
    } maps[] = {{"europa.bmp", kelo::kEuropeMapWidth, kelo::kEuropeMapHeight, 1, true},
                {"welt.bmp", kelo::kWorldMapWidth, kelo::kWorldMapHeight, 1, false},
                {"welt_gross.bmp", 960, 390, kelo::kWorldZoom, false}};
    for (const auto& m : maps) {
        SCOPED_TRACE(m.name);
        QImage img = load(m.name, m.w, m.h);
        if (img.isNull()) continue;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = at(img, x, y);
                // A pure yellow or pure red pixel fails at once.
                ASSERT_NE(c, 0xFFFF00u) << "pure yellow at " << x << "," << y;
                ASSERT_NE(c, 0xFF0000u) << "pure red at " << x << "," << y;
            }
        // pos maps latitude and longitude to a pixel, scaled by the zoom of welt_gross.
        auto pos = [&](double lat, double lon) {
            kelo::MapPoint p = m.europe ? kelo::europeMapPoint(lat, lon) : kelo::worldMapPoint(lat, lon);
            return at(img, static_cast<int>(p.x * m.zoom), static_cast<int>(p.y * m.zoom));
        };
        // Central France and central Spain are land; the Bay of Biscay and the Atlantic are sea
        // (points away from the graticule lines).
        EXPECT_EQ(pos(47.0, 2.5), pos(39.0, -4.0));
        EXPECT_EQ(pos(45.5, -5.0), pos(46.0, -15.0));
        EXPECT_NE(pos(47.0, 2.5), pos(46.0, -15.0));
    }
}

// The house sketches are checked only for size and format.
TEST(Grafiken, HouseSketchesAndThermometerHaveTheirSizes) {
    for (int i = 0; i <= 2; ++i) load(QString("haus%1.bmp").arg(i), 153, 164);
    QImage t = load("thermometer.bmp", 134, 147);
    if (t.isNull()) return;
    // The tube is open (white) between x 44 and 50 from y 7 down; the bulb below is red.
    for (int y = 7; y < 117; ++y)
        for (int x = 44; x <= 50; ++x) ASSERT_EQ(at(t, x, y), 0xFFFFFFu) << x << "," << y;
    // The bulb is sampled at (47, 131).
    EXPECT_EQ(at(t, 47, 131), 0xFF0000u);
    load("lupe.bmp", 21, 21);
}
