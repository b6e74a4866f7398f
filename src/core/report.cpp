#include "core/report.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/energie.h"
#include "core/numbers.h"
#include "core/kuehlen.h"
#include "core/uebersicht.h"
#include "core/textfile.h"

namespace kelo {

// Opens the outer RTF group and its one-font table. Every Report text begins with it, and
// report_bauen appends the matching closing brace after the last page.
const char* const kReportAnfang = "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}";

namespace {

// The rule under table heads and above sums, and the rule of the page header.
const std::string kRegel = "     " + std::string(78, '_');
// \fs10 switches to a 5-point font (RTF counts font sizes in half-points) before the 144
// underscores. kopf writes this rule twice under the program name, and kRegel instead is five
// blanks plus 78 underscores.
const std::string kKopfRegel = "\\fs10 " + std::string(144, '_');
// Both unit strings begin with a blank, so they can be appended directly after a formatted value,
// as in "12.3 kWh/(m² a)".
const char* const kU = " kWh/(m² a)";
const char* const kWK = " W/(m² K)";

// One report under construction: the text, the language and what its numbers need.
class Report {
public:
    // Keeps references to the model, the foreign texts and the width measure, so all three must
    // outlive the Report. report_bauen keeps them alive by building and finishing the report
    // within one call.
    Report(const Model& m, const ReportFremdtexte& t, const Textbreite& breite, bool englisch)
        : m(m), t(t), breite_(breite), en(englisch), text(kReportAnfang) {}

    // Each call starts a new RTF paragraph with "\par " before the content. So the first call
    // right after the header also opens a paragraph, and zeile("") yields an empty line.
    void zeile(const std::string& z) {
        text += "\\par ";
        text += z;
    }
    // German or English text of the running builder.
    const char* s(const char* de, const char* e) const { return en ? e : de; }

    // The overload is chosen by the argument type. Floats go through formatSingle, and doubles go
    // through formatPattern; both use the model's Dezimalzeichen, so the report follows the
    // decimal sign chosen in the program.
    std::string f(float v, const char* muster) const { return formatSingle(v, muster, m.Dezimalzeichen); }
    std::string f(double v, const char* muster) const {
        return formatPattern(v, muster, m.Dezimalzeichen, 15);
    }
    // Rounds a double product to float with sng first and then prints it as a float. For example,
    // grund times h, computed in double, prints like a float field would.
    std::string fs(double v, const char* muster) const { return f(sng(v), muster); }
    // A whole count as Str$ writes it: one blank before a count that is not negative.
    static std::string anzahl(int v) { return (v >= 0 ? " " : "") + std::to_string(v); }

    // Writes the centered title block. "KELO" is bold italic and "mira" bold at 30 points,
    // followed by two header rules. The block ends by switching back to the 10-point body size
    // with \fs20.
    void kopf() {
        zeile("\\qc\\plain\\b\\i\\fs60 KELO\\plain\\b\\fs60 mira \\plain ");
        zeile(kKopfRegel);
        zeile(kKopfRegel);
        zeile("\\fs20 ");
    }
    // Every page starts here. \qc from kopf stays in force until the \ql after the title, so
    // without that line all following rows would be centered.
    void titel(const char* de, const char* e) {
        kopf();
        zeile(std::string("\\fs30\\i ") + s(de, e) + "\\plain ");
        zeile("\\ql ");
    }
    // A label, its value and its unit; the label ends with ": \tab ".
    void wert(const std::string& label, const std::string& v, const char* einheit = "") {
        zeile(label + v + einheit);
    }
    // A long text of another window wrapped to the report width: the label carries its first
    // line, every further line follows after a tab.
    void umbruch(const std::string& label, const std::string& inhalt) {
        // Zeilenumbruch returns at least one piece in every case, so z[0] exists even for an empty
        // text. The "     \tab " prefix puts each further line in the value column under the
        // first.
        const std::vector<std::string> z = Zeilenumbruch(inhalt, kReportUmbruchBreite, breite_);
        zeile(label + rtfText(z[0]));
        for (size_t i = 1; i < z.size(); ++i) zeile("     \\tab " + rtfText(z[i]));
    }
    // The name of month `i` in the language of the run.
    const std::string& monat(int i) const { return m.Monate(i).Name; }

    // Each page method appends one page to text without a trailing page break. report_bauen calls
    // them through a member-pointer table in the order seite1 to seite7 and inserts "\page"
    // between them.
    void seite1();
    void seite2();
    void seite3();
    void seite4();
    void seite5();
    void seite6();
    void seite7();

    // References only. The Report neither copies nor owns the model or the texts, and it reads
    // them without changing them.
    const Model& m;
    const ReportFremdtexte& t;
    const Textbreite& breite_;
    const bool en;
    std::string text;
};

// --- Page 1: data sheet ---

void Report::seite1() {
    // Data sheet: geometry, insulation, use, climate, windows and heating system. Each section is
    // a heading, one tab stop and label/value rows.
    titel("Datenblatt", "Data sheet");
    zeile(s("\\fs30\\ul Geometrie: \\plain\\fs20", "\\fs30\\ul Geometry: \\plain\\fs20"));
    // \pard resets paragraph formatting, and \tx4300 sets one tab stop at 4300 twips, so every
    // "\tab" in a label aligns its value in one column. Each section repeats this line.
    zeile("\\pard\\tx4300 ");
    wert(s("     Länge der Nord- und Südfassade: \\tab ", "     Length of north and south facade: \\tab "),
         f(m.l, "0.0"), " m");
    wert(s("     Länge der Ost- und Westfassade: \\tab ", "     Length of west and east facade: \\tab "),
         f(m.b, "0.0"), " m");
    wert(s("     Höhe (ohne Dach): \\tab ", "     Height (without roof): \\tab "), f(m.h, "0.0"), " m");
    wert(s("     Anzahl Geschosse: \\tab ", "     Number of floors: \\tab "), f(m.ag, "0"));
    // The roof height and ridge direction appear only when the attic check is nonzero. The ridge
    // line reads Option_Dachfirst1, so false means east-west.
    if (m.Check_Dachgeschoss != 0) {
        wert(s("     Dachhöhe: \\tab ", "     Height of roof: \\tab "), f(m.hd, "0.0"));
        if (m.Option_Dachfirst1)
            zeile(s("     Dachfirst: \\tab in Nord-Süd-Richtung", "     Roof ridge: \\tab in north-south-direction"));
        else
            zeile(s("     Dachfirst: \\tab in Ost-West-Richtung", "     Roof ridge: \\tab in east-west-direction"));
    }
    // orient is cast to double, so it goes through formatPattern with one decimal.
    wert(s("     Südabweichung (gegen Westen positiv): \\tab ",
           "     Deviation from south direction (west positive): \\tab "),
         f(static_cast<double>(m.orient), "0.0"), " °");
    zeile("");
    // The ground area l times b is rounded to float like the model's single values. For example,
    // with l = 10 and b = 12 it is 120.0 m², and with h = 6 the volume line below prints 720.0 m³.
    const float grund = sng(static_cast<double>(m.l) * m.b);
    wert(s("     Grundfläche: \\tab ", "     Ground area: \\tab "), f(grund, "0.0"), " m²");
    wert(s("     Nutzfläche: \\tab ", "     Useful area: \\tab "), f(m.A_N, "0.0"), " m²");
    wert(s("     Gebäudevolumen: \\tab ", "     Volume total: \\tab "), fs(static_cast<double>(grund) * m.h, "0.0"),
         " m³");
    wert(s("     Luftvolumen: \\tab ", "     Air volume: \\tab "), f(m.V_luft, "0.0"), " m³");
    // The facade lines show the whole facade h times l or h times b, with nothing subtracted. For
    // example, 6 by 10 gives 60.0 m².
    wert(s("     Fassadenfläche Nord bzw. Süd: \\tab ", "     Facade north resp. south: \\tab "),
         fs(static_cast<double>(m.h) * m.l, "0.0"), " m²");
    wert(s("     Fassadenfläche Ost bzw. West: \\tab ", "     Facade east resp. west: \\tab "),
         fs(static_cast<double>(m.h) * m.b, "0.0"), " m²");
    wert(s("     A/V - Verhältnis: \\tab ", "     Surface-to-volume value: \\tab "), f(m.AV, "0.0"), " 1/m");
    zeile("");

    // Insulation.
    zeile(s("\\fs30\\ul Dämmung: \\plain\\fs20 ", "\\fs30\\ul Insulation: \\plain\\fs20 "));
    zeile("\\pard\\tx4300 ");
    zeile(s("     U-Werte der Wände:", "     U values of the walls:"));
    wert(s("          Nord: \\tab ", "          north: \\tab "), f(m.U_wand_n, "0.00"), kWK);
    wert(s("          Süd: \\tab ", "          south: \\tab "), f(m.U_wand_s, "0.00"), kWK);
    wert(s("          Ost: \\tab ", "          east: \\tab "), f(m.U_wand_o, "0.00"), kWK);
    wert(s("          West: \\tab ", "          west: \\tab "), f(m.U_wand_w, "0.00"), kWK);
    // Only the English report adds this row, which pairs the caption taken from t.Frame4 with
    // m.alpha.
    if (en) wert("     " + rtfText(t.Frame4) + ": \\tab ", f(m.alpha, "0.00"));
    if (m.Check_Dachgeschoss != 0) {
        zeile(s("     Dach:", "     Roof:"));
        zeile(s("          Gegen: \\tab Außenluft", "          Towards: \\tab outside air"));
    } else {
        zeile(s("     Obere Geschoßdecke:", "     Upper floor:"));
        zeile(s("          Gegen: \\tab ", "          Towards: \\tab ") + rtfText(t.ogd));
    }
    // When nicht_hinterlueftet is 0, an extra row shows the checkbox caption t.cbk_hDach in the
    // value column.
    if (m.nicht_hinterlueftet == 0) zeile("\\tab " + rtfText(t.cbk_hDach));
    wert(s("          U-Wert: \\tab ", "          U value: \\tab "), f(m.U_dach, "0.00"), kWK);
    zeile(s("     Untere Geschoßdecke:", "     Lower floor:"));
    zeile(s("          Gegen: \\tab ", "          Towards: \\tab ") + rtfText(t.ugd));
    wert(s("          U-Wert: \\tab ", "          U value: \\tab "), f(m.U_boden, "0.00"), kWK);
    zeile(s("     Tür (Nordfassade):", "     Door (north facade):"));
    wert(s("          Fläche: \\tab ", "          Area: \\tab "), f(m.A_tuer, "0.0"), " m²");
    wert(s("          U-Wert: \\tab ", "          U value: \\tab "), f(m.U_tuer, "0.00"), kWK);
    // The thermal-bridge label is German in both languages.
    const std::string wb = "     Wärmebrücken: \\tab ";
    // The thermal-bridge row is chosen by exact float comparison. The literals are rounded with
    // sng so that they match a float field holding 0.1 or 0.05. Any other value of dU_WB prints no
    // thermal-bridge row.
    if (m.dU_WB == 0.0f)
        zeile(wb + rtfText(t.Waermebruecken_opt[1]));
    else if (m.dU_WB == sng(0.1))
        umbruch(wb, t.Waermebruecken_opt[2] + " " + t.Label4);
    else if (m.dU_WB == sng(0.05))
        umbruch(wb, t.Waermebruecken_opt[3] + " " + t.Label5);
    zeile("");

    // Use of the building.
    zeile(s("\\fs30\\ul Gebäude: \\plain\\fs20 ", "\\fs30\\ul Building: \\plain\\fs20 "));
    zeile("\\pard\\tx4300 ");
    wert(s("     Soll-Raumlufttemperatur: \\tab ", "     Interior temperature: \\tab "), f(m.Ti, "0.0"), " °C");
    wert(s("     Überwärmung ab einer Raumlufttemperatur über: \\tab ", "     Limit of overheating: \\tab "),
         f(m.T_ueber, "0.0"), " °C");
    zeile(s("     Lüftung:", "     Ventilation:"));
    wert(s("          Freie Lüftung (infiltration): \\tab ", "          Natural ventilation (infiltration): \\tab "),
         f(m.n_inf, "0.00"), " 1/h");
    wert(s("          Mechanische Lüftung: \\tab ", "          Mechanical ventilation: \\tab "), f(m.n_mech, "0.00"),
         " 1/h");
    // eta_WRG is a fraction and is printed as whole percent. For example, 0.8 gives "80 %".
    wert(s("          Wärmerückgewinnung (nur mech. Lüftung): \\tab ",
           "          Heat recovery (only mech. ventilation): \\tab "),
         fs(static_cast<double>(m.eta_WRG) * 100, "0"), " %");
    if (en)
        wert("     " + rtfText(t.Frame9) + ": \\tab ", f(m.Klimaeffizienz, "0.0"),
             " kWh{\\sub cool} / kWh{\\sub electr}");
    wert(s("     Interne Gewinne: \\tab ", "     Internal gains: \\tab "), f(m.qi, "0.0"), kU);
    zeile(s("     Art der Außenwände: \\tab ", "     Kind of outdoor walls: \\tab ") + rtfText(t.Aussenwandart));
    zeile(s("     Art der Innenwände: \\tab ", "     Kind of indoor walls: \\tab ") + rtfText(t.Innenwandart));
    // The row appears when the four flags sum to at most 3. The loop then lists each facade whose
    // flag is 0, in the order north, south, east, west, joined by ", ". For example, aw_s = 0 and
    // aw_w = 0 give "Süd, West".
    if (4 - (m.aw_n + m.aw_w + m.aw_s + m.aw_o) >= 1) {
        std::string z = s("     Wände, die an eine beheizte Zone grenzen: \\tab ",
                          "     Walls towards another heated area: \\tab ");
        const struct {
            int16_t aw;
            const char *de, *e;
        } wand[] = {{m.aw_n, "Nord", "north"}, {m.aw_s, "Süd", "south"}, {m.aw_o, "Ost", "east"},
                    {m.aw_w, "West", "west"}};
        bool erste = true;
        for (const auto& w : wand) {
            if (w.aw != 0) continue;
            if (!erste) z += ", ";
            z += s(w.de, w.e);
            erste = false;
        }
        zeile(z);
    }
    zeile("");

    // Climate.
    zeile(s("\\fs30\\ul Klima: \\plain\\fs20", "\\fs30\\ul Climate: \\plain\\fs20"));
    zeile("\\pard\\tx4300");
    const char* station = s("     Klimastation: \\tab ", "     Climate station: \\tab ");
    // With Option1 the list index is turned into a region number 1 to 12 and printed as a two-part
    // name, whose second line appears only when it is not empty. An index outside that range falls
    // back to the chosen station.
    if (t.Option1) {
        const int region = t.Klimaregionwahl_index + 1;
        if (region >= 1 && region <= 12) {
            const auto name = Klimaregion_Name(region);
            zeile(s("     Klimaregion: \\tab ", "     Climatic region: \\tab ") + name.first);
            if (!name.second.empty()) zeile(" \\tab " + name.second);
        } else {
            zeile(station + rtfText(t.gewaehlteStation()));
        }
    }
    // Option2 and Option3 both print the chosen station. Because this test does not depend on
    // Option1, two options set together would print two climate lines.
    if (t.Option2 || t.Option3) zeile(station + rtfText(t.gewaehlteStation()));
    zeile("");

    // Windows, facade by facade.
    zeile(s("\\fs30\\ul Fenster: \\plain\\fs20", "\\fs30\\ul Windows: \\plain\\fs20"));
    zeile("\\pard\\tx4300");
    // One table row per facade, in the order north, south, east, west. typ is a reference into t,
    // valid while this page is written. The loop prints nine lines per facade from it.
    const struct {
        const char *de, *e, *flaeche_e;
        float Af;
        int16_t anteil;
        const std::string& typ;
        float Ug, Uf, g, ra, versch;
    } fassade[] = {
        {"     Nord:", "     North:", "          Windows area: \\tab ", m.Af_n, m.fn, t.fenstern_typ, m.Ug_n, m.Uf_n,
         m.g_n, m.ra_n, m.versch_n},
        {"     Süd:", "     South:", "          Window area: \\tab ", m.Af_s, m.fs, t.fensters_typ, m.Ug_s, m.Uf_s,
         m.g_s, m.ra_s, m.versch_s},
        {"     Ost:", "     East:", "          Window area: \\tab ", m.Af_o, m.fo, t.fenstero_typ, m.Ug_o, m.Uf_o,
         m.g_o, m.ra_o, m.versch_o},
        {"     West:", "     West:", "          Window area: \\tab ", m.Af_w, m.fw, t.fensterw_typ, m.Ug_w, m.Uf_w,
         m.g_w, m.ra_w, m.versch_w},
    };
    for (const auto& fa : fassade) {
        zeile(s(fa.de, fa.e));
        wert(s("          Fensterfläche: \\tab ", fa.flaeche_e), f(fa.Af, "0.0"), " m²");
        // fn and the other shares are whole numbers cast to double and printed with one decimal.
        // For example, 30 gives "30.0 %".
        wert(s("          Fensteranteil der Fassade: \\tab ", "          Fraction of windows area at the facade: \\tab "),
             f(static_cast<double>(fa.anteil), "0.0"), " %");
        zeile(s("          Fensterart: \\tab ", "          Kind of windows: \\tab ") + rtfText(fa.typ));
        wert(s("          U-Wert Glas: \\tab ", "          U value glazing: \\tab "), f(fa.Ug, "0.00"), kWK);
        wert(s("          U-Wert Rahmen: \\tab ", "          U value frame: \\tab "), f(fa.Uf, "0.00"), kWK);
        wert(s("          g-Wert Verglasung: \\tab ", "          g value glazing: \\tab "), f(fa.g, "0.00"));
        wert(s("          Rahmenanteil: \\tab ", "          Fraction of frame: \\tab "),
             fs(static_cast<double>(fa.ra) * 100, "0.0"), " %");
        wert(s("          Verschattung: \\tab ", "          Shading: \\tab "),
             fs(static_cast<double>(fa.versch) * 100, "0.0"), " %");
    }
    zeile("");

    // Heating system: the texts the energy window shows for the chosen system.
    zeile(s("\\fs30\\ul Energie: \\plain\\fs20", "\\fs30\\ul Energy: \\plain\\fs20"));
    zeile("\\pard\\tx4300");
    // The system table is indexed 1 to 9. Any other Anlage falls back to an empty Anlagentyp, and
    // Uebergabe outside 1 to 2 or Energietraeger outside 1 to 4 fall back to an empty text. In
    // those cases umbruch prints the label alone.
    const Arr<Anlagentyp, 1, 9> anlagen = Anlagentabelle(m.Sprache);
    const bool gueltig = m.Anlage >= 1 && m.Anlage <= 9;
    const Anlagentyp leer;
    const Anlagentyp& a = gueltig ? anlagen(m.Anlage) : leer;
    const std::string keins;
    umbruch(s("     Heizungssystem: \\tab ", "     Heating system: \\tab "), a.System);
    umbruch(s("     Wärmeübergabe / Systemtemperatur: \\tab ", "     Heat transfer / system temperature: \\tab "),
            m.Uebergabe >= 1 && m.Uebergabe <= 2 ? a.Uebergaben[m.Uebergabe] : keins);
    umbruch(s("     Energieträger: \\tab ", "     Source of energy: \\tab "),
            m.Energietraeger >= 1 && m.Energietraeger <= 4 ? a.Traeger[m.Energietraeger] : keins);
    zeile("");
}

// --- Page 2: overview ---

void Report::seite2() {
    titel("Ausgabe: Übersicht", "Output: Overview");
    zeile(s("\\fs30\\ul Heizwärme- und Kühlbedarf: \\plain\\fs20", "\\fs30\\ul Heat energy and cooling demand: \\plain\\fs20"));
    zeile("\\pard\\tx1800\\tx5100");
    zeile(s(" \\tab Heizwärmebedarf \\tab Kühlbedarf", " \\tab Heat energy demand \\tab Cooling demand"));
    zeile(" \\tab in kWh/m² \\tab in kWh/m²");
    zeile(kRegel);
    zeile(" ");
    // The year sum is accumulated in float with sng after every month, then divided by A_N like
    // the monthly cells. For example, Qh = 1500 kWh over A_N = 150 m² prints 10.0.
    float qh = 0;
    for (int i = 1; i <= 12; ++i) {
        const Monatswerte& mo = m.Monate(i);
        zeile("     " + mo.Name + "\\tab " + fs(static_cast<double>(mo.Qh) / m.A_N, "0.0") + "\\tab " +
              f(Kuehlenergie_Monat(m, i).qk, "0.0"));
        qh = sng(static_cast<double>(qh) + mo.Qh);
    }
    zeile(kRegel);
    zeile(" ");
    zeile(s("     Jahressumme", "     Yearly sum") + std::string("\\tab ") + fs(static_cast<double>(qh) / m.A_N, "0.0") +
          "\\tab " + f(Kuehlenergie_Jahr(m).qk, "0.0"));
    zeile(" ");
    zeile(" ");
    zeile(s("\\fs30\\ul Heiz- und Kühlstunden: \\plain\\fs20", "\\fs30\\ul Heating and cooling hours: \\plain\\fs20"));
    zeile("\\pard\\tx1800\\tx4000\\tx6200");
    zeile(s(" \\tab Heizstunden \\tab Nullenergiestunden \\tab Kühlstunden",
            " \\tab Heating hours \\tab Zero energy hours \\tab Cooling hours"));
    zeile(s(" \\tab in Stunden \\tab in Stunden \\tab in Stunden", " \\tab in hours \\tab in hours \\tab in hours"));
    zeile(kRegel);
    zeile(" ");
    // The hour counters are summed in 16-bit integers, in the same type as the month fields.
    int16_t heiz = 0, null = 0, ueber = 0;
    for (int i = 1; i <= 12; ++i) {
        const Monatswerte& mo = m.Monate(i);
        zeile("     " + mo.Name + "\\tab" + anzahl(mo.Std_heiz) + "\\tab" + anzahl(mo.Std_null) + "\\tab" +
              anzahl(mo.Std_ueber));
        heiz = static_cast<int16_t>(heiz + mo.Std_heiz);
        null = static_cast<int16_t>(null + mo.Std_null);
        ueber = static_cast<int16_t>(ueber + mo.Std_ueber);
    }
    zeile(kRegel);
    zeile(" ");
    zeile(s("     Summe (in Std.)", "     Sum (in hours)") + std::string("\\tab") + anzahl(heiz) + "\\tab" +
          anzahl(null) + "\\tab" + anzahl(ueber));
    // Dividing by 87.6 turns hours into percent of 8760 hours. For example, 4380 heating hours
    // print 50.0.
    zeile(s("     Summe (in %)", "     Sum (in %)") + std::string("\\tab ") + f(heiz / 87.6, "0.0") + "\\tab " +
          f(null / 87.6, "0.0") + "\\tab " + f(ueber / 87.6, "0.0"));
}

// --- Page 3: climate and building data ---

void Report::seite3() {
    titel("Ausgabe: Klima- und Gebäudedaten", "Output: Climate and building data");
    zeile(s("\\fs30\\ul Klimadaten: \\plain\\fs20", "\\fs30\\ul Climate data: \\plain\\fs20"));
    zeile("\\pard\\tx1800\\tx4000\\tx6200");
    zeile(s(" \\tab Mitteltemperatur \\tab Temperaturmaximum \\tab Temperaturminimum",
            " \\tab Mean temperature \\tab Maximum temperature \\tab Minimum temperature"));
    zeile(" \\tab in °C \\tab in °C \\tab in °C");
    zeile(kRegel);
    zeile(" ");
    // jahr gets every hour's temperature divided by 8760, so after all months it is the mean over
    // 8760 hours when the month days add up to a 365-day year.
    float jahr = 0;
    for (int mo = 1; mo <= 12; ++mo) {
        // The maximum starts at -1000 and the minimum at 1000, so the first hour's Ta replaces
        // both. The mean adds T divided by the month's hours, for example 744 for 31 days.
        float mittel = 0, maxi = -1000, mini = 1000;
        const int tage = m.Monate(mo).Tage;
        const double stunden = tage * 24;
        for (int d = 1; d <= tage; ++d)
            for (int h = 1; h <= 24; ++h) {
                const float T = m.Wetter(mo, d, h).Ta;
                if (T > maxi) maxi = T;
                if (T < mini) mini = T;
                // Each addition is rounded to float with sng, so the sums match single-precision
                // accumulation.
                mittel = sng(mittel + T / stunden);
                jahr = sng(jahr + T / 8760.0);
            }
        zeile("     " + monat(mo) + "\\tab " + f(mittel, "0.0") + "\\tab " + f(maxi, "0.0") + "\\tab " +
              f(mini, "0.0"));
    }
    zeile(kRegel);
    zeile(" ");
    zeile(s("     Jahresmittel \\tab ", "     Yearly mean \\tab ") + f(jahr, "0.0"));
    zeile(" ");
    zeile(" ");
    zeile(s("\\fs30\\ul Gebäudedaten: \\plain\\fs20", "\\fs30\\ul Building data: \\plain\\fs20"));
    zeile("\\pard\\tx4300 ");
    // The building values are already formatted captions taken from other windows. They are only
    // escaped with rtfText and framed with a label and a unit in the report's language.
    const struct {
        const char *de, *e;
        const std::string& wert;
        const char *nach_de, *nach_e;
    } zeilen[] = {
        {"     Mittlerer U-Wert: \\tab ", "     Mean U value: \\tab ", t.anz_Umittel, kWK, kWK},
        {"     Spezifische Transmissionsverluste: \\tab ", "     Specific transmission losses: \\tab ", t.anz_Tspez,
         " W/K", " W/K"},
        {"     Spezifische Lüftungsverluste: \\tab ", "     Specific ventilation losses: \\tab ", t.anz_Vspez, " W/K",
         " W/K"},
        {"     Summe spezifische Verluste: \\tab ", "     Sum specific losses: \\tab ", t.anz_TVspez, " W/K", " W/K"},
        {"     Thermische Trägheit: \\tab ", "     Thermal inertia: \\tab ", t.anz_tau, " Stunden", " hours"},
        {"     Maximale Heizlast: \\tab ", "     Maximum heating load: \\tab ", t.anz_Heizlast, " kW", " kW"},
        {"     Maximale spezifische Heizlast: \\tab ", "     Maximum specific heating load: \\tab ",
         t.anz_heizlast_spez, " W/m²", " W/m²"},
        {"     Maximale Kühllast: \\tab ", "     Maximum cooling load: \\tab ", t.anz_kuehllast, " kW", " kW"},
        {"     Maximale spezifische Kühllast: \\tab ", "     Maximum specific cooling load: \\tab ",
         t.anz_kuehllast_spez, " W/m²", " W/m²"},
        {"     Heizgrenztemperatur: \\tab ", "     Limit temperature for heating: \\tab ", t.anz_Heizgrenztemp, "°C",
         "°C"},
        {"     Effektive Heiztage: \\tab ", "     Effective heating days: \\tab ", t.anz_Heiztage, " Tage", " days"},
    };
    for (const auto& z : zeilen) zeile(s(z.de, z.e) + rtfText(z.wert) + s(z.nach_de, z.nach_e));
}

// --- Page 4: heat balance ---

void Report::seite4() {
    titel("Ausgabe: Wärmebilanz", "Output: Heat balance");
    const char* kopf1 = s(" \\tab Tramsmis- \\tab Lüftungs- \\tab Interne \\tab Solare \\tab Nutzungs- \\tab Heizwärme-",
                          " \\tab Transm. \\tab Ventil. \\tab Internal \\tab Solar \\tab Usability \\tab Heat energy");
    const char* kopf2 = s(" \\tab sionsverl. \\tab verluste \\tab Gewinne \\tab Gewinne \\tab faktor \\tab bedarf",
                          " \\tab losses \\tab losses \\tab Gains \\tab Gains \\tab factor \\tab demand");
    const char* tabs = "\\pard\\tx1800\\tx2900\\tx4000\\tx5100\\tx6200\\tx7300";
    const std::string jahr = s("     Jahressumme \\tab ", "     Yearly sum \\tab ");
    // Both tables: the specific one divides the month fields by A_N.
    for (int absolut = 0; absolut <= 1; ++absolut) {
        if (!absolut) {
            zeile(s("\\fs30\\ul Spezifisch (pro m² Nutzfläche): \\plain\\fs20",
                    "\\fs30\\ul Specific (per m² useful area): \\plain\\fs20"));
            zeile(tabs);
            zeile(" ");
        } else {
            zeile(s("\\fs30\\ul Absolut (gesamtes Gebäude): \\plain\\fs20",
                    "\\fs30\\ul Absolute (total building): \\plain\\fs20"));
            zeile(tabs);
        }
        zeile(kopf1);
        zeile(kopf2);
        zeile(absolut ? " \\tab in kWh \\tab in kWh \\tab in kWh \\tab in kWh \\tab \\tab in kWh"
                      : " \\tab in kWh/m² \\tab in kWh/m² \\tab in kWh/m² \\tab in kWh/m² \\tab \\tab in kWh/m²");
        zeile(kRegel);
        zeile(" ");
        // In the absolute table a value is rounded to whole kWh. In the specific table it is
        // divided by A_N and shown with one decimal; for example, Qtr = 3000 kWh over 150 m² gives
        // 20.0. The usability factor eta is never divided.
        auto wertAus = [&](float v) {
            return absolut ? f(v, "0") : fs(static_cast<double>(v) / m.A_N, "0.0");
        };
        for (int i = 1; i <= 12; ++i) {
            const Monatswerte& mo = m.Monate(i);
            zeile("     " + mo.Name + "\\tab " + wertAus(mo.Qtr) + "\\tab " + wertAus(mo.Qinf) + "\\tab " +
                  wertAus(mo.Qi) + "\\tab " + wertAus(mo.Qsol) + "\\tab " + f(mo.eta, "0.00") + "\\tab " +
                  wertAus(mo.Qh));
        }
        zeile(kRegel);
        zeile(" ");
        // The year rows are not summed here. They come from the model's stored year fields, qtrs
        // and the others for the specific table and Qtr_Jahr and the others for the absolute one.
        // "\tab  \tab" leaves the usability column empty.
        if (!absolut) {
            zeile(jahr + f(m.qtrs, "0.0") + "\\tab " + f(m.qinfs, "0.0") + "\\tab " + f(m.qis, "0.0") + "\\tab " +
                  f(m.qsols, "0.0") + "\\tab  \\tab " + f(m.qh_s, "0.0"));
            zeile(" ");
            zeile(" ");
        } else {
            zeile(jahr + f(m.Qtr_Jahr, "0") + "\\tab " + f(m.Qinf_Jahr, "0") + "\\tab " + f(m.Qi_Jahr, "0") +
                  "\\tab " + f(m.Qsol_Jahr, "0") + "\\tab  \\tab " + f(m.Qh_Jahr, "0"));
        }
    }
}

// --- Page 5: cooling balance ---

void Report::seite5() {
    // Cooling table: specific and absolute demand, mean overheating hours per day and cooling
    // degree hours, month by month, then the year.
    titel("Ausgabe: Kühlbilanz", "Output: Cooling balance");
    zeile(s("\\fs30\\ul Kühlbedarf und Überwärmung: \\plain\\fs20", "\\fs30\\ul Cooling demand and overheating: \\plain\\fs20"));
    zeile("\\pard\\tx1800\\tx3450\\tx5100\\tx6750");
    zeile(" ");
    zeile(s(" \\tab Kühlbedarf \\tab Kühlbedarf \\tab Durchschnittliche \\tab Kühlgradstunden",
            " \\tab Cooling demand \\tab Cooling demand \\tab Mean \\tab Cooling degree"));
    zeile(s(" \\tab spezifisch \\tab absolut \\tab Überwärmung", " \\tab specific \\tab absolute \\tab overheating \\tab hours"));
    zeile(s(" \\tab in kWh/m² \\tab in kWh \\tab in Stunden/Tag \\tab in Kh",
            " \\tab in kWh/m² \\tab in kWh \\tab in hours/day \\tab in Kh"));
    zeile(kRegel);
    zeile(" ");
    for (int i = 1; i <= 12; ++i) {
        const Monatswerte& mo = m.Monate(i);
        // The mean overheating is Std_ueber divided by the month's days. For example, 62 hours in
        // a 31-day month give 2.0 hours a day. The specific demand comes from Kuehlenergie_Monat,
        // and the absolute demand from the month field Qk.
        zeile("     " + mo.Name + "\\tab " + f(Kuehlenergie_Monat(m, i).qk, "0.0") + "\\tab " + f(mo.Qk, "0") +
              "\\tab " + f(static_cast<double>(mo.Std_ueber) / mo.Tage, "0.0") + "\\tab " + f(mo.Kh, "0.0"));
    }
    zeile(kRegel);
    zeile(" ");
    // The year's sums as the cooling window shows them.
    zeile(s("     Jahressumme", "     Yearly sum") + std::string("\\tab ") + f(Kuehlenergie_Jahr(m).qk, "0.0") +
          "\\tab " + f(Qk_Jahr(m), "0") + "\\tab \\tab " +
          f(kuehlwerte(m, Kuehlpaar::Kuehlgradstunden).jahr, "0.0"));
}

// --- Page 6: end and primary energy of heating ---

void Report::seite6() {
    // The carrier name heads two table columns, so it is escaped once here and reused in both.
    const std::string traeger = rtfText(Traeger_Name(m));
    // The electric systems, for which the energy window hides its separate electricity rows.
    const bool strom = !Energie_Anzeige(m).stromZeilenSichtbar;
    titel("Ausgabe: Primär- und Endenergiebedarf Heizung", "Output: Primary and end energy demand for heating");
    zeile(s("\\fs30\\ul Energiebedarf der Heizungsanlage: \\plain\\fs20",
            "\\fs30\\ul Energy demand of the heating system: \\plain\\fs20"));
    zeile("");
    zeile("\\pard\\tx4300 ");
    // An entry with an empty label becomes an empty paragraph, and a heading is indented by einzug
    // blanks with no value. Any other entry gets a tab, its preformatted value and, when einheit
    // is set, the unit kWh/(m² a).
    for (const Energiezeile& z : Heizenergie_Zeilen(m, en)) {
        if (z.label.empty()) {
            zeile("");
        } else if (z.ueberschrift) {
            zeile(std::string(static_cast<size_t>(z.einzug), ' ') + rtfText(z.label));
        } else {
            wert(std::string(static_cast<size_t>(z.einzug), ' ') + rtfText(z.label) + " \\tab ", z.wert,
                 z.einheit ? kU : "");
        }
    }

    // The monthly table: each month's share of the annual heating demand times the year's values.
    const float HE = sng(static_cast<double>(m.q_HE_Strom) + m.q_HE_E);
    const float PE = sng(static_cast<double>(m.q_PE_Strom) + m.q_PE_E);
    const char* einheiten = " \\tab in kWh/m² \\tab in kWh/m² \\tab in kWh/m² \\tab in kWh/m² \\tab in kWh/m² \\tab in kWh/m²";
    const std::string jahr = s("     Jahressumme", "     Yearly sum");
    if (!strom) {
        zeile("\\pard\\tx1800\\tx2900\\tx4000\\tx5100\\tx6200\\tx7300");
        zeile(" ");
        zeile(s(" \\tab Endenergie- \\tab Endenergie- \\tab Endenergie- \\tab Primärener- \\tab Primärener- \\tab Primärener-",
                " \\tab End energy \\tab End energy \\tab End energy \\tab Primary \\tab Primary \\tab Primary "));
        zeile(s(" \\tab bedarf \\tab bedarf \\tab bedarf \\tab giebedarf \\tab giebedarf \\tab giebedarf",
                " \\tab demand \\tab demand \\tab demand \\tab demand \\tab demand \\tab demand"));
        zeile(" \\tab " + traeger + s(" \\tab Strom \\tab gesamt \\tab ", " \\tab electricity \\tab total \\tab ") +
              traeger + s(" \\tab Strom \\tab gesamt", " \\tab electricity \\tab total"));
        zeile(einheiten);
        zeile(kRegel);
        zeile(" ");
        const float werte[6] = {m.q_HE_E, m.q_HE_Strom, HE, m.q_PE_E, m.q_PE_Strom, PE};
        for (int i = 1; i <= 12; ++i) {
            std::string z = "     " + monat(i);
            // When the specific heating demand qh_s is 0, every share is 0 and Monatsanteil is not
            // called. Otherwise each cell is the share times the year value; for example, a share
            // of 0.2 times 45 gives 9.0. The six columns run carrier, electricity and total, first
            // for end energy, then for primary energy.
            const double anteil = m.qh_s == 0 ? 0.0 : Monatsanteil(m, i);
            for (float w : werte) z += "\\tab " + fs(anteil * w, "0.0");
            zeile(z);
        }
        zeile(kRegel);
        zeile(" ");
        std::string z = jahr;
        for (float w : werte) z += "\\tab " + f(w, "0.0");
        zeile(z);
    } else {
        // For electric systems only the summed HE and PE columns are shown, split by the same
        // monthly shares.
        zeile("\\pard\\tx1800\\tx5100");
        zeile(" ");
        zeile(s(" \\tab Endenergiebedarf \\tab Primärenergiebedarf", " \\tab End energy demand \\tab Primary energy demand"));
        zeile(s(" \\tab Strom \\tab Strom", " \\tab electricity \\tab electricity"));
        zeile(" \\tab in kWh/m² \\tab in kWh/m²");
        zeile(kRegel);
        zeile(" ");
        for (int i = 1; i <= 12; ++i) {
            if (m.qh_s == 0) {
                zeile("     " + monat(i) + "\\tab " + f(0.0f, "0.0") + "\\tab " + f(0.0f, "0.0"));
            } else {
                const double anteil = Monatsanteil(m, i);
                zeile("     " + monat(i) + "\\tab " + fs(anteil * HE, "0.0") + " \\tab " + fs(anteil * PE, "0.0"));
            }
        }
        zeile(kRegel);
        zeile(" ");
        zeile(jahr + "\\tab " + f(HE, "0.0") + "\\tab " + f(PE, "0.0"));
    }
}

// --- Page 7: end and primary energy of cooling ---

void Report::seite7() {
    titel("Ausgabe: Primär- und Endenergiebedarf Kühlung", "Output: Primary and end energy demand for cooling");
    zeile(s("\\fs30\\ul Energiebedarf der Kühlanlage: \\plain\\fs20", "\\fs30\\ul Energy demand of the cooling system: \\plain\\fs20"));
    zeile("");
    zeile("\\pard\\tx4300 ");
    wert(s("     Effizienzfaktor der Klimaanlage: \\tab ", "     Efficiency factor of the air conditioning: \\tab "),
         f(m.Klimaeffizienz, "0.0"), s(" kWh Kühlung/ kWh Strom", " kWh cooling/ kWh electricity"));
    zeile("");
    zeile("\\pard\\tx1800\\tx4000\\tx6200");
    zeile(" ");
    zeile(s(" \\tab Kühlbedarf \\tab Kühlenergiebedarf \\tab Primärenergiebedarf",
            " \\tab Cooling demand \\tab End energy demand for cooling \\tab Primary energy demand"));
    zeile(" \\tab in kWh/m² \\tab in kWh/m² \\tab in kWh/m²");
    zeile(kRegel);
    zeile(" ");
    // Prints one row of a Kuehlenergie record: cooling demand qk, end energy e and primary energy
    // p. The twelve months and the year use the same layout.
    auto reihe = [&](const std::string& anfang, const Kuehlenergie& k) {
        zeile(anfang + "\\tab " + f(k.qk, "0.0") + "\\tab " + f(k.e, "0.0") + "\\tab " + f(k.p, "0.0"));
    };
    for (int i = 1; i <= 12; ++i) reihe("     " + monat(i), Kuehlenergie_Monat(m, i));
    zeile(kRegel);
    zeile(" ");
    reihe(s("     Jahressumme", "     Yearly sum"), Kuehlenergie_Jahr(m));
}

}  // namespace

// Takes the carrier caption of the energy window and drops its last character. An empty caption
// stays empty.
std::string Traeger_Name(const Model& m) {
    std::string name = Energie_Anzeige(m).Label27;
    if (!name.empty()) name.pop_back();
    return name;
}

// Builds the label/value rows of the energy window for page 6. Each entry gives an indent, a
// label, a preformatted value and two flags. {} is an entry with an empty label, which seite6
// prints as an empty paragraph.
std::vector<Energiezeile> Heizenergie_Zeilen(const Model& m, bool en) {
    const EnergieAnzeige e = Energie_Anzeige(m);
    const std::string traeger = Traeger_Name(m);
    // The energy window hides its separate electricity rows exactly for electric heating.
    const bool strom = !e.stromZeilenSichtbar;
    auto s = [en](const char* de, const char* eng) { return std::string(en ? eng : de); };
    std::vector<Energiezeile> z = {
        {5, s("Wärme:", "Heat:"), "", false, true},
        {10, s("Heizwärmebedarf:", "Heat energy demand:"), e.anz_qhs_sum, true},
        {10, s("Verluste bei der Wärmespeicherung:", "Losses of the heat storage:"), e.anz_q_s, true},
        {10, s("Wärmeverluste bei der Verteilung:", "Heat losses from the distribution:"), e.anz_q_d, true},
        {10, s("Verluste bei der Übergabe an die Räume:", "Looses at the transmission to the rooms:"), e.anz_q_ce, true},
        {10, s("Aufwandszahl der Wärmeerzeugung:", "Expense number of heat generation:"), e.anz_e_g, false},
        {},
        {10, s("Endenergiebedarf ", "End energy demand ") + traeger + ":", e.anz_q_HE_Energietraeger, true},
    };
    // Non-electric systems list the carrier's primary energy factor and demand within the carrier
    // block. Electric systems show the same two values at the end instead, under electricity
    // labels at indent 5.
    if (!strom) {
        z.push_back({10, s("Primärenergiefaktor ", "Primary energy factor ") + traeger + ":",
                     e.anz_Primaerenergiefaktor_Energietraeger, false});
        z.push_back({10, s("Primärenergiebedarf ", "Primary energy demand ") + traeger + ":", e.anz_q_PE_Energietraeger,
                     true});
    }
    z.push_back({});
    z.push_back({5, s("Hilfsenergie (Strom):", "Auxiliary energy (electricity):"), "", false, true});
    z.push_back({10, s("Hilfsenergiebedarf zur Wärmeerzeugung:", "Auxiliary energy for heat generation:"), e.anz_q_g_he, true});
    z.push_back({10, s("Hilfsenergiebedarf zur Wärmespeicherung:", "Auxiliary energy for heat storage:"), e.anz_q_s_he, true});
    z.push_back({10, s("Hilfsenergiebedarf zur Wärmeverteilung:", "Auxiliary energy for heat distribution:"), e.anz_q_d_he, true});
    z.push_back({});
    z.push_back({10, s("Endenergiebedarf Hilfsenergie (Strom):", "End energy demand auxiliary energy (electricity):"),
                 e.anz_q_HE_Strom, true});
    if (!strom) {
        z.push_back({10, s("Primärenergiefaktor Strom:", "Primary energy factor electricity:"),
                     e.anz_Primaerenergiefaktor_Strom, false});
        z.push_back({10, s("Primärenergiebedarf Hilfsenergie (Strom):", "Primary energy demand auxiliary energy (electricity):"),
                     e.anz_q_PE_Strom, true});
    } else {
        z.push_back({});
        z.push_back({5, s("Primärenergiefaktor Strom:", "Primary energy factor electricity:"),
                     e.anz_Primaerenergiefaktor_Energietraeger, false});
        z.push_back({5, s("Primärenergiebedarf Strom:", "Primary energy demand electricity:"), e.anz_q_PE_Energietraeger,
                     true});
    }
    z.push_back({});
    return z;
}

// Escapes the three RTF special characters with a backslash. For example, "a{b}\c" becomes
// "a\{b\}\\c". Every other byte, including multi-byte UTF-8, passes unchanged to
// report_dateiinhalt.
std::string rtfText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// A text narrower than grenze stays one piece. A wider text is cut after every '-' and ' ', with
// the separator kept in the piece. Then neighbouring pieces are merged greedily while their joined
// width stays under grenze. A piece that alone is too wide remains a line of its own.
std::vector<std::string> Zeilenumbruch(const std::string& text, int grenze, const Textbreite& breite) {
    std::vector<std::string> z;
    if (breite(text) < grenze) {
        z.push_back(text);
        return z;
    }
    size_t anfang = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' || text[i] == ' ') {
            z.push_back(text.substr(anfang, i + 1 - anfang));
            anfang = i + 1;
        }
    }
    z.push_back(text.substr(anfang));
    auto beginntMit = [](const std::string& s, const char* w) { return s.rfind(w, 0) == 0; };
    size_t i = 0;
    // i advances only when a merge would be too wide, so one line can absorb several following
    // pieces. After a merge the same a is tried again with the new neighbour.
    while (z.size() >= 2 && i <= z.size() - 2) {
        std::string& a = z[i];
        const std::string& b = z[i + 1];
        if (breite(a + b) < grenze) {
            // The pieces "Ballungs-", " " and "gebiete" first merge into "Ballungs- ". Since that
            // ends in "- ", the hyphen and blank are dropped when "gebiete" is added, giving
            // "Ballungsgebiete". Before "und" or "sowie" the hyphen stays, as in "Nord- und".
            const bool trennung = a.size() >= 2 && a.compare(a.size() - 2, 2, "- ") == 0;
            if (trennung && !beginntMit(b, "und") && !beginntMit(b, "sowie")) a.resize(a.size() - 2);
            a += b;
            z.erase(z.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    return z;
}

// Region 1 to 12 maps to a first line and an optional second line, each starting with a blank. Any
// other number gives two empty strings.
std::pair<std::string, std::string> Klimaregion_Name(int region) {
    static const char* const teile[12][2] = {
        {" Nord- und Ostseeküste,", " nördliches Schleswig-Holstein"},
        {" Nord- und Westdeutsches Tiefland", ""},
        {" Ruhrgebiet und weitere Ballungs-", " gebiete des Flachlandes"},
        {" Nördliche und westliche Mittel-", " gebirge ohne Hochlagen"},
        {" Franken und nördliches", " Baden-Würtemberg"},
        {" Nördlicher Oberrheingraben", ""},
        {" Südlicher Oberrheingraben", ""},
        {" Donaubecken und Alpenvorland", " bis ca. 600m Höhe"},
        {" Alpenvorland (ca. 600-1000m Höhe),", " nordwestl. Schwarzwald"},
        {" Schwarzwald, Schwäbische", " und Fränkische Alb"},
        {" Hochlagen der nördlichen ", " und westlichen Mittelgebirge"},
        {" Bodensee mit Umgebung", ""},
    };
    if (region < 1 || region > 12) return {};
    return {teile[region - 1][0], teile[region - 1][1]};
}

// seite 0 runs all seven pages with "\page" between them but not after the seventh, and 1 to 7
// runs that page alone. Any other value yields only the header and the closing brace.
std::string report_bauen(const Model& m, const ReportFremdtexte& t, int seite, const Textbreite& breite,
                         bool englisch) {
    Report r(m, t, breite, englisch);
    void (Report::*seiten[7])() = {&Report::seite1, &Report::seite2, &Report::seite3, &Report::seite4,
                                   &Report::seite5, &Report::seite6, &Report::seite7};
    for (int p = 1; p <= 7; ++p) {
        if (seite == 0 || seite == p) (r.*seiten[p - 1])();
        if (seite == 0 && p < 7) r.zeile("\\page");
    }
    r.text += "}";
    return std::move(r.text);
}

// The German and English entry points differ only in the language flag passed to report_bauen.
std::string report_schreiben(const Model& m, const ReportFremdtexte& t, int seite, const Textbreite& breite) {
    return report_bauen(m, t, seite, breite, false);
}

std::string report_schreiben_englisch(const Model& m, const ReportFremdtexte& t, int seite,
                                      const Textbreite& breite) {
    return report_bauen(m, t, seite, breite, true);
}

std::string report_dateiinhalt(const std::string& reporttext) {
    // A character beyond Windows-1252 becomes \uN? (N the signed 16-bit UTF-16 unit, '?' what
    // a reader without Unicode shows), so that no text of another window is lost.
    std::string bytes;
    bytes.reserve(reporttext.size() + 2);
    auto einheit = [&](unsigned v) {
        bytes += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(v))) + "?";
    };
    size_t i = 0;
    while (i < reporttext.size()) {
        const unsigned char c = static_cast<unsigned char>(reporttext[i]);
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // The length comes from the lead byte: 110xxxxx gives 2, 1110xxxx gives 3, 11110xxx gives
        // 4. A continuation byte or any other byte counts as a one-byte sequence. At the end of
        // the text a cut-off sequence takes only the bytes that are left.
        const size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        const std::string_view zeichen(reporttext.data() + i, std::min(len, reporttext.size() - i));
        i += zeichen.size();
        const std::string cp1252 = utf8ToCp1252(zeichen);
        if (cp1252 != "?" || len == 1 || zeichen.size() < len) {
            bytes += cp1252;
            continue;
        }
        // The lead byte contributes 5, 4 or 3 payload bits, and each continuation byte adds its
        // low 6 bits.
        char32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(zeichen[k]) & 0x3F);
        if (cp >= 0x10000) {
            einheit(0xD800 + ((cp - 0x10000) >> 10));
            einheit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            einheit(cp);
        }
    }
    bytes += "\r\n";
    return bytes;
}

// Converts the report text to file bytes and returns writeBytesAtomic's result. fehler and ursache
// are whatever that call fills in.
bool report_speichern(const std::string& pfad, const std::string& reporttext, std::string& fehler,
                      int* ursache) {
    return writeBytesAtomic(pfad, report_dateiinhalt(reporttext), fehler, ursache);
}

}  // namespace kelo
