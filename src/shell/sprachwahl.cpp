/*
 * Builds the start-up language dialog, with both flags drawn in code and the prompt in both
 * languages, and records the choice. Clicking a flag or its caption calls waehlen, which writes
 * the setting file through the App, sets Model::Sprache, marks the dialog as answered and ends it.
 * A caller tells a choice from a plain close only by gewaehlt(), since both end with result 0.
 */
#include "shell/sprachwahl.h"

#include <QPainter>
#include <QPolygon>

#include "app/app.h"
#include "platform/controls.h"
#include "platform/units.h"

namespace kelo {

QImage flaggeDeutschland() {
    // Three horizontal bands of 16 pixels cover all 48 rows of the 96 x 48 image, so no fill is
    // needed first.
    QImage img(96, 48, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 96, 16, QColor(0, 0, 0));
    p.fillRect(0, 16, 96, 16, QColor(221, 0, 0));
    p.fillRect(0, 32, 96, 16, QColor(255, 206, 0));
    return img;
}

QImage flaggeGrossbritannien() {
    QImage img(96, 48, QImage::Format_RGB32);
    // The ground colour is filled before the painter opens; the wide white diagonals then go under
    // the thin red ones, and the upright cross is painted last without antialiasing so its edges
    // stay sharp.
    img.fill(QColor(1, 33, 105));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor weiss(255, 255, 255), rot(200, 16, 46);
    p.setPen(QPen(weiss, 10));
    p.drawLine(0, 0, 96, 48);
    p.drawLine(96, 0, 0, 48);
    p.setPen(QPen(rot, 3));
    p.drawLine(0, 0, 96, 48);
    p.drawLine(96, 0, 0, 48);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The white bars, 16 pixels wide, are centred on x = 48 and y = 24 (40..56 and 16..32); the
    // red bars, 10 wide, sit inside them (43..53 and 19..29).
    p.fillRect(40, 0, 16, 48, weiss);
    p.fillRect(0, 16, 96, 16, weiss);
    p.fillRect(43, 0, 10, 48, rot);
    p.fillRect(0, 19, 96, 10, rot);
    return img;
}

Sprachwahl::Sprachwahl(App& app) : QDialog(nullptr), app_(app) {
    setObjectName(QStringLiteral("Sprachwahl"));
    setWindowTitle(QStringLiteral("KELOmira"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(tw(4710), tw(3075));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(0x00D8FFFF));
    setPalette(pal);

    // Each label is centred at the top, transparent over the dialog colour and placed in twips;
    // the flag images reuse it with an empty text and are then aligned left.
    auto label = [&](const char* name, const QString& text, const QFont& font, int l, int t, int w, int h) {
        auto* lab = new Label(text, this, QString::fromLatin1(name));
        lab->setFont(font);
        lab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lab->setTransparent();
        placeTw(lab, l, t, w, h);
        return lab;
    };
    const QFont klein = vbFont(QStringLiteral("Arial"), 8.25, true);
    const QFont unterstrichen = vbFont(QStringLiteral("Arial"), 8.25, true, false, true);
    Label* l1 = label("Label1", QStringLiteral("KELOmira"), vbFont(QStringLiteral("Arial"), 36, true, true),
                      120, 120, 4455, 735);
    l1->setForeColor(kBlau);
    label("Label2", QStringLiteral("Bitte wählen Sie die Sprache:"), klein, 120, 1076, 4455, 255);
    label("Label3", QStringLiteral("Please select the language:"), klein, 120, 1324, 4455, 255);
    Label* img1 = label("Image1", QString(), klein, 360, 1800, 1440, 720);
    img1->setPixmap(QPixmap::fromImage(flaggeDeutschland()));
    img1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label* img2 = label("Image2", QString(), klein, 2760, 1800, 1440, 720);
    img2->setPixmap(QPixmap::fromImage(flaggeGrossbritannien()));
    img2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label* l4 = label("Label4", QStringLiteral("Deutsch"), unterstrichen, 360, 2640, 1455, 255);
    Label* l5 = label("Label5", QStringLiteral("English"), unterstrichen, 2760, 2640, 1455, 255);
    // The flag and its caption both react, so either one selects the same code.
    for (Label* l : {img1, l4}) connect(l, &Label::Click, this, [this] { waehlen("d"); });
    for (Label* l : {img2, l5}) connect(l, &Label::Click, this, [this] { waehlen("e"); });
}

void Sprachwahl::waehlen(const char* sp) {
    schreibe_sprache(sp);
    gewaehlt_ = true;
    done(0);
}

void Sprachwahl::schreibe_sprache(const std::string& sp) {
    // A failed write is reported; the run still takes the chosen language.
    app_.sprache_speichern(sp);
    app_.model().Sprache = sp;
}

}  // namespace kelo
