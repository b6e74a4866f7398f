/*
 * Keeps the sines and cosines of the sun's declination and hour angle for all 8760 hours, keyed by
 * phi and dL. From them it derives the incidence factors of the facades, the pitched roof faces
 * and the flat roof, each set under its own key. Every public accessor first calls ensureSun,
 * because fill reads sun_. A set is recomputed only when one of its key values differs, and the
 * returned references point into the cache itself.
 */
#include "core/solar.h"

#include "core/climate.h"

namespace kelo {

namespace {
constexpr int kHours = 365 * 24;
constexpr float kAzimut[4] = {180.0f, 0.0f, -90.0f, 90.0f};
}  // namespace

// sunPosition takes no phi, yet phi is part of the key because fill reads sun_.phi for the surface
// angles, so a change of phi alone rebuilds the table.
void SolarCache::ensureSun(float phi, float dL) {
    if (sun_.valid && sun_.phi == phi && sun_.dL == dL) return;
    sun_.sd.resize(kHours);
    sun_.cd.resize(kHours);
    sun_.so.resize(kHours);
    sun_.co.resize(kHours);
    for (int n = 1; n <= 365; ++n)
        for (int h = 1; h <= 24; ++h) {
            const SunPosition p = sunPosition(n, dL, h);
            const int i = hourIndex(n, h);
            sun_.sd[i] = p.sd;
            sun_.cd[i] = p.cd;
            sun_.so[i] = p.so;
            sun_.co[i] = p.co;
        }
    sun_.phi = phi;
    sun_.dL = dL;
    sun_.valid = true;
}

void SolarCache::fill(std::vector<float>& out, int16_t orient, float azimut, float neigung) {
    out.resize(kHours);
    const SurfaceAngles a = surfaceAngles(sun_.phi, orient, azimut, neigung);
    for (int i = 0; i < kHours; ++i)
        out[i] = incidence(SunPosition{sun_.sd[i], sun_.cd[i], sun_.so[i], sun_.co[i]}, a);
}

const std::array<std::vector<float>, 4>& SolarCache::facades(float phi, float dL, int16_t orient) {
    ensureSun(phi, dL);
    // phi and dL are in every surface key as well, because ensureSun may have rebuilt sun_ for
    // other values since the set was filled.
    if (!(facKey_.valid && facKey_.phi == phi && facKey_.dL == dL && facKey_.orient == orient)) {
        for (int k = 0; k < 4; ++k) fill(fac_[k], orient, kAzimut[k], 90.0f);
        facKey_ = {phi, dL, orient, true};
    }
    return fac_;
}

const std::array<std::vector<float>, 4>& SolarCache::roofs(float phi, float dL, int16_t orient,
                                                           float neigung,
                                                           const std::array<bool, 4>& needed) {
    ensureSun(phi, dL);
    if (!(roofKey_.valid && roofKey_.phi == phi && roofKey_.dL == dL && roofKey_.orient == orient &&
          roofKey_.neigung == neigung && roofKey_.needed == needed)) {
        for (int k = 0; k < 4; ++k) {
            // A face that is not flagged stays empty, so reading it would index past its end. The
            // flags are part of the key, so asking for another face refills all four.
            if (needed[k]) fill(roof_[k], orient, kAzimut[k], neigung);
            else roof_[k].clear();
        }
        roofKey_ = {phi, dL, orient, neigung, needed, true};
    }
    return roof_;
}

const std::vector<float>& SolarCache::flat(float phi, float dL) {
    ensureSun(phi, dL);
    if (!(flatKey_.valid && flatKey_.phi == phi && flatKey_.dL == dL)) {
        fill(flat_, 0, 0.0f, 0.0f);
        flatKey_ = {phi, dL, true};
    }
    return flat_;
}

SolarCache& solarCache(Model& m) {
    if (!m.solar) m.solar = std::make_shared<SolarCache>();
    return *m.solar;
}

}  // namespace kelo
