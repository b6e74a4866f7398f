// The texts of other windows that the report and the printed data sheet print as they stand:
// captions, selected list entries and option values of the input windows and the display
// labels of the climate key-figures window, read at the moment of the call.
#pragma once

#include "core/report.h"

namespace kelo {

class App;

// Reads them now; with `klimaAuffrischen` the key-figures window first refills its loads and
// heating figures (creating the windows it touches on first use).
ReportFremdtexte fremdtexte_lesen(App& app, bool klimaAuffrischen);

}  // namespace kelo
