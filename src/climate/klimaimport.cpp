/*
 * A fixed-size dialog for importing a foreign hourly climate source. The constructor builds the
 * controls, fills the choice lists in the run's language, and only then wires the handlers.
 * Picking a source (Command1) fills a 250-line preview, and then either takes the format and
 * location from a Meteonorm header or resets the form and works out the columns. Any format or
 * scroll change re-reads the source into a 6×6 grid, and the grid's lists record a type for each
 * source column in spaltentyp_. The flags anzeigeAktiv_ and meteonormAktiv_ mute handlers while
 * the code itself sets control values. Command2 runs the checks in order and writes the climate
 * file only if every check passes.
 */
#include "climate/klimaimport.h"

#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/app.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "platform/controls.h"
#include "platform/units.h"

namespace kelo {

namespace {

// Stands for a source line that could not be read: quellZeilen returns it past the end of the
// source, and Spalten_Anzeigen splits it when the header count is invalid.
const char* const kPlatzhalter = "xxxxxxxxxx";
// Lines of the source shown in the file view.
constexpr int kAnsichtZeilen = 250;
// Text colour of grid cells whose content does not parse as a number.
constexpr uint32_t kRot = 0x000000FF;

// Converts through Qt's UTF-8 std::string conversions, in both directions.
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

// The object name set here is the key under which englisch lists the English caption of the
// control.
QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
    auto* f = new QGroupBox(QString::fromUtf8(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    placeTw(f, l, t, w, h);
    return f;
}

QLineEdit* textBox(QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    placeTw(e, l, t, w, h);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTw(b, l, t, w, h);
    return b;
}

// Takes the name as a QString because Label names are built with a number appended.
Label* label(QWidget* parent, const QString& name, const char* caption, int l, int t, int w, int h) {
    auto* lb = new Label(QString::fromUtf8(caption), parent, name);
    lb->setTransparent();
    placeTw(lb, l, t, w, h);
    return lb;
}

// A bordered, centred cell of the grid. Its border stays black when the text turns red.
class Zelle : public Label {
public:
    // Starts empty; Spalten_Anzeigen sets the caption of each cell.
    Zelle(QWidget* parent, const QString& name) : Label(QString(), parent, name) {}

protected:
    // The label is painted first, so the rectangle lies over it. The pen is set explicitly, so a
    // red foreground never colours the border. The rectangle is shrunk by one pixel so its right
    // and bottom edges fall inside the widget.
    void paintEvent(QPaintEvent* e) override {
        Label::paintEvent(e);
        QPainter p(this);
        p.setPen(vbColor(kSchwarz));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// fett is true for the header cells (column numbers and row numbers) and false for data cells.
// Word wrap is off, so a long field stays on one line and is clipped.
Label* zelle(QWidget* parent, const QString& name, bool fett, int l, int t, int w, int h) {
    Label* lb = new Zelle(parent, name);
    lb->setTransparent();
    placeTw(lb, l, t, w, h);
    lb->setAlignment(Qt::AlignCenter);
    lb->setWordWrap(false);
    if (fett) {
        QFont f = lb->font();
        f.setBold(true);
        lb->setFont(f);
    }
    return lb;
}

// Same pattern as the helpers above; the ComboBox takes its name directly.
ComboBox* liste(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    auto* c = new ComboBox(parent, name);
    placeTw(c, l, t, w, h);
    return c;
}

// Builds indexed names such as indexName("Spalte", 2) = "Spalte(2)", the form englisch uses for
// keys like "Datentrennung(0)".
QString indexName(const char* name, int i) {
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

}  // namespace

// The order matters: anlegen creates every control, listenFuellen needs those controls, and
// verbinden comes last. Setting initial texts and list entries therefore fires no handler.
E_Klimaimport::E_Klimaimport(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("E_Klimaimport"));
    setWindowTitle(QStringLiteral("Klimadaten importieren"));
    // A fixed tool window without minimise and maximise boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw(13065), tw(9600));
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(kWeiss));
    setPalette(pal);
    // Also sets the defaults: tabs as the format, "0" header lines, and only the source frame
    // enabled.
    anlegen();
    // The load handler: the lists in the language of the run, both flags cleared.
    listenFuellen();
    // Both flags start cleared, so the first user edits reach their handlers.
    anzeigeAktiv_ = false;
    meteonormAktiv_ = false;
    verbinden();
}

// Every control is a child of its group box, so enabling or disabling a frame also switches all
// the controls in it.
void E_Klimaimport::anlegen() {
    Frame1 = frame(this, "Frame1", "Quelldatei", 120, 60, 6240, 1095);
    DateinameBox = textBox(Frame1, "DateinameBox", 120, 300, 6000, 315);
    DateinameBox->setReadOnly(true);
    Command1 = button(Frame1, "Command1", "Quelldatei auswählen", 120, 660, 2415, 345);

    Frame5 = frame(this, "Frame5", "Datenformat", 120, 1230, 6240, 1965);
    const char* const trennung[] = {"Daten durch Tabs getrennt",
                                    "Daten in festen Spalten (Leerzeichen getrtennt, linksbündig)",
                                    "Daten in festen Spalten (Leerzeichen getrtennt,rechtsbündig)"};
    // The three format options sit 300 units apart; option 0 (tabs) is preselected below.
    for (int i = 0; i < 3; ++i) {
        Datentrennung[static_cast<size_t>(i)] =
            new OptionButton(QString::fromUtf8(trennung[i]), Frame5, indexName("Datentrennung", i));
        placeTw(Datentrennung[static_cast<size_t>(i)], 120, 270 + 300 * i, 5955, 285);
    }
    Datentrennung[0]->setValue(true);
    Labels[6] = label(Frame5, QStringLiteral("Label6"), "Anzahl Kopfzeilen:", 120, 1245, 2355, 255);
    Kopfzeilen = textBox(Frame5, "Kopfzeilen", 2520, 1200, 735, 315);
    // Starts at zero header lines; eventFilter restores this value when the box is left empty.
    Kopfzeilen->setText(QStringLiteral("0"));
    Labels[7] = label(Frame5, QStringLiteral("Label7"), "Dezimalzeichen:", 120, 1605, 2355, 255);
    Dezimalzeichen = liste(Frame5, QStringLiteral("Dezimalzeichen"), 2520, 1560, 1815, 315);

    Frame2 = frame(this, "Frame2", "Standortdaten", 120, 3300, 6240, 2295);
    // The five location rows are 390 apart. Each label sits 45 lower than its 315-high box to line
    // up with the text.
    const int zeile[] = {300, 690, 1080, 1470, 1860};
    const char* const texte[] = {"Standortname:", "Land:", "Geografische Breite:", "Geografische Länge:",
                                 "Zeitzone:"};
    // Fills Labels[1..5], named "Label1".."Label5"; Labels[0] is never set.
    for (int i = 0; i < 5; ++i)
        Labels[static_cast<size_t>(i + 1)] =
            label(Frame2, QStringLiteral("Label") + QString::number(i + 1), texte[i], 120, zeile[i] + 45, 1815, 255);
    Standortname = textBox(Frame2, "Standortname", 1980, zeile[0], 4095, 315);
    Land = textBox(Frame2, "Land", 1980, zeile[1], 4095, 315);
    Breitengrad = textBox(Frame2, "Breitengrad", 1980, zeile[2], 1215, 315);
    Labels[8] = label(Frame2, QStringLiteral("Label8"), "°", 3270, zeile[2] + 45, 195, 255);
    Breitezusatz = liste(Frame2, QStringLiteral("Breitezusatz"), 3480, zeile[2], 1575, 315);
    Laengengrad = textBox(Frame2, "Laengengrad", 1980, zeile[3], 1215, 315);
    Labels[9] = label(Frame2, QStringLiteral("Label9"), "°", 3270, zeile[3] + 45, 195, 255);
    Laengezusatz = liste(Frame2, QStringLiteral("Laengezusatz"), 3480, zeile[3], 1575, 315);
    GMT = liste(Frame2, QStringLiteral("GMT"), 1980, zeile[4], 1215, 315);
    Zeitzone = textBox(Frame2, "Zeitzone", 3270, zeile[4], 1215, 315);
    Labels[10] = label(Frame2, QStringLiteral("Label10"), "h", 4545, zeile[4] + 45, 195, 255);

    Frame3 = frame(this, "Frame3", "Dateiansicht", 6480, 60, 6465, 5535);
    Dateiansicht = new QPlainTextEdit(Frame3);
    Dateiansicht->setObjectName(QStringLiteral("Dateiansicht"));
    Dateiansicht->setReadOnly(true);
    Dateiansicht->setLineWrapMode(QPlainTextEdit::NoWrap);
    Dateiansicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Dateiansicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Dateiansicht->setFont(vbFont(QStringLiteral("Courier New"), 9.75));
    placeTw(Dateiansicht, 120, 270, 6225, 5145);

    Frame4 = frame(this, "Frame4", "Datenzuordnung", 120, 5700, 12825, 3165);
    // Column i starts at 1080 + 1860·i. For example, i = 5 gives 10380, and its 1800 width ends at
    // 12180, just left of the vertical scroll bar at 12240.
    for (int i = 0; i < 6; ++i) {
        const int links = 1080 + 1860 * i;
        Spalte[static_cast<size_t>(i)] = zelle(Frame4, indexName("Spalte", i), true, links, 270, 1800, 285);
        Datenreihe[static_cast<size_t>(i)] = liste(Frame4, indexName("Datenreihe", i), links, 585, 1800, 315);
    }
    // Rows are 1-based. Row r starts at 960 + 300·(r−1), so row 6 starts at 2460 and ends at 2745,
    // above the horizontal scroll bar at 2820.
    for (int r = 1; r <= 6; ++r) {
        const int oben = 960 + 300 * (r - 1);
        Zeilenzaehler[static_cast<size_t>(r)] = zelle(Frame4, indexName("Zeilenzaehler", r), true, 120, oben, 900, 285);
        for (int i = 0; i < 6; ++i)
            Zeile[static_cast<size_t>(r)][static_cast<size_t>(i)] =
                zelle(Frame4, QStringLiteral("Zeile%1(%2)").arg(r).arg(i), false, 1080 + 1860 * i, oben, 1800, 285);
    }
    // Index 0 of both row arrays stays empty, so that r matches the displayed row number.
    Zeilenzaehler[0] = nullptr;
    Zeile[0] = {};
    HScroll1 = new ScrollBar(Qt::Horizontal, Frame4, QStringLiteral("HScroll1"));
    HScroll1->setup(1, 100, 1, 1);
    // HScroll1's value is the source column shown in the leftmost grid column, starting at column
    // 1; VScroll1's value is the number of data lines skipped after the header.
    HScroll1->setValue(1);
    placeTw(HScroll1, 1080, 2820, 11100, 255);
    VScroll1 = new ScrollBar(Qt::Vertical, Frame4, QStringLiteral("VScroll1"));
    VScroll1->setup(0, 100, 1, 6);
    VScroll1->setValue(0);
    placeTw(VScroll1, 12240, 960, 255, 1785);

    Command3 = button(this, "Command3", "Abbruch", 120, 9000, 1935, 480);
    Command2 = button(this, "Command2", "Klimadatenimport starten", 10545, 9000, 2400, 480);
    // Stays disabled until AlleEingabenTesten finds every input valid. With auto-default off,
    // Enter in a text box does not click any button.
    Command2->setEnabled(false);
    Command2->setDefault(false);
    Command2->setAutoDefault(false);
    Command1->setAutoDefault(false);
    Command3->setAutoDefault(false);

    // Until the first source is read only the source frame and the buttons can be used.
    for (QGroupBox* f : {Frame2, Frame3, Frame4, Frame5}) f->setEnabled(false);
}

void E_Klimaimport::listenFuellen() {
    // en selects the row of typen below: typen[false] is German, typen[true] is English.
    const bool en = app_.model().Sprache == "e";
    const char* const typen[2][5] = {
        {"- unbenutzt -", "Außenlufttemperatur", "Gesamtstrahlung", "Direktstrahlung", "Diffusstrahlung"},
        {"- not used -", "Outdoor air temperature", "Total radiation", "Direct radiation", "Diffuse radiation"}};
    // An entry's position is the column type that the Datenreihe handler stores in spaltentyp_: 0
    // means unused, 1 temperature, 2 total, 3 direct and 4 diffuse radiation.
    for (ComboBox* c : Datenreihe) {
        c->clearList();
        for (const char* t : typen[en]) c->addEntry(QString::fromUtf8(t));
        // The lists are as narrow as the grid's columns under them.
        c->eintraegeEinpassen();
    }
    // Each of the remaining lists gets exactly two entries, so the code elsewhere only uses index
    // 0 or 1.
    auto fuellen = [](ComboBox* c, const char* a, const char* b) {
        c->clearList();
        c->addEntry(QString::fromUtf8(a));
        c->addEntry(QString::fromUtf8(b));
    };
    // The GMT list has no language variant, and "West" is the same in both languages.
    fuellen(GMT, "GMT + ", "GMT - ");
    fuellen(Breitezusatz, en ? "North" : "Nord", en ? "South" : "Süd");
    fuellen(Laengezusatz, en ? "East" : "Ost", "West");
    fuellen(Dezimalzeichen, en ? "Dot (.)" : "Punkt (.)", en ? "Comma (,)" : "Komma (,)");
}

void E_Klimaimport::verbinden() {
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    for (OptionButton* o : Datentrennung) connect(o, &OptionButton::Click, this, [this] { Format_Geaendert(); });
    connect(Dezimalzeichen, &ComboBox::Click, this, [this] { Format_Geaendert(); });
    // A new header count sends the grid back to the first data line before the format is
    // re-evaluated.
    connect(Kopfzeilen, &QLineEdit::textChanged, this, [this] {
        VScroll1->setValue(0);
        Format_Geaendert();
    });
    connect(HScroll1, &ScrollBar::Change, this, [this] { Spalten_Anzeigen(); });
    connect(VScroll1, &ScrollBar::Change, this, [this] { Spalten_Anzeigen(); });
    for (int i = 0; i < 6; ++i)
        connect(Datenreihe[static_cast<size_t>(i)], &ComboBox::Click, this, [this, i] {
            // s is the source column under list i. For example, with HScroll1 at 3 and i = 2, s =
            // 5.
            const int s = HScroll1->value() + i;
            // Ignored while Spalten_Anzeigen or Meteonorm_Lesen set the list themselves, so only a
            // user choice is stored; columns past kImportSpalten are not stored.
            if (anzeigeAktiv_ || meteonormAktiv_ || s > kImportSpalten) return;
            spaltentyp_[static_cast<size_t>(s)] = static_cast<int16_t>(Datenreihe[static_cast<size_t>(i)]->listIndex());
        });
    // Re-evaluates the import button after each location edit. During programmatic fills it is
    // skipped, and Spalten_Anzeigen tests all inputs at its end instead.
    auto pruefen = [this] {
        if (!anzeigeAktiv_ && !meteonormAktiv_) AlleEingabenTesten();
    };
    for (QLineEdit* e : {Standortname, Land, Breitengrad, Laengengrad, Zeitzone})
        connect(e, &QLineEdit::textChanged, this, pruefen);
    for (ComboBox* c : {Breitezusatz, Laengezusatz, GMT}) connect(c, &ComboBox::Click, this, pruefen);
    // These four boxes take only numbers; the filter keeps out other typed characters.
    for (QLineEdit* e : {Kopfzeilen, Breitengrad, Laengengrad, Zeitzone}) e->installEventFilter(this);
}

// --- Key filters ----------------------------------------------------------------------------

bool E_Klimaimport::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    // An emptied header box gets "0" back when it loses focus. That setText fires textChanged and
    // refreshes the grid, which Format_Geaendert skipped while the box was empty.
    if (box && e->type() == QEvent::FocusOut && box == Kopfzeilen && Kopfzeilen->text().isEmpty()) {
        Kopfzeilen->setText(QStringLiteral("0"));
    } else if (box && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Only typed characters are filtered; editing and cursor keys pass as they are.
        if (t.size() != 1 || !t.at(0).isPrint() || k->key() == Qt::Key_Backspace) return QDialog::eventFilter(o, e);
        const QChar c = t.at(0);
        // Returning true swallows the key. The unicode() check also rejects digits outside ASCII
        // that isDigit accepts, so the header box takes only 0 to 9.
        if (box == Kopfzeilen) return !c.isDigit() || c.unicode() > '9';
        // Latitude, longitude, time zone: digits and one point; a comma becomes the point.
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            // A point is inserted only if the box has none yet, or if the selection holds the
            // existing point and is being replaced. For example, "12" plus a comma gives "12.",
            // and a second point is dropped. Both keys are always swallowed.
            if (!box->text().contains(QLatin1Char('.')) || box->selectedText().contains(QLatin1Char('.')))
                box->insert(QStringLiteral("."));
            return true;
        }
        // No minus sign gets through; the hemisphere and the GMT direction come from the lists.
        return !(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    return QDialog::eventFilter(o, e);
}

void E_Klimaimport::showEvent(QShowEvent* e) {
    // Centred on the main window.
    if (QWidget* p = parentWidget()) {
        // For example, a parent 1000 wide at x = 100 and a dialog 600 wide give x = 100 + 200 =
        // 300.
        const QRect g = p->frameGeometry();
        move(g.x() + (g.width() - frameGeometry().width()) / 2, g.y() + (g.height() - frameGeometry().height()) / 2);
    }
    QDialog::showEvent(e);
}

// --- Reading the source ---------------------------------------------------------------------

std::string E_Klimaimport::quellPfad() const { return ss(DateinameBox->text()); }

// Starts from format_, so the column starts found by Spalten_Festlegen are kept. Only the
// separation and the decimal sign are read from the controls, with option 2 taking precedence over
// option 1, and tabs otherwise.
ImportFormat E_Klimaimport::format() const {
    ImportFormat f = format_;
    f.trennung = Datentrennung[2]->value()   ? Trennung::Rechtsbuendig
                 : Datentrennung[1]->value() ? Trennung::Linksbuendig
                                             : Trennung::Tabs;
    f.komma = Dezimalzeichen->listIndex() == 1;
    return f;
}

// Parses the box text on every call; nothing is cached.
bool E_Klimaimport::kopfzeilen(int& k) const { return kopfzeilenLesen(ss(Kopfzeilen->text()), k); }

// Opens the source anew on each call. If fewer than ueberspringen lines exist, every returned line
// is the placeholder.
std::vector<std::string> E_Klimaimport::quellZeilen(long ueberspringen, int anzahl) const {
    std::vector<std::string> z(static_cast<size_t>(anzahl), kPlatzhalter);
    Quelldatei q(quellPfad());
    // Lines past the end of the source, or all of them if the source cannot be opened or skipping
    // stops short, keep the placeholder.
    if (!q.offen() || q.ueberspringen(ueberspringen) < ueberspringen) return z;
    for (std::string& zeile : z)
        if (!q.zeile(zeile)) {
            zeile = kPlatzhalter;
            break;
        }
    // Lines after the end keep the placeholder.
    return z;
}

// A cancelled file dialog changes nothing. A chosen path is shown even when it is not a regular
// file, but then nothing else changes.
void E_Klimaimport::Command1_Click() {
    FileRequest r;
    r.filter = QStringLiteral("Alle Dateien (*.*)|*.*");
    r.filterIndex = 1;
    r.startFolder = qs(app_.model().Startverzeichnis);
    const std::optional<QString> pfad = app_.dialogs().openFile(r);
    if (!pfad) return;
    DateinameBox->setText(*pfad);
    if (pfad->isEmpty() || !QFileInfo(*pfad).isFile()) return;

    Quelldatei q(quellPfad());
    QString ansicht;
    std::string zeile;
    bool meteonorm = false;
    int n = 0;
    while (n < kAnsichtZeilen && q.zeile(zeile)) {
        ++n;
        if (n == 4) meteonorm = istMeteonormKopf(zeile);
        ansicht += qs(quellText(zeile)) + QLatin1Char('\n');
    }
    // The ellipsis is added whenever exactly 250 lines were read, including when the source ends
    // right there.
    if (n == kAnsichtZeilen) ansicht += QStringLiteral("...");
    Dateiansicht->setPlainText(ansicht);

    // Column assignments never carry over from one source to the next.
    spaltentyp_.fill(0);
    // A Meteonorm source sets header count, format, location and column types itself. Any other
    // source gets cleared location fields and unused columns.
    if (meteonorm) {
        Meteonorm_Lesen();
    } else {
        Kopfzeilen->setText(QStringLiteral("0"));
        Dezimalzeichen->setListIndex(0);
        for (QLineEdit* e : {Laengengrad, Breitengrad, Zeitzone, Standortname, Land}) e->clear();
        for (ComboBox* c : Datenreihe) c->setListIndex(0);
        // The columns of a fixed-column source are found anew for every source, also when
        // the header count and the decimal sign stay as they were.
        Format_Geaendert();
    }
    // Only now can the format, location, preview and grid frames be used.
    for (QGroupBox* f : {Frame2, Frame3, Frame4, Frame5}) f->setEnabled(true);
    // Shows the first column and first data line of the new source.
    HScroll1->setValue(1);
    VScroll1->setValue(0);
}

void E_Klimaimport::Meteonorm_Lesen() {
    // While this is set, the setText and setListIndex calls below do not run the location check,
    // the column-list handler or Spalten_Anzeigen.
    meteonormAktiv_ = true;
    Quelldatei q(quellPfad());
    std::vector<std::string> kopf(4);
    // The first four lines are read without checking the results; lines missing from a short
    // source stay empty.
    for (std::string& z : kopf) q.zeile(z);
    const MeteonormKopf m = kelo::Meteonorm_Lesen(kopf);
    Kopfzeilen->setText(QStringLiteral("4"));
    Standortname->setText(qs(quellText(m.standort)));
    Breitengrad->setText(qs(quellText(m.breite)));
    Breitezusatz->setListIndex(m.breiteIndex);
    Laengengrad->setText(qs(quellText(m.laenge)));
    Laengezusatz->setListIndex(m.laengeIndex);
    Zeitzone->setText(qs(quellText(m.zeitzone)));
    GMT->setListIndex(m.gmtIndex);
    Dezimalzeichen->setListIndex(0);
    Datentrennung[0]->setValue(true);
    Land->clear();
    for (ComboBox* c : Datenreihe) c->setListIndex(0);
    // Only the first six source columns get a type from the header; all others stay 0 (unused).
    for (int c = 1; c <= 6; ++c) spaltentyp_[static_cast<size_t>(c)] = m.typ[static_cast<size_t>(c)];
    // The flag is cleared before Spalten_Anzeigen, which would otherwise return at once; it shows
    // the new types in the lists.
    meteonormAktiv_ = false;
    Spalten_Anzeigen();
}

// Used only for the two fixed-column formats; tab-separated data needs no column starts.
void E_Klimaimport::Spalten_Festlegen() {
    // Cleared first, so any early return leaves no column starts from an earlier source.
    format_.start.fill(0);
    int k = 0;
    // A header count beyond 16 bits or past the end of the source gives no columns.
    if (!kopfzeilen(k)) return;
    Quelldatei q(quellPfad());
    std::string erste;
    // The column starts come from the first line after the k header lines. If that line cannot be
    // reached, the starts stay cleared.
    if (q.ueberspringen(k) < k || !q.zeile(erste)) return;
    kelo::Spalten_Festlegen(erste, format().trennung, format_.start);
}

void E_Klimaimport::Format_Geaendert() {
    // Waits while the header box is empty; eventFilter puts "0" back on focus out.
    if (Kopfzeilen->text().isEmpty()) return;
    // Option 0 is tabs; only the fixed-column formats need column starts worked out again.
    if (!Datentrennung[0]->value()) Spalten_Festlegen();
    Spalten_Anzeigen();
}

void E_Klimaimport::Spalten_Anzeigen() {
    // Guards against re-entry: setting the lists and scroll bars below can fire their handlers,
    // which then return at once instead of overwriting spaltentyp_ or drawing again.
    if (anzeigeAktiv_ || meteonormAktiv_) return;
    anzeigeAktiv_ = true;
    const ImportFormat f = format();
    int k = 0;
    const bool kGut = kopfzeilen(k);
    // ueber is only used when kGut holds, so −1 is never passed on.
    const long ueber = kGut ? k : -1;

    // The columns of the first data line, at most 100.
    const std::string erste = kGut ? quellZeilen(ueber, 1)[0] : std::string(kPlatzhalter);
    std::string teil;
    spaltenzahl_ = 0;
    while (spaltenzahl_ < kImportSpalten && Feld(erste, spaltenzahl_ + 1, f, teil)) ++spaltenzahl_;
    // Six columns or fewer fit in the grid. With more, the maximum is spaltenzahl_ − 5; for 8
    // columns that is 3, so the rightmost position shows columns 3 to 8.
    if (spaltenzahl_ <= 6) {
        HScroll1->setEnabled(false);
        HScroll1->setValue(1);
    } else {
        HScroll1->setMaximum(spaltenzahl_ - 5);
        HScroll1->setEnabled(true);
    }

    // Six source lines, starting VScroll1 lines after the header. An invalid header count gives
    // placeholders only.
    const std::vector<std::string> zeilen =
        kGut ? quellZeilen(ueber + VScroll1->value(), 6) : std::vector<std::string>(6, kPlatzhalter);
    for (int r = 1; r <= 6; ++r) {
        const std::string& zeile = zeilen[static_cast<size_t>(r - 1)];
        // Shows the source line number. For example, k = 4 and VScroll1 = 10 give 15 for row 1,
        // the line read after skipping 14. The number is blank when the header count is invalid.
        Zeilenzaehler[static_cast<size_t>(r)]->setCaption(kGut ? QString::number(VScroll1->value() + r + k)
                                                                : QString());
        for (int i = 0; i < 6; ++i) {
            const int s = HScroll1->value() + i;
            // The column numbers and type lists are set once per column, while the first row is
            // drawn.
            if (r == 1) {
                Spalte[static_cast<size_t>(i)]->setCaption(QString::number(s));
                Datenreihe[static_cast<size_t>(i)]->setListIndex(spaltentyp_[static_cast<size_t>(s)]);
            }
            Label* c = Zeile[static_cast<size_t>(r)][static_cast<size_t>(i)];
            float wert = 0;
            // A field that exists and parses with the chosen decimal sign is shown reformatted, in
            // black. Otherwise the cell shows teil, as Feld left it, in red.
            if (Feld(zeile, s, f, teil) && StringToReal(teil, f.komma, wert)) {
                c->setCaption(qs(RealToString(wert)));
                c->setForeColor(kSchwarz);
            } else {
                c->setCaption(qs(quellText(teil)));
                c->setForeColor(kRot);
            }
        }
    }
    // The grid refresh also re-evaluates the import button.
    AlleEingabenTesten();
    anzeigeAktiv_ = false;
}

void E_Klimaimport::AlleEingabenTesten() {
    // The numeric boxes are tested with the program's decimal sign from the model, not the
    // source's decimal sign chosen in the list.
    const char dez = app_.model().Dezimalzeichen;
    bool an = !DateinameBox->text().isEmpty() && !Standortname->text().isEmpty() && !Land->text().isEmpty();
    // Column types are not tested here; Command2_Click checks them when the import starts.
    for (QLineEdit* e : {Kopfzeilen, Breitengrad, Laengengrad, Zeitzone}) an = an && istEingabeZahl(ss(e->text()), dez);
    for (ComboBox* c : {Breitezusatz, Laengezusatz, GMT}) an = an && c->listIndex() >= 0;
    Command2->setEnabled(an);
}

// Only hides the dialog, so its controls and state remain as they were for the next time it is
// shown.
void E_Klimaimport::Command3_Click() { hide(); }

// --- The import -----------------------------------------------------------------------------

void E_Klimaimport::meldung(const QString& deutsch, const QString& englisch, bool titel) {
    // Both texts are built by the caller, but only the one matching the run's language is shown.
    const bool en = app_.model().Sprache == "e";
    app_.dialogs().messageBox(en ? englisch : deutsch, MsgButtons::OK, MsgIcon::None,
                              titel ? (en ? QStringLiteral("Error") : QStringLiteral("Fehler")) : QString());
}

// Runs the checks in a fixed order: columns, header count, location, the whole source, the file
// name, overwriting, then writing. Each failure shows one message and returns, before anything is
// written.
void E_Klimaimport::Command2_Click() {
    const Model& m = app_.model();
    const bool en = m.Sprache == "e";
    const QString crlf = QStringLiteral("\r\n");

    // 1. The columns.
    const SpaltenRollen rollen = rollenSuchen(spaltentyp_);
    // spaltenPruefen's result picks the message: missing total/direct radiation, missing
    // temperature, or missing diffuse radiation.
    switch (spaltenPruefen(rollen)) {
        case Spaltenfehler::KeineStrahlung:
            return meldung(QStringLiteral("Benötigt werden entweder Daten zur Gestamt- oder zur Direktstrahlung"),
                           QStringLiteral("Data for total or direct radiation are necessary"), true);
        case Spaltenfehler::KeineTemperatur:
            return meldung(QStringLiteral("Keine Temperaturdaten vorhanden!"),
                           QStringLiteral("No temperature values found!"), true);
        case Spaltenfehler::KeineDiffusstrahlung:
            return meldung(QStringLiteral("Keine Daten zur Diffusstrahlung vorhanden!"),
                           QStringLiteral("No data for diffuse rediation!"), true);
        case Spaltenfehler::Keiner: break;
    }
    // The header count and the location, before the source is read.
    int k = 0;
    // Checked before the location, with the same 0..32767 range that kopfzeilen accepts.
    if (!kopfzeilen(k))
        return meldung(QStringLiteral("Die Anzahl der Kopfzeilen muss zwischen 0 und 32767 liegen."),
                       QStringLiteral("The number of heading lines must lie between 0 and 32767."), true);
    // The location texts are converted with the source's decimal sign (f.komma) into the values
    // written to the file header.
    const ImportFormat f = format();
    const Standort ort{ss(Standortname->text()), ss(Land->text()),   ss(Breitengrad->text()),
                       ss(Laengengrad->text()),  ss(Zeitzone->text()), Breitezusatz->listIndex(),
                       Laengezusatz->listIndex(), GMT->listIndex()};
    Kopfwerte kopf;
    if (!standortWerte(ort, f.komma, kopf))
        return meldung(QStringLiteral("Die Standortdaten sind ungültig: Die geografische Breite muss zwischen 0 und "
                                      "90°, die geografische Länge zwischen 0 und 180° und die Zeitzone zwischen "
                                      "GMT - 12 und GMT + 14 h liegen."),
                       QStringLiteral("The location data are invalid: the latitude must lie between 0 and 90°, the "
                                      "longitude between 0 and 180° and the time zone between GMT - 12 and "
                                      "GMT + 14 h."),
                       true);

    // 2.-3. Every hour of the source.
    const Pruefung p = quellePruefen(quellPfad(), k, f, rollen);
    // quellePruefen reads every line of the source and gives the hourly values, the first faulty
    // line, and whether the source holds a leap year.
    switch (p.ergebnis) {
        case Pruefung::QuelleFehlt:
            return meldung(QStringLiteral("Die Quelldatei kann nicht gelesen werden:") + crlf + DateinameBox->text(),
                           QStringLiteral("The source file cannot be read:") + crlf + DateinameBox->text(), true);
        case Pruefung::ZuVieleSpalten:
            return meldung(QStringLiteral("Die Quelldatei hat mehr als 100 Spalten. Es können nur Quelldateien mit "
                                          "höchstens 100 Spalten importiert werden."),
                           QStringLiteral("The source file has more than 100 columns. Only source files with at "
                                          "most 100 columns can be imported."),
                           true);
        case Pruefung::FehlerhafteZeile: {
            // The faulty line number is formatted by dataNumber; this message and the one for too
            // little data have no error title.
            const QString nr = qs(dataNumber(static_cast<int32_t>(p.zeile)));
            return meldung(QStringLiteral("Fehler in Zeile ") + nr + crlf +
                               QStringLiteral("Klimadatenimport wurde abgebrochen!"),
                           QStringLiteral("Error in line ") + nr + crlf + QStringLiteral("Import has been aborted!"));
        }
        case Pruefung::ZuWenigDaten:
            return meldung(QStringLiteral("Fehler! - Zu wenig Daten. Benötigt werden 8760 Stundenwerte!"),
                           QStringLiteral("Error! - Not enough data. 8760 hourly data is needed!"));
        case Pruefung::Gut: break;
    }

    // 4.-5. The name.
    const QString vorschlag = qs(vorgeschlagenerName(quellPfad()));
    const QString prompt =
        en ? QStringLiteral("Please input a filename for the new set '") + Standortname->text() +
                 QStringLiteral(" (") + Land->text() + QStringLiteral(")' of climatic data:")
           : QStringLiteral("Bitte geben Sie einen (beliebigen) Dateinamen ein, unter dem der neue Klimadatensatz '") +
                 Standortname->text() + QStringLiteral(" (") + Land->text() +
                 QStringLiteral(")' gespeichert werden soll:");
    const QString titel =
        en ? QStringLiteral("Save climatic data as ...") : QStringLiteral("Klimadatensatz speichern unter ...");
    const QString name = app_.dialogs().inputBox(prompt, titel, vorschlag);
    // An empty answer ends the import without a message.
    if (name.isEmpty()) return;
    // Blank names, path separators or "..", control characters, and the reserved name each get
    // their own message.
    switch (namePruefen(ss(name))) {
        case Namensfehler::Leer:
            return meldung(QStringLiteral("Der Dateiname darf nicht nur aus Leerzeichen bestehen."),
                           QStringLiteral("The filename must not consist of blanks only."), true);
        case Namensfehler::Trennzeichen:
        case Namensfehler::Punkte:
            return meldung(QStringLiteral("Der Dateiname darf weder \"/\" noch \"\\\" noch \"..\" enthalten und nicht "
                                          "mit einem Punkt beginnen."),
                           QStringLiteral("The filename must not contain \"/\", \"\\\" or \"..\" and must not begin "
                                          "with a point."),
                           true);
        case Namensfehler::Steuerzeichen:
            return meldung(QStringLiteral("Der Dateiname darf keine Steuerzeichen enthalten."),
                           QStringLiteral("The filename must not contain control characters."), true);
        case Namensfehler::Reserviert:
            return meldung(QStringLiteral("Der Name \"klima\" ist für das Programm reserviert. Bitte wählen Sie "
                                          "einen anderen Dateinamen."),
                           QStringLiteral("The name \"klima\" is reserved for the program. Please choose another "
                                          "filename."),
                           true);
        case Namensfehler::Keiner: break;
    }
    // The station scan takes file names in lower case: so must the file on disk.
    const std::string ziel = zielPfad(m.Programmpfad, ss(name.toLower()));

    // 6. An existing file.
    if (fileExists(ziel) &&
        app_.dialogs().messageBox(
            en ? QStringLiteral("This filename already exists. Should the data set, saved under this filename, be "
                                "overwritten?")
               : QStringLiteral("Der angegebene Dateiname wird bereits verwendet. Soll der unter diesem Namen "
                                "vorhandene Datensatz überschrieben werden?"),
            MsgButtons::YesNo) != MsgResult::Yes)
        return;

    // 7.-8. The file, through a temporary file: a failure leaves nothing half written.
    std::string fehler;
    // Filled by writeClimateFile; schreibfehlerZeilen turns it into text for both languages.
    int ursache = 0;
    // The station text has the form "Name (Country)".
    const std::string station = ss(Standortname->text() + QStringLiteral(" (") + Land->text() + QStringLiteral(")"));
    if (!writeClimateFile(ziel, station, kopf.breite, kopf.laengeWest, kopf.zoneWest, p.stunden, fehler, &ursache))
        return meldung(QStringLiteral("Die Klimadatei konnte nicht geschrieben werden:") + crlf +
                           qs(schreibfehlerZeilen(ziel, ursache, false)),
                       QStringLiteral("The climate file could not be written:") + crlf +
                           qs(schreibfehlerZeilen(ziel, ursache, true)),
                       true);

    // 9. Done.
    // A leap year's 29 February was left out: say so, the user may have expected it.
    const QString schalttagDe = p.schaltjahr ? crlf + crlf + QStringLiteral("Die Quelldatei enthält 8784 Stundenwerte "
                                                                           "(Schaltjahr): Die Werte des 29. Februar "
                                                                           "wurden ausgelassen.")
                                             : QString();
    const QString schalttagEn = p.schaltjahr ? crlf + crlf + QStringLiteral("The source file holds 8784 hourly values "
                                                                           "(leap year): the values of 29 February "
                                                                           "have been left out.")
                                             : QString();
    // The success message gains the leap-year note when 29 February was dropped.
    meldung(QStringLiteral("Klimadatenimport beendet! Biite starten Sie KELOmira neu, um die gerade importierten "
                           "Daten verwenden zu können.") + schalttagDe,
            QStringLiteral("Import finished. Please re-start KELOmira to use the new imported data.") + schalttagEn);
    // The dialog is hidden only after a successful write.
    hide();
}

// --- English captions -----------------------------------------------------------------------

Beschriftungen E_Klimaimport::englisch(const Model&) {
    // Maps object names set in anlegen to English captions. A renamed control would lose its entry
    // here. The lists are not included, since listenFuellen fills them per language.
    const struct {
        const char *control, *text;
    } t[] = {{"Frame1", "Source file"},
             {"Command1", "Select source file"},
             {"Frame5", "Data format"},
             {"Datentrennung(0)", "Data separated by tabs"},
             {"Datentrennung(1)", "Data in columns (separated by blanks, left-aligned)"},
             {"Datentrennung(2)", "Data in columns (separated by blanks, right-aligned)"},
             {"Label6", "Number of heading lines:"},
             {"Label7", "Decimal sign:"},
             {"Frame2", "Location"},
             {"Label1", "Name of Location:"},
             {"Label2", "Country:"},
             {"Label3", "Latitude:"},
             {"Label4", "Longitude:"},
             {"Label5", "Time zone:"},
             {"Frame4", "Data assignment"},
             {"Frame3", "Preview of file"},
             {"Command3", "Abort"},
             {"Command2", "Start climate import"}};
    Beschriftungen b;
    // The entry with an empty control name and kind Titel holds the window title.
    b.push_back({QString(), QStringLiteral("Import climatic data"), Beschriftung::Titel});
    for (const auto& e : t) b.push_back({QString::fromLatin1(e.control), QString::fromUtf8(e.text)});
    return b;
}

}  // namespace kelo
