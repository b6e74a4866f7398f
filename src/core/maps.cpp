#include "core/maps.h"

#include "core/numbers.h"

namespace kelo {

MapPoint europeMapPoint(double latitude, double longitudeEast) {
    const double y = (74.104 - latitude) * 132.0 / 30.0;
    const double x0 = (longitudeEast + 25.203) * 92.0 / 30.0;
    // The shear is held in single precision before it is added, as the station table does.
    const double c = sng((y / 240.0) * (x0 * 12.0 / 31.0 - 1193.0 / 31.0));
    return {x0 + c, y};
}

MapPoint worldMapPoint(double latitude, double longitudeEast) {
    return {longitudeEast * 1.677777778 + 325.0, 123.0 - latitude * 1.677777778};
}

bool onEuropeMap(const MapPoint& p) {
    return p.x >= 0 && p.x <= kEuropeMapWidth && p.y >= 0 && p.y <= kEuropeMapHeight;
}

bool onWorldMap(const MapPoint& p) {
    return p.x >= 0 && p.x < kWorldMapWidth && p.y >= 0 && p.y < kWorldMapHeight;
}

}  // namespace kelo
