/*
 * Builds and runs the climate selection window. An option button picks one of three sources:
 * German regions, Europe stations or world stations. A region or station is then chosen from a
 * list, from the coloured region map, from a station map or, for regions, by postcode. Every path
 * stores a file name in the model's Klimadatei and reaches wetter_laden, which loads it,
 * recalculates and writes the temperature figures here and on an open A_Klima window. The station
 * table is read once in the constructor and bound to the two StationsKarte objects; ladungen_
 * counts loads and geladen_ keeps the last file that loaded.
 */
#include "climate/klima.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "app/app.h"
#include "climate/karten.h"
#include "climate/a_klima.h"
#include "core/climate.h"
#include "core/textfile.h"
#include "core/zufall.h"
#include "platform/busy.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/units.h"

namespace kelo {

namespace {

// Entry i stands for climate region i + 1. Klimaregionwahl_Click maps list index 0..11 to the
// region files 1..12, so the order and the count of twelve must stay as they are.
const char* const kRegionstexte[12] = {
    "  1: Nord- / Ostseeküste, nördliches Schleswig-Holstein",
    "  2: Nord- / Westdeutsches Tiefland",
    "  3: Ruhrgebiet / Ballungsgebiete des Flachlandes",
    "  4: Nördl. und westl. Mittelgebirge ohne Hochlagen",
    "  5: Franken und nördliches Baden-Württemberg",
    "  6: Nördlicher Oberrheingraben",
    "  7: Südlicher Oberrheingraben",
    "  8: Donaubecken / Alpenvorland bis ca. 600 m Höhe",
    "  9: Alpenvorl. (ca. 600 - 1000 m H.), NW Schwarzwald",
    "10: Schwarzwald, Schwäbische und Fränkische Alb",
    "11: Hochlagen der nördlichen und westlichen Mittelgebirge",
    "12: Bodensee mit Umgebung",
};

// Converts a std::string into a QString for captions and messages.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The lists can only be chosen from: typed characters and Delete are discarded.
class NurAuswahl : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key. Delete and any key whose text starts with a printable
    // character never reach the list, while arrow, page and other keys without printable text
    // still move the selection.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Delete) return true;
            const QString t = k->text();
            if (!t.isEmpty() && t.at(0).isPrint()) return true;
        }
        return QObject::eventFilter(o, e);
    }
};

// Creates a titled group box under parent, gives it an object name (which the English captions are
// keyed by) and places it with placeTw.
QGroupBox* rahmen(QWidget* parent, const char* name, const char* titel, int l, int t, int w, int h) {
    auto* f = new QGroupBox(QString::fromUtf8(titel), parent);
    f->setObjectName(QString::fromLatin1(name));
    placeTw(f, l, t, w, h);
    return f;
}

// The magnifier drawn here when its picture is missing.
QPixmap lupe() {
    // A 21 by 21 white square with a ring, a thick handle towards the lower right and a thin plus
    // sign inside the ring.
    QPixmap pm(21, 21);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.drawLine(12, 12, 19, 19);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawLine(5, 7, 10, 7);
    p.drawLine(7, 5, 7, 10);
    return pm;
}

}  // namespace

// --- The postcode box ---

PlzFeld::PlzFeld(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    // Input comes through the keyboard only, where every character is checked.
    setContextMenuPolicy(Qt::NoContextMenu);
    // A drop would put text into the box without passing keyPressEvent, so drops are refused just
    // as the context menu with its paste entry is.
    setAcceptDrops(false);
}

void PlzFeld::keyPressEvent(QKeyEvent* e) {
    // Each key is turned into a code that plzTaste judges against the current text: Enter 13,
    // Backspace 8, the paste shortcut 22, otherwise the key text's first character. On Suchen the
    // key never reaches the box, on Verwerfen it is dropped, and on Annehmen QLineEdit handles it.
    int zeichen = 0;
    // Delete edits the box like the cursor keys; some keyboard layers send it with the
    // control character 127 as its text, which must not count as a typed character.
    if (e->key() == Qt::Key_Delete)
        zeichen = 0;
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        zeichen = 13;
    else if (e->key() == Qt::Key_Backspace)
        zeichen = 8;
    else if (e->matches(QKeySequence::Paste))
        zeichen = 22;
    else if (!e->text().isEmpty())
        zeichen = e->text().at(0).unicode();
    if (zeichen == 0) {  // keys without a character: cursor movement, Delete
        QLineEdit::keyPressEvent(e);
        return;
    }
    switch (plzTaste(text().toStdString(), zeichen)) {
        case PlzTaste::Suchen: emit Suchen(); break;
        case PlzTaste::Verwerfen: break;
        case PlzTaste::Annehmen: QLineEdit::keyPressEvent(e); break;
    }
}

// --- E_Klima ---

E_Klima::E_Klima(App& a, QWidget* parent)
    : ChildWindow(a, parent, QStringLiteral("E_Klima")),
      zufall_(&programmZufall()),
      europa_(nullptr, 1.0, 3),
      welt_(nullptr, 1.0, 2) {
    setWindowTitle(QStringLiteral("KELOmira - Klima"));
    klimaFensterEinrichten(this, 5280, 7530);
    // One filter object, owned by the window, serves both lists.
    auto* nurAuswahl = new NurAuswahl(this);

    Frame6 = rahmen(this, "Frame6", "", 120, 0, 3360, 735);
    Option1 = new OptionButton(QStringLiteral("Deutschland"), Frame6, QStringLiteral("Option1"));
    placeTw(Option1, 120, 300, 1440, 285);
    Option2 = new OptionButton(QStringLiteral("Europa"), Frame6, QStringLiteral("Option2"));
    placeTw(Option2, 1590, 300, 1000, 285);
    Option3 = new OptionButton(QStringLiteral("Welt"), Frame6, QStringLiteral("Option3"));
    placeTw(Option3, 2610, 300, 720, 285);
    {
        // Checked with signals blocked, so only the state is set and no click is reported.
        const QSignalBlocker b(Option1);
        Option1->setChecked(true);
    }

    Frame4 = rahmen(this, "Frame4", "Postleitzahl", 3555, 0, 1620, 735);
    plz = new PlzFeld(Frame4, QStringLiteral("plz"));
    placeTw(plz, 120, 270, 615, 285);
    plz->setAlignment(Qt::AlignCenter);
    {
        // Only the base colour of the box's palette changes; the rest stays as inherited.
        QPalette p = plz->palette();
        p.setColor(QPalette::Base, vbColor(kEingabeGrau));
        plz->setPalette(p);
    }
    PLZsuchen = new QPushButton(QStringLiteral("OK"), Frame4);
    PLZsuchen->setObjectName(QStringLiteral("PLZsuchen"));
    placeTw(PLZsuchen, 840, 240, 615, 315);

    Frame2 = rahmen(this, "Frame2", "Klimaregion", 120, 810, 5055, 690);
    Klimaregionwahl = new ComboBox(Frame2, QStringLiteral("Klimaregionwahl"));
    placeTw(Klimaregionwahl, 120, 240, 4755, 315);
    // Frame5 takes exactly the place of Frame2. quelleZeigen shows only one of them: Frame2 for
    // source 1 and Frame5 for sources 2 and 3.
    Frame5 = rahmen(this, "Frame5", "Klimadaten", 120, 810, 5055, 690);
    Klimaregionwahl2 = new ComboBox(Frame5, QStringLiteral("Klimaregionwahl2"));
    placeTw(Klimaregionwahl2, 120, 240, 4755, 315);
    Frame5->hide();
    for (ComboBox* c : {Klimaregionwahl, Klimaregionwahl2}) c->installEventFilter(nurAuswahl);
    // The window also watches the region list itself, for focus in eventFilter, besides the shared
    // key filter.
    Klimaregionwahl->installEventFilter(this);

    Frame1 = rahmen(this, "Frame1", "Grafik", 120, 1560, 5055, 4860);
    // The name label lies beneath the maps, as a label does beneath picture boxes: the
    // region map covers it.
    MausRegion = new Label(QString(), Frame1, QStringLiteral("MausRegion"));
    MausRegion->setBackColor(kErgebnisGelb);
    MausRegion->setAlignment(Qt::AlignCenter);
    MausRegion->setWordWrap(false);
    // quelleZeigen moves this label again whenever the source changes.
    placeTw(MausRegion, 720, 4200, 3500, 300);

    Picture1 = new PictureBox(Frame1, QStringLiteral("Picture1"));
    Picture1->setBorder(PictureBox::Border::None);
    placeTw(Picture1, 720, 180, 3525, 4560);
    // Label2 is a child of the region map, so it is placed in the map's coordinates and clipped by
    // it. Picture1_MouseMove positions it and the two timers show and hide it.
    Label2 = new Label(QStringLiteral(" Klimaregion "), Picture1, QStringLiteral("Label2"));
    Label2->setBackColor(0x00E0FFFF);
    Label2->setBorder(true);
    Label2->setWordWrap(false);
    Label2->adjustSize();
    Label2->hide();

    Picture2 = new PictureBox(Frame1, QStringLiteral("Picture2"));
    Picture2->setBorder(PictureBox::Border::None);
    placeTw(Picture2, 720, 780, 3495, 3000);
    Picture2->hide();

    // picture3f is a viewport: the world map inside it is 9600 wide against 4800, and HScroll1
    // slides it sideways.
    picture3f = new QWidget(Frame1);
    picture3f->setObjectName(QStringLiteral("picture3f"));
    placeTw(picture3f, 120, 180, 4800, 4215);
    picture3f->hide();
    Picture3 = new PictureBox(picture3f, QStringLiteral("Picture3"));
    Picture3->setBorder(PictureBox::Border::None);
    // The left of -2400 matches the scroll value 16 set below, since HScroll1_Change places the
    // map at -150 times the value: 150 × 16 = 2400.
    placeTw(Picture3, -2400, 0, 9600, 3900);
    HScroll1 = new ScrollBar(Qt::Horizontal, picture3f, QStringLiteral("HScroll1"));
    placeTw(HScroll1, 0, 3900, 4440, 255);
    HScroll1->setup(0, 32, 1, 4);
    {
        const QSignalBlocker b(HScroll1);
        // Set with signals blocked, so the map is not moved again now.
        HScroll1->setValue(16);
    }
    Image1 = new Label(QString(), picture3f, QStringLiteral("Image1"));
    // When lupe.bmp cannot be loaded, the magnifier drawn by lupe() is used instead.
    const QImage lupenbild = grafikLaden(app.model().Programmpfad, QStringLiteral("lupe.bmp"));
    Image1->setPixmap(lupenbild.isNull() ? lupe() : QPixmap::fromImage(lupenbild));
    placeTw(Image1, 4500, 3870, 315, 315);
    Image1->setCursor(Qt::PointingHandCursor);

    Frame3 = rahmen(this, "Frame3", "", 120, 6480, 5055, 1005);
    // Each column pairs a caption label with a value label, and both are written into the named
    // members through these pointers.
    struct Spalte {
        Label** text;
        Label** wert;
        const char *textName, *wertName, *caption;
    };
    const Spalte spalten[3] = {
        {&anz_MinMonatText, &anz_MinMonatTemp, "anz_MinMonatText", "anz_MinMonatTemp",
         "Niedrigste Monats- mitteltemperatur"},
        {&label20, &anz_MittelJahrTemp, "label20", "anz_MittelJahrTemp", "Jahresmittel- temperatur"},
        {&anz_MaxMonatText, &anz_MaxMonatTemp, "anz_MaxMonatText", "anz_MaxMonatTemp",
         "Höchste Monats- mitteltemperatur"},
    };
    for (int i = 0; i < 3; ++i) {
        // Columns are 1680 apart, with lefts 0, 1680 and 3360. Each holds a caption, a value
        // starting at "0,0" and a °C unit label.
        const int links = i * 1680;
        auto* t = new Label(QString::fromUtf8(spalten[i].caption), Frame3, QString::fromLatin1(spalten[i].textName));
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        placeTw(t, links + 30, 150, 1620, 465);
        *spalten[i].text = t;
        Label* w = computedLabel(Frame3, QString::fromLatin1(spalten[i].wertName), links + 330, 630, 735, 270);
        w->setAlignment(Qt::AlignCenter);
        w->setCaption(QStringLiteral("0,0"));
        *spalten[i].wert = w;
        auto* grad = new Label(QStringLiteral("°C"), Frame3, QString::fromLatin1(spalten[i].wertName) + QStringLiteral("_Einheit"));
        placeTw(grad, links + 1125, 660, 400, 240);
        // Dividers go at the left edges of the second and third columns only.
        if (i > 0) {
            auto* linie = new QFrame(Frame3);
            linie->setFrameShape(QFrame::VLine);
            linie->setFrameShadow(QFrame::Plain);
            linie->setStyleSheet(QStringLiteral("color: #C0C0C0"));
            placeTw(linie, links, 150, 15, 810);
        }
    }

    // Timer1 is the one-second rest before the region tooltip appears. Timer2 is how long the
    // tooltip then stays.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(5000);

    // The load handler: the region list and the station table of the climate folder.
    for (const char* t : kRegionstexte) Klimaregionwahl->addEntry(QString::fromUtf8(t));
    // stationen_ is read before the maps are bound. setGruppe receives addresses of its lists, so
    // stationen_ must not be replaced afterwards without binding again.
    stationen_ = stationenLesen(joinPath(app.model().Programmpfad, "klima"));
    // The maps were built without pictures in the initializer list. They are built again here, now
    // that Picture2 and Picture3 exist.
    europa_ = StationsKarte(Picture2, 1.0, 3);
    europa_.setGruppe(&stationen_.europa);
    welt_ = StationsKarte(Picture3, 1.0, 2);
    welt_.setGruppe(&stationen_.welt);
    // Region 0 is the overview map, with no region marked.
    regionsbildZeigen(0);
    stationsbildLaden();

    // The handlers are connected last, so none of them runs while the controls above are being set
    // up.
    connect(Option1, &OptionButton::Click, this, [this] { Option1_Click(); });
    connect(Option2, &OptionButton::Click, this, [this] { Option2_Click(); });
    connect(Option3, &OptionButton::Click, this, [this] { Option3_Click(); });
    connect(Klimaregionwahl, &ComboBox::Click, this, [this] { Klimaregionwahl_Click(); });
    connect(Klimaregionwahl2, &ComboBox::Click, this, [this] { Klimaregionwahl2_Click(); });
    connect(plz, &PlzFeld::Suchen, this, [this] { PLZsuchen_Click(); });
    connect(PLZsuchen, &QPushButton::clicked, this, [this] { PLZsuchen_Click(); });
    connect(HScroll1, &ScrollBar::Change, this, [this] { HScroll1_Change(); });
    connect(Image1, &Label::Click, this, [this] { Image1_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    // The PictureBox signals carry two integers and two coordinates; only the coordinates are
    // passed on.
    connect(Picture1, &PictureBox::MouseDown, this, [this](int, int, double x, double y) { Picture1_MouseDown(x, y); });
    connect(Picture1, &PictureBox::MouseMove, this, [this](int, int, double x, double y) { Picture1_MouseMove(x, y); });
    connect(Picture2, &PictureBox::MouseMove, this, [this](int, int, double x, double y) { Karte_MouseMove(false, x, y); });
    connect(Picture2, &PictureBox::MouseUp, this, [this](int, int, double x, double y) { Karte_MouseUp(false, x, y); });
    connect(Picture3, &PictureBox::MouseMove, this, [this](int, int, double x, double y) { Karte_MouseMove(true, x, y); });
    connect(Picture3, &PictureBox::MouseUp, this, [this](int, int, double x, double y) { Karte_MouseUp(true, x, y); });
}

// Maps object names to English captions; controls not listed keep their German text.
Beschriftungen E_Klima::englisch(const Model&) {
    // The enlarged world map is made anew at every opening and takes its English title and
    // Cancel caption itself then.
    return {{QStringLiteral("Option1"), QStringLiteral("Germany")},
            {QStringLiteral("Option2"), QStringLiteral("Europe")},
            {QStringLiteral("Option3"), QStringLiteral("World")},
            {QStringLiteral("Frame1"), QStringLiteral("graphics")},
            {QStringLiteral("Frame2"), QStringLiteral("climatic region")},
            {QStringLiteral("Frame4"), QStringLiteral("zip code")},
            {QStringLiteral("Frame5"), QStringLiteral("climatic data")},
            {QStringLiteral("label20"), QStringLiteral("mean temperature of the year")},
            {QStringLiteral("anz_MinMonatText"), QStringLiteral("min. monthly mean value")},
            {QStringLiteral("anz_MaxMonatText"), QStringLiteral("max. monthly mean value")}};
}

// Each map picture is painted only when it loads; otherwise the box stays as it is.
void E_Klima::stationsbildLaden() {
    const std::string& pfad = app.model().Programmpfad;
    const QImage europa = grafikLaden(pfad, kartenDatei(Karte::Europa));
    if (!europa.isNull()) Picture2->paintPicture(europa);
    const QImage welt = grafikLaden(pfad, kartenDatei(Karte::Welt));
    if (!welt.isNull()) Picture3->paintPicture(welt);
}

// n is the region number, with 0 for the overview map. regionsbild_ records that some picture is
// shown, which the mouse handlers require before reading colours.
void E_Klima::regionsbildZeigen(int n) {
    const QImage bild = grafikLaden(app.model().Programmpfad, regionskartenDatei(n));
    // A missing picture leaves the map as it was.
    if (bild.isNull()) return;
    Picture1->paintPicture(bild);
    regionsbild_ = true;
}

// --- The transfer ---

void E_Klima::Eingaben_anzeigen() {
    // Every load in the option procedure raises ladungen_, so comparing against this value at the
    // end tells whether a load still has to happen.
    const int vorher = ladungen_;
    // A project without a source of its own (only a hand-edited file has none) takes the
    // source that holds its climate file, rather than whichever source was shown before.
    Model& m = app.model();
    if (m.Klimawahl < 1 || m.Klimawahl > 3)
        m.Klimawahl = static_cast<int16_t>(quelleVonDatei(m, stationen_, m.Klimadatei));
    // Each option is paired with its procedure, so that an option already selected can still run
    // it.
    OptionButton* opt = nullptr;
    void (E_Klima::*prozedur)() = nullptr;
    switch (m.Klimawahl) {
        case 1: opt = Option1, prozedur = &E_Klima::Option1_Click; break;
        case 2: opt = Option2, prozedur = &E_Klima::Option2_Click; break;
        case 3: opt = Option3, prozedur = &E_Klima::Option3_Click; break;
        default: break;
    }
    // If Klimawahl is still outside 1..3 after the lookup, no option is touched and only the final
    // load runs.
    if (opt) {
        // Selecting an option that is already selected changes nothing, so its procedure is called
        // directly.
        if (opt->value())
            (this->*prozedur)();
        else
            opt->setValue(true);
    }
    // Catches every path that loaded nothing, such as Option1_Click only naming a world station in
    // the region list.
    if (ladungen_ == vorher) wetter_laden();
}

bool E_Klima::eventFilter(QObject* o, QEvent* e) {
    // Entering the region list makes a typed postcode stale, so the box is cleared. The event is
    // passed on, not consumed.
    if (o == Klimaregionwahl && e->type() == QEvent::FocusIn) plz->clear();
    return ChildWindow::eventFilter(o, e);
}

// --- Source options ---

void E_Klima::quelleZeigen(int wahl) {
    // Klimawahl is stored first, then the controls for the source are shown. Source 1 gets the
    // region list, the region map and the postcode search; sources 2 and 3 get the station list
    // and the Europe map or the world viewport.
    app.model().Klimawahl = static_cast<int16_t>(wahl);
    Frame2->setVisible(wahl == 1);
    Picture1->setVisible(wahl == 1);
    Picture2->setVisible(wahl == 2);
    picture3f->setVisible(wahl == 3);
    Frame4->setEnabled(wahl == 1);
    plz->setEnabled(wahl == 1);
    PLZsuchen->setEnabled(wahl == 1);
    Frame5->setVisible(wahl != 1);
    // The map name label sits at 4470 under the world viewport and at 4170 otherwise.
    placeTw(MausRegion, 720, wahl == 3 ? 4470 : 4170, 3500, 300);
}

void E_Klima::waehlen(ComboBox* liste, int index) {
    // setListIndex with the current index would change nothing, so Click is emitted by hand to
    // load the same entry again.
    if (liste->listIndex() == index)
        emit liste->Click();
    else
        liste->setListIndex(index);
}

void E_Klima::listentextSetzen(ComboBox* liste, const QString& text) {
    // Index -1 shows the placeholder as the list's text. Both Click handlers ignore -1, so nothing
    // loads, and listentext reads the name back from here.
    liste->setPlaceholderText(text);
    liste->setListIndex(-1);
}

void E_Klima::stationsgruppeFuellen(const std::vector<Station>& g) {
    // Clears the entries and any name left by listentextSetzen, then lists the stations in table
    // order, so a list index equals the index in g.
    Klimaregionwahl2->clearList();
    Klimaregionwahl2->setPlaceholderText(QString());
    for (const Station& s : g) Klimaregionwahl2->addEntry(q(s.name));
}

void E_Klima::klimaFehltMelden() {
    const Model& m = app.model();
    // Reports that the current climate file matches no offered region or station; callers then
    // pick a replacement.
    app.dialogs().messageBox(q(m.Text_Klima_default), MsgButtons::OK, MsgIcon::Information, q(m.Text_Klima_fehlt));
}

bool E_Klima::keineStationen(const std::vector<Station>& g) {
    if (!g.empty()) return false;
    // Nothing to fall back to: the climate stays as it is.
    const Model& m = app.model();
    const QString ordner = q(joinPath(m.Programmpfad, "klima"));
    // The message names the folder the station lists were read from, in English when Sprache is
    // "e" and otherwise in German.
    app.dialogs().messageBox(m.Sprache == "e" ? QStringLiteral("No climate stations found in\r") + ordner
                                              : QStringLiteral("Keine Klimastationen gefunden in\r") + ordner,
                             MsgButtons::OK, MsgIcon::Exclamation, q(m.Text_Klima_fehlt));
    return true;
}

void E_Klima::Option1_Click() {
    // Runs only for the selected option, so the option being switched off does nothing here.
    if (!Option1->value()) return;
    Model& m = app.model();
    quelleZeigen(1);
    // Three cases by the current file. A German region is selected in the list, which loads it. A
    // world station is named over the overview map without loading. Anything else is reported and
    // replaced by region 4.
    const int region = regionVonDatei(m, m.Klimadatei);
    if (region > 0) {
        waehlen(Klimaregionwahl, region - 1);
        return;
    }
    const int w = stationsZeile(stationen_.welt, m.Klimadatei);
    if (w >= 0) {
        regionsbildZeigen(0);
        listentextSetzen(Klimaregionwahl, q(stationen_.welt[w].name));
        return;
    }
    klimaFehltMelden();
    m.Klimadatei = m.Regionsdateien(4);
    // Index 3 is region 4, whose file was just stored; waehlen loads it even when index 3 was
    // already selected.
    waehlen(Klimaregionwahl, 3);
}

void E_Klima::Option2_Click() {
    if (Option2->value()) stationsquelle(2);
}

void E_Klima::Option3_Click() {
    if (Option3->value()) stationsquelle(3);
}

void E_Klima::stationsquelle(int wahl) {
    Model& m = app.model();
    quelleZeigen(wahl);
    const std::vector<Station>& gruppe = wahl == 2 ? stationen_.europa : stationen_.welt;
    stationsgruppeFuellen(gruppe);
    // g locates the file in the shown group and w in the world list. w is used only when g finds
    // nothing, to name the station without selecting it.
    const int g = stationsZeile(gruppe, m.Klimadatei);
    const int w = stationsZeile(stationen_.welt, m.Klimadatei);
    if (g >= 0) {
        waehlen(Klimaregionwahl2, g);
    } else if (w >= 0) {
        // A world station off the Europe map: shown by name, not selected, not reloaded.
        listentextSetzen(Klimaregionwahl2, q(stationen_.welt[w].name));
    } else if (!keineStationen(gruppe)) {
        klimaFehltMelden();
        // The list was just filled from gruppe, so the random row r also indexes gruppe. The file
        // is stored first, and the Click handler stores the same file from the same row.
        const int r = zufallsZeile(*zufall_, Klimaregionwahl2->listCount());
        m.Klimadatei = gruppe[r].datei;
        waehlen(Klimaregionwahl2, r);
    }
    // The map marks the list's current index, which is -1 when the station was only named.
    if (wahl == 2)
        Picture2_Paint();
    else
        Picture3_Paint();
}

// --- Region and station choice ---

void E_Klima::Klimaregionwahl_Click() {
    const int i = Klimaregionwahl->listIndex();
    // Indices 0..11 are regions 1..12. Index -1, a list showing only a name, loads nothing.
    if (i < 0 || i > 11) return;
    Model& m = app.model();
    m.Klimadatei = m.Regionsdateien(i + 1);
    // Marks the project as changed, since the user made this choice.
    m.geaendert = 1;
    wetter_laden();
}

void E_Klima::Klimaregionwahl2_Click() {
    const int i = Klimaregionwahl2->listIndex();
    Model& m = app.model();
    // Option2 tells which group the list holds, as stationsquelle filled it: Europe when it is
    // set, world otherwise.
    if (Option2->value()) {
        if (i < 0 || i >= static_cast<int>(stationen_.europa.size())) return;
        m.Klimadatei = stationen_.europa[i].datei;
        Picture2_Paint();
    } else {
        if (i < 0 || i >= static_cast<int>(stationen_.welt.size())) return;
        m.Klimadatei = stationen_.welt[i].datei;
        // Bring the station into the visible part of the world map.
        const double x15 = 15.0 * stationen_.welt[i].x;
        if (x15 < 150.0 * HScroll1->value()) HScroll1->setValue(0);
        if (x15 > 150.0 * HScroll1->value() + 4800) HScroll1->setValue(HScroll1->maximum());
        Picture3_Paint();
    }
    m.geaendert = 1;
    wetter_laden();
}

// --- Postcode search ---

void E_Klima::PLZsuchen_Click() {
    Model& m = app.model();
    const bool en = m.Sprache == "e";
    const std::string pfad = joinPath(joinPath(m.Programmpfad, "klima"), "plz.txt");
    // plzSuchen gives one of five outcomes; only Region changes the climate, and every other
    // outcome returns after its message.
    const PlzErgebnis r = plzSuchen(pfad, plz->text().toStdString());
    auto melden = [&](const QString& text) {
        app.dialogs().messageBox(text, MsgButtons::OK, MsgIcon::Exclamation);
    };
    switch (r.art) {
        case PlzErgebnis::Laenge:
            melden(en ? QStringLiteral("Please insert 5 figures!") : QStringLiteral("Bitte Postleitzahl 5-stellig eingeben!"));
            return;
        case PlzErgebnis::Ungueltig:
            melden(en ? QStringLiteral("   Not a valid post code!   ") : QStringLiteral("  Keine gültige Postleitzahl!  "));
            // An invalid code is cleared, while a code of the wrong length stays in the box to be
            // corrected.
            plz->clear();
            return;
        case PlzErgebnis::TabelleFehlt:
            melden((en ? QStringLiteral("The post code table cannot be read:\r")
                       : QStringLiteral("Die Postleitzahltabelle kann nicht gelesen werden:\r")) +
                   q(pfad));
            return;
        case PlzErgebnis::TabelleFalsch:
            melden((en ? QStringLiteral("The post code table names no climate region 0 to 12 in the entry\r")
                       : QStringLiteral("Die Postleitzahltabelle nennt keine Klimaregion 0 bis 12 im Eintrag\r")) +
                   q(r.eintrag) + QStringLiteral("\r") + q(pfad));
            return;
        case PlzErgebnis::Region:
            // The list's Click handler stores the region's file, sets the changed flag and loads.
            m.Klimadatei = m.Regionsdateien(r.region);
            waehlen(Klimaregionwahl, r.region - 1);
            return;
    }
}

// --- World map scrolling and the enlarged map ---

void E_Klima::HScroll1_Change() { Picture3->move(tw(-150 * HScroll1->value()), Picture3->y()); }

void E_Klima::Image1_Click() {
    // The enlarged map is a dialog built anew at each click and run modally through app.modal.
    E_Zoom_Klima dlg(app, *this, window());
    app.modal(dlg);
}

// --- Region map ---

void E_Klima::Picture1_MouseDown(double X, double Y) {
    // A click on the map is a new choice, so a typed postcode is cleared first.
    plz->clear();
    if (!regionsbild_) return;  // without a picture there are no region colours
    // regionBeiFarbe turns the colour at the clicked point into a region number, with 0 for none.
    // Region k is list index k - 1.
    const int k = regionBeiFarbe(*Picture1, Picture1->point(X, Y), true);
    if (k > 0) waehlen(Klimaregionwahl, k - 1);
}

void E_Klima::Picture1_MouseMove(double X, double Y) {
    const int64_t c = Picture1->point(X, Y);
    // The tooltip moves to 20 below the cursor and hides. Restarting Timer1 on every move means it
    // appears only after the mouse has rested for one second.
    Label2->move(static_cast<int>(X), static_cast<int>(Y) + 20);
    Label2->hide();
    Timer1->stop();
    Timer1->start();
    const int k = regionsbild_ ? regionBeiFarbe(*Picture1, c, false) : 0;
    // Off the regions the delay is cancelled, so the tooltip stays hidden.
    if (k == 0) {
        Timer1->stop();
        return;
    }
    // Region k's two caption lines come from kRegionen at index k - 1, which is valid because k
    // here is 1 or more.
    Label2->setCaption(QString::fromUtf8(kRegionen[k - 1].zeile1) + QStringLiteral("\n") +
                       QString::fromUtf8(kRegionen[k - 1].zeile2));
    Label2->adjustSize();
    // Keeps the tooltip inside the map. It is pushed left to end at the right edge, or moved to 4
    // above the cursor when it would run past the bottom.
    if (Label2->x() + Label2->width() > Picture1->scaleWidth())
        Label2->move(Picture1->scaleWidth() - Label2->width(), Label2->y());
    if (Label2->y() + Label2->height() > Picture1->scaleHeight())
        Label2->move(Label2->x(), static_cast<int>(Y) - 4 - Label2->height());
}

void E_Klima::Timer1_Timer() {
    // After the rest: the tooltip is shown on top, the delay stops and the five-second display
    // time starts.
    Label2->show();
    Label2->raise();
    Timer1->stop();
    Timer2->start();
}

void E_Klima::Timer2_Timer() {
    // Ends the display; the next mouse move over a region starts the delay again.
    Label2->hide();
    Timer2->stop();
}

// --- Station maps ---

void E_Klima::Picture2_Paint() { europa_.zeichnen(Klimaregionwahl2->listIndex()); }
// Both maps mark the station at the station list's current index. The list holds only the group of
// the shown source, so only the visible map's mark matches it.
void E_Klima::Picture3_Paint() { welt_.zeichnen(Klimaregionwahl2->listIndex()); }

void E_Klima::Karte_MouseMove(bool welt, double X, double Y) {
    // The map puts a name for the point under the cursor into MausRegion; the window's random
    // generator is passed along to benennen.
    MausRegion->setCaption((welt ? welt_ : europa_).benennen(X, Y, *zufall_));
}

void E_Klima::Karte_MouseUp(bool welt, double X, double Y) {
    // The map turns the release point, together with the name just shown, into a row of its group,
    // or a negative value for none. A row found is selected in the station list.
    const int r = (welt ? welt_ : europa_).waehlen(X, Y, MausRegion->caption());
    if (r >= 0) Klimaregionwahl2->setListIndex(r);
}

// --- Loading ---

void E_Klima::auswahlAbgleichen() {
    const Model& m = app.model();
    // Signals are blocked so that resetting the lists cannot start another load from inside
    // wetter_laden.
    const QSignalBlocker b1(Klimaregionwahl), b2(Klimaregionwahl2);
    const int region = regionVonDatei(m, m.Klimadatei);
    const int w = stationsZeile(stationen_.welt, m.Klimadatei);
    // name is used for any list whose entries do not contain the file, shown there as a
    // placeholder.
    const QString name = w >= 0 ? q(stationen_.welt[w].name) : QString();
    if (region > 0)
        Klimaregionwahl->setListIndex(region - 1);
    else
        listentextSetzen(Klimaregionwahl, name);
    if (quelle() != 1) {
        // In the world source the list holds the world group, so w is already its row.
        const int e = Option2->value() ? stationsZeile(stationen_.europa, m.Klimadatei) : w;
        if (e >= 0)
            Klimaregionwahl2->setListIndex(e);
        else
            listentextSetzen(Klimaregionwahl2, name);
        if (Option2->value())
            Picture2_Paint();
        else
            Picture3_Paint();
    }
}

bool E_Klima::wetter_laden() {
    // The busy cursor lasts until the method returns, message box included.
    BusyCursor busy;
    // Counted before loading, so a failed load also counts as the one load Eingaben_anzeigen
    // expects.
    ++ladungen_;
    Model& m = app.model();
    const std::string ordner = joinPath(m.Programmpfad, "klima");
    const KlimaResult r = klima_laden(m, ordner, dateiAufPlatte(ordner, m.Klimadatei));
    const bool ok = r.ok;
    if (!ok) {
        // The path is followed by the line that klimaFehlerZeile gives for this failure, in the
        // model's language.
        const QString pfad = q(joinPath(ordner, m.Klimadatei) + klimaFehlerZeile(r, m.Sprache));
        app.dialogs().messageBox(m.Sprache == "e" ? QStringLiteral("The climatic data file cannot be read:\r") + pfad +
                                                        QStringLiteral("\r\rThe previous climate is kept.")
                                                  : QStringLiteral("Die Klimadatei kann nicht gelesen werden:\r") + pfad +
                                                        QStringLiteral("\r\rDas bisherige Klima bleibt erhalten."),
                                 MsgButtons::OK, MsgIcon::Exclamation, q(m.Text_Klima_fehlt));
    }
    if (ok) {
        // Only a successful load moves geladen_. On failure the model's file name goes back to
        // geladen_ and the lists are matched to it. Before the first success geladen_ is empty, so
        // the failed name stays.
        geladen_ = m.Klimadatei;
    } else if (!geladen_.empty() && geladen_ != m.Klimadatei) {
        // The climate in the model is still the one loaded before: so are its name and choice.
        m.Klimadatei = geladen_;
        auswahlAbgleichen();
    }
    // After a fallback the region map follows the kept climate; a station climate leaves the map
    // unchanged.
    const int region = regionVonDatei(m, m.Klimadatei);
    if (region > 0) regionsbildZeigen(region);
    // Berechnen runs after success and failure alike, and the figures are then read back from the
    // model.
    app.Berechnen();

    const KlimaKennwerte k = klimaKennwerte(m);
    anz_MaxMonatTemp->setCaption(q(k.anz_MaxMonatTemp));
    anz_MinMonatTemp->setCaption(q(k.anz_MinMonatTemp));
    anz_MittelJahrTemp->setCaption(q(k.anz_MittelJahrTemp));
    // A_Klima is updated only when app.fenster finds it as that type. The name comes from the
    // lists, which is why they are matched first.
    if (auto* a = qobject_cast<A_Klima*>(app.fenster(QStringLiteral("A_Klima")))) a->klimaZeigen(klimaname(), k, m);
    return ok;
}

// --- Read by other windows ---

int E_Klima::quelle() const { return Option1->value() ? 1 : Option2->value() ? 2 : Option3->value() ? 3 : 0; }

namespace {
// A list showing a name through listentextSetzen has index -1 and answers with its placeholder, so
// callers get the shown text either way.
QString listentext(const ComboBox* c) { return c->currentIndex() >= 0 ? c->currentText() : c->placeholderText(); }
}  // namespace

QString E_Klima::Klimaregionwahl_Text() const { return listentext(Klimaregionwahl); }
QString E_Klima::Klimaregionwahl2_Text() const { return listentext(Klimaregionwahl2); }

QString E_Klima::klimaname() const {
    // For source 1 the region text gets the prefix "Region ". Station names are the station list's
    // text unchanged.
    return Option1->value() ? QStringLiteral("Region ") + Klimaregionwahl_Text() : Klimaregionwahl2_Text();
}

}  // namespace kelo
