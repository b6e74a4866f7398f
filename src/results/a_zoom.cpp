/*
 * Runs the enlarged temperature view as a tool dialog with its own picture, close button and month
 * buttons. A resize lays these out from zoomLayout, and both a resize and a show end in
 * Monatsbutton_Click with the model's chosen month. That call writes the month to the model, marks
 * the button, hands the month to the overview window if one exists, and redraws. The only state
 * shared with the overview is MonatAuswahl in the model.
 */
#include "results/a_zoom.h"

#include <QPushButton>

#include "app/app.h"
#include "core/uebersicht.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "results/a_uebersicht.h"
#include "results/temperaturdiagramm.h"

namespace kelo {

A_Zoom::A_Zoom(App& app, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
    // This is the name the overview's Temperaturen_Click passes to modalZeigen.
    setObjectName(QStringLiteral("A_Zoom"));
    setWindowTitle(QStringLiteral("Zoom"));
    setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(0x80FFFF));
    setPalette(pal);
    setSizeGripEnabled(false);
    // Below this client size the picture would get a negative size.
    setMinimumSize(kZoomMinBreite, kZoomMinHoehe);

    Temperaturen = new PictureBox(this, QStringLiteral("Temperaturen"));
    Temperaturen->setBorder(PictureBox::Border::Single);
    Temperaturen->foreColor = 0x80000008;
    Temperaturen->setBackColor(0x80000005);
    // This geometry is only the starting point; Form_Resize resizes the picture from the client
    // size.
    Temperaturen->setGeometry(8, 8, 577, 377);
    Temperaturen->setCursor(lupenCursor());

    Command_Schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    Command_Schliessen->setObjectName(QStringLiteral("Command_Schliessen"));
    Command_Schliessen->setGeometry(448, 400, 129, 25);
    connect(Command_Schliessen, &QPushButton::clicked, this, [this] { Command_Schliessen_Click(); });

    // These start positions differ from the overview's: from month 10 on they are one pixel
    // further left, and widths of 36 run through month 9, so month 12 spans 387 to 424.
    const std::array<int, 13> links = {0, 0, 35, 70, 105, 140, 175, 210, 245, 280, 315, 351, 387};
    std::array<int, 13> breiten{};
    for (int i = 1; i <= 12; ++i) breiten[i] = i <= 9 ? 36 : 37;
    monate = std::make_unique<MonatsKnoepfe>(Temperaturen, links, breiten, [this](int i) { Monatsbutton_Click(i); });

    // The size is set last, because Form_Resize, reached through resizeEvent, uses the picture,
    // the button and the month buttons.
    resize(592, 432);
}

A_Zoom::~A_Zoom() = default;

void A_Zoom::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void A_Zoom::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void A_Zoom::Form_Resize() {
    // The layout is computed from the client width and height and the picture's border width.
    const ZoomLayout z = zoomLayout(width(), height(), Temperaturen->borderWidth());
    Temperaturen->resize(z.bildBreite, z.bildHoehe);
    Command_Schliessen->move(z.knopfLinks, z.knopfOben);
    // Each month button is placed anew for the new size.
    for (int i = 1; i <= 12; ++i) monate->platzieren(i, z.monatLinks[i], z.monatBreite[i]);
    // After layout the chosen month is marked and drawn again.
    Monatsbutton_Click(app_.model().MonatAuswahl);
}

void A_Zoom::Form_Activate() { Monatsbutton_Click(app_.model().MonatAuswahl); }

void A_Zoom::Monatsbutton_Click(int index) {
    if (index < 1 || index > 12) return;
    app_.model().MonatAuswahl = static_cast<int16_t>(index);
    monate->markieren(index);
    // The label inside the frame is one pixel wider than the frame.
    monate->AktiverMonat1->resize(monate->AktiverMonat->width() + 1, monate->AktiverMonat1->height());
    // vorhanden finds the overview only if it exists; otherwise qobject_cast gives null and the
    // zoom works alone. The overview's Monatsbutton_Click does not call back here, so there is no
    // loop.
    if (auto* u = qobject_cast<A_Uebersicht*>(app_.vorhanden(QStringLiteral("A_Uebersicht"))))
        u->Monatsbutton_Click(app_.model().MonatAuswahl);
    TemperaturDiagrammZeichnen(Temperaturen, app_.model());
}

void A_Zoom::Temperaturen_Paint() { TemperaturDiagrammZeichnen(Temperaturen, app_.model()); }

// The dialog is only hidden; the object and its month buttons remain.
void A_Zoom::Command_Schliessen_Click() { hide(); }

Beschriftungen A_Zoom::englisch(const Model& m) {
    Beschriftungen b;
    for (int k = 1; k <= 12; ++k)
        b.push_back({QStringLiteral("Monatsbutton(%1)").arg(k), QString::fromStdString(m.Monate(k).Kurzname)});
    b.push_back({"Command_Schliessen", "Close"});
    return b;
}

}  // namespace kelo
