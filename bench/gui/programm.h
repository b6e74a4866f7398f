// The options of a headless run of the whole program for the GUI benchmarks: the program
// folder of the build, German, scripted dialogs, no modal loop and no real end.
#pragma once

#include <QDialog>

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"

namespace kelo::bench {

inline AppOptionen optionen(FakeDialogs& dialogs, PrintDevice& drucker) {
    AppOptionen o;
    o.programmpfad = QStringLiteral(KELOMIRA_PROGRAM_DIR);
    o.kommandozeile = QStringLiteral("d");
    o.dialogs = &dialogs;
    o.drucker = &drucker;
    o.modal = [](QDialog&) {};
    o.beenden = [] {};
    return o;
}

}  // namespace kelo::bench
