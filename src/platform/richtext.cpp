/*
 * Turns rich text into a QTextDocument in one pass over the string, writing through a single
 * cursor. Braces save and restore the character format on a stack. Backslashes start control words
 * or escaped symbols. Other characters gather in a buffer that is inserted with the current format
 * whenever a control word, a group end or a paragraph end arrives. Paragraph settings (alignment,
 * tab stops, page break) are written to a block when it ends. Groups marked \* or opened by a
 * hidden destination drop their text until they close, and the colour-table group fills a colour
 * list instead.
 */
#include "platform/richtext.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <vector>

#include "core/textfile.h"

namespace kelo {

namespace {

// Points to pixels at the design resolution, as every font of the windows is sized.
qreal pixel(qreal punkte) { return punkte * 96.0 / 72.0; }

// Character state; a copy is saved at each "{" and restored at its "}", so group-local changes end
// with the group.
struct Zeichenformat {
    bool fett = false, kursiv = false, unterstrichen = false;
    // Example: \fs20 is 10 pt, which format() turns into 13 px.
    int halbpunkte = 24;  // \fs: rich text's default of 12 pt
    int hoch = 0;         // -1 sub, 1 super
    int farbe = 0;        // index into the colour table, 0 = automatic
    int uc = 1;           // characters after \u that stand in for it
};

// Not saved per group: it lasts until \pard and is written to every block as that block ends.
struct Absatzformat {
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    std::vector<int> tabs;  // twips
};

class Leser {
public:
    Leser(const QString& rtf, QTextDocument& doc, const QFont& grund)
        : rtf_(rtf), doc_(doc), grund_(grund), cursor_(&doc) {}

    void lesen() {
        doc_.clear();
        doc_.setDefaultFont(grund_);
        // Past the last tab stop of a paragraph, tabs go to the rich-text default grid of 720
        // twips, as in any word processor (Qt's own default is 80 px).
        QTextOption option = doc_.defaultTextOption();
        // 720 twips / 15 = 48 px per default tab step.
        option.setTabStopDistance(720 / 15.0);
        doc_.setDefaultTextOption(option);
        cursor_ = QTextCursor(&doc_);
        cursor_.movePosition(QTextCursor::Start);
        // Gives the first block the default character format before any text is read.
        absatzBeginnen();
        while (pos_ < rtf_.size()) {
            const QChar c = rtf_.at(pos_);
            if (c == QLatin1Char('{')) {
                ++pos_;
                // The skip depth is saved alongside the format, and gruppeBegonnen_ lets a
                // destination word right after "{" be recognised.
                stapel_.push_back({zeichen_, ueberspringenTiefe_});
                gruppeBegonnen_ = true;
                continue;
            }
            if (c == QLatin1Char('}')) {
                ++pos_;
                gruppeSchliessen();
                continue;
            }
            if (c == QLatin1Char('\\')) {
                steuerung();
                gruppeBegonnen_ = false;
                continue;
            }
            gruppeBegonnen_ = false;
            ++pos_;
            // Raw line breaks in the source are not text; only \par or a backslash before a
            // newline ends a paragraph.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
            zeichen(c);
        }
        // The last paragraph has no \par, so its text and block format are written here.
        ausgeben();
        absatzFormatSetzen();
    }

private:
    struct Ebene {
        Zeichenformat zeichen;
        int ueberspringen;
    };

    // Skipping covers the group that started it and every group nested deeper; closing that group
    // resets the depth to 0.
    bool ueberspringt() const { return ueberspringenTiefe_ > 0 && int(stapel_.size()) >= ueberspringenTiefe_; }

    // Flushes first, so buffered text keeps the format of the group it was written in. An
    // unmatched "}" only flushes. The colour table and skipping end when the group that opened
    // them closes; the depth is compared before the pop.
    void gruppeSchliessen() {
        ausgeben();
        if (stapel_.empty()) return;
        if (farbtabelle_ && int(stapel_.size()) == farbtabelleTiefe_) farbtabelle_ = false;
        if (ueberspringenTiefe_ > 0 && int(stapel_.size()) == ueberspringenTiefe_) ueberspringenTiefe_ = 0;
        zeichen_ = stapel_.back().zeichen;
        stapel_.pop_back();
    }

    // A text character; the `ausstehend_` characters after a \u are the stand-in to drop.
    void zeichen(QChar c) {
        if (ausstehend_ > 0) {
            --ausstehend_;
            return;
        }
        if (farbtabelle_) {
            if (c == QLatin1Char(';')) {
                // Each ";" closes one entry. A ";" with no components adds black, which format()
                // treats as the automatic colour at index 0.
                farben_.push_back(QColor(rot_, gruen_, blau_));
                rot_ = gruen_ = blau_ = 0;
            }
            return;
        }
        if (ueberspringt()) return;
        puffer_ += c;
    }

    // Characters of one format go into the document together.
    void ausgeben() {
        if (puffer_.isEmpty()) return;
        // Works only because every control word flushes before changing the format.
        cursor_.insertText(puffer_, format());
        puffer_.clear();
    }

    QTextCharFormat format() const {
        QTextCharFormat f;
        QFont font = grund_;
        font.setBold(zeichen_.fett);
        font.setItalic(zeichen_.kursiv);
        font.setUnderline(zeichen_.unterstrichen);
        // Half-points to points to pixels, at least 1 px: \fs24 is 12 pt, or 16 px.
        font.setPixelSize(qMax(1, qRound(pixel(zeichen_.halbpunkte / 2.0))));
        f.setFont(font, QTextCharFormat::FontPropertiesAll);
        if (zeichen_.hoch < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (zeichen_.hoch > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        // Entry 0 of the colour table is the automatic colour.
        if (zeichen_.farbe > 0 && zeichen_.farbe < int(farben_.size())) f.setForeground(farben_[size_t(zeichen_.farbe)]);
        return f;
    }

    void absatzBeginnen() { cursor_.setBlockCharFormat(format()); }

    void absatzFormatSetzen() {
        QTextBlockFormat b;
        b.setAlignment(absatz_.ausrichtung);
        QList<QTextOption::Tab> tabs;
        // Twips to pixels: \tx1440 puts a stop at 96 px.
        for (int t : absatz_.tabs) tabs.append(QTextOption::Tab(t / 15.0, QTextOption::LeftTab));
        b.setTabPositions(tabs);
        // A \page read anywhere in the paragraph puts the break before this paragraph's block;
        // absatzEnde then clears the flag.
        if (seitenumbruch_) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor_.setBlockFormat(b);
    }

    void absatzEnde() {
        ausgeben();
        // The paragraph mark carries the characters in force at \par: an empty paragraph such
        // as the header's "\fs20 " is as high as that size, not as the text before it.
        cursor_.setBlockCharFormat(format());
        absatzFormatSetzen();
        seitenumbruch_ = false;
        // The block format is set before the new block is inserted, so it belongs to the paragraph
        // just ended.
        cursor_.insertBlock();
        absatzBeginnen();
    }

    void steuerung() {
        ++pos_;  // the backslash
        if (pos_ >= rtf_.size()) return;
        const QChar c = rtf_.at(pos_);
        // A non-letter or non-ASCII character after the backslash is a control symbol of exactly
        // one character.
        if (!c.isLetter() || c.unicode() > 127) {
            ++pos_;
            if (c == QLatin1Char('\'')) {
                // Two hex digits give one byte, decoded as Windows-1252. Bad hex gives 0. If fewer
                // than two characters remain, pos_ moves past the end and the loop stops.
                const bool ok = pos_ + 2 <= rtf_.size();
                const int wert = ok ? rtf_.mid(pos_, 2).toInt(nullptr, 16) : 0;
                pos_ += 2;
                const char byte = static_cast<char>(wert);
                zeichen(QString::fromStdString(cp1252ToUtf8(std::string_view(&byte, 1))).at(0));
            } else if (c == QLatin1Char('*')) {
                // Marks the enclosing group as skipped unless skipping is already on; at top
                // level, with no group, it is ignored.
                if (!stapel_.empty() && ueberspringenTiefe_ == 0) ueberspringenTiefe_ = int(stapel_.size());
            } else if (c == QLatin1Char('~')) {
                zeichen(QChar(0x00A0));
            } else if (c == QLatin1Char('-')) {
                // optional hyphen: not shown
            } else if (c == QLatin1Char('_')) {
                zeichen(QChar(0x2011));
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // A backslash before a newline acts like \par.
                if (!ueberspringt()) absatzEnde();
            } else {
                zeichen(c);  // \\ \{ \} and any other escaped symbol
            }
            return;
        }
        const int anfang = pos_;
        while (pos_ < rtf_.size() && rtf_.at(pos_).unicode() < 128 && rtf_.at(pos_).isLetter()) ++pos_;
        const QString wort = rtf_.mid(anfang, pos_ - anfang);
        bool hatZahl = false;
        int zahl = 0;
        const int zahlAnfang = pos_;
        if (pos_ < rtf_.size() && (rtf_.at(pos_) == QLatin1Char('-') || rtf_.at(pos_).isDigit())) {
            ++pos_;
            while (pos_ < rtf_.size() && rtf_.at(pos_).isDigit()) ++pos_;
            // A lone "-" fails toInt, so hatZahl stays false.
            zahl = rtf_.mid(zahlAnfang, pos_ - zahlAnfang).toInt(&hatZahl);
        }
        if (pos_ < rtf_.size() && rtf_.at(pos_) == QLatin1Char(' ')) ++pos_;
        wortAusfuehren(wort, hatZahl, zahl);
    }

    void wortAusfuehren(const QString& w, bool hatZahl, int n) {
        // Flushes so that text before the word keeps the old format.
        ausgeben();
        // Destinations whose text is not shown.
        if (gruppeBegonnen_ && (w == QLatin1String("fonttbl") || w == QLatin1String("stylesheet") ||
                                w == QLatin1String("info") || w == QLatin1String("pict"))) {
            // Only a word that directly follows "{" starts a hidden destination; its group depth
            // becomes the skip depth.
            ueberspringenTiefe_ = int(stapel_.size());
            return;
        }
        if (gruppeBegonnen_ && w == QLatin1String("colortbl")) {
            farbtabelle_ = true;
            farbtabelleTiefe_ = int(stapel_.size());
            farben_.clear();
            return;
        }
        // Inside the colour table only \red, \green and \blue count.
        if (farbtabelle_) {
            if (w == QLatin1String("red")) rot_ = n;
            if (w == QLatin1String("green")) gruen_ = n;
            if (w == QLatin1String("blue")) blau_ = n;
            return;
        }
        // \b and \b1 switch on; \b0 switches off.
        const bool an = !hatZahl || n != 0;
        if (w == QLatin1String("u") && hatZahl) {
            const ushort einheit = static_cast<ushort>(static_cast<short>(n));
            const int rest = zeichen_.uc;
            ausstehend_ = 0;
            zeichen(QChar(einheit));
            ausstehend_ = rest;
            return;
        }
        if (ueberspringt()) return;
        if (w == QLatin1String("par")) {
            absatzEnde();
        } else if (w == QLatin1String("line")) {
            // A line break inside the same paragraph, so the block format is shared.
            cursor_.insertText(QString(QChar::LineSeparator), format());
        } else if (w == QLatin1String("page")) {
            seitenumbruch_ = true;
        } else if (w == QLatin1String("tab")) {
            cursor_.insertText(QStringLiteral("\t"), format());
        } else if (w == QLatin1String("pard")) {
            // Resets alignment and tab stops; applies to the current paragraph, because blocks are
            // formatted at their end.
            absatz_ = Absatzformat();
        } else if (w == QLatin1String("qc")) {
            absatz_.ausrichtung = Qt::AlignHCenter;
        } else if (w == QLatin1String("ql")) {
            absatz_.ausrichtung = Qt::AlignLeft;
        } else if (w == QLatin1String("qr")) {
            absatz_.ausrichtung = Qt::AlignRight;
        } else if (w == QLatin1String("qj")) {
            absatz_.ausrichtung = Qt::AlignJustify;
        } else if (w == QLatin1String("tx") && hatZahl) {
            absatz_.tabs.push_back(n);
        } else if (w == QLatin1String("plain")) {
            const int uc = zeichen_.uc;
            zeichen_ = Zeichenformat();
            zeichen_.uc = uc;
        } else if (w == QLatin1String("b")) {
            zeichen_.fett = an;
        } else if (w == QLatin1String("i")) {
            zeichen_.kursiv = an;
        } else if (w == QLatin1String("ul")) {
            zeichen_.unterstrichen = an;
        } else if (w == QLatin1String("ulnone")) {
            zeichen_.unterstrichen = false;
        } else if (w == QLatin1String("fs") && hatZahl) {
            zeichen_.halbpunkte = n;
        } else if (w == QLatin1String("sub")) {
            zeichen_.hoch = -1;
        } else if (w == QLatin1String("super")) {
            zeichen_.hoch = 1;
        } else if (w == QLatin1String("nosupersub")) {
            zeichen_.hoch = 0;
        } else if (w == QLatin1String("cf") && hatZahl) {
            zeichen_.farbe = n;
        } else if (w == QLatin1String("uc") && hatZahl) {
            zeichen_.uc = n;
        }
        // \rtf, \ansi, \f, \deff and anything else: nothing to show.
    }

    // Held by reference: the string must outlive the reader, which it does within rtfLesen.
    const QString& rtf_;
    QTextDocument& doc_;
    QFont grund_;
    QTextCursor cursor_;
    int pos_ = 0;
    Zeichenformat zeichen_;
    Absatzformat absatz_;
    std::vector<Ebene> stapel_;
    int ueberspringenTiefe_ = 0;
    bool gruppeBegonnen_ = false;
    bool seitenumbruch_ = false;
    int ausstehend_ = 0;
    QString puffer_;
    bool farbtabelle_ = false;
    int farbtabelleTiefe_ = 0;
    int rot_ = 0, gruen_ = 0, blau_ = 0;
    std::vector<QColor> farben_;
};

}  // namespace

// A fresh reader per call, so no state carries over between documents.
void rtfLesen(const QString& rtf, QTextDocument& doc, const QFont& grundschrift) {
    Leser(rtf, doc, grundschrift).lesen();
}

RichTextBox::RichTextBox(QWidget* parent, const QString& name) : QTextEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void RichTextBox::setTextRTF(const QString& rtf) {
    rtf_ = rtf;
    // The widget's own font is the base font; the source is kept for textRTF().
    rtfLesen(rtf, *document(), font());
    verticalScrollBar()->setValue(0);
}

}  // namespace kelo
