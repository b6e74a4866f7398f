// Controls whose handlers run as the windows expect: a handler runs when code sets a value
// exactly as when the user does, nested inside the setting call.
//  - ScrollBar: Change only when the value really changes (also while the thumb is dragged).
//    It takes the focus by Tab, by a click and by the mouse wheel, and moves with the arrow
//    keys by its small step and with Page Up / Page Down by its large step.
//  - ListBox, ComboBox: Click when the selected index changes to an entry; clearing the
//    selection (index -1) runs no handler.
//  - OptionButton: Click when it becomes selected; it can also be cleared from code.
//  - CheckBox: Click whenever its value changes.
//  - Push buttons: the focused one takes Enter as it takes Space (enterPressesFocusedButton).
// Every control takes its design name as objectName ("Option_Dachfirst(1)").
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>

namespace kelo {

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation o, QWidget* parent, const QString& name);
    // Design properties: Min, Max, SmallChange, LargeChange.
    void setup(int min, int max, int smallChange, int largeChange);
    // Sets the value only when it lies within Min..Max; returns false (value unchanged)
    // otherwise, where the plain setValue would clamp.
    bool setValueChecked(int v);
signals:
    void Change();

protected:
    // Left and Up take the small step away, Right and Down add it; Page Up and Page Down
    // take away or add the large step; Home and End go to Min and Max.
    void keyPressEvent(QKeyEvent* e) override;
    // A turn of the wheel is a user's move like a click: the bar takes the focus first, so
    // that rules which tell a user's move by the focus see it.
    void wheelEvent(QWheelEvent* e) override;
    // The bar that holds the focus marks its thumb as the style marks a focused control (in
    // this style once the keyboard has moved the focus), so that a keyboard user sees which
    // bar the arrow keys move.
    void paintEvent(QPaintEvent* e) override;
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name);
    void addItem(const QString& text);
    int listIndex() const { return currentRow(); }
    void setListIndex(int i);
    int listCount() const { return count(); }
    QString list(int i) const;
    void clearList();
signals:
    void Click();

protected:
    // Taking the focus must not select the first entry.
    void focusInEvent(QFocusEvent* e) override;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name);
    // Adding entries never selects one.
    void addEntry(const QString& text);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int i);
    int listCount() const { return count(); }
    void clearList();
    // For a list narrower than its longest entry: its field shows the entries in the largest
    // smaller size at which every one fits whole, while the opened list keeps the full size and
    // is as wide as its entries need. Call it after filling the list.
    void eintraegeEinpassen();
    void showPopup() override;
signals:
    void Click();

private:
    int breitesterEintrag(const QFont& f) const;
    QFont volleSchrift_;
    bool eingepasst_ = false;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent, const QString& name);
    bool value() const { return isChecked(); }
    // Selecting runs Click (the other options of the same container are cleared); clearing
    // is allowed even when it leaves no option of the group selected and runs no handler.
    void setValue(bool v);
signals:
    void Click();
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent, const QString& name);
    // 0 unchecked, 1 checked, 2 greyed.
    int value() const;
    void setValue(int v);
signals:
    void Click();
};

// A caption label: plain text, optional border, background and alignment as in the designs.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent, const QString& name);
    void setCaption(const QString& text);
    QString caption() const { return text(); }
    void setBackColor(uint32_t c);
    void setTransparent();
    void setForeColor(uint32_t c);
    void setBorder(bool on);
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// The two display styles of the input windows: a light grey box with a border for a shown
// input value, a light yellow box with a border for a computed value.
Label* inputLabel(QWidget* parent, const QString& name, int left, int top, int width, int height);
Label* computedLabel(QWidget* parent, const QString& name, int left, int top, int width,
                     int height);

// Keeps `folger` (a picture, an index) right after the text of `beschriftung`, a label of the
// same container: its left edge is the larger of the place it is given and the end of the
// caption's text, measured in the caption's font, plus `abstand` pixels. The place it is
// given is the one it has now, or the one a later move gives it (another language's
// layout); the measure is taken again whenever one of the two is moved or shown, or the
// caption's font changes.
void hinterBeschriftung(QWidget* folger, QLabel* beschriftung, int abstand);
// The end of a label's text, in its container's pixels: where the widest line ends.
int beschriftungsEnde(const QLabel* beschriftung);
// The height a framed label that wraps its caption needs to show it whole in the font in
// use: its border, the indent it keeps above its text, its lines as it breaks them, and one
// blank row between the last line's lowest letters and the border.
int textHoehe(const QLabel* beschriftung);

// Captions may hold CR, LF or CR LF as line breaks; widgets break lines at LF only.
QString lineBreaks(const QString& caption);

// From the first call on, Enter (also the keypad's) with no other modifier presses the push
// button that holds the focus, whatever its window: the windows' buttons are built without
// Qt's auto-default, which would otherwise make the last focused button the window's default
// for Enter pressed anywhere in it. Buttons that are auto-default or default keep Qt's own
// handling (message boxes and file dialogs); Enter elsewhere in a window still goes to its
// default button, if it has one, and Escape is not touched.
void enterPressesFocusedButton();

}  // namespace kelo
