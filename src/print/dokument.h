// The printed document: the page frame and the seven sections with their tables, charts and
// sketches, laid out in millimetres on a PrintDevice. The numbers come from the core
// (core/druck.h, core/energie.h and the model); the texts that the input windows show are
// handed in as the report's ReportFremdtexte, so the document needs no window.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include <QRgb>

#include "core/druck.h"
#include "core/model.h"
#include "core/report.h"

namespace kelo {

class PrintDevice;


class Druckdokument {
public:
    Druckdokument(PrintDevice& d, const Model& m, const ReportFremdtexte& t);

    // The date of the footer, read anew for every page.
    std::function<QDate()> heute = [] { return QDate::currentDate(); };

    // Prints the pages of the ticked sections (`haken[k]`, k = 1..7) as one document and
    // ends it. Returns the number of pages; 0 prints nothing and opens no document.
    int Ausdrucken(const std::array<bool, 8>& haken);

    void Seitenkopf(const QString& titel, int seite, int seitenzahl);
    void Datenblatt1();
    void Zeichnung_Haus();
    void Datenblatt2();
    void Stunden();
    void Diagramm_Stunden();
    void Waermebilanz();
    void Diagramm_Monatbilanz();
    void Diagramm_Jahresbilanz();
    void Kuehlbilanz();
    void Diagramm_Kuehlen();
    void Fensterbilanz();
    void Diagramm_Orientierung();
    void Diagramm_Fenster();
    void Heizenergie();
    void Diagramm_Heizenergie();
    void Kuehlenergie();
    void Diagramm_Kuehlenergie();

    // The lines of the last word wrap.
    QStringList ZeilenListe;

private:
    bool en() const;
    QString T(const char* deutsch, const char* englisch) const;
    void at(double x, double y);
    void text(const QString& s, bool zeileBeenden);
    // A text at (x, y), ending the line.
    void zeileBei(double x, double y, const QString& s);
    void zahl(float wert, double x, int stellen);
    void zahl(double wert, double x, int stellen);
    void zahl(int32_t wert, double x, int stellen);
    void groesse(double punkte);
    void luecke();
    void unterstrichen(const QString& s, bool zeileBeenden);
    // A 12-pt underlined heading at x (and at y when y is not negative), ending the line.
    void kopf12(double y, double x, const QString& s);
    // A data-sheet heading at x 25, followed by a gap.
    void ueberschrift(const QString& s);
    // The legend's frame from y1 to y2 across the text block, and its underlined 10-pt title.
    void legende(double y1, double y2, double yTitel, const QString& titel);
    // A legend text, ending its line, and its colour box.
    void feld(double xText, double yText, const QString& s, double x1, double y1, double x2, double y2, QRgb farbe);
    // A chart frame with its value axis (up from the base line) and base line.
    void achsen(double links, double oben, double rechts, double unten, double x0, double basis, double achsenOben,
                double x1);
    // One line of a table header: each text right-aligned at its x, then the line ends.
    // 8 pt, the table's top rule at y and the header's first line 1 mm below it.
    void tabellenkopf(double y);
    void kopfzeile(const QStringList& texte, const std::vector<double>& xs);
    // A table row's label at x 26, the line going on.
    void zeilenbeginn(double y, const QString& label);
    // The rule above a month's row and the month's name 1 mm below it.
    void monatszeile(double yLinie, int monat);
    void zahlzeile(const QString& label, float wert, int stellen, const QString& einheit, double x = 30);
    void textzeile(const QString& label, const QString& s, const char* muster, double x = 30);
    void umbruchzeile(const QString& label, const QString& s, double xLabel);
    void linie(double x1, double y1, double x2, double y2);
    void waagrecht(double y);
    void senkrecht(std::initializer_list<double> xs, double y1, double y2);
    void skala(double xRechts, double xRahmen, double yBasis, int n, double teilung, double stufe);
    void rechtsbuendig(const QString& s, double xRechts, double y);

    PrintDevice& d_;
    const Model& m_;
    ReportFremdtexte t_;
};

}  // namespace kelo
