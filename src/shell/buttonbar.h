// The two window button bars: E_Menue above the input windows, A_Menue below the output
// windows. Pressing a button hides every window of its group, shows the chosen one and
// disables the button, so that the disabled button marks the window on display.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <vector>

#include "shell/englisch.h"

namespace kelo {

class App;

class ButtonBar : public QWidget {
    Q_OBJECT
public:
    struct Knopf {
        const char* name;     // objectName of the button
        const char* caption;  // German caption
        const char* english;
        int left, width;      // twips
        int tab;              // tab order
        const char* fenster;  // window shown
    };
    // The two bars with their buttons.
    static ButtonBar* eMenue(App& app, QWidget* parent);
    static ButtonBar* aMenue(App& app, QWidget* parent);

    // Hides every window of the group (in the bar's order), then enables the buttons of the
    // windows that exist in this build.
    void Alle_Fenster_Schliessen();
    // The click handler of a button ("Geometrie", "Uebersicht", ...).
    void Click(const QString& knopf);
    QPushButton* knopf(const QString& name) const;
    // The block of English captions of this bar.
    Beschriftungen englisch() const;

private:
    ButtonBar(App& app, QWidget* parent, const QString& name, std::vector<Knopf> knoepfe,
              std::vector<const char*> schliessReihenfolge);
    App& app_;
    std::vector<Knopf> knoepfe_;
    std::vector<const char*> schliessen_;  // windows in the order they are hidden
};

}  // namespace kelo
