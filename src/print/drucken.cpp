/*
 * Builds the print dialog from Qt widgets placed in twips, then on OK turns the ticked section
 * boxes into a Druckdokument printed on the app's PrintDevice. Command3 runs the printer setup and
 * may adopt a file named there, flagged in dateiAusDialog_ so that Ausdrucken skips its own save
 * dialog once. Otherwise, when the device prints to a file, ausgabedateiWaehlen asks for a PDF
 * path before printing starts. After printing, the document's wrapped lines are copied into the
 * hidden list box. A device error is shown in a message box, and pdfOrt_ supplies the file offered
 * next.
 */
#include "print/drucken.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

#include "app/app.h"
#include "core/textfile.h"
#include "platform/busy.h"
#include "platform/controls.h"
#include "platform/printdevice.h"
#include "platform/units.h"
#include "report/fremdtexte.h"

namespace kelo {

namespace {

// Row 0 is empty so that the row index equals the check box number k = 1..7; column 0 is the
// German caption set at construction, column 1 the English one handed to englisch().
const char* const kAusgaben[8][2] = {
    {"", ""},
    {"Eingabedaten (2 Seiten)", "Input data (2 pages)"},
    {"Heiz- und Kühlstunden (1 Seite)", "Heating and cooling hours (1 page)"},
    {"Wärmebilanz (1 Seite)", "Heat balance (1 page)"},
    {"Kühlbilanz (1 Seite)", "Cooling balance (1 page)"},
    {"Solare Gewinne / Transmissionsverluste der Fenster (1 Seite)",
     "Solar gains / transmission losses of the windows (1 page)"},
    {"Primär- und Endenergiebedarf Heizung (1 Seite)", "Primary and end energy demand for heating (1 page)"},
    {"Primär- und Endenergiebedarf Kühlung (1 Seite)", "Primary and end energy demand for cooling (1 page)"},
};

// Default and auto-default are switched off, so no button becomes the dialog's default button.
QPushButton* knopf(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setDefault(false);
    placeTw(b, l, t, w, h);
    return b;
}

QGroupBox* rahmen(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
    auto* f = new QGroupBox(QString::fromUtf8(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    placeTw(f, l, t, w, h);
    return f;
}

}  // namespace

Drucken::Drucken(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("Drucken"));
    setWindowTitle(QStringLiteral("Drucken"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(tw(6480), tw(4725));
    setMinimumSize(tw(6480), tw(4725));

    Frame1 = rahmen(this, "Frame1", "Drucker", 120, 120, 6255, 975);
    DruckerNameUnten = new Label(QString(), Frame1, QStringLiteral("DruckerNameUnten"));
    DruckerNameUnten->setBackColor(kWeiss);
    DruckerNameUnten->setBorder(true);
    placeTw(DruckerNameUnten, 240, 360, 4335, 375);
    DruckerName = new Label(QString(), Frame1, QStringLiteral("DruckerName"));
    DruckerName->setTransparent();
    placeTw(DruckerName, 360, 450, 1935, 255);
    // The name is shown whole, over the white box.
    DruckerName->resize(tw(4335 - 240), DruckerName->height());
    Command3 = knopf(Frame1, "Command3", "Auswählen", 4680, 360, 1335, 375);

    Frame2 = rahmen(this, "Frame2", "Ausgaben", 120, 1200, 6255, 2895);
    // Every box starts ticked, and its object name "Druckausgabe(k)" is the key englisch() uses to
    // relabel it.
    for (int k = 1; k <= 7; ++k) {
        auto* c = new CheckBox(QString::fromUtf8(kAusgaben[k][0]), Frame2,
                               QStringLiteral("Druckausgabe(%1)").arg(k));
        placeTw(c, 240, 360 + 360 * (k - 1), 4815, 255);
        c->setValue(1);
        Druckausgabe[static_cast<size_t>(k)] = c;
    }
    // Never shown; each printout clears it and refills it from the document's ZeilenListe.
    ZeilenListe = new ListBox(Frame2, QStringLiteral("ZeilenListe"));
    placeTw(ZeilenListe, 3960, 960, 2175, 645);
    ZeilenListe->hide();

    Command1 = knopf(this, "Command1", "OK", 2640, 4260, 1815, 375);
    Command2 = knopf(this, "Command2", "Abbrechen", 4560, 4260, 1815, 375);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Druckausgabe[1]);
    // The tab chain runs OK, Abbrechen, Auswählen, then boxes 1 to 7 in order.
    for (int k = 1; k < 7; ++k) setTabOrder(Druckausgabe[static_cast<size_t>(k)], Druckausgabe[static_cast<size_t>(k + 1)]);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // The load handler.
    druckerNameZeigen();
    // English captions replace the German ones only when the model's Sprache is "e".
    if (app_.model().Sprache == "e") app_.beschriftung_englisch(this);
}

// Pairs of object names and English captions; the entry with an empty name and Beschriftung::Titel
// is the window title. Command1 has no entry and keeps "OK".
Beschriftungen Drucken::englisch(const Model&) {
    Beschriftungen b;
    b.push_back({QString(), QStringLiteral("Print"), Beschriftung::Titel});
    b.push_back({QStringLiteral("Frame1"), QStringLiteral("Printer")});
    b.push_back({QStringLiteral("Frame2"), QStringLiteral("Output")});
    b.push_back({QStringLiteral("Command2"), QStringLiteral("Cancel")});
    b.push_back({QStringLiteral("Command3"), QStringLiteral("Change")});
    for (int k = 1; k <= 7; ++k)
        b.push_back({QStringLiteral("Druckausgabe(%1)").arg(k), QString::fromUtf8(kAusgaben[k][1])});
    return b;
}

void Drucken::druckerNameZeigen() {
    PrintDevice& d = app_.drucker();
    QString name = d.currentPrinter();
    // Without an installed printer the document becomes a PDF file.
    if (name.isEmpty() && d.druecktInDatei()) name = QStringLiteral("PDF");
    DruckerName->setCaption(name);
}

void Drucken::Command1_Click() {
    Ausdrucken(0);
    hide();
}

void Drucken::Command2_Click() { hide(); }

void Drucken::Command3_Click() {
    PrintDevice& d = app_.drucker();
    // When the setup reports true, the flag is set only if the device prints to a file and the
    // dialog's file field is filled; in every other case it goes back to false, so the next
    // printout asks for a file again.
    if (app_.dialogs().printerSetup(d)) {
        // Printing to a file: the platform's dialog has its own file field and its own
        // question before replacing a file. The file named there is taken as named.
        const QString datei = d.druckdialogDatei();
        dateiAusDialog_ = d.druecktInDatei() && !datei.isEmpty();
        if (dateiAusDialog_) d.setAusgabedatei(datei);
    }
    druckerNameZeigen();
}

std::array<bool, 8> Drucken::haken() const {
    std::array<bool, 8> h{};
    // Index 0 stays false; any nonzero box value counts as ticked.
    for (int k = 1; k <= 7; ++k) h[static_cast<size_t>(k)] = Druckausgabe[static_cast<size_t>(k)]->value() != 0;
    return h;
}

bool Drucken::ausgabedateiWaehlen() {
    const Model& m = app_.model();
    const bool en = m.Sprache == "e";
    FileRequest r;
    r.filter = en ? QStringLiteral("PDF files (*.pdf)|*.pdf") : QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
    r.title = en ? QStringLiteral("Print to PDF file") : QStringLiteral("In PDF-Datei drucken");
    const QString vorige = app_.drucker().ausgabedatei();
    // The save dialog starts at the last output file, or at the model's Startverzeichnis while
    // none is set.
    r.startFolder = vorige.isEmpty() ? QString::fromStdString(m.Startverzeichnis) : vorige;
    const std::optional<QString> gewaehlt = app_.dialogs().saveFile(r);
    if (!gewaehlt) return false;
    QString pfad = *gewaehlt;
    // A name without suffix gets ".pdf", so "bericht" becomes "bericht.pdf"; the replace check
    // then sees the completed name.
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
    // A refusal returns false, leaving the device's output file as it was.
    if (!app_.ersetzen_erlaubt(pfad)) return false;
    app_.drucker().setAusgabedatei(pfad);
    return true;
}

void Drucken::Ausdrucken(int16_t) {
    const std::array<bool, 8> h = haken();
    // Whether any page would print is decided from the page plan before the file question, so an
    // empty selection never asks for a file.
    const bool seiten = !druckSeitenplan(h).empty();
    PrintDevice& d = app_.drucker();
    const bool inDatei = seiten && d.druecktInDatei();
    // The user names the PDF file, and reads a failure, with the normal pointer: the
    // hourglass belongs to the printing alone.
    if (inDatei && !dateiAusDialog_ && !ausgabedateiWaehlen()) return;
    {
        BusyCursor busy;
        // Returning inside the block lets the busy cursor end with it. dateiAusDialog_ is cleared
        // only when pages print, so a file named in the setup survives a printout with no ticked
        // section.
        if (!seiten) return;
        dateiAusDialog_ = false;
        // The texts of the input windows as the report reads them; the key figures are not refilled.
        Druckdokument doc(d, app_.model(), fremdtexte_lesen(app_, false));
        doc.Ausdrucken(h);
        ZeilenListe->clearList();
        for (const QString& z : doc.ZeilenListe) ZeilenListe->addItem(z);
    }
    // A successful printout into a file is recorded in pdfOrt_ with the path that was written.
    if (d.fehler().isEmpty()) {
        if (inDatei) pdfOrt_.gelungen(d.ausgabedatei());
        return;
    }
    const bool en = app_.model().Sprache == "e";
    // The heading in the model's language, a carriage return, then the lines schreibfehlerZeilen
    // builds from the device's error and its cause.
    app_.dialogs().messageBox((en ? QStringLiteral("The document could not be printed:\r")
                                  : QStringLiteral("Das Dokument konnte nicht gedruckt werden:\r")) +
                                  QString::fromStdString(schreibfehlerZeilen(d.fehler().toStdString(),
                                                                             d.fehlerUrsache(), en)),
                              MsgButtons::OK, MsgIcon::Exclamation);
    // The next file dialog, ours or the platform's, starts from the printer's file: not from
    // the failed one.
    if (inDatei && !QFileInfo(d.ausgabedatei()).fileName().isEmpty()) {
        pdfOrt_.gescheitert(d.ausgabedatei());
        d.setAusgabedatei(pdfOrt_.datei(app_.model().Startverzeichnis));
    }
}

}  // namespace kelo
