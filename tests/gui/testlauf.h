// What every headless run of the program in a test needs: a fixture program folder and the
// App's options with scripted dialogs and printer, no modal loop and no real end.
#pragma once

#include <QDialog>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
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

namespace eingabe {
// A control of an input window by its name, the window created on first use.
inline QWidget* control(App& app, const char* fenster, const char* name) {
    QWidget* w = app.fenster(QString::fromLatin1(fenster));
    return w ? w->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}
inline void balken(App& app, const char* fenster, const char* name, int wert) {
    if (auto* sb = qobject_cast<ScrollBar*>(control(app, fenster, name))) sb->setValue(wert);
}
// The same bar of the four facades of the windows window ("kfg" gives kfgn_sb .. kfgw_sb).
inline void fassaden(App& app, const char* praefix, int wert, int nord) {
    for (const char* f : {"n", "s", "o", "w"}) {
        const std::string name = praefix + std::string(f) + "_sb";
        balken(app, "E_Fenster", name.c_str(), *f == 'n' ? nord : wert);
    }
}
// The station's climate file of the build, copied into the program folder and loaded.
inline void klima(App& app, const std::string& ordner, const char* datei) {
    QFile::copy(QStringLiteral(KELOMIRA_PROGRAM_DIR "/klima/") + QString::fromUtf8(datei),
                QString::fromStdString(ordner + "/klima/") + QString::fromUtf8(datei));
    app.model().Klimadatei = datei;
    app.klima_laden();
}
// One storey 50 m high on a footprint of `seite` x `seite` tenths of a metre under a flat roof.
inline void turm(App& app, int seite) {
    if (auto* dach = qobject_cast<CheckBox*>(control(app, "E_Geometrie", "Check_Dachgeschoss"))) dach->setValue(0);
    balken(app, "E_Geometrie", "l_sb", seite);
    balken(app, "E_Geometrie", "b_sb", seite);
    balken(app, "E_Geometrie", "ag_sb", -1);
    balken(app, "E_Geometrie", "h_sb", -500);
}
// Walls, roof and floor with the U-value bars at `u`, the door `tuer` (area and U bars).
inline void huelle(App& app, int u, int tuerflaeche, int tuerU) {
    for (const char* b : {"kwn_sb", "kws_sb", "kwo_sb", "kww_sb", "kd_sb", "kk_sb"}) balken(app, "E_Daemmung", b, u);
    balken(app, "E_Daemmung", "ft_sb", tuerflaeche);
    balken(app, "E_Daemmung", "kt_sb", tuerU);
}
}  // namespace eingabe

// The house whose demand outgrows the charts' tables: the default house raised to 50 m with
// an air change of 9.99 per hour, in Amsterdam. The height and the air change are set through
// the input windows' bars, as a user sets them; the program folder `ordner` gets the station's
// climate file of the build, which the recalculation then reads.
inline void hohesUndichtesHaus(App& app, const std::string& ordner) {
    eingabe::klima(app, ordner, "amsterdam.met");
    eingabe::balken(app, "E_Geometrie", "h_sb", -500);
    eingabe::balken(app, "E_Gebaeude", "infiltration_sb", 999);
    app.Berechnen();
}


// The valid project with the largest heating demand per m²: a footprint of `seite` x `seite`
// tenths of a metre (20, the smallest: 2 m x 2 m; 500, the largest, for the largest absolute
// figures) with one storey 50 m high under a flat roof, walls, roof and floor with U 1.5 to
// outside air, a door of 50 m² with U 20 and windows of U 6 without gains filling the rest of
// the north wall and every other wall, 10 air changes per hour of each kind without heat
// recovery, no internal gains, a room at 39.9 °C (just below the overheating limit of 40 °C)
// in Fairbanks, heated by electric storage heating. Every input is set through its window's
// control, as a user sets it; the program folder `ordner` gets the station's climate file of
// the build.
inline void kaeltestesHaus(App& app, const std::string& ordner, int seite = 20) {
    using namespace eingabe;
    klima(app, ordner, "fairbanks.met");
    turm(app, seite);
    huelle(app, 150, 500, 200);
    if (auto* unten = qobject_cast<ComboBox*>(control(app, "E_Daemmung", "ugd"))) unten->setListIndex(4);
    if (auto* oben = qobject_cast<ComboBox*>(control(app, "E_Daemmung", "ogd"))) oben->setListIndex(0);
    fassaden(app, "f", 100, 50);
    fassaden(app, "kfg", 600, 600);
    fassaden(app, "kfr", 600, 600);
    fassaden(app, "gf", 0, 0);
    fassaden(app, "versch", 100, 100);
    balken(app, "E_Gebaeude", "Tueber_sb", 400);
    balken(app, "E_Gebaeude", "Troom_sb", 400);
    balken(app, "E_Gebaeude", "intg_sb", 0);
    balken(app, "E_Gebaeude", "infiltration_sb", 1000);
    balken(app, "E_Gebaeude", "lw_sb", 1000);
    balken(app, "E_Gebaeude", "WRG_Sb", 0);
    // The heating system is chosen from the energy window's list: its button opens the list,
    // a click on the ninth entry chooses it and recalculates.
    if (auto* knopf = qobject_cast<QPushButton*>(control(app, "E_Energie", "Command1"))) knopf->click();
    if (QWidget* eintrag = control(app, "E_Energie", "Label_Auswahl(9)")) {
        const QPointF p(eintrag->width() / 2.0, eintrag->height() / 2.0);
        QMouseEvent druck(QEvent::MouseButtonPress, p, eintrag->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, p, eintrag->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(eintrag, &druck);
        QCoreApplication::sendEvent(eintrag, &los);
    }
}

// The largest cooling demand per m² found with valid inputs: the 2 m x 2 m tower 50 m high in
// Phoenix, its walls, roof and floor at the smallest U-values, no door, clear windows of U 0
// with g 1, no frame and no shading on every wall, no air change, internal gains of 400 and
// an overheating limit of 10 °C (room 9.9 °C), cooled with the efficiency 0.5.
inline void heissestesHaus(App& app, const std::string& ordner) {
    using namespace eingabe;
    klima(app, ordner, "phoenix.met");
    turm(app, 20);
    huelle(app, 0, 0, 0);
    fassaden(app, "f", 100, 100);
    fassaden(app, "kfg", 0, 0);
    fassaden(app, "kfr", 0, 0);
    fassaden(app, "gf", 100, 100);
    fassaden(app, "ra", 0, 0);
    fassaden(app, "versch", 0, 0);
    balken(app, "E_Gebaeude", "Troom_sb", -100);
    balken(app, "E_Gebaeude", "Tueber_sb", 100);
    balken(app, "E_Gebaeude", "intg_sb", 800);
    balken(app, "E_Gebaeude", "infiltration_sb", 0);
    balken(app, "E_Gebaeude", "lw_sb", 0);
    balken(app, "E_Gebaeude", "Klimaeffizienz_sb", 5);
    app.Berechnen();
}
}  // namespace kelo::test
