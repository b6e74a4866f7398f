// The windows of this build. Each window adds one line here:
//     app.anmelden({"E_Geometrie", Seite::Eingabe,
//                   [](App& a, QWidget* p) { return new E_Geometrie(a, p); },
//                   E_Geometrie::englisch});
#include "app/app.h"

namespace kelo {

void fenster_anmelden(App& app) { (void)app; }

}  // namespace kelo
