// The browse dialogs of the existing construction types, driven as the user
// meets them: opened on the fixture data base (and on a missing, a damaged
// and a half data base), the year filter switched and typed, types taken and
// deleted, every message box answered through the message service.
#include "DialogTestHilfen.h"

#include "database/CBestandDBDlg.h"
#include "platform/SkriptMeldungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <limits>
#include <memory>

namespace zeva {
namespace {

using test::Eintraege;
using test::Id;
using test::Liste;
using test::Waehle;

// Builds the concrete browse dialog for one construction kind, opened on the given year (1955
// unless told otherwise), so table-driven tests can run the same checks over all five kinds;
// nullptr comes back only for a value the switch does not list.
std::unique_ptr<CBestandDBDlg> Erzeuge(Bauteilart art, int baujahr = 1955)
{
    switch (art) {
    case Bauteilart::Boden: return std::make_unique<CBodenBestandDBDlg>(baujahr);
    case Bauteilart::Decke: return std::make_unique<CDeckeBestandDBDlg>(baujahr);
    case Bauteilart::Flachdach: return std::make_unique<CFlachdachBestandDBDlg>(baujahr);
    case Bauteilart::Steildach: return std::make_unique<CSteildachBestandDBDlg>(baujahr);
    case Bauteilart::Wand: return std::make_unique<CWandBestandDBDlg>(baujahr);
    }
    return nullptr;
}

// Text of the label the tests read as the shown U-value, found by its numeric id through test::Id;
// it is empty whenever no type is selected or the value is not shown.
QString UWert(const QDialog& d)
{
    return Id<QLabel>(d, 1053)->text();
}
// The button the tests click to take the selected type; tests check its enabled state to see
// whether something can be taken.
QPushButton* Uebernehmen(const QDialog& d)
{
    return Id<QPushButton>(d, 1);
}
// The delete button, expected to be enabled only for a type the user stored, never for the
// delivered ones.
QPushButton* Loeschen(const QDialog& d)
{
    return Id<QPushButton>(d, 1030);
}
// The year-filter check box; each click toggles m_bBaujahrEinschraenken and refills the list.
QCheckBox* Filter(const QDialog& d)
{
    return Id<QCheckBox>(d, 1132);
}
// The year field, enabled only while the filter is on.
QLineEdit* Jahr(const QDialog& d)
{
    return Id<QLineEdit>(d, 1125);
}

// The single entry the list shows when the year filter leaves no type; it is not a type, so with
// it nothing can be taken or deleted.
const QString Platzhalter = QStringLiteral("(keine Einträge vorhanden)");

// A wall record with every member set, as a table dialog hands it over.
DWand GefuellteWand()
{
    // Every member differs from a default DWand, so a take-over test can tell the members the
    // dialog overwrites from those it must keep, such as Kommentar "Nordseite", Flaeche and
    // m_plane.
    DWand w;
    w.Kurzname = "W 7";
    w.Nummer = 7;
    w.Name = "Alter Typ";
    w.Langtext = "alter Text";
    w.Flaeche = 12.5;
    w.Dicke = 0.1;
    w.kWert = 9;
    w.Zone = 2;
    w.Schicht = 1;
    w.SanbarInnen = 1;
    w.SanbarZwischen = 0;
    w.SanbarAussen = 0;
    w.SanMussInnen = 1;
    w.SanMussAussen = 1;
    w.SowiesoInnen = 3;
    w.SowiesoAussen = 4;
    w.GesamteFassadeBetrachten = 0;
    w.Bitmappfad = "bilder/wand.wmf";
    w.Kommentar = "Nordseite";
    w.m_plane.SetzeRechteck(12.5);
    w.m_plane.ID = 104010101;
    w.m_plane.Traeger1ID = 104010100;
    w.m_aSan.SetSize(3);
    w.m_aSan[1].Name = "Dämmung aussen";
    DSchicht alt;
    alt.Name = "Alte Schicht";
    alt.Dicke = 0.3;
    alt.Bitmappfad = "bilder/alt.wmf";
    // Two equal old layers go in, so a build-up that is emptied and refilled cannot pass by chance
    // with the old layer count.
    w.m_Schichtaufbau.Add(alt);
    w.m_Schichtaufbau.Add(alt);
    return w;
}

// Builds an expected layer with only name, thickness, lambda, µ and long text set; all other
// members keep their defaults, which the whole-record comparisons below rely on, for instance
// empty picture paths.
DSchicht Schicht(const char* name, double dicke, double lambda, double mu, const char* langtext = "")
{
    DSchicht s;
    s.Name = name;
    s.Dicke = dicke;
    s.Lambda = lambda;
    s.Mu = mu;
    s.Langtext = langtext;
    return s;
}

// Each of the five kinds is opened on the same fixture with the year 1955 and checked right after
// show(), before any user action.
TEST(BestandDBDlg, OpensWithTheKindsCaptionAndPreselectsItsDefaultByItsBeginning)
{
    const test::Bestandsdatei datei(test::DialogFixture("oeffnen.db"));
    struct Case {
        Bauteilart art;
        const char* titel;
        const char* auswahl; // "" for nothing selected
        const char* uWert;
    };
    // Each row gives the caption, the preselected entry and the shown U-value; an empty entry also
    // stands for index below zero and a disabled take-over button.
    const Case cases[] = {
        // No floor type begins with "Ortbeton, schw. Estrich": nothing is selected.
        {Bauteilart::Boden, "Bestandsdatenbank Boden", "", ""},
        // Matched without regard to case, and a longer name matches.
        {Bauteilart::Decke, "Bestandsdatenbank Decke", "HOLZDECKE, BEGEHBAR, gedämmt", "0,400"},
        // The alphabetically first of the names beginning with "Warmdach". The
    // U-value with the program's three decimals.
        {Bauteilart::Flachdach, "Bestandsdatenbank Flachdach", "Warmdach Beton", "0,800"},
        {Bauteilart::Steildach, "Bestandsdatenbank Steildach", "Sparrensteildach, ungedämmt", "2,100"},
        {Bauteilart::Wand, "Bestandsdatenbank Wand", "Hohlblockmauerwerk 30 cm", "1,235"},
    };
    // A fresh SkriptMeldungen per kind, so a message raised by one kind cannot count against the
    // next.
    for (const auto& c : cases) {
        SkriptMeldungen meldungen;
        auto dlg = Erzeuge(c.art);
        dlg->show();
        SCOPED_TRACE(c.titel);
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(c.titel));
        EXPECT_EQ(Liste(*dlg)->currentText(), QString::fromUtf8(c.auswahl));
        // An empty expected selection must come with a current index below zero, not merely with
        // an entry whose text is empty.
        EXPECT_EQ(Liste(*dlg)->currentIndex() < 0, *c.auswahl == '\0');
        EXPECT_EQ(UWert(*dlg), QString::fromUtf8(c.uWert));
        // The take-over button is enabled exactly when something is preselected.
        EXPECT_EQ(Uebernehmen(*dlg)->isEnabled(), *c.auswahl != '\0');
        EXPECT_TRUE(Uebernehmen(*dlg)->isDefault());
        EXPECT_FALSE(Loeschen(*dlg)->isEnabled()); // delivered types only
        EXPECT_FALSE(Filter(*dlg)->isChecked());
        EXPECT_FALSE(Jahr(*dlg)->isEnabled());
        // The field shows the year given to the constructor even while it is disabled.
        EXPECT_EQ(Jahr(*dlg)->text(), "1955");
        EXPECT_EQ(FindeId(dlg.get(), 57670), nullptr); // no help button
        EXPECT_TRUE(meldungen.Texte().isEmpty());
        // The picture is named from the kind's types table, e.g. "bestand-Wand" for walls.
        test::Bild(*dlg, (std::string("bestand-") + Tabellen(c.art).typen).c_str());
    }
}

// Runs the filter on and off on one wall dialog and checks the list, the selection, the shown
// U-value and the buttons after each switch.
TEST(BestandDBDlg, ListsAllTypesInGermanOrderAndTheYearsTypesWithTheFilter)
{
    const test::Bestandsdatei datei(test::DialogFixture("filter.db"));
    SkriptMeldungen meldungen;
    // The year 1960 given here is what the year field shows and what the filter applies when
    // switched on.
    CWandBestandDBDlg dlg(1960);
    dlg.show();
    // Case-insensitive German order; a name stored twice is listed twice.
    const QStringList alle{"Äußere Schale", "Doppelt",  "Doppelt",   "Drei",        "Eins",
                           "Hohlblockmauerwerk 30 cm", "Jahr 1",    "Jahr 19",     "Jahr 197",
                           "Ohne Lagen",    "Ungültig", "Vier",      "wand 1975",   "Wand 1975 B",
                           "Wand d'Orsay",  "Zwei"};
    // With the filter off every stored wall type is listed, sixteen entries including both copies
    // of "Doppelt".
    EXPECT_EQ(Eintraege(Liste(dlg)), alle);
    EXPECT_EQ(Jahr(dlg)->text(), "1960");

    // 1960: [BaujahrAb] <= 1960 <= [BaujahrBis], both ends included; "Vier"
    // has no years and is not listed. The first name is preselected.
    QTest::mouseClick(Filter(dlg), Qt::LeftButton);
    // Switching the filter on sets the member to 1 and refills the list at once with the year
    // already in the field.
    EXPECT_EQ(dlg.m_bBaujahrEinschraenken, 1);
    EXPECT_EQ(Eintraege(Liste(dlg)), (QStringList{"Äußere Schale", "Drei", "Eins", "Hohlblockmauerwerk 30 cm"}));
    EXPECT_EQ(Liste(dlg)->currentIndex(), 0);
    // The U-value of the first entry, shown with a comma and three decimals.
    EXPECT_EQ(UWert(dlg), "2,000");
    EXPECT_TRUE(Uebernehmen(dlg)->isEnabled());
    // The focus goes into the year field with its text selected.
    EXPECT_TRUE(Jahr(dlg)->isEnabled());
    // Focus and selection in the year field mean the next typed text replaces the year instead of
    // being appended.
    EXPECT_EQ(dlg.focusWidget(), Jahr(dlg));
    EXPECT_EQ(Jahr(dlg)->selectedText(), "1960");

    // A year no type covers: the placeholder alone, nothing to take.
    QTest::keyClicks(Jahr(dlg), "2050");
    // Because "1960" was selected, typing "2050" replaces it, so the year becomes 2050 and not
    // 19602050.
    EXPECT_EQ(dlg.m_nBaujahr, 2050);
    EXPECT_EQ(Eintraege(Liste(dlg)), QStringList{Platzhalter});
    EXPECT_EQ(Liste(dlg)->currentText(), Platzhalter);
    // With only the placeholder left, there is no U-value, nothing to take and nothing to delete.
    EXPECT_EQ(UWert(dlg), "");
    EXPECT_FALSE(Uebernehmen(dlg)->isEnabled());
    EXPECT_FALSE(Loeschen(dlg)->isEnabled());

    // A negative U-value is shown as nothing, but the type can be taken.
    QTest::mouseClick(Filter(dlg), Qt::LeftButton);
    // Switching off resets the member to 0, disables the field and lists every type again.
    EXPECT_EQ(dlg.m_bBaujahrEinschraenken, 0);
    EXPECT_FALSE(Jahr(dlg)->isEnabled());
    EXPECT_EQ(Eintraege(Liste(dlg)), alle);
    // The refill preselects the default type again rather than keeping the previous selection.
    EXPECT_EQ(Liste(dlg)->currentText(), "Hohlblockmauerwerk 30 cm");
    Waehle(Liste(dlg), "Ungültig");
    EXPECT_EQ(UWert(dlg), "");
    // The empty U-value of "Ungültig" does not block the take-over; only an absent selection does.
    EXPECT_TRUE(Uebernehmen(dlg)->isEnabled());
    test::Bild(dlg, "bestand-wand-filter");

    // The year typed while the filter was on is used again.
    QTest::mouseClick(Filter(dlg), Qt::LeftButton);
    // The field keeps "2050" while disabled, and switching back on applies it immediately, so the
    // placeholder returns.
    EXPECT_EQ(Jahr(dlg)->text(), "2050");
    EXPECT_EQ(Eintraege(Liste(dlg)), QStringList{Platzhalter});
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

// Types a year digit by digit with the filter on and checks that each keystroke yielding a whole
// number refills the list, while other text leaves list and selection alone.
TEST(BestandDBDlg, TypingAYearRefillsTheListForEveryWholeNumber)
{
    const test::Bestandsdatei datei(test::DialogFixture("tippen.db"));
    SkriptMeldungen meldungen;
    CWandBestandDBDlg dlg(1960);
    dlg.show();
    // The click puts the focus in the year field with "1960" selected, so the first key replaces
    // it.
    QTest::mouseClick(Filter(dlg), Qt::LeftButton);
    QLineEdit* jahr = Jahr(dlg);

    // The selected text is replaced digit by digit: 1, 19, 197, 1975.
    const struct {
        // The key pressed, the year the dialog must hold afterwards and the entries the refilled
        // list must show.
        char taste;
        int jahr;
        QStringList liste;
    } schritte[] = {
        {'1', 1, {"Jahr 1"}},
        {'9', 19, {"Jahr 19"}},
        {'7', 197, {"Jahr 197"}},
        {'5', 1975, {"wand 1975", "Wand 1975 B"}},
    };
    // Each key yields a new whole number, so every step refills the list and shows only that
    // year's types.
    for (const auto& s : schritte) {
        QTest::keyClick(jahr, s.taste);
        EXPECT_EQ(dlg.m_nBaujahr, s.jahr);
        EXPECT_EQ(Eintraege(Liste(dlg)), s.liste) << s.jahr;
        // After each refill the first entry is preselected.
        EXPECT_EQ(Liste(dlg)->currentIndex(), 0) << s.jahr;
    }

    // "1975,5" sets the year 1975 without a refill: the user's choice stays.
    QTest::keyClick(jahr, ',');
    // The second entry is chosen by hand so that a refill would show as a jump back to index 0.
    Waehle(Liste(dlg), "Wand 1975 B");
    QTest::keyClick(jahr, '5');
    // The text "1975,5" still sets the year 1975 but causes no refill, so the chosen entry stays.
    EXPECT_EQ(jahr->text(), "1975,5");
    EXPECT_EQ(dlg.m_nBaujahr, 1975);
    EXPECT_EQ(Liste(dlg)->currentText(), "Wand 1975 B");

    // Text that is no number changes nothing.
    QTest::keyClick(jahr, 'x');
    // After "x" the field holds "1975,5x", which is no number: the year and the selection keep
    // their last values.
    EXPECT_EQ(dlg.m_nBaujahr, 1975);
    EXPECT_EQ(Liste(dlg)->currentText(), "Wand 1975 B");

    // The exchange takes whole years only: "Über&nehmen" keeps the dialog open.
    meldungen.Antworte(QMessageBox::Ok);
    // The take-over checks the year text first; the scripted Ok answers the message, and the
    // dialog is not closed.
    QTest::mouseClick(Uebernehmen(dlg), Qt::LeftButton);
    EXPECT_EQ(meldungen.Texte(), QStringList{"Geben Sie eine ganze Zahl ein."});
    EXPECT_TRUE(dlg.isVisible());

    // An emptied field lists the types of the year 0.
    jahr->selectAll();
    // Backspace with all text selected empties the field.
    QTest::keyClick(jahr, Qt::Key_Backspace);
    // An empty field counts as the year 0, and the list is refilled with the placeholder only.
    EXPECT_EQ(dlg.m_nBaujahr, 0);
    EXPECT_EQ(Eintraege(Liste(dlg)), QStringList{Platzhalter});
    EXPECT_EQ(meldungen.Ungeplant(), 0);
}

// Types an invalid year with the filter on, then tries to switch the filter off, and checks that
// the switch is refused with a message.
TEST(BestandDBDlg, ARefusedYearKeepsTheFilterAsItWas)
{
    const test::Bestandsdatei datei(test::DialogFixture("bereich.db"));
    struct Case {
        const char* eingabe;
        const char* meldung;
    };
    // Text that is no integer and a whole number below the allowed range, each with its own
    // message.
    const Case cases[] = {
        {"abc", "Geben Sie eine ganze Zahl ein."},
        {"999", "Geben Sie eine ganze Zahl zwischen 1000 und 2100 ein."},
    };
    for (const auto& c : cases) {
        // One Ok is scripted for the single message the second click is expected to raise.
        SkriptMeldungen meldungen{QMessageBox::Ok};
        CWandBestandDBDlg dlg(1960);
        dlg.show();
        // First click switches the filter on; the typed text replaces the selected "1960".
        QTest::mouseClick(Filter(dlg), Qt::LeftButton);
        QTest::keyClicks(Jahr(dlg), c.eingabe);
        // The second click tries to switch the filter off, which runs the year check.
        QTest::mouseClick(Filter(dlg), Qt::LeftButton);
        EXPECT_EQ(meldungen.Texte(), QStringList{QString::fromUtf8(c.meldung)}) << c.eingabe;
        // Refused: the member, the check box and the field all stay as they were before the click.
        EXPECT_EQ(dlg.m_bBaujahrEinschraenken, 1) << c.eingabe;
        EXPECT_TRUE(Filter(dlg)->isChecked()) << c.eingabe;
        EXPECT_TRUE(Jahr(dlg)->isEnabled()) << c.eingabe;
    }
}

// Presets a full record, takes each listed wall type and checks that only the type's members and
// layers change.
TEST(BestandDBDlg, TakesTheTypeAndItsLayersAndKeepsEveryOtherMember)
{
    const test::Bestandsdatei datei(test::DialogFixture("nehmen.db"));
    struct Case {
        const char* was;
        const char* eintrag;
        // Offset added to the first exact match to reach a later entry with the same name.
        int index; // which of equal entries
        const char* name;
        const char* langtext;
        double dicke;
        double kWert;
        int schicht;
        std::vector<DSchicht> schichten;
    };
    // The rows cover layer order by position, a stored layer count of 0 that still brings all
    // rows, a type with no layers, duplicated names and an apostrophe.
    const Case cases[] = {
        {"layers by position, no picture paths", "Hohlblockmauerwerk 30 cm", 0, "Hohlblockmauerwerk 30 cm",
         "Bims-Hohlblock", 0.345, 1.234567, 1,
         {Schicht("Kalkputz", 0.015, 0.7, 10, "innen"), Schicht("Hohlblock", 0.31, 0.44, 5, "Bims"),
          Schicht("Kalkzementputz", 0.02, 0.87, 15, "aussen")}},
        {"[Schichtzahl] 0 still brings the rows, equal positions in stored order", "Eins", 0, "Eins", "", 0.2, 1.5,
         0,
         {Schicht("Putz innen", 0.015, 0.7, 10), Schicht("Mauerwerk", 0.24, 0.5, 10), Schicht("Dämmung", 0.06, 0.04, 1),
          Schicht("Putz aussen", 0.02, 0.87, 15)}},
        {"a type without layer rows empties the build-up", "Ohne Lagen", 0, "Ohne Lagen", "", 0.25, 1.1, 1, {}},
        {"the first of two equal names", "Doppelt", 0, "Doppelt", "erster", 0.2, 2.5, 1, {Schicht("Erste", 0.2, 1, 1)}},
        {"the second entry takes the first stored, too", "Doppelt", 1, "Doppelt", "erster", 0.2, 2.5, 1,
         {Schicht("Erste", 0.2, 1, 1)}},
        {"an apostrophe in the name", "Wand d'Orsay", 0, "Wand d'Orsay", "eigene", 0.3, 0.5, 1,
         {Schicht("Eigenes Innen", 0.1, 0.5, 10), Schicht("Eigenes Aussen", 0.2, 0.5, 10)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        SkriptMeldungen meldungen;
        CWandBestandDBDlg dlg(1955);
        // The whole record is preset, so anything the take-over must not touch is visible in the
        // comparison below.
        const DWand vorher = GefuellteWand();
        dlg.m_Bauteil = vorher;
        dlg.show();
        // findText gives the first exact match; adding c.index steps to a later equal entry.
        const int index = Liste(dlg)->findText(QString::fromUtf8(c.eintrag), Qt::MatchExactly) + c.index;
        // Guards that the offset still lands on an entry with the expected name.
        ASSERT_EQ(Liste(dlg)->itemText(index), QString::fromUtf8(c.eintrag));
        Waehle(Liste(dlg), index);
        QTest::mouseClick(Uebernehmen(dlg), Qt::LeftButton);
        // A successful take-over closes the dialog as Accepted.
        EXPECT_EQ(dlg.result(), QDialog::Accepted);

        // Expected record: the old one with name, long text, thickness, kWert and layer count
        // replaced and the build-up rebuilt from the stored rows.
        DWand erwartet = vorher;
        erwartet.Name = c.name;
        erwartet.Langtext = c.langtext;
        erwartet.Dicke = c.dicke;
        erwartet.kWert = c.kWert;
        erwartet.Schicht = c.schicht;
        erwartet.m_Schichtaufbau.RemoveAll();
        for (const auto& s : c.schichten)
            erwartet.m_Schichtaufbau.Add(s);
        // A whole-record comparison catches any other member the take-over touched, for instance
        // Kommentar or m_plane.
        EXPECT_TRUE(dlg.m_Bauteil == erwartet);
        // Layer names are compared one by one as well, so a failure shows which position differs.
        ASSERT_EQ(dlg.m_Bauteil.m_Schichtaufbau.size(), c.schichten.size());
        for (std::size_t i = 0; i < c.schichten.size(); ++i)
            EXPECT_EQ(dlg.m_Bauteil.m_Schichtaufbau[i].Name, c.schichten[i].Name) << i;
        EXPECT_TRUE(meldungen.Texte().isEmpty());
    }
}

// A build-up whose layer lies outside what a project keeps (stored before
// the storing dialogs kept to it, or put into the file otherwise) is not
// taken: the message names the build-up, the layer and its value, the
// dialog stays and the record is as it was. Layers at the bounds (∞ for a
// vapour-tight µ) are taken.
TEST(BestandDBDlg, ABuildUpWithALayerOutsideTheProjectsBoundIsNotTaken)
{
    // The fixture gets four extra walls (ids 40 to 43) and their layer rows; 1e999 is read back as
    // infinity, as the expected layer "Dicht" shows.
    const test::Bestandsdatei datei(test::DialogFixture(
        "grenzen.db",
        "INSERT INTO [Wand] VALUES"
        " (40, 0, 'Stahl zu leitend', '', 2, 0.3, 1.0, 1900, 2000, ''),"
        " (41, 0, 'Zu dick', '', 1, 100.01, 1.0, 1900, 2000, ''),"
        " (42, 0, 'Zu dicht', '', 1, 0.1, 1.0, 1900, 2000, ''),"
        " (43, 0, 'An den Grenzen', '', 3, 100, 1.0, 1900, 2000, '');"
        "INSERT INTO [Wandschicht]([Wand-ID],[Name],[Langtext],[Position],[Dicke],[Lambda],[Mu],[BitmapPfad]) VALUES"
        " (40, 'Putz', '', 1, 0.015, 0.7, 10, ''), (40, 'Stahl', '', 2, 0.2, 5000, 1e999, ''),"
        " (41, 'Erde', '', 1, 100.01, 1.0, 1, ''),"
        " (42, 'Folie', '', 1, 0.001, 0.2, 2e10, ''),"
        " (43, 'Dick', '', 1, 100, 0, 0, ''), (43, 'Leitend', '', 2, 0, 1000, 1e10, ''),"
        " (43, 'Dicht', '', 3, 0.001, 0.2, 1e999, '');"));
    // Expected µ of a layer stored as 1e999.
    const double unendlich = std::numeric_limits<double>::infinity();
    struct Case {
        const char* eintrag;
        const char* meldung; // nullptr: taken
        std::vector<DSchicht> schichten;
    };
    // The messages show values in their display units: a thickness of 100.01 is reported as 10001
    // cm against 10000 cm. "Stahl" also has µ ∞, which is allowed, so its lambda alone refuses it.
    // The last wall sits exactly on the bounds and is taken.
    const Case cases[] = {
        {"Stahl zu leitend",
         "Der Aufbau „Stahl zu leitend“ kann nicht übernommen werden: Lambda der Schicht 2 („Stahl“) ist 5000 W/mK, "
         "möglich sind 0 bis 1000 W/mK.",
         {}},
        {"Zu dick",
         "Der Aufbau „Zu dick“ kann nicht übernommen werden: Dicke der Schicht 1 („Erde“) ist 10001 cm, möglich sind "
         "0 bis 10000 cm.",
         {}},
        {"Zu dicht",
         "Der Aufbau „Zu dicht“ kann nicht übernommen werden: µ-Wert der Schicht 1 („Folie“) ist 20000000000, möglich "
         "sind 0 bis 10000000000 oder ∞.",
         {}},
        {"An den Grenzen", nullptr,
         {Schicht("Dick", 100, 0, 0), Schicht("Leitend", 0, 1000, 1e10), Schicht("Dicht", 0.001, 0.2, unendlich)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eintrag);
        SkriptMeldungen meldungen;
        CWandBestandDBDlg dlg(1955);
        const DWand vorher = GefuellteWand();
        dlg.m_Bauteil = vorher;
        dlg.show();
        // Entries are found by exact name; a missing one stops the case.
        const int index = Liste(dlg)->findText(QString::fromUtf8(c.eintrag), Qt::MatchExactly);
        ASSERT_GE(index, 0);
        Waehle(Liste(dlg), index);
        QTest::mouseClick(Uebernehmen(dlg), Qt::LeftButton);
        if (c.meldung != nullptr) {
            EXPECT_EQ(meldungen.Texte(), QStringList{QString::fromUtf8(c.meldung)});
            // If a request was recorded, its box is built and shown so its picture can be stored.
            if (!meldungen.Anfragen().empty()) {
                const auto box = Meldung::ErzeugeBox(meldungen.Anfragen().back());
                box->show(); // laid out as the user sees it, the text wrapped
                test::Bild(*box, "aufbau-ausserhalb-meldung");
                box->close();
            }
            // A refused build-up leaves the dialog open and the preset record unchanged.
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_TRUE(dlg.m_Bauteil == vorher);
            continue;
        }
        // On failure, the unexpected messages are printed joined by line breaks.
        EXPECT_TRUE(meldungen.Texte().isEmpty()) << meldungen.Texte().join("\n").toStdString();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(dlg.m_Bauteil.m_Schichtaufbau.size(), c.schichten.size());
        for (std::size_t i = 0; i < c.schichten.size(); ++i) {
            const DSchicht& s = dlg.m_Bauteil.m_Schichtaufbau[i];
            EXPECT_EQ(s.Name, c.schichten[i].Name) << i;
            // Exact double comparisons: the stored values are expected to arrive unchanged.
            EXPECT_EQ(s.Dicke, c.schichten[i].Dicke) << i;
            EXPECT_EQ(s.Lambda, c.schichten[i].Lambda) << i;
            EXPECT_EQ(s.Mu, c.schichten[i].Mu) << i;
        }
    }
}

// Takes a cold and a warm flat roof and checks that the roof kind comes from the stored type while
// the area the caller set is kept.
TEST(BestandDBDlg, FlatRoofBringsItsRoofKindAndWholeNumberMu)
{
    const test::Bestandsdatei datei(test::DialogFixture("flach.db"));
    SkriptMeldungen meldungen;
    struct Case {
        const char* name;
        int warmdachVorher;
        int warmdach;
        std::vector<DSchicht> schichten;
    };
    const Case cases[] = {
        {"Kaltdach", 1, 0, {Schicht("Holz", 0.024, 0.13, 40)}},
        {"Warmdach Beton", 0, 1, {Schicht("Beton", 0.2, 2.1, 80), Schicht("Bitumen", 0.01, 0.17, 50000)}},
    };
    for (const auto& c : cases) {
        CFlachdachBestandDBDlg dlg(1955);
        // The preset roof kind is the opposite of the expected one, so an overwrite is visible.
        dlg.m_Bauteil.Warmdach = c.warmdachVorher;
        dlg.m_Bauteil.Flaeche = 80;
        dlg.show();
        Waehle(Liste(dlg), c.name);
        QTest::mouseClick(Uebernehmen(dlg), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.m_Bauteil.Name, c.name);
        EXPECT_EQ(dlg.m_Bauteil.Warmdach, c.warmdach) << c.name;
        EXPECT_EQ(dlg.m_Bauteil.Flaeche, 80);
        // Whole layers are compared, so every layer member not set by Schicht must stay at its
        // default, and µ 50000 must arrive exactly.
        EXPECT_EQ(dlg.m_Bauteil.m_Schichtaufbau.Elemente(), c.schichten) << c.name;
    }
}

// For each kind, answers No, then Yes to the delete question, and checks the data base row, the
// questions and the refilled list.
TEST(BestandDBDlg, DeletesTheUsersOwnTypeAndItsLayersAfterTheQuestion)
{
    struct Case {
        Bauteilart art;
        const char* name;
        const char* frage;
        const char* danach; // preselected after the refill
    };
    // After the refill each kind's default is preselected; for floors nothing is, as on opening.
    const Case cases[] = {
        {Bauteilart::Boden, "Eigener Boden", "Boden ''Eigener Boden'' aus der Datenbank löschen?", ""},
        {Bauteilart::Decke, "Eigene Decke", "Decke ''Eigene Decke'' aus der Datenbank löschen?",
         "HOLZDECKE, BEGEHBAR, gedämmt"},
        {Bauteilart::Flachdach, "Eigenes Flachdach", "Flachdach ''Eigenes Flachdach'' aus der Datenbank löschen?",
         "Warmdach Beton"},
        {Bauteilart::Steildach, "Eigenes Steildach", "Steildach ''Eigenes Steildach'' aus der Datenbank löschen?",
         "Sparrensteildach, ungedämmt"},
        {Bauteilart::Wand, "Wand d'Orsay", "Wand ''Wand d'Orsay'' aus der Datenbank löschen?",
         "Hohlblockmauerwerk 30 cm"},
    };
    for (const auto& c : cases) {
        // The kind's types table name is used both in the fixture file name and in the count
        // query.
        const std::string tabelle = Tabellen(c.art).typen;
        SCOPED_TRACE(tabelle);
        // Each kind gets its own fixture file, so one deletion cannot affect another kind's
        // counts.
        const auto pfad = test::DialogFixture("loeschen-" + tabelle + ".db");
        const test::Bestandsdatei datei(pfad);
        // The SQL literal doubles the apostrophe of "Wand d'Orsay" so the query matches the stored
        // name; the other names contain none.
        const std::string anzahl = "SELECT count(*) FROM [" + tabelle + "] WHERE [Name] = '" +
                                   (c.art == Bauteilart::Wand ? std::string("Wand d''Orsay") : c.name) + "'";
        // The answers are used in order: No for the first question, Yes for the second.
        SkriptMeldungen meldungen{QMessageBox::No, QMessageBox::Yes};
        auto dlg = Erzeuge(c.art);
        dlg->show();
        Waehle(Liste(*dlg), c.name);
        ASSERT_TRUE(Loeschen(*dlg)->isEnabled());

        // No: nothing happens.
        QTest::mouseClick(Loeschen(*dlg), Qt::LeftButton);
        // After No the row is still there and the selection is unchanged.
        EXPECT_EQ(test::Zeilen(pfad, anzahl), 1);
        EXPECT_EQ(Liste(*dlg)->currentText(), QString::fromUtf8(c.name));

        // Yes: the type goes, and the list is filled again as on opening.
        QTest::mouseClick(Loeschen(*dlg), Qt::LeftButton);
        // Both clicks asked the same question: the name between doubled quotes, Yes and No
        // buttons, Yes as default, the exclamation icon.
        ASSERT_EQ(meldungen.Anfragen().size(), 2u);
        for (const auto& frage : meldungen.Anfragen()) {
            EXPECT_EQ(frage.text, QString::fromUtf8(c.frage));
            EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(frage.vorgabe, QMessageBox::Yes);
            EXPECT_EQ(frage.symbol, Meldung::Symbol::Ausruf);
        }
        // After Yes the row is gone, the name is no longer listed, and delete is disabled again
        // since the default is a delivered type.
        EXPECT_EQ(test::Zeilen(pfad, anzahl), 0);
        EXPECT_FALSE(Eintraege(Liste(*dlg)).contains(QString::fromUtf8(c.name)));
        EXPECT_EQ(Liste(*dlg)->currentText(), QString::fromUtf8(c.danach));
        EXPECT_FALSE(Loeschen(*dlg)->isEnabled());
    }
    // The wall's layers went with it (checked on the wall's own file).
    // Deleted above; the layers of the other walls are still there.
    const auto pfad = test::ProcessTempDir() / "loeschen-Wand.db";
    // No layer row of id 13 is left, while three rows of id 10 remain.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wandschicht] WHERE [Wand-ID] = 13"), 0);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wandschicht] WHERE [Wand-ID] = 10"), 3);
}

// A trigger aborts every delete on [Wand], so the deletion fails inside the dialog after the
// question was answered Yes.
TEST(BestandDBDlg, RefusedDeletionIsReportedAndTheListRefilled)
{
    const auto pfad = test::DialogFixture(
        "gesperrt.db", "CREATE TRIGGER sperre BEFORE DELETE ON [Wand] BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;");
    const test::Bestandsdatei datei(pfad);
    // Yes answers the question, Ok answers the error message that follows.
    SkriptMeldungen meldungen{QMessageBox::Yes, QMessageBox::Ok};
    CWandBestandDBDlg dlg(1955);
    dlg.show();
    Waehle(Liste(dlg), "Wand d'Orsay");
    QTest::mouseClick(Loeschen(dlg), Qt::LeftButton);
    // The question, then the error text, in that order.
    EXPECT_EQ(meldungen.Texte(), (QStringList{"Wand ''Wand d'Orsay'' aus der Datenbank löschen?",
                                              "Fehler: Kann Datensatz nicht löschen"}));
    EXPECT_EQ(meldungen.Anfragen().back().symbol, Meldung::Symbol::Ausruf);
    // Neither the type nor its layers are gone; the list shows the default again.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wand] WHERE [Wand-ID] = 13"), 1);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wandschicht] WHERE [Wand-ID] = 13"), 2);
    EXPECT_TRUE(Eintraege(Liste(dlg)).contains("Wand d'Orsay"));
    // The list is refilled after the failure, with the default preselected.
    EXPECT_EQ(Liste(dlg)->currentText(), "Hohlblockmauerwerk 30 cm");
    EXPECT_TRUE(dlg.isVisible());
}

// With m_bSofortUebernehmen set before exec, the dialog takes the default type straight away and
// ends without being shown.
TEST(BestandDBDlg, ImmediateTakeOverNeverShowsTheDialog)
{
    const test::Bestandsdatei datei(test::DialogFixture("sofort.db"));
    SkriptMeldungen meldungen;
    {
        CWandBestandDBDlg dlg(1955);
        dlg.m_bSofortUebernehmen = true;
        dlg.m_Bauteil = GefuellteWand();
        bool gezeigt = false;
        // ExecOhneAnzeige reports through gezeigt whether the dialog was ever shown.
        EXPECT_EQ(test::ExecOhneAnzeige(dlg, gezeigt), QDialog::Accepted);
        EXPECT_FALSE(gezeigt);
        // The default wall type with its three layers is taken, and Kommentar keeps the preset
        // value.
        EXPECT_EQ(dlg.m_Bauteil.Name, "Hohlblockmauerwerk 30 cm");
        EXPECT_EQ(dlg.m_Bauteil.m_Schichtaufbau.size(), 3u);
        EXPECT_EQ(dlg.m_Bauteil.Kommentar, "Nordseite");
    }
    {
        // No floor type of the default: cancelled, the record as it came.
        CBodenBestandDBDlg dlg(1955);
        dlg.m_bSofortUebernehmen = true;
        dlg.m_Bauteil.Name = "Mein Boden";
        bool gezeigt = false;
        // With no floor type matching the default, the run ends Rejected and the name set by the
        // caller stays.
        EXPECT_EQ(test::ExecOhneAnzeige(dlg, gezeigt), QDialog::Rejected);
        EXPECT_FALSE(gezeigt);
        EXPECT_EQ(dlg.m_Bauteil.Name, "Mein Boden");
    }
    // Neither immediate run raises a message.
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

// Opens the wall dialog on a data base path that does not exist and on a file that is not a data
// base, in the visible and the immediate mode.
TEST(BestandDBDlg, MissingOrDamagedDataBaseIsReportedAndTheDialogOffersNothing)
{
    // A plain text file put where the data base is expected.
    const auto damaged = test::ProcessTempDir() / "kaputt.db";
    {
        std::ofstream aus(damaged, std::ios::binary);
        aus << "Dies ist keine Datenbank, sondern ein Stück Text, lang genug für einen Kopf.";
    }
    // A path inside a directory that does not exist.
    const auto missing = test::ProcessTempDir() / "fehlt" / "Bestand2000.db";
    // Both paths must behave the same, so they share one loop body.
    for (const auto& pfad : {missing, damaged}) {
        SCOPED_TRACE(pfad.string());
        const test::Bestandsdatei datei(pfad);
        {
            SkriptMeldungen meldungen{QMessageBox::Ok};
            CWandBestandDBDlg dlg(1955);
            dlg.show();
            // Exactly one message on opening, beginning "Database error: " and shown with the
            // exclamation icon.
            ASSERT_EQ(meldungen.Texte().size(), 1);
            EXPECT_TRUE(meldungen.Texte()[0].startsWith("Database error: ")) << meldungen.Texte()[0].toStdString();
            EXPECT_EQ(meldungen.Anfragen()[0].symbol, Meldung::Symbol::Ausruf);
            // Nothing is listed, no U-value is shown, and neither take-over nor delete is enabled.
            EXPECT_EQ(Liste(dlg)->count(), 0);
            EXPECT_EQ(UWert(dlg), "");
            EXPECT_FALSE(Uebernehmen(dlg)->isEnabled());
            EXPECT_FALSE(Loeschen(dlg)->isEnabled());
            // Nothing to list for a year either, and no further message.
            QTest::mouseClick(Filter(dlg), Qt::LeftButton);
            EXPECT_EQ(Liste(dlg)->count(), 0);
            // The button with id 2 ends the dialog as Rejected.
            QTest::mouseClick(Id<QPushButton>(dlg, 2), Qt::LeftButton);
            EXPECT_EQ(dlg.result(), QDialog::Rejected);
            // Still only the one message after the filter click and the close.
            EXPECT_EQ(meldungen.Texte().size(), 1);
            // Checked in both iterations: opening never creates the missing file.
            EXPECT_FALSE(std::filesystem::exists(missing)); // never created
        }
        {
            SkriptMeldungen meldungen{QMessageBox::Ok};
            CWandBestandDBDlg dlg(1955);
            dlg.m_bSofortUebernehmen = true;
            const DWand vorher = GefuellteWand();
            dlg.m_Bauteil = vorher;
            bool gezeigt = false;
            // In the immediate mode the broken data base ends the run Rejected without showing the
            // dialog or changing the preset record.
            EXPECT_EQ(test::ExecOhneAnzeige(dlg, gezeigt), QDialog::Rejected);
            EXPECT_FALSE(gezeigt);
            EXPECT_TRUE(dlg.m_Bauteil == vorher);
            // Here too exactly one message, beginning "Database error: ".
            ASSERT_EQ(meldungen.Texte().size(), 1);
            EXPECT_TRUE(meldungen.Texte()[0].startsWith("Database error: "));
        }
    }
}

TEST(BestandDBDlg, UnreadableLayersEndTheTakeOverCancelledWithTheRecordUntouched)
{
    // The layer table is dropped from the fixture, so reading any build-up fails.
    const auto pfad = test::DialogFixture("ohne-lagen.db", "DROP TABLE [Wandschicht];");
    const test::Bestandsdatei datei(pfad);
    // The expected message text exactly, including the line break and the space before the path.
    const QString text = QStringLiteral("Fehler beim Lesen aus \n ") + QString::fromStdString(pfad.string()) + ".";
    // Both the click on the take-over button and the immediate mode must fail the same way.
    for (const bool sofort : {false, true}) {
        SCOPED_TRACE(sofort);
        SkriptMeldungen meldungen{QMessageBox::Ok};
        CWandBestandDBDlg dlg(1955);
        const DWand vorher = GefuellteWand();
        dlg.m_Bauteil = vorher;
        dlg.m_bSofortUebernehmen = sofort;
        if (sofort) {
            bool gezeigt = false;
            EXPECT_EQ(test::ExecOhneAnzeige(dlg, gezeigt), QDialog::Rejected);
            EXPECT_FALSE(gezeigt);
        } else {
            dlg.show();
            QTest::mouseClick(Uebernehmen(dlg), Qt::LeftButton);
            // A read failure closes the dialog as Rejected, unlike a refused build-up, which keeps
            // it open.
            EXPECT_EQ(dlg.result(), QDialog::Rejected);
            EXPECT_FALSE(dlg.isVisible());
        }
        EXPECT_EQ(meldungen.Texte(), QStringList{text});
        // The record stays as it was preset in both modes.
        EXPECT_TRUE(dlg.m_Bauteil == vorher);
    }
}

// Drops the wall table while the dialog is open and checks that the following actions report
// failures with the stop icon without closing the dialog.
TEST(BestandDBDlg, AFailureInAHandlerIsShownWithTheStopIconAndTheDialogStays)
{
    const auto pfad = test::DialogFixture("weg.db");
    const test::Bestandsdatei datei(pfad);
    // Two Ok answers, one for each of the two messages expected below.
    SkriptMeldungen meldungen{QMessageBox::Ok, QMessageBox::Ok};
    CWandBestandDBDlg dlg(1955);
    dlg.show();
    // The table goes away behind the dialog's back.
    sqlite3* db = nullptr;
    // The file is opened directly through the SQLite C API, so the dialog keeps its own view of
    // the data base.
    ASSERT_EQ(sqlite3_open(pfad.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE [Wand]", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // Selecting a type and clicking the filter must between them raise exactly two messages.
    Waehle(Liste(dlg), "Eins");
    QTest::mouseClick(Filter(dlg), Qt::LeftButton);
    ASSERT_EQ(meldungen.Anfragen().size(), 2u);
    for (const auto& a : meldungen.Anfragen()) {
        EXPECT_TRUE(a.text.startsWith("Database error: ")) << a.text.toStdString();
        // The stop icon, unlike the exclamation icon used when the data base cannot be opened.
        EXPECT_EQ(a.symbol, Meldung::Symbol::Stopp);
    }
    // The dialog stays open, nothing can be taken and no U-value is shown.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(Uebernehmen(dlg)->isEnabled());
    EXPECT_EQ(UWert(dlg), "");
}

} // namespace
} // namespace zeva
