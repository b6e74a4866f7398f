// The platform layer: drawing on picture boxes, handler semantics of the controls, the
// dialog fake and the busy guards.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/busy.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/units.h"
#include "shell/englisch.h"

using namespace kelo;

namespace {
constexpr uint32_t kRot = 0x000000FF, kGruen = 0x0000FF00, kWeissF = 0x00FFFFFF;

// Creates a borderless picture box owned by owner, which deletes it with itself, and clears it
// with cls so that every pixel starts in the background colour. The tests below read that colour
// back as kWeissF.
PictureBox* leereBox(QWidget& owner, int w = 40, int h = 30) {
    auto* p = new PictureBox(&owner, QStringLiteral("Bild"));
    p->setBorder(PictureBox::Border::None);
    p->resize(w, h);
    p->cls();
    return p;
}
}  // namespace

// Colours are stored with red in the low byte and blue in the high byte, so 0x000000FF is red.
// vbValue packs them the same way: (0x12, 0x34, 0x56) becomes 0x00563412. tw turns twips into
// pixels at 15 twips per pixel: 375 / 15 = 25 and 885 / 15 = 59.
TEST(PictureBox, ColoursAreBgrValues) {
    EXPECT_EQ(vbColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(vbColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(vbValue(QColor(0x12, 0x34, 0x56)), 0x00563412u);
    EXPECT_EQ(tw(375), 25);
    EXPECT_EQ(tw(885), 59);
}

// The line from (2,5) to (10,5) sets x = 2 through 9 only. Pixel 10 and pixel 1 stay white, and
// currentX ends on the end point, 10, not on the last pixel drawn.
TEST(PictureBox, LineLeavesOutItsLastPixelAndMovesThePosition) {
    QWidget owner;
    PictureBox* p = leereBox(owner);
    p->line(2, 5, 10, 5, kRot);
    for (int x = 2; x < 10; ++x) EXPECT_EQ(p->point(x, 5), kRot) << x;
    EXPECT_EQ(p->point(10, 5), kWeissF);
    EXPECT_EQ(p->point(1, 5), kWeissF);
    EXPECT_EQ(p->currentX, 10);
    // Diagonal and backwards: the first pixel is set, the last not.
    p->line(8, 8, 3, 3, kGruen);
    // The line from (8,8) to (3,3) sets its start and the pixels in between, such as (4,4), but
    // not its end (3,3).
    EXPECT_EQ(p->point(8, 8), kGruen);
    EXPECT_EQ(p->point(4, 4), kGruen);
    EXPECT_EQ(p->point(3, 3), kWeissF);
}

// The outline box takes both corner pixels and leaves (5,4) inside it untouched. boxFilled sorts
// its corners itself: (20,10) and (12,14) fill x 12..20 and y 10..14, so x = 21 stays white.
TEST(PictureBox, BoxesIncludeBothCorners) {
    QWidget owner;
    PictureBox* p = leereBox(owner);
    p->box(2, 2, 8, 6, kRot);
    EXPECT_EQ(p->point(2, 2), kRot);
    EXPECT_EQ(p->point(8, 6), kRot);
    EXPECT_EQ(p->point(5, 4), kWeissF);  // outline only
    p->boxFilled(20, 10, 12, 14, kGruen);  // corners in any order
    EXPECT_EQ(p->point(12, 10), kGruen);
    EXPECT_EQ(p->point(20, 14), kGruen);
    EXPECT_EQ(p->point(16, 12), kGruen);
    EXPECT_EQ(p->point(21, 12), kWeissF);
}

// With the default fill style a circle is only an outline: the centre (10,10) stays white and the
// rim pixel at 10 + 6 = 16 is red. Once Solid is set, the inside takes fillColor.
TEST(PictureBox, CirclesAndPiesFillOnlyWithSolidFillStyle) {
    QWidget owner;
    PictureBox* p = leereBox(owner, 60, 30);
    p->circle(10, 10, 6, kRot);
    EXPECT_EQ(p->point(10, 10), kWeissF);
    EXPECT_EQ(p->point(16, 10), kRot);
    p->fillStyle = PictureBox::Solid;
    p->fillColor = kGruen;
    p->circle(40, 10, 6, kRot);
    EXPECT_EQ(p->point(40, 10), kGruen);
    // cls clears the pixels but keeps fillStyle and fillColor, which is why the pie below still
    // fills green.
    p->cls();
    // A quarter pie from 0 to pi/2 covers the upper right quadrant only.
    p->pie(30, 15, 10, 0, M_PI / 2, kRot);
    // Relative to the centre (30,15), (34,11) lies right of and above it, inside the quarter.
    // (26,19) lies left of and below it, outside.
    EXPECT_EQ(p->point(34, 11), kGruen);
    EXPECT_EQ(p->point(26, 19), kWeissF);
}

// A fuel picture of no quantity draws circles of radius 0: nothing is drawn, the position moves.
TEST(PictureBox, CircleWithoutRadiusDrawsNothing) {
    // The solid fill is switched on so the test would also see a filled dot. The image must stay
    // the same while currentX and currentY still move to the centre (12,14).
    QWidget owner;
    PictureBox* p = leereBox(owner, 30, 30);
    p->fillStyle = PictureBox::Solid;
    p->fillColor = kGruen;
    const QImage vorher = p->image();
    p->circle(12, 14, 0, kRot);
    p->pie(12, 14, 0, 0, M_PI, kRot);
    EXPECT_EQ(p->image(), vorher);
    EXPECT_EQ(p->currentX, 12);
    EXPECT_EQ(p->currentY, 14);
}

// point answers -1 for any coordinate outside the box, both for x = -1 and for x = 100, the first
// column past a width of 100.
TEST(PictureBox, PixelsTextAndClear) {
    QWidget owner;
    PictureBox* p = leereBox(owner, 100, 60);
    p->pset(3, 4, kRot);
    EXPECT_EQ(p->point(3, 4), kRot);
    EXPECT_EQ(p->point(-1, 0), -1);
    EXPECT_EQ(p->point(100, 0), -1);
    // setBackColor repaints the whole box, so the red pixel at (3,4) now reads the new grey.
    p->setBackColor(0x00C0C0C0);
    EXPECT_EQ(p->point(3, 4), 0x00C0C0C0);
    const double h = p->textHeight();
    EXPECT_GT(p->textWidth(QStringLiteral("WWW")), p->textWidth(QStringLiteral("W")));
    p->currentX = 5;
    // print with false leaves the cursor on the line: currentX advances from 5 by the text's
    // width.
    p->print(QStringLiteral("Ab"), false);
    EXPECT_DOUBLE_EQ(p->currentX, 5 + p->textWidth(QStringLiteral("Ab")));
    // print with its default ends the line: currentX goes back to 0 and currentY grows by one text
    // height.
    p->print(QStringLiteral("Ab"));
    EXPECT_EQ(p->currentX, 0);
    EXPECT_DOUBLE_EQ(p->currentY, h);
    // Some pixel in columns 5..19 of the first text row must differ from the grey ground, which
    // proves the text was actually drawn.
    bool inked = false;
    for (int x = 5; x < 20 && !inked; ++x)
        for (int y = 0; y < h; ++y) inked = inked || p->point(x, y) != 0x00C0C0C0;
    EXPECT_TRUE(inked);
    // cls also sends the print position back to the top.
    p->cls();
    EXPECT_EQ(p->currentY, 0);
}

// Change fires only when the value really changes: setting 20 twice counts once. setValueChecked
// refuses 151, above the maximum of 150, returns false and leaves the value at 20.
TEST(Controls, ScrollBarChangeRunsOnlyOnARealChange) {
    ScrollBar sb(Qt::Horizontal, nullptr, QStringLiteral("l_sb"));
    sb.setup(0, 150, 1, 10);
    int changes = 0;
    QObject::connect(&sb, &ScrollBar::Change, [&] { ++changes; });
    sb.setValue(20);
    EXPECT_EQ(changes, 1);
    sb.setValue(20);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(sb.setValueChecked(151));
    EXPECT_EQ(sb.value(), 20);
    EXPECT_TRUE(sb.setValueChecked(150));
    EXPECT_EQ(changes, 2);
    // Narrowing the range to 0..100 clamps the value from 150 to 100, and that clamping counts as
    // a third Change.
    sb.setup(0, 100, 1, 10);  // the range cuts the value: that is a change too
    EXPECT_EQ(sb.value(), 100);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(sb.objectName(), QStringLiteral("l_sb"));
}

// Handlers run synchronously inside the call that sets the value. a's handler sets b, and b's
// handler logs before a's handler finishes, so the order is a begin, b, a end.
TEST(Controls, HandlersRunNestedInsideTheSettingCall) {
    ScrollBar a(Qt::Horizontal, nullptr, QStringLiteral("a")), b(Qt::Horizontal, nullptr, QStringLiteral("b"));
    a.setup(0, 10, 1, 1);
    b.setup(0, 10, 1, 1);
    std::vector<QString> log;
    QObject::connect(&a, &ScrollBar::Change, [&] {
        log.push_back(QStringLiteral("a begin"));
        b.setValue(a.value());
        log.push_back(QStringLiteral("a end"));
    });
    QObject::connect(&b, &ScrollBar::Change, [&] { log.push_back(QStringLiteral("b")); });
    a.setValue(3);
    EXPECT_EQ(log, (std::vector<QString>{"a begin", "b", "a end"}));
}

// Filling either list leaves the index at -1 and raises no Click. Setting index 1 clicks once, and
// setting it again does not.
TEST(Controls, ListsClickOnIndexChangesButNotOnClearing) {
    ListBox lb(nullptr, QStringLiteral("Liste"));
    ComboBox cb(nullptr, QStringLiteral("Kombi"));
    int lc = 0, cc = 0;
    QObject::connect(&lb, &ListBox::Click, [&] { ++lc; });
    QObject::connect(&cb, &ComboBox::Click, [&] { ++cc; });
    for (const char* s : {"schwer", "mittel", "leicht"}) {
        lb.addItem(QString::fromUtf8(s));
        cb.addEntry(QString::fromUtf8(s));
    }
    EXPECT_EQ(lb.listIndex(), -1);
    EXPECT_EQ(cb.listIndex(), -1);  // adding entries selects none
    EXPECT_EQ(cc, 0);
    lb.setListIndex(1);
    cb.setListIndex(1);
    EXPECT_EQ(lc, 1);
    EXPECT_EQ(cc, 1);
    lb.setListIndex(1);
    cb.setListIndex(1);
    EXPECT_EQ(lc, 1);
    EXPECT_EQ(cc, 1);
    // For the combo box, deselecting with -1 raises no Click. For the list box, the deselection,
    // the selection of 2 and clearList together raise lc by exactly one.
    lb.setListIndex(-1);
    cb.setListIndex(-1);
    EXPECT_EQ(lb.listIndex(), -1);
    EXPECT_EQ(cb.listIndex(), -1);
    lb.setListIndex(2);
    lb.clearList();
    EXPECT_EQ(lc, 2);
    EXPECT_EQ(cc, 1);
    // Clearing the list box leaves the separate combo box with its three entries.
    EXPECT_EQ(cb.listCount(), 3);
}

// Both option buttons share the parent frame, so selecting o2 clears o1. Only the button that
// becomes selected gets a Click, and setting an already selected button again gives none.
TEST(Controls, OptionButtonsClickWhenSelectedAndCanAllBeCleared) {
    QWidget frame;
    OptionButton o1(QStringLiteral("kein"), &frame, QStringLiteral("Waermebruecken_opt(1)"));
    OptionButton o2(QStringLiteral("pauschal"), &frame, QStringLiteral("Waermebruecken_opt(2)"));
    int c1 = 0, c2 = 0;
    QObject::connect(&o1, &OptionButton::Click, [&] { ++c1; });
    QObject::connect(&o2, &OptionButton::Click, [&] { ++c2; });
    o1.setValue(true);
    EXPECT_EQ(c1, 1);
    o1.setValue(true);
    EXPECT_EQ(c1, 1);
    o2.setValue(true);
    EXPECT_EQ(c2, 1);
    EXPECT_FALSE(o1.value());
    // Setting the selected button to false leaves the group with none selected and raises no
    // Click.
    o2.setValue(false);
    EXPECT_FALSE(o1.value());
    EXPECT_FALSE(o2.value());
    EXPECT_EQ(c1 + c2, 2);
    o2.click();  // the user's click selects it again
    EXPECT_EQ(c2, 2);
}

// The check box value is an integer. Click fires on each change, from 0 to 1 and from 1 back to 0,
// but not when 1 is set again.
TEST(Controls, CheckBoxClicksOnEveryValueChange) {
    CheckBox cb(QStringLiteral("Dach"), nullptr, QStringLiteral("Check_Dachgeschoss"));
    int clicks = 0;
    QObject::connect(&cb, &CheckBox::Click, [&] { ++clicks; });
    cb.setValue(1);
    cb.setValue(1);
    EXPECT_EQ(clicks, 1);
    cb.setValue(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(cb.value(), 0);
}

// The positions are given in twips: 300 becomes y = 20, 900 becomes a width of 60 and 255 a height
// of 17 pixels. Input and computed labels differ only in their background colour.
TEST(Controls, DisplayLabelsHaveTheirColours) {
    QWidget w;
    Label* in = inputLabel(&w, QStringLiteral("l_anz"), 0, 0, 900, 255);
    Label* out = computedLabel(&w, QStringLiteral("v_geb_anz"), 0, 300, 900, 255);
    EXPECT_EQ(in->palette().color(QPalette::Window), vbColor(kEingabeGrau));
    EXPECT_EQ(out->palette().color(QPalette::Window), vbColor(kErgebnisGelb));
    EXPECT_EQ(out->geometry(), QRect(0, 20, 60, 17));
    // setCaption turns a carriage return into a line feed for display.
    in->setCaption(QStringLiteral("a\rb"));
    EXPECT_EQ(in->text(), QStringLiteral("a\nb"));
}

// The scripted answers are used up in order. With the script empty, the YesNoCancel box returns
// Cancel and the YesNo box returns No.
TEST(Dialogs, FakeRecordsCallsAndAnswersFromItsScript) {
    FakeDialogs d;
    d.messageAnswers = {MsgResult::Yes};
    EXPECT_EQ(d.messageBox(QStringLiteral("Frage"), MsgButtons::YesNoCancel, MsgIcon::Exclamation), MsgResult::Yes);
    EXPECT_EQ(d.messageBox(QStringLiteral("Frage"), MsgButtons::YesNoCancel), MsgResult::Cancel);
    EXPECT_EQ(d.messageBox(QStringLiteral("Frage"), MsgButtons::YesNo, MsgIcon::None, QStringLiteral("T"), true),
              MsgResult::No);
    ASSERT_EQ(d.messages().size(), 3u);
    // Without a title of its own, a message is titled "KELOmira". The fifth argument is recorded
    // as secondDefault.
    EXPECT_EQ(d.messages()[0].title, QStringLiteral("KELOmira"));
    EXPECT_EQ(d.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(d.messages()[2].title, QStringLiteral("T"));
    EXPECT_TRUE(d.messages()[2].secondDefault);
    // A nullopt answer stands for a cancelled file dialog. Once the answers are used up, openFile
    // also returns nullopt.
    d.fileAnswers = {QStringLiteral("/tmp/a.kmo"), std::nullopt};
    EXPECT_EQ(d.openFile({}).value_or(QString()), QStringLiteral("/tmp/a.kmo"));
    EXPECT_FALSE(d.saveFile({}).has_value());
    EXPECT_FALSE(d.openFile({}).has_value());
    // The input box returns an empty string here, even though "x" is passed as its default.
    EXPECT_EQ(d.inputBox(QStringLiteral("Name"), QStringLiteral("T"), QStringLiteral("x")), QString());
}

// The filter is read as pairs of description|pattern. A description that already lists its
// patterns is kept as it is. Otherwise the patterns are added in parentheses, with ';' turned into
// spaces. An empty filter gives an empty list.
TEST(Dialogs, FileFiltersBecomeNameFilters) {
    EXPECT_EQ(fileFilters(QStringLiteral("Alle Dateien (*.*)|*.*|KELO Dateien (*.kmo)|*.kmo")),
              (QStringList{"Alle Dateien (*.*)", "KELO Dateien (*.kmo)"}));
    EXPECT_EQ(fileFilters(QStringLiteral("Texte|*.txt;*.dat")), (QStringList{"Texte (*.txt *.dat)"}));
    EXPECT_TRUE(fileFilters(QString()).isEmpty());
}

// Laden sets m.laden to -1. Only the outermost guard restores 0 when it ends, so an inner guard
// never clears the flag while the outer one still holds it.
TEST(Busy, LadenGuardsNestAndRestore) {
    Model m;
    {
        Laden outer(m);
        EXPECT_EQ(m.laden, -1);
        {
            Laden inner(m);
            EXPECT_EQ(m.laden, -1);
        }
        EXPECT_EQ(m.laden, -1);  // the inner guard leaves the outer's flag set
    }
    EXPECT_EQ(m.laden, 0);
}

// After the inner guard ends, the wait cursor must still be overridden. After the outer guard
// ends, no override cursor is left.
TEST(Busy, CursorGuardsNest) {
    {
        BusyCursor a;
        {
            BusyCursor b;
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Text blocks are chosen by the window's objectName. Each entry names a control by its objectName,
// or by frame/control for a nested one. A Haken entry of "1" checks the control, and a Titel entry
// with an empty name sets the window title.
TEST(EnglishCaptions, BlockSetsCaptionsChecksAndReportsMissingControls) {
    QWidget frm;
    frm.setObjectName(QStringLiteral("Testfenster"));
    auto* l = new Label(QStringLiteral("Länge"), &frm, QStringLiteral("Label1"));
    auto* frame = new QWidget(&frm);
    frame->setObjectName(QStringLiteral("Frame_Sued"));
    auto* inner = new Label(QStringLiteral("Anteil"), frame, QStringLiteral("Label5"));
    auto* o = new OptionButton(QStringLiteral("ja"), &frm, QStringLiteral("Option_Dachfirst(1)"));
    EnglischeTexte t;
    // The block is built from the model, so a caption can quote model data such as the short name
    // of month 5.
    t.add(QStringLiteral("Testfenster"), [](const Model& m) {
        return Beschriftungen{{"Label1", "length\rin m"},
                              {"Frame_Sued/Label5", QString::fromStdString(m.Monate(5).Kurzname)},
                              {"Option_Dachfirst(1)", "yes"},
                              {"Option_Dachfirst(1)", "1", Beschriftung::Haken},
                              {"", "Test window", Beschriftung::Titel},
                              {"Fehlt", "x"}};
    });
    Model m;
    m.Monate(5).Kurzname = "May";
    // apply returns the names it could not find, here only "Fehlt". A carriage return in a caption
    // becomes a line feed.
    EXPECT_EQ(t.apply(&frm, m), QStringList{QStringLiteral("Fehlt")});
    EXPECT_EQ(l->text(), QStringLiteral("length\nin m"));
    EXPECT_EQ(inner->text(), QStringLiteral("May"));
    EXPECT_EQ(o->text(), QStringLiteral("yes"));
    EXPECT_TRUE(o->isChecked());
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Test window"));
    // A window without a block stays as it is.
    QWidget other;
    other.setObjectName(QStringLiteral("Sprachwahl"));
    // A window with no registered block is left untouched and reports no missing controls.
    EXPECT_TRUE(t.apply(&other, m).isEmpty());
}

TEST(Form, KeyPreviewDecidesWhetherF1WinsOverAFocusedControl) {
    QWidget top;
    // Both forms are children of top. Only preview gets keyPreview, so it sees keys before its
    // focused child.
    Form preview(&top, QStringLiteral("E_Test")), plain(&top, QStringLiteral("A_Test"));
    preview.keyPreview = true;
    int helpPreview = 0, helpPlain = 0;
    preview.helpKey = [&] { ++helpPreview; };
    plain.helpKey = [&] { ++helpPlain; };
    auto* b1 = new QPushButton(QStringLiteral("x"), &preview);
    auto* b2 = new QPushButton(QStringLiteral("y"), &plain);
    // The window is shown and made active so that setFocus below really moves the focus; the
    // ASSERT checks this.
    top.show();
    QApplication::setActiveWindow(&top);
    auto f1 = [](QWidget* w) {
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    };
    b1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), b1);
    f1(b1);
    EXPECT_EQ(helpPreview, 1);
    b2->setFocus();
    // Without keyPreview the focused push button takes the F1, so helpKey of plain is not called.
    f1(b2);  // a control of the output-style window holds the focus: no help
    EXPECT_EQ(helpPlain, 0);
    // With the form itself focused, F1 reaches plain and its helpKey runs.
    plain.setFocus();
    f1(&plain);
    EXPECT_EQ(helpPlain, 1);
}
