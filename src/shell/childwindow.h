// Base of the input and output windows of the two button bars. A window takes part in the
// central recalculation by overriding the hooks it needs; the App calls them in the fixed
// orders of the program.
#pragma once

#include "core/recalc.h"
#include "platform/form.h"

namespace kelo {

class App;

class ChildWindow : public Form, public RecalcView {
    Q_OBJECT
public:
    ChildWindow(App& app, QWidget* parent, const QString& name);

    // The building model into this window's controls (part of the transfer after a new
    // project, an opened project or Save As); the App calls the input windows in the
    // transfer's order: geometry, insulation, windows, building use, energy, climate.
    virtual void Eingaben_anzeigen() {}
    // This window's part of a new project's defaults (controls that hold a choice of the
    // model, such as the attic box or the wall-type lists).
    virtual void neues_Projekt() {}
    // True for the window whose part of the transfer loads the climate the model names.
    virtual bool laedtKlima() const { return false; }
    // Redraws the results this window shows; the central recalculation calls it only while
    // the window is visible, in the fixed order of the result windows.
    virtual void ergebnisse_zeichnen() {}
    // Runs when the window becomes the active child window: by default the central
    // recalculation.
    virtual void Form_Activate();

    // RecalcView: the App hands every call of the core's recalculation to each existing
    // window; a window overrides what it shows (geometry labels, capacity, key figures,
    // energy refresh).

protected:
    App& app;
};

}  // namespace kelo
