// A started program with the real input windows on a fixture program folder, for the tests
// of the geometry and insulation windows.
#pragma once

#include <QDialog>
#include <QDir>
#include <QImage>
#include <memory>
#include <string>

#include "testlauf.h"
#include "app/app.h"
#include "input/daemmung.h"
#include "input/geometrie.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"

namespace kelo::test {

// A program folder with a climate that has some sun at midday, so that the facades'
// irradiation depends on the orientation. Written once per test process.
inline const std::string& eingabeOrdner() {
    static const std::string dir = [] {
        return programmOrdner("eingabe", [](int r) {
            const int stunde = (r - 1) % 24;  // record r + 1 holds hour r of the year
            const bool tag = stunde >= 9 && stunde <= 15;
            return Hour{5.0, tag ? 400.0 : 0.0, tag ? 120.0 : 0.0};
        });
    }();
    return dir;
}

struct Programm {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;

    // Starts at once in the language given ("d" or "e"), with the point as decimal sign
    // unless another is given.
    explicit Programm(const char* sprache = "d", char dezimal = '.', const std::string& ordner = eingabeOrdner()) {
        app = std::make_unique<App>(testOptionen(ordner, QString::fromLatin1(sprache), dialogs, &drucker));
        app->model().Dezimalzeichen = dezimal;
        app->starten();
    }
    Model& m() { return app->model(); }
    E_Geometrie* geo() { return app->fenster_als<E_Geometrie>(QStringLiteral("E_Geometrie")); }
    E_Daemmung* daem() { return app->fenster_als<E_Daemmung>(QStringLiteral("E_Daemmung")); }
};

inline QString text(QWidget* fenster, const char* name) {
    return caption(findControl(fenster, QString::fromUtf8(name)));
}

}  // namespace kelo::test
