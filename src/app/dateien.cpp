// The project file commands: New, Open, Save, Save As, Exit, and the save question of the
// close handlers. A user's work is never lost on the way: a save that is cancelled or fails
// cancels the command that asked for it, a file that cannot be read leaves the model and the
// project name as they were, and files are written through a temporary file.

#include "app/app.h"
#include "core/project.h"
#include "core/textfile.h"
#include "platform/busy.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

namespace kelo {

namespace {

const QString kFilterOeffnen = QStringLiteral("Alle Dateien (*.*)|*.*|KELO Dateien (*.kmo)|*.kmo");
const QString kFilterSpeichern = QStringLiteral("KELO Dateien (*.kmo)|*.kmo");

QString q(const std::string& s) { return QString::fromStdString(s); }

void titelSetzen(App& app) {
    const Model& m = app.model();
    app.haupt()->setWindowTitle(q(projektTitel(m.Projektdatei, m.Sprache)));
}

// Writes the project to `pfad`; a failure is reported and changes nothing.
bool schreiben(App& app, const std::string& pfad) {
    BusyCursor busy;
    std::string fehler;
    int ursache = 0;
    if (projektSchreiben(app.model(), pfad, fehler, &ursache)) return true;
    const bool en = app.model().Sprache == "e";
    app.dialogs().messageBox(
        (en ? QStringLiteral("The project could not be saved:\r\n")
            : QStringLiteral("Das Projekt konnte nicht gespeichert werden:\r\n")) +
            q(schreibfehlerZeilen(pfad, ursache, en)),
        MsgButtons::OK, MsgIcon::Exclamation, en ? QStringLiteral("Error") : QStringLiteral("Fehler"));
    return false;
}

// Save As; false when the user cancelled or the file could not be written.
bool speichernUnter(App& app) {
    Model& m = app.model();
    for (;;) {
        FileRequest r;
        r.filter = kFilterSpeichern;
        r.filterIndex = 1;
        r.startFolder = q(m.Startverzeichnis);
        const std::optional<QString> gewaehlt = app.dialogs().saveFile(r);
        if (!gewaehlt || gewaehlt->isEmpty()) return false;
        const std::string pfad = mitEndung(gewaehlt->toStdString());
        if (!app.ersetzen_erlaubt(q(pfad))) continue;
        if (!schreiben(app, pfad)) return false;
        m.Projektdatei = pfad;
        m.Datei_offen = 1;
        m.geaendert = 0;
        titelSetzen(app);
        return true;
    }
}

// Save; false when it did not save.
bool speichern(App& app) {
    Model& m = app.model();
    if (m.Datei_offen == 0) return speichernUnter(app);
    if (!schreiben(app, m.Projektdatei)) return false;
    m.geaendert = 0;
    return true;
}

// The save question before work would be discarded. True when the command may go on:
// No, or Yes followed by a save that really happened (with Save As when `immerUnter`).
bool sicherungFragen(App& app, bool immerUnter) {
    Model& m = app.model();
    if (m.geaendert != 1) return true;
    const MsgResult a = app.dialogs().messageBox(q(m.Text_geaendert), MsgButtons::YesNoCancel,
                                                 MsgIcon::Exclamation, q(m.Titel_speichern));
    if (a == MsgResult::No) return true;
    if (a != MsgResult::Yes) return false;
    return immerUnter ? speichernUnter(app) : speichern(app);
}

void neu(App& app) {
    if (!sicherungFragen(app, false)) return;
    BusyCursor busy;
    Model& m = app.model();
    m.Datei_offen = 0;
    {
        Laden laden(m);
        app.Standardwerte();
        app.klima_und_eingaben();
    }
    app.Berechnen();
}

void oeffnen(App& app, const QString& name) {
    if (!sicherungFragen(app, false)) return;
    Model& m = app.model();
    QString pfad = name;
    if (pfad.isEmpty()) {
        FileRequest r;
        r.filter = kFilterOeffnen;
        r.filterIndex = 2;
        r.startFolder = q(m.Startverzeichnis);
        const std::optional<QString> gewaehlt = app.dialogs().openFile(r);
        if (!gewaehlt || gewaehlt->isEmpty()) return;
        pfad = *gewaehlt;
    }
    BusyCursor busy;
    // The file is read into a copy; the model changes only when the whole file was valid.
    Model neu = m;
    const ProjektLesen res = projektDateiLesen(pfad.toStdString(), neu);
    if (res.status == ProjektLesen::KeinProjekt) {
        const bool en = m.Sprache == "e";
        app.dialogs().messageBox(
            en ? QStringLiteral("This is not a valid KELOmira data file.\r\n\r\nData could not be read.!")
               : QStringLiteral("Dies ist keine gültige KELOmira-Datendatei.\r\n\r\nDaten konnten nicht geladen werden!"),
            MsgButtons::OK, MsgIcon::Exclamation, en ? QStringLiteral("Error") : QStringLiteral("Fehler"));
        return;
    }
    if (res.status != ProjektLesen::Ok) {
        app.dialogs().messageBox(QStringLiteral("Dateifehler!"), MsgButtons::OK, MsgIcon::None, kProgrammTitel);
        return;
    }
    neu.Projektdatei = pfad.toStdString();
    neu.Datei_offen = 1;
    neu.geaendert = 0;
    m = neu;
    {
        Laden laden(m);
        app.klima_und_eingaben();
    }
    app.Berechnen();
    titelSetzen(app);
    if (Haupt* h = app.haupt()) {
        if (h->eMenue()) h->eMenue()->Click(QStringLiteral("Geometrie"));
        if (h->aMenue()) h->aMenue()->Click(QStringLiteral("Uebersicht"));
    }
}

void beenden(App& app) {
    // Yes followed by a cancelled save dialog keeps the program running: nothing is lost.
    if (!sicherungFragen(app, true)) return;
    app.drucker_zuruecksetzen();
    app.beenden();
}

}  // namespace

void dateibefehle_einrichten(App& app) {
    App::Dateibefehle& d = app.dateibefehle;
    d.neu = [&app] { neu(app); };
    d.oeffnen = [&app](const QString& name) { oeffnen(app, name); };
    d.speichern = [&app] { speichern(app); };
    d.speichern_unter = [&app] { speichernUnter(app); };
    d.speichern_abfragen = [&app] { return sicherungFragen(app, true) ? 0 : 1; };
    d.programm_beenden = [&app] { beenden(app); };
}

}  // namespace kelo
