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

// The region map (235 x 304 pixels) of the twelve German climate regions. Region k is
// recognised by the colour of the map at its reference point; in the map without a
// highlighted region (klima0.bmp) region k has the grey shade `grey` (red = green = blue).
constexpr int kRegionMapWidth = 235;
constexpr int kRegionMapHeight = 304;
struct RegionPoint {
    int x;
    int y;
    int grey;
};
// Index 0 holds region 1.
constexpr RegionPoint kRegionPoints[12] = {
    {110, 20, 75},  {140, 90, 163}, {35, 135, 82},  {90, 140, 117},
    {90, 220, 174}, {70, 200, 105}, {45, 260, 140}, {90, 270, 94},
    {60, 250, 186}, {70, 270, 128}, {25, 175, 197}, {75, 285, 71},
};

}  // namespace kelo
