#include "core/zufall.h"

namespace kelo {

double StandardZufall::naechster() {
    zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(zustand_ >> 11) * (1.0 / 9007199254740992.0);
}

Zufall& programmZufall() {
    static StandardZufall z;
    return z;
}

int zufallsZeile(Zufall& z, int n) {
    if (n <= 0) return -1;
    double u = z.naechster();
    if (!(u >= 0)) u = 0;
    const int r = static_cast<int>(u * n);
    // A generator that breaks its promise of values below 1 still yields a valid row.
    return r >= n ? n - 1 : r;
}

}  // namespace kelo
