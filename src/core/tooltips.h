// What the light-yellow box over a resting pointer says for each chart of the overview,
// heating, cooling and energy windows, and where the box goes. Pure functions of the model
// and of the captions of the windows' labels, which name the values in the running language.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/model.h"

namespace kelo {

// The charts that explain themselves.
enum class TipBild {
    UebersichtMonatsbilanz,
    UebersichtJahrBilanz,
    UeberGrafik,
    UeberJahr,
    Heizbilanz,
    HeizenJahrBilanz,
    NutzungsgradMonat,
    NutzungsgradJahr,
    KuehlbedarfMonat,
    KuehlbedarfJahr,
    KuehlGradStundenMonat,
    KuehlGradStundenJahr,
    StundenProTagMonat,
    StundenProTagJahr,
    EnergieMonat,
};

// True for the charts with one column per month.
bool tipMonatlich(TipBild b);

// The size the box takes for a chart: frame height and width in pixels (width -1: the frame
// keeps its current width) and the label's height in twips.
struct TipGroesse {
    int frameHoehe = 0;
    int frameBreite = -1;
    int labelHoehe = 0;
};
TipGroesse tipGroesse(TipBild b);

// The month (1..12) of a monthly chart's column under the pointer: 24-pixel columns from
// x = 33, a border going to the even neighbour, anything outside January.
int16_t tipMonat(double x);

// The caption of a label of the window that holds the chart, by the label's name
// ("Label9"), as the window shows it.
using TipBeschriftung = std::function<std::string(std::string_view label)>;

// The text of the box: a title, then one value line per value, each opened by a carriage
// return.
std::string tipText(const Model& m, TipBild b, int16_t monat, const TipBeschriftung& beschriftung);

// Where the box opens, in pixels of the window W that holds it: beside the pointer (screen
// pixels), from the main window's and W's positions and W's height in twips; left of the
// pointer, clamped at 0, and above the pointer when it would pass W's lower edge.
struct TipPlatz {
    float left = 0, top = 0;
};
TipPlatz tipPlatz(int mausX, int mausY, double hauptLeftTw, double hauptTopTw, double wLeftTw, double wTopTw,
                  double wHeightTw, double frameBreite, double frameHoehe);

}  // namespace kelo
