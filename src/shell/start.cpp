/*
 * Runs the splash window of start-up, which later serves as the information box, and the start-up
 * sequence itself. Form_Load settles the language from the command line or the setting file, sets
 * the texts and captions and starts a repeating timer. The timer or OK then calls Timer1_Timer,
 * which initialises the model, opens a project named on the command line and shows the main
 * window. Model::gestartet marks the end of start-up; initLaeuft_ blocks a second start while the
 * first runs.
 */
#include "shell/start.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/app.h"
#include "platform/busy.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "shell/haupt.h"
#include "shell/sprache.h"

namespace kelo {

namespace {
const char* const kInfoDeutsch =
    "Nach jeder Änderung rechnet das Programm eine monatliche Heizwärmebilanz und eine "
    "stündliche Simulation eines ganzen Referenzjahres neu.";
}  // namespace

// Draws the window's picture on a 208 x 400 image: a sky gradient over the top 260 rows, grass
// below, then sun, house, thermometer, heat strokes and the title.
QImage startbild() {
    QImage img(208, 400, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient himmel(0, 0, 0, 260);
    himmel.setColorAt(0, QColor(40, 90, 190));
    himmel.setColorAt(1, QColor(170, 210, 245));
    p.fillRect(0, 0, 208, 260, himmel);
    p.fillRect(0, 260, 208, 140, QColor(70, 140, 60));
    // The sun and its rays.
    p.setBrush(QColor(255, 215, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(160, 55), 22, 22);
    // The house: wall, roof, door and windows.
    p.setBrush(QColor(235, 225, 200));
    p.setPen(QPen(QColor(60, 50, 40), 2));
    p.drawRect(40, 190, 128, 100);
    p.setBrush(QColor(170, 50, 40));
    p.drawPolygon(QPolygon({QPoint(28, 192), QPoint(104, 120), QPoint(180, 192)}));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(92, 240, 24, 50);
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(54, 208, 28, 24);
    p.drawRect(126, 208, 28, 24);
    // A thermometer beside it.
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(182, 200, 12, 80, 6, 6);
    p.setBrush(QColor(210, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawRect(186, 230, 4, 48);
    p.drawEllipse(QPointF(188, 282), 8, 8);
    // The heat flowing out through the roof and the wall.
    p.setPen(QPen(QColor(255, 120, 30), 3));
    for (int i = 0; i < 3; ++i) {
        const int x = 70 + 30 * i;
        // The (i == 1) term raises the middle stroke by 8: i = 0 gives 70,120 to 76,96, i = 1
        // gives 100,112 to 106,88, i = 2 gives 130,120 to 136,96.
        p.drawLine(x, 120 - 8 * (i == 1), x + 6, 96 - 8 * (i == 1));
    }
    p.setPen(QColor(255, 255, 255));
    p.setFont(vbFont(QStringLiteral("Arial"), 14, true, true));
    p.drawText(QRect(0, 330, 208, 40), Qt::AlignCenter, QStringLiteral("KELOmira"));
    return img;
}

StartFenster::StartFenster(App& app) : QDialog(nullptr), app_(app) {
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(app.programmIcon());
    resize(tw(9570), tw(5970));
    setMinimumSize(tw(9570), tw(5970));
    setAutoFillBackground(true);

    picture1_ = new PictureBox(this, QStringLiteral("Picture1"));
    picture1_->setBorder(PictureBox::Border::None);
    placeTw(picture1_, 0, 0, 3120, 6000);
    picture1_->paintPicture(startbild());

    const QFont normal = vbFont(QStringLiteral("MS Sans Serif"), 8.25);
    auto label = [&](const char* name, const char* text, int top, int height, const QFont& font) {
        auto* l = new Label(QString::fromUtf8(text), this, QString::fromLatin1(name));
        l->setFont(font);
        placeTw(l, 3360, top, 6000, height);
        return l;
    };
    label("Label9", "KELOmira", 180, 600, vbFont(QStringLiteral("Arial"), 24, true, true))->setForeColor(kBlau);
    label("Label1", "( Version 3.3.08 )", 780, 255, normal);
    label("Label5", "Lernprogramm zum Heizwärme- und Kühlbedarf sowie dem Temperaturverhalten in Gebäuden",
          1110, 1215, vbFont(QStringLiteral("Arial"), 15.75, true))
        ->setForeColor(kBlau);
    label("Label2", "Ein Lernprogramm zum Ausprobieren:", 2400, 255, vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    label("Label3",
          "Verändern Sie Abmessungen, Dämmung, Fenster, Nutzung, Klima und Heizung eines Gebäudes "
          "und sehen Sie sofort, wie sich sein Energiebedarf ändert.",
          2670, 660, normal);
    // Left empty here; Form_Load fills it with the German info text, or for English through the
    // captions of englisch().
    label("Label4", "", 3360, 660, normal);
    label("Label6", "Die Ergebnisse dienen dem Lernen; sie ersetzen keinen rechtlich vorgeschriebenen Nachweis.",
          4050, 495, normal);
    label("Label7", "Hilfe: Taste F1 oder Menü \"?\"", 4590, 255, normal);
    label("Label8", "Klimadaten: eigene Referenzjahre aus Monatsmitteln", 4860, 255, normal);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK_Button"));
    ok->setFont(normal);
    placeTw(ok, 8160, 5160, 1215, 495);
    connect(ok, &QPushButton::clicked, this, [this] { OK_Button_Click(); });

    timer1_.setObjectName(QStringLiteral("Timer1"));
    // Not single-shot: the timer fires every ten seconds until initialisieren stops it, and
    // Timer1_Timer ignores a tick while a start runs or after it.
    timer1_.setInterval(10000);
    timer1_.setSingleShot(false);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// Pairs of object name and English caption for labels created in the constructor; the labels not
// listed keep their text.
Beschriftungen StartFenster::englisch() {
    return {
        {"Label5", "An Educational Software for Heating\rand Cooling Energy Demand as well as\r"
                   "the Temperature Behaviour in Buildings"},
        {"Label2", "A learning program to experiment with:"},
        {"Label3", "Change the dimensions, insulation, windows, use, climate and heating of a building "
                   "and see at once how its energy demand responds."},
        {"Label4", "After every change the program recalculates a monthly heating balance and an "
                   "hourly simulation of a whole reference year."},
        {"Label6", "The results are meant for learning; they replace no certificate required by law."},
        {"Label7", "Help: key F1 or menu \"?\""},
        {"Label8", "Climate data: own reference years built from monthly means"},
    };
}

void StartFenster::Form_Load() {
    Model& m = app_.model();
    // Once started, the window is shown again only as the information box, and none of this may
    // run again.
    if (m.gestartet != 0) return;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    m.Programmpfad = app_.programmpfad().toStdString();
    m.Startverzeichnis = m.Programmpfad;
    const Kommandozeile& k = app_.kommandozeile();
    spracheGegeben_ = !k.sprache.empty();
    if (spracheGegeben_)
        m.Sprache = k.sprache;
    else
        app_.sprache_lesen();
    sprachtexte_setzen(m);
    qt_sprache_setzen(m.Sprache);
    if (m.Sprache == "e")
        app_.beschriftung_englisch(this);
    else
        findChild<Label*>(QStringLiteral("Label4"))->setCaption(QString::fromUtf8(kInfoDeutsch));
    timer1_.start();
    // The program folder gives way to the folder from the command line only after the language has
    // been settled.
    m.Startverzeichnis = k.startverzeichnis;
    // With a language code on the command line, start-up runs at once; kommandozeile_lesen names
    // no project for such a line, so none is opened on this path.
    if (spracheGegeben_) {
        initialisieren();
        app_.haupt()->show();
    }
}

void StartFenster::initialisieren() {
    // Stopped first, so that neither the timer nor OK can start it again while a message
    // box of the climate reader waits.
    timer1_.stop();
    initLaeuft_ = true;
    Model& m = app_.model();
    {
        BusyCursor busy;
        {
            // The Laden object on the model lives only while defaults, climate and inputs are
            // loaded, and ends before Berechnen runs.
            Laden laden(m);
            app_.Standardwerte();
            app_.klima_und_eingaben();
        }
        app_.Berechnen();
        hide();
        // Set after hide, inside the busy cursor; from here on Form_Load, the timer and OK treat
        // the window as the information box.
        m.gestartet = 1;
    }
    initLaeuft_ = false;
}

void StartFenster::Timer1_Timer() {
    // Also reached from OK, so the same guard stops a tick or a click from starting again while a
    // message box of the first start waits.
    if (app_.model().gestartet != 0 || initLaeuft_) return;
    initialisieren();
    const std::string& projekt = app_.kommandozeile().projekt;
    // Opened only after initialisieren has set defaults and computed, so the project loads into an
    // initialised model.
    if (!projekt.empty()) app_.datei_oeffnen(QString::fromStdString(projekt));
    app_.haupt()->show();
}

void StartFenster::OK_Button_Click() {
    // Before start-up, OK ends the splash early by running the same start as the timer.
    if (app_.model().gestartet == 0)
        Timer1_Timer();
    else
        done(0);
}

bool StartFenster::Form_QueryUnload(bool durchBenutzer) {
    // A close not started by the user is never cancelled here and does not end the program.
    if (!durchBenutzer) return false;
    // A return of 1 from the save question cancels the close; any other answer ends the program
    // through beenden.
    if (app_.speichern_abfragen() == 1) return true;
    app_.beenden();
    return false;
}

void StartFenster::closeEvent(QCloseEvent* e) {
    // spontaneous() is true for closes coming from the window system, such as the close box, and
    // false for closes called by the program.
    if (Form_QueryUnload(e->spontaneous())) {
        e->ignore();
        return;
    }
    e->accept();
    done(0);
}

}  // namespace kelo
