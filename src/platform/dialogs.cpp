/*
 * Builds and runs the program's message boxes, input box, file dialogs and printer setup on top of
 * Qt. The build functions return a configured dialog that is not yet shown; the QtDialogs methods
 * show it modally and map its result to the program's own types. FakeDialogs offers the same
 * calls: it records each one in calls and answers from queued answers, or from fixed defaults when
 * its queue is empty. Ablageort remembers the last file that worked, or failing that a file name,
 * and offers a starting file and folder for the next dialog.
 */
#include "platform/dialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>

#include "core/textfile.h"
#include "platform/controls.h"
#include "platform/printdevice.h"

namespace kelo {

QStringList fileFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are read in description/pattern pairs, and an odd last part is dropped: "Text
    // (*.txt)|*.txt|All|*.*;*.bak" gives "Text (*.txt)" and "All (*.* *.bak)", while an empty
    // filter gives no entries.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The dialog reads the patterns from the last parentheses of each entry.
        if (desc.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
            out << desc;
        else
            out << desc + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return out;
}

std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const QString& text, MsgButtons buttons,
                                             MsgIcon icon, const QString& title, bool secondDefault) {
    auto box = std::make_unique<QMessageBox>(parent);
    // An empty title is replaced by kProgrammTitel.
    box->setWindowTitle(title.isEmpty() ? kProgrammTitel : title);
    box->setText(lineBreaks(text));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(icon == MsgIcon::Information   ? QMessageBox::Information
                 : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                                                : QMessageBox::NoIcon);
    QList<QMessageBox::StandardButton> order;
    switch (buttons) {
        case MsgButtons::OK: order = {QMessageBox::Ok}; break;
        case MsgButtons::YesNo: order = {QMessageBox::Yes, QMessageBox::No}; break;
        case MsgButtons::YesNoCancel:
            order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
            break;
    }
    for (auto b : order) box->addButton(b);
    // secondDefault makes No the default when there are two or three buttons; with OK alone it
    // falls back to OK.
    box->setDefaultButton(secondDefault && order.size() > 1 ? order[1] : order[0]);
    // OK and Yes/No/Cancel get their last button as the escape button; for Yes/No, Qt's own choice
    // is left in place.
    if (buttons != MsgButtons::YesNo) box->setEscapeButton(order.back());
    return box;
}

MsgResult QtDialogs::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                const QString& title, bool secondDefault) {
    const auto box = buildMessageBox(parent_, text, buttons, icon, title, secondDefault);
    switch (box->exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        // Any other result, such as Ok or a close with no matching button, maps to No for Yes/No
        // and to OK otherwise.
        default: return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    }
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    const QString s = QInputDialog::getText(parent_, title.isEmpty() ? kProgrammTitel : title,
                                            lineBreaks(prompt), QLineEdit::Normal, defaultText, &ok);
    // A cancelled dialog gives an empty string, just as an empty entry does.
    return ok ? s : QString();
}

std::unique_ptr<QFileDialog> buildFileDialog(QWidget* parent, const FileRequest& r, bool save) {
    auto dlg = std::make_unique<QFileDialog>(parent, r.title, r.startFolder);
    dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The caller asks before overwriting.
    dlg->setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = fileFilters(r.filter);
    if (!filters.isEmpty()) {
        dlg->setNameFilters(filters);
        // filterIndex counts from 1; a value of 0 or beyond the list leaves the dialog on its
        // first filter.
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
            dlg->selectNameFilter(filters[r.filterIndex - 1]);
    }
    return dlg;
}

namespace {
std::optional<QString> runFileDialog(QWidget* parent, const FileRequest& r, bool save) {
    const auto dlg = buildFileDialog(parent, r, save);
    // A rejected dialog or an empty selection gives nullopt; otherwise the first selected file is
    // returned.
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    return dlg->selectedFiles().first();
}
}  // namespace

std::optional<QString> QtDialogs::openFile(const FileRequest& r) {
    return runFileDialog(parent_, r, false);
}

std::optional<QString> QtDialogs::saveFile(const FileRequest& r) {
    return runFileDialog(parent_, r, true);
}

namespace {

// The printer setup: the document is always printed whole, once, first page first, so the
// dialog offers no choice of pages and no copies. The platform's dialog brings back its page
// range (handled by the print server) and its copy settings whenever it is shown, whatever its
// options say: they are taken out after each show, with the tab that holds them.
class Druckereinrichtung : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;
    void setVisible(bool sichtbar) override {
        // The removal runs after the base class has shown the dialog, and again on every later
        // show.
        QPrintDialog::setVisible(sichtbar);
        if (!sichtbar) return;
        std::vector<QWidget*> weg;
        for (QWidget* w : findChildren<QWidget*>()) {
            if (!kNichtAngeboten.contains(w->objectName())) continue;
            // The frame around a choice holds only its parts and its caption; it goes with it.
            QWidget* teil = w;
            // The loop climbs to the outermost group box below the dialog, so the whole frame is
            // hidden with the choice.
            for (QWidget* a = w->parentWidget(); a && a != this; a = a->parentWidget())
                if (qobject_cast<QGroupBox*>(a)) teil = a;
            teil->hide();
            weg.push_back(teil);
        }
        // A tab left with nothing to show goes too.
        for (QTabWidget* reiter : findChildren<QTabWidget*>())
            for (int i = reiter->count() - 1; i >= 0; --i) {
                QWidget* seite = reiter->widget(i);
                const bool betroffen = std::any_of(weg.begin(), weg.end(), [&](QWidget* w) { return seite->isAncestorOf(w); });
                const QList<QWidget*> teile = seite->findChildren<QWidget*>();
                // isVisibleTo judges each widget against its page, so a page on a tab that is not
                // selected is judged the same as the current one.
                const bool leer = std::none_of(teile.begin(), teile.end(), [&](QWidget* w) { return w->isVisibleTo(seite); });
                // A tab is removed only if it held a hidden choice; tabs that are empty for other
                // reasons stay.
                if (betroffen && leer) reiter->removeTab(i);
            }
    }

private:
    inline static const QStringList kNichtAngeboten = {
        QStringLiteral("printRange"),       QStringLiteral("pagesRadioButton"), QStringLiteral("printCurrentPage"),
        QStringLiteral("printSelection"),   QStringLiteral("pageSetCombo"),     QStringLiteral("copies"),
        QStringLiteral("collate"),          QStringLiteral("reverse")};
};

}  // namespace

std::unique_ptr<QPrintDialog> buildPrinterSetup(QPrinter* printer, QWidget* parent) {
    // What the dialog no longer offers is set on the printer as the document prints it.
    printer->setPrintRange(QPrinter::AllPages);
    printer->setFromTo(0, 0);
    printer->setCopyCount(1);
    printer->setCollateCopies(true);
    printer->setPageOrder(QPrinter::FirstPageFirst);
    auto dlg = std::make_unique<Druckereinrichtung>(printer, parent);
    // setOptions replaces every option, so only printing to a file and the page size are offered.
    dlg->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dlg;
}

bool QtDialogs::printerSetup(PrintDevice& device) {
    QPrinter* p = device.printer();
    // Without a printer from the device no dialog is shown and the result is false.
    if (!p) return false;
    // The dialog is a temporary and is destroyed once exec returns.
    return buildPrinterSetup(p, parent_)->exec() == QDialog::Accepted;
}

void Ablageort::gelungen(const QString& datei) {
    letzte_ = datei;
    // A success forgets any remembered file name, so later calls use this path.
    name_.clear();
}

void Ablageort::gescheitert(const QString& datei) {
    // A failed file's name is kept only while no file has yet worked.
    if (letzte_.isEmpty()) name_ = QFileInfo(datei).fileName();
}

QString Ablageort::datei(const std::string& startordner) const {
    if (!letzte_.isEmpty()) return letzte_;
    // With none yet succeeded and "x/plan.txt" failed, the result is the start folder joined with
    // "plan.txt".
    if (!name_.isEmpty()) return QString::fromStdString(joinPath(startordner, name_.toStdString()));
    return QString::fromStdString(startordner);
}

QString Ablageort::ordner(const std::string& startordner) const {
    // The folder comes from the last successful file, or else from the start folder.
    return letzte_.isEmpty() ? QString::fromStdString(startordner) : QFileInfo(letzte_).path();
}

namespace {
std::optional<QString> nextFileAnswer(std::deque<std::optional<QString>>& answers) {
    // An empty queue and a queued empty entry both mean cancel, and a queued entry is used up
    // either way.
    if (answers.empty()) return std::nullopt;
    const bool chosen = answers.front().has_value();
    const QString path = chosen ? *answers.front() : QString();
    answers.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}
}  // namespace

std::vector<FakeDialogs::Call> FakeDialogs::messages() const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.kind == Call::Message) out.push_back(c);
    return out;
}

MsgResult FakeDialogs::messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                  const QString& title, bool secondDefault) {
    Call c{Call::Message, text, title.isEmpty() ? kProgrammTitel : title, buttons, icon,
           secondDefault, {}};
    // The call is recorded, with an empty title already replaced, before any answer is taken;
    // without a queued answer the defaults are Cancel, No and OK.
    calls.push_back(c);
    if (!messageAnswers.empty()) {
        MsgResult r = messageAnswers.front();
        messageAnswers.pop_front();
        return r;
    }
    switch (buttons) {
        case MsgButtons::YesNoCancel: return MsgResult::Cancel;
        case MsgButtons::YesNo: return MsgResult::No;
        default: return MsgResult::OK;
    }
}

QString FakeDialogs::inputBox(const QString& prompt, const QString& title, const QString&) {
    // The title is recorded as given, without replacement, and the default text is ignored. With
    // no queued answer the result is an empty string.
    calls.push_back({Call::Input, prompt, title, MsgButtons::OK, MsgIcon::None, false, {}});
    if (inputAnswers.empty()) return QString();
    QString s = inputAnswers.front();
    inputAnswers.pop_front();
    return s;
}

std::optional<QString> FakeDialogs::openFile(const FileRequest& r) {
    // Open and save calls take their answers from the one fileAnswers queue, in the order they are
    // called.
    calls.push_back({Call::Open, QString(), r.title, MsgButtons::OK, MsgIcon::None, false, r});
    return nextFileAnswer(fileAnswers);
}

std::optional<QString> FakeDialogs::saveFile(const FileRequest& r) {
    calls.push_back({Call::Save, QString(), r.title, MsgButtons::OK, MsgIcon::None, false, r});
    return nextFileAnswer(fileAnswers);
}

bool FakeDialogs::printerSetup(PrintDevice&) {
    // With no queued answer the result is false, the same as a cancelled setup.
    calls.push_back({Call::Printer, QString(), QString(), MsgButtons::OK, MsgIcon::None, false, {}});
    if (printerAnswers.empty()) return false;
    bool a = printerAnswers.front();
    printerAnswers.pop_front();
    return a;
}

}  // namespace kelo
