// The program's one uniform random generator, with values in [0, 1). It is never seeded from
// the clock: every run draws the same sequence. The climate window and its station maps share
// it; tests hand those windows a scripted generator instead.
#pragma once

#include <cstdint>

namespace kelo {

class Zufall {
public:
    virtual ~Zufall() = default;
    // The next value, 0 <= u < 1.
    virtual double naechster() = 0;
};

// A fixed-seed generator (64-bit linear congruential step, upper 53 bits as the fraction).
class StandardZufall : public Zufall {
public:
    double naechster() override;

private:
    uint64_t zustand_ = 0x2545F4914F6CDD1DULL;
};

// The generator of the program, created on first use.
Zufall& programmZufall();

// A row 0 <= r < n drawn as Int(u * n); -1 when n is 0.
int zufallsZeile(Zufall& z, int n);

}  // namespace kelo
