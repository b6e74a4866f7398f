// A_Uebersicht, the overview output window shown first: heating and cooling demand per month
// and year, the hours with heating, neither and overheating, and the hourly temperatures of
// the chosen month with its twelve month buttons; a click on the diagram opens A_Zoom.
#pragma once

#include <memory>

#include "shell/childwindow.h"
#include "shell/englisch.h"

class QWidget;

namespace kelo {

class Label;
class MonatsKnoepfe;
class PictureBox;

// The two balance charts of the window given (pictures "Monatsbilanz" and "JahrBilanz").
void MonatsbilanzZeichnen(QWidget* fenster, const Model& m);
// The two hours charts of the window given (pictures "UeberGrafik" and "UeberJahr").
void UeberGrafikZeichnen(QWidget* fenster, const Model& m);

class A_Uebersicht : public ChildWindow {
    Q_OBJECT
public:
    A_Uebersicht(App& app, QWidget* parent);
    ~A_Uebersicht() override;
    static Beschriftungen englisch(const Model& m);

    // The recalculation's part: the balance charts, the hours charts and the temperature
    // diagram, each only while the window is visible.
    void ergebnisse_zeichnen() override;

    // Chooses the month of the temperature diagram (also called by the enlarged view).
    void Monatsbutton_Click(int index);
    void TemperaturDiagrammZeichnen(PictureBox* schirm);
    // Opens the enlarged view modally.
    void Temperaturen_Click();

    void Monatsbilanz_Paint();
    void JahrBilanz_Paint();
    void UeberGrafik_Paint();
    void Temperaturen_Paint();

    Label *Label9, *Label1, *Label32, *Label01, *Label02;
    PictureBox *Monatsbilanz, *JahrBilanz, *UeberGrafik, *UeberJahr, *Temperaturen;
    std::unique_ptr<MonatsKnoepfe> monate;
};

}  // namespace kelo
