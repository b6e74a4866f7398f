#include "report/a_report.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/app.h"
#include "core/temperaturen.h"
#include "core/textfile.h"
#include "platform/controls.h"
#include "platform/richtext.h"
#include "platform/units.h"
#include "report/fremdtexte.h"

namespace kelo {

namespace {

// Outer size limits of the window in twips and the frame of a sizable tool window at the
// design resolution (3 px border on each side, a 19 px caption), which Qt leaves outside
// the widget's own geometry.
constexpr int kAussenBreite = 9420;
constexpr int kMindestHoehe = 6855;
constexpr int kRahmenBreite = 6;
constexpr int kRahmenHoehe = 6 + 19;

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

QFont berichtsschrift() { return vbFont(QStringLiteral("Times New Roman"), 9.75); }

}  // namespace

A_Report::A_Report(App& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("A_Report"));
    setWindowTitle(QStringLiteral("Report"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(pal);

    Report1 = new RichTextBox(this, QStringLiteral("Report1"));
    Report1->setFont(berichtsschrift());
    placeTw(Report1, 120, 120, 9075, 7200);
    Temperaturverlauf1 = new QPlainTextEdit(this);
    Temperaturverlauf1->setObjectName(QStringLiteral("Temperaturverlauf1"));
    Temperaturverlauf1->setReadOnly(true);
    Temperaturverlauf1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Temperaturverlauf1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Temperaturverlauf1->setFont(vbFont(QStringLiteral("Courier New"), 9.75));
    placeTw(Temperaturverlauf1, 120, 120, 9075, 7200);

    for (int i = 1; i <= 12; ++i) {
        auto* b = new QPushButton(QString::number(i), this);
        b->setObjectName(QStringLiteral("Seite(%1)").arg(i));
        b->setFocusPolicy(Qt::ClickFocus);
        b->setAutoDefault(false);
        placeTw(b, 240 + 360 * (i - 1), 7545, 375, 375);
        connect(b, &QPushButton::clicked, this, [this, i] { Seite_Click(i); });
        Seite[static_cast<size_t>(i)] = b;
    }
    AktSeite = new QLineEdit(QStringLiteral("1"), this);
    AktSeite->setObjectName(QStringLiteral("AktSeite"));
    AktSeite->setEnabled(false);
    AktSeite->setAlignment(Qt::AlignCenter);
    placeTw(AktSeite, 120, 7680, 315, 315);
    AktSeite->raise();

    Command_Speichern = new QPushButton(QStringLiteral("Report speichern"), this);
    Command_Speichern->setObjectName(QStringLiteral("Command_Speichern"));
    Command_Speichern->setAutoDefault(false);
    placeTw(Command_Speichern, 4920, 7545, 1935, 375);
    connect(Command_Speichern, &QPushButton::clicked, this, &A_Report::Command_Speichern_Click);
    Command_Schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    Command_Schliessen->setObjectName(QStringLiteral("Command_Schliessen"));
    Command_Schliessen->setAutoDefault(false);
    placeTw(Command_Schliessen, 7080, 7545, 1935, 375);
    connect(Command_Schliessen, &QPushButton::clicked, this, &A_Report::Command_Schliessen_Click);

    // The width cannot change; the height may grow, down to its least.
    setFixedWidth(tw(kAussenBreite) - kRahmenBreite);
    setMinimumHeight(tw(kMindestHoehe) - kRahmenHoehe);
    resize(tw(9330), tw(8040));
}

Beschriftungen A_Report::englisch(const Model&) {
    return {{QStringLiteral("Command_Speichern"), QStringLiteral("Save report"), Beschriftung::Caption},
            {QStringLiteral("Command_Schliessen"), QStringLiteral("Close"), Beschriftung::Caption}};
}

bool A_Report::temperaturModus() const { return Temperaturverlauf1->isVisibleTo(this); }

void A_Report::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only an opening activates: the window system's own show after a restore from minimized
    // keeps the page on screen.
    if (!e->spontaneous()) Form_Activate();
}

void A_Report::closeEvent(QCloseEvent* e) {
    // The close box unloads the window: the next menu command loads it in its design state.
    QDialog::closeEvent(e);
    if (e->isAccepted()) deleteLater();
}

void A_Report::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void A_Report::markieren(int index) {
    QPushButton* b = Seite[static_cast<size_t>(index)];
    AktSeite->move(b->x() + 2, b->y() + 2);
    AktSeite->setText(b->text());
    AktSeite->raise();
}

void A_Report::Form_Activate() {
    const bool temperaturen = temperaturModus();
    for (int i = 8; i <= 12; ++i) Seite[static_cast<size_t>(i)]->setVisible(temperaturen);
    markieren(1);
    if (!temperaturen) {
        report_schreiben(1);
        zeigen();
    } else {
        temperaturverlauf_schreiben(1);
    }
}

void A_Report::Form_Resize() {
    // The width is held by the fixed width and the height by the least height set at load;
    // the rows follow the inner height.
    const int innen = height();
    for (int i = 1; i <= 12; ++i) {
        QPushButton* b = Seite[static_cast<size_t>(i)];
        b->move(b->x(), innen - 33);
    }
    Command_Speichern->move(Command_Speichern->x(), innen - 33);
    Command_Schliessen->move(Command_Schliessen->x(), innen - 33);
    AktSeite->move(AktSeite->x(), Seite[1]->y() + 2);
    Report1->resize(Report1->width(), innen - 56);
    Temperaturverlauf1->resize(Temperaturverlauf1->width(), innen - 56);
}

void A_Report::Seite_Click(int index) {
    if (index < 1 || index > 12) return;
    markieren(index);
    if (!temperaturModus()) {
        report_schreiben(index);
        zeigen();
    } else {
        temperaturverlauf_schreiben(index);
    }
}

void A_Report::Command_Speichern_Click() {
    if (!temperaturModus()) {
        FileRequest r;
        r.filter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf");
        r.filterIndex = 1;
        // The dialog offers the file of the previous save again.
        r.startFolder = rtfOrt_.datei(app_.model().Startverzeichnis);
        const std::optional<QString> gewaehlt = app_.dialogs().saveFile(r);
        if (gewaehlt) {
            QString pfad = *gewaehlt;
            if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".rtf");
            // The whole report; the page on screen stays as it is.
            report_schreiben(0);
            std::string fehler;
            int ursache = 0;
            if (report_speichern(s(pfad), Reporttext, fehler, &ursache)) {
                rtfOrt_.gelungen(pfad);
            } else {
                rtfOrt_.gescheitert(pfad);
                const bool en = app_.model().Sprache == "e";
                app_.dialogs().messageBox(
                    (en ? QStringLiteral("The report could not be saved:\r\n")
                        : QStringLiteral("Der Report konnte nicht gespeichert werden:\r\n")) +
                        q(schreibfehlerZeilen(s(pfad), ursache, en)),
                    MsgButtons::OK, MsgIcon::Exclamation);
            }
        }
    }
    if (temperaturModus()) temperaturverlauf_exportieren();
}

void A_Report::Command_Schliessen_Click() { hide(); }

void A_Report::report_schreiben(int seite) {
    const Model& m = app_.model();
    const ReportFremdtexte t = fremdtexte_lesen(app_, seite == 0 || seite == 3);
    Reporttext = m.Sprache == "e" ? report_schreiben_englisch(m, t, seite, &A_Report::textbreite)
                                  : kelo::report_schreiben(m, t, seite, &A_Report::textbreite);
}

void A_Report::zeigen() { Report1->setTextRTF(q(Reporttext)); }

void A_Report::temperaturverlauf_schreiben(int monatsnummer) {
    Temperaturtext = q(temperaturverlauf_text(app_.model(), monatsnummer));
    // The text keeps its CR LF line ends; the box breaks lines at LF.
    QString anzeige = Temperaturtext;
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Temperaturverlauf1->setPlainText(anzeige);
}

void A_Report::temperaturverlauf_exportieren() {
    const Model& m = app_.model();
    for (;;) {
        FileRequest r;
        r.filter = QStringLiteral("Textdatei (*.txt)|*.txt");
        r.filterIndex = 1;
        // No file name offered, each export names its own: the folder of the last export.
        r.startFolder = txtOrt_.ordner(m.Startverzeichnis);
        const std::optional<QString> gewaehlt = app_.dialogs().saveFile(r);
        if (!gewaehlt || gewaehlt->isEmpty()) return;
        // The name is used as typed; an existing file is replaced only when the user agrees.
        if (!app_.ersetzen_erlaubt(*gewaehlt)) continue;
        std::string fehler;
        int ursache = 0;
        if (writeTextFileAtomic(s(*gewaehlt), temperaturexport_zeilen(m), fehler, &ursache)) {
            txtOrt_.gelungen(*gewaehlt);
        } else {
            txtOrt_.gescheitert(*gewaehlt);
            const bool en = m.Sprache == "e";
            app_.dialogs().messageBox(
                (en ? QStringLiteral("The temperature values could not be saved:\r\n")
                    : QStringLiteral("Die Temperaturwerte konnten nicht gespeichert werden:\r\n")) +
                    q(schreibfehlerZeilen(s(*gewaehlt), ursache, en)),
                MsgButtons::OK, MsgIcon::Exclamation);
        }
        return;
    }
}

int A_Report::textbreite(const std::string& text) {
    static const QFontMetrics fm(berichtsschrift());
    return fm.horizontalAdvance(q(text));
}

}  // namespace kelo
