/*
 * Stores one block of English captions per window and applies it to the window's controls. apply
 * finds the block by the window's objectName and builds its entries from the model. For each entry
 * it resolves the control with findControl and sets the title, caption, check state, visibility or
 * left position. setCaption and caption dispatch on the control's Qt type.
 */
#include "shell/englisch.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "platform/controls.h"
#include "platform/units.h"

namespace kelo {

void EnglischeTexte::add(const QString& fenster, BeschriftungsBlock block) {
    // QMap::insert replaces an earlier block of the same window name.
    bloecke_.insert(fenster, std::move(block));
}

bool setCaption(QObject* c, const QString& text) {
    // Line breaks are converted once, before the dispatch on type.
    const QString t = lineBreaks(text);
    if (auto* a = qobject_cast<QAction*>(c)) {
        a->setText(t);
    } else if (auto* m = qobject_cast<QMenu*>(c)) {
        m->setTitle(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        b->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
        g->setTitle(t);
    } else {
        // Any other type is left unchanged, and apply reports it as missing.
        return false;
    }
    return true;
}

QString caption(const QObject* c) {
    if (auto* a = qobject_cast<const QAction*>(c)) return a->text();
    if (auto* m = qobject_cast<const QMenu*>(c)) return m->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
    // Unsupported types give an empty string.
    return QString();
}

QObject* findControl(QWidget* frm, const QString& path) {
    QObject* c = frm;
    for (const QString& part : path.split(QLatin1Char('/'))) {
        // Each part is searched recursively below the previous match; once one fails, the rest of
        // the path yields null.
        c = c ? c->findChild<QObject*>(part) : nullptr;
    }
    return c == frm ? nullptr : c;
}

QStringList EnglischeTexte::apply(QWidget* frm, const Model& m) const {
    QStringList missing;
    auto it = bloecke_.find(frm->objectName());
    // A window without a block is left as it is and gives an empty list.
    if (it == bloecke_.end()) return missing;
    for (const Beschriftung& b : it.value()(m)) {
        // A title entry needs no control, so its control path is never looked up.
        if (b.eigenschaft == Beschriftung::Titel) {
            frm->setWindowTitle(b.wert);
            continue;
        }
        QObject* c = findControl(frm, b.control);
        if (!c) {
            missing << b.control;
            continue;
        }
        bool ok = true;
        switch (b.eigenschaft) {
            case Beschriftung::Caption: ok = setCaption(c, b.wert); break;
            case Beschriftung::Haken:
                // Only "1" checks; any other text unchecks.
                if (auto* a = qobject_cast<QAction*>(c)) a->setChecked(b.wert == QLatin1String("1"));
                else if (auto* ab = qobject_cast<QAbstractButton*>(c)) ab->setChecked(b.wert == QLatin1String("1"));
                else ok = false;
                break;
            case Beschriftung::Sichtbar:
                if (auto* w = qobject_cast<QWidget*>(c)) w->setVisible(b.wert == QLatin1String("1"));
                else ok = false;
                break;
            case Beschriftung::Links:
                // The value is in twips and is converted; the control keeps its y.
                if (auto* w = qobject_cast<QWidget*>(c)) w->move(tw(b.wert.toInt()), w->y());
                else ok = false;
                break;
            case Beschriftung::Titel: break;
        }
        // Both controls that are absent and controls of the wrong type end up in the same list.
        if (!ok) missing << b.control;
    }
    return missing;
}

}  // namespace kelo
