/*
 * Draws a printed document in millimetres. PrintDevice opens the document lazily: the first
 * drawing call runs bereit(), which calls beginDoc() once; a failure stays until endDoc(), which
 * resets the state and calls finishDoc() only when the document was opened. Text is measured on a
 * 1200-dpi image and converted to millimetres, so layout does not depend on the device.
 * QtPrintDevice paints either on the QPrinter or, when printing to a file, on a QPdfWriter over a
 * memory buffer whose bytes go to the output file only at finishDoc(). FakePrintDevice records
 * each output with its page in ausgaben.
 */
#include "platform/printdevice.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <optional>

#include "core/textfile.h"

namespace kelo {

namespace {

// Units of the measurement image: 1200 units are 25.4 mm, so an advance of 600 is 12.7 mm.
constexpr double kDpi = 1200;
constexpr double kMmJeZoll = 25.4;

QFont qFont(const DruckFont& f) {
    QFont q(f.name);
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // Unhinted outlines: the same advance widths at every resolution.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

// Compares all five fields that qFont() turns into a QFont.
bool gleich(const DruckFont& a, const DruckFont& b) {
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

// The metrics of the last font asked for: a document changes its font rarely.
const QFontMetricsF& metrik(const DruckFont& f) {
    static QImage flaeche = [] {
        // The 1x1 image serves only to carry the resolution: 1200 / 0.0254 plus 0.5, truncated, is
        // 47244 dots per metre.
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
        return img;
    }();
    static DruckFont letzte;
    static std::optional<QFontMetricsF> m;
    // Only the last font is kept: alternating between two fonts builds new metrics on each call,
    // and the reference returned holds only until a call with another font.
    if (!m || !gleich(letzte, f)) {
        m.emplace(qFont(f), &flaeche);
        letzte = f;
    }
    return *m;
}

double mm(double punkte) { return punkte / kDpi * kMmJeZoll; }

QRectF rechteck(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

}  // namespace

double druckTextbreite(const QString& text, const DruckFont& f) {
    return mm(metrik(f).horizontalAdvance(text));
}
double druckZeilenhoehe(const DruckFont& f) { return mm(metrik(f).height()); }
double druckOberlaenge(const DruckFont& f) { return mm(metrik(f).ascent()); }

// --- PrintDevice ---

PrintDevice::~PrintDevice() = default;

bool PrintDevice::bereit() {
    if (offen_) return true;
    if (gescheitert_) return false;
    // A new attempt starts with no error and cause left from before.
    fehler_.clear();
    ursache_ = 0;
    if (!beginDoc()) {
        // Set so that later calls of the same document do not try to open it again.
        gescheitert_ = true;
        return false;
    }
    offen_ = true;
    return true;
}

void PrintDevice::print(const QString& text, bool zeileBeenden) {
    // Empty text draws nothing and does not open the document, but the position still moves.
    if (!text.isEmpty() && bereit()) drawText(CurrentX, CurrentY, text, font_);
    if (zeileBeenden) {
        CurrentX = 0;
        CurrentY += textHeight();
    } else {
        CurrentX += textWidth(text);
    }
}

void PrintDevice::line(double x1, double y1, double x2, double y2, QRgb farbe) {
    if (bereit()) drawLine(x1, y1, x2, y2, farbe);
    CurrentX = x2;
    CurrentY = y2;
}

void PrintDevice::box(double x1, double y1, double x2, double y2, QRgb farbe) {
    if (bereit()) drawBox(x1, y1, x2, y2, farbe, false);
    CurrentX = x2;
    CurrentY = y2;
}

void PrintDevice::fillBox(double x1, double y1, double x2, double y2, QRgb farbe) {
    if (bereit()) drawBox(x1, y1, x2, y2, farbe, true);
    CurrentX = x2;
    CurrentY = y2;
}

void PrintDevice::newPage() {
    // Before the document is open only the position is reset, so a leading page break prints no
    // blank page.
    if (offen_) startPage();
    CurrentX = 0;
    CurrentY = 0;
}

bool PrintDevice::endDoc() {
    const bool warOffen = offen_;
    const bool gescheitert = gescheitert_;
    // Reset before returning, so that the next drawing call opens a new document, also after a
    // failure.
    offen_ = false;
    gescheitert_ = false;
    CurrentX = 0;
    CurrentY = 0;
    if (gescheitert) return false;
    // A document into which nothing was drawn counts as printed.
    if (!warOffen) return true;
    return finishDoc();
}

// --- QtPrintDevice ---

QtPrintDevice::QtPrintDevice() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setCreator(QStringLiteral("KELOmira"));
    printer_->setDocName(QStringLiteral("KELOmira"));
}
QtPrintDevice::~QtPrintDevice() {
    // The painter is ended and destroyed before the PDF writer it paints on.
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    pdf_.reset();
}

QStringList QtPrintDevice::installedPrinters() const { return QPrinterInfo::availablePrinterNames(); }

QString QtPrintDevice::currentPrinter() const { return printer_->printerName(); }

void QtPrintDevice::setCurrentPrinter(const QString& deviceName) {
    // Choosing a printer also leaves the PDF output that setAusgabedatei() set.
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(deviceName);
}

bool QtPrintDevice::druecktInDatei() const {
    // With no printer installed, output always goes to the file.
    return printer_->outputFormat() == QPrinter::PdfFormat || installedPrinters().isEmpty();
}

QString QtPrintDevice::druckdialogDatei() const {
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
}

void QtPrintDevice::setAusgabedatei(const QString& pfad) {
    PrintDevice::setAusgabedatei(pfad);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pfad);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    // A sheet with the unprintable margin of a common office printer: 200 mm printable width.
    printer_->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

// For the A4 sheet that setAusgabedatei() sets, 210 mm less two 5 mm margins gives 200 mm.
double QtPrintDevice::scaleWidth() const {
    return printer_->pageLayout().paintRect(QPageLayout::Millimeter).width();
}

// Millimetres to device pixels: at 1200 dpi, 25.4 mm gives 1200.
double QtPrintDevice::px(double mmWert) const { return mmWert * printer_->resolution() / kMmJeZoll; }

bool QtPrintDevice::beginDoc() {
    painter_ = std::make_unique<QPainter>();
    QPaintDevice* ziel = printer_.get();
    if (druecktInDatei()) {
        // The file is created first, so that a folder that cannot take it fails at once.
        datei_ = std::make_unique<SichereDatei>(ausgabedatei().toStdString());
        if (!datei_->oeffnen()) {
            fehler_ = ausgabedatei();
            ursache_ = datei_->ursache();
            datei_.reset();
            painter_.reset();
            return false;
        }
        puffer_ = std::make_unique<QBuffer>();
        puffer_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(puffer_.get());
        pdf_->setCreator(printer_->creator());
        pdf_->setTitle(printer_->docName());
        // The writer takes the printer's resolution and page layout, so px() and scaleWidth() hold
        // for the PDF too.
        pdf_->setResolution(printer_->resolution());
        pdf_->setPageLayout(printer_->pageLayout());
        ziel = pdf_.get();
    }
    if (!painter_->begin(ziel)) {
        painter_.reset();
        pdf_.reset();
        puffer_.reset();
        datei_.reset();
        // The error names the output file or the printer, whichever the document went to.
        fehler_ = druecktInDatei() ? ausgabedatei() : printer_->printerName();
        return false;
    }
    painter_->setRenderHint(QPainter::Antialiasing, false);
    return true;
}

void QtPrintDevice::drawText(double x, double y, const QString& text, const DruckFont& f) {
    painter_->setFont(qFont(f));
    painter_->setPen(QPen(Qt::black));
    // y is the top of the text; the ascent in millimetres moves it to the baseline. Text is always
    // black.
    painter_->drawText(QPointF(px(x), px(y + druckOberlaenge(f))), text);
}

void QtPrintDevice::drawLine(double x1, double y1, double x2, double y2, QRgb farbe) {
    // Pen width 0 is Qt's cosmetic pen: one device pixel wide at every resolution.
    painter_->setPen(QPen(QColor::fromRgb(farbe), 0));
    painter_->drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void QtPrintDevice::drawBox(double x1, double y1, double x2, double y2, QRgb farbe, bool gefuellt) {
    const QRectF r = rechteck(px(x1), px(y1), px(x2), px(y2));
    painter_->setPen(QPen(QColor::fromRgb(farbe), 0));
    // A filled box is filled and then outlined in the same colour.
    if (gefuellt) painter_->fillRect(r, QColor::fromRgb(farbe));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(r);
}

void QtPrintDevice::startPage() {
    if (pdf_) {
        // A failed page break only sets the error; finishDoc() turns it into failure.
        if (!pdf_->newPage()) fehler_ = ausgabedatei();
    } else if (!printer_->newPage()) {
        fehler_ = printer_->printerName();
    }
}

bool QtPrintDevice::finishDoc() {
    // Failure of the painter's end or any earlier page break fails the document.
    bool ok = painter_->end() && fehler_.isEmpty();
    painter_.reset();
    if (pdf_) {
        pdf_.reset();
        // The writer is destroyed before the buffer is read; on earlier failure the short circuit
        // skips writing and closing the file.
        ok = ok && datei_->schreiben(std::string_view(puffer_->data().constData(),
                                                      static_cast<size_t>(puffer_->data().size()))) &&
             datei_->abschliessen();
        if (!ok) {
            fehler_ = ausgabedatei();
            ursache_ = datei_->ursache();
        }
        puffer_.reset();
        datei_.reset();  // a document that failed leaves no temporary file
        return ok;
    }
    // A page error already recorded is kept over the printer's name.
    if (!ok && fehler_.isEmpty()) fehler_ = printer_->printerName();
    return ok;
}

// --- FakePrintDevice ---

int FakePrintDevice::seiten() const {
    // The highest page number recorded, 0 when nothing was output.
    int n = 0;
    for (const Ausgabe& a : ausgaben) n = std::max(n, a.seite);
    return n;
}

std::vector<FakePrintDevice::Ausgabe> FakePrintDevice::aufSeite(int seite) const {
    std::vector<Ausgabe> out;
    for (const Ausgabe& a : ausgaben)
        if (a.seite == seite && a.art != Ausgabe::NeueSeite && a.art != Ausgabe::Ende) out.push_back(a);
    return out;
}

std::vector<FakePrintDevice::Ausgabe> FakePrintDevice::aufSeite(int seite, Ausgabe::Art art) const {
    std::vector<Ausgabe> out;
    for (const Ausgabe& a : ausgaben)
        if (a.seite == seite && a.art == art) out.push_back(a);
    return out;
}

QStringList FakePrintDevice::texte(int seite) const {
    QStringList out;
    for (const Ausgabe& a : aufSeite(seite, Ausgabe::Text)) out << a.text;
    return out;
}

bool FakePrintDevice::beginDoc() {
    if (oeffnenScheitert) {
        // The error names the output file when one is set, else current.
        fehler_ = ausgabedatei().isEmpty() ? current : ausgabedatei();
        return false;
    }
    // Pages count from 1 in each document.
    seite_ = 1;
    return true;
}

void FakePrintDevice::drawText(double x, double y, const QString& text, const DruckFont& f) {
    // The end x is the start plus the width measured as the real device measures it.
    Ausgabe a{Ausgabe::Text, seite_, x, y, x + druckTextbreite(text, f), y, text, f, 0};
    ausgaben.push_back(a);
}

void FakePrintDevice::drawLine(double x1, double y1, double x2, double y2, QRgb farbe) {
    ausgaben.push_back({Ausgabe::Linie, seite_, x1, y1, x2, y2, QString(), font(), farbe});
}

void FakePrintDevice::drawBox(double x1, double y1, double x2, double y2, QRgb farbe, bool gefuellt) {
    ausgaben.push_back({gefuellt ? Ausgabe::Flaeche : Ausgabe::Rahmen, seite_, x1, y1, x2, y2, QString(), font(), farbe});
}

void FakePrintDevice::startPage() {
    // The page number rises first, so the marker carries the number of the new page.
    ++seite_;
    ausgaben.push_back({Ausgabe::NeueSeite, seite_, 0, 0, 0, 0, QString(), font(), 0});
}

bool FakePrintDevice::finishDoc() {
    ausgaben.push_back({Ausgabe::Ende, seite_, 0, 0, 0, 0, QString(), font(), 0});
    // Each finished document is counted; finishing never fails here.
    ++dokumente;
    return true;
}

}  // namespace kelo
