// Incidence factors of the sun on the building's surfaces for every hour of the reference year,
// kept between recalculations: they depend only on the climate station, the orientation and
// the roof pitch, not on the inputs that change most often. Every value equals what
// Einstrahlfaktor returns for the same arguments, bit for bit.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/model.h"

namespace kelo {

// Hour index of the year: day n (1..365), hour h (1..24).
inline int hourIndex(int n, int h) { return (n - 1) * 24 + (h - 1); }

class SolarCache {
public:
    // Factors of the vertical facades north, south, east, west (azimuths 180, 0, -90, 90).
    const std::array<std::vector<float>, 4>& facades(float phi, float dL, int16_t orient);
    // Factors of the pitched roof faces (same azimuths) with slope `neigung`; only the faces
    // flagged in `needed` are filled.
    const std::array<std::vector<float>, 4>& roofs(float phi, float dL, int16_t orient, float neigung,
                                                   const std::array<bool, 4>& needed);
    // Factors of the flat roof (azimuth 0, slope 0).
    const std::vector<float>& flat(float phi, float dL);

private:
    struct SunHours {
        float phi = 0, dL = 0;
        bool valid = false;
        // sin and cos of declination and hour angle per hour of the year
        std::vector<double> sd, cd, so, co;
    };
    void ensureSun(float phi, float dL);
    void fill(std::vector<float>& out, int16_t orient, float azimut, float neigung);

    SunHours sun_;
    struct { float phi, dL; int16_t orient; bool valid = false; } facKey_{};
    std::array<std::vector<float>, 4> fac_;
    struct { float phi, dL; int16_t orient; float neigung; std::array<bool, 4> needed; bool valid = false; } roofKey_{};
    std::array<std::vector<float>, 4> roof_;
    struct { float phi, dL; bool valid = false; } flatKey_{};
    std::vector<float> flat_;
};

// The cache that belongs to a model (created on first use).
SolarCache& solarCache(Model& m);

}  // namespace kelo
