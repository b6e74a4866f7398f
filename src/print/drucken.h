// The print dialog: the program's printer with a button to choose another one, and the seven
// section boxes of the document. OK prints the ticked sections; the ticks last until the
// program ends, since the dialog is only hidden.
#pragma once

#include <QDialog>
#include <array>

#include "platform/dialogs.h"
#include "print/dokument.h"
#include "shell/englisch.h"

class QGroupBox;
class QPushButton;

namespace kelo {

class App;
class CheckBox;
class Label;
class ListBox;

class Drucken : public QDialog {
    Q_OBJECT
public:
    Drucken(App& app, QWidget* parent);

    static Beschriftungen englisch(const Model& m);

    void Command1_Click();  // OK: print, then hide
    void Command2_Click();  // Abbrechen: hide
    void Command3_Click();  // Auswählen: the printer setup
    // Prints the ticked sections on the program's printer; `mode` is not read.
    void Ausdrucken(int16_t mode);

    // The ticked sections, index 1..7.
    std::array<bool, 8> haken() const;

    QGroupBox *Frame1, *Frame2;
    Label *DruckerNameUnten, *DruckerName;
    QPushButton *Command1, *Command2, *Command3;
    std::array<CheckBox*, 8> Druckausgabe{};  // 1..7
    ListBox* ZeilenListe;

private:
    void druckerNameZeigen();
    // The PDF file the document goes into; false when the user cancelled.
    bool ausgabedateiWaehlen();

    App& app_;
    // A file named in the platform's print dialog, which asked about replacing it there: the
    // next printout goes into it without asking again.
    bool dateiAusDialog_ = false;
    // Where the next PDF file is offered after a printout into a file failed.
    Ablageort pdfOrt_;
};

}  // namespace kelo
