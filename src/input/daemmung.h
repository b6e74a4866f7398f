// The insulation window E_Daemmung: U-values of walls, roof or top-floor ceiling and lowest
// floor, what the top and bottom of the heated zone border on, the entrance door in the north
// facade, the absorptance of the walls, the ventilated roof and the thermal-bridge surcharge.
#pragma once

#include <QString>
#include <array>

#include "platform/controls.h"
#include "shell/childwindow.h"
#include "shell/englisch.h"

class QGroupBox;

namespace kelo {

class E_Daemmung : public ChildWindow {
    Q_OBJECT
public:
    // The load handler: builds the design and fills the three lists, selecting their first
    // entries (which runs the handlers of ugd and ogd).
    E_Daemmung(App& app, QWidget* parent);

    static Beschriftungen englisch(const Model& m);

    // The model into the bars, lists, check box and options, in the transfer's order. A value
    // a control cannot show stops the transfer at that control; its name is then in
    // `transferFehler` (empty after a complete transfer).
    void Eingaben_anzeigen() override;
    QString transferFehler;

    // Shows whether the door fits into the north facade (the recalculation limits it).
    void showWindowLabels(const WindowLabels& l) override;

    // --- Handlers ---
    // Change of one of the nine bars (any of the objects below).
    void balken_Change(ScrollBar* bar);
    void cbk_hDach_Click();
    void Waermebruecken_opt_Click(int index);  // 1..3
    void ugd_Click();
    void ogd_Click();

    // --- Controls, named as in the design ---
    ScrollBar *kwn_sb, *kws_sb, *kwo_sb, *kww_sb, *kd_sb, *kk_sb, *ft_sb, *kt_sb, *absfaktor_sb;
    Label *kwn_anz, *kws_anz, *kwo_anz, *kww_anz, *kd_anz, *kk_anz, *ft_anz, *kt_anz, *absfaktor_anz;
    ComboBox *ugd, *ogd, *ogd_Dach;
    CheckBox* cbk_hDach;
    std::array<OptionButton*, 4> Waermebruecken_opt{};  // indices 1..3
    // The frame of the upper boundary; its caption follows the geometry window's attic box.
    QGroupBox* liste2;
    // Shown only while the door is larger than the north facade can hold.
    Label* tuer_hinweis;
};

}  // namespace kelo
