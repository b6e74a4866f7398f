// English captions of the windows, designed in German. Each window has a block of
// assignments, looked up by the window's objectName; an assignment names a control by its
// objectName ("Option_Dachfirst(1)", "mnuFile") inside that window.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/model.h"

class QWidget;

namespace kelo {

struct Beschriftung {
    enum Eigenschaft { Caption, Titel, Haken, Sichtbar, Links };
    // objectName of the control, or "Frame/Control" for a control inside a named container;
    // ignored for Titel (the window's title).
    QString control;
    QString wert;     // text; "1"/"0" for Haken and Sichtbar; twips for Links
    Eigenschaft eigenschaft = Caption;
};
using Beschriftungen = std::vector<Beschriftung>;
// A block is built when applied, so it can use texts of the run (the month short names).
using BeschriftungsBlock = std::function<Beschriftungen(const Model&)>;

class EnglischeTexte {
public:
    void add(const QString& fenster, BeschriftungsBlock block);
    bool has(const QString& fenster) const { return bloecke_.contains(fenster); }
    // Runs the block of the window's name; a window without a block stays as it is. Returns
    // the names of controls the block names but the window lacks.
    QStringList apply(QWidget* frm, const Model& m) const;

private:
    QMap<QString, BeschriftungsBlock> bloecke_;
};

// Sets one caption: label, button, check box, option, frame, menu or menu entry.
bool setCaption(QObject* control, const QString& text);
QString caption(const QObject* control);
// A control by its objectName, or "Container/Control", anywhere inside the window.
QObject* findControl(QWidget* frm, const QString& path);

}  // namespace kelo
