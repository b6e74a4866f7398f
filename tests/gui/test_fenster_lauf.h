// A started program run with the windows and building-use windows, for their tests: a
// fixture program folder with a constant climate, scripted dialogs, and a stand-in result
// window that counts the recalculations.
#pragma once

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "input/fenster.h"
#include "input/gebaeude.h"
#include "platform/controls.h"
#include "shell/buttonbar.h"
#include "shell/childwindow.h"
#include "shell/haupt.h"

namespace kelo::test {

// Counts the recalculations: every one shows the window labels, a full one the key figures.
class Zaehler : public ChildWindow {
public:
    Zaehler(App& a, QWidget* p) : ChildWindow(a, p, QString()) {}
    void showWindowLabels(const WindowLabels&) override { ++alle; }
    void showKeyFigures(const KeyFigures&) override { ++voll; }
    int alle = 0, voll = 0;
};

struct FensterLauf {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;

    explicit FensterLauf(const char* sprache, const std::string& name) {
        AppOptionen o = testOptionen(programmOrdner(name), QString::fromLatin1(sprache), dialogs, &drucker);
        o.fensterAnmelden = false;
        app = std::make_unique<App>(o);
        fenster_anmelden(*app);
        app->anmelden({QStringLiteral("A_Uebersicht"), Seite::Ausgabe,
                       [](App& a, QWidget* p) -> QWidget* { return new Zaehler(a, p); }, {}});
        app->starten();
    }
    Model& m() { return app->model(); }
    E_Fenster* fenster() { return app->fenster_als<E_Fenster>(QStringLiteral("E_Fenster")); }
    E_Gebaeude* gebaeude() { return app->fenster_als<E_Gebaeude>(QStringLiteral("E_Gebaeude")); }
    Zaehler* zaehler() { return dynamic_cast<Zaehler*>(app->vorhanden(QStringLiteral("A_Uebersicht"))); }
    // Shows an input window through the input button bar.
    void zeigen(const char* knopf) { app->haupt()->eMenue()->Click(QString::fromLatin1(knopf)); }
    template <typename T>
    T* c(QWidget* w, const QString& name) {
        T* t = w->findChild<T*>(name);
        EXPECT_TRUE(t) << name.toStdString();
        return t;
    }
    QString text(QWidget* w, const QString& name) { return c<Label>(w, name)->text(); }
    // A user's move: the bar takes the focus, then changes its value.
    static void ziehen(ScrollBar* sb, int wert) {
        sb->setFocus();
        sb->setValue(wert);
    }
    static void foto(QWidget* w, const QString& name) {
        QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
        EXPECT_TRUE(w->grab().save(QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }
};

}  // namespace kelo::test
