// The windows of this build. Each window adds one line here:
//     app.anmelden({"E_Geometrie", Seite::Eingabe,
//                   [](App& a, QWidget* p) { return new E_Geometrie(a, p); },
//                   E_Geometrie::englisch});
#include "app/app.h"
#include "climate/a_klima.h"
#include "climate/klima.h"

namespace kelo {

void fenster_anmelden(App& app) {
    app.anmelden({"E_Klima", Seite::Eingabe, [](App& a, QWidget* p) { return new E_Klima(a, p); }, E_Klima::englisch});
    app.anmelden({"A_Klima", Seite::Ausgabe, [](App& a, QWidget* p) { return new A_Klima(a, p); }, A_Klima::englisch});
}

}  // namespace kelo
