// The climate import dialog: chooses a foreign hourly climate source, shows it, lets the user
// describe its format, assign its columns and enter the location, and writes it as a climate
// file of the folder `klima`. The parsing, checking and writing live in core/klimaimport.h.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/klimaimport.h"
#include "shell/englisch.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelo {

class App;
class ComboBox;
class Label;
class OptionButton;
class ScrollBar;

class E_Klimaimport : public QDialog {
    Q_OBJECT
public:
    E_Klimaimport(App& app, QWidget* parent);

    static Beschriftungen englisch(const Model& m);

    // Handlers and procedures of the window.
    void Command1_Click();  // choose a source
    void Command2_Click();  // import
    void Command3_Click();  // cancel: hide
    void Meteonorm_Lesen();
    void Spalten_Festlegen();
    void Spalten_Anzeigen();
    void Format_Geaendert();
    void AlleEingabenTesten();

    // State, for the tests.
    const Spaltenwerte& Spaltentyp() const { return spaltentyp_; }
    const Spaltenwerte& Spaltenstart() const { return format_.start; }
    int Spaltenzahl() const { return spaltenzahl_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void anlegen();
    void listenFuellen();
    void verbinden();
    ImportFormat format() const;
    // The header count k; false when the text is no count of 0..32767.
    bool kopfzeilen(int& k) const;
    // `anzahl` lines of the source after `ueberspringen` lines, "xxxxxxxxxx" for every line
    // past its end (and for all of them when the source cannot be read).
    std::vector<std::string> quellZeilen(long ueberspringen, int anzahl) const;
    std::string quellPfad() const;
    // A message in the language of the run; `titel` true gives "Fehler" / "Error".
    void meldung(const QString& deutsch, const QString& englisch, bool titel = false);

    App& app_;
    Spaltenwerte spaltentyp_{};
    ImportFormat format_;
    int spaltenzahl_ = 0;
    bool anzeigeAktiv_ = false;
    bool meteonormAktiv_ = false;

public:
    // Controls, named as designed.
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5;
    QLineEdit *DateinameBox, *Kopfzeilen, *Standortname, *Land, *Breitengrad, *Laengengrad, *Zeitzone;
    QPushButton *Command1, *Command2, *Command3;
    std::array<OptionButton*, 3> Datentrennung;
    std::array<Label*, 11> Labels;  // Label1 .. Label10 (index 0 unused)
    ComboBox *Dezimalzeichen, *Breitezusatz, *Laengezusatz, *GMT;
    QPlainTextEdit* Dateiansicht;
    std::array<Label*, 6> Spalte;
    std::array<ComboBox*, 6> Datenreihe;
    std::array<Label*, 7> Zeilenzaehler;          // 1 .. 6
    std::array<std::array<Label*, 6>, 7> Zeile;  // Zeile[r][i]: row 1 .. 6, column 0 .. 5
    ScrollBar *HScroll1, *VScroll1;
};

}  // namespace kelo
