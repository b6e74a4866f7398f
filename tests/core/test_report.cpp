/*
 * Tests the report writer by comparing whole lines of its output. modell() and texte() build a
 * fixed model and fixed caption texts. report_schreiben or report_schreiben_englisch then renders
 * one page, or all seven for page 0, and measures text with sechsProZeichen. zeilen() strips the
 * frame and cuts the body at each "\par " marker, so tests can check a line by its position or by
 * whole-line equality. Further tests call the line wrapper Zeilenumbruch, the file encoder
 * report_dateiinhalt and report_speichern directly. The page-6 test must run Energie_berechnen on
 * the model before it reads the computed fields or renders the page.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/energie.h"
#include "core/numbers.h"
#include "core/report.h"
#include "core/textfile.h"
#include "fixtures.h"

using namespace kelo;

namespace {

// Indexed from 0, so modell() reads month i from slot i - 1.
const char* const kNamenDe[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const char* const kNamenEn[12] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// Six pixels per character: a text of 46 characters is narrower than 280, one of 47 is not.
int sechsProZeichen(const std::string& s) {
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are skipped, so each character
    // counts once however many bytes it takes: "Wärme" is six bytes, five characters, 30 pixels.
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return 6 * n;
}

// Only "e" selects the English month names; any other language code gets the German ones.
Model modell(const char* sprache = "d") {
    Model m;
    // Defaults come first so that every assignment below overrides them.
    Standardwerte(m);
    m.Sprache = sprache;
    for (int i = 1; i <= 12; ++i) {
        m.Monate(i).Name = m.Sprache == "e" ? kNamenEn[i - 1] : kNamenDe[i - 1];
        // kTage is indexed by month number directly, unlike the name tables; the day counts later
        // fix per-month hours such as January's 744.
        m.Monate(i).Tage = kTage[i];
    }
    // The per-m² tables divide by this area: a January Qh of 1234 becomes 12,3 on page 2, and a
    // Qtr of 1500 becomes 15.0 on page 4.
    m.A_N = 100;
    return m;
}

// Tests compare report lines literally, so every caption here is fixed. The anz_ strings appear on
// page 3 exactly as given, so "14,2" keeps its comma even on the English page. Waermebruecken_opt
// slot 1 is used for a surcharge of 0, slot 2 for 0.10 and slot 3 for 0.05.
ReportFremdtexte texte() {
    ReportFremdtexte t;
    t.ogd = "Teilgedämmtes Dach";
    t.ugd = "Erdreich (mit Randdämmung)";
    t.cbk_hDach = "Hinterlüftetes Dach";
    t.Waermebruecken_opt = {"", "Wärmebrücken ignorieren", "U-Werte aller Umfassungsflächen um 0,10 W/(m² K) erhöhen",
                            "U-Werte aller Umfassungsflächen um 0,05 W/(m² K) erhöhen"};
    t.Label4 = "(normale Konstruktion)";
    t.Label5 = "(möglichst wärmebrückenfreie Konstruktion)";
    t.Frame4 = "Absorption coefficient of the walls";
    t.Frame9 = "efficiency factor of air conditioning";
    t.Aussenwandart = "schwer";
    t.Innenwandart = "leicht";
    t.fenstern_typ = t.fensters_typ = t.fenstero_typ = t.fensterw_typ = "Zweischeiben-Wärmeschutzglas";
    t.Option1 = true;
    // With Option1 set, index 0 selects climate region 1, whose name spans two lines.
    t.Klimaregionwahl_index = 0;
    t.anz_Umittel = "0,45";
    t.anz_Heizgrenztemp = "14,2";
    t.anz_Heiztage = "215";
    return t;
}

// The lines of a report: the text between the opening and the closing brace, cut at "\par ".
std::vector<std::string> zeilen(const std::string& r) {
    // Frame errors are reported with EXPECT rather than ASSERT, so the split still runs and later
    // checks show what the body held.
    std::vector<std::string> z;
    const std::string anfang = kReportAnfang;
    EXPECT_EQ(r.compare(0, anfang.size(), anfang), 0);
    EXPECT_EQ(r.back(), '}');
    // Drops the leading kReportAnfang and the single closing brace; what remains must begin with
    // "\par ".
    std::string rest = r.substr(anfang.size(), r.size() - anfang.size() - 1);
    size_t pos = 0;
    while (true) {
        EXPECT_EQ(rest.compare(pos, 5, "\\par "), 0) << rest.substr(pos, 20);
        // Searching from pos + 5 skips the marker just matched. Each piece is the text up to the
        // next marker, so "\par a\par \par b" gives "a", "" and "b".
        const size_t naechste = rest.find("\\par ", pos + 5);
        // The last piece runs to the end of the body; the others are cut just before the next
        // marker.
        z.push_back(rest.substr(pos + 5, naechste == std::string::npos ? std::string::npos : naechste - pos - 5));
        if (naechste == std::string::npos) break;
        pos = naechste;
    }
    return z;
}

// Matches whole lines only, not substrings.
bool enthaelt(const std::vector<std::string>& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
}

// Returns z.size() when the line is absent, which is why callers ASSERT_LT before reading
// neighbouring lines.
size_t index(const std::vector<std::string>& z, const std::string& zeile) {
    return static_cast<size_t>(std::find(z.begin(), z.end(), zeile) - z.begin());
}

// The first line of every page's header, so counting it counts pages.
const std::string kKopf1 = "\\qc\\plain\\b\\i\\fs60 KELO\\plain\\b\\fs60 mira \\plain ";

}  // namespace

TEST(ReportFrame, PageZeroHoldsTheSevenPagesSeparatedBySixBreaks) {
    Model m = modell();
    const ReportFremdtexte t = texte();
    const std::string alle = report_schreiben(m, t, 0, sechsProZeichen);
    // The whole document is the seven single pages with a "\page" line between them.
    std::string erwartet = kReportAnfang;
    for (int p = 1; p <= 7; ++p) {
        const std::string s = report_schreiben(m, t, p, sechsProZeichen);
        // Each single page loses its kReportAnfang and closing brace, so its body is spliced in
        // without a frame of its own.
        erwartet += s.substr(std::string(kReportAnfang).size(), s.size() - std::string(kReportAnfang).size() - 1);
        // After splitting, this joiner becomes a line reading "\page", which is counted below.
        if (p < 7) erwartet += "\\par \\page";
    }
    erwartet += "}";
    EXPECT_EQ(alle, erwartet);
    const auto z = zeilen(alle);
    EXPECT_EQ(std::count(z.begin(), z.end(), "\\page"), 6);
    EXPECT_EQ(std::count(z.begin(), z.end(), kKopf1), 7);
    const auto drei = zeilen(report_schreiben(m, t, 3, sechsProZeichen));
    EXPECT_EQ(std::count(drei.begin(), drei.end(), "\\page"), 0);
    EXPECT_EQ(std::count(drei.begin(), drei.end(), kKopf1), 1);
}

// report_bauen takes the language as a flag. Pages 8, -1 and 100 give only the font-table frame in
// both languages.
TEST(ReportFrame, PageOutsideTheRangeGivesTheEmptyFrame) {
    Model m = modell();
    for (int p : {8, -1, 100})
        for (bool en : {false, true})
            EXPECT_EQ(report_bauen(m, texte(), p, sechsProZeichen, en),
                      "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}}");
}

TEST(ReportFrame, PageHeaderTitleAndFirstLines) {
    Model m = modell("e");
    const std::string r = report_schreiben_englisch(m, texte(), 4, sechsProZeichen);
    // The horizontal rule: 144 underscores at font size 10.
    const std::string regel(144, '_');
    // The body starts with a "\par " marker directly after the frame opening.
    EXPECT_EQ(r.substr(0, std::string(kReportAnfang).size() + 5), std::string(kReportAnfang) + "\\par ");
    const auto z = zeilen(r);
    ASSERT_GE(z.size(), 7u);
    EXPECT_EQ(z[0], kKopf1);
    EXPECT_EQ(z[1], "\\fs10 " + regel);
    EXPECT_EQ(z[2], "\\fs10 " + regel);
    EXPECT_EQ(z[3], "\\fs20 ");
    EXPECT_EQ(z[4], "\\fs30\\i Output: Heat balance\\plain ");
    EXPECT_EQ(z[5], "\\ql ");
    EXPECT_EQ(z[6], "\\fs30\\ul Specific (per m² useful area): \\plain\\fs20");
}

TEST(ReportWrap, Examples) {
    // One input text and the pieces Zeilenumbruch must return for it.
    struct Fall {
        std::string text;
        std::vector<std::string> zeilen;
    } faelle[] = {
        // Narrower than the limit: one line, blanks and hyphens notwithstanding; empty: one empty line.
        {"Nah- oder Fernwärme, kurz", {"Nah- oder Fernwärme, kurz"}},
        {"", {""}},
        // A hyphen and blank close up when both halves land on one line ...
        {"Heizflächen (Außenwand), Thermostatventile, Auslegungs- proportionalbereich: 1K",
         {"Heizflächen (Außenwand), Thermostatventile, ", "Auslegungsproportionalbereich: 1K"}},
        {"Nah- oder Fernwärme, Übergabe und Verteilleitungen innerhalb",
         {"Nahoder Fernwärme, Übergabe und ", "Verteilleitungen innerhalb"}},
        // ... but stay before "und" and "sowie".
        {"Wärmeerzeuger- und Verteilleitungen innerhalb der Hülle",
         {"Wärmeerzeuger- und Verteilleitungen innerhalb ", "der Hülle"}},
        {"Wärmeerzeuger- sowie Verteilleitungen innerhalb der Hülle",
         {"Wärmeerzeuger- sowie Verteilleitungen ", "innerhalb der Hülle"}},
        // A word wider than the limit stands alone, unbroken.
        {"kurz Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen ende",
         {"kurz ", "Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen ", "ende"}},
        // A trailing blank gives an empty last piece that joins the line before it.
        {"U-Werte aller Umfassungsflächen um 0,10 W/(m² K) ",
         {"U-Werte aller Umfassungsflächen um 0,10 W/(m² ", "K) "}},
    };
    // Limit 280 at six pixels each allows 46 characters. The first "Heizflächen" piece holds 44
    // characters with its trailing blank (264 pixels), and the next word alone is 30 characters,
    // so it opens a new line. Pieces keep their trailing blank.
    for (const auto& f : faelle) EXPECT_EQ(Zeilenumbruch(f.text, 280, sechsProZeichen), f.zeilen) << f.text;
}

TEST(ReportWrap, ThermalBridgeTextWrapsIntoContinuationLines) {
    Model m = modell();
    m.dU_WB = sng(0.1);
    const auto z = zeilen(report_schreiben(m, texte(), 1, sechsProZeichen));
    // The caption and the first piece of option 2 share a line; the remainder, with Label4
    // appended, continues on a line indented by "     \tab ".
    const size_t i = index(z, "     Wärmebrücken: \\tab U-Werte aller Umfassungsflächen um 0,10 W/(m² ");
    ASSERT_LT(i, z.size());
    EXPECT_EQ(z[i + 1], "     \\tab K) erhöhen (normale Konstruktion)");
    // A blank line follows the thermal-bridge entry.
    EXPECT_EQ(z[i + 2], "");
    // Other surcharges: 0 one line, 0.05 the third option with Label5, anything else none.
    m.dU_WB = 0;
    EXPECT_TRUE(enthaelt(zeilen(report_schreiben(m, texte(), 1, sechsProZeichen)),
                         "     Wärmebrücken: \\tab Wärmebrücken ignorieren"));
    m.dU_WB = sng(0.05);
    const auto z5 = zeilen(report_schreiben(m, texte(), 1, sechsProZeichen));
    const size_t j = index(z5, "     Wärmebrücken: \\tab U-Werte aller Umfassungsflächen um 0,05 W/(m² ");
    ASSERT_LT(j + 2, z5.size());
    // Label5 makes the continuation longer than 46 characters, so it wraps once more.
    EXPECT_EQ(z5[j + 1], "     \\tab K) erhöhen (möglichst wärmebrückenfreie ");
    EXPECT_EQ(z5[j + 2], "     \\tab Konstruktion)");
    m.dU_WB = sng(0.2);
    const auto z2 = zeilen(report_schreiben(m, texte(), 1, sechsProZeichen));
    // The substring search over every line checks that no thermal-bridge line appears at all for a
    // 0.2 surcharge.
    EXPECT_EQ(std::count_if(z2.begin(), z2.end(), [](const std::string& s) { return s.find("Wärmebrücken: ") != std::string::npos; }), 0);
}

TEST(ReportPage1, EnglishHasItsTwoExtraLinesAndTheGermanThermalBridgeLabel) {
    Model de = modell("d");
    Model en = modell("e");
    ReportFremdtexte t = texte();
    t.Waermebruecken_opt[1] = "ignore heat bridges";
    // Both models get identical inputs, so the two pages differ only in language and in the
    // English-only lines.
    de.alpha = en.alpha = sng(0.6);
    de.U_wand_w = en.U_wand_w = sng(0.3);
    de.dU_WB = en.dU_WB = 0;
    de.Klimaeffizienz = en.Klimaeffizienz = sng(2.5);
    const auto zd = zeilen(report_schreiben(de, t, 1, sechsProZeichen));
    const auto ze = zeilen(report_schreiben_englisch(en, t, 1, sechsProZeichen));
    const size_t alpha = index(ze, "     Absorption coefficient of the walls: \\tab 0.60");
    const size_t klima =
        index(ze, "     efficiency factor of air conditioning: \\tab 2.5 kWh{\\sub cool} / kWh{\\sub electr}");
    ASSERT_LT(alpha, ze.size());
    ASSERT_LT(klima, ze.size());
    // The alpha line comes right after the west wall's U-value, and the air-conditioning line
    // right after heat recovery.
    EXPECT_EQ(ze[alpha - 1], "          west: \\tab 0.30 W/(m² K)");
    EXPECT_EQ(ze[klima - 1], "          Heat recovery (only mech. ventilation): \\tab 0 %");
    // The German caption "Wärmebrücken" is kept on the English page; only the option text comes
    // from texte().
    EXPECT_TRUE(enthaelt(ze, "     Wärmebrücken: \\tab ignore heat bridges"));
    EXPECT_TRUE(enthaelt(ze, "          Windows area: \\tab " + formatSingle(en.Af_n, "0.0") + " m²"));
    EXPECT_TRUE(enthaelt(ze, "          Window area: \\tab " + formatSingle(en.Af_s, "0.0") + " m²"));
    // Without the extra lines and the wrapped continuation lines both pages have the same count.
    auto ohneFortsetzung = [](const std::vector<std::string>& z) {
        // rfind(..., 0) is a prefix test and picks out the continuation lines, whose number
        // depends on how the texts wrap.
        return std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("     \\tab ", 0) != 0; });
    };
    EXPECT_EQ(ohneFortsetzung(ze), ohneFortsetzung(zd) + 2);
}

TEST(ReportPage1, NumbersCarryTheUsersDecimalSign) {
    Model m = modell();
    // Every number below must use this comma, including ones that are computed, not entered.
    m.Dezimalzeichen = ',';
    m.l = 12.5f;
    m.b = 8;
    m.h = 6;
    m.eta_WRG = 0.75f;
    m.fs = 30;
    m.versch_s = 0.5f;
    m.orient = -15;
    m.Check_Dachgeschoss = 1;
    m.Option_Dachfirst1 = false;
    m.hd = 2.5f;
    const auto z = zeilen(report_schreiben(m, texte(), 1, sechsProZeichen));
    // The expected areas agree with 12,5 × 8 = 100 m² floor area, 100 × 6 = 600 m³ volume and 12,5
    // × 6 = 75 m² for the north facade. The fractions 0.75, 30 and 0.5 show as 75 %, 30,0 % and
    // 50,0 %.
    for (const char* erwartet : {"     Länge der Nord- und Südfassade: \\tab 12,5 m", "     Höhe (ohne Dach): \\tab 6,0 m",
                                 "     Dachhöhe: \\tab 2,5", "     Dachfirst: \\tab in Ost-West-Richtung",
                                 "     Südabweichung (gegen Westen positiv): \\tab -15,0 °",
                                 "     Grundfläche: \\tab 100,0 m²", "     Gebäudevolumen: \\tab 600,0 m³",
                                 "     Fassadenfläche Nord bzw. Süd: \\tab 75,0 m²",
                                 "          Wärmerückgewinnung (nur mech. Lüftung): \\tab 75 %",
                                 "          Fensteranteil der Fassade: \\tab 30,0 %", "          Verschattung: \\tab 50,0 %",
                                 "     Dach:", "          Gegen: \\tab Außenluft"})
        EXPECT_TRUE(enthaelt(z, erwartet)) << erwartet;
    // Attic not heated: no attic lines, the upper floor against the chosen boundary.
    m.Check_Dachgeschoss = 0;
    // With nicht_hinterlueftet set, the upper floor's boundary reads the ogd caption from texte().
    m.nicht_hinterlueftet = 1;
    const auto z0 = zeilen(report_schreiben(m, texte(), 1, sechsProZeichen));
    EXPECT_FALSE(enthaelt(z0, "     Dachhöhe: \\tab 2,5"));
    const size_t i = index(z0, "     Obere Geschoßdecke:");
    ASSERT_LT(i + 3, z0.size());
    EXPECT_EQ(z0[i + 1], "          Gegen: \\tab Teilgedämmtes Dach");
    EXPECT_EQ(z0[i + 2].rfind("          U-Wert: \\tab ", 0), 0u);
    // A back-ventilated roof puts the box caption before the U-value.
    m.nicht_hinterlueftet = 0;
    const auto zh = zeilen(report_schreiben(m, texte(), 1, sechsProZeichen));
    // Reuses index i from z0, which holds because switching nicht_hinterlueftet changes no line
    // before the upper-floor block.
    EXPECT_EQ(zh[i + 2], "\\tab Hinterlüftetes Dach");
    EXPECT_EQ(zh[i + 3].rfind("          U-Wert: \\tab ", 0), 0u);
}

TEST(ReportPage1, WallsAgainstHeatedZonesAndClimate) {
    Model m = modell("e");
    ReportFremdtexte t = texte();
    // A value of 1 in every direction lists no wall, so the "Walls towards" line is left out
    // entirely.
    m.aw_n = m.aw_s = m.aw_o = m.aw_w = 1;
    const auto z1 = zeilen(report_schreiben_englisch(m, t, 1, sechsProZeichen));
    EXPECT_EQ(std::count_if(z1.begin(), z1.end(),
                            [](const std::string& s) { return s.rfind("     Walls towards", 0) == 0; }),
              0);
    m.aw_n = 0;
    m.aw_w = 0;
    // Directions with 0 are listed in the order north, south, east, west, joined by ", ".
    EXPECT_TRUE(enthaelt(zeilen(report_schreiben_englisch(m, t, 1, sechsProZeichen)),
                         "     Walls towards another heated area: \\tab north, west"));
    m.aw_s = m.aw_o = 0;
    // The German page comes from report_schreiben even though the model's language is "e"; the
    // function chosen decides the page's language.
    EXPECT_TRUE(enthaelt(zeilen(report_schreiben(m, t, 1, sechsProZeichen)),
                         "     Wände, die an eine beheizte Zone grenzen: \\tab Nord, Süd, Ost, West"));
    // Region 1 has two parts, German in both languages; region 2 one.
    const auto zr = zeilen(report_schreiben_englisch(m, t, 1, sechsProZeichen));
    // The region text follows the tab with an extra blank; its second part sits on its own line
    // behind " \tab ".
    const size_t i = index(zr, "     Climatic region: \\tab  Nord- und Ostseeküste,");
    ASSERT_LT(i + 1, zr.size());
    EXPECT_EQ(zr[i + 1], " \\tab  nördliches Schleswig-Holstein");
    t.Klimaregionwahl_index = 1;
    // A single-part region is followed directly by an empty line.
    const auto z2 = zeilen(report_schreiben(m, t, 1, sechsProZeichen));
    const size_t j = index(z2, "     Klimaregion: \\tab  Nord- und Westdeutsches Tiefland");
    ASSERT_LT(j + 1, z2.size());
    EXPECT_EQ(z2[j + 1], "");
    // A station of the Europe or world maps: one station line only.
    t.Option1 = false;
    t.Option3 = true;
    t.Klimaregionwahl2 = "Wien (Österreich)";
    const auto zs = zeilen(report_schreiben(m, t, 1, sechsProZeichen));
    const size_t k = index(zs, "     Klimastation: \\tab Wien (Österreich)");
    ASSERT_LT(k, zs.size());
    // A station line is preceded by its own tab-stop setting.
    EXPECT_EQ(zs[k - 1], "\\pard\\tx4300");
    EXPECT_EQ(zs[k + 1], "");
}

TEST(ReportPage1, HeatingSystemTextsAreWrapped) {
    Model m = modell();
    m.Anlage = 6;  // district heat
    m.Uebergabe = 1;
    m.Energietraeger = 1;
    const auto z = zeilen(report_schreiben(m, texte(), 1, sechsProZeichen));
    // "Nah- oder" closes up to "Nahoder" because both halves land on one line, as in the wrap
    // examples.
    const size_t i = index(z, "     Heizungssystem: \\tab Nahoder Fernwärme, Übergabe und ");
    ASSERT_LT(i + 2, z.size());
    EXPECT_EQ(z[i + 1], "     \\tab Verteilleitungen innerhalb der thermischen ");
    EXPECT_EQ(z[i + 2], "     \\tab Hülle");
    EXPECT_EQ(z[i + 3], "     Wärmeübergabe / Systemtemperatur: \\tab Heizflächen (Außenwand), Thermostatventile, ");
    EXPECT_EQ(z[i + 4], "     \\tab Auslegungsproportionalbereich: 1K, ");
    // The page ends with an empty line.
    EXPECT_EQ(z.back(), "");
}

TEST(ReportEscaping, StationNameWithBracesBackslashAndUmlautRoundTrips) {
    Model m = modell();
    ReportFremdtexte t = texte();
    t.Option1 = false;
    t.Option2 = true;
    t.Klimaregionwahl2 = "Zürich {Kloten} C:\\klima Łódź";
    const std::string r = report_schreiben(m, t, 1, sechsProZeichen);
    // Braces and the backslash are escaped with a backslash in the report text; non-ASCII
    // characters stay UTF-8 at this stage.
    EXPECT_TRUE(enthaelt(zeilen(r), "     Klimastation: \\tab Zürich \\{Kloten\\} C:\\\\klima Łódź"));
    // The file: cp1252 (ü as one byte), Ł and ź as Unicode escapes, CR LF after the closing brace.
    const std::string datei = report_dateiinhalt(r);
    EXPECT_NE(datei.find("Z\xFCrich \\{Kloten\\} C:\\\\klima \\u321?\xF3" "d\\u378?"), std::string::npos);
    EXPECT_EQ(datei.substr(datei.size() - 3), "}\r\n");
    // The frame text converts back unchanged, so only the non-ASCII characters differ between the
    // report text and the file bytes.
    EXPECT_EQ(cp1252ToUtf8(datei.substr(0, 40)), r.substr(0, 40));
    // A character beyond the 16-bit range as a pair of escapes; negative units as Word writes them.
    EXPECT_EQ(report_dateiinhalt("\xF0\x9F\x8C\xA1"), "\\u-10180?\\u-8415?\r\n");
    // Even a bare string with no frame gets CR LF appended.
    EXPECT_EQ(report_dateiinhalt("\xEF\xBC\x8C"), "\\u-244?\r\n");
}

TEST(ReportSave, WritesThroughATemporaryFileAndKeepsTheOldOneOnFailure) {
    const std::string dir = test::tempFolder("report_speichern");
    const std::string pfad = joinPath(dir, "bericht.rtf");
    std::string fehler;
    ASSERT_TRUE(report_speichern(pfad, "{\\rtf1 Ä}", fehler)) << fehler;
    std::string bytes;
    ASSERT_TRUE(readBytes(pfad, bytes));
    // The non-ASCII letter is stored as a single byte and the content gets CR LF, as with
    // report_dateiinhalt.
    EXPECT_EQ(bytes, "{\\rtf1 \xC4}\r\n");
    // After a successful save the temporary file no longer exists.
    EXPECT_FALSE(fileExists(pfad + ".tmp~"));
    // A folder that does not exist: failure with a reason, nothing written.
    EXPECT_FALSE(report_speichern(joinPath(dir, "fehlt/bericht.rtf"), "{}", fehler));
    EXPECT_FALSE(fehler.empty());
}

TEST(ReportPage2, MonthAndSumRows) {
    Model m = modell();
    m.Dezimalzeichen = ',';
    for (int i = 1; i <= 12; ++i) {
        Monatswerte& mo = m.Monate(i);
        // Six months of 730 heating hours make 4380. Std_null takes the rest of each month, so the
        // year holds 8760 − 4380 = 4380 of them and each column is 50,0 %.
        mo.Std_heiz = static_cast<int16_t>(i <= 6 ? 730 : 0);  // 4380 heating hours
        mo.Std_ueber = 0;
        mo.Std_null = static_cast<int16_t>(mo.Tage * 24 - mo.Std_heiz);
        mo.Qh = i == 1 ? 1234 : 0;
        mo.Qk = i == 7 ? 250 : 0;
    }
    const auto z = zeilen(report_schreiben(m, texte(), 2, sechsProZeichen));
    EXPECT_EQ(z[6], "\\fs30\\ul Heizwärme- und Kühlbedarf: \\plain\\fs20");
    // 1234 / 100 m² = 12,34, shown as 12,3. January's hours are 730 heating and 744 − 730 = 14
    // null, and the sum row shows the columns as heating, null, over.
    EXPECT_EQ(z[12], "     Januar\\tab 12,3\\tab 0,0");
    EXPECT_EQ(z[18], "     Juli\\tab 0,0\\tab 2,5");
    EXPECT_EQ(z[26], "     Jahressumme\\tab 12,3\\tab 2,5");
    EXPECT_EQ(z[35], "     Januar\\tab 730\\tab 14\\tab 0");
    EXPECT_EQ(z[49], "     Summe (in Std.)\\tab 4380\\tab 4380\\tab 0");
    EXPECT_EQ(z[50], "     Summe (in %)\\tab 50,0\\tab 50,0\\tab 0,0");
    EXPECT_EQ(z.size(), 51u);
}

TEST(ReportPage3, ClimateTableAndKeyFigures) {
    Model m = modell("e");
    // February warm (20 °C), every other month cold (0 °C), January's first hour -3 and one 7.
    for (int mo = 1; mo <= 12; ++mo)
        for (int d = 1; d <= kTage[mo]; ++d)
            for (int h = 1; h <= 24; ++h) m.Wetter(mo, d, h).Ta = mo == 2 ? 20.0f : 0.0f;
    // Giving January a minimum of −3 and a maximum of 7 while its mean stays near 0 separates the
    // three columns.
    m.Wetter(1, 1, 1).Ta = -3;
    m.Wetter(1, 1, 2).Ta = 7;
    ReportFremdtexte t = texte();
    // The string is printed as given, so the English page needs the point written in here.
    t.anz_Umittel = "0.45";
    const auto z = zeilen(report_schreiben_englisch(m, t, 3, sechsProZeichen));
    // January's mean is 4 K h over 744 h ≈ 0.005, shown 0.0; its maximum is 7.0 and its minimum
    // −3.0.
    EXPECT_EQ(z[12], "     January\\tab 0.0\\tab 7.0\\tab -3.0");
    EXPECT_EQ(z[13], "     February\\tab 20.0\\tab 20.0\\tab 20.0");
    // Weighted by hours: 13444 K h over 8760 h = 1.53, not the mean of the monthly means (1.67).
    EXPECT_EQ(z[26], "     Yearly mean \\tab 1.5");
    EXPECT_EQ(z[31], "     Mean U value: \\tab 0.45 W/(m² K)");
    EXPECT_EQ(z[35], "     Thermal inertia: \\tab  hours");
    EXPECT_EQ(z[40], "     Limit temperature for heating: \\tab 14,2°C");
    EXPECT_EQ(z[41], "     Effective heating days: \\tab 215 days");
    EXPECT_EQ(z.size(), 42u);
}

// Dezimalzeichen keeps its default here, and the expected rows use '.' even on the German page.
TEST(ReportPage4, RowsOfBothTables) {
    Model m = modell();
    Monatswerte& jan = m.Monate(1);
    jan.Qtr = 1500;
    jan.Qinf = 600;
    jan.Qi = 250;
    jan.Qsol = 125.5f;
    jan.eta = 0.985f;
    jan.Qh = 1724.5f;
    m.qtrs = 45.04f;
    m.qh_s = 1e-10f;
    m.Qtr_Jahr = 4504.4f;
    const auto z = zeilen(report_schreiben(m, texte(), 4, sechsProZeichen));
    // Specific values are divided by 100 m²: 1500 → 15.0, 125.5 → 1.3 and 1724.5 → 17.2. eta is
    // not divided and is shown with two decimals, so 0.985 gives 0.99.
    EXPECT_EQ(z[14], "     Januar\\tab 15.0\\tab 6.0\\tab 2.5\\tab 1.3\\tab 0.99\\tab 17.2");
    // The year row takes qtrs (45.04 → 45.0) rather than adding the months, which would give 15.0.
    // qh_s of 1e-10 shows as 0.0, and the eta column is a blank.
    EXPECT_EQ(z[28], "     Jahressumme \\tab 45.0\\tab 0.0\\tab 0.0\\tab 0.0\\tab  \\tab 0.0");
    EXPECT_EQ(z[31], "\\fs30\\ul Absolut (gesamtes Gebäude): \\plain\\fs20");
    // Both tables share the same column header line.
    EXPECT_EQ(z[33], z[9]);
    // Absolute values are rounded to whole numbers: 125.5 → 126 and 1724.5 → 1725.
    EXPECT_EQ(z[38], "     Januar\\tab 1500\\tab 600\\tab 250\\tab 126\\tab 0.99\\tab 1725");
    EXPECT_EQ(z[39], "     Februar\\tab 0\\tab 0\\tab 0\\tab 0\\tab 0.00\\tab 0");
    // The absolute year row uses Qtr_Jahr (4504.4 → 4504), not January's 1500.
    EXPECT_EQ(z[52], "     Jahressumme \\tab 4504\\tab 0\\tab 0\\tab 0\\tab  \\tab 0");
    EXPECT_EQ(z.size(), 53u);
}

TEST(ReportPage5, CoolingRows) {
    Model m = modell("e");
    m.Monate(1).Std_ueber = 62;
    m.Monate(2).Std_ueber = 14;
    m.Monate(7).Qk = 1234.6f;
    m.Monate(7).Kh = 55.25f;
    const auto z = zeilen(report_schreiben_englisch(m, texte(), 5, sechsProZeichen));
    // The third column is overheating hours per day: 62 / 31 = 2.0 in January and 14 / 28 = 0.5 in
    // February.
    EXPECT_EQ(z[14], "     January\\tab 0.0\\tab 0\\tab 2.0\\tab 0.0");
    EXPECT_EQ(z[15], "     February\\tab 0.0\\tab 0\\tab 0.5\\tab 0.0");
    // July's 1234.6 gives 12.3 per m² and 1235 absolute, and Kh 55.25 shows as 55.3.
    EXPECT_EQ(z[20], "     July\\tab 12.3\\tab 1235\\tab 0.0\\tab 55.3");
    // The year row leaves the overheating column empty.
    EXPECT_EQ(z[28], "     Yearly sum\\tab 12.3\\tab 1235\\tab \\tab 55.3");
    EXPECT_EQ(z.size(), 29u);
}

TEST(ReportPage6, GasAndElectricForms) {
    Model m = modell();
    m.Anlage = 2;
    m.Uebergabe = 1;
    m.Energietraeger = 2;  // natural gas
    m.Monate(1).Qh = 3000;
    m.Monate(2).Qh = 1000;
    m.qh_s = 40;
    // Energie_berechnen fills Traegername and the q_HE and q_PE fields that Energie_Anzeige and
    // page 6 read. It runs again after the system changes below.
    Energie_berechnen(m);
    ASSERT_EQ(m.Traegername, "Erdgas");
    const EnergieAnzeige e = Energie_Anzeige(m);
    auto z = zeilen(report_schreiben(m, texte(), 6, sechsProZeichen));
    EXPECT_EQ(z[16], "          Endenergiebedarf Erdgas: \\tab " + e.anz_q_HE_Energietraeger + " kWh/(m² a)");
    EXPECT_EQ(z[17], "          Primärenergiefaktor Erdgas: \\tab 1.1");
    EXPECT_EQ(z[26], "          Primärenergiefaktor Strom: \\tab 3.0");
    EXPECT_EQ(z[27], "          Primärenergiebedarf Hilfsenergie (Strom): \\tab " + e.anz_q_PE_Strom + " kWh/(m² a)");
    // The monthly table repeats the carrier name in both the end-energy and primary-energy groups.
    EXPECT_EQ(z[33], " \\tab Erdgas \\tab Strom \\tab gesamt \\tab Erdgas \\tab Strom \\tab gesamt");
    // January holds three quarters of the year's demand, February one quarter.
    const auto f1 = [](double v) { return formatSingle(sng(v), "0.0"); };
    EXPECT_EQ(z[37], "     Januar\\tab " + f1(0.75 * m.q_HE_E) + "\\tab " + f1(0.75 * m.q_HE_Strom) + "\\tab " +
                         f1(0.75 * sng(m.q_HE_Strom + static_cast<double>(m.q_HE_E))) + "\\tab " + f1(0.75 * m.q_PE_E) +
                         "\\tab " + f1(0.75 * m.q_PE_Strom) + "\\tab " +
                         f1(0.75 * sng(m.q_PE_Strom + static_cast<double>(m.q_PE_E))));
    EXPECT_EQ(z[39], "     März\\tab 0.0\\tab 0.0\\tab 0.0\\tab 0.0\\tab 0.0\\tab 0.0");
    EXPECT_EQ(z.back().rfind("     Jahressumme\\tab " + f1(m.q_HE_E) + "\\tab ", 0), 0u);
    EXPECT_EQ(z.size(), 52u);

    // Electric direct heating: no carrier factor lines, the electricity block, two columns.
    m.Anlage = 8;
    m.Energietraeger = 1;
    m.qh_s = 40;
    Energie_berechnen(m);
    ASSERT_EQ(m.Traegername, "Strom");
    const EnergieAnzeige s = Energie_Anzeige(m);
    z = zeilen(report_schreiben(m, texte(), 6, sechsProZeichen));
    EXPECT_EQ(z[16], "          Endenergiebedarf Strom: \\tab " + s.anz_q_HE_Energietraeger + " kWh/(m² a)");
    EXPECT_EQ(z[17], "");
    EXPECT_EQ(z[18], "     Hilfsenergie (Strom):");
    EXPECT_EQ(z[24], "");
    EXPECT_EQ(z[25], "     Primärenergiefaktor Strom: \\tab 3.0");
    EXPECT_EQ(z[26], "     Primärenergiebedarf Strom: \\tab " + s.anz_q_PE_Energietraeger + " kWh/(m² a)");
    // The electric form sets two tab stops for its two columns.
    EXPECT_EQ(z[28], "\\pard\\tx1800\\tx5100");
    // The electricity and carrier values are added in double precision before being narrowed, the
    // same way the expected gas totals are formed above.
    const float HE = sng(m.q_HE_Strom + static_cast<double>(m.q_HE_E));
    const float PE = sng(m.q_PE_Strom + static_cast<double>(m.q_PE_E));
    EXPECT_EQ(z[35], "     Januar\\tab " + f1(0.75 * HE) + " \\tab " + f1(0.75 * PE));
    EXPECT_EQ(z.back(), "     Jahressumme\\tab " + f1(HE) + "\\tab " + f1(PE));
    // Without any heating demand recorded the rows read 0.0 without dividing.
    m.qh_s = 0;
    z = zeilen(report_schreiben(m, texte(), 6, sechsProZeichen));
    EXPECT_EQ(z[35], "     Januar\\tab 0.0\\tab 0.0");
}

TEST(ReportPage7, CoolingEnergy) {
    Model m = modell("e");
    m.Klimaeffizienz = 2.5f;
    m.Monate(7).Qk = 500;  // 5.0 kWh/m²
    const auto z = zeilen(report_schreiben_englisch(m, texte(), 7, sechsProZeichen));
    // 500 / 100 m² = 5.0 kWh/m² of cooling, and 5.0 / 2.5 = 2.0 kWh of electricity.
    EXPECT_EQ(z[9], "     Efficiency factor of the air conditioning: \\tab 2.5 kWh cooling/ kWh electricity");
    EXPECT_EQ(z[23], "     July\\tab 5.0\\tab 2.0\\tab 6.0");
    EXPECT_EQ(z[17], "     January\\tab 0.0\\tab 0.0\\tab 0.0");
    EXPECT_EQ(z[31], "     Yearly sum\\tab 5.0\\tab 2.0\\tab 6.0");
    EXPECT_EQ(z.size(), 32u);
}

// The year's cooling figures on the cooling page are the sums the cooling window shows (formed
// in double precision): 100000 K h and 0.05 K h make 100000.05, shown 100000,1; a sum kept in
// single precision would have shown 100000,0.
TEST(ReportSeite5, YearlySumsAreThoseOfTheCoolingWindow) {
    Model m = modell("d");
    m.Dezimalzeichen = ',';
    m.Klimaeffizienz = 2.5f;
    m.Monate(7).Kh = 100000.0f;
    m.Monate(8).Kh = 0.05f;
    m.Monate(7).Qk = 100000.0f;
    m.Monate(8).Qk = 0.05f;
    const std::string seite = report_schreiben(m, texte(), 5, sechsProZeichen);
    // 100000.05 / 100 m² = 1000.0005, shown 1000,0. The absolute column shows 100000 and the
    // overheating column stays empty.
    EXPECT_NE(seite.find("     Jahressumme\\tab 1000,0\\tab 100000\\tab \\tab 100000,1"), std::string::npos) << seite;
}
