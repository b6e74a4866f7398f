// Project files (".kmo"): one value per line, cp1252, CR LF. Version 3.2 files have 69 lines;
// version 3.0 files end after line 67 (no infiltration and thermal-bridge values).
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace kelo {

inline const char* kProjektKopf32 = "KELOmira Version 3.2";
inline const char* kProjektKopf30 = "KELOmira Version 3.0";

// The 69 lines of a project file for the model's inputs, as UTF-8 text.
std::vector<std::string> projektZeilen(const Model& m);

// Writes the project file safely: on failure the old file stays untouched; `ursache` (when
// given) receives the errno of the failure.
bool projektSchreiben(const Model& m, const std::string& path, std::string& error,
                      int* ursache = nullptr);

struct ProjektLesen {
    enum Status { Ok, KeinProjekt, Fehler } status = Fehler;
    std::string error;  // what was wrong (for the log of a test; the user sees the fixed texts)
};

// Parses project lines into `m` only when the whole file is valid: the header, every line a
// number where a number belongs, and every value inside the range of the control that shows
// it. Otherwise `m` is left exactly as it was. A first line that is no known header gives
// KeinProjekt.
ProjektLesen projektLesen(const std::vector<std::string>& lines, Model& m);
// Reads the file first; an unreadable file gives Fehler.
ProjektLesen projektDateiLesen(const std::string& path, Model& m);

// Checks that every input of the model can be shown by its control; empty when it can.
std::string eingabenPruefen(const Model& m);

// The rule for the file name chosen in the save dialog: ".kmo" is added when the name itself
// (after the last folder separator) holds no point.
std::string mitEndung(const std::string& path);

// "KELOmira - " and the file name in upper case, or the untitled title of the language.
std::string projektTitel(const std::string& projektdatei, const std::string& sprache);

}  // namespace kelo
