// The rich-text box: shows a rich-text document assigned as a whole. A small reader of our
// own turns the subset the program writes (paragraphs, alignment, tab stops, bold, italic,
// underline, sizes, sub- and superscript, colours, page breaks, escaped and Unicode
// characters) into a QTextDocument; control words outside it are skipped.
#pragma once

#include <QFont>
#include <QString>
#include <QTextEdit>

class QTextDocument;

namespace kelo {

// Replaces the contents of `doc` by the rich text `rtf`; `grundschrift` is the font of text
// that names no size ("\plain" returns to it, at 12 pt as rich text defines). Characters
// written as \'hh are read as Windows-1252.
void rtfLesen(const QString& rtf, QTextDocument& doc, const QFont& grundschrift);

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    RichTextBox(QWidget* parent, const QString& name);
    // The document as rich text; setting it replaces what is shown and scrolls to the top.
    void setTextRTF(const QString& rtf);
    QString textRTF() const { return rtf_; }

private:
    QString rtf_;
};

}  // namespace kelo
