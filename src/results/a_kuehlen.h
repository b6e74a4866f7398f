// A_Kuehlen, the output window "Kühlen": what the building does in summer without cooling and
// what cooling it would need, as three pairs of bar charts (months and year): overheating
// hours per day, specific cooling demand, cooling degree hours. It owns no data: the
// recalculation redraws its charts.
#pragma once

#include "core/kuehlen.h"
#include "shell/childwindow.h"
#include "shell/englisch.h"

namespace kelo {

class Label;
class PictureBox;

class A_Kuehlen : public ChildWindow {
    Q_OBJECT
public:
    A_Kuehlen(App& app, QWidget* parent);
    static Beschriftungen englisch(const Model& m);

    // The recalculation's part: the three pairs, each only while the window is visible.
    void ergebnisse_zeichnen() override;

    // Each redraws the monthly and then the annual picture of its pair.
    void StundenProTagZeichnen();
    void KuehlBedarfZeichnen();
    void KuehlGradStundenZeichnen();

    // Paint handlers: each picture redraws the pair it belongs to, from the model.
    void StundenProTagMonat_Paint() { StundenProTagZeichnen(); }
    void StundenProTagJahr_Paint() { StundenProTagZeichnen(); }
    void KuehlbedarfMonat_Paint() { KuehlBedarfZeichnen(); }
    void KuehlbedarfJahr_Paint() { KuehlBedarfZeichnen(); }
    void KuehlGradStundenMonat_Paint() { KuehlGradStundenZeichnen(); }
    void KuehlGradStundenJahr_Paint() { KuehlGradStundenZeichnen(); }

    Label *Label1, *Label10, *Label2;
    PictureBox *StundenProTagMonat, *StundenProTagJahr, *KuehlbedarfMonat, *KuehlbedarfJahr,
        *KuehlGradStundenMonat, *KuehlGradStundenJahr;

private:
    void paarZeichnen(Kuehlpaar p, PictureBox* monat, PictureBox* jahr);
};

}  // namespace kelo
