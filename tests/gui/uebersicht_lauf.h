// What the overview's tests share: a climate with seasons, a headless run of the program on
// it with the overview window and the enlarged view, a click on a widget, the screenshot folder.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testlauf.h"
#include "app/app.h"
#include "results/a_uebersicht.h"
#include "results/a_zoom.h"

namespace kelo::test {

// A climate with seasons, a daily swing and sun, so that the charts show something: record 1
// holds the last hour of the year, record k + 1 hour k.
inline Hour jahreszeiten(int r) {
    const int k = r == 1 ? 8760 : r - 1;
    const double tag = (k - 1) / 24, stunde = (k - 1) % 24 + 1;
    const double pi = 3.14159265358979;
    const double saison = -std::cos(2 * pi * (tag - 15) / 365);
    const double ta = 9 + 10 * saison + 5 * std::sin(2 * pi * (stunde - 9) / 24);
    const double sonne = stunde > 6 && stunde < 19 ? std::sin(pi * (stunde - 6) / 13) : 0;
    const double g = sonne * (450 + 300 * saison);
    return {ta, g, 0.45 * g};
}

// A left click at `p` on `w`: press and release.
inline void klick(QWidget* w, QPoint p = QPoint(5, 5)) {
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &los);
}

// A run of the program in the language `sprache` on a fresh folder with the climate above; a
// modal window is recorded by name and handed to `beiModal`.
struct Lauf {
    std::string dir;
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::function<void(QDialog&)> beiModal;
    std::vector<QString> modal;
    std::unique_ptr<App> app;

    explicit Lauf(const std::string& name, const char* sprache = "d") : dir(programmOrdner(name, jahreszeiten)) {
        app = std::make_unique<App>(testOptionen(dir, QString::fromLatin1(sprache), dialogs, &drucker,
                                                 [this](QDialog& d) {
                                                     modal.push_back(d.objectName());
                                                     if (beiModal) beiModal(d);
                                                 }));
        app->starten();
    }
    Model& m() { return app->model(); }
    A_Uebersicht* u() { return app->fenster_als<A_Uebersicht>(QStringLiteral("A_Uebersicht")); }
    A_Zoom* z() { return app->fenster_als<A_Zoom>(QStringLiteral("A_Zoom")); }
};

// The folder of the screenshots, created when missing, with a closing slash.
inline QString fotoOrdner() {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

}  // namespace kelo::test
