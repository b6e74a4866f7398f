/*
 * Joins the program's arguments into one line and reads from it the language code, the starting
 * folder of the file dialogs and a project name; a line that is only a language code names no
 * project.
 */
#include "shell/kommandozeile.h"

#include <cctype>

namespace kelo {

namespace {
// Lower-cases a copy of the last four characters, so "Plan.KMO" is accepted as well as "plan.kmo".
bool endsWithKmo(const std::string& s) {
    if (s.size() < 4) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".kmo";
}
}  // namespace

Kommandozeile kommandozeile_lesen(const std::string& zeile, const std::string& programmpfad) {
    Kommandozeile k;
    if (zeile == "d" || zeile == "e") k.sprache = zeile;
    k.startverzeichnis = programmpfad;
    const size_t bar = zeile.rfind('|');
    if (zeile.size() > 1)
        k.startverzeichnis = bar == std::string::npos ? zeile : zeile.substr(bar + 1);
    if (!k.sprache.empty()) return k;

    std::string name = bar == std::string::npos ? zeile : zeile.substr(bar + 1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    // The length check needs a name before the extension: ".kmo", or "\".kmo\"" once unquoted,
    // names no project.
    if (name.size() > 4 && endsWithKmo(name)) k.projekt = name;
    return k;
}

std::string kommandozeile_aus_argumenten(int argc, const char* const* argv) {
    std::string s;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) s += ' ';
        s += argv[i];
    }
    return s;
}

}  // namespace kelo
