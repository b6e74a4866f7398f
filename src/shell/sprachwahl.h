// The language dialog, shown at start-up when no language is set: it carries its texts in
// both languages, writes the choice to the setting file and sets the language of the run.
#pragma once

#include <QDialog>
#include <string>

namespace kelo {

class App;

class Sprachwahl : public QDialog {
    Q_OBJECT
public:
    explicit Sprachwahl(App& app);
    // Writes the setting file with `sp` and sets the language of the run.
    void schreibe_sprache(const std::string& sp);
    bool gewaehlt() const { return gewaehlt_; }

private:
    void waehlen(const char* sp);
    App& app_;
    bool gewaehlt_ = false;
};

QImage flaggeDeutschland();
QImage flaggeGrossbritannien();

}  // namespace kelo
