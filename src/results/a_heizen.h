// A_Heizen, the output window "Heizen": the annual heating balance as a table of absolute and
// specific values, the usable solar gains and the transmission losses of the windows per
// facade, and bar charts of the monthly and annual heating balance and of the utilisation of
// gains. It owns no data: the recalculation writes its labels and redraws its charts.
#pragma once

#include <array>

#include "shell/childwindow.h"
#include "shell/englisch.h"

class QWidget;

namespace kelo {

class ChartTooltip;

class Label;
class PictureBox;

// The routines of the heating window's charts; each is given the window and finds its labels
// and pictures by their names.
// The ten result labels of the annual balance table.
void Ergebnisse_anzeigen(QWidget* fenster, const Model& m);
// The eight window bars (pictures Gewinne_N ... Verluste_W) on one scale.
void FensterbilanzZeichnen(QWidget* fenster, const Model& m);
// The annual heating balance (picture JahrBilanz).
void JahrBilanzZeichnen(QWidget* fenster, const Model& m);
// The monthly heating balance (picture Heizbilanz).
void HeizbilanzZeichnen(QWidget* fenster, const Model& m);

class A_Heizen : public ChildWindow {
    Q_OBJECT
public:
    A_Heizen(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // The recalculation's part, each call only while the window is visible: the result
    // labels, the window bars, the annual and the monthly balance, the utilisation of gains.
    void ergebnisse_zeichnen() override;

    // The utilisation of gains of the months and of the year.
    void NutzungsgradZeichnen();

    // Paint handlers: each redraws its chart from the model, without a recalculation; the
    // first and the last window bar redraw all eight.
    void Gewinne_N_Paint();
    void Verluste_W_Paint();
    void Heizbilanz_Paint();
    void JahrBilanz_Paint();
    void NutzungsgradMonat_Paint();
    void NutzungsgradJahr_Paint();

    Label *qtr_anz, *qinf_anz, *qsol_anz, *qi_anz, *qh_anz;
    Label *qtrs_anz, *qinfs_anz, *qsols_anz, *qis_anz, *qh_s_anz;
    // In the order Gewinne_N, Verluste_N, Gewinne_S, Verluste_S, Gewinne_O, Verluste_O,
    // Gewinne_W, Verluste_W.
    std::array<PictureBox*, 8> fensterBalken{};
    PictureBox *Heizbilanz, *JahrBilanz, *NutzungsgradMonat, *NutzungsgradJahr;
    ChartTooltip* tooltip;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Label* Label41 = nullptr;  // "Transmissionsverluste durch die Fenster"
};

}  // namespace kelo
