// What the command line decides at start-up: the language, the starting folder of the file
// dialogs and a project to open after the splash screen.
#pragma once

#include <string>

namespace kelo {

struct Kommandozeile {
    // "d" or "e" when the whole command line is exactly that code.
    std::string sprache;
    // The starting folder of the file dialogs: the program folder for a command line of at
    // most one character, else the whole line, or the text after its last "|".
    std::string startverzeichnis;
    // The project to open, empty for none. Named by the line, or by the text after its last
    // "|", ending in ".kmo" in any case; one pair of enclosing double quotes is removed; the
    // name keeps its case, since file names on this system are case-sensitive.
    std::string projekt;
};

Kommandozeile kommandozeile_lesen(const std::string& zeile, const std::string& programmpfad);

// The command line as one text: the program's arguments joined by single blanks.
std::string kommandozeile_aus_argumenten(int argc, const char* const* argv);

}  // namespace kelo
