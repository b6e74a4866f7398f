/*
 * Base for the child windows, rerunning the App's central recalculation from Form_Activate
 * whenever Activate fires.
 */
#include "shell/childwindow.h"

#include "app/app.h"

namespace kelo {

ChildWindow::ChildWindow(App& a, QWidget* parent, const QString& name)
    : Form(parent, name), app(a) {
    connect(this, &Form::Activate, this, [this] { Form_Activate(); });
}

void ChildWindow::Form_Activate() { app.Berechnen(); }

}  // namespace kelo
