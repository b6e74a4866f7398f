/*
 * Builds the text and the place of the pale box that explains a chart of the overview, heating,
 * cooling and energy windows. tipMonat turns a pointer's x into the month that tipText takes for
 * the charts that tipMonatlich marks as monthly, and tipGroesse gives the box's size. tipText
 * reads the month's stored values, or yearly sums, from the model and writes each one through the
 * private Zeilen helper, which appends one line per value to a title. Captions come from the
 * caller's callback, so only the labels' names appear here. tipPlatz then places the box beside
 * the pointer.
 */
#include "core/tooltips.h"

#include "core/energie.h"
#include "core/heizen.h"
#include "core/kuehlen.h"
#include "core/numbers.h"
#include "core/uebersicht.h"

namespace kelo {

namespace {

// Gathers the box's text: it starts with the title, and each call appends a carriage return, the
// caption, a colon and the number in the model's decimal sign, so lines appear in call order.
struct Zeilen {
    const Model& m;
    std::string text;

    // A value given as a Single (a stored value or a Single expression): its 7-digit form.
    void wert(const std::string& caption, float v, const std::string& einheit) {
        text += '\r' + caption + ": " + formatSingle(v, "0.0", m.Dezimalzeichen) + einheit;
    }
    // A value formed in double precision (sums over the year): its 15-digit form.
    void wertD(const std::string& caption, double v, const std::string& einheit) {
        text += '\r' + caption + ": " + formatPattern(v, "0.0", m.Dezimalzeichen, 15) + einheit;
    }
    // Prints the hours as a whole number, then their share in parentheses; the caller passes the
    // share already multiplied by 100.
    void stunden(const std::string& caption, int16_t h, double anteil) {
        text += '\r' + caption + ": " + formatPattern(h, "0", m.Dezimalzeichen) + " h  (" +
                formatPattern(anteil, "0.0", m.Dezimalzeichen, 15) + " %)";
    }
    void ueberwaermung(double proTag) {
        const std::string v = formatPattern(proTag, "0.0", m.Dezimalzeichen, 15);
        // Only the languages "d" and "e" get a line; for any other Sprache nothing is appended.
        if (m.Sprache == "d")
            text += "\rDurchschnittliche Überwärmung: " + v + " Stunden pro Tag";
        else if (m.Sprache == "e")
            text += "\rAverage time of overheating: " + v + " hours per day";
    }
};

// The year's heating demand as the sum of the months in double precision.
double Qh_Summe(const Model& m) {
    double s = 0;
    for (int i = 1; i <= 12; ++i) s += m.Monate(i).Qh;
    return s;
}

}  // namespace

// tipText reads the month's values by its month argument only for these eight charts; for every
// other chart it reads month 1 and titles the box with the year's caption.
bool tipMonatlich(TipBild b) {
    switch (b) {
    case TipBild::UebersichtMonatsbilanz:
    case TipBild::UeberGrafik:
    case TipBild::Heizbilanz:
    case TipBild::NutzungsgradMonat:
    case TipBild::KuehlbedarfMonat:
    case TipBild::KuehlGradStundenMonat:
    case TipBild::StundenProTagMonat:
    case TipBild::EnergieMonat:
        return true;
    default:
        return false;
    }
}

// A monthly chart shares its sizes with its yearly counterpart, except the cooling degree hours
// (140 against 180 pixels wide) and the energy chart, which has no yearly entry.
TipGroesse tipGroesse(TipBild b) {
    switch (b) {
    case TipBild::UebersichtMonatsbilanz:
    case TipBild::UebersichtJahrBilanz: return {50, -1, 1470};
    case TipBild::UeberGrafik:
    case TipBild::UeberJahr: return {64, -1, 750};
    case TipBild::Heizbilanz:
    case TipBild::HeizenJahrBilanz: return {94, 220, 1470};
    case TipBild::NutzungsgradMonat:
    case TipBild::NutzungsgradJahr: return {76, 280, 1470};
    case TipBild::KuehlbedarfMonat:
    case TipBild::KuehlbedarfJahr: return {36, 180, 1470};
    case TipBild::KuehlGradStundenMonat: return {36, 140, 1470};
    case TipBild::KuehlGradStundenJahr: return {36, 180, 1470};
    case TipBild::StundenProTagMonat:
    case TipBild::StundenProTagJahr: return {36, 280, 1470};
    case TipBild::EnergieMonat: return {72, -1, 1470};
    }
    return {};
}

int16_t tipMonat(double x) {
    // Column k starts at x = 33 + 24(k-1), and the added half makes a pointer inside column k
    // round to k. For x = 100: 67/24 + 0.5 = 3.29, month 3. For x = 57, the border of columns 1
    // and 2: 1.5 rounds to the even 2. For x = 345: 13.5 rounds to 14, out of range, so month 1.
    const int32_t i = roundHalfEven32((x - 30.0 - 3.0) / 24.0 + 0.5);
    return i < 1 || i > 12 ? 1 : static_cast<int16_t>(i);
}

std::string tipText(const Model& m, TipBild b, int16_t i, const TipBeschriftung& c) {
    const float AN = m.A_N;
    const std::string monatlich = " kWh / (m² " + m.Text_Monat + ")";
    const std::string jaehrlich = " kWh / (m² a)";
    // Charts that are not monthly read month 1 and never use i, so for them i needs no valid
    // month.
    const Monatswerte& mo = m.Monate(tipMonatlich(b) ? i : 1);
    Zeilen z{m, tipMonatlich(b) ? m.Text_Monat + ": " + mo.Name : m.Text_Jahresbilanz};
    // A month's value per m² is a Single quotient; a year's sum per m² a double one.
    auto proM2 = [&](float v) { return sng(v / static_cast<double>(AN)); };

    switch (b) {
    case TipBild::UebersichtMonatsbilanz:
        z.wert(c("Label9"), proM2(mo.Qh), monatlich);
        z.wert(c("Label1"), proM2(mo.Qk), monatlich);
        break;
    case TipBild::UebersichtJahrBilanz:
        // Qh_Summe and Qk_Jahr sum in double, and the quotient by A_N stays double, hence wertD
        // with 15 digits.
        z.wertD(c("Label9"), Qh_Summe(m) / AN, jaehrlich);
        z.wertD(c("Label1"), Qk_Jahr(m) / AN, jaehrlich);
        break;
    case TipBild::UeberGrafik:
    case TipBild::UeberJahr: {
        const bool jahresweise = b == TipBild::UeberJahr;
        // The yearly box replaces the month title with the language's annual-sum word.
        if (jahresweise) z.text = textJahressumme(m.Sprache);
        const Stunden h = jahresweise ? stundenJahr(m) : stundenMonat(m, i);
        // The share is taken of all hours of the period: a 31-day month has 744, so 372 heating
        // hours show as 50.0 %.
        const double stunden = jahresweise ? 8760.0 : mo.Tage * 24.0;
        z.stunden(c("Label32"), h.heiz, h.heiz / stunden * 100);
        z.stunden(c("Label01"), h.null, h.null / stunden * 100);
        z.stunden(c("Label02"), h.ueber, h.ueber / stunden * 100);
        break;
    }
    case TipBild::Heizbilanz:
        z.wert(c("Label7"), proM2(mo.Qinf), monatlich);
        z.wert(c("Label8"), proM2(mo.Qtr), monatlich);
        z.wert(c("Label21"), proM2(mo.Qsol), monatlich);
        z.wert(c("Label25"), proM2(mo.Qi), monatlich);
        z.wert(c("Label9"), proM2(mo.Qh), monatlich);
        break;
    case TipBild::HeizenJahrBilanz:
        // The yearly fields are used as stored, with no division by A_N, unlike the monthly
        // values.
        z.wert(c("Label7"), m.qinfs, jaehrlich);
        z.wert(c("Label8"), m.qtrs, jaehrlich);
        z.wert(c("Label21"), m.qsols, jaehrlich);
        z.wert(c("Label25"), m.qis, jaehrlich);
        z.wert(c("Label9"), m.qh_s, jaehrlich);
        break;
    case TipBild::NutzungsgradMonat:
        z.wert(c("Label13"), proM2(mo.Qsol), monatlich);
        // The difference of Qsol_ges and Qsol is taken in float before it is widened and divided,
        // then rounded to Single as proM2 does.
        z.wert(c("Label11"), sng(static_cast<double>(mo.Qsol_ges - mo.Qsol) / AN), monatlich);
        z.wert(c("Label12"), proM2(mo.Qi), monatlich);
        z.wert(c("Label10"), sng(static_cast<double>(mo.Qi_ges - mo.Qi) / AN), monatlich);
        break;
    case TipBild::NutzungsgradJahr: {
        const Nutzungswerte n = nutzungJahr(m);
        z.wertD(c("Label13"), n.Qsol, jaehrlich);
        z.wertD(c("Label11"), n.Qsol_ges - n.Qsol, jaehrlich);
        z.wertD(c("Label12"), n.Qi, jaehrlich);
        z.wertD(c("Label10"), n.Qi_ges - n.Qi, jaehrlich);
        break;
    }
    case TipBild::KuehlbedarfMonat:
        z.wert(c("Label10"), proM2(mo.Qk), monatlich);
        break;
    case TipBild::KuehlbedarfJahr:
        z.wertD(c("Label10"), kuehlwerte(m, Kuehlpaar::Kuehlbedarf).jahr, jaehrlich);
        break;
    case TipBild::KuehlGradStundenMonat:
        // Degree hours stay absolute, not per m².
        z.wert(c("Label2"), mo.Kh, " Kh");
        break;
    case TipBild::KuehlGradStundenJahr:
        z.wertD(c("Label2"), kuehlwerte(m, Kuehlpaar::Kuehlgradstunden).jahr, " Kh");
        break;
    case TipBild::StundenProTagMonat:
        // The monthly hours per day are looked up in the computed month array by i.
        z.ueberwaermung(kuehlwerte(m, Kuehlpaar::StundenProTag).monat[i]);
        break;
    case TipBild::StundenProTagJahr:
        // The title becomes a caption that depends on the language, and is empty for languages
        // other than "d" and "e".
        z.text = m.Sprache == "d" ? "Jahresmittel:" : m.Sprache == "e" ? "Yearly mean:" : "";
        z.ueberwaermung(kuehlwerte(m, Kuehlpaar::StundenProTag).jahr);
        break;
    case TipBild::EnergieMonat: {
        // The bars' own values: the month's share of the year's heating demand times the
        // annual energies, the auxiliary parts merged into one line for electric heating.
        const Monatsenergie e = Monatsenergie_berechnen(m);
        z.wert(c("Label8"), e.E(i), monatlich);
        // With electricity as the carrier, the Label33 and Label14 lines are left out, so the box
        // holds two value lines instead of four.
        if (!Traeger_ist_Strom(m)) z.wert(c("Label33"), e.H(i), monatlich);
        z.wert(c("Label21"), e.P(i), monatlich);
        if (!Traeger_ist_Strom(m)) z.wert(c("Label14"), e.Q(i), monatlich);
        break;
    }
    }
    return z.text;
}

TipPlatz tipPlatz(int mausX, int mausY, double hauptLeftTw, double hauptTopTw, double wLeftTw, double wTopTw,
                  double wHeightTw, double frameBreite, double frameHoehe) {
    TipPlatz p;
    // Dividing twips by 15 gives pixels. The box's right edge sits 5 pixels left of the pointer
    // and its top 20 pixels above it, both relative to W inside the main window.
    p.left = sng(mausX - hauptLeftTw / 15 - wLeftTw / 15 - frameBreite - 5);
    p.top = sng(mausY - hauptTopTw / 15 - wTopTw / 15 - 20);
    if (p.left < 0) p.left = 0;
    // When the box would pass W's lower edge, it moves up to 50 pixels plus its height above the
    // pointer. Example: the pointer is 300 pixels down W, the frame is 94 pixels and W is 350
    // pixels high. Then 280 + 94 exceeds 350, so top becomes 156.
    if (sng(wHeightTw / 15) < sng(p.top + frameHoehe))
        p.top = sng(mausY - hauptTopTw / 15 - wTopTw / 15 - 50 - frameHoehe);
    return p;
}

}  // namespace kelo
