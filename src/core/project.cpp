#include "core/project.h"

#include <cctype>
#include <cmath>
#include <functional>

#include "core/eingaben.h"
#include "core/energie.h"
#include "core/numbers.h"
#include "core/textfile.h"

namespace kelo {

namespace {

// One line of the file and the model field behind it, with the range of its control: the
// value times `scale` lies in [lo, hi].
struct Feld {
    enum Art { Single, Integer, Text, Ziffer };
    Art art;
    std::function<float&(Model&)> f;       // Single
    std::function<int16_t&(Model&)> i;     // Integer and Ziffer
    double scale;
    int lo, hi;
};

#define S(name, sc, lo, hi) Feld{Feld::Single, [](Model& m) -> float& { return m.name; }, nullptr, sc, lo, hi}
#define B(name) S(name, 100, 0, 100)
#define I(name, lo, hi) Feld{Feld::Integer, nullptr, [](Model& m) -> int16_t& { return m.name; }, 1, lo, hi}

// The stand-ins for the three choices stored as bare digits.
struct Wahl {
    int16_t dachfirst = 2, fenstermodus = 0;
};

const std::vector<Feld>& felder() {
    static const std::vector<Feld> f = {
        S(l, 10, 20, 500), S(b, 10, 20, 500), S(h, 10, 20, 500), S(ag, 1, 1, 20),
        S(n_mech, 100, 0, 1000), B(eta_WRG), I(orient, -45, 45), S(qi, 2, 0, 800),
        S(Ti, 10, -100, 400), S(T_ueber, 10, 100, 400),
        I(aw_n, 0, 1), I(aw_w, 0, 1), I(aw_s, 0, 1), I(aw_o, 0, 1),
        I(typ_n, 0, 7), I(typ_s, 0, 7), I(typ_o, 0, 7), I(typ_w, 0, 7),
        S(U_wand_n, 100, 1, 150), S(U_wand_s, 100, 1, 150), S(U_wand_o, 100, 1, 150),
        S(U_wand_w, 100, 1, 150), S(U_dach, 100, 0, 150), S(U_boden, 100, 0, 150),
        S(A_tuer, 10, 0, 500), S(U_tuer, 10, 0, 200), I(ogd, 0, 2), I(ugd, 0, 4),
        B(alpha), I(nicht_hinterlueftet, 0, 1),
        I(fn, 0, 100), I(fs, 0, 100), I(fo, 0, 100), I(fw, 0, 100),
        B(versch_n), B(versch_s), B(versch_o), B(versch_w),
        B(ra_n), B(ra_s), B(ra_o), B(ra_w),
        S(Ug_n, 100, 0, 600), S(Ug_s, 100, 0, 600), S(Ug_o, 100, 0, 600), S(Ug_w, 100, 0, 600),
        S(Uf_n, 100, 0, 600), S(Uf_s, 100, 0, 600), S(Uf_o, 100, 0, 600), S(Uf_w, 100, 0, 600),
        B(g_n), B(g_s), B(g_o), B(g_w),
        Feld{Feld::Text, nullptr, nullptr, 0, 0, 0},  // line 56: climate file name
        I(Innenwandart, 0, 2), I(Aussenwandart, 0, 2), I(Check_Dachgeschoss, 0, 1),
        Feld{Feld::Ziffer, nullptr, nullptr, 1, 1, 2},  // line 60: ridge 1 north-south, 2 east-west
        S(hd, 10, 0, 50),
        Feld{Feld::Ziffer, nullptr, nullptr, 1, 0, 1},  // line 62: 0 same windows everywhere
        S(Klimaeffizienz, 10, 5, 80), I(Klimawahl, 0, 3), I(Anlage, 1, 9), I(Uebergabe, 1, 2),
        I(Energietraeger, 1, 4), S(n_inf, 100, 0, 1000),
        // The thermal-bridge surcharge has no bar; its three options show 0, 0.05 and 0.1 and a
        // file may hold another value, which then shows no option.
        S(dU_WB, 100, 0, 100),
    };
    return f;
}
#undef S
#undef B
#undef I

bool inRange(double value, double scale, int lo, int hi) {
    if (!std::isfinite(value)) return false;
    const double scaled = value * scale;
    if (std::fabs(scaled) > 32767.0) return false;
    const int32_t v = roundHalfEven32(scaled);
    return v >= lo && v <= hi;
}

// A single-precision field's value is checked as the program stores it, rounded to single
// precision, against the ends of its control: not only its rounded bar position, which would
// take a value just outside an end (an internal gain of -0.2, a length of 50.04 m) for that
// end and keep it in the model wherever the bar already stands there. The ends are compared
// in single precision too, so that the value a bar writes at its end (0.01f) passes.
bool feldInRange(const Feld& f, double value) {
    const float stored = sng(value);
    if (!std::isfinite(stored)) return false;
    return stored >= sng(f.lo / f.scale) && stored <= sng(f.hi / f.scale);
}

// A whole line as a number: blanks around it are allowed, anything else is not.
bool zahl(const std::string& line, double& out) {
    size_t used = 0;
    out = readNumber(line, &used);
    if (used == 0) return false;
    for (size_t i = used; i < line.size(); ++i)
        if (line[i] != ' ' && line[i] != '\t') return false;
    return std::isfinite(out);
}

// A text line as the reader takes it: leading blanks skipped, the rest to the line's end.
std::string textItem(const std::string& line) {
    const size_t start = line.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : line.substr(start);
}

bool sichererDateiname(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20) return false;
    return name.find("..") == std::string::npos;
}

}  // namespace

std::string eingabenPruefen(const Model& mc) {
    Model& m = const_cast<Model&>(mc);  // the accessors hand out references; nothing is written
    const auto& fs = felder();
    for (size_t k = 0; k < fs.size(); ++k) {
        const Feld& f = fs[k];
        const std::string zeile = "Zeile " + std::to_string(k + 2);
        if (f.art == Feld::Single && !feldInRange(f, f.f(m)))
            return zeile + ": Wert außerhalb des Bereichs";
        if (f.art == Feld::Integer && !inRange(f.i(m), 1, f.lo, f.hi))
            return zeile + ": Wert außerhalb des Bereichs";
    }
    if (!sichererDateiname(m.Klimadatei)) return "Zeile 56: ungültiger Klimadateiname";
    return {};
}

std::vector<std::string> projektZeilen(const Model& mc) {
    Model& m = const_cast<Model&>(mc);
    std::vector<std::string> out;
    out.reserve(69);
    out.emplace_back(kProjektKopf32);
    for (const Feld& f : felder()) {
        switch (f.art) {
            case Feld::Single: out.push_back(dataNumber(f.f(m))); break;
            case Feld::Integer: out.push_back(dataNumber(f.i(m))); break;
            case Feld::Text: out.push_back(m.Klimadatei); break;
            case Feld::Ziffer:
                if (f.lo == 1) out.emplace_back(m.Option_Dachfirst1 ? "1" : "2");
                else out.emplace_back(m.gleicheFenster ? "0" : "1");
                break;
        }
    }
    return out;
}

bool projektSchreiben(const Model& m, const std::string& path, std::string& error, int* ursache) {
    return writeTextFileAtomic(path, projektZeilen(m), error, ursache);
}

ProjektLesen projektLesen(const std::vector<std::string>& lines, Model& target) {
    ProjektLesen res;
    // A file without even a first line fails like any file that ends too early.
    if (lines.empty()) {
        res.error = "empty file";
        return res;
    }
    const std::string kopf = textItem(lines[0]);
    if (kopf != kProjektKopf32 && kopf != kProjektKopf30) {
        res.status = ProjektLesen::KeinProjekt;
        res.error = "unknown header";
        return res;
    }
    const bool v30 = kopf == kProjektKopf30;
    const auto& fs = felder();
    const size_t needed = v30 ? 67 : 69;
    if (lines.size() < needed) {
        res.error = "file ends after line " + std::to_string(lines.size());
        return res;
    }
    Model m = target;
    for (size_t k = 0; k < fs.size(); ++k) {
        const size_t lineNo = k + 2;
        if (v30 && lineNo > 67) break;
        const std::string& line = lines[lineNo - 1];
        const Feld& f = fs[k];
        const std::string where = "line " + std::to_string(lineNo);
        if (f.art == Feld::Text) {
            m.Klimadatei = textItem(line);
            continue;
        }
        double v;
        if (!zahl(line, v)) {
            res.error = where + ": not a number";
            return res;
        }
        const bool ganz = f.art != Feld::Single;
        if (ganz && (v != std::floor(v) || v < -32768 || v > 32767)) {
            res.error = where + ": not a whole number";
            return res;
        }
        if (ganz ? !inRange(v, f.scale, f.lo, f.hi) : !feldInRange(f, v)) {
            res.error = where + ": out of range";
            return res;
        }
        switch (f.art) {
            case Feld::Single: f.f(m) = sng(v); break;
            case Feld::Integer: f.i(m) = static_cast<int16_t>(v); break;
            case Feld::Ziffer:
                if (f.lo == 1) m.Option_Dachfirst1 = v == 1;
                else m.gleicheFenster = v == 0;
                break;
            case Feld::Text: break;
        }
    }
    if (v30) {
        m.n_inf = 0;
        m.dU_WB = 0.1f;
    }
    // A carrier the system does not have (the oil boiler's third) shows no entry of the
    // energy window's list and has no name for its results.
    if (!anlagenwahlMoeglich(m.Anlage, m.Uebergabe, m.Energietraeger)) {
        res.error = "lines 65 to 67: no such heating system";
        return res;
    }
    if (!sichererDateiname(m.Klimadatei)) {
        res.error = "line 56: invalid climate file name";
        return res;
    }
    // The model takes the values its windows will hold, so that every open of the same file
    // gives the same project, whatever the windows showed before.
    eingabenAngleichen(m);
    target = m;
    res.status = ProjektLesen::Ok;
    return res;
}

ProjektLesen projektDateiLesen(const std::string& path, Model& m) {
    TextFile tf = readTextFile(path);
    if (!tf.ok) {
        ProjektLesen res;
        res.error = tf.error;
        return res;
    }
    return projektLesen(tf.lines, m);
}

std::string mitEndung(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find('.') == std::string::npos) return path + ".kmo";
    return path;
}

std::string projektTitel(const std::string& projektdatei, const std::string& sprache) {
    if (projektdatei == "default.kmo") {
        return sprache == "e" ? "KELOmira - [no name]" : "KELOmira - [unbenannt]";
    }
    const size_t slash = projektdatei.find_last_of("/\\");
    std::string name = slash == std::string::npos ? projektdatei : projektdatei.substr(slash + 1);
    // Upper case of ASCII and of the Latin-1 letters in UTF-8 (ä -> Ä ...).
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {
            unsigned char d = static_cast<unsigned char>(name[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
            out.push_back(static_cast<char>(c));
            out.push_back(static_cast<char>(d));
            ++i;
        } else {
            out.push_back(static_cast<char>(std::toupper(c)));
        }
    }
    return "KELOmira - " + out;
}

}  // namespace kelo
