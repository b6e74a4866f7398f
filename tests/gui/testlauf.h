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
    QFile::copy(QStringLiteral(KELOMIRA_PROGRAM_DIR "/klima/fairbanks.met"),
                QString::fromStdString(ordner + "/klima/fairbanks.met"));
    app.model().Klimadatei = "fairbanks.met";
    app.klima_laden();
    auto control = [&app](const char* fenster, const char* name) {
        QWidget* w = app.fenster(QString::fromLatin1(fenster));
        return w ? w->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
    };
    auto balken = [&control](const char* fenster, const char* name, int wert) {
        if (auto* sb = qobject_cast<ScrollBar*>(control(fenster, name))) sb->setValue(wert);
    };
    if (auto* dach = qobject_cast<CheckBox*>(control("E_Geometrie", "Check_Dachgeschoss"))) dach->setValue(0);
    balken("E_Geometrie", "l_sb", seite);
    balken("E_Geometrie", "b_sb", seite);
    balken("E_Geometrie", "ag_sb", -1);
    balken("E_Geometrie", "h_sb", -500);
    for (const char* b : {"kwn_sb", "kws_sb", "kwo_sb", "kww_sb", "kd_sb", "kk_sb"}) balken("E_Daemmung", b, 150);
    balken("E_Daemmung", "ft_sb", 500);
    balken("E_Daemmung", "kt_sb", 200);
    if (auto* unten = qobject_cast<ComboBox*>(control("E_Daemmung", "ugd"))) unten->setListIndex(4);
    if (auto* oben = qobject_cast<ComboBox*>(control("E_Daemmung", "ogd"))) oben->setListIndex(0);
    for (const char* f : {"n", "s", "o", "w"}) {
        const std::string s = f;
        balken("E_Fenster", ("f" + s + "_sb").c_str(), s == "n" ? 50 : 100);
        balken("E_Fenster", ("kfg" + s + "_sb").c_str(), 600);
        balken("E_Fenster", ("kfr" + s + "_sb").c_str(), 600);
        balken("E_Fenster", ("gf" + s + "_sb").c_str(), 0);
        balken("E_Fenster", ("versch" + s + "_sb").c_str(), 100);
    }
    balken("E_Gebaeude", "Tueber_sb", 400);
    balken("E_Gebaeude", "Troom_sb", 400);
    balken("E_Gebaeude", "intg_sb", 0);
    balken("E_Gebaeude", "infiltration_sb", 1000);
    balken("E_Gebaeude", "lw_sb", 1000);
    balken("E_Gebaeude", "WRG_Sb", 0);
    // The heating system is chosen from the energy window's list: its button opens the list,
    // a click on the ninth entry chooses it and recalculates.
    if (auto* knopf = qobject_cast<QPushButton*>(control("E_Energie", "Command1"))) knopf->click();
    if (QWidget* eintrag = control("E_Energie", "Label_Auswahl(9)")) {
        const QPointF p(eintrag->width() / 2.0, eintrag->height() / 2.0);
        QMouseEvent druck(QEvent::MouseButtonPress, p, eintrag->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, p, eintrag->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(eintrag, &druck);
        QCoreApplication::sendEvent(eintrag, &los);
    }
}

}  // namespace kelo::test
