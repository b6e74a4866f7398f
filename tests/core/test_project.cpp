#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/numbers.h"
#include "core/project.h"
#include "core/textfile.h"
#include "fixtures.h"

using namespace kelo;

namespace {
Model newProject() {
    Model m;
    Standardwerte(m);
    return m;
}

// The file of a new project, line by line as the program writes it.
const std::vector<std::string> kNeuesProjekt = {
    "KELOmira Version 3.2", " 10", " 10", " 5.2", " 2", " 0", " 0", " 0", " 25", " 20", " 27",
    " 1", " 1", " 1", " 1", " 3", " 3", " 3", " 3", " .2", " .2", " .2", " .2", " .2", " .2",
    " 0", " 1.5", " 0", " 0", " .5", " 1", " 5", " 40", " 5", " 5", " .2", " .2", " .2", " .2",
    " .2", " .2", " .2", " .2", " 1.4", " 1.4", " 1.4", " 1.4", " 1.5", " 1.5", " 1.5", " 1.5",
    " .58", " .58", " .58", " .58", "trier.met", " 1", " 1", " 0", "2", " 2", "0", " 2.5", " 2",
    " 1", " 1", " 1", " .6", " .1"};

// Changes every input to a value other than its new-project value.
void changeEverything(Model& m) {
    m.l = 12.3f, m.b = 7.7f, m.h = 8.1f, m.ag = 3, m.n_mech = 0.45f, m.eta_WRG = 0.8f;
    m.orient = -15, m.qi = 12.5f, m.Ti = 21.5f, m.T_ueber = 26;
    m.aw_n = 0, m.aw_w = 1, m.aw_s = 0, m.aw_o = 1;
    m.typ_n = 0, m.typ_s = 7, m.typ_o = 5, m.typ_w = 1;  // the glazing values below are theirs
    m.U_wand_n = 0.11f, m.U_wand_s = 1.5f, m.U_wand_o = 0.01f, m.U_wand_w = 0.35f;
    m.U_dach = 0.14f, m.U_boden = 0, m.A_tuer = 2.5f, m.U_tuer = 0.8f, m.ogd = 2, m.ugd = 4;
    m.alpha = 0.93f, m.nicht_hinterlueftet = 0;
    m.fn = 0, m.fs = 100, m.fo = 17, m.fw = 33;
    m.versch_n = 0, m.versch_s = 1, m.versch_o = 0.35f, m.versch_w = 0.5f;
    m.ra_n = 0.1f, m.ra_s = 0.25f, m.ra_o = 0.3f, m.ra_w = 0.99f;
    m.Ug_n = 5.8f, m.Ug_s = 6, m.Ug_o = 0.7f, m.Ug_w = 3.0f;
    m.Uf_n = 3.5f, m.Uf_s = 0, m.Uf_o = 0.7f, m.Uf_w = 2.8f;
    m.g_n = 0.92f, m.g_s = 0.01f, m.g_o = 0.51f, m.g_w = 0.8f;
    m.Klimadatei = "münchen.met";
    m.Innenwandart = 0, m.Aussenwandart = 2, m.Check_Dachgeschoss = 1, m.Option_Dachfirst1 = true;
    m.hd = 3.7f, m.gleicheFenster = false, m.Klimaeffizienz = 4.2f, m.Klimawahl = 1;
    m.Anlage = 6, m.Uebergabe = 2, m.Energietraeger = 4, m.n_inf = 1.25f, m.dU_WB = 0.05f;
}

bool sameInputs(const Model& a, const Model& b) { return projektZeilen(a) == projektZeilen(b); }
}  // namespace

TEST(ProjectFile, NewProjectLines) {
    Model m = newProject();
    m.hd = 0;  // at start-up the attic cascade sets the roof height to 0
    auto lines = projektZeilen(m);
    auto expected = kNeuesProjekt;
    expected[60] = " 0";
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines.size(), 69u);
}

TEST(ProjectFile, ByteExactRoundTrip) {
    auto dir = test::tempFolder("project");
    for (bool changed : {false, true}) {
        Model m = newProject();
        if (changed) changeEverything(m);
        const std::string path = dir + "/haus.kmo";
        std::string err;
        ASSERT_TRUE(projektSchreiben(m, path, err)) << err;
        std::string bytes;
        ASSERT_TRUE(readBytes(path, bytes));
        if (!changed) {
            std::string expected;
            for (const auto& l : kNeuesProjekt) expected += l + "\r\n";
            EXPECT_EQ(bytes, expected);
        } else {
            EXPECT_NE(bytes.find("m\xFCnchen.met\r\n"), std::string::npos);  // cp1252 on disk
        }
        Model r = newProject();
        auto res = projektDateiLesen(path, r);
        ASSERT_EQ(res.status, ProjektLesen::Ok) << res.error;
        EXPECT_TRUE(sameInputs(m, r));
        EXPECT_EQ(r.Klimadatei, m.Klimadatei);
        EXPECT_EQ(r.Option_Dachfirst1, m.Option_Dachfirst1);
        EXPECT_EQ(r.gleicheFenster, m.gleicheFenster);
        ASSERT_TRUE(projektSchreiben(r, path + "2", err));
        std::string again;
        ASSERT_TRUE(readBytes(path + "2", again));
        EXPECT_EQ(again, bytes);
    }
}

TEST(ProjectFile, Version30FileTakesOldDefaults) {
    auto lines = kNeuesProjekt;
    lines[0] = "KELOmira Version 3.0";
    lines.resize(67);
    Model m = newProject();
    m.n_inf = 0.9f;
    m.dU_WB = 0;
    auto res = projektLesen(lines, m);
    ASSERT_EQ(res.status, ProjektLesen::Ok) << res.error;
    EXPECT_EQ(m.n_inf, 0.0f);
    EXPECT_EQ(m.dU_WB, 0.1f);
    auto out = projektZeilen(m);
    EXPECT_EQ(out[0], "KELOmira Version 3.2");
    EXPECT_EQ(out.size(), 69u);
}

TEST(ProjectFile, BadFilesLeaveTheModelUntouched) {
    struct Case {
        const char* what;
        int line;  // 1-based line to change, 0 = truncate, -1 = empty file
        const char* text;
        ProjektLesen::Status status;
    };
    const Case cases[] = {
        {"header case", 1, "kelomira version 3.2", ProjektLesen::KeinProjekt},
        {"other header", 1, "KELOmira Version 3.1", ProjektLesen::KeinProjekt},
        {"truncated", 0, "", ProjektLesen::Fehler},
        {"empty file", -1, "", ProjektLesen::Fehler},
        {"not a number", 2, " zehn", ProjektLesen::Fehler},
        {"number with tail", 3, " 10x", ProjektLesen::Fehler},
        {"length beyond its bar", 2, " 60", ProjektLesen::Fehler},
        {"ogd beyond its list", 28, " 3", ProjektLesen::Fehler},
        {"glazing type", 17, " 8", ProjektLesen::Fehler},
        {"wall type", 57, " 3", ProjektLesen::Fehler},
        {"Anlage", 65, " 10", ProjektLesen::Fehler},
        {"Uebergabe", 66, " 0", ProjektLesen::Fehler},
        {"Energietraeger", 67, " 5", ProjektLesen::Fehler},
        {"fractional integer", 8, " 1.5", ProjektLesen::Fehler},
        {"integer overflow", 8, " 40000", ProjektLesen::Fehler},
        {"climate path", 56, "../../etc/passwd", ProjektLesen::Fehler},
        {"climate folder", 56, "sub/trier.met", ProjektLesen::Fehler},
        {"empty climate", 56, "", ProjektLesen::Fehler},
        {"ridge digit", 60, "3", ProjektLesen::Fehler},
        {"window mode", 62, "2", ProjektLesen::Fehler},
        {"set-point", 10, " 45", ProjektLesen::Fehler},
    };
    for (const Case& c : cases) {
        auto lines = kNeuesProjekt;
        if (c.line == -1) lines.clear();
        else if (c.line == 0) lines.resize(40);
        else lines[c.line - 1] = c.text;
        Model m = newProject();
        changeEverything(m);
        const Model before = m;
        auto res = projektLesen(lines, m);
        EXPECT_EQ(res.status, c.status) << c.what;
        EXPECT_TRUE(sameInputs(m, before)) << c.what;
    }
}

TEST(ProjectFile, LinesAreReadAsLines) {
    // A comma in the climate file name shifts nothing.
    auto lines = kNeuesProjekt;
    lines[55] = "wien, österreich.met";
    Model m = newProject();
    ASSERT_EQ(projektLesen(lines, m).status, ProjektLesen::Ok);
    EXPECT_EQ(m.Klimadatei, "wien, österreich.met");
    EXPECT_EQ(m.Innenwandart, 1);
    // Half steps of a bar go to the even neighbour, and the model takes the bar's value.
    lines[8] = " 12.25";
    ASSERT_EQ(projektLesen(lines, m).status, ProjektLesen::Ok);
    EXPECT_EQ(m.qi, 12.0f);
    lines[8] = " 12.75";
    ASSERT_EQ(projektLesen(lines, m).status, ProjektLesen::Ok);
    EXPECT_EQ(m.qi, 13.0f);
    // Text lines are read like every item: leading blanks are skipped, trailing ones stay.
    lines = kNeuesProjekt;
    lines[0] = "  KELOmira Version 3.2";
    lines[55] = "   passau.met";
    ASSERT_EQ(projektLesen(lines, m).status, ProjektLesen::Ok);
    EXPECT_EQ(m.Klimadatei, "passau.met");
    lines[0] = "KELOmira Version 3.2 ";
    EXPECT_EQ(projektLesen(lines, m).status, ProjektLesen::KeinProjekt);
}

TEST(ProjectFile, ExtensionAndTitle) {
    EXPECT_EQ(mitEndung("/home/u/haus"), "/home/u/haus.kmo");
    EXPECT_EQ(mitEndung("/home/u/haus.kmo"), "/home/u/haus.kmo");
    EXPECT_EQ(mitEndung("/home/u.name/haus"), "/home/u.name/haus.kmo");  // folder dots do not count
    EXPECT_EQ(mitEndung("haus.txt"), "haus.txt");
    EXPECT_EQ(projektTitel("default.kmo", "d"), "KELOmira - [unbenannt]");
    EXPECT_EQ(projektTitel("default.kmo", "e"), "KELOmira - [no name]");
    EXPECT_EQ(projektTitel("/home/u/haus.kmo", "d"), "KELOmira - HAUS.KMO");
    EXPECT_EQ(projektTitel("/home/u/würzburg.kmo", "e"), "KELOmira - WÜRZBURG.KMO");
}

TEST(ProjectFile, InputCheckOfTheModel) {
    Model m = newProject();
    EXPECT_EQ(eingabenPruefen(m), "");
    m.l = 60;
    EXPECT_NE(eingabenPruefen(m), "");
}

// A value is checked as the program stores it, against the ends of its control, not by its
// rounded bar position: a value just outside an end would otherwise be taken for that end and
// kept in the model wherever the bar already stood there (negative internal gains and air
// changes, a wall of 50.04 m). Values inside the ends are taken, at the ends too.
TEST(ProjectFile, ValuesBeyondTheEndsOfTheirControlsAreRefusedAsStored) {
    ASSERT_EQ(kNeuesProjekt[62], " 2.5");  // line 63: cooling efficiency, 0.5 .. 8
    struct Case {
        int line;
        const char* text;
        bool ok;
    } cases[] = {
        {63, " .5", true},       {63, " .4999", false},  {63, " .45000001", false}, {63, " .49999999", true},
        {63, " 8", true},        {63, " 8.0001", false}, {63, " 8.05", false},
        {5, " 1", true},         {5, " .99", false},     {5, " .51", false},        {5, " 20", true},
        {5, " 20.4", false},     {20, " .01", true},     {20, " .0099", false},     {20, " .0051", false},
        {2, " 2", true},         {2, " 1.99", false},    {2, " 50", true},          {2, " 50.04", false},
        {9, " 0", true},         {9, "-.09255", false},  {9, "-.25", false},        {9, " 400", true},
        {9, " 400.1", false},    {6, "-.004142", false}, {68, "-.005", false},      {69, "-.005", false},
        {69, " 1", true},        {69, " 1.001", false},  {26, "-.05", false},       {27, "-.05", false},
        {61, "-.05", false},     {61, " 5", true},       {10, "-10", true},         {10, "-10.01", false},
    };
    for (const Case& c : cases) {
        auto lines = kNeuesProjekt;
        lines[static_cast<size_t>(c.line - 1)] = c.text;
        Model m = newProject();
        changeEverything(m);
        const Model vorher = m;
        const ProjektLesen res = projektLesen(lines, m);
        EXPECT_EQ(res.status == ProjektLesen::Ok, c.ok) << c.line << c.text;
        if (!c.ok) {
            EXPECT_EQ(res.error, "line " + std::to_string(c.line) + ": out of range") << c.line << c.text;
            EXPECT_TRUE(sameInputs(m, vorher)) << c.line << c.text;
        }
    }
}

// A heat emission or carrier that the chosen system does not offer cannot be shown by the
// energy window's lists, nor named in its results: such a file is refused.
TEST(ProjectFile, AHeatingSystemChoiceItsListsCannotHoldIsRefused) {
    struct Case {
        const char *anlage, *uebergabe, *traeger;
        bool ok;
    } cases[] = {
        {" 1", " 1", " 2", true},  {" 1", " 2", " 3", false}, {" 2", " 1", " 4", false},
        {" 4", " 2", " 2", true},  {" 5", " 1", " 2", false}, {" 6", " 2", " 4", true},
        {" 7", " 2", " 1", true},  {" 7", " 1", " 2", false}, {" 8", " 2", " 1", true},
        {" 9", " 1", " 2", false},
    };
    for (const Case& c : cases) {
        auto lines = kNeuesProjekt;
        lines[64] = c.anlage, lines[65] = c.uebergabe, lines[66] = c.traeger;
        Model m = newProject();
        const ProjektLesen res = projektLesen(lines, m);
        EXPECT_EQ(res.status == ProjektLesen::Ok, c.ok) << c.anlage << c.uebergabe << c.traeger;
        EXPECT_EQ(m.Anlage, c.ok ? std::stoi(c.anlage) : 1) << c.anlage << c.uebergabe << c.traeger;
    }
}

// An opened project holds what its windows will show: each bar's value (the stored value
// rounded half to even to the bar's step), the glazing of a listed glazing type, the south
// windows on every facade in the same-windows mode, and a set-point below the overheating
// limit. So the same file gives the same project whatever the windows showed before.
TEST(ProjectFile, AnOpenedProjectHoldsTheValuesOfItsWindows) {
    struct Case {
        std::vector<std::pair<int, const char*>> zeilen;
        float Model::*feld;
        float soll;
    } cases[] = {
        {{{9, " 2.3"}}, &Model::qi, 2.5f},          {{{9, " 2.25"}}, &Model::qi, 2.0f},
        {{{9, " 2.75"}}, &Model::qi, 3.0f},         {{{2, " 12.34"}}, &Model::l, 12.3f},
        {{{4, " 3.36"}}, &Model::h, 3.4f},          {{{5, " 2.5"}}, &Model::ag, 2.0f},
        {{{5, " 3.5"}}, &Model::ag, 4.0f},          {{{20, " .456"}}, &Model::U_wand_n, 0.46f},
        {{{27, " 1.25"}}, &Model::U_tuer, 1.2f},    {{{61, " .04"}}, &Model::hd, 0.0f},
        {{{68, " .6049"}}, &Model::n_inf, 0.6f},    {{{63, " 2.449"}}, &Model::Klimaeffizienz, 2.4f},
        {{{69, " .07"}}, &Model::dU_WB, 0.07f},  // no bar: the file's value stays
        // A listed glazing type brings its glazing, whatever the file says.
        {{{44, " 2.2"}}, &Model::Ug_n, 1.4f},       {{{52, " .3"}}, &Model::g_n, 0.58f},
        // "Others" keeps the facade's own values; in the same-windows mode the south's.
        {{{62, "1"}, {16, " 7"}, {44, " 2.2"}}, &Model::Ug_n, 2.2f},
        {{{62, "0"}, {16, " 7"}, {17, " 7"}, {44, " 2.2"}, {45, " 3.3"}}, &Model::Ug_n, 3.3f},
        {{{62, "0"}, {17, " 7"}, {45, " 3.3"}}, &Model::Ug_w, 3.3f},
        {{{62, "0"}, {41, " .35"}}, &Model::ra_o, 0.35f},
        {{{62, "0"}, {42, " .35"}}, &Model::ra_o, 0.2f},
        {{{62, "0"}, {37, " .35"}}, &Model::versch_w, 0.35f},
        {{{62, "1"}, {37, " .35"}}, &Model::versch_w, 0.2f},
        // The set-point stays a step below the overheating limit.
        {{{10, " 27"}}, &Model::Ti, 26.9f},         {{{10, " 30"}, {11, " 12"}}, &Model::Ti, 11.9f},
        {{{10, " 26.96"}}, &Model::Ti, 26.9f},      {{{10, " 26.94"}}, &Model::Ti, 26.9f},
    };
    for (const Case& c : cases) {
        auto lines = kNeuesProjekt;
        std::string was;
        for (const auto& [zeile, text] : c.zeilen) {
            lines[static_cast<size_t>(zeile - 1)] = text;
            was += std::to_string(zeile) + ":" + text + " ";
        }
        Model m = newProject();
        ASSERT_EQ(projektLesen(lines, m).status, ProjektLesen::Ok) << was;
        EXPECT_EQ(m.*c.feld, c.soll) << was;
        // The model already holds its windows' values: reading its own file changes nothing.
        Model wieder = newProject();
        changeEverything(wieder);
        ASSERT_EQ(projektLesen(projektZeilen(m), wieder).status, ProjektLesen::Ok) << was;
        EXPECT_EQ(projektZeilen(wieder), projektZeilen(m)) << was;
    }
}

// Heat recovery, absorptance, shading, frame share and g-value are fractions: their value
// itself, as the program stores it, lies from 0 to 1. 1.004999 and 1.005 still round to the
// bar's top position 100, and 1.0000001 is saved as " 1", yet every one of them would give
// the computation more than the whole (negative ventilation losses, a window passing more sun
// than falls on it); such a file is refused like any value beyond its bar. A value inside
// becomes its bar's value. The facades have windows of their own and of no listed glazing,
// so that each line keeps its own value.
TEST(ProjectFile, FractionsLieFromZeroToOneAsStored) {
    const int zeilen[] = {7, 30, 36, 37, 38, 39, 40, 41, 42, 43, 52, 53, 54, 55};
    struct Case {
        const char* text;
        bool ok;
        float stored;  // the model's value when read
    } cases[] = {
        {" 1", true, 1.0f},          {" .9999999", true, 1.0f},       {" 1.00000001", true, 1.0f},
        {" 0", true, 0.0f},          {" .995", true, 1.0f},           {" 1.0000001", false, 0},
        {" .9849", true, 0.98f},      {" .994", true, 0.99f},
        {" 1.004999", false, 0},     {" 1.005", false, 0},            {"-.004999", false, 0},
        {"-.0000001", false, 0},
    };
    for (int zeile : zeilen)
        for (const Case& c : cases) {
            auto lines = kNeuesProjekt;
            for (size_t typ = 15; typ <= 18; ++typ) lines[typ] = " 7";
            lines[61] = "1";
            lines[static_cast<size_t>(zeile - 1)] = c.text;
            Model m = newProject();
            changeEverything(m);
            const Model vorher = m;
            const ProjektLesen res = projektLesen(lines, m);
            EXPECT_EQ(res.status == ProjektLesen::Ok, c.ok) << zeile << c.text << ": " << res.error;
            if (!c.ok) {
                EXPECT_EQ(res.status, ProjektLesen::Fehler) << zeile << c.text;
                EXPECT_EQ(res.error, "line " + std::to_string(zeile) + ": out of range");
                EXPECT_TRUE(sameInputs(m, vorher)) << zeile << c.text;
                continue;
            }
            // Read into its own field, saved back in the file's form and accepted again.
            const std::vector<std::string> gespeichert = projektZeilen(m);
            Model wieder = newProject();
            EXPECT_EQ(projektLesen(gespeichert, wieder).status, ProjektLesen::Ok) << zeile << c.text;
            EXPECT_EQ(gespeichert[static_cast<size_t>(zeile - 1)], dataNumber(c.stored)) << zeile << c.text;
            EXPECT_TRUE(eingabenPruefen(m).empty()) << zeile << c.text;
        }
    // The check of the model itself, before a save, holds the same ends.
    Model m = newProject();
    m.eta_WRG = 1.0f;
    m.g_w = 1.0f;
    EXPECT_EQ(eingabenPruefen(m), "");
    m.eta_WRG = std::nextafter(1.0f, 2.0f);
    EXPECT_EQ(eingabenPruefen(m), "Zeile 7: Wert außerhalb des Bereichs");
    m.eta_WRG = 1.0f;
    m.g_w = sng(1.004999);
    EXPECT_EQ(eingabenPruefen(m), "Zeile 55: Wert außerhalb des Bereichs");
    m.g_w = -0.001f;
    EXPECT_EQ(eingabenPruefen(m), "Zeile 55: Wert außerhalb des Bereichs");
}

// Every file the program opens it can save and open again, unchanged: values of eight to ten
// digits around the ends of the ranges (and the halves where rounding flips), on every number
// line.
TEST(ProjectFile, EveryOpenedFileSavesAndReopensUnchanged) {
    uint64_t state = 12345;
    auto zufall = [&state](uint64_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % n;
    };
    const int enden[] = {0, 1, 5, 20, 45, 50, 80, 100, 150, 200, 400, 500, 600, 800, 1000};
    const double skalen[] = {1, 2, 10, 100};
    int angenommen = 0, abgelehnt = 0;
    for (int versuch = 0; versuch < 20000; ++versuch) {
        size_t zeile = 1 + zufall(68);  // 0-based index of lines 2 .. 69
        if (zeile == 55 || zeile == 59 || zeile == 61) continue;  // name and the two digits
        const double ende = enden[zufall(15)] * (zufall(4) == 0 ? -1 : 1) + (zufall(2) ? 0.5 : 0.0);
        const double v = ende / skalen[zufall(4)] * (1.0 + (double(zufall(2001)) - 1000.0) * 1e-9);
        char text[40];
        std::snprintf(text, sizeof text, " %.*g", static_cast<int>(8 + zufall(3)), v);
        auto lines = kNeuesProjekt;
        lines[zeile] = text;
        Model m = newProject();
        if (projektLesen(lines, m).status != ProjektLesen::Ok) {
            ++abgelehnt;
            continue;
        }
        ++angenommen;
        const auto gespeichert = projektZeilen(m);
        Model wieder = newProject();
        const auto res = projektLesen(gespeichert, wieder);
        ASSERT_EQ(res.status, ProjektLesen::Ok) << "line " << zeile + 1 << ":" << text << " saved as "
                                                << gespeichert[zeile] << ": " << res.error;
        EXPECT_EQ(projektZeilen(wieder), gespeichert) << text;
        EXPECT_TRUE(eingabenPruefen(wieder).empty()) << text;
    }
    // Both sides of the ends were reached.
    EXPECT_GT(angenommen, 1000);
    EXPECT_GT(abgelehnt, 1000);
}

// A climate file name holding a byte without a character in the code page is saved back
// under the same bytes.
TEST(ProjectFile, ClimateFileNameWithUndefinedBytesIsSavedUnchanged) {
    auto dir = test::tempFolder("project_bytes");
    std::string bytes;
    for (size_t i = 0; i < kNeuesProjekt.size(); ++i)
        bytes += (i == 55 ? std::string("w\x81rz\x8D\x8F\x90\x9D.met") : kNeuesProjekt[i]) + "\r\n";
    std::string err;
    ASSERT_TRUE(writeBytesAtomic(dir + "/alt.kmo", bytes, err)) << err;
    Model m = newProject();
    ASSERT_EQ(projektDateiLesen(dir + "/alt.kmo", m).status, ProjektLesen::Ok);
    ASSERT_TRUE(projektSchreiben(m, dir + "/neu.kmo", err)) << err;
    std::string wieder;
    ASSERT_TRUE(readBytes(dir + "/neu.kmo", wieder));
    EXPECT_EQ(wieder, bytes);
}
