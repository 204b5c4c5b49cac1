// The boiler browse dialog on the fixture data base.
#include "DialogTestHilfen.h"

#include "database/CHeizkesselBestandDBDlg.h"
#include "database/CHeizkesselSanDBDlg.h"
#include "database/CHeizkesselSpeichernDlg.h"
#include "platform/SkriptMeldungen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zeva {
namespace {

using test::Eintraege;
using test::Id;
using test::Knopf;
using test::Liste;
using test::Text;
using test::Waehle;


// Which of the two groups is shown: the loss lines or the efficiency line.
void PruefeGruppe(const QDialog& d, bool verluste)
{
    // The nine ids of the loss group must be visible exactly when `verluste` is true; the streamed
    // id names the widget that failed.
    for (int id : {1214, 1204, 1215, 1212, 1205, 1213, 1210, 1206, 1211})
        EXPECT_EQ(!Id<QWidget>(d, id)->isHidden(), verluste) << id;
    // These three ids take the opposite visibility, so each call also checks that the two groups
    // are never shown together.
    for (int id : {1208, 1207, 1209})
        EXPECT_EQ(!Id<QWidget>(d, id)->isHidden(), !verluste) << id;
}

TEST(HeizkesselBestandDBDlg, ListsTheFuelsBoilersAndNarrowsThemByTheYear)
{
    // The Bestandsdatei guard points the data base at the fixture file; it is made before show(),
    // because show() is where the dialog fills its list.
    const test::Bestandsdatei datei(test::DialogFixture("kessel.db"));
    // The scripted messages record every message box instead of showing it; the last check expects
    // no message at all.
    SkriptMeldungen meldungen;
    // The constructor's year 1975 is what the year field shows and what the filter later uses.
    CHeizkesselBestandDBDlg dlg(1975);
    // The fuel is set between construction and show(), and the list then holds only rows of fuel
    // 1, all named "Öl ...".
    dlg.m_nBrennstoff = 1;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Bestandsdatenbank Heizkessel");
    EXPECT_EQ(Eintraege(Liste(dlg)), (QStringList{"Öl 1-1975", "Öl 1970-1980", "Öl 1990-2000"}));
    EXPECT_EQ(Liste(dlg)->currentIndex(), 0);
    // The year field shows the year even while it is disabled, before the filter box is ticked.
    EXPECT_EQ(Id<QLineEdit>(dlg, 1125)->text(), "1975");
    EXPECT_FALSE(Id<QLineEdit>(dlg, 1125)->isEnabled());

    // "Öl 1-1975": an efficiency of 0.8 shows "80" alone.
    EXPECT_EQ(Text(dlg, 1203), "20");
    // The stored efficiency 0.8 is shown as a whole per cent: 0.8 × 100 = 80, with no decimals.
    EXPECT_EQ(Text(dlg, 1207), "80");
    // false means this row shows the efficiency group and hides the loss group.
    PruefeGruppe(dlg, false);
    test::Bild(dlg, "bestand-heizkessel-nutzungsgrad");

    // "Öl 1990-2000": the three losses in per cent, no efficiency.
    Waehle(Liste(dlg), "Öl 1990-2000");
    // The losses are shown in per cent as whole numbers here; the next test covers fractional
    // values.
    EXPECT_EQ(Text(dlg, 1204), "6");
    EXPECT_EQ(Text(dlg, 1205), "1");
    EXPECT_EQ(Text(dlg, 1206), "1");
    PruefeGruppe(dlg, true);
    // The take button is enabled for a listed row, while the delete button stays disabled for this
    // delivered row.
    EXPECT_TRUE(Knopf(dlg, 1)->isEnabled());
    EXPECT_FALSE(Knopf(dlg, 1030)->isEnabled());
    test::Bild(dlg, "bestand-heizkessel-verluste");

    // The year filter: both ends included; the first entry is selected.
    QTest::mouseClick(Id<QCheckBox>(dlg, 1132), Qt::LeftButton);
    // Ticking the box filters by 1975 with both ends included: "1-1975" ends at 1975 and
    // "1970-1980" contains it, but "1990-2000" drops out.
    EXPECT_EQ(Eintraege(Liste(dlg)), (QStringList{"Öl 1-1975", "Öl 1970-1980"}));
    EXPECT_EQ(Liste(dlg)->currentText(), "Öl 1-1975");
    // Ticking moves the focus into the year field, so the key clicks that follow type into it.
    EXPECT_EQ(dlg.focusWidget(), Id<QLineEdit>(dlg, 1125));

    // No range in this dialog: the year 1 is typed and listed.
    Id<QLineEdit>(dlg, 1125)->selectAll();
    // selectAll followed by the key '1' replaces "1975" with "1"; the row from year 1 is listed,
    // so year 1 is neither rejected nor clamped.
    QTest::keyClick(Id<QLineEdit>(dlg, 1125), '1');
    EXPECT_EQ(Eintraege(Liste(dlg)), QStringList{"Öl 1-1975"});
    Id<QLineEdit>(dlg, 1125)->selectAll();
    // No row covers 2050, so the list holds only the placeholder text, which the take button
    // treats as no entry.
    QTest::keyClicks(Id<QLineEdit>(dlg, 1125), "2050");
    EXPECT_EQ(Eintraege(Liste(dlg)), QStringList{"(keine Einträge vorhanden)"});
    EXPECT_FALSE(Knopf(dlg, 1)->isEnabled());
    // Every value field is emptied instead of keeping the values of the previous row.
    for (int id : {1203, 1204, 1205, 1206, 1207})
        EXPECT_EQ(Text(dlg, id), "") << id;
    // With no row selected, the loss group is the one shown.
    PruefeGruppe(dlg, true);
    // Unticking the box lists all three rows again, even though the field still holds 2050.
    QTest::mouseClick(Id<QCheckBox>(dlg, 1132), Qt::LeftButton);
    EXPECT_EQ(meldungen.Texte(), QStringList{});
    EXPECT_EQ(Liste(dlg)->count(), 3);
}

// A mnemonic of a value line must not press a button: Alt+U shows the
// efficiency line's letter and leaves the dialog open.
TEST(HeizkesselBestandDBDlg, AltULeavesTheDialogOpenAndNoLabelPressesAButton)
{
    const test::Bestandsdatei datei(test::DialogFixture("kessel.db"));
    SkriptMeldungen meldungen;
    CHeizkesselBestandDBDlg dlg(1975);
    dlg.m_nBrennstoff = 1;
    dlg.show();
    // Asserting that the take button is enabled makes the test meaningful: a mnemonic that reached
    // this button would accept the dialog.
    ASSERT_TRUE(Knopf(dlg, 1)->isEnabled());
    QTest::keyClick(&dlg, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(dlg.isVisible());
    // The result stays 0 because no button closed the dialog.
    EXPECT_EQ(dlg.result(), 0);

    // The other two boiler dialogs are checked without being shown, because a label's buddy alone
    // decides what its mnemonic activates.
    CHeizkesselSanDBDlg ersatz;
    CHeizkesselSpeichernDlg speichern;
    for (const QDialog* d : std::initializer_list<const QDialog*>{&dlg, &ersatz, &speichern}) {
        // findChildren searches recursively by default, so labels inside nested widgets are
        // checked as well.
        for (const QLabel* label : d->findChildren<QLabel*>())
            EXPECT_EQ(qobject_cast<QAbstractButton*>(label->buddy()), nullptr)
                << d->metaObject()->className() << " " << label->text().toStdString();
    }
}

TEST(HeizkesselBestandDBDlg, HandsBackTheRowsFractionsUnchanged)
{
    const test::Bestandsdatei datei(test::DialogFixture("kessel-nehmen.db"));
    SkriptMeldungen meldungen;
    CHeizkesselBestandDBDlg dlg(1955);
    dlg.m_nBrennstoff = 5;
    dlg.show();
    Waehle(Liste(dlg), "Hackschnitzel");
    // Fractional per cent values are shown with a decimal comma: 6,5 and 1,2.
    EXPECT_EQ(Text(dlg, 1204), "6,5");
    EXPECT_EQ(Text(dlg, 1206), "1,2");
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_Name, "Hackschnitzel");
    EXPECT_EQ(dlg.m_Langtext, "Schnitzel");
    EXPECT_EQ(dlg.m_Kesselleistung, 30);
    // EXPECT_EQ compares the doubles exactly, so the values handed back are the stored fractions,
    // not values parsed back from the text "6,5".
    EXPECT_EQ(dlg.m_Abgasverlust, 0.065);
    EXPECT_EQ(dlg.m_Strahlungsverlust, 0.01);
    EXPECT_EQ(dlg.m_Bereitschaftsverlust, 0.012);
    // A row that carries losses hands back an efficiency of 0.
    EXPECT_EQ(dlg.m_Kesselnutzungsgrad, 0);
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(HeizkesselBestandDBDlg, DeletesTheUsersOwnBoilerAfterTheQuestion)
{
    // The path is kept so the file itself can be queried once the row is deleted.
    const auto pfad = test::DialogFixture("kessel-loeschen.db");
    const test::Bestandsdatei datei(pfad);
    // The scripted answer Yes confirms the delete question.
    SkriptMeldungen meldungen{QMessageBox::Yes};
    CHeizkesselBestandDBDlg dlg(1955);
    dlg.m_nBrennstoff = 5;
    dlg.show();
    EXPECT_EQ(Liste(dlg)->currentText(), "Eigener Kessel");
    ASSERT_TRUE(Knopf(dlg, 1030)->isEnabled());
    QTest::mouseClick(Knopf(dlg, 1030), Qt::LeftButton);
    // The name in the question is wrapped in two apostrophes on each side.
    EXPECT_EQ(meldungen.Texte(), QStringList{"Heizkessel ''Eigener Kessel'' aus der Datenbank löschen?"});
    EXPECT_EQ(meldungen.Anfragen()[0].vorgabe, QMessageBox::Yes);
    EXPECT_EQ(meldungen.Anfragen()[0].symbol, Meldung::Symbol::Ausruf);
    // After the delete the list is read again, and only the delivered row remains.
    EXPECT_EQ(Eintraege(Liste(dlg)), QStringList{"Hackschnitzel"});
    // The row is gone from the file, not only from the list.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Heizkessel] WHERE [HeizungID] = 6"), 0);
}

TEST(HeizkesselBestandDBDlg, MissingDataBaseLeavesAnEmptyDialog)
{
    // The folder "keine" is never created, so opening the data base fails.
    const test::Bestandsdatei datei(test::ProcessTempDir() / "keine" / "Bestand2000.db");
    SkriptMeldungen meldungen{QMessageBox::Ok};
    CHeizkesselBestandDBDlg dlg(1955);
    dlg.m_nBrennstoff = 1;
    dlg.show();
    ASSERT_EQ(meldungen.Texte().size(), 1);
    EXPECT_TRUE(meldungen.Texte()[0].startsWith("Database error: "));
    // The list holds nothing, not even the placeholder that an empty filter result shows.
    EXPECT_EQ(Liste(dlg)->count(), 0);
    EXPECT_FALSE(Knopf(dlg, 1)->isEnabled());
    EXPECT_FALSE(Knopf(dlg, 1030)->isEnabled());
    // Cancel still works in this dialog, closing it as Rejected and leaving m_Name empty.
    QTest::mouseClick(Knopf(dlg, 2), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.m_Name, "");
}

} // namespace
} // namespace zeva
