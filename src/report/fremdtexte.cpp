/*
 * Reads the texts that other windows show, at the moment of the call, into one ReportFremdtexte
 * record. The local helper looks a control up by object name and takes a combo box's current text,
 * a list's current item or otherwise the control's caption. Input windows are read by name through
 * this helper, while the two climate windows are reached as typed windows and read through their
 * members. Fields of a window that is not returned keep the record's default values. With
 * `klimaAuffrischen` the key-figures window is refilled before its labels are read.
 */
#include "report/fremdtexte.h"

#include <QComboBox>
#include <QListWidget>

#include "app/app.h"
#include "climate/a_klima.h"
#include "climate/klima.h"
#include "platform/controls.h"
#include "shell/englisch.h"

namespace kelo {

namespace {

std::string s(const QString& t) { return t.toStdString(); }

// The caption of a control of `fenster`, or its selected entry for a list.
QString text(QWidget* fenster, const char* name) {
    // A window that is not open gives an empty text, so each of its fields stays empty in the
    // record.
    if (!fenster) return QString();
    QObject* c = findControl(fenster, QString::fromLatin1(name));
    // A combo box with no selection has index -1; that case yields an empty text instead of
    // whatever `currentText` holds.
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentIndex() >= 0 ? cb->currentText() : QString();
    // A list with no current item likewise yields an empty text.
    if (auto* lb = qobject_cast<QListWidget*>(c)) return lb->currentItem() ? lb->currentItem()->text() : QString();
    // Every other control, such as a label, frame or option button, gives its caption.
    return caption(c);
}

}  // namespace

ReportFremdtexte fremdtexte_lesen(App& app, bool klimaAuffrischen) {
    ReportFremdtexte t;
    QWidget* daemmung = app.fenster(QStringLiteral("E_Daemmung"));
    t.ogd = s(text(daemmung, "ogd"));
    t.ugd = s(text(daemmung, "ugd"));
    t.cbk_hDach = s(text(daemmung, "cbk_hDach"));
    // Only slots 1 to 3 are filled; slot 0 of `Waermebruecken_opt` keeps its default.
    for (int i = 1; i <= 3; ++i)
        t.Waermebruecken_opt[static_cast<size_t>(i)] =
            s(text(daemmung, QStringLiteral("Waermebruecken_opt(%1)").arg(i).toLatin1().constData()));
    t.Label4 = s(text(daemmung, "Label4"));
    t.Label5 = s(text(daemmung, "Label5"));
    t.Frame4 = s(text(daemmung, "Frame4"));
    QWidget* gebaeude = app.fenster(QStringLiteral("E_Gebaeude"));
    t.Aussenwandart = s(text(gebaeude, "Aussenwandart"));
    t.Innenwandart = s(text(gebaeude, "Innenwandart"));
    t.Frame9 = s(text(gebaeude, "Frame9"));
    QWidget* fenster = app.fenster(QStringLiteral("E_Fenster"));
    t.fenstern_typ = s(text(fenster, "fenstern_typ"));
    t.fensters_typ = s(text(fenster, "fensters_typ"));
    t.fenstero_typ = s(text(fenster, "fenstero_typ"));
    t.fensterw_typ = s(text(fenster, "fensterw_typ"));
    // Without the climate input window, the option values and both region texts keep their
    // defaults.
    if (auto* klima = app.fenster_als<E_Klima>(QStringLiteral("E_Klima"))) {
        t.Option1 = klima->Option1->value();
        t.Option2 = klima->Option2->value();
        t.Option3 = klima->Option3->value();
        t.Klimaregionwahl_index = klima->Klimaregionwahl->listIndex();
        t.Klimaregionwahl = s(klima->Klimaregionwahl_Text());
        t.Klimaregionwahl2 = s(klima->Klimaregionwahl2_Text());
    }
    if (auto* a = app.fenster_als<A_Klima>(QStringLiteral("A_Klima"))) {
        // The refill runs before any label is read, so the captions taken below come from the
        // figures that the refill has just written.
        if (klimaAuffrischen) a->Ausfuellen();
        t.anz_Umittel = s(a->anz_Umittel->caption());
        t.anz_Tspez = s(a->anz_Tspez->caption());
        t.anz_Vspez = s(a->anz_Vspez->caption());
        t.anz_TVspez = s(a->anz_TVspez->caption());
        t.anz_tau = s(a->anz_tau->caption());
        t.anz_Heizlast = s(a->anz_Heizlast->caption());
        t.anz_heizlast_spez = s(a->anz_heizlast_spez->caption());
        t.anz_kuehllast = s(a->anz_kuehllast->caption());
        t.anz_kuehllast_spez = s(a->anz_kuehllast_spez->caption());
        t.anz_Heizgrenztemp = s(a->anz_Heizgrenztemp->caption());
        t.anz_Heiztage = s(a->anz_Heiztage->caption());
    }
    return t;
}

}  // namespace kelo
