// A_Zoom, the enlarged temperature view: the overview's temperature diagram on a larger,
// resizable picture with its own month buttons, shown modally over the program.
#pragma once

#include <QDialog>
#include <memory>

#include "shell/englisch.h"

class QPushButton;

namespace kelo {

class App;
class MonatsKnoepfe;
class PictureBox;

class A_Zoom : public QDialog {
    Q_OBJECT
public:
    A_Zoom(App& app, QWidget* parent);
    ~A_Zoom() override;
    static Beschriftungen englisch(const Model& m);

    // Lays out picture, close button and month buttons for the client size, then shows the
    // chosen month.
    void Form_Resize();
    void Form_Activate();
    void Monatsbutton_Click(int index);
    void Temperaturen_Paint();
    void Command_Schliessen_Click();

    PictureBox* Temperaturen;
    QPushButton* Command_Schliessen;
    std::unique_ptr<MonatsKnoepfe> monate;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    App& app_;
};

}  // namespace kelo
