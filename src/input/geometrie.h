// The geometry window E_Geometrie: length, width, wall height, storeys, heated attic with its
// roof height and ridge direction, and the orientation of the building; with the building
// sketch and its areas, the building data, the compactness diagram and the plan view.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "platform/controls.h"
#include "platform/picturebox.h"
#include "shell/childwindow.h"
#include "shell/englisch.h"

class QFrame;
class QGroupBox;

namespace kelo {

// Building blocks of the input windows' designs; positions and sizes in twips.
namespace eingabe {
// The window's common look: white background, the design font, its caption.
void fensterGestalten(QWidget* fenster, const QString& titel);
// A frame with a caption.
QGroupBox* rahmen(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height);
// A caption label without border on the parent's background.
Label* text(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
            int height);
// A scroll bar with its design range, steps and value (the design value runs no handler).
ScrollBar* balken(QWidget* parent, Qt::Orientation o, const QString& name, int left, int top, int width,
                  int height, int min, int max, int smallChange, int largeChange, int design);
// A block of English captions from a table of (control, caption) pairs.
template <size_t N>
Beschriftungen beschriftungen(const char* const (&tabelle)[N][2]) {
    Beschriftungen b;
    for (const auto& z : tabelle) b.push_back({QString::fromUtf8(z[0]), QString::fromUtf8(z[1])});
    return b;
}
// A picture of the program folder's "Grafiken"; a null image when it is missing or unreadable.
QImage grafik(const QString& programmpfad, const QString& datei);
}  // namespace eingabe

class E_Geometrie : public ChildWindow {
    Q_OBJECT
public:
    // The load handler builds the design: attic box ticked, ridge north-south.
    E_Geometrie(App& app, QWidget* parent);

    static Beschriftungen englisch(const Model& m);

    // --- Public procedures ---
    // Redraws the compactness diagram and its four labels from AV and V_geb.
    void AV_diagramm();
    // The Click handler of the attic box; also called by the project reader after it has set
    // the box.
    void Check_Dachgeschoss_Click();
    // The Click handler of the ridge options (index 1 north-south, 2 east-west); also called
    // by the project reader.
    void Option_Dachfirst_Click(int index);
    // Draws the plan view turned by the orientation.
    void Orientierung_zeichnen();

    // --- Parts in the App's sequences ---
    // Activate: the recalculation, then the plan view.
    void Form_Activate() override;
    // The attic box, the ridge options and the roof height follow the model first (as the
    // project reader leaves them), then the six bars in the transfer's order. A value a bar
    // cannot show stops the transfer there; the bar's name is then in `transferFehler`.
    void Eingaben_anzeigen() override;
    QString transferFehler;
    // A new project clears the attic box (with its cascade when it was ticked).
    void neues_Projekt() override;
    // The recalculation's refresh while the window is visible: the compactness diagram.
    void ergebnisse_zeichnen() override;
    // The dimension, area and volume captions the recalculation writes.
    void showGeometryLabels(const GeometryLabels& l) override;

    // Change of one of the six bars.
    void balken_Change(ScrollBar* bar);

    // Bar positions of the wall height (twips in Frame1): with and without a heated attic.
    static constexpr int kHoeheLinks = 3900;

    // --- Controls, named as in the design ---
    ScrollBar *l_sb, *b_sb, *h_sb, *hd_sb, *ag_sb, *orient_sb;
    Label *l_anz, *b_anz, *h_anz, *hd_anz, *ag_anz, *orient_anz;
    Label *f_nfa_anz, *f_wfa_anz, *dachflaeche_anz, *Giebel_anz;
    Label *f_gd_anz, *f_nutz_anz, *v_geb_anz, *v_luft_anz;
    Label *av_anz, *AV_Tetraeder, *AV_Wuerfel, *AV_Kugel;
    Label *label9, *Label6, *Label4, *Label10;
    CheckBox* Check_Dachgeschoss;
    std::array<OptionButton*, 3> Option_Dachfirst{};  // indices 1..2
    QGroupBox* Frame3;
    PictureBox *Picture3, *AV_Picture, *Picture1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Loads a house sketch into Picture3; a missing picture keeps the one shown.
    void hausbild(int nummer);
    // Captions and places of the attic's roof and gable labels for a ridge direction.
    void firstBeschriftung(int index);
    // Moves the gable's value right where its designed place would cut its first digits.
    void giebelPlatzieren();
    // The thermometer behind the compactness diagram.
    void thermometer();

    int giebelLinks_ = 72;  // the designed left of the gable's value for the ridge shown
};

}  // namespace kelo
