// A_Report, the report window: shows the seven-page report one page at a time (report mode)
// or the hourly temperatures of one month (temperature mode), chosen with the numbered page
// buttons, and saves the whole report as a rich-text file. The report itself is built in the
// core (core/report.h) from the model and the texts the other windows show.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <string>

#include "core/report.h"
#include "platform/dialogs.h"
#include "shell/englisch.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelo {

class App;
class RichTextBox;

class A_Report : public QDialog {
    Q_OBJECT
public:
    A_Report(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // Handlers of the window.
    void Form_Activate();
    void Form_Resize();
    void Seite_Click(int index);  // 1..12
    void Command_Speichern_Click();
    void Command_Schliessen_Click();

    // Builds page `seite` (0: all pages) in the language of the run into Reporttext.
    void report_schreiben(int seite);
    // The hourly temperatures of month `monatsnummer` into Temperaturtext, and the export of
    // the whole year: the temperature mode's own work, which the hourly table provides.
    void temperaturverlauf_schreiben(int monatsnummer);
    void temperaturverlauf_exportieren();

    // Text widths in the report's font, Times New Roman 9.75 pt, in pixels.
    static int textbreite(const std::string& text);

    // True while the temperature box is the visible one.
    bool temperaturModus() const;

    std::string Reporttext;
    QString Temperaturtext;

    // Controls, named as designed.
    RichTextBox* Report1;
    QPlainTextEdit* Temperaturverlauf1;
    std::array<QPushButton*, 13> Seite{};  // 1..12
    QLineEdit* AktSeite;
    QPushButton *Command_Speichern, *Command_Schliessen;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void zeigen();
    void markieren(int index);

    App& app_;
    // Where the save dialogs of the report and of the temperature export start.
    Ablageort rtfOrt_, txtOrt_;
};

}  // namespace kelo
