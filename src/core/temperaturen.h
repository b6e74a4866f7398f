// The hourly temperature table: one month as the report window shows it, and the whole
// year as the text file the user exports. Both read the hourly arrays of the last
// recalculation; nothing is computed anew.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace kelo {

// One data row without indent: day, month, hour, outdoor, free-running and controlled room
// temperature, each right-aligned in ten characters (the temperatures with one decimal and
// the model's decimal sign); a value of ten or more characters stands behind one blank.
std::string temperaturZeile(const Model& m, int monat, int tag, int stunde);

// The table of one month (1..12) as shown: every line indented by six blanks and ended by
// CR LF, 26 header lines in the run's language, then one row per hour of the month.
std::string temperaturverlauf_text(const Model& m, int monat);

// The lines of the year's export, without line ends and without indent: 20 header lines in
// the run's language, then the 8760 rows of the year.
std::vector<std::string> temperaturexport_zeilen(const Model& m);

}  // namespace kelo
