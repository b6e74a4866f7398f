// The insulation window, driven through its real controls in a started program.
#include <QGroupBox>
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "shell/buttonbar.h"
#include "shell/haupt.h"
#include "test_geometrie_programm.h"

using namespace kelo;
using kelo::test::Programm;
using kelo::test::text;

// A freshly started program shows its defaults. Each of the six U-value bars stands at 20, which
// its label shows with two decimals as 0.20. The door area bar stands at 0 and the door U-value
// bar at 15, both shown with one decimal in tenths. The absorption bar stands at 50, shown as
// 0.50. Filling the controls at start-up leaves geaendert at 0, so it does not count as a change
// by the user.
TEST(Daemmung, NewProjectValuesInTheControls) {
    Programm p;
    E_Daemmung* d = p.daem();
    ASSERT_NE(d, nullptr);
    // The bar's object name is streamed into the failure message, so a failing bar names itself.
    for (ScrollBar* b : {d->kwn_sb, d->kws_sb, d->kwo_sb, d->kww_sb, d->kd_sb, d->kk_sb})
        EXPECT_EQ(b->value(), 20) << b->objectName().toStdString();
    EXPECT_EQ(d->ft_sb->value(), 0);
    EXPECT_EQ(d->kt_sb->value(), 15);
    EXPECT_EQ(d->absfaktor_sb->value(), 50);
    EXPECT_EQ(text(d, "kwn_anz"), QStringLiteral("0.20"));
    EXPECT_EQ(text(d, "ft_anz"), QStringLiteral("0.0"));
    EXPECT_EQ(text(d, "kt_anz"), QStringLiteral("1.5"));
    EXPECT_EQ(text(d, "absfaktor_anz"), QStringLiteral("0.50"));
    EXPECT_EQ(d->ugd->listIndex(), 0);
    EXPECT_EQ(d->ogd->listIndex(), 0);
    EXPECT_EQ(d->ogd_Dach->listIndex(), 0);
    EXPECT_EQ(d->cbk_hDach->value(), 0);  // nicht_hinterlueftet = 1
    // Of the thermal-bridge options, which the tests address by indices 1 to 3, a new project has
    // index 2 set.
    EXPECT_TRUE(d->Waermebruecken_opt[2]->value());
    EXPECT_FALSE(d->Waermebruecken_opt[1]->value());
    EXPECT_FALSE(d->Waermebruecken_opt[3]->value());
    // The lower-boundary list holds five entries, so index 4 is the last one.
    EXPECT_EQ(d->ugd->listCount(), 5);
    EXPECT_EQ(d->ugd->itemText(4), QStringLiteral("Außenluft (aufgeständerter Fußboden)"));
    EXPECT_EQ(d->ogd->itemText(2), QStringLiteral("Vollgedämmtes Dach"));
    EXPECT_EQ(d->ogd_Dach->itemText(0), QStringLiteral("Außenluft"));
    EXPECT_TRUE(d->tuer_hinweis->isHidden());
    EXPECT_EQ(p.m().geaendert, 0);
}

// One bar setting to try: the bar's object name, the position to set, the Model float field the
// bar writes, the expected model value, and the label with its expected text.
struct BalkenFall {
    const char* bar;
    int wert;
    // A pointer to member lets one loop read a different Model field for each row.
    float Model::*feld;
    double modell;  // computed as the window does: value / 100 or value * 0.1
    const char* label;
    const char* text;
};

// Each row sets a bar to a value the test takes as one end of its range. The wall bars run from 1
// and the roof and floor bars from 0, all up to 150 in hundredths. The door area runs from 0 to
// 500 in tenths, so 500 gives 50.0. The door U-value runs from 0 to 200 in tenths, and the
// absorption factor from 0 to 100 in hundredths.
TEST(Daemmung, EachBarAtBothEndsStoresTheScaledValue) {
    const BalkenFall faelle[] = {
        {"kwn_sb", 1, &Model::U_wand_n, 1 / 100.0, "kwn_anz", "0.01"},
        {"kwn_sb", 150, &Model::U_wand_n, 150 / 100.0, "kwn_anz", "1.50"},
        {"kws_sb", 1, &Model::U_wand_s, 1 / 100.0, "kws_anz", "0.01"},
        {"kws_sb", 150, &Model::U_wand_s, 150 / 100.0, "kws_anz", "1.50"},
        {"kwo_sb", 1, &Model::U_wand_o, 1 / 100.0, "kwo_anz", "0.01"},
        {"kwo_sb", 150, &Model::U_wand_o, 150 / 100.0, "kwo_anz", "1.50"},
        {"kww_sb", 1, &Model::U_wand_w, 1 / 100.0, "kww_anz", "0.01"},
        {"kww_sb", 150, &Model::U_wand_w, 150 / 100.0, "kww_anz", "1.50"},
        {"kd_sb", 0, &Model::U_dach, 0, "kd_anz", "0.00"},
        {"kd_sb", 150, &Model::U_dach, 150 / 100.0, "kd_anz", "1.50"},
        {"kk_sb", 0, &Model::U_boden, 0, "kk_anz", "0.00"},
        {"kk_sb", 150, &Model::U_boden, 150 / 100.0, "kk_anz", "1.50"},
        {"ft_sb", 0, &Model::A_tuer, 0, "ft_anz", "0.0"},
        {"ft_sb", 500, &Model::A_tuer, 500 * 0.1, "ft_anz", "50.0"},
        {"kt_sb", 0, &Model::U_tuer, 0, "kt_anz", "0.0"},
        {"kt_sb", 200, &Model::U_tuer, 200 * 0.1, "kt_anz", "20.0"},
        {"absfaktor_sb", 0, &Model::alpha, 0, "absfaktor_anz", "0.00"},
        {"absfaktor_sb", 100, &Model::alpha, 100 / 100.0, "absfaktor_anz", "1.00"},
    };
    // One program serves all rows, so each row first moves its bar elsewhere and resets the
    // markers before its own change.
    Programm p;
    E_Daemmung* d = p.daem();
    for (const BalkenFall& f : faelle) {
        auto* bar = qobject_cast<ScrollBar*>(findControl(d, QString::fromLatin1(f.bar)));
        ASSERT_NE(bar, nullptr) << f.bar;
        // When the target value is the bar's minimum, the bar first goes to its maximum, and
        // otherwise to its minimum. The following setValueChecked is then always a real change.
        // Without this step the handler might not run for a bar that already holds the target
        // value.
        bar->setValue(f.wert == bar->minimum() ? bar->maximum() : bar->minimum());  // a real change follows
        // Both markers are reset here, so the checks below prove that this change, and not an
        // earlier one, set geaendert to 1 and led to a recalculation.
        p.m().geaendert = 0;
        p.m().Qh_Jahr = -1;  // the recalculation overwrites it
        // setValueChecked reports whether the bar took the value. It refuses a value below the
        // minimum, as the last check of this test shows.
        ASSERT_TRUE(bar->setValueChecked(f.wert)) << f.bar;
        // The expected double is passed through sng before it is compared with the model's float
        // field. For example, 150 / 100.0 becomes 1.5.
        EXPECT_EQ(p.m().*(f.feld), sng(f.modell)) << f.bar << " " << f.wert;
        EXPECT_EQ(text(d, f.label), QString::fromLatin1(f.text)) << f.bar << " " << f.wert;
        EXPECT_EQ(p.m().geaendert, 1) << f.bar;
        EXPECT_NE(p.m().Qh_Jahr, -1) << f.bar;
    }
    // The wall bars start at 0.01, the roof and floor bars at 0.
    EXPECT_EQ(d->kwn_sb->minimum(), 1);
    EXPECT_EQ(d->kd_sb->minimum(), 0);
    // Position 0 lies below the wall bar's minimum of 1, so the bar refuses it and setValueChecked
    // returns false.
    EXPECT_FALSE(d->kwn_sb->setValueChecked(0));
}

// The second argument sets the decimal sign that the labels use. Bar value 1 shows as 0,01, and
// the tenth-step door bar at 200 shows as 20,0.
TEST(Daemmung, LabelsUseTheLocaleDecimalSign) {
    Programm p("d", ',');
    E_Daemmung* d = p.daem();
    d->kwn_sb->setValue(1);
    EXPECT_EQ(text(d, "kwn_anz"), QStringLiteral("0,01"));
    d->kt_sb->setValue(200);
    EXPECT_EQ(text(d, "kt_anz"), QStringLiteral("20,0"));
}

TEST(Daemmung, ListsCheckBoxAndOptionsStoreTheirChoices) {
    Programm p;
    E_Daemmung* d = p.daem();
    Model& m = p.m();
    // Lower boundary: soil without edge insulation; B' = 5 m takes the middle column.
    d->ugd->setListIndex(3);
    EXPECT_EQ(m.ugd, 3);
    EXPECT_EQ(m.geaendert, 1);
    EXPECT_FLOAT_EQ(m.Fx_unten, 0.40f);
    // geaendert is cleared before each control, so each check proves that this control set it.
    m.geaendert = 0;
    d->ogd->setListIndex(2);
    EXPECT_EQ(m.ogd, 2);
    EXPECT_EQ(m.geaendert, 1);
    // The ventilated roof: ticked stores 0, cleared 1.
    m.geaendert = 0;
    d->cbk_hDach->setValue(1);
    EXPECT_EQ(m.nicht_hinterlueftet, 0);
    EXPECT_EQ(m.geaendert, 1);
    d->cbk_hDach->setValue(0);
    EXPECT_EQ(m.nicht_hinterlueftet, 1);
    // Thermal bridges.
    const struct {
        int index;
        float zuschlag;
    } optionen[] = {{1, 0.0f}, {3, 0.05f}, {2, 0.10f}};
    for (const auto& o : optionen) {
        m.geaendert = 0;
        d->Waermebruecken_opt[o.index]->setValue(true);
        EXPECT_EQ(m.dU_WB, o.zuschlag) << o.index;
        EXPECT_EQ(m.geaendert, 1) << o.index;
    }
}

// A door of 2.0 m² fits the north wall, so no note appears and the effective area equals the door
// area. A 50 m² door is stored as given but counted only with what the wall offers.
TEST(Daemmung, DoorLargerThanTheNorthWallIsLimitedAndShown) {
    Programm p;
    E_Daemmung* d = p.daem();
    Model& m = p.m();
    d->ft_sb->setValue(20);
    EXPECT_TRUE(d->tuer_hinweis->isHidden());
    EXPECT_EQ(m.A_tuer_wirk, 2.0f);
    // 50 m² in a north wall of 52 m² with 2.6 m² of windows.
    d->ft_sb->setValue(500);
    EXPECT_EQ(m.A_tuer, 50.0f);
    // 52 m² of wall minus 2.6 m² of windows gives 49.4 m². The check allows a float tolerance
    // because the result comes from a subtraction.
    EXPECT_NEAR(m.A_tuer_wirk, 49.4f, 1e-4);
    // The effective door takes the whole remaining wall, so no opaque north area is left.
    EXPECT_EQ(m.Aopak_n, 0.0f);
    EXPECT_FALSE(d->tuer_hinweis->isHidden());
    EXPECT_EQ(text(d, "tuer_hinweis"), QStringLiteral("Nordwand zu klein: gerechnet mit 49.4 m²"));
    // A smaller building shrinks the wall: the note follows every recalculation.
    p.geo()->l_sb->setValue(50);
    EXPECT_EQ(text(d, "tuer_hinweis"), QStringLiteral("Nordwand zu klein: gerechnet mit 24.7 m²"));
    // Once the length is restored, a 4 m² door (40 tenths) fits again: the note hides and opaque
    // wall remains.
    p.geo()->l_sb->setValue(100);
    d->ft_sb->setValue(40);
    EXPECT_TRUE(d->tuer_hinweis->isHidden());
    EXPECT_GT(m.Aopak_n, 0.0f);
}

TEST(Daemmung, TransferSetsEveryControlFromTheModel) {
    Programm p;
    E_Daemmung* d = p.daem();
    Model& m = p.m();
    {
        Laden laden(m);
        m.U_wand_n = 0.35f;
        m.U_dach = 0.14f;
        m.A_tuer = 2.5f;
        m.U_tuer = 0.8f;
        m.ugd = 4;
        m.ogd = 1;
        m.nicht_hinterlueftet = 0;
        m.alpha = 0.7f;
        m.dU_WB = 0.07f;  // no option's value
        p.app->Eingaben_anzeigen();
    }
    EXPECT_TRUE(d->transferFehler.isEmpty());
    // Model values become bar positions by the bar's step. 0.35 in hundredths gives 35, 2.5 in
    // tenths gives 25, and 0.8 in tenths gives 8.
    EXPECT_EQ(d->kwn_sb->value(), 35);
    EXPECT_EQ(d->kd_sb->value(), 14);
    EXPECT_EQ(d->ft_sb->value(), 25);
    EXPECT_EQ(d->kt_sb->value(), 8);
    EXPECT_EQ(text(d, "ft_anz"), QStringLiteral("2.5"));
    EXPECT_EQ(text(d, "kt_anz"), QStringLiteral("0.8"));
    EXPECT_EQ(d->ugd->listIndex(), 4);
    EXPECT_EQ(d->ogd->listIndex(), 1);
    // nicht_hinterlueftet 0 ticks the ventilated-roof box, so the box reads 1.
    EXPECT_EQ(d->cbk_hDach->value(), 1);
    EXPECT_EQ(d->absfaktor_sb->value(), 70);
    // A surcharge of 0.07 matches no option, so all three stay cleared and dU_WB keeps the loaded
    // value.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(d->Waermebruecken_opt[i]->value()) << i;
    EXPECT_EQ(m.dU_WB, 0.07f);
    EXPECT_EQ(m.geaendert, 0);
    // Each surcharge of an option selects exactly that option.
    for (float z : {0.0f, 0.1f, 0.05f}) {
        m.dU_WB = z;
        p.app->Eingaben_anzeigen();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(d->Waermebruecken_opt[i]->value(), (i == 1 && z == 0.0f) || (i == 2 && z == 0.1f) ||
                                                             (i == 3 && z == 0.05f))
                << z << " " << i;
        EXPECT_EQ(m.dU_WB, z);
    }
    // A list index beyond the list stops the transfer.
    m.ugd = 7;
    p.app->Eingaben_anzeigen();
    EXPECT_EQ(d->transferFehler, QStringLiteral("ugd"));
    EXPECT_EQ(d->ugd->listIndex(), 4);
}

// The transfer rounds a model value that falls exactly on a half of a bar step to the even
// neighbour (12.5 to 12, 7.5 to 8), and the bar's handler stores the rounded value back.
TEST(Daemmung, TransferRoundsTheExactHalfToEven) {
    const struct {
        float Model::*feld;
        float wert;
        const char* bar;
        int balken;
        float danach;  // stored back by the bar's handler
        const char* label;
        const char* text;
    } faelle[] = {
        {&Model::A_tuer, 0.75f, "ft_sb", 8, sng(8 * 0.1), "ft_anz", "0.8"},
        {&Model::A_tuer, 1.25f, "ft_sb", 12, sng(12 * 0.1), "ft_anz", "1.2"},
        {&Model::U_tuer, 1.75f, "kt_sb", 18, sng(18 * 0.1), "kt_anz", "1.8"},
        {&Model::U_tuer, 0.25f, "kt_sb", 2, sng(2 * 0.1), "kt_anz", "0.2"},
        {&Model::U_dach, 0.125f, "kd_sb", 12, sng(12 / 100.0), "kd_anz", "0.12"},
        {&Model::alpha, 0.375f, "absfaktor_sb", 38, sng(38 / 100.0), "absfaktor_anz", "0.38"},
    };
    // Each case gets a fresh program, so no earlier value or bar position carries over.
    for (const auto& f : faelle) {
        Programm p;
        E_Daemmung* d = p.daem();
        Model& m = p.m();
        {
            Laden laden(m);
            // Each value lands exactly on a half step. 0.75 is 7.5 tenths, rounded to 8. 1.25 is
            // 12.5 tenths, rounded to 12. 0.125 is 12.5 hundredths, rounded to 12. 0.375 is 37.5
            // hundredths, rounded to 38.
            m.*(f.feld) = f.wert;
            p.app->Eingaben_anzeigen();
        }
        EXPECT_TRUE(d->transferFehler.isEmpty());
        auto* bar = qobject_cast<ScrollBar*>(findControl(d, QString::fromLatin1(f.bar)));
        ASSERT_NE(bar, nullptr) << f.bar;
        EXPECT_EQ(bar->value(), f.balken) << f.bar << " " << f.wert;
        // The handler writes back the bar position times its step, for example 12 * 0.1, so the
        // half step is lost in the model.
        EXPECT_EQ(m.*(f.feld), f.danach) << f.bar << " " << f.wert;
        EXPECT_EQ(text(d, f.label), QString::fromLatin1(f.text)) << f.bar << " " << f.wert;
    }
}

TEST(Daemmung, EnglishListsAndCaptions) {
    Programm p("e");
    E_Daemmung* d = p.daem();
    // Applying the English texts to this window reports nothing, so every control named in the
    // texts was found.
    EXPECT_TRUE(p.app->englischeTexte().apply(d, p.m()).isEmpty());
    EXPECT_EQ(d->ugd->listCount(), 5);
    EXPECT_EQ(d->ugd->itemText(0), QStringLiteral("non-heated cellar (with insulation)"));
    EXPECT_EQ(d->ugd->itemText(4), QStringLiteral("outside air"));
    EXPECT_EQ(d->ogd->listCount(), 3);
    EXPECT_EQ(d->ogd->itemText(1), QStringLiteral("partly insulated roof"));
    EXPECT_EQ(d->ogd_Dach->listCount(), 1);
    EXPECT_EQ(d->ogd_Dach->itemText(0), QStringLiteral("outside air"));
    const struct {
        const char* control;
        const char* text;
    } captions[] = {{"Frame3", "U-values of the walls"},
                    {"Label16", "U-value"},
                    {"Label15", "towards ..."},
                    {"cbk_hDach", "ventilated roof"},
                    {"Waermebruecken_opt(3)", "increase U-values of surrounding planes by 0.05 W/(m² K)"},
                    {"Label5", "(construction with nearly no heat bridges)"}};
    // Controls are looked up by name, and an element of a control array is named with its index in
    // parentheses.
    for (const auto& c : captions) EXPECT_EQ(text(d, c.control), QString::fromUtf8(c.text)) << c.control;
    // The attic box was cleared at start-up after the captions: the top-floor ceiling.
    EXPECT_EQ(d->liste2->title(), QStringLiteral("upper floor"));
    p.m().A_tuer = 0;
    d->ft_sb->setValue(500);
    // The door note appears in English with the same limit of 49.4 m² as in the German run.
    EXPECT_EQ(text(d, "tuer_hinweis"), QStringLiteral("north wall too small: computed with 49.4 m²"));
}
