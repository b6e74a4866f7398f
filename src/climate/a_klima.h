// A_Klima, the output window "Klima / Gebäude": key figures of the climate (written by
// E_Klima.wetter_laden on every climate load) and of the building (the five figures of the
// hourly simulation on every full recalculation; the loads and the heating limit temperature
// by Ausfuellen, while the window is visible or when the report asks).
#pragma once

#include <QString>

#include "core/klimawahl.h"
#include "shell/childwindow.h"
#include "shell/englisch.h"

class QGroupBox;

namespace kelo {

class Label;
class PictureBox;

class A_Klima : public ChildWindow {
    Q_OBJECT
public:
    A_Klima(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // Writes the four load labels, then runs heizgrenztemperatur.
    void Ausfuellen();
    // Heating limit temperature, effective heating days and heating degree days (12/20).
    void heizgrenztemperatur();
    // The climate's name and temperature figures (from E_Klima.wetter_laden).
    void klimaZeigen(const QString& name, const KlimaKennwerte& k, const Model& m);

    void ergebnisse_zeichnen() override { Ausfuellen(); }
    void showKeyFigures(const KeyFigures& k) override;

    // Value labels, read by the report.
    Label* anz_klimaregion;
    Label *anz_MaxJahrTemp, *anz_MaxMonatTemp, *anz_MaxMonatName, *anz_MittelJahrTemp, *anz_MinMonatTemp,
        *anz_MinMonatName, *anz_MinJahrTemp, *anz_Heizgradtage;
    Label *anz_Umittel, *anz_Tspez, *anz_Vspez, *anz_TVspez, *anz_tau, *anz_Heizlast, *anz_heizlast_spez,
        *anz_kuehllast, *anz_kuehllast_spez, *anz_Heizgrenztemp, *anz_Heiztage;
    QGroupBox *Frame3, *Frame1;
    Label *Label9, *Label11;
    Label *Image1, *Image2, *Image3;
    PictureBox* Picture3;
};

}  // namespace kelo
