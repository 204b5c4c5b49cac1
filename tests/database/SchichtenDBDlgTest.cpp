// The layer-material dialogs on the fixture data base: taking a material
// into a layer, deleting the user's own, storing one, and the picture rule
// that every dialog storing a picture path shares.
#include "DialogTestHilfen.h"
#include "shell/ShellTestHilfen.h"

#include "database/Bildpfad.h"
#include "database/CSchichtSpeichernDlg.h"
#include "database/CSchichtenDBDlg.h"
#include "model/DSchicht.h"
#include "model/Zahlentext.h"
#include "platform/SkriptMeldungen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace zeva {
namespace {

using test::Eintraege;
using test::Feld;
using test::Id;
using test::Knopf;
using test::Waehle;

// On top of bestand.sql: two materials of the user (one named like a
// delivered one) and a category without materials.
const char* EigeneSchichten =
    "INSERT INTO [Schicht]([Kategorie],[Name],[Langtext],[Lambda],[Mu]) VALUES"
    " (0, 'Vollziegel', 'eigener', 0.5, 7), (0, 'Eigener Putz', 'Kalk', 0.7, 10);"
    "INSERT INTO [Kategorie] VALUES (3, 'Holz');";

// The three accessors read controls 1104, 1106 and 1108 of either layer-material dialog. Lambda
// returns the label's text as shown, so numbers come back with a decimal comma: 0.7 becomes "0,7".
QComboBox* Kategorien(const QDialog& d)
{
    return Id<QComboBox>(d, 1104);
}
QComboBox* Materialien(const QDialog& d)
{
    return Id<QComboBox>(d, 1106);
}
QString Lambda(const QDialog& d)
{
    return Id<QLabel>(d, 1108)->text();
}

TEST(SchichtenDBDlg, ListsCategoriesAndTheirMaterials)
{
    // The fixture adds EigeneSchichten to the delivered rows. For as long as datei lives, the
    // dialogs open this file; the missing-file test below shows it is this path they report.
    const test::Bestandsdatei datei(test::DialogFixture("schichten.db", EigeneSchichten));
    // Every message the dialog raises is recorded here instead of shown. The last check asserts
    // that none was raised.
    SkriptMeldungen meldungen;
    CSchichtenDBDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Schichten-Datenbank");
    // Categories are listed in name order. The one holding the category-0 rows, the user's own,
    // opens selected at index 0.
    EXPECT_EQ(Eintraege(Kategorien(dlg)), (QStringList{"Benutzerdefiniert", "Dämmstoffe", "Holz", "Mauerwerk"}));
    EXPECT_EQ(Kategorien(dlg)->currentIndex(), 0);
    // Only category 0's rows are listed, in name order. "Eigener Putz" comes first, so its λ 0.7
    // is shown.
    EXPECT_EQ(Eintraege(Materialien(dlg)), (QStringList{"Eigener Putz", "Vollziegel"}));
    EXPECT_EQ(Materialien(dlg)->currentIndex(), 0);
    EXPECT_EQ(Lambda(dlg), "0,7");
    // While a user's row is selected, both deleting (1030) and taking (1) are enabled.
    EXPECT_TRUE(Knopf(dlg, 1030)->isEnabled());
    EXPECT_TRUE(Knopf(dlg, 1)->isEnabled());
    test::Bild(dlg, "schichten-datenbank");

    // Another category: its own row of a shared name, and no deleting.
    Waehle(Kategorien(dlg), "Mauerwerk");
    // The delivered "Vollziegel" is listed here with its own λ, shown as "0,81". The user's row of
    // the same name stays in the user's category with 0.5; rows of one name are kept apart by
    // category.
    EXPECT_EQ(Eintraege(Materialien(dlg)), (QStringList{"Kalksandstein", "Vollziegel"}));
    EXPECT_FALSE(Knopf(dlg, 1030)->isEnabled());
    Waehle(Materialien(dlg), "Vollziegel");
    EXPECT_EQ(Lambda(dlg), "0,81");

    // Closing the category's drop-down without a change lists it afresh.
    Kategorien(dlg)->showPopup();
    // Closing the popup without a new choice still reads the category again. The selection falls
    // back to the first material, Kalksandstein, and its λ "0,99".
    Kategorien(dlg)->hidePopup();
    EXPECT_EQ(Materialien(dlg)->currentText(), "Kalksandstein");
    EXPECT_EQ(Lambda(dlg), "0,99");

    // A category without materials: the placeholder, nothing to take.
    Waehle(Kategorien(dlg), "Holz");
    // Category 3 has no rows, so the list holds only the placeholder. No λ is shown, and neither
    // taking nor deleting is possible.
    EXPECT_EQ(Eintraege(Materialien(dlg)), QStringList{"(keine Einträge vorhanden)"});
    EXPECT_EQ(Lambda(dlg), "");
    EXPECT_FALSE(Knopf(dlg, 1)->isEnabled());
    EXPECT_FALSE(Knopf(dlg, 1030)->isEnabled());
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(SchichtenDBDlg, HandsTheChosenMaterialToTheLayer)
{
    const test::Bestandsdatei datei(test::DialogFixture("schichten-nehmen.db", EigeneSchichten));
    SkriptMeldungen meldungen;
    CSchichtenDBDlg dlg;
    dlg.show();
    // The category is chosen explicitly, so the chosen "Vollziegel" is the user's row with λ 0.5,
    // not the delivered one.
    Waehle(Kategorien(dlg), "Benutzerdefiniert");
    Waehle(Materialien(dlg), "Vollziegel");
    // Button 1 accepts the dialog. GetName and GetLangtext then return the chosen row's name and
    // long text.
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetName(), "Vollziegel");
    EXPECT_EQ(dlg.GetLangtext(), "eigener");

    DSchicht schicht;
    schicht.Name = "alt";
    schicht.Dicke = 0.24;
    schicht.Bitmappfad = "Bilder/alt.emf";
    // UebernimmIn overwrites the layer's name, long text, λ and µ from the chosen row. The layer's
    // thickness and picture path are left as they were.
    dlg.UebernimmIn(schicht);
    EXPECT_EQ(schicht.Name, "Vollziegel");
    EXPECT_EQ(schicht.Langtext, "eigener");
    EXPECT_EQ(schicht.Lambda, 0.5);
    EXPECT_EQ(schicht.Mu, 7);
    EXPECT_EQ(schicht.Dicke, 0.24);
    EXPECT_EQ(schicht.Bitmappfad, "Bilder/alt.emf");
}

TEST(SchichtenDBDlg, DeletesOnlyTheUsersOwnRowOfTheName)
{
    const auto pfad = test::DialogFixture("schichten-loeschen.db", EigeneSchichten);
    const test::Bestandsdatei datei(pfad);
    // The scripted answers are used in order: No for the first question, Yes for the second.
    SkriptMeldungen meldungen{QMessageBox::No, QMessageBox::Yes};
    CSchichtenDBDlg dlg;
    dlg.show();
    Waehle(Materialien(dlg), "Vollziegel");
    // The first question is answered No, so both rows named Vollziegel remain.
    QTest::mouseClick(Knopf(dlg, 1030), Qt::LeftButton);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Schicht] WHERE [Name] = 'Vollziegel'"), 2);

    QTest::mouseClick(Knopf(dlg, 1030), Qt::LeftButton);
    EXPECT_EQ(meldungen.Texte(), (QStringList{"Diese Schicht löschen?", "Diese Schicht löschen?"}));
    EXPECT_EQ(meldungen.Anfragen()[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    // The Yes deletes only the category-0 row; the row of the same name in category 1 stays. The
    // list is then read again and selects the remaining material.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Schicht] WHERE [Name] = 'Vollziegel' AND [Kategorie] = 0"), 0);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Schicht] WHERE [Name] = 'Vollziegel' AND [Kategorie] = 1"), 1);
    EXPECT_EQ(Eintraege(Materialien(dlg)), QStringList{"Eigener Putz"});
    EXPECT_EQ(Materialien(dlg)->currentIndex(), 0);
}

TEST(SchichtenDBDlg, MissingDataBaseEndsTheDialogWithItsName)
{
    // The parent folder "keine" does not exist, so opening the data base fails.
    const auto pfad = test::ProcessTempDir() / "keine" / "Bestand2000.db";
    const test::Bestandsdatei datei(pfad);
    // Ok answers the error message.
    SkriptMeldungen meldungen{QMessageBox::Ok};
    CSchichtenDBDlg dlg;
    // exec returns Rejected without the dialog ever being shown. The message gives the full path
    // after a line break.
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_EQ(meldungen.Texte(), QStringList{"Fehler beim Öffnen von \n " + QString::fromStdString(pfad.string()) + "."});
    EXPECT_FALSE(dlg.isVisible());
}


// A material with name, λ, µ and thickness, and an empty long text and picture path.
DSchicht Vorlage()
{
    DSchicht schicht;
    schicht.Name = "Lehmputz";
    schicht.Lambda = 0.8;
    schicht.Mu = 5;
    schicht.Dicke = 0.02;
    return schicht;
}

TEST(SchichtSpeichernDlg, StoresTheUsersMaterialUnderCategoryZero)
{
    const auto pfad = test::DialogFixture("schicht-speichern.db");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    // The same template is stored twice. This shows a second store adds a row rather than
    // replacing the first.
    for (int mal = 1; mal <= 2; ++mal) {
        CSchichtSpeichernDlg dlg(Vorlage());
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "Schicht in Datenbank speichern");
        // Name, λ and µ come from the template, the numbers with a decimal comma. The picture path
        // (1114) starts empty.
        EXPECT_EQ(Feld(dlg, 1106)->text(), "Lehmputz");
        EXPECT_EQ(Feld(dlg, 1108)->text(), "0,8");
        EXPECT_EQ(Feld(dlg, 1109)->text(), "5");
        EXPECT_EQ(Feld(dlg, 1114)->text(), "");
        if (mal == 1)
            test::Bild(dlg, "schicht-speichern");
        // This long text is stored with each row and checked in the query below.
        Id<QPlainTextEdit>(dlg, 1113)->setPlainText("mit Stroh");
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(dlg.Gespeichert());
    }
    // A name stored twice gives two rows; both are listed as the user's own.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Schicht] WHERE [Name] = 'Lehmputz' AND [Kategorie] = 0 "
                                 "AND [Lambda] = 0.8 AND [Mu] = 5 AND [Langtext] = 'mit Stroh'"),
              2);
    // A fresh browse dialog on the same file opens on the user's category and lists both rows.
    CSchichtenDBDlg liste;
    liste.show();
    EXPECT_EQ(Kategorien(liste)->currentText(), "Benutzerdefiniert");
    EXPECT_EQ(Eintraege(Materialien(liste)), (QStringList{"Lehmputz", "Lehmputz"}));
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(SchichtSpeichernDlg, RefusesWrongFieldsAndKeepsTheInputAfterAFailedStore)
{
    // The trigger aborts every insert into [Schicht]. So the last store, once all field checks
    // pass, must fail in the data base.
    const auto pfad = test::DialogFixture(
        "schicht-fehler.db", "CREATE TRIGGER voll BEFORE INSERT ON [Schicht] BEGIN SELECT RAISE(ABORT, 'voll'); END;");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    DSchicht lang = Vorlage();
    // 31 characters, one more than the name field allows.
    lang.Name = std::string(31, 'x');
    CSchichtSpeichernDlg dlg(lang);
    dlg.show();
    EXPECT_EQ(Feld(dlg, 1106)->text(), QString(31, 'x'));
    // This store is refused for the name length alone.
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    Feld(dlg, 1106)->setText("Lehm");
    // λ and µ from 0 up to a project's layer's bounds, each named.
    for (int id : {1108, 1109}) {
        const QString vorher = Feld(dlg, id)->text();
        Feld(dlg, id)->setText("-1");
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        Feld(dlg, id)->setText(vorher);
    }
    // Every field is now valid, so the store reaches the data base and its trigger.
    Feld(dlg, 1108)->setText("0,9");
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    // Four messages in order: name length, λ range, µ range, and the data base error.
    ASSERT_EQ(meldungen.Texte().size(), 4);
    EXPECT_EQ(meldungen.Texte()[0], "Geben Sie nicht mehr als 30 Zeichen ein.");
    EXPECT_EQ(meldungen.Texte()[1], "Lambda:\nGeben Sie eine Zahl zwischen 0 und 1000 ein.");
    EXPECT_EQ(meldungen.Texte()[2], "µ:\nGeben Sie eine Zahl zwischen 0 und 10000000000 oder ∞ ein.");
    // The trigger refuses the row: the reason is said in German by its code.
    EXPECT_EQ(meldungen.Texte()[3], "Database error: ein Eintrag verletzt eine Regel der Datenbank");
    // The failed store leaves the dialog open with what was typed.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.Gespeichert());
    EXPECT_EQ(Feld(dlg, 1106)->text(), "Lehm");
    EXPECT_EQ(Feld(dlg, 1108)->text(), "0,9");
    // No attempt wrote a category-0 row.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Schicht] WHERE [Kategorie] = 0"), 0);
}

TEST(Bildpfad, KeepsOnlyFilesBelowTheProgramFolder)
{
    struct Fall {
        const char* datei;
        std::optional<QString> erwartet;
    };
    // Paths are compared after "." and ".." are resolved, by whole folder names and with case. So
    // "/opt/zevaneu" and "/opt/ZEVA" are not below "/opt/zeva". The folder itself and the empty
    // path give nullopt. A file that is taken keeps its own case, as in "Wand.EMF".
    const Fall faelle[] = {
        {"/opt/zeva/Bilder/Wand.EMF", QString("Bilder/Wand.EMF")},
        {"/opt/zeva/./Bilder/../Bilder/Wand.emf", QString("Bilder/Wand.emf")},
        {"/opt/zeva/Kessel.wmf", QString("Kessel.wmf")},
        {"/opt/zevaneu/Bilder/Wand.emf", std::nullopt}, // a sibling whose name begins alike
        {"/opt/ZEVA/Bilder/Wand.emf", std::nullopt},    // another folder on this file system
        {"/opt/Bilder/Wand.emf", std::nullopt},
        {"/opt/zeva", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& fall : faelle) {
        // Each case is run with and without a trailing slash on the folder; the result must not
        // change.
        EXPECT_EQ(RelativerBildpfad(fall.datei, "/opt/zeva"), fall.erwartet) << fall.datei;
        EXPECT_EQ(RelativerBildpfad(fall.datei, "/opt/zeva/"), fall.erwartet) << fall.datei;
    }
}

TEST(Bildpfad, TheChooserAsksAgainUntilAFileBelowTheProgramFolder)
{
    const test::Bestandsdatei datei(test::DialogFixture("schicht-bild.db"));
    // The folder the chooser's answers are judged against.
    const QString ordner = QString::fromStdString(ProgrammOrdner());
    SkriptMeldungen meldungen;
    // The chooser's answers come from a queue. With nothing queued, a chooser counts as cancelled.
    test::SkriptDateiauswahl auswahl;
    CSchichtSpeichernDlg dlg(Vorlage());
    dlg.show();
    // Typed into the name field; it must survive the picking below.
    Feld(dlg, 1106)->setText("getippt");

    // Cancel changes nothing.
    QTest::mouseClick(Knopf(dlg, 1274), Qt::LeftButton);
    // Button 1274 opened the chooser once with these three filters. The cancel left the path field
    // empty.
    EXPECT_EQ(auswahl.Gefragt(), 1);
    EXPECT_EQ(auswahl.Filter(), (QStringList{"Enhanced Metafile (*.emf)", "Metafile (*.wmf)", "All Files (*.*)"}));
    EXPECT_EQ(Feld(dlg, 1114)->text(), "");

    // Three answers are queued: one outside the folder, one in a sibling folder whose name only
    // begins like the program folder, and one below it.
    auswahl.Antworte("/tmp/Wand.emf");
    auswahl.Antworte(ordner + "x/Bilder/Wand.emf");
    auswahl.Antworte(ordner + "/Bilder/Wand.EMF");
    // One click keeps asking until a file is taken. With the earlier cancel that makes 1 + 3 = 4
    // asks, with one message for each refused file.
    QTest::mouseClick(Knopf(dlg, 1274), Qt::LeftButton);
    EXPECT_EQ(auswahl.Gefragt(), 4);
    const QString text = "Datei muss in einem Verzeichnis relativ zum ZEVA-Pfad sein !";
    EXPECT_EQ(meldungen.Texte(), (QStringList{text, text}));
    // The field holds the path relative to the program folder, in the file's own case. Name and λ
    // keep their values.
    EXPECT_EQ(Feld(dlg, 1114)->text(), "Bilder/Wand.EMF");
    EXPECT_EQ(Feld(dlg, 1106)->text(), "getippt");
    EXPECT_EQ(Feld(dlg, 1108)->text(), "0,8");
}

} // namespace
} // namespace zeva
