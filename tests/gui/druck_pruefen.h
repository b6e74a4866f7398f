// Checks of a recorded printout that several print tests share.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/printdevice.h"

namespace kelo::test {

using Ausgabe = FakePrintDevice::Ausgabe;

// The filled boxes of a page that lie inside none of its outlined frames, as "x1 y1 x2 y2":
// every bar belongs inside the frame of its chart, every legend swatch inside the legend's.
inline std::vector<std::string> ausserhalbDerRahmen(const FakePrintDevice& d, int seite) {
    const std::vector<Ausgabe> rahmen = d.aufSeite(seite, Ausgabe::Rahmen);
    std::vector<std::string> aussen;
    for (const Ausgabe& f : d.aufSeite(seite, Ausgabe::Flaeche)) {
        const double l = std::min(f.x1, f.x2), r = std::max(f.x1, f.x2);
        const double o = std::min(f.y1, f.y2), u = std::max(f.y1, f.y2);
        bool drin = false;
        for (const Ausgabe& k : rahmen)
            drin = drin || (l >= std::min(k.x1, k.x2) - 1e-9 && r <= std::max(k.x1, k.x2) + 1e-9 &&
                            o >= std::min(k.y1, k.y2) - 1e-9 && u <= std::max(k.y1, k.y2) + 1e-9);
        if (!drin)
            aussen.push_back(std::to_string(f.x1) + " " + std::to_string(f.y1) + " " + std::to_string(f.x2) + " " +
                             std::to_string(f.y2));
    }
    return aussen;
}

}  // namespace kelo::test
