/*
 * Builds a top-level window whose text browser fills it edge to edge, with links left for the
 * program to handle. open() records the path and loads it into the browser, or shows a short note
 * naming it when no regular file is there; either way it then shows, raises and activates the
 * window.
 */
#include "platform/helpviewer.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelo {

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("KELOmira"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_);
    resize(640, 560);
}

void HelpViewer::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpViewer::open(const QString& path) {
    file_ = path;
    // isFile() is false for a folder as well as for a missing path, so both get the note.
    if (QFileInfo(path).isFile()) {
        browser_->setSource(QUrl::fromLocalFile(path));
        // A page without a title keeps the window's previous title.
        if (!browser_->documentTitle().isEmpty())
            setWindowTitle(browser_->documentTitle());
    } else {
        browser_->setPlainText(QStringLiteral("Die Hilfedatei wurde nicht gefunden.\nThe help file was not found.\n\n") + path);
    }
    show();
    raise();
    activateWindow();
}

}  // namespace kelo
