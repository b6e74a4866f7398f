// Speed of the GUI path: one scroll-bar change on an input window, through the handler and
// the central recalculation, to every visible window redrawn. Runs headless.
#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "platform/controls.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"

namespace {

struct Programm {
    kelo::FakeDialogs dialogs;
    kelo::FakePrintDevice drucker;
    std::unique_ptr<kelo::App> app;
    Programm() {
        kelo::AppOptionen o;
        o.programmpfad = QStringLiteral(KELOMIRA_PROGRAM_DIR);
        o.kommandozeile = QStringLiteral("d");
        o.dialogs = &dialogs;
        o.drucker = &drucker;
        o.modal = [](QDialog&) {};
        o.beenden = [] {};
        app = std::make_unique<kelo::App>(o);
        app->starten();
    }
};

// The wall-length bar of the geometry window changed once per iteration, with the output
// window `ausgabe` of the output bar on display (the start's overview when none is named).
void wandlaengeAendern(benchmark::State& state, const char* ausgabe = nullptr) {
    Programm p;
    if (ausgabe) {
        p.app->haupt()->aMenue()->Click(QString::fromLatin1(ausgabe));
        if (!p.app->angemeldet(QStringLiteral("A_") + QString::fromLatin1(ausgabe))) {
            state.SkipWithError("output window not in this build");
            return;
        }
    }
    auto* sb = p.app->fenster(QStringLiteral("E_Geometrie"))->findChild<kelo::ScrollBar*>(QStringLiteral("l_sb"));
    if (!sb) {
        state.SkipWithError("l_sb not found");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        sb->setValue(100 + (i++ % 20));
        QCoreApplication::processEvents();
    }
}

void BM_WallLengthBarChange(benchmark::State& state) { wandlaengeAendern(state); }
BENCHMARK(BM_WallLengthBarChange)->Unit(benchmark::kMicrosecond);

void BM_OrientationBarChange(benchmark::State& state) {
    Programm p;
    auto* sb = p.app->fenster(QStringLiteral("E_Geometrie"))->findChild<kelo::ScrollBar*>(QStringLiteral("orient_sb"));
    if (!sb) {
        state.SkipWithError("orient_sb not found");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        sb->setValue(i++ % 91 - 45);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OrientationBarChange)->Unit(benchmark::kMicrosecond);

// The same change with the energy-flow window on display: both diagrams are redrawn.
void BM_WallLengthBarChangeEnergyFlowsVisible(benchmark::State& state) { wandlaengeAendern(state, "Sankey"); }
BENCHMARK(BM_WallLengthBarChangeEnergyFlowsVisible)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
