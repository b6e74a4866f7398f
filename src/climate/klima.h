// E_Klima, the climate selection window of the input column: the climate source (German
// regions, Europe, world), the region and station lists, the postcode search, the region map
// and the two station maps, and wetter_laden, the one place where a climate is loaded.
#pragma once

#include <QLineEdit>
#include <QString>

#include "core/klimawahl.h"
#include "climate/karten.h"
#include "shell/childwindow.h"
#include "shell/englisch.h"

class QGroupBox;
class QPushButton;
class QTimer;

namespace kelo {

class ComboBox;
class Label;
class OptionButton;
class PictureBox;
class ScrollBar;
class Zufall;

// The postcode box: digits and Backspace only, five at most; Enter starts the search.
class PlzFeld : public QLineEdit {
    Q_OBJECT
public:
    PlzFeld(QWidget* parent, const QString& name);
signals:
    void Suchen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class E_Klima : public ChildWindow {
    Q_OBJECT
public:
    E_Klima(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);
    bool laedtKlima() const override { return true; }

    // The transfer: the option of Klimawahl is selected (or its procedure run when it is
    // selected already), which loads the climate; a climate the option procedure keeps
    // without loading (a station shown in another source) is loaded here, so that every
    // transfer loads the climate exactly once.
    void Eingaben_anzeigen() override;

    // --- Public operations ---
    // Switch to climate source 1, 2 or 3; each does nothing unless its option is selected.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    // Loads the climate file Klimadatei, recalculates and writes the temperature figures here
    // and on A_Klima. A file that cannot be read is reported; the previous climate and its
    // file name stay. True when the file was read.
    bool wetter_laden();

    // What the report and the printout read: the selected source (1..3), the texts of the two
    // lists, and the climate name as A_Klima shows it.
    int quelle() const;
    QString Klimaregionwahl_Text() const;
    QString Klimaregionwahl2_Text() const;
    QString klimaname() const;
    // The station table (the eight station lists): read by the maps and E_Zoom_Klima.
    const StationTabelle& stationen() const { return stationen_; }
    // The program's random generator by default; tests put in their own.
    void setZufall(Zufall* z) { zufall_ = z; }
    Zufall& zufall() { return *zufall_; }
    // How many times this window has loaded a climate.
    int ladungen() const { return ladungen_; }

    // --- Handlers ---
    void Klimaregionwahl_Click();
    void Klimaregionwahl2_Click();
    void PLZsuchen_Click();
    void HScroll1_Change();
    void Image1_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Picture1_MouseDown(double X, double Y);
    void Picture1_MouseMove(double X, double Y);
    void Picture2_Paint();
    void Picture3_Paint();
    void Karte_MouseMove(bool welt, double X, double Y);
    void Karte_MouseUp(bool welt, double X, double Y);

    // --- Controls ---
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
    OptionButton *Option1, *Option2, *Option3;
    PlzFeld* plz;
    QPushButton* PLZsuchen;
    ComboBox *Klimaregionwahl, *Klimaregionwahl2;
    PictureBox *Picture1, *Picture2, *Picture3;
    QWidget* picture3f;
    ScrollBar* HScroll1;
    Label* Image1;
    Label* MausRegion;
    Label* Label2;
    Label *anz_MinMonatText, *label20, *anz_MaxMonatText;
    Label *anz_MinMonatTemp, *anz_MittelJahrTemp, *anz_MaxMonatTemp;
    QTimer *Timer1, *Timer2;

protected:
    // GotFocus of Klimaregionwahl empties the postcode box.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void quelleZeigen(int wahl);
    // Europe (2) or world (3): the group's list, the current climate chosen in it or shown by
    // name, else a random station of the group.
    void stationsquelle(int wahl);
    // Selects an entry and runs the list's Click handler also when the entry was selected
    // already, so that a choice always loads its climate.
    void waehlen(ComboBox* liste, int index);
    // A text in a list without a selected entry.
    void listentextSetzen(ComboBox* liste, const QString& text);
    void stationsgruppeFuellen(const std::vector<Station>& g);
    bool keineStationen(const std::vector<Station>& g);
    void klimaFehltMelden();
    void regionsbildZeigen(int n);
    // After a failed load: the lists and maps show the climate that stays.
    void auswahlAbgleichen();
    void stationsbildLaden();

    Zufall* zufall_;
    StationTabelle stationen_;
    StationsKarte europa_, welt_;
    bool regionsbild_ = false;   // a region map picture is shown
    std::string geladen_;        // the file of the climate last loaded here
    int ladungen_ = 0;
};

}  // namespace kelo
