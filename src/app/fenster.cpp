// The windows of this build. Each window adds one line here:
//     app.anmelden({"E_Geometrie", Seite::Eingabe,
//                   [](App& a, QWidget* p) { return new E_Geometrie(a, p); },
//                   E_Geometrie::englisch});
#include "app/app.h"
#include "climate/a_klima.h"
#include "climate/klima.h"
#include "climate/klimaimport.h"
#include "energy/a_sankey.h"
#include "energy/e_energie.h"
#include "input/daemmung.h"
#include "input/fenster.h"
#include "input/gebaeude.h"
#include "input/geometrie.h"
#include "print/drucken.h"
#include "report/a_report.h"
#include "results/a_heizen.h"
#include "results/a_kuehlen.h"
#include "results/a_uebersicht.h"
#include "results/a_zoom.h"

namespace kelo {

// Registers every window of this build with App. Each entry gives the window's name, its Seite
// (Eingabe, Ausgabe or Sonstige), a factory, and the static englisch function that yields its
// English captions. The factory takes the App and a parent widget and returns a window made with
// new. The entries are passed in the order written here.
void fenster_anmelden(App& app) {
    // The lambdas capture nothing, so each entry carries only the constructor call. The name
    // string matches the object name the window's constructor gives itself.
    app.anmelden({"E_Geometrie", Seite::Eingabe, [](App& a, QWidget* p) { return new E_Geometrie(a, p); }, E_Geometrie::englisch});
    app.anmelden({"E_Daemmung", Seite::Eingabe, [](App& a, QWidget* p) { return new E_Daemmung(a, p); }, E_Daemmung::englisch});
    app.anmelden({"E_Fenster", Seite::Eingabe, [](App& a, QWidget* p) { return new E_Fenster(a, p); }, E_Fenster::englisch});
    app.anmelden({"E_Gebaeude", Seite::Eingabe, [](App& a, QWidget* p) { return new E_Gebaeude(a, p); }, E_Gebaeude::englisch});
    app.anmelden({"E_Energie", Seite::Eingabe, [](App& a, QWidget* p) { return new E_Energie(a, p); }, E_Energie::englisch});
    app.anmelden({"E_Klima", Seite::Eingabe, [](App& a, QWidget* p) { return new E_Klima(a, p); }, E_Klima::englisch});
    // Output windows start here; each takes the same App& and parent arguments as the input
    // windows.
    app.anmelden({"A_Sankey", Seite::Ausgabe, [](App& a, QWidget* p) { return new A_Sankey(a, p); }, A_Sankey::englisch});
    app.anmelden({"A_Klima", Seite::Ausgabe, [](App& a, QWidget* p) { return new A_Klima(a, p); }, A_Klima::englisch});
    app.anmelden({"A_Heizen", Seite::Ausgabe, [](App& a, QWidget* p) { return new A_Heizen(a, p); }, A_Heizen::englisch});
    app.anmelden({"A_Kuehlen", Seite::Ausgabe, [](App& a, QWidget* p) { return new A_Kuehlen(a, p); }, A_Kuehlen::englisch});
    app.anmelden({"A_Uebersicht", Seite::Ausgabe, [](App& a, QWidget* p) { return new A_Uebersicht(a, p); },
                  A_Uebersicht::englisch});
    // Windows on Seite::Sonstige are registered like the others, only under a different page
    // value.
    app.anmelden({"A_Zoom", Seite::Sonstige, [](App& a, QWidget* p) { return new A_Zoom(a, p); }, A_Zoom::englisch});
    app.anmelden({"E_Klimaimport", Seite::Sonstige, [](App& a, QWidget* p) { return new E_Klimaimport(a, p); },
                  E_Klimaimport::englisch});
    app.anmelden({"A_Report", Seite::Sonstige, [](App& a, QWidget* p) { return new A_Report(a, p); }, A_Report::englisch});
    app.anmelden({"Drucken", Seite::Sonstige, [](App& a, QWidget* p) { return new Drucken(a, p); }, Drucken::englisch});
}

}  // namespace kelo
