// The energy window's pictures: the energy carrier with its annual quantity, the auxiliary
// electricity, and the monthly chart of end and primary energy. They draw what the core
// computed (core/energie.h) and compute nothing of their own beyond pixel positions.
#pragma once

#include "core/energie.h"

namespace kelo {

class PictureBox;

// Colours of the pictures and the chart (&HBBGGRR).
namespace energiefarben {
constexpr uint32_t kGas = 0x007777FF;
constexpr uint32_t kTankRand = 0x00999999;
constexpr uint32_t kTankFuellung = 0x0060FFFF;
constexpr uint32_t kReifen = 0x00C0C0C0;
constexpr uint32_t kHolz = 0x0060AAE8;
constexpr uint32_t kStation = 0x009999FF;
constexpr uint32_t kBlitz = 0x000080FF;
constexpr uint32_t kEndenergie = 0x000000FF;
constexpr uint32_t kHilfsenergie = 0x000080FF;
constexpr uint32_t kPrimaerenergie = 0x00000080;
constexpr uint32_t kPrimaerHilfsenergie = 0x000040C0;
constexpr uint32_t kFensterHintergrund = 0x80000005;
constexpr uint32_t kFensterText = 0x80000008;
}  // namespace energiefarben

// Clears both pictures and draws the carrier on `links` and the auxiliary electricity on
// `rechts` (left blank for the electric systems).
void EnergietraegerZeichnen(PictureBox& links, PictureBox& rechts, const Traegerbilder& b);

// Clears the chart picture and draws axes, the short month names of the model, axis labels
// and the bars of `me`.
void MonatsuebersichtZeichnen(PictureBox& p, const Monatsenergie& me, const Model& m);

}  // namespace kelo
