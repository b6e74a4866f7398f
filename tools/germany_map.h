// Germany on the region map (235 x 304 pixels) and the region of a map point. Shared by the
// picture generator and the postcode table, so that a postcode lands in the region the map
// shows at its place.
#pragma once

#include "core/maps.h"

namespace kelo::tools {

// Latitude linear downwards, longitude linear to the right with a slight shear to the east
// towards the north, so that the coastal region's reference point lies on land. Fitted once
// so that every reference point lies inside the outline, a few pixels from its edge.
constexpr double kDeShear = 4.0, kDeSx = 23.0, kDeSy = 38.0, kDeX0 = -7.0, kDeY0 = 6.0;

inline MapPoint germanyMapPoint(double latitude, double longitudeEast) {
    return {kDeX0 + (longitudeEast - 5.87) * kDeSx + kDeShear * (latitude - 47.27),
            kDeY0 + (55.06 - latitude) * kDeSy};
}

// The region (1..12) whose reference point is nearest; the first one wins a tie.
inline int nearestRegion(double x, double y) {
    int best = 0;
    double bestD = 0;
    for (int k = 0; k < 12; ++k) {
        const double dx = x - kRegionPoints[k].x, dy = y - kRegionPoints[k].y;
        const double d = dx * dx + dy * dy;
        if (best == 0 || d < bestD) best = k + 1, bestD = d;
    }
    return best;
}

}  // namespace kelo::tools
