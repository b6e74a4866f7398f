// The dialogs that Qt draws (message boxes, file dialogs) speak the run's language: a German
// run installs Qt's German translation, an English run takes it away again, and without the
// translation file Qt's English texts stay. The dialogs are built exactly as the program shows
// them, from the calls the scripted dialogs recorded, but never run modally.
#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include "testlauf.h"
#include "app/app.h"
#include "shell/haupt.h"
#include "shell/sprache.h"

using namespace kelo;

namespace {

// A started run of the whole program in language `sp`.
struct Lauf {
    FakeDialogs dialogs;
    FakePrintDevice drucker;
    std::unique_ptr<App> app;

    Lauf(const char* sp, const std::string& name) {
        app = std::make_unique<App>(test::testOptionen(test::programmOrdner(name + "_" + sp),
                                                       QString::fromLatin1(sp), dialogs, &drucker));
        app->starten();
    }
    // The save question as the program asks it before a new project replaces a changed one.
    FakeDialogs::Call speicherfrage() {
        dialogs.calls.clear();
        app->model().geaendert = 1;
        app->datei_neu();
        EXPECT_FALSE(dialogs.messages().empty());
        return dialogs.messages().empty() ? FakeDialogs::Call{} : dialogs.messages().front();
    }
    // The project's Save As dialog as the program asks for it (cancelled by the fake).
    FileRequest speichernUnter() {
        dialogs.calls.clear();
        app->datei_speichern_unter();
        EXPECT_EQ(dialogs.calls.size(), 1u);
        return dialogs.calls.empty() ? FileRequest{} : dialogs.calls.back().file;
    }
};

std::unique_ptr<QMessageBox> box(const FakeDialogs::Call& c) {
    return buildMessageBox(nullptr, c.text, c.buttons, c.icon, c.title, c.secondDefault);
}

// The button texts as the user reads them, without the mnemonic marks, in the order the
// program adds them.
std::vector<std::string> knopftexte(QMessageBox& b) {
    std::vector<std::string> out;
    for (auto k : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
        if (QAbstractButton* knopf = b.button(k)) out.push_back(knopf->text().remove(QLatin1Char('&')).toStdString());
    return out;
}

// What a file dialog shows of Qt's texts: its title, its two buttons, the label of the name
// box and the column headings of the detail view.
std::vector<std::string> dialogtexte(QFileDialog& d) {
    std::vector<std::string> out{d.windowTitle().toStdString()};
    auto* knoepfe = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    EXPECT_TRUE(knoepfe);
    if (!knoepfe) return out;
    for (auto k : {QDialogButtonBox::Open, QDialogButtonBox::Save, QDialogButtonBox::Cancel})
        if (QPushButton* knopf = knoepfe->button(k))
            out.push_back(knopf->text().remove(QLatin1Char('&')).toStdString());
    if (auto* l = d.findChild<QLabel*>(QStringLiteral("fileNameLabel")))
        out.push_back(l->text().remove(QLatin1Char('&')).toStdString());
    auto* ansicht = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    EXPECT_TRUE(ansicht);
    if (ansicht)
        for (int i = 0; i < ansicht->model()->columnCount(); ++i)
            out.push_back(ansicht->model()->headerData(i, Qt::Horizontal).toString().toStdString());
    return out;
}

using Texte = std::vector<std::string>;
const Texte kJaNeinAbbrechen{"Ja", "Nein", "Abbrechen"};
const Texte kYesNoCancel{"Yes", "No", "Cancel"};

QString bildordner() {
    QDir().mkpath(QStringLiteral(KELOMIRA_SCREENSHOT_DIR));
    return QStringLiteral(KELOMIRA_SCREENSHOT_DIR "/");
}

}  // namespace

// German, English, German again in one process: each run's dialogs speak its language, the
// English run's after a German one included; the program's own texts stay as they are.
TEST(DialogSprache, QtsDialogTextsFollowTheRunsLanguage) {
    const struct {
        const char* sprache;
        Texte frage, speichern, oeffnen;
    } faelle[] = {
        {"d", kJaNeinAbbrechen,
         {"Speichern unter", "Speichern", "Abbrechen", "Dateiname:", "Name", "Größe", "Typ", "Änderungsdatum"},
         {"Öffnen", "Öffnen", "Abbrechen"}},
        {"e", kYesNoCancel, {"Save As", "Save", "Cancel", "File name:", "Name", "Size", "Type", "Date Modified"},
         {"Open", "Open", "Cancel"}},
        {"d", kJaNeinAbbrechen, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        Lauf l(f.sprache, "dialogsprache");
        const FakeDialogs::Call frage = l.speicherfrage();
        ASSERT_EQ(frage.buttons, MsgButtons::YesNoCancel);
        auto b = box(frage);
        EXPECT_EQ(knopftexte(*b), f.frage);
        // The program's own texts are not translated.
        EXPECT_EQ(b->windowTitle().toStdString(), l.app->model().Titel_speichern);
        EXPECT_EQ(b->text(), QString::fromStdString(l.app->model().Text_geaendert));
        EXPECT_EQ(knopftexte(*buildMessageBox(nullptr, QStringLiteral("x"), MsgButtons::OK, MsgIcon::None,
                                              QString(), false)),
                  Texte{"OK"});
        if (f.speichern.empty()) continue;
        const FileRequest r = l.speichernUnter();
        EXPECT_EQ(dialogtexte(*buildFileDialog(nullptr, r, true)), f.speichern);
        Texte oeffnen = dialogtexte(*buildFileDialog(nullptr, r, false));
        oeffnen.resize(3);
        EXPECT_EQ(oeffnen, f.oeffnen);
    }
}

// A language chosen from the menu takes effect at the next start: the run's dialogs keep
// their language, as the save question they carry does.
TEST(DialogSprache, MenuChoiceKeepsTheRunsLanguageInQtsTexts) {
    Lauf l("d", "dialogsprache_menue");
    l.app->haupt()->action(QStringLiteral("mnuSpracheEnglisch"))->trigger();
    ASSERT_EQ(l.dialogs.messages().size(), 1u);  // the notice of the next start
    EXPECT_EQ(knopftexte(*box(l.speicherfrage())), kJaNeinAbbrechen);
    EXPECT_EQ(l.speicherfrage().text.toStdString(), l.app->model().Text_geaendert);
}

// Without the translation file a German run still works, with Qt's English texts.
TEST(DialogSprache, MissingTranslationLeavesQtsEnglishTexts) {
    const std::string leer = test::tempFolder("dialogsprache_ohne_qm");
    EXPECT_FALSE(qt_sprache_setzen("d", leer));
    auto b = buildMessageBox(nullptr, QStringLiteral("x"), MsgButtons::YesNoCancel, MsgIcon::None, QString(), false);
    EXPECT_EQ(knopftexte(*b), kYesNoCancel);
    EXPECT_TRUE(qt_sprache_setzen("d"));
    EXPECT_EQ(knopftexte(*box({FakeDialogs::Call::Message, QStringLiteral("x"), QString(), MsgButtons::YesNoCancel})),
              kJaNeinAbbrechen);
    // A code other than German takes the translation away.
    EXPECT_FALSE(qt_sprache_setzen("x"));
    EXPECT_EQ(knopftexte(*box({FakeDialogs::Call::Message, QStringLiteral("x"), QString(), MsgButtons::YesNoCancel})),
              kYesNoCancel);
}

// The German save question and the project's Save As dialog, shown without a modal loop.
TEST(Bildschirmfotos, GermanMessageBoxAndFileDialog) {
    Lauf l("d", "dialogsprache_foto");
    auto b = box(l.speicherfrage());
    b->show();
    EXPECT_TRUE(b->grab().save(bildordner() + QStringLiteral("dialog_speicherfrage_d.png")));
    b->hide();

    const FileRequest r = l.speichernUnter();
    auto d = buildFileDialog(nullptr, r, true);
    auto* modell = d->findChild<QFileSystemModel*>();
    ASSERT_TRUE(modell);
    QEventLoop warten;
    QObject::connect(modell, &QFileSystemModel::directoryLoaded, &warten, &QEventLoop::quit);
    QTimer::singleShot(5000, &warten, &QEventLoop::quit);  // a bound, not a measure
    d->setViewMode(QFileDialog::Detail);
    d->resize(640, 400);
    d->show();
    warten.exec();
    EXPECT_TRUE(d->grab().save(bildordner() + QStringLiteral("dialog_speichern_unter_d.png")));
    d->hide();
    qt_sprache_setzen("e");
}
