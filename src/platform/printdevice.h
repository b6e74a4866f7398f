// The program's printer: the installed printers by device name, which one the program prints
// on, and the document it prints, in millimetres. Tests use FakePrintDevice, which records
// every output with the positions the document gave it.
#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QBuffer;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace kelo {

class SichereDatei;

// The printer's current font; every setting holds until it is changed, also across pages.
struct DruckFont {
    QString name = QStringLiteral("Arial");
    double size = 10;  // points
    bool bold = false, italic = false, underline = false;
};

// Width and line height of texts in millimetres, measured at 1200 dots per inch, so that the
// document lays out the same on every printer, on PDF and in the tests.
double druckTextbreite(const QString& text, const DruckFont& f);
double druckZeilenhoehe(const DruckFont& f);
double druckOberlaenge(const DruckFont& f);  // top of the text to its base line

class PrintDevice {
public:
    virtual ~PrintDevice();

    // --- The installed printers and the program's printer ---
    virtual QStringList installedPrinters() const = 0;
    virtual QString currentPrinter() const = 0;
    virtual void setCurrentPrinter(const QString& deviceName) = 0;
    // The printer to paint on; null when none can be used.
    virtual QPrinter* printer() = 0;
    // True when the document goes into a PDF file that the user names (no printer installed,
    // or the PDF printer chosen); the file is set before the run.
    virtual bool druecktInDatei() const { return false; }
    virtual void setAusgabedatei(const QString& pfad) { ausgabedatei_ = pfad; }
    QString ausgabedatei() const { return ausgabedatei_; }
    // The file named for printing to a file in the platform's print dialog, empty when none.
    virtual QString druckdialogDatei() const { return QString(); }

    // --- The document, in millimetres from the top-left corner of the printable area ---
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }
    const DruckFont& font() const { return font_; }
    double CurrentX = 0, CurrentY = 0;
    double textWidth(const QString& text) const { return druckTextbreite(text, font_); }
    double textHeight() const { return druckZeilenhoehe(font_); }
    // Prints at the current position in the current font. Continuing the line leaves the
    // position at the end of the text; ending it moves to x 0, one line height lower.
    void print(const QString& text, bool zeileBeenden);
    void line(double x1, double y1, double x2, double y2, QRgb farbe = qRgb(0, 0, 0));
    void box(double x1, double y1, double x2, double y2, QRgb farbe = qRgb(0, 0, 0));
    void fillBox(double x1, double y1, double x2, double y2, QRgb farbe);
    // The next output goes on a new sheet; ignored before the document is open.
    void newPage();
    // Closes the document and hands it to the printer; nothing when none was opened.
    // False when the printer could not take it (see fehler()).
    bool endDoc();
    // Width of the printable area in millimetres.
    virtual double scaleWidth() const = 0;

    bool dokumentOffen() const { return offen_; }
    // The failure of the last document (cannot open the file, printer gone), empty when none:
    // the file or the printer.
    QString fehler() const { return fehler_; }
    // The errno of a file that could not be written, 0 when the system gave none.
    int fehlerUrsache() const { return ursache_; }

protected:
    // Opens a document at its first output; false with fehler_ set when that is impossible.
    virtual bool beginDoc() = 0;
    virtual void drawText(double x, double y, const QString& text, const DruckFont& f) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, QRgb farbe) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, QRgb farbe, bool gefuellt) = 0;
    virtual void startPage() = 0;
    virtual bool finishDoc() = 0;
    QString fehler_;
    int ursache_ = 0;

private:
    // True when the document is open, opening it at the first output.
    bool bereit();
    DruckFont font_;
    bool offen_ = false;
    bool gescheitert_ = false;  // the document could not be opened: the run's output is dropped
    QString ausgabedatei_;
};

class QtPrintDevice : public PrintDevice {
public:
    QtPrintDevice();
    ~QtPrintDevice() override;
    QStringList installedPrinters() const override;
    QString currentPrinter() const override;
    void setCurrentPrinter(const QString& deviceName) override;
    QPrinter* printer() override { return printer_.get(); }
    bool druecktInDatei() const override;
    void setAusgabedatei(const QString& pfad) override;
    QString druckdialogDatei() const override;
    double scaleWidth() const override;

protected:
    bool beginDoc() override;
    void drawText(double x, double y, const QString& text, const DruckFont& f) override;
    void drawLine(double x1, double y1, double x2, double y2, QRgb farbe) override;
    void drawBox(double x1, double y1, double x2, double y2, QRgb farbe, bool gefuellt) override;
    void startPage() override;
    bool finishDoc() override;

private:
    double px(double mm) const;
    std::unique_ptr<QPrinter> printer_;
    // A PDF is made in memory and written through a SichereDatei: a file of that name is
    // replaced only by a whole document, and a failure keeps it and names its cause.
    std::unique_ptr<SichereDatei> datei_;
    std::unique_ptr<QBuffer> puffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
};

// A printer for tests: scripted printer list and choice, and a record of the document.
class FakePrintDevice : public PrintDevice {
public:
    struct Ausgabe {
        enum Art { Text, Linie, Rahmen, Flaeche, NeueSeite, Ende } art;
        int seite = 0;  // 1 for the first page
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: x1, y1 its top-left corner
        QString text;
        DruckFont font;
        QRgb farbe = 0;
    };

    QStringList printers;
    QString current;
    bool inDatei = false;
    bool oeffnenScheitert = false;  // the document cannot be opened
    QString dialogdatei;            // the file named in the print dialog
    double breite = 200;            // printable width
    std::vector<Ausgabe> ausgaben;
    int dokumente = 0;  // documents handed to the printer

    QStringList installedPrinters() const override { return printers; }
    QString currentPrinter() const override { return current; }
    void setCurrentPrinter(const QString& deviceName) override { current = deviceName; }
    QPrinter* printer() override { return nullptr; }
    bool druecktInDatei() const override { return inDatei; }
    QString druckdialogDatei() const override { return dialogdatei; }
    double scaleWidth() const override { return breite; }

    int seiten() const;
    // The outputs of one page, or of one kind on it.
    std::vector<Ausgabe> aufSeite(int seite) const;
    std::vector<Ausgabe> aufSeite(int seite, Ausgabe::Art art) const;
    // The texts of a page in printing order.
    QStringList texte(int seite) const;

protected:
    bool beginDoc() override;
    void drawText(double x, double y, const QString& text, const DruckFont& f) override;
    void drawLine(double x1, double y1, double x2, double y2, QRgb farbe) override;
    void drawBox(double x1, double y1, double x2, double y2, QRgb farbe, bool gefuellt) override;
    void startPage() override;
    bool finishDoc() override;

private:
    int seite_ = 0;
};

}  // namespace kelo
