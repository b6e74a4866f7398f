// The windows of this build. Each window adds one line here:
//     app.anmelden({"E_Geometrie", Seite::Eingabe,
//                   [](App& a, QWidget* p) { return new E_Geometrie(a, p); },
//                   E_Geometrie::englisch});
#include "app/app.h"
#include "climate/klimaimport.h"

namespace kelo {

void fenster_anmelden(App& app) {
    app.anmelden({"E_Klimaimport", Seite::Sonstige, [](App& a, QWidget* p) { return new E_Klimaimport(a, p); },
                  E_Klimaimport::englisch});
}

}  // namespace kelo
