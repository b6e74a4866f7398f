// Positions of stations on the climate maps: the Europe map (233 x 200 pixels) and the world
// map (640 x 260 pixels, equal-angle). Latitudes count north positive, longitudes east positive.
#pragma once

namespace kelo {

struct MapPoint {
    double x = 0;
    double y = 0;
};

constexpr int kEuropeMapWidth = 233;
constexpr int kEuropeMapHeight = 200;
constexpr int kWorldMapWidth = 640;
constexpr int kWorldMapHeight = 260;
// The enlarged world map shows the world map scaled by this factor (960 x 390 pixels).
constexpr double kWorldZoom = 1.5;

// Pixel position on the Europe map; the meridians converge towards the north.
MapPoint europeMapPoint(double latitude, double longitudeEast);
// Pixel position on the world map: 1.677777778 pixels per degree, 0° N 0° E at (325, 123).
MapPoint worldMapPoint(double latitude, double longitudeEast);

// A station stays on the Europe map when 0 <= x <= 233 and 0 <= y <= 200 (bounds inclusive).
bool onEuropeMap(const MapPoint& p);
// Whether a point lies inside the world map picture.
bool onWorldMap(const MapPoint& p);

}  // namespace kelo
