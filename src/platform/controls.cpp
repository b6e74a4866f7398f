/*
 * Wraps Qt controls so that each one reports a single Click or Change signal, and so that code
 * which clears a selection or a list does it with signals blocked, so no handler runs. Free
 * functions measure a label's text: where its widest line ends, and the height a framed, wrapping
 * label needs. A private watcher uses that measure to push a widget to the right of a caption
 * again each time a watched widget is moved, shown, resized, changes its font or requests a
 * layout. One application-wide event filter, built on the first call of enterPressesFocusedButton,
 * turns Enter on a focused non-default push button into a click. The two label styles share one
 * helper that places, colours, frames and aligns the label.
 */
#include "platform/controls.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>

#include "platform/units.h"

namespace kelo {

QString lineBreaks(const QString& caption) {
    QString s = caption;
    // CR LF is replaced first so that each pair becomes one LF: "a\r\nb" gives "a\nb", whereas
    // replacing lone CRs first would give "a\n\nb".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

namespace {
class EnterAufKnopf : public QObject {
public:
    // Returning true swallows the key press, so the button does not handle Enter a second time.
    // Returning false leaves every other event and every other widget to Qt as usual.
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* b = qobject_cast<QPushButton*>(obj);
        if (!b || b->autoDefault() || b->isDefault() || !b->isEnabled()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // The keypad flag is masked out so that the keypad's Enter counts as plain Enter; any
        // other modifier, for example Shift+Enter, passes through untouched.
        if (!enter || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        b->click();
        return true;
    }
};
}  // namespace

void enterPressesFocusedButton() {
    // The function-local static builds and installs the filter only on the first call; later calls
    // do nothing. The filter is given no parent.
    static EnterAufKnopf* filter = [] {
        auto* f = new EnterAufKnopf;
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent, const QString& name)
    : QScrollBar(o, parent) {
    setObjectName(name);
    // Qt's scroll bars keep out of the focus chain; these take part in it as every other
    // control of the windows does.
    setFocusPolicy(Qt::StrongFocus);
    // valueChanged is emitted only when the value differs, whoever sets it.
    connect(this, &QScrollBar::valueChanged, this, [this] { emit Change(); });
}

void ScrollBar::keyPressEvent(QKeyEvent* e) {
    // Qt's own mapping turns the horizontal arrows round for scroll bars.
    SliderAction a = SliderNoAction;
    // The keys listed here trigger their slider action directly and accept the event, so the base
    // class never sees them; any other key goes to QScrollBar unchanged.
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: a = SliderSingleStepSub; break;
        case Qt::Key_Right:
        case Qt::Key_Down: a = SliderSingleStepAdd; break;
        case Qt::Key_PageUp: a = SliderPageStepSub; break;
        case Qt::Key_PageDown: a = SliderPageStepAdd; break;
        case Qt::Key_Home: a = SliderToMinimum; break;
        case Qt::Key_End: a = SliderToMaximum; break;
        default: QScrollBar::keyPressEvent(e); return;
    }
    // triggerAction moves the value by the step set in setup and clamps it to the range. At Min,
    // Left leaves the value as it is, so no Change follows.
    triggerAction(a);
    e->accept();
}

void ScrollBar::wheelEvent(QWheelEvent* e) {
    // Focus is taken before the base class scrolls, so a Change emitted by that scroll already
    // finds the bar focused.
    if (isEnabled()) setFocus(Qt::MouseFocusReason);
    QScrollBar::wheelEvent(e);
}

void ScrollBar::paintEvent(QPaintEvent* e) {
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    QStyleOptionFocusRect fokus;
    fokus.initFrom(this);
    // The frame is the thumb's rectangle shrunk by 2 pixels on every side: a thumb at 0,20 of size
    // 17x40 gives a frame at 2,22 of size 13x36, drawn over what the base class painted.
    fokus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this)
                     .adjusted(2, 2, -2, -2);
    fokus.backgroundColor = palette().color(QPalette::Button);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &p, this);
}

void ScrollBar::setup(int min, int max, int smallChange, int largeChange) {
    // setRange clamps the current value into min..max, which can emit Change before the steps are
    // set.
    setRange(min, max);
    setSingleStep(smallChange);
    setPageStep(largeChange);
}

bool ScrollBar::setValueChecked(int v) {
    // With Min 0 and Max 100, 150 returns false and leaves the value alone; 50 sets it and emits
    // Change only if the value was not already 50.
    if (v < minimum() || v > maximum()) return false;
    setValue(v);
    return true;
}

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // currentRowChanged delivers -1 when the list is emptied or its selection is cleared; that
    // case is filtered out.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Click();
    });
}

// This declaration hides QListWidget's other addItem overloads for callers that go through
// ListBox.
void ListBox::addItem(const QString& text) { QListWidget::addItem(text); }

void ListBox::setListIndex(int i) {
    // -1 clears the current row and the selection with signals blocked, so no handler runs. Any
    // other index goes through setCurrentRow and runs Click if the row changes.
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
    // An index out of range gives an empty string.
    return it ? it->text() : QString();
}

void ListBox::clearList() {
    // The blocker silences every signal this widget emits during clear, not just the one the Click
    // lambda already ignores.
    const QSignalBlocker block(this);
    clear();
}

void ListBox::focusInEvent(QFocusEvent* e) {
    // The call goes straight to QAbstractScrollArea and skips QAbstractItemView's own focus-in
    // step; the viewport is repainted so that the focus drawing shows.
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
    // The current index is saved and put back with signals blocked. Adding the first entry to an
    // empty combo box makes it current; the restore turns that back to -1 without running Click.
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

int ComboBox::breitesterEintrag(const QFont& f) const {
    const QFontMetrics fm(f);
    int b = 0;
    // The width is measured in pixels with blanks at both ends ignored; an empty list gives 0.
    for (int i = 0; i < count(); ++i) b = std::max(b, fm.horizontalAdvance(itemText(i).trimmed()));
    return b;
}

void ComboBox::eintraegeEinpassen() {
    // The full font is captured only on the first call, so a later call starts again from the
    // original size and not from the already reduced one.
    if (!eingepasst_) volleSchrift_ = font();
    eingepasst_ = true;
    // Where the style draws the chosen entry: the field beside the arrow, one pixel in.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const int feld =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() - 2;
    QFont f = volleSchrift_;
    // A font given in points reports pixelSize -1, so the pixel size actually in use is asked of
    // QFontInfo. The loop then goes down one pixel at a time and never below 6: starting at 13
    // with a field 80 wide, it tries 12, 11 and so on until the widest entry measures at most 80.
    int groesse = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    while (groesse > 6 && breitesterEintrag(f) > feld) f.setPixelSize(--groesse);
    setFont(f);
    // Each present entry gets the full font as its FontRole, so the opened list draws it at full
    // size while the field uses the shrunk font. Entries added after the call do not get it.
    for (int i = 0; i < count(); ++i) setItemData(i, volleSchrift_, Qt::FontRole);
}

void ComboBox::showPopup() {
    // The base class opens the popup first. Its window is then only ever widened, never narrowed.
    QComboBox::showPopup();
    if (!eingepasst_) return;
    // Qt makes the opened list as wide as a list box whose field holds every entry, measured
    // in the field's font: the entries are in the full size, so it takes that measure.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const int noetig =
        style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(breitesterEintrag(volleSchrift_), 0), this).width();
    QWidget* fenster = view()->window();
    if (fenster->width() < noetig) fenster->resize(noetig, fenster->height());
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
    // Auto-exclusivity is off only for the clear and is restored straight after. toggled(false)
    // runs no handler because the lambda reacts only to true.
    setChecked(false);
    setAutoExclusive(true);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent, const QString& name)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    // stateChanged fires for every change of state, including to unchecked and to greyed.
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
    // Any value other than 1 or 2 counts as unchecked, so 5 gives 0. Tristate is switched on for 2
    // and left as it is for every other value.
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

Label::Label(const QString& caption, QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    // Plain text shows markup-like captions as written. The caption goes through setCaption so
    // that its line breaks are normalised.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

void Label::setCaption(const QString& text) { setText(lineBreaks(text)); }

void Label::setBackColor(uint32_t c) {
    // Without autoFillBackground the Window colour of the palette is not painted behind the label.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColor(c));
    setPalette(pal);
}

// Only the fill is switched off; the colour stays in the palette, so a later setBackColor paints
// it again.
void Label::setTransparent() { setAutoFillBackground(false); }

void Label::setForeColor(uint32_t c) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, vbColor(c));
    setPalette(pal);
}

void Label::setBorder(bool on) {
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    // The line width is reset to 1 in both cases.
    setLineWidth(1);
}

void Label::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    // A single border is a black line whatever the colour of the caption: white text on a
    // coloured label keeps its frame.
    if (frameShape() == QFrame::Box) {
        QPainter p(this);
        p.setPen(QColor(0, 0, 0));
        // The rectangle is shrunk by one on the right and bottom so that a 1-pixel pen stays
        // inside: on a 100x20 label it covers pixels 0..99 and 0..19.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // Click runs only when the button is released inside the label; a press dragged off the label
    // and released outside runs nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

int beschriftungsEnde(const QLabel* l) {
    const QRect cr = l->contentsRect();
    const int flags = static_cast<int>(QStyle::visualAlignment(l->layoutDirection(), l->alignment())) |
                      (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics fm = l->fontMetrics();
    QString text = l->text();
    // Blanks at the end show nothing.
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    // The text is laid out in the contents rectangle with the label's visual alignment and
    // wrapping. Adding the label's x gives the parent's coordinates, and +1 turns the inclusive
    // right edge into the first pixel after the text: a label at x 40 whose text ends at its pixel
    // 59 gives 100.
    return l->x() + fm.boundingRect(cr, flags, text).right() + 1;
}

int textHoehe(const QLabel* l) {
    const QFontMetrics fm = l->fontMetrics();
    const int rand = l->frameWidth();
    // A framed label without an indent of its own keeps half an "x" before its text, on the
    // side it is aligned to and above it.
    const int einzug = l->indent() >= 0 ? l->indent() : (rand > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    const int breite = l->width() - 2 * rand - 2 * l->margin() - ((a & (Qt::AlignLeft | Qt::AlignRight)) ? einzug : 0);
    const int zeilen =
        fm.boundingRect(QRect(0, 0, std::max(breite, 1), 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l->text())
            .height();
    return 2 * rand + 2 * l->margin() + einzug + zeilen + 1;
}

namespace {

// The watcher of one follower: it remembers the place the follower is given and moves it
// behind the caption when the caption's text would reach it.
class BeschriftungsFolger : public QObject {
public:
    // The watcher is parented to the follower and is deleted with it. The caption is held through
    // a QPointer, so a deleted caption stops any further placing.
    BeschriftungsFolger(QWidget* folger, QLabel* beschriftung, int abstand)
        : QObject(folger),
          folger_(folger),
          beschriftung_(beschriftung),
          abstand_(abstand),
          gegeben_(folger->x()),
          gesetzt_(folger->x()) {
        folger->installEventFilter(this);
        beschriftung->installEventFilter(this);
        // The parent is watched too, so its resizes and layout requests also re-place the
        // follower.
        if (QWidget* p = folger->parentWidget()) p->installEventFilter(this);
        platzieren();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::LayoutRequest:  // a caption's text changed while shown
                platzieren();
                break;
            default: break;
        }
        // Returning false lets every watched event still reach its widget.
        return false;
    }

private:
    void platzieren() {
        if (beschriftung_.isNull()) return;
        // A place this watcher did not set was given from outside; a hidden widget reports
        // its moves only when shown, so the place itself tells.
        if (folger_->x() != gesetzt_) gegeben_ = folger_->x();
        // The follower is given 120, the caption ends at 130 and abstand is 6, so it goes to 136;
        // if the caption later ends at 100, it returns to 120.
        gesetzt_ = std::max(gegeben_, beschriftungsEnde(beschriftung_) + abstand_);
        // The move sends a Move event back into this filter. There x already equals gesetzt_, so
        // the given place is kept and the same place is computed again, which ends the chain.
        if (gesetzt_ != folger_->x()) folger_->move(gesetzt_, folger_->y());
    }

    QWidget* folger_;
    QPointer<QLabel> beschriftung_;
    int abstand_;
    int gegeben_;
    int gesetzt_;
};

}  // namespace

void hinterBeschriftung(QWidget* folger, QLabel* beschriftung, int abstand) {
    // The watcher lives through its parent, the follower, so nothing is returned or kept.
    new BeschriftungsFolger(folger, beschriftung, abstand);
}

namespace {
Label* styledLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   uint32_t back) {
    // The label starts with an empty caption in a fixed font, right-aligned on one line and
    // centred vertically; only the background colour differs between the two public helpers.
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
