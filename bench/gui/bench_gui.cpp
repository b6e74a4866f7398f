// Speed of the GUI path: one scroll-bar change on an input window, through the handler and
// the central recalculation, to every visible window redrawn. Runs headless.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"
#include "report/a_report.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"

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

void BM_WallLengthBarChange(benchmark::State& state) {
    Programm p;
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

// The energy window in the input column is visible (its labels, fuel pictures and monthly
// chart are redrawn on every recalculation); the wall length changes from code.
void BM_EnergyWindowVisibleBarChange(benchmark::State& state) {
    Programm p;
    p.app->haupt()->eMenue()->Click(QStringLiteral("Energie"));
    QWidget* energie = p.app->vorhanden(QStringLiteral("E_Energie"));
    auto* sb = p.app->fenster(QStringLiteral("E_Geometrie"))->findChild<kelo::ScrollBar*>(QStringLiteral("l_sb"));
    if (!energie || energie->isHidden() || !sb) {
        state.SkipWithError("energy window not shown or l_sb not found");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        sb->setValue(100 + (i++ % 20));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_EnergyWindowVisibleBarChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
