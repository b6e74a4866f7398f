// The main window: menus, the two button bars and the client area that holds the input
// windows at the left and the output windows at the right.
#pragma once

#include <QMainWindow>

#include "shell/englisch.h"

class QAction;
class QMenu;

namespace kelo {

class App;
class ButtonBar;

class Haupt : public QMainWindow {
    Q_OBJECT
public:
    explicit Haupt(App& app);

    // The load handler: places the bars and windows, selects the geometry and overview
    // windows, sets the height, the English captions and records the current printer.
    void MDIForm_Load();
    // The close request; `durchBenutzer` when the user closes the window. Returns true when
    // the close is cancelled.
    bool MDIForm_QueryUnload(bool durchBenutzer);

    QWidget* clientArea() const { return client_; }
    ButtonBar* eMenue() const { return eMenue_; }
    ButtonBar* aMenue() const { return aMenue_; }
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;

    static Beschriftungen englisch();

    // Size of the client area below the menu bar, in twips.
    static constexpr int kBreite = 11790;
    static constexpr int kHoehe = 7905;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void menuesAnlegen();
    void menuesFreigeben();
    void sprache(QAction* gewaehlt, QAction* andere, const char* code);
    void report(bool temperaturen);

    App& app_;
    QWidget* client_;
    ButtonBar* eMenue_ = nullptr;
    ButtonBar* aMenue_ = nullptr;
};

}  // namespace kelo
