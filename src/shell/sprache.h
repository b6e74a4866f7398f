// The language of a run ("d" German, "e" English), its setting file klima/typ.dat, and the
// message texts and month names set once at start-up in that language.
#pragma once

#include <string>

#include "core/model.h"

namespace kelo {

// True for the two language codes the program knows, compared exactly.
inline bool istSprache(const std::string& s) { return s == "d" || s == "e"; }

// Path of the setting file below the program folder.
std::string sprachdatei(const std::string& programmpfad);

// True when an ordinary file of that name exists (not a folder, not hidden).
bool datei_existiert(const std::string& pfad);

// The language code of the setting file: its first field (leading blanks skipped, ended by a
// comma or the line end, quotes removed). Empty when the file is missing or empty.
std::string sprache_aus_datei(const std::string& programmpfad);

// Writes the setting file whole: the code and CR LF. False, with the reason, when it fails;
// `ursache` (when given) receives its errno.
bool sprache_schreiben(const std::string& programmpfad, const std::string& sp, std::string& fehler,
                       int* ursache = nullptr);

// Qt's own texts of the run (the buttons of message boxes, the buttons, labels and column
// headings of file dialogs, the print dialog, the context menus of text boxes) in the run's
// language: "d" installs Qt's German translation from `ordner` (empty: Qt's translations
// folder), any other code removes it, so that Qt's English texts show. Without a readable
// translation file Qt's English texts stay. True when the German translation is installed.
bool qt_sprache_setzen(const std::string& sp, const std::string& ordner = std::string());

// The message texts and month names of m.Sprache. The bilingual notice of a language change
// is always set; with a code other than "d" or "e" nothing else changes.
void sprachtexte_setzen(Model& m);

}  // namespace kelo
