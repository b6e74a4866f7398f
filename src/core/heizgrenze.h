// Key figures of the climate key-figures window that are computed on its refresh: the heating
// and cooling loads and the heating limit temperature with heating days and degree days.
#pragma once

#include <string>

#include "core/model.h"

namespace kelo {

struct Lasten {
    std::string anz_Heizlast, anz_heizlast_spez, anz_kuehllast, anz_kuehllast_spez;
};
Lasten lastenTexte(const Model& m);

struct Heizgrenze {
    bool gueltig = false;  // false when the building has no heat loss at all
    double theta_HG = 0;   // °C
    int heiztage = 0;
    float gradtage = 0;    // K d, G20/12
    std::string anz_Heizgrenztemp, anz_Heiztage, anz_Heizgradtage;
};
Heizgrenze heizgrenztemperatur(const Model& m);

}  // namespace kelo
