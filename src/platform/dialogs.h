// The modal dialogs every window uses: message box, text input, open and save file dialogs
// and the printer setup. Windows take one Dialogs object from the App; tests give the App a
// FakeDialogs, so that no test ever opens a real modal dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QPrintDialog;
class QPrinter;
class QMessageBox;
class QWidget;

namespace kelo {

class PrintDevice;

enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation };
enum class MsgResult { OK, Yes, No, Cancel };

// The program's title, carried by every message box without a title of its own.
inline const QString kProgrammTitel = QStringLiteral("KELOmira");

struct FileRequest {
    // Description "|" pattern pairs joined by "|": "Alle Dateien (*.*)|*.*|KELO Dateien (*.kmo)|*.kmo".
    QString filter;
    int filterIndex = 1;  // counted from 1
    QString startFolder;
    QString title;
};

// Where the save dialog of one kind of file starts. After a good save it offers that file
// again. A file that could not be written is never offered: its folder could not take it and
// may not even be listable (listing /proc can hang the dialog for good). After a failure the
// dialog offers the last file saved well, or before any the failed file's name in the start
// folder.
class Ablageort {
public:
    void gelungen(const QString& datei);
    void gescheitert(const QString& datei);
    // The file the dialog offers; the start folder itself before any save.
    QString datei(const std::string& startordner) const;
    // For a dialog that offers no name: the folder of that file.
    QString ordner(const std::string& startordner) const;

private:
    QString letzte_;  // the last file saved well
    QString name_;    // before it, the name of a file that failed
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Text may hold CR and LF line breaks. `secondDefault` preselects the second button.
    virtual MsgResult messageBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                                 MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                                 bool secondDefault = false) = 0;
    // The entered text, or the empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The full path of the chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> openFile(const FileRequest& r) = 0;
    // Neither appends an extension nor asks before overwriting: the caller does both.
    virtual std::optional<QString> saveFile(const FileRequest& r) = 0;
    // Lets the user choose the program's printer; false when cancelled.
    virtual bool printerSetup(PrintDevice& printer) = 0;
};

// Dialogs of the desktop, owned by `parent` (may be null).
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& title, bool secondDefault) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    std::optional<QString> openFile(const FileRequest& r) override;
    std::optional<QString> saveFile(const FileRequest& r) override;
    bool printerSetup(PrintDevice& printer) override;

private:
    QWidget* parent_;
};

// "desc|pattern|desc|pattern" as the name filters of a file dialog ("desc (pattern)").
QStringList fileFilters(const QString& filter);

// The message box and the file dialog exactly as QtDialogs shows them, built but not yet
// shown: their buttons and headings carry Qt's texts of the run's language.
std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const QString& text, MsgButtons buttons,
                                             MsgIcon icon, const QString& title, bool secondDefault);
std::unique_ptr<QFileDialog> buildFileDialog(QWidget* parent, const FileRequest& r, bool save);
// The printer setup exactly as QtDialogs shows it: the printer and its properties, printing to
// a file, but neither a choice of pages nor copies, which the document does not know. Sets the
// printer to one copy of all pages, first page first.
std::unique_ptr<QPrintDialog> buildPrinterSetup(QPrinter* printer, QWidget* parent);

// Scripted dialogs for tests: every call is recorded; answers are taken from the queues in
// order. Without a scripted answer a message box answers Cancel (YesNoCancel), No (YesNo) or
// OK, a text input answers empty, a file dialog and the printer setup are cancelled.
class FakeDialogs : public Dialogs {
public:
    struct Call {
        enum Kind { Message, Input, Open, Save, Printer } kind;
        QString text;   // message text or prompt, raw as passed
        QString title;  // the title as shown ("KELOmira" when none was given)
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        bool secondDefault = false;
        FileRequest file;
    };

    std::deque<MsgResult> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;  // shared by open and save
    std::deque<bool> printerAnswers;
    std::vector<Call> calls;

    std::vector<Call> messages() const;

    MsgResult messageBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                         MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                         bool secondDefault = false) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    std::optional<QString> openFile(const FileRequest& r) override;
    std::optional<QString> saveFile(const FileRequest& r) override;
    bool printerSetup(PrintDevice& printer) override;
};

}  // namespace kelo
