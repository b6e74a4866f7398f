// The building-use window E_Gebaeude: wall construction types (thermal mass), walls against
// heated neighbours, ventilation with heat recovery, internal gains, set-point temperature,
// overheating limit and air-conditioning efficiency; it shows the effective heat capacity as
// two numbers and as a weight picture.
#pragma once

#include <array>

#include "shell/childwindow.h"
#include "shell/englisch.h"

namespace kelo {

class CheckBox;
class Label;
class ListBox;
class ScrollBar;

class E_Gebaeude : public ChildWindow {
    Q_OBJECT
public:
    // The scroll bars, in the order of their table.
    enum Balken { Troom, Tueber, Intg, Infiltration, Lueftung, WRG, Klimaeffizienz, AnzahlBalken };
    // The neighbouring-zone boxes: north, south, west, east.
    enum Wand { WandN, WandS, WandW, WandO };

    E_Gebaeude(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // Handlers of the controls.
    void balken_Change(Balken b);
    void Aussenwandart_Click();
    void Innenwandart_Click();
    void aw_Click(Wand w);

    void Eingaben_anzeigen() override;
    void neues_Projekt() override;
    void showCapacity(const CapacityDisplay& c) override;

private:
    void bauen();
    void beschriftungSchreiben(Balken b);
    // The windows window's share controls of a facade follow its box.
    void anteilFreigeben(Wand w);

    std::array<ScrollBar*, AnzahlBalken> sb_{};
    std::array<Label*, AnzahlBalken> anz_{};
    Label* intg_anz2_ = nullptr;
    ListBox *aussen_ = nullptr, *innen_ = nullptr;
    std::array<CheckBox*, 4> aw_{};
    Label *cwirk_ = nullptr, *cges_ = nullptr;
    QWidget *gewicht1_ = nullptr, *gewicht2_ = nullptr;
};

}  // namespace kelo
