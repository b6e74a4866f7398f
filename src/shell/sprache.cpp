/*
 * Keeps the run's language code in a one-line setting file below the program folder, switches Qt's
 * own texts to German or back, and fills the model's message texts and month names from fixed
 * bilingual tables. The file is read with sprache_aus_datei and written whole with
 * sprache_schreiben. qt_sprache_setzen keeps its translator in a static that each call replaces.
 * sprachtexte_setzen picks a column by m.Sprache and writes through member pointers, so a new text
 * needs one row in kTexte.
 */
#include "shell/sprache.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "core/textfile.h"

namespace kelo {

std::string sprachdatei(const std::string& programmpfad) {
    return joinPath(joinPath(programmpfad, "klima"), "typ.dat");
}

bool datei_existiert(const std::string& pfad) {
    struct stat st {};
    // stat fails for a missing path, and S_ISREG turns away folders and other special files.
    if (stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto slash = pfad.find_last_of('/');
    const std::string name = slash == std::string::npos ? pfad : pfad.substr(slash + 1);
    // A name starting with a dot counts as missing, e.g. "/p/.typ.dat".
    return !name.empty() && name[0] != '.';
}

std::string sprache_aus_datei(const std::string& programmpfad) {
    const TextFile f = readTextFile(sprachdatei(programmpfad));
    if (!f.ok || f.lines.empty()) return std::string();
    const std::string& line = f.lines.front();
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return std::string();
    if (line[i] == '"') {
        const size_t end = line.find('"', i + 1);
        // An opening quote without a closing one yields the rest of the line; "\"e\",1" gives "e".
        return line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    }
    // Without a comma, find returns npos and npos - i still exceeds the remaining length, so
    // substr takes the rest of the line; for "  d , x" the field is "d " and then "d" after
    // trimming.
    std::string field = line.substr(i, line.find(',', i) - i);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    return field;
}

bool sprache_schreiben(const std::string& programmpfad, const std::string& sp, std::string& fehler,
                       int* ursache) {
    return writeTextFileAtomic(sprachdatei(programmpfad), {sp}, fehler, ursache);
}

bool qt_sprache_setzen(const std::string& sp, const std::string& ordner) {
    // One translator for the whole process: a later run in another language takes it away.
    static std::unique_ptr<QTranslator> deutsch;
    // Removed before the code is checked, so that a call with "e" after an earlier "d" brings Qt's
    // English texts back.
    if (deutsch) {
        QCoreApplication::removeTranslator(deutsch.get());
        deutsch.reset();
    }
    if (sp != "d") return false;
    const QString pfad = ordner.empty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                        : QString::fromStdString(ordner);
    auto t = std::make_unique<QTranslator>();
    // On a failed load or install, t is destroyed at return and no translator stays installed.
    if (!t->load(QStringLiteral("qtbase_de"), pfad) || !QCoreApplication::installTranslator(t.get()))
        return false;
    deutsch = std::move(t);
    return true;
}

namespace {
struct Monat {
    const char *name_d, *kurz_d, *name_e, *kurz_e;
};
// Indexed by month minus one; each row holds the German name, German short name, English name and
// English short name.
constexpr Monat kMonate[12] = {
    {"Januar", "Jan.", "January", "Jan."},     {"Februar", "Feb.", "February", "Feb."},
    {"März", "Mär.", "March", "Mar."},         {"April", "Apr.", "April", "Apr."},
    {"Mai", "Mai", "May", "May"},              {"Juni", "Jun.", "June", "Jun."},
    {"Juli", "Jul.", "July", "Jul."},          {"August", "Aug.", "August", "Aug."},
    {"September", "Sep.", "September", "Sep."}, {"Oktober", "Okt.", "October", "Oct."},
    {"November", "Nov.", "November", "Nov."},  {"Dezember", "Dez.", "December", "Dec."},
};

// The message texts: German, English.
struct Text {
    // The Model member that receives the text, so one loop serves every row.
    std::string Model::*feld;
    const char *d, *e;
};
const Text kTexte[] = {
    {&Model::Text_geaendert, "          Ihr Projekt wurde geändert.\n\nMöchten Sie die Änderungen speichern?",
     "        The project has been changed.\n\nDo you want to save the changes?"},
    {&Model::Titel_speichern, "Änderungen speichern ?", "Save changes ?"},
    {&Model::Text_vorhanden, "Diese Datei ist bereits vorhanden.\n\nVorhandene Datei ersetzen?",
     "This file already exists.\n\n      Overwrite it?"},
    {&Model::Text_Klima_default, "   Klimadatensatz nicht gefunden!\rDefault-Klimadatensatz wird geladen!",
     "     Climatic data not found!\rDefault climatic data will be loaded!"},
    {&Model::Text_Klima_fehlt, "Klimadatensatz nicht vorhanden", "Climatic data not found!"},
    {&Model::Text_Monat, "Monat", "month"},
    {&Model::Text_Jahresbilanz, "Jahresbilanz", "yearly balance"},
    {&Model::Text_Raumluft, "Raumlufttemperatur", "room air temperature"},
    {&Model::Text_Aussenluft, "Außenlufttemperatur", "outdoor air temperature"},
};
}  // namespace

void sprachtexte_setzen(Model& m) {
    m.Text_Sprache =
        "Sprache wird beim nächsten Start des Programms geändert!\r\r"
        "Language will be changed after the next start of the program!";
    const bool de = m.Sprache == "d";
    // For an unknown code only the notice above changes; months and messages keep what they held.
    if (!de && m.Sprache != "e") return;
    for (int i = 1; i <= 12; ++i) {
        m.Monate(i).Name = de ? kMonate[i - 1].name_d : kMonate[i - 1].name_e;
        m.Monate(i).Kurzname = de ? kMonate[i - 1].kurz_d : kMonate[i - 1].kurz_e;
    }
    for (const Text& t : kTexte) m.*t.feld = de ? t.d : t.e;
}

}  // namespace kelo
