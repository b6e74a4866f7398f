// E_Energie, the energy window of the input column: the choice of heating system, heat
// emission and energy carrier in three selection labels with a drop-down list of their own,
// and what the chosen system needs for the building's heating demand: losses, auxiliary
// electricity, end and primary energy, the fuel as a picture with its annual quantity, and a
// monthly chart. The numbers come from core/energie.h; the window writes and draws them.
#pragma once

#include <QString>
#include <array>

#include "shell/childwindow.h"
#include "shell/englisch.h"

class QGroupBox;
class QPushButton;

namespace kelo {

class ChartTooltip;
class Label;
class PictureBox;

class E_Energie : public ChildWindow {
    Q_OBJECT
public:
    // The three selection labels whose lists the arrow buttons open.
    enum Auswahl { System = 1, Uebergabe = 2, Traeger = 3 };

    E_Energie(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // Arrow buttons: fill the list of their selection label, place it under the label and
    // open it, or close the list when one is open.
    void Command_Click(Auswahl a);
    // A click on entry k (1 to 9) of the open list: stores the choice and recalculates.
    void Label_Auswahl_Click(int k);
    // A click on the list outside its entries closes it.
    void Frame_Auswahl_Click();

    // The energy refresh: the model's energy results (computed by the recalculation) into
    // the labels, then the pictures and the chart while the window is visible.
    void EnergRefresh();
    void EnergietraegerZeichnen();
    void MonatsuebersichtZeichnen();

    void Form_Activate() override;
    void Eingaben_anzeigen() override;
    void energRefresh() override { EnergRefresh(); }

    // The name of the selection label whose list was last filled ("" before the first).
    QString AuswahlQuelle;
    ChartTooltip* tooltip = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void bauen();
    void zeilenAusrichten();
    QString anlagenText(Auswahl a, int i) const;
    // Writes the caption of a selection label; the label grows downwards where the font in use
    // needs more rows for it than designed, and its arrow button with it.
    void auswahlZeigen(Auswahl a, const QString& text);

    Label *Label_System = nullptr, *Label_Uebergabe = nullptr, *Label_Energietraeger = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QWidget* Frame_Auswahl = nullptr;
    std::array<Label*, 10> Label_Auswahl{};  // 1 to 9
    Label *anz_qhs_sum = nullptr, *anz_q_verlust = nullptr, *anz_e_g = nullptr,
          *anz_q_HE_Energietraeger = nullptr, *anz_q_HE_Strom = nullptr,
          *anz_q_PE_Energietraeger = nullptr, *anz_q_PE_Strom = nullptr,
          *anz_Primaerenergiefaktor_Energietraeger = nullptr, *anz_Primaerenergiefaktor_Strom = nullptr;
    Label *anz_q_ce = nullptr, *anz_q_d = nullptr, *anz_q_s = nullptr, *anz_q_d_he = nullptr,
          *anz_q_s_he = nullptr, *anz_q_g_he = nullptr;
    Label *Label8 = nullptr, *Label21 = nullptr, *Label27 = nullptr, *Label14 = nullptr, *Label6 = nullptr,
          *Label34 = nullptr;
    // The result rows of Frame10: caption, value and unit (none for the expense number).
    struct Ergebniszeile {
        Label *caption, *wert, *einheit;
    };
    std::array<Ergebniszeile, 7> zeilen_{};
    PictureBox *Picture2 = nullptr, *Picture3 = nullptr, *Monatsuebersicht = nullptr;
};

}  // namespace kelo
