// A child window of the main window, as the windows of the button bars are: it is activated
// when shown by the program or when the user clicks into it or focuses one of its controls,
// and it may see key presses before its controls (key preview).
#pragma once

#include <QWidget>
#include <functional>

namespace kelo {

class Form : public QWidget {
    Q_OBJECT
public:
    Form(QWidget* parent, const QString& name);

    // With key preview the window's key-down handler sees every key first, whichever of its
    // controls holds the focus; without, only while none of its controls holds the focus.
    bool keyPreview = false;
    // When set, F1 (key code 112) calls it.
    std::function<void()> helpKey;

    // The key-down handler; returns true when it used the key (the controls then don't get it).
    virtual bool Form_KeyDown(int key, Qt::KeyboardModifiers shift);

    // Makes this the active child window; runs Activate when it was not active.
    void activate();
    bool isActive() const;
    // Shown by the program and not hidden since (a window never shown counts as not visible),
    // whether or not the main window is on screen yet.
    bool Visible() const { return !isHidden(); }

signals:
    void Activate();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

}  // namespace kelo
