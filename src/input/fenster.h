// The windows window E_Fenster: the window share of each facade wall and, per facade, the
// glazing type with its g-value, glazing and frame U-values, the frame fraction and the
// shading. In the same-windows mode only the south panel is shown and every change there is
// copied to the other three facades; in the individual mode four buttons switch the panels.
#pragma once

#include <array>

#include "shell/childwindow.h"
#include "shell/englisch.h"

class QFrame;
class QGroupBox;
class QPushButton;

namespace kelo {

class ListBox;
class OptionButton;
class ScrollBar;
class Label;

// Building blocks of the two input windows of this file and gebaeude.cpp; positions in twips.
namespace eingabe {
// White background and the designs' font.
void fensterStil(QWidget* w);
// A frame with a caption.
QGroupBox* rahmen(QWidget* parent, const char* name, const char* titel, int x, int y, int breite, int hoehe);
// A plain caption label, transparent.
Label* beschriftung(QWidget* parent, const char* name, const char* text, int x, int y, int breite, int hoehe);
// A horizontal scroll bar with its design value set before any handler is connected.
ScrollBar* balken(QWidget* parent, const QString& name, int x, int y, int breite, int min, int max, int wert,
                  int grosserSchritt);
// A unit written as a fraction: the caption's first word above a short line, the rest below.
Label* bruchEinheit(QWidget* parent, const char* name, const char* linie, const char* text, int x, int y);
// A grey separating line.
QFrame* trennlinie(QWidget* parent, const char* name, int x, int y, int breite);
}  // namespace eingabe

class E_Fenster : public ChildWindow {
    Q_OBJECT
public:
    // Facade indices, as the facade buttons Command_HR(0..3) count them.
    enum Fassade { Nord = 0, Sued = 1, Ost = 2, West = 3 };
    // The bar families of a facade panel (the window share lies outside the panels).
    enum Familie { Glas = 0, Rahmen = 1, GWert = 2, Rahmenanteil = 3, Verschattung = 4 };

    E_Fenster(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // Mode choice: 0 the same windows on all facades, 1 individual windows. The project
    // reader calls it after it has set the two option buttons.
    void Option1_Click(int index);
    // Facade button: shows the panel of facade `index` (0 north, 1 south, 2 east, 3 west).
    void Command_HR_Click(int index);
    // Handlers of the controls, callable directly by their owners.
    void fenster_typ_Click(int fassade);
    void anteil_Change(int fassade);
    void wert_Change(int fassade, Familie familie);

    // Called by the building-use window: a facade adjoining heated space has its window
    // share bar disabled and the share label's text made unreadable.
    void Aussenwand(int fassade, bool aussen);

    bool gleicheFenster() const;

    void Eingaben_anzeigen() override;
    void showWindowLabels(const WindowLabels& l) override;

private:
    struct Panel {
        ScrollBar* f_sb = nullptr;
        Label *f_anz = nullptr, *f_f_anz = nullptr;
        ListBox* typ = nullptr;
        QGroupBox* rahmen = nullptr;
        QPushButton* knopf = nullptr;
        std::array<ScrollBar*, 5> sb{};
        std::array<Label*, 5> anz{};
    };
    void bauen();
    void panelBauen(int fassade);
    // Uw = (1 - ra) * glazing-U bar / 100 + frame-U bar / 100 * ra, from the facade's bars.
    void Uw_berechnen(int fassade);
    // The value label of a bar family, from the model.
    void wertAnzeigen(int fassade, Familie familie);
    // The value of the control that holds this window's focus, when it is a scroll bar.
    bool aktiverWertGleich(int wert) const;
    // Recalculation of a panel handler: north, east and west only in the individual mode; the
    // south one after copying its value to the other facades in the same-windows mode.
    void kopierenUndRechnen(int fassade, Familie familie);

    std::array<Panel, 4> p_;
    std::array<OptionButton*, 2> option_{};
    std::array<Label*, 8> ergebnis_{};
    // Counts the code paths that move bars on the program's behalf (glazing-type choice, mode
    // change, transfer): no bar they move may switch a list to "Sonstiges".
    int codeSetzt_ = 0;
};

}  // namespace kelo
