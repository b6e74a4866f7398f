// Speed of the GUI path: one scroll-bar change on an input window, through the handler and
// the central recalculation, to every visible window redrawn. Runs headless.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"
#include "programm.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"
#include "report/a_report.h"
#include "results/a_uebersicht.h"
#include "results/temperaturdiagramm.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

namespace {

struct Programm {
    kelo::FakeDialogs dialogs;
    kelo::FakePrintDevice drucker;
    std::unique_ptr<kelo::App> app;
    Programm() {
        app = std::make_unique<kelo::App>(kelo::bench::optionen(dialogs, drucker));
        app->starten();
    }
};

// The wall-length bar of the geometry window changed once per iteration, with the window
// `fenster` on display that the button `knopf` of the output bar (of the input bar with
// `eingabe`) shows; without a button the windows of the start stay.
void wandlaengeAendern(benchmark::State& state, const char* knopf = nullptr, const char* fenster = nullptr,
                       bool eingabe = false) {
    Programm p;
    if (knopf) {
        kelo::Haupt* h = p.app->haupt();
        (eingabe ? h->eMenue() : h->aMenue())->Click(QString::fromLatin1(knopf));
        QWidget* w = p.app->vorhanden(QString::fromLatin1(fenster));
        if (!w || w->isHidden()) {
            state.SkipWithError("window not shown");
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

// The overview is the output window shown at start: one wall-length change redraws its balance,
// hours and temperature charts after the recalculation.
void BM_OverviewVisibleBarChange(benchmark::State& state) { wandlaengeAendern(state, "Uebersicht", "A_Uebersicht"); }
BENCHMARK(BM_OverviewVisibleBarChange)->Unit(benchmark::kMicrosecond);

// A month button of the overview: the highlight moves and the temperature diagram is redrawn.
void BM_MonthButton(benchmark::State& state) {
    Programm p;
    auto* u = p.app->fenster_als<kelo::A_Uebersicht>(QStringLiteral("A_Uebersicht"));
    if (!u || !u->Visible()) {
        state.SkipWithError("overview not visible");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        u->monate->Monatsbutton[1 + (i++ % 12)]->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MonthButton)->Unit(benchmark::kMicrosecond);

// The same change with the energy-flow window on display: both diagrams are redrawn.
void BM_WallLengthBarChangeEnergyFlowsVisible(benchmark::State& state) {
    wandlaengeAendern(state, "Sankey", "A_Sankey");
}
BENCHMARK(BM_WallLengthBarChangeEnergyFlowsVisible)->Unit(benchmark::kMicrosecond);

// The energy window in the input column is visible (its labels, fuel pictures and monthly
// chart are redrawn on every recalculation); the wall length changes from code.
void BM_EnergyWindowVisibleBarChange(benchmark::State& state) {
    wandlaengeAendern(state, "Energie", "E_Energie", true);
}
BENCHMARK(BM_EnergyWindowVisibleBarChange)->Unit(benchmark::kMicrosecond);

void BM_WallLengthBarChangeHeatingWindow(benchmark::State& state) { wandlaengeAendern(state, "Heizen", "A_Heizen"); }
BENCHMARK(BM_WallLengthBarChangeHeatingWindow)->Unit(benchmark::kMicrosecond);

void BM_WallLengthBarChangeCoolingWindow(benchmark::State& state) { wandlaengeAendern(state, "Kuehlen", "A_Kuehlen"); }
BENCHMARK(BM_WallLengthBarChangeCoolingWindow)->Unit(benchmark::kMicrosecond);

// The saved report: all seven pages built through the report window, which reads the texts of
// the input windows and refills the key figures, wrapping with the real font metrics.
void BM_ReportAllPages(benchmark::State& state) {
    Programm p;
    auto* r = p.app->fenster_als<kelo::A_Report>(QStringLiteral("A_Report"));
    if (!r) {
        state.SkipWithError("A_Report not found");
        return;
    }
    for (auto _ : state) {
        r->report_schreiben(0);
        benchmark::DoNotOptimize(r->Reporttext.data());
    }
}
BENCHMARK(BM_ReportAllPages)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// A page button: the page built and read into the rich-text view.
void BM_ReportPageButton(benchmark::State& state) {
    Programm p;
    auto* r = p.app->fenster_als<kelo::A_Report>(QStringLiteral("A_Report"));
    if (!r) {
        state.SkipWithError("A_Report not found");
        return;
    }
    r->Temperaturverlauf1->setVisible(false);  // report mode, as the menu command sets it
    int i = 0;
    for (auto _ : state) r->Seite_Click(i++ % 7 + 1);
}
BENCHMARK(BM_ReportPageButton)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
