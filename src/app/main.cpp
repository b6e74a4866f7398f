/*
 * Sets dateigrenzeAlsFehler first, then builds the Qt application before App, because Qt widgets
 * need an existing QApplication, then runs the event loop.
 */
#include <QApplication>

#include "app/app.h"
#include "core/textfile.h"

int main(int argc, char** argv) {
    kelo::dateigrenzeAlsFehler();
    QApplication qapp(argc, argv);
    kelo::App app;
    app.starten();
    return qapp.exec();
}
