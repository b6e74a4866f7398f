// The App: owns the one building model of a run, the windows (created on first use, then
// only shown and hidden), the dialog and printer services, and the central recalculation.
#pragma once

#include <QIcon>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/model.h"
#include "core/recalc.h"
#include "platform/dialogs.h"
#include "platform/printdevice.h"
#include "shell/englisch.h"
#include "shell/kommandozeile.h"

class QDialog;
class QWidget;

namespace kelo {

class ChildWindow;
class Haupt;
class HelpViewer;
class StartFenster;

// Sets the busy flag `laden` for the length of a scope and gives back the value it found,
// so that a nested writer never clears the flag an outer one holds.
class Laden {
public:
    explicit Laden(Model& m) : m_(m), vorher_(m.laden) { m.laden = -1; }
    ~Laden() { m_.laden = vorher_; }
    Laden(const Laden&) = delete;
    Laden& operator=(const Laden&) = delete;

private:
    Model& m_;
    int16_t vorher_;
};

class App;

// Where a window lives: in the input column (E_Menue), the output column (A_Menue), or
// elsewhere (dialogs and windows of their own such as A_Report, Drucken, E_Klimaimport).
enum class Seite { Eingabe, Ausgabe, Sonstige };

struct FensterEintrag {
    QString name;  // the window's name, also its objectName: "E_Geometrie"
    Seite seite = Seite::Sonstige;
    // Creates the window (its load handler is the constructor). Input and output windows
    // are ChildWindows and get the main window's client area as parent; the others get the
    // main window.
    std::function<QWidget*(App&, QWidget* parent)> erzeugen;
    // The window's block of English captions (optional).
    BeschriftungsBlock englisch;
};

struct AppOptionen {
    QString programmpfad;            // empty: the folder of the executable
    std::optional<QString> kommandozeile;  // unset: the program's arguments
    Dialogs* dialogs = nullptr;      // null: the desktop's dialogs
    PrintDevice* drucker = nullptr;  // null: the system's printers
    // Shows a window modally; by default exec(). Tests replace it, so that no modal
    // loop runs.
    std::function<void(QDialog&)> modal;
    // Ends the program; by default quits the event loop.
    std::function<void()> beenden;
    // Registers the windows of this build (off in tests that register their own).
    bool fensterAnmelden = true;
};

class App : public QObject, public RecalcView {
    Q_OBJECT
public:

    // File commands of the project file; unset ones leave their menu entries disabled.
    struct Dateibefehle {
        std::function<void()> neu, speichern, speichern_unter;
        std::function<void(const QString&)> oeffnen;  // empty name: ask in the open dialog
        // The question whether to save a changed project: 1 when the user cancelled.
        std::function<int()> speichern_abfragen;
        // Replaces the default end (save question, printer reset, end) when set.
        std::function<void()> programm_beenden;
    };

    using Optionen = AppOptionen;
    explicit App(AppOptionen o = AppOptionen());
    ~App() override;

    Model& model() { return model_; }
    Dialogs& dialogs() { return *dialogs_; }
    PrintDevice& drucker() { return *drucker_; }
    EnglischeTexte& englischeTexte() { return englisch_; }
    QString programmpfad() const { return programmpfad_; }
    const Kommandozeile& kommandozeile() const { return kommandozeile_; }
    QIcon programmIcon() const;
    Dateibefehle dateibefehle;

    // --- Windows ---
    void anmelden(FensterEintrag e);
    bool angemeldet(const QString& name) const { return eintraege_.contains(name); }
    // The window of that name, created on first use (the main window first, for windows of
    // the two columns); null for a window not in this build.
    QWidget* fenster(const QString& name);
    // The window when it exists, without creating it.
    QWidget* vorhanden(const QString& name) const;
    template <typename T>
    T* fenster_als(const QString& name) { return qobject_cast<T*>(fenster(name)); }
    Haupt* haupt();  // created on first use; its load handler runs then
    StartFenster* start() const { return start_; }
    HelpViewer* hilfe() const { return hilfe_.get(); }
    // Shows a registered window modally (through Optionen::modal).
    void modalZeigen(const QString& name);
    void modal(QDialog& d);
    void info_zeigen();

    // --- Start-up ---
    // Creates the start window and runs its load handler: the splash screen, or with a
    // language on the command line the whole start-up.
    void starten();
    // The language from the setting file, or from the language dialog.
    void sprache_lesen();
    // The defaults of a new project: the model's, then the windows' part and the caption.
    void Standardwerte();
    // Reads the current climate file; a missing or unreadable one is reported and the
    // climate stays as it was. False on failure.
    bool klima_laden();
    // The model into the controls of every input window, then the changed flag cleared.
    void Eingaben_anzeigen();
    // The climate the model names, then the transfer: the climate window's part of the
    // transfer loads the climate (with its fallback), so it is read here only without that
    // window, and every path loads it once.
    void klima_und_eingaben();

    // --- The central recalculation ---
    void Berechnen();

    // --- Language, captions, help ---
    void beschriftung_englisch(QWidget* frm);
    void sprache_aendern(const char* sp);
    // Writes the setting file; a failure is reported in a message (in both languages).
    bool sprache_speichern(const std::string& sp);
    void hilfe_aufrufen();
    QString hilfedatei() const;

    // --- File commands and the end ---
    void datei_neu();
    void datei_oeffnen(const QString& name);
    void datei_speichern();
    void datei_speichern_unter();
    int speichern_abfragen();
    // Before a save replaces an existing file: true when there is none or the user agrees.
    bool ersetzen_erlaubt(const QString& pfad);
    void programm_beenden();
    void Standarddrucker_merken();
    void drucker_zuruecksetzen();
    void beenden();

    // RecalcView: handed on to the windows.
    void showGeometryLabels(const GeometryLabels& l) override;
    void showWindowLabels(const WindowLabels& l) override;
    void showCapacity(const CapacityDisplay& c) override;
    void showKeyFigures(const KeyFigures& k) override;
    void energRefresh() override;
    void refreshViews() override;

private:
    std::vector<ChildWindow*> kindfenster() const;

    Model model_;
    Optionen opt_;
    QString programmpfad_;
    Kommandozeile kommandozeile_;
    std::unique_ptr<Dialogs> eigeneDialogs_;
    std::unique_ptr<PrintDevice> eigenerDrucker_;
    Dialogs* dialogs_;
    PrintDevice* drucker_;
    EnglischeTexte englisch_;
    QMap<QString, FensterEintrag> eintraege_;
    QMap<QString, QPointer<QWidget>> fenster_;
    std::vector<QString> reihenfolge_;  // creation order
    Haupt* haupt_ = nullptr;
    StartFenster* start_ = nullptr;
    std::unique_ptr<HelpViewer> hilfe_;
};

// Registers the input, output and other windows of this build with the App.
void fenster_anmelden(App& app);
// Connects the project file commands (New, Open, Save, Save As, Exit, save question).
void dateibefehle_einrichten(App& app);

}  // namespace kelo
