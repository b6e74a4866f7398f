// Speed of the printout: all eight pages of the document written to a PDF file by QPrinter,
// from the dialog's OK to the closed file.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"
#include "print/drucken.h"
#include "programm.h"

namespace {

void BM_PrintAllPagesToPdf(benchmark::State& state) {
    kelo::FakeDialogs dialogs;
    kelo::QtPrintDevice drucker;
    kelo::App app(kelo::bench::optionen(dialogs, drucker));
    app.starten();
    auto* d = app.fenster_als<kelo::Drucken>(QStringLiteral("Drucken"));
    if (!d) {
        state.SkipWithError("no print dialog");
        return;
    }
    const QString datei = QDir::tempPath() + QStringLiteral("/kelomira_bench_druck.pdf");
    for (auto _ : state) {
        QFile::remove(datei);
        drucker.setAusgabedatei(datei);
        dialogs.fileAnswers.push_back(datei);
        d->Ausdrucken(0);
    }
    QFile::remove(datei);
}
BENCHMARK(BM_PrintAllPagesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
