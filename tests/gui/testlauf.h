// What every headless run of the program in a test needs: a fixture program folder and the
// App's options with scripted dialogs and printer, no modal loop and no real end.
#pragma once

#include <QDialog>
#include <QDir>
#include <QFile>
#include <functional>
#include <string>

#include "../core/fixtures.h"
#include "app/app.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"

namespace kelo::test {

// A fresh program folder with its climate folder; `trier` writes klima/trier.met from the
// given hours (a constant 5 °C without sun when none are given).
inline std::string programmOrdner(const std::string& name,
                                  const std::function<Hour(int)>& trier = [](int) { return Hour{5.0, 0, 0}; },
                                  bool mitKlima = true) {
    const std::string dir = tempFolder(name);
    QDir().mkpath(QString::fromStdString(dir + "/klima"));
    if (mitKlima) writeClimate(dir + "/klima", "trier.met", 49.75, -6.66, -1, trier);
    return dir;
}

// Options of a run on `ordner` with the command line `zeile`: a modal window only runs
// `modal` (nothing by default), and ending the program only calls `beenden`.
inline AppOptionen testOptionen(const std::string& ordner, const QString& zeile, FakeDialogs& dialogs,
                                FakePrintDevice* drucker = nullptr,
                                std::function<void(QDialog&)> modal = [](QDialog&) {},
                                std::function<void()> beenden = [] {}) {
    AppOptionen o;
    o.programmpfad = QString::fromStdString(ordner);
    o.kommandozeile = zeile;
    o.dialogs = &dialogs;
    o.drucker = drucker;
    o.modal = std::move(modal);
    o.beenden = std::move(beenden);
    return o;
}

// The house whose demand outgrows the charts' tables: the default house raised to 50 m with
// an air change of 9.99 per hour, in Amsterdam. The height and the air change are set through
// the input windows' bars, as a user sets them; the program folder `ordner` gets the station's
// climate file of the build, which the recalculation then reads.
inline void hohesUndichtesHaus(App& app, const std::string& ordner) {
    QFile::copy(QStringLiteral(KELOMIRA_PROGRAM_DIR "/klima/amsterdam.met"),
                QString::fromStdString(ordner + "/klima/amsterdam.met"));
    app.model().Klimadatei = "amsterdam.met";
    app.klima_laden();
    auto balken = [&app](const char* fenster, const char* name, int wert) {
        QWidget* w = app.fenster(QString::fromLatin1(fenster));
        if (auto* sb = w ? w->findChild<ScrollBar*>(QString::fromLatin1(name)) : nullptr) sb->setValue(wert);
    };
    balken("E_Geometrie", "h_sb", -500);
    balken("E_Gebaeude", "infiltration_sb", 999);
    app.Berechnen();
}

}  // namespace kelo::test
