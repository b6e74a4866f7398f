/*
 * Builds the two button bars from tables of Knopf entries and switches the window shown in each
 * group. The constructor creates one button per entry, places it in twips and wires its click to
 * Click with the button's objectName. It also chains the tab order by each entry's tab value.
 * Click hides the group through Alle_Fenster_Schliessen, which also re-enables the buttons of
 * registered windows. It then shows and activates the chosen window and disables its button.
 * englisch returns the English captions keyed by objectName.
 */
#include "shell/buttonbar.h"

#include <algorithm>

#include "app/app.h"
#include "platform/form.h"
#include "platform/units.h"

namespace kelo {

ButtonBar::ButtonBar(App& app, QWidget* parent, const QString& name, std::vector<Knopf> knoepfe,
                     std::vector<const char*> schliessReihenfolge)
    : QWidget(parent), app_(app), knoepfe_(std::move(knoepfe)), schliessen_(std::move(schliessReihenfolge)) {
    setObjectName(name);
    // Indexed by Knopf::tab, so the tab values must cover 0..n-1, each once.
    std::vector<QPushButton*> byTab(knoepfe_.size());
    for (const Knopf& k : knoepfe_) {
        auto* b = new QPushButton(QString::fromUtf8(k.caption), this);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
        // Every button is 375 twips high and sits at the bar's top.
        placeTw(b, k.left, 0, k.width, 375);
        byTab[k.tab] = b;
        const QString n = b->objectName();
        // The lambda copies the name, so the handler does not depend on the Knopf entry.
        connect(b, &QPushButton::clicked, this, [this, n] { Click(n); });
    }
    // Chains the buttons in ascending tab value, not in table order.
    for (size_t i = 1; i < byTab.size(); ++i) setTabOrder(byTab[i - 1], byTab[i]);
}

ButtonBar* ButtonBar::eMenue(App& app, QWidget* parent) {
    // Here the tab values follow the table, so tabbing runs left to right.
    auto* bar = new ButtonBar(app, parent, QStringLiteral("E_Menue"),
                              {{"Geometrie", "Geometrie", "Geometry", 0, 900, 0, "E_Geometrie"},
                               {"Fenster", "Fenster", "Windows", 885, 885, 1, "E_Fenster"},
                               {"Daemmung", "Dämmung", "Insulation", 1755, 900, 2, "E_Daemmung"},
                               {"Gebaeude", "Gebäude", "Building", 2640, 885, 3, "E_Gebaeude"},
                               {"Klima", "Klima", "Climate", 3510, 900, 4, "E_Klima"},
                               {"Energie", "Energie", "Energy", 4395, 885, 5, "E_Energie"}},
                              {"E_Daemmung", "E_Energie", "E_Fenster", "E_Gebaeude", "E_Geometrie",
                               "E_Klima"});
    bar->setAutoFillBackground(true);
    return bar;
}

ButtonBar* ButtonBar::aMenue(App& app, QWidget* parent) {
    // Sankey is third on screen but has tab 4, so tabbing goes Übersicht, Klima, Heizen, Kühlen,
    // Sankey.
    auto* bar = new ButtonBar(
        app, parent, QStringLiteral("A_Menue"),
        {{"Uebersicht", "Übersicht", "Preview", 15, 1320, 0, "A_Uebersicht"},
         {"Klima", "Klima / Gebäude", "Climate / building", 1320, 1365, 1, "A_Klima"},
         {"Sankey", "Energieflüsse", "Energy flows", 2670, 1320, 4, "A_Sankey"},
         {"Heizen", "Heizen", "Heating", 3975, 1320, 2, "A_Heizen"},
         {"Kuehlen", "Kühlen", "Cooling", 5280, 1320, 3, "A_Kuehlen"}},
        {"A_Uebersicht", "A_Heizen", "A_Klima", "A_Kuehlen", "A_Sankey"});
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, vbColor(kSchwarz));
    bar->setPalette(pal);
    return bar;
}

QPushButton* ButtonBar::knopf(const QString& name) const {
    // Only direct children are searched, so a button of the same name elsewhere is never found.
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

void ButtonBar::Alle_Fenster_Schliessen() {
    for (const char* f : schliessen_)
        if (QWidget* w = app_.fenster(QString::fromLatin1(f))) w->hide();
    // Buttons in the order of the bar's procedure; those of windows not in this build stay off.
    for (const Knopf& k : knoepfe_)
        knopf(QString::fromLatin1(k.name))->setEnabled(app_.angemeldet(QString::fromLatin1(k.fenster)));
}

void ButtonBar::Click(const QString& name) {
    auto it = std::find_if(knoepfe_.begin(), knoepfe_.end(),
                           [&](const Knopf& k) { return name == QLatin1String(k.name); });
    // A name that matches no entry does nothing: no window is hidden or shown.
    if (it == knoepfe_.end()) return;
    Alle_Fenster_Schliessen();
    if (QWidget* w = app_.fenster(QString::fromLatin1(it->fenster))) {
        w->show();
        w->raise();
        // Only a Form gets activate and focus; any other widget is just shown and raised.
        if (auto* f = qobject_cast<Form*>(w)) {
            f->activate();
            f->setFocus();
        }
    }
    // The button is disabled even when its window does not exist.
    knopf(name)->setEnabled(false);
}

Beschriftungen ButtonBar::englisch() const {
    Beschriftungen b;
    for (const Knopf& k : knoepfe_)
        b.push_back({QString::fromLatin1(k.name), QString::fromUtf8(k.english)});
    return b;
}

}  // namespace kelo
