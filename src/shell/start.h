// The start window: splash screen during start-up, afterwards the information box.
#pragma once

#include <QDialog>
#include <QTimer>

#include "shell/englisch.h"

namespace kelo {

class App;
class PictureBox;

class StartFenster : public QDialog {
    Q_OBJECT
public:
    explicit StartFenster(App& app);

    // The start-up sequence up to the splash screen; returns at once once started.
    void Form_Load();
    // The initialisation and the opening of a project named on the command line; runs when
    // the splash time is over or OK is pressed.
    void Timer1_Timer();
    void OK_Button_Click();
    // The close request; `durchBenutzer` for the window's close box. True when cancelled.
    bool Form_QueryUnload(bool durchBenutzer);

    QTimer* timer() { return &timer1_; }
    static Beschriftungen englisch();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}  // Escape neither ends the splash nor closes the box

private:
    void initialisieren();
    App& app_;
    QTimer timer1_;
    bool spracheGegeben_ = false;
    bool initLaeuft_ = false;
    PictureBox* picture1_;
};

// The program's picture of the start window, 208 x 400 pixels.
QImage startbild();

}  // namespace kelo
