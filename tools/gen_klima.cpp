// Generates one reference year per station of data/stations.csv into a climate folder.
//
//   gen_klima <stations.csv> <klima folder>
//
// The year is synthetic but matches the station's monthly normals: a daily clearness
// sequence around the monthly mean, split into hours after Collares-Pereira & Rabl, the
// diffuse share after Erbs et al., and a daily mean temperature that follows a first-order
// autoregressive series around the monthly means, with a diurnal swing that grows with the
// clearness of the day. Each month is then corrected so that the written (rounded) values
// give the table's mean temperature and irradiation. Everything is deterministic: our own
// random generator with a fixed seed per station, no library distributions.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/climate.h"
#include "core/climate_writer.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "station_table.h"

namespace {

using kelo::ClimateHour;
using kelo::tools::Station;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kSolarConstant = 1367.0;
constexpr double kMaxHourClearness = 0.82;  // no hour brighter than this share of the sun above
constexpr double kMaxBeamNormal = 1000.0;   // W/m², beam at normal incidence, as the reader sees it
constexpr int kSubSteps = 20;               // integration steps per hour
// Below about 4 degrees of sun (1 / cos(zenith) above 15) an hour gets no beam at all: there
// the beam at normal incidence would hang on the exact evaluation time.
constexpr float kMaxBeamZenithFactor = 15.0f;

// splitmix64: small, fast, and the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Standard normal by the Box-Muller transform.
    double normal() {
        double u1 = uniform();
        double u2 = uniform();
        if (u1 < 1e-300) u1 = 1e-300;
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
    }

private:
    uint64_t state_;
};

// Seed of a station: a fixed base mixed with the bytes of its file name, so that adding a
// station leaves the years of the others unchanged.
uint64_t stationSeed(const std::string& file) {
    uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a
    for (unsigned char c : file) {
        h ^= c;
        h *= 0x100000001B3ULL;
    }
    return h ^ 0x4B454C4F6D697261ULL;
}

// The sun of one hour, with the same declination and equation of time as the reader.
struct SunHour {
    double extraterrestrial = 0;  // mean extraterrestrial irradiance on the horizontal, W/m²
    double cprWeight = 0;         // the same, weighted by the Collares-Pereira & Rabl factor
};

struct Site {
    double phi;  // latitude, rad
    double dL;   // degrees west of the zone meridian
};

double declination(int day) { return std::sin(2 * kPi * (day + 284) / 365.0) * 23.45 * kDeg; }

double equationOfTime(int day) {
    const double b = (day - 81) * 360.0 / 364.0 * kDeg;
    return 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
}

double hourAngle(int day, double dL, double clock) {
    const double solar = clock + (equationOfTime(day) - 4 * dL) / 60.0;
    return (15 * solar - 180) * kDeg;
}

double cosZenith(const Site& s, int day, double clock) {
    const double d = declination(day);
    return std::cos(d) * std::cos(hourAngle(day, s.dL, clock)) * std::cos(s.phi) +
           std::sin(s.phi) * std::sin(d);
}

SunHour sunHour(const Site& s, int day, int hour) {
    const double d = declination(day);
    const double c = -std::tan(s.phi) * std::tan(d);
    const double ws = c >= 1 ? 0.0 : (c <= -1 ? kPi : std::acos(c));
    const double a = 0.409 + 0.5016 * std::sin(ws - kPi / 3);
    const double b = 0.6609 - 0.4767 * std::sin(ws - kPi / 3);
    const double e0 = kSolarConstant * (1 + 0.033 * std::cos(2 * kPi * day / 365.0));
    SunHour out;
    for (int k = 0; k < kSubSteps; ++k) {
        const double t = hour - 1 + (k + 0.5) / kSubSteps;
        const double cz = cosZenith(s, day, t);
        if (cz <= 0) continue;
        out.extraterrestrial += e0 * cz / kSubSteps;
        out.cprWeight += e0 * cz * (a + b * std::cos(hourAngle(day, s.dL, t))) / kSubSteps;
    }
    return out;
}

// Erbs et al.: diffuse fraction of the global irradiance by the hourly clearness index.
double diffuseFraction(double kt) {
    if (kt <= 0.22) return 1.0 - 0.09 * kt;
    if (kt <= 0.80)
        return 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt +
               12.336 * kt * kt * kt * kt;
    return 0.165;
}

double roundTo(double v, double step) { return kelo::roundHalfEven32(v / step) * step; }

// Diffuse values below 100 W/m² keep one decimal; larger ones are whole numbers, so that
// every record keeps its fixed five-character columns.
double roundDiffuse(double d) { return d < 99.95 ? roundTo(d, 0.1) : roundTo(d, 1.0); }

struct Hour {
    int day = 0;   // day of the year
    int month = 0; // 0..11
    SunHour sun;
    float readerZenith = 0;  // 1 / cos(zenith) where the reader evaluates the hour, 0 at night
    double global = 0;
    double diffuse = 0;
    double ta = 0;
};

// Spreads `steps` changes of `step` over the given hours, evenly in time, skipping hours
// where `allowed` refuses the change.
template <typename Apply>
void spread(std::vector<int>& candidates, long steps, Apply apply) {
    if (steps == 0 || candidates.empty()) return;
    const long n = static_cast<long>(candidates.size());
    long done = 0;
    for (int pass = 0; pass < 50 && done < std::labs(steps); ++pass)
        for (long i = 0; i < n && done < std::labs(steps); ++i) {
            const long k = (i * 7919 + pass) % n;  // spread across the month
            if (apply(candidates[static_cast<size_t>(k)], steps > 0)) ++done;
        }
}

std::vector<ClimateHour> generateYear(const Station& st) {
    Random rng(stationSeed(st.file));
    const Site site{st.latitude * kDeg, -st.longitude + 15.0 * st.zone};
    const float phiF = kelo::sng(st.latitude * 0.01745);
    const float dLF = kelo::sng(-st.longitude + 15.0 * st.zone);

    std::vector<Hour> hours;
    hours.reserve(8760);
    std::vector<int> monthOfDay(366);
    int day = 0;
    for (int m = 0; m < 12; ++m)
        for (int d = 0; d < kDays[m]; ++d) {
            ++day;
            monthOfDay[day] = m;
            const kelo::Sonnenzeiten sonne = kelo::sonnenzeiten(phiF, dLF, day);
            for (int h = 1; h <= 24; ++h) {
                Hour hr;
                hr.day = day;
                hr.month = m;
                hr.sun = sunHour(site, day, h);
                hr.readerZenith = kelo::Zenitfaktor(phiF, day, dLF, kelo::auswertezeit(sonne, h));
                hours.push_back(hr);
            }
        }
    auto hourIndex = [](int dayOfYear, int h) { return (dayOfYear - 1) * 24 + (h - 1); };

    // Daily extraterrestrial irradiation and the monthly clearness of the table.
    std::vector<double> h0Day(366, 0.0);
    std::array<double, 12> h0Month{};
    for (const Hour& hr : hours) {
        h0Day[hr.day] += hr.sun.extraterrestrial;
        h0Month[hr.month] += hr.sun.extraterrestrial;
    }

    // 1. Daily clearness: an autoregressive sequence around the monthly mean.
    std::vector<double> ktDay(366, 0.0);
    double z = 0;
    for (int dd = 1; dd <= 365; ++dd) {
        const int m = monthOfDay[dd];
        const double ktMonth = st.irradiation[m] * 1000.0 / h0Month[m];
        const double sigma = std::max(0.02, 0.45 * std::min(ktMonth, 0.8 - ktMonth));
        z = 0.4 * z + std::sqrt(1 - 0.16) * rng.normal();
        ktDay[dd] = std::clamp(ktMonth + sigma * z, 0.02, 0.8);
    }

    // 2. Hourly global irradiance by the day's clearness and the hour's share of the day.
    for (int dd = 1; dd <= 365; ++dd) {
        double weights = 0;
        for (int h = 1; h <= 24; ++h) weights += std::max(0.0, hours[hourIndex(dd, h)].sun.cprWeight);
        if (weights <= 0) continue;
        for (int h = 1; h <= 24; ++h) {
            Hour& hr = hours[hourIndex(dd, h)];
            hr.global = ktDay[dd] * h0Day[dd] * std::max(0.0, hr.sun.cprWeight) / weights;
        }
    }

    // Highest global irradiance the sun allows in an hour.
    auto cap = [](const Hour& hr) { return kMaxHourClearness * hr.sun.extraterrestrial; };

    // 3. Scale each month to the table, keeping every hour below its cap.
    for (int m = 0; m < 12; ++m) {
        const double target = st.irradiation[m] * 1000.0;
        for (int iter = 0; iter < 30; ++iter) {
            double sum = 0;
            for (const Hour& hr : hours)
                if (hr.month == m) sum += hr.global;
            if (sum <= 0 || std::fabs(sum - target) < 1e-6 * target) break;
            const double f = target / sum;
            for (Hour& hr : hours)
                if (hr.month == m) hr.global = std::min(hr.global * f, cap(hr));
        }
    }

    // 4. Diffuse share; beam only where the reader sees the sun, and never brighter than the
    //    sun can shine. The values are rounded as the file will hold them.
    auto settle = [&](Hour& hr) {
        if (hr.sun.extraterrestrial <= 0) {
            hr.global = hr.diffuse = 0;
            return;
        }
        hr.global = roundTo(hr.global, 1.0);
        const double kt = hr.global / hr.sun.extraterrestrial;
        double d = hr.global * diffuseFraction(kt);
        const bool noBeam = hr.readerZenith <= 0 || hr.readerZenith > kMaxBeamZenithFactor;
        if (noBeam)
            d = hr.global;
        else
            d = std::max(d, hr.global - kMaxBeamNormal / hr.readerZenith);
        d = std::min(roundDiffuse(d), hr.global);
        if (noBeam) d = hr.global;
        hr.diffuse = d;
    };
    for (Hour& hr : hours) settle(hr);

    // 5. Correct the rounded monthly sums in steps of 1 W/m² at high sun.
    for (int m = 0; m < 12; ++m) {
        const double target = st.irradiation[m] * 1000.0;
        double sum = 0;
        std::vector<int> candidates;
        for (size_t i = 0; i < hours.size(); ++i) {
            const Hour& hr = hours[i];
            if (hr.month != m) continue;
            sum += hr.global;
            if (hr.global >= 1 && hr.readerZenith > 0 && hr.readerZenith < 3) candidates.push_back(static_cast<int>(i));
        }
        if (candidates.empty())  // low winter sun: any sunlit hour will do
            for (size_t i = 0; i < hours.size(); ++i)
                if (hours[i].month == m && hours[i].global >= 1) candidates.push_back(static_cast<int>(i));
        const long steps = std::lround(target - sum);
        spread(candidates, steps, [&](int i, bool up) {
            Hour& hr = hours[static_cast<size_t>(i)];
            const double g = hr.global + (up ? 1 : -1);
            if (g < 0 || g > cap(hr)) return false;
            hr.global = g;
            settle(hr);
            return true;
        });
    }

    // 6. Temperature: daily means as an autoregressive series around a smooth seasonal curve,
    //    with a diurnal swing that grows with the clearness of the day.
    std::array<double, 12> midDay{};
    {
        int start = 0;
        for (int m = 0; m < 12; ++m) {
            midDay[m] = start + kDays[m] / 2.0 + 0.5;
            start += kDays[m];
        }
    }
    auto seasonal = [&](double dd) {
        // Linear between the middles of the months, around the year.
        for (int m = 0; m < 12; ++m) {
            const int n = (m + 1) % 12;
            double a = midDay[m], b = midDay[n];
            double x = dd;
            if (n == 0) {
                b += 365;
                if (x < a) x += 365;
            }
            if (x >= a && x < b)
                return st.temperature[m] + (st.temperature[n] - st.temperature[m]) * (x - a) / (b - a);
        }
        return st.temperature[0];
    };
    const double sigmaT = 0.5 + 0.045 * std::fabs(st.latitude);
    std::vector<double> meanDay(367, 0.0), swingDay(367, 0.0);
    double anomaly = 0;
    for (int dd = 1; dd <= 365; ++dd) {
        anomaly = 0.7 * anomaly + sigmaT * std::sqrt(1 - 0.49) * rng.normal();
        meanDay[dd] = seasonal(dd) + anomaly;
        swingDay[dd] = 2.0 + 12.0 * ktDay[dd];
    }
    meanDay[0] = meanDay[365];
    meanDay[366] = meanDay[1];
    for (Hour& hr : hours) {
        const int h = static_cast<int>(&hr - hours.data()) % 24 + 1;
        const double t = h - 0.5;
        // Daily mean taken at noon, interpolated between neighbouring days.
        const double frac = (t - 12.0) / 24.0;
        const double base = frac >= 0 ? meanDay[hr.day] + (meanDay[hr.day + 1] - meanDay[hr.day]) * frac
                                      : meanDay[hr.day] + (meanDay[hr.day] - meanDay[hr.day - 1]) * frac;
        hr.ta = base + swingDay[hr.day] / 2.0 * std::cos(2 * kPi * (t - 15.0) / 24.0);
    }

    // 7. Shift each month to its mean, then correct the rounded values in steps of 0.1 K.
    for (int m = 0; m < 12; ++m) {
        const int n = kDays[m] * 24;
        double sum = 0;
        for (const Hour& hr : hours)
            if (hr.month == m) sum += hr.ta;
        const double shift = st.temperature[m] - sum / n;
        sum = 0;
        std::vector<int> idx;
        for (size_t i = 0; i < hours.size(); ++i)
            if (hours[i].month == m) {
                hours[i].ta = roundTo(hours[i].ta + shift, 0.1);
                sum += hours[i].ta;
                idx.push_back(static_cast<int>(i));
            }
        const long steps = std::lround((st.temperature[m] * n - sum) / 0.1);
        spread(idx, steps, [&](int i, bool up) {
            hours[static_cast<size_t>(i)].ta = roundTo(hours[static_cast<size_t>(i)].ta + (up ? 0.1 : -0.1), 0.1);
            return true;
        });
    }

    std::vector<ClimateHour> out;
    out.reserve(hours.size());
    for (const Hour& hr : hours) out.push_back({hr.ta, hr.global, hr.diffuse});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_klima <stations.csv> <klima folder>\n");
        return 2;
    }
    std::vector<Station> stations;
    std::string error;
    if (!kelo::tools::readStationTable(argv[1], stations, error)) {
        std::fprintf(stderr, "gen_klima: %s\n", error.c_str());
        return 1;
    }
    for (const Station& st : stations) {
        const std::vector<ClimateHour> year = generateYear(st);
        // The file counts longitude and time zone positive towards the west.
        const std::string path = kelo::joinPath(argv[2], st.file);
        if (!kelo::writeClimateFile(path, st.text, st.latitude, -st.longitude, -st.zone, year, error)) {
            std::fprintf(stderr, "gen_klima: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
