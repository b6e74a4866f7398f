// The help window: shows a help file (HTML) of the program in a window of its own, beside
// the program, which stays usable.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace kelo {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Opens the file at its beginning and brings the window up. A missing file shows a
    // short note in the window instead.
    void open(const QString& path);
    QString currentFile() const { return file_; }
    QTextBrowser* browser() const { return browser_; }

protected:
    // Escape closes the window, as it closes the program's other windows of its kind.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTextBrowser* browser_;
    QString file_;
};

}  // namespace kelo
