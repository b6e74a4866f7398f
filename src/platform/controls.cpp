#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/units.h"

namespace kelo {

QString lineBreaks(const QString& caption) {
    QString s = caption;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent, const QString& name)
    : QScrollBar(o, parent) {
    setObjectName(name);
    // valueChanged is emitted only when the value differs, whoever sets it.
    connect(this, &QScrollBar::valueChanged, this, [this] { emit Change(); });
}

void ScrollBar::setup(int min, int max, int smallChange, int largeChange) {
    setRange(min, max);
    setSingleStep(smallChange);
    setPageStep(largeChange);
}

bool ScrollBar::setValueChecked(int v) {
    if (v < minimum() || v > maximum()) return false;
    setValue(v);
    return true;
}

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Click();
    });
}

void ListBox::addItem(const QString& text) { QListWidget::addItem(text); }

void ListBox::setListIndex(int i) {
    if (i < 0) {
        const QSignalBlocker block(this);
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(i);
}

QString ListBox::list(int i) const {
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

void ListBox::clearList() {
    const QSignalBlocker block(this);
    clear();
}

void ListBox::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) emit Click();
    });
}

void ComboBox::addEntry(const QString& text) {
    const QSignalBlocker block(this);
    const int before = currentIndex();
    addItem(text);
    setCurrentIndex(before);
}

void ComboBox::setListIndex(int i) {
    if (i < 0) {
        const QSignalBlocker block(this);
        setCurrentIndex(-1);
        return;
    }
    setCurrentIndex(i);
}

void ComboBox::clearList() {
    const QSignalBlocker block(this);
    clear();
}

OptionButton::OptionButton(const QString& caption, QWidget* parent, const QString& name)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit Click();
    });
}

void OptionButton::setValue(bool v) {
    if (v) {
        setChecked(true);
        return;
    }
    // An exclusive button refuses to be cleared directly.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent, const QString& name)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    connect(this, &QCheckBox::stateChanged, this, [this] { emit Click(); });
}

int CheckBox::value() const {
    switch (checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
    }
}

void CheckBox::setValue(int v) {
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

Label::Label(const QString& caption, QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

void Label::setCaption(const QString& text) { setText(lineBreaks(text)); }

void Label::setBackColor(uint32_t c) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(c));
    setPalette(pal);
}

void Label::setTransparent() { setAutoFillBackground(false); }

void Label::setForeColor(uint32_t c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, vbColor(c));
    setPalette(pal);
}

void Label::setBorder(bool on) {
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    // A single border is a black line whatever the colour of the caption: white text on a
    // coloured label keeps its frame.
    if (frameShape() == QFrame::Box) {
        QPainter p(this);
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

namespace {
Label* styledLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   uint32_t back) {
    auto* l = new Label(QString(), parent, name);
    placeTw(l, left, top, width, height);
    l->setBackColor(back);
    l->setBorder(true);
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    return l;
}
}  // namespace

Label* inputLabel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    return styledLabel(parent, name, left, top, width, height, kEingabeGrau);
}

Label* computedLabel(QWidget* parent, const QString& name, int left, int top, int width,
                     int height) {
    return styledLabel(parent, name, left, top, width, height, kErgebnisGelb);
}

}  // namespace kelo
