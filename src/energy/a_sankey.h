// A_Sankey, the output window "Energieflüsse": the energy-flow diagram of heating above that of
// cooling, each in a picture under a caption bar in its band colour. The central recalculation
// redraws both while the window is visible; showing the window draws them as the pictures'
// paint handlers do.
#pragma once

#include "shell/childwindow.h"
#include "shell/englisch.h"

namespace kelo {

class Label;
class PictureBox;

class A_Sankey : public ChildWindow {
    Q_OBJECT
public:
    A_Sankey(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // The paint handlers of the two pictures.
    void Sankey_Paint();
    void Sankey_Kuehlen_Paint();

    void ergebnisse_zeichnen() override;

    Label *Label1, *Label2;
    PictureBox *Sankey, *Sankey_Kuehlen;  // objectNames "Sankey" and "Sankey_Kühlen"

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace kelo
