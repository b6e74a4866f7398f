#include <QApplication>

#include "app/app.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    kelo::App app;
    app.starten();
    return qapp.exec();
}
