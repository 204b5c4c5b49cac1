// Storing a build-up with its layer list, and storing a boiler, on fixture
// data bases checked with SQLite.
#include "DialogTestHilfen.h"
#include "UnbeschreibbarerOrdner.h"

#include "database/CBauteilSchichtenDlg.h"
#include "database/CBauteilSpeichernDlg.h"
#include "database/CHeizkesselBestandDBDlg.h"
#include "database/CHeizkesselSpeichernDlg.h"
#include "database/CSchichtSpeichernDlg.h"
#include "platform/SkriptMeldungen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <map>
#include <vector>

namespace zeva {
namespace {

using test::Feld;
using test::Id;
using test::Knopf;

// Selecting everything first makes the keys replace the whole text. keyClicks sends real key
// events one character at a time, so textEdited and the field's checks run after each key, as for
// a user typing.
void Tippe(QLineEdit* feld, const QString& text)
{
    feld->selectAll();
    QTest::keyClicks(feld, text);
}
// The whole text as one edit of the user (pasted, say).
void Ersetze(QLineEdit* feld, const QString& text)
{
    // setText alone does not emit textEdited, so the signal is sent by hand with the full text.
    // Handlers for user edits then see one edit with the final text, not one per key.
    feld->setText(text);
    emit feld->textEdited(text);
}

// λ and µ default to 0, so Schicht("Luftschicht", 0.03) has thickness but no λ.
DSchicht Schicht(const char* name, double dicke, double lambda = 0, double mu = 0)
{
    DSchicht s;
    s.Name = name;
    s.Dicke = dicke;
    s.Lambda = lambda;
    s.Mu = mu;
    return s;
}

// A data base whose five type tables hold the keys 1, 2 and 7.
std::filesystem::path Schluesselfixture(const std::string& name, const std::string& extraSql = {})
{
    // Three rows per kind's type table, all in category 1. The tests below expect the next stored
    // key to be 8, one above the highest, not the first gap at 3.
    std::string sql;
    for (Bauteilart art : AlleBauteilarten) {
        const std::string tabelle = Tabellen(art).typen;
        for (int id : {1, 2, 7}) {
            // Key column and table name both come from Tabellen(art), so every kind gets its keys
            // in its own column.
            sql += "INSERT INTO [" + tabelle + "]([" + Tabellen(art).schluessel + "],[Kategorie],[Name]) VALUES (" +
                   std::to_string(id) + ", 1, 'Typ " + std::to_string(id) + "');";
        }
    }
    // extraSql runs after the key rows, on top of the schema's tables.
    return test::BaueDatenbank(name, {test::Schema("Bestand2000.1-schema.sql")}, sql + extraSql);
}

// Runs the layer list that "&Schichten..." opens, with the work done on it.
void Schichten(QDialog& speichern, const std::function<void(CBauteilSchichtenDlg&)>& arbeit)
{
    // Set inside the timer. If the layer list never opened, the check after the click fails.
    bool gelaufen = false;
    // A zero-delay timer fires only once the event loop turns. The click below starts the layer
    // list's modal loop, the timer fires inside it, and it finds the list as a child of the
    // storing dialog.
    QTimer::singleShot(0, &speichern, [&] {
        auto* liste = speichern.findChild<CBauteilSchichtenDlg*>();
        // A failing ASSERT here returns only from the lambda, not from the test.
        ASSERT_NE(liste, nullptr);
        gelaufen = true;
        arbeit(*liste);
        // If the work did not close the list, reject ends its modal loop. Without this, the click
        // below would not return.
        if (liste->isVisible())
            liste->reject();
    });
    // Button 1136 opens the layer list.
    QTest::mouseClick(Knopf(speichern, 1136), Qt::LeftButton);
    // This proves the lambda ran while the list was open.
    EXPECT_TRUE(gelaufen);
}

// The thickness and U-value texts exactly as the storing dialog showed them just before the store.
struct Lauf {
    QString dicke;
    QString uWert;
};

// Opens the kind's store dialog on the record, ticks the box and runs the
// layer list once when asked, puts the picture path in, then stores.
template <class T>
Lauf Speichere(const std::vector<DSchicht>& schichten, bool leerMitListe, const std::string& bild)
{
    // Name and layers of the record to store. The dialog keeps its own copy, as the test on
    // editing the dialog's copy shows.
    T bauteil;
    bauteil.Name = "Eigen";
    for (const auto& s : schichten)
        bauteil.m_Schichtaufbau.Add(s);
    CBauteilSpeichernDlg<T> dlg(bauteil);
    dlg.show();
    if (leerMitListe) {
        // Used only for a record without layers. Ticking the box enables button 1136; the list is
        // then opened and accepted unchanged, so the empty list is what computes thickness and
        // U-value.
        QTest::mouseClick(Id<QCheckBox>(dlg, 1137), Qt::LeftButton);
        Schichten(dlg, [](CBauteilSchichtenDlg& liste) { QTest::mouseClick(Knopf(liste, 1), Qt::LeftButton); });
    }
    // The picture path goes straight into field 1114 and is stored as given.
    Feld(dlg, 1114)->setText(QString::fromStdString(bild));
    // Read before storing, so the caller compares the computed texts, such as "23" and "2,410".
    const Lauf lauf{Feld(dlg, 1133)->text(), Feld(dlg, 1053)->text()};
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Gespeichert must report the row as written, not just the dialog as accepted.
    EXPECT_TRUE(dlg.Gespeichert());
    return lauf;
}

Lauf Speichere(Bauteilart art, const std::vector<DSchicht>& schichten, bool leerMitListe, const std::string& bild)
{
    // Maps the runtime kind to the record type the storing dialog is made for.
    switch (art) {
    case Bauteilart::Boden: return Speichere<DBoden>(schichten, leerMitListe, bild);
    case Bauteilart::Decke: return Speichere<DDecke>(schichten, leerMitListe, bild);
    case Bauteilart::Flachdach: return Speichere<DFlachdach>(schichten, leerMitListe, bild);
    case Bauteilart::Steildach: return Speichere<DSteildach>(schichten, leerMitListe, bild);
    case Bauteilart::Wand: return Speichere<DWand>(schichten, leerMitListe, bild);
    }
    // Reached only for a value outside the five kinds.
    return {};
}

TEST(SpeichernDlg, ComputesThicknessAndUValueAndStoresTypeAndLayers)
{
    const auto pfad = Schluesselfixture("speichern.db");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;

    // Thickness is the sum of the layer thicknesses in centimetres: 0.20 + 0.03 = 0.23 m gives
    // "23", and 0.10 + 0.04 + 0.02 gives "16". The U-value is 1/R. "2,410" means R ≈ 0.415,
    // Beton's 0.20/2.0 = 0.1 plus about 0.315. The wall's "2,381" means R = 0.42, so the same
    // layers sum differently by kind.
    struct Fall {
        Bauteilart art;
        std::vector<DSchicht> schichten;
        bool leerMitListe;
        const char* dicke;
        const char* uWert;
    };
    // "6,061" is R ≈ 0.165, the empty build-up's value; a zero-thick layer and a λ-0 "luftschicht"
    // leave it there. The pitched roof's "4,000" is R = 0.25, below the insulation's 0.10/0.04 =
    // 2.5 alone, so that insulation behind the ventilated layer adds nothing. The ceiling's
    // "0,364" (R ≈ 2.747) likewise leaves out the boarding's 0.02/0.13 ≈ 0.154.
    const Fall faelle[] = {
        {Bauteilart::Boden, {Schicht("Beton", 0.20, 2.0), Schicht("Luftschicht", 0.03)}, false, "23", "2,410"},
        {Bauteilart::Wand, {Schicht("Beton", 0.20, 2.0), Schicht("Luftschicht", 0.03)}, false, "23", "2,381"},
        {Bauteilart::Decke,
         {Schicht("Dämmung", 0.10, 0.04), Schicht("Hinterlüftung", 0.04), Schicht("Schalung", 0.02, 0.13)},
         false, "16", "0,364"},
        {Bauteilart::Steildach, {Schicht("Hinterlüftung", 0.03), Schicht("Dämmung", 0.10, 0.04)}, false, "13", "4,000"},
        {Bauteilart::Flachdach, {}, true, "0", "6,061"},
        {Bauteilart::Boden, {Schicht("Luftschicht", 0)}, false, "0", "6,061"},
        {Bauteilart::Boden, {Schicht("luftschicht", 0.05, 0)}, false, "5", "6,061"},
    };
    // Each kind's next key: 8, then 9 for the second floor, ...
    std::map<Bauteilart, int> naechster;
    // nr numbers the picture paths, so each stored row's [Bitmappfad] is unique to its case.
    int nr = 0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(nr);
        const std::string bild = "Bilder/Typ" + std::to_string(nr++) + ".emf";
        const Lauf lauf = Speichere(fall.art, fall.schichten, fall.leerMitListe, bild);
        EXPECT_EQ(lauf.dicke, fall.dicke);
        EXPECT_EQ(lauf.uWert, fall.uWert);

        const auto t = Tabellen(fall.art);
        // The floor occurs three times and gets keys 8, 9 and 10. Every other kind is stored once
        // and gets 8.
        const int key = naechster.count(fall.art) ? naechster[fall.art] : 8;
        naechster[fall.art] = key + 1;
        // Restricts both queries below to the row or rows of this case's key.
        const std::string wo = std::string(" WHERE [") + t.schluessel + "] = " + std::to_string(key);
        const int n = static_cast<int>(fall.schichten.size());
        // Checks the type row: category 0, the name, the layer count, the picture path, and the
        // default years 1000 and 2100. The thickness is stored in metres: the shown "23" times
        // 0.01 is 0.23, compared within a tolerance.
        EXPECT_EQ(test::Zeilen(pfad, std::string("SELECT count(*) FROM [") + t.typen + "]" + wo +
                                         " AND [Kategorie] = 0 AND [Name] = 'Eigen' AND [Schichtzahl] = " +
                                         std::to_string(n) + " AND [Bitmappfad] = '" + bild +
                                         "' AND abs([Dicke] - " + fall.dicke + " * 0.01) < 1e-12"
                                         " AND [BaujahrAb] = 1000 AND [BaujahrBis] = 2100"),
                  1);
        // One layer row per layer. The flat roof without layers gets none; the floor with its
        // single zero-thick layer still gets one.
        EXPECT_EQ(test::Zeilen(pfad, std::string("SELECT count(*) FROM [") + t.schichten + "]" + wo), n);
        for (int i = 0; i < n; ++i) {
            // Positions count from 1, in the record's order, each row with its layer's name.
            EXPECT_EQ(test::Zeilen(pfad, std::string("SELECT count(*) FROM [") + t.schichten + "]" + wo +
                                             " AND [Position] = " + std::to_string(i + 1) + " AND [Name] = '" +
                                             fall.schichten[static_cast<std::size_t>(i)].Name + "'"),
                      1);
        }
    }
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(SpeichernDlg, OpensFromTheLayersOrFromTheRecord)
{
    const test::Bestandsdatei datei(Schluesselfixture("oeffnen.db"));
    SkriptMeldungen meldungen;
    DWand mitSchichten;
    mitSchichten.Schicht = 0;
    // While layers exist, the record's thickness 0.5 and kWert 9 are not what the dialog shows.
    mitSchichten.Dicke = 0.5;
    mitSchichten.kWert = 9;
    mitSchichten.m_Schichtaufbau.Add(Schicht("Mauerwerk", 0.24, 0.5));
    CWandSpeichernDlg dlg(mitSchichten);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Wand in Datenbank speichern");
    // With layers, the box opens ticked and thickness and U-value are locked to the layers'
    // values: 0.24 m shown as "24" and U as "1,550".
    EXPECT_TRUE(Id<QCheckBox>(dlg, 1137)->isChecked());
    EXPECT_FALSE(Feld(dlg, 1133)->isEnabled());
    EXPECT_FALSE(Feld(dlg, 1053)->isEnabled());
    EXPECT_TRUE(Knopf(dlg, 1136)->isEnabled());
    EXPECT_EQ(Feld(dlg, 1133)->text(), "24");
    EXPECT_EQ(Feld(dlg, 1053)->text(), "1,550");
    // The construction years start at 1000 and 2100.
    EXPECT_EQ(Feld(dlg, 1134)->text(), "1000");
    EXPECT_EQ(Feld(dlg, 1135)->text(), "2100");
    EXPECT_EQ(Feld(dlg, 1114)->text(), "");
    test::Bild(dlg, "wand-speichern");

    // Without layers, the box opens unticked and the record's own values are shown and editable:
    // 0.25 m as "25" and kWert 1.75 as "1,750". The layer-list button is off.
    DBoden ohne;
    ohne.Schicht = 1;
    ohne.Dicke = 0.25;
    ohne.kWert = 1.75;
    CBodenSpeichernDlg boden(ohne);
    boden.show();
    EXPECT_FALSE(Id<QCheckBox>(boden, 1137)->isChecked());
    EXPECT_TRUE(Feld(boden, 1133)->isEnabled());
    EXPECT_FALSE(Knopf(boden, 1136)->isEnabled());
    EXPECT_EQ(Feld(boden, 1133)->text(), "25");
    EXPECT_EQ(Feld(boden, 1053)->text(), "1,750");
    // Ticking with no layers keeps the typed values.
    QTest::mouseClick(Id<QCheckBox>(boden, 1137), Qt::LeftButton);
    EXPECT_EQ(Feld(boden, 1133)->text(), "25");
    // Ticked, the thickness field locks and the layer-list button comes on, even though no layer
    // exists yet.
    EXPECT_FALSE(Feld(boden, 1133)->isEnabled());
    EXPECT_TRUE(Knopf(boden, 1136)->isEnabled());
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(SpeichernDlg, FlatRoofStoresItsRoofKindTypedValuesAndEveryLayer)
{
    const auto pfad = Schluesselfixture("flachdach.db");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    DFlachdach dach;
    // Warmdach 0 opens with radio 1265 selected and 1264 cleared. The stored [Warmdach] below is 0
    // again.
    dach.Warmdach = 0;
    dach.m_Schichtaufbau.Add(Schicht("Beton", 0.2, 2.0, 80));
    dach.m_Schichtaufbau.Add(Schicht("Bitumen", 0.01, 0.17, 12.7));
    CFlachdachSpeichernDlg dlg(dach);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Flachdach in Datenbank speichern");
    EXPECT_FALSE(Id<QRadioButton>(dlg, 1264)->isChecked());
    EXPECT_TRUE(Id<QRadioButton>(dlg, 1265)->isChecked());
    test::Bild(dlg, "flachdach-speichern");
    // Unticked, the last computed values stay and can be typed over.
    QTest::mouseClick(Id<QCheckBox>(dlg, 1137), Qt::LeftButton);
    EXPECT_TRUE(Feld(dlg, 1133)->isEnabled());
    EXPECT_FALSE(Knopf(dlg, 1136)->isEnabled());
    // 0.2 + 0.01 m = 21 cm, the last value computed from the layers.
    EXPECT_EQ(Feld(dlg, 1133)->text(), "21");
    // The typed "30" and "1,2" are stored as 0.3 m and 1.2 although the record has layers. Both
    // layers are still stored with the type.
    Tippe(Feld(dlg, 1133), "30");
    Tippe(Feld(dlg, 1053), "1,2");
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Flachdach] WHERE [Flachdach-ID] = 8 AND [Warmdach] = 0 "
                                 "AND [Dicke] = 0.3 AND [kWert] = 1.2 AND [Schichtzahl] = 2"),
              1);
    // Both layers are stored under the new key 8.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Flachdachschicht] WHERE [Flachdach-ID] = 8"), 2);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT [Mu] FROM [Flachdachschicht] WHERE [Flachdach-ID] = 8 AND [Position] = 2"),
              12);
}

TEST(SpeichernDlg, RefusedFieldsAndAFailedStoreKeepTheDialogOpen)
{
    // The trigger guards only the layer table [Wandschicht]; inserts into [Wand] itself are not
    // blocked by it.
    const auto pfad = test::BaueDatenbank(
        "speichern-fehler.db", {test::Schema("Bestand2000.1-schema.sql")},
        "CREATE TRIGGER voll BEFORE INSERT ON [Wandschicht] BEGIN SELECT RAISE(ABORT, 'voll'); END;");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    DWand wand;
    wand.Name = std::string(31, 'w');
    wand.m_Schichtaufbau.Add(Schicht("Mauerwerk", 0.24, 0.5));
    CWandSpeichernDlg dlg(wand);
    dlg.show();
    EXPECT_EQ(Feld(dlg, 1106)->text(), QString(31, 'w'));
    // Refused for the 31-character name.
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    Feld(dlg, 1106)->setText("Wand");
    // Year 999 is one below the range and 2101 one above. Each store is refused before the data
    // base is touched.
    Tippe(Feld(dlg, 1134), "999");
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    Tippe(Feld(dlg, 1134), "1950");
    Tippe(Feld(dlg, 1135), "2101");
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    Tippe(Feld(dlg, 1135), "1960");
    // All fields are valid now, so the store reaches the data base and the trigger refuses the
    // layer.
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    const QString jahre = "Geben Sie eine ganze Zahl zwischen 1000 und 2100 ein.";
    ASSERT_EQ(meldungen.Texte().size(), 4);
    EXPECT_EQ(meldungen.Texte().mid(0, 3), (QStringList{"Geben Sie nicht mehr als 30 Zeichen ein.",
                                                        "gebräuchlich von:\n" + jahre, "gebräuchlich bis:\n" + jahre}));
    EXPECT_TRUE(meldungen.Texte()[3].startsWith("Database error: ")) << meldungen.Texte()[3].toStdString();
    // The trigger refuses the row: the reason is said in German by its code.
    EXPECT_EQ(meldungen.Texte()[3], "Database error: ein Eintrag verletzt eine Regel der Datenbank");
    // Neither the type nor a layer; the dialog stays with its input.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.Gespeichert());
    // [Wand] has no row either, although the trigger guards only [Wandschicht]. A failed layer
    // leaves no type row behind.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wand]"), 0);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wandschicht]"), 0);
    EXPECT_EQ(Feld(dlg, 1106)->text(), "Wand");
    EXPECT_EQ(Feld(dlg, 1135)->text(), "1960");
}

// A U-value of 0 or below is no build-up: taken back from the data base the
// component would count as not filled in. The store refuses it, whether it
// was typed with the box unticked or stands unchanged while the box is
// ticked over an empty layer list; the box itself may be switched with any
// value in the field, and a U-value computed from layers is always above 0.
TEST(SpeichernDlg, AUValueOfZeroOrBelowIsRefusedWhenStored)
{
    const auto pfad = Schluesselfixture("uwert.db");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    struct Fall {
        const char* was;
        bool schichten;    // the record brings one layer (the box opens ticked)
        bool kasten;       // the box is clicked once after typing
        const char* uWert; // typed first, nullptr: left as it opened
        const char* gespeichert; // the [kWert] stored, nullptr: refused
    };
    const Fall faelle[] = {
        {"typed 0", false, false, "0", nullptr},
        {"typed below 0", false, false, "-0,5", nullptr},
        {"typed just above 0", false, false, "0,0001", "0.0001"},
        {"typed 0, then the box ticked over no layers", false, true, "0", nullptr},
        {"layers, box unticked, typed 0", true, true, nullptr, nullptr},
        // Mauerwerk 0,24 m with λ 0,5: R = 0,165 + 0,48 = 0,645, U = 1,550.
        {"layers, box ticked", true, false, nullptr, "1.55"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        DWand wand;
        wand.Name = "Getippt";
        wand.Dicke = 0.3;
        // kWert 0, so in cases without layers an untouched U-value field holds 0.
        wand.kWert = 0;
        if (f.schichten)
            wand.m_Schichtaufbau.Add(Schicht("Mauerwerk", 0.24, 0.5));
        CWandSpeichernDlg dlg(wand);
        dlg.show();
        // Rows and messages build up over the cases, so each case counts from here.
        const int vorher = test::Zeilen(pfad, "SELECT count(*) FROM [Wand]");
        const auto ab = meldungen.Texte().size();
        if (f.uWert != nullptr)
            Tippe(Feld(dlg, 1053), QString::fromUtf8(f.uWert));
        if (f.kasten)
            QTest::mouseClick(Id<QCheckBox>(dlg, 1137), Qt::LeftButton);
        // In the case with layers and a click, the click unticks the box, so field 1053 can be
        // typed into. "0" replaces the computed "1,550".
        if (f.schichten && f.kasten)
            Tippe(Feld(dlg, 1053), "0");
        // Switching the box never raises a message here, whatever the field holds; only the store
        // checks the U-value.
        EXPECT_EQ(meldungen.Texte().size(), ab) << "switching the box refuses nothing";
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        if (f.gespeichert == nullptr) {
            EXPECT_EQ(meldungen.Texte().mid(ab), QStringList{"Bitte einen U-Wert größer 0 eingeben!"});
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_FALSE(dlg.Gespeichert());
            EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wand]"), vorher);
            // While the box is ticked the field is disabled and cannot take the focus, so the
            // focus is checked only when it is enabled.
            if (Feld(dlg, 1053)->isEnabled()) {
                EXPECT_EQ(dlg.focusWidget(), Feld(dlg, 1053));
            }
            if (std::string(f.was) == "typed 0") {
                test::Bild(dlg, "wand-speichern-uwert-0");
                // The message box is built from the recorded request so its picture can be taken;
                // the message itself was never shown.
                const auto box = Meldung::ErzeugeBox(meldungen.Anfragen().back());
                test::Bild(*box, "wand-speichern-uwert-0-meldung");
            }
        } else {
            EXPECT_EQ(meldungen.Texte().size(), ab);
            EXPECT_TRUE(dlg.Gespeichert());
            EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wand]"), vorher + 1);
            // The highest key is the row just stored. kWert is compared to the literal given,
            // 0.0001 or 1.55.
            EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Wand] WHERE [Wand-ID] = (SELECT max([Wand-ID]) FROM "
                                         "[Wand]) AND [Name] = 'Getippt' AND [kWert] = " +
                                             std::string(f.gespeichert)),
                      1);
        }
    }
}

TEST(SpeichernDlg, AnEmptyTableGivesKeyOne)
{
    // Only the schema is loaded, so every table is empty.
    const auto pfad = test::BaueDatenbank("speichern-leer.db", {test::Schema("Bestand2000.1-schema.sql")});
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    DSteildach dach;
    dach.m_Schichtaufbau.Add(Schicht("Sparren", 0.16, 0.13));
    CSteildachSpeichernDlg dlg(dach);
    dlg.show();
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // With no row in the table, the first stored key is 1, and the layer row carries the same key.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT [Steildach-ID] FROM [Steildach] WHERE [Kategorie] = 0"), 1);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Steildachschicht] WHERE [Steildach-ID] = 1"), 1);
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(SpeichernDlg, MissingDataBaseEndsTheDialogUnshown)
{
    // The folder "keine" does not exist, so the data base cannot be opened.
    const test::Bestandsdatei datei(test::ProcessTempDir() / "keine" / "Bestand2000.db");
    SkriptMeldungen meldungen{QMessageBox::Ok};
    CDeckeSpeichernDlg dlg;
    // The dialog ends Rejected without being shown. The one message is a data base error, answered
    // by the scripted Ok.
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    ASSERT_EQ(meldungen.Texte().size(), 1);
    EXPECT_TRUE(meldungen.Texte()[0].startsWith("Database error: "));
}

// The layer list, driven on a list of its own.
struct Liste {
    // Copies each layer into the struct's own array. The layer dialog is given that array, and the
    // tests read its edits back from there.
    explicit Liste(std::vector<DSchicht> schichten)
    {
        for (auto& s : schichten)
            this->schichten.Add(s);
    }
    CObjektArray<DSchicht> schichten;
};

TEST(BauteilSchichtenDlg, SwitchesGrowsAndWritesTheShownLayer)
{
    SkriptMeldungen meldungen;
    Liste l({Schicht("Mauerwerk", 0.24, 0.5, 10), Schicht("Putz", 0.015, 0.87, 15)});
    CBauteilSchichtenDlg dlg(Bauteilart::Wand, l.schichten);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Schichten im Wandaufbau");
    EXPECT_EQ(CBauteilSchichtenDlg::Titel(Bauteilart::Decke), "Schichten im Deckenaufbau");
    // The dialog opens on layer 1: field 1138 holds the layer number, and 1133 the thickness in
    // centimetres, 0.24 m as "24".
    EXPECT_EQ(Feld(dlg, 1138)->text(), "1");
    EXPECT_EQ(Feld(dlg, 1133)->text(), "24");
    EXPECT_EQ(Feld(dlg, 1106)->text(), "Mauerwerk");
    // Button 2 is hidden in the layer list.
    EXPECT_FALSE(Knopf(dlg, 2)->isVisible());
    test::Bild(dlg, "wand-schichten");

    // Numbers that are no layer change nothing.
    Feld(dlg, 1106)->setText("Mauerwerk neu");
    for (const char* text : {"0", "-1", "2,5", ""}) {
        // Each text arrives as one edit, and none is a layer number from 1 up. So the shown layer
        // is neither switched nor written, and the list keeps its two layers.
        Ersetze(Feld(dlg, 1138), text);
        EXPECT_EQ(Feld(dlg, 1106)->text(), "Mauerwerk neu") << text;
        EXPECT_EQ(l.schichten.size(), 2u) << text;
    }
    // The changed name has therefore not reached the array.
    EXPECT_EQ(l.schichten[0].Name, "Mauerwerk");

    // Beyond the end: the list grows to five and shows the empty layer 5.
    Tippe(Feld(dlg, 1138), "5");
    EXPECT_EQ(l.schichten.size(), 5u);
    // The switch first writes the shown layer, so layer 1 now carries the name typed earlier.
    EXPECT_EQ(l.schichten[0].Name, "Mauerwerk neu");
    EXPECT_EQ(Feld(dlg, 1106)->text(), "");
    EXPECT_EQ(Feld(dlg, 1133)->text(), "0");
    // The layers in between, 3 and 4, are added empty as well.
    EXPECT_TRUE(l.schichten[2].IstLeer());

    // A wrong field keeps the shown layer, writes nothing, prompts once.
    Feld(dlg, 1106)->setText("halb");
    Feld(dlg, 1108)->setText("x");
    // λ "x" cannot be read, so the switch to 2 is refused. There is one prompt, the number field
    // goes back to "5", and layer 5 stays empty.
    Tippe(Feld(dlg, 1138), "2");
    EXPECT_EQ(meldungen.Texte(), QStringList{"Lambda:\nGeben Sie eine Zahl ein."});
    EXPECT_EQ(Feld(dlg, 1138)->text(), "5");
    EXPECT_TRUE(l.schichten[4].IstLeer());
    // Repaired, so the next switch can write layer 5.
    Feld(dlg, 1108)->setText("0,04");

    // Typed far beyond: layer 99 with 99 in the field.
    Tippe(Feld(dlg, 1138), "1000000");
    EXPECT_EQ(Feld(dlg, 1138)->text(), "99");
    EXPECT_EQ(l.schichten.size(), 99u);
    // Layer 5's fields were written on the way, with name "halb" and λ 0.04. Larger numbers end at
    // 99 layers.
    EXPECT_EQ(l.schichten[4].Name, "halb");
    EXPECT_EQ(l.schichten[4].Lambda, 0.04);

    // The up-down control steps from the shown number.
    QTest::keyClick(Feld(dlg, 1138), Qt::Key_Up);
    // At 99, Up stays at 99; Down steps to 98.
    EXPECT_EQ(Feld(dlg, 1138)->text(), "99");
    QTest::keyClick(Feld(dlg, 1138), Qt::Key_Down);
    EXPECT_EQ(Feld(dlg, 1138)->text(), "98");
    // Still only the one prompt from the λ "x".
    EXPECT_EQ(meldungen.Texte().size(), 1);
}

// A layer that lets no vapour through shows its µ as "∞" and keeps it
// when another layer is shown; "∞" typed is taken as well.
TEST(BauteilSchichtenDlg, AVapourTightLayerShowsAndKeepsInfinity)
{
    SkriptMeldungen meldungen;
    const double unendlich = std::numeric_limits<double>::infinity();
    Liste l({Schicht("Beton", 0.2, 2.1, 80), Schicht("Bitumenbahn", 0.005, 0.17, unendlich)});
    CBauteilSchichtenDlg dlg(Bauteilart::Flachdach, l.schichten);
    dlg.show();
    Tippe(Feld(dlg, 1138), "2");
    // Infinity is shown as the text "∞".
    EXPECT_EQ(Feld(dlg, 1109)->text(), "∞");
    test::Bild(dlg, "schichten-dampfdicht");
    Tippe(Feld(dlg, 1138), "1");
    // Switching to layer 1 wrote layer 2 back from its "∞" text, and the value stayed infinite.
    EXPECT_EQ(l.schichten[1].Mu, unendlich);
    Feld(dlg, 1109)->setText("∞");
    Tippe(Feld(dlg, 1138), "2");
    // Layer 1's "∞", put in by setText, is read as infinity when the view switches to 2.
    EXPECT_EQ(l.schichten[0].Mu, unendlich);
    EXPECT_TRUE(meldungen.Texte().isEmpty()) << meldungen.Texte().join("\n").toStdString();
}

TEST(BauteilSchichtenDlg, TheLayerNumberActsOnlyOnAPlainWholeNumberTypedKeyByKey)
{
    SkriptMeldungen meldungen;
    Liste l({Schicht("Mauerwerk", 0.24, 0.5, 10), Schicht("Putz", 0.015, 0.87, 15),
             Schicht("Dämmung", 0.1, 0.04, 1)});
    CBauteilSchichtenDlg dlg(Bauteilart::Wand, l.schichten);
    dlg.show();
    // Key by key: "2" shows layer 2; the comma and the 5 wait silently.
    struct Schritt {
        const char* taste;
        const char* feld;
        const char* name;
    };
    // The text is selected once; the loop then types one key at a time.
    Feld(dlg, 1138)->selectAll();
    // Each step gives the key, the field text expected after it, and the name expected to be
    // shown.
    for (const Schritt& s : {Schritt{"2", "2", "Putz"}, Schritt{",", "2,", "Putz"}, Schritt{"5", "2,5", "Putz"}}) {
        QTest::keyClicks(Feld(dlg, 1138), QString::fromUtf8(s.taste));
        EXPECT_EQ(Feld(dlg, 1138)->text(), QString::fromUtf8(s.feld)) << s.taste;
        EXPECT_EQ(Feld(dlg, 1106)->text(), QString::fromUtf8(s.name)) << s.taste;
        EXPECT_TRUE(meldungen.Texte().isEmpty()) << s.taste;
    }
    // A minus sign first, then the digits: nothing until the number is plain.
    Tippe(Feld(dlg, 1138), "-3");
    // "-" and "-3" are not plain whole numbers, so the view stays on Putz and no prompt appears.
    EXPECT_EQ(Feld(dlg, 1106)->text(), "Putz");
    Tippe(Feld(dlg, 1138), "3");
    EXPECT_EQ(Feld(dlg, 1106)->text(), "Dämmung");
    EXPECT_TRUE(meldungen.Texte().isEmpty());
    // None of these edits added a layer.
    EXPECT_EQ(l.schichten.size(), 3u);
}

TEST(BauteilSchichtenDlg, ANumberOutOfRangeGetsTheRangeNamed)
{
    SkriptMeldungen meldungen;
    Liste l({Schicht("Mauerwerk", 0.24, 0.5, 10), Schicht("Putz", 0.015, 0.87, 15)});
    CBauteilSchichtenDlg dlg(Bauteilart::Wand, l.schichten);
    dlg.show();
    struct Fall {
        int id;
        const char* meldung;
    };
    for (const Fall& f : {Fall{1133, "Dicke:\nGeben Sie eine Zahl zwischen 0 und 10000 ein."},
                          Fall{1108, "Lambda:\nGeben Sie eine Zahl zwischen 0 und 1000 ein."},
                          Fall{1109, "µ-Wert:\nGeben Sie eine Zahl zwischen 0 und 10000000000 oder ∞ ein."}}) {
        const int id = f.id;
        const auto bisher = meldungen.Texte().size();
        const QString vorher = Feld(dlg, id)->text();
        Feld(dlg, id)->setText("-5");
        // The switch to layer 2 is refused with the field's name and range. The field gets its old
        // text back afterwards, so the next case meets only one wrong field.
        Tippe(Feld(dlg, 1138), "2");
        EXPECT_EQ(meldungen.Texte().mid(bisher), QStringList{QString::fromUtf8(f.meldung)}) << id;
        if (id == 1133) {
            test::Bild(dlg, "schichten-dicke-negativ");
            const auto box = Meldung::ErzeugeBox(meldungen.Anfragen().back());
            test::Bild(*box, "schichten-dicke-negativ-meldung");
        }
        // The view stays on layer 1, and its thickness is still the 0.24 m the layer came with.
        EXPECT_EQ(Feld(dlg, 1138)->text(), "1") << id;
        EXPECT_DOUBLE_EQ(l.schichten[0].Dicke, 0.24) << id;
        Feld(dlg, id)->setText(vorher);
    }
}

TEST(BauteilSchichtenDlg, EscapeKeepsWhatANumberChangeWrote)
{
    SkriptMeldungen meldungen;
    Liste l({Schicht("A", 0.1, 1), Schicht("B", 0.1, 1), Schicht("C", 0.1, 1), Schicht("D", 0.1, 1)});
    CBauteilSchichtenDlg dlg(Bauteilart::Boden, l.schichten);
    dlg.show();
    // Switches to layer 3, C.
    Tippe(Feld(dlg, 1138), "3");
    Feld(dlg, 1106)->setText("C neu");
    // 12 cm, written as 0.12 m on the next switch.
    Tippe(Feld(dlg, 1133), "12");
    // This switch writes layer 3's name and thickness into the array.
    Tippe(Feld(dlg, 1138), "4");
    Feld(dlg, 1106)->setText("D neu");
    // Escape rejects the list. Only a switch writes, so layer 4's new name never reaches the
    // array.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(l.schichten[2].Name, "C neu");
    EXPECT_DOUBLE_EQ(l.schichten[2].Dicke, 0.12);
    EXPECT_EQ(l.schichten[3].Name, "D");
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(SpeichernDlg, LayerListEditsTheDialogsCopyAndDropsTrailingEmptyLayers)
{
    const auto pfad = Schluesselfixture("liste.db");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    DBoden boden;
    boden.m_Schichtaufbau.Add(Schicht("Estrich", 0.05, 1.4));
    boden.m_Schichtaufbau.Add(Schicht("Beton", 0.2, 2.0));
    {
        // "&Abbrechen" after editing layers: the caller's record is untouched.
        CBodenSpeichernDlg dlg(boden);
        dlg.show();
        // The list is accepted with layer 1 renamed. The change shows in the dialog's own
        // m_Bauteil.
        Schichten(dlg, [](CBauteilSchichtenDlg& liste) {
            Feld(liste, 1106)->setText("anders");
            QTest::mouseClick(Knopf(liste, 1), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.m_Bauteil.m_Schichtaufbau[0].Name, "anders");
        // Button 2 cancels the storing dialog: nothing is stored, and the caller's boden still has
        // "Estrich".
        QTest::mouseClick(Knopf(dlg, 2), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    EXPECT_EQ(boden.m_Schichtaufbau[0].Name, "Estrich");
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Boden] WHERE [Kategorie] = 0"), 0);

    CBodenSpeichernDlg dlg(boden);
    dlg.show();
    // Layer 2 emptied, layer 3 filled, 4 and 5 left empty.
    Schichten(dlg, [](CBauteilSchichtenDlg& liste) {
        // Layer 2 is emptied: empty name, λ 0, thickness 0.
        Tippe(Feld(liste, 1138), "2");
        for (int id : {1106, 1108, 1133})
            Feld(liste, id)->setText(id == 1106 ? "" : "0");
        // Switching to 5 writes the emptied layer 2 and grows the list to five.
        Tippe(Feld(liste, 1138), "5");
        // Back to 3 to fill it; layers 4 and 5 stay empty.
        Tippe(Feld(liste, 1138), "3");
        Feld(liste, 1106)->setText("Dämmung");
        Feld(liste, 1108)->setText("0,04");
        Feld(liste, 1133)->setText("8");
        QTest::mouseClick(Knopf(liste, 1), Qt::LeftButton);
    });
    // Accepting drops the trailing empty layers 4 and 5. The empty layer 2 between filled ones
    // stays, leaving three layers.
    ASSERT_EQ(dlg.m_Bauteil.m_Schichtaufbau.size(), 3u);
    EXPECT_TRUE(dlg.m_Bauteil.m_Schichtaufbau[1].IstLeer());
    // 5 + 0 + 8 = 13 cm.
    EXPECT_EQ(Feld(dlg, 1133)->text(), "13");
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Bodenschicht] WHERE [Boden-ID] = 8"), 3);
    // The empty layer is stored as a row of its own, with an empty name and zeros.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Bodenschicht] WHERE [Boden-ID] = 8 AND [Position] = 2 "
                                 "AND [Name] = '' AND [Dicke] = 0 AND [Lambda] = 0"),
              1);
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

DHeizung Kessel(double abgas, double strahlung, double bereitschaft, double nutzungsgrad, int brennstoff)
{
    // Losses and efficiency are fractions; the dialog shows them in per cent.
    DHeizung h;
    h.Name = "Mein Kessel";
    h.Langtext = "Keller";
    h.Brennstoff = brennstoff;
    h.Nennwaermeleistung = 24;
    h.Abgasverlust = abgas;
    h.Strahlungsverlust = strahlung;
    h.Bereitschaftsverlust = bereitschaft;
    h.Jahresnutzungsgrad = nutzungsgrad;
    return h;
}

TEST(HeizkesselSpeichernDlg, OpensFestOrGleitendAndStoresTheChosenDescription)
{
    const auto pfad = test::DialogFixture("kessel-speichern.db");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    // The new boilers must get the next two keys after the highest delivered one.
    const int hoechster = test::Zeilen(pfad, "SELECT max([HeizungID]) FROM [Heizkessel]");
    {
        CHeizkesselSpeichernDlg dlg(Kessel(0.06, 0.01, 0.005, 0.85, 1));
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "Heizkessel in Datenbank speichern");
        // The fuels as every list, page and pane names them.
        EXPECT_EQ(test::Eintraege(Id<QComboBox>(dlg, 1006)),
                  (QStringList{"Gas", "Öl", "Holz", "Strom", "(sonstige)", "Holz-Hackschnitzel", "Braunkohle", "Steinkohle"}));
        // The list index follows the fuel number. Fuel 1 selects index 1, "Öl", and fuel 6 later
        // selects index 6, "Braunkohle".
        EXPECT_EQ(Id<QComboBox>(dlg, 1006)->currentIndex(), 1);
        // Non-zero losses open "fest" (1216), with the losses in per cent: 0.06 as "6", 0.01 as
        // "1" and 0.005 as "0,5". The efficiency field 1207 is hidden.
        EXPECT_TRUE(Id<QRadioButton>(dlg, 1216)->isChecked());
        EXPECT_EQ(Feld(dlg, 1204)->text(), "6");
        EXPECT_EQ(Feld(dlg, 1205)->text(), "1");
        EXPECT_EQ(Feld(dlg, 1206)->text(), "0,5");
        EXPECT_FALSE(Feld(dlg, 1207)->isVisible());
        test::Bild(dlg, "kessel-speichern");
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // "fest" stores the losses and 0 as efficiency, not the record's 0.85.
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Heizkessel] WHERE [HeizungID] = " +
                                     std::to_string(hoechster + 1) +
                                     " AND [Kategorie] = 0 AND [Name] = 'Mein Kessel' AND [Brennstoff] = 1"
                                     " AND abs([Abgasverlust] - 0.06) < 1e-12 AND abs([Strahlungsverlust] - 0.01) < 1e-12"
                                     " AND abs([Bereitschaftsverlust] - 0.005) < 1e-12 AND [Kesselnutzungsgrad] = 0"
                                     " AND [BaujahrAb] = 1000 AND [BaujahrBis] = 2100"),
              1);
    {
        // All losses 0: "gleitend" with the efficiency in per cent; fuel 6 is kept.
        CHeizkesselSpeichernDlg dlg(Kessel(0, 0, 0, 0.85, 6));
        dlg.show();
        EXPECT_TRUE(Id<QRadioButton>(dlg, 1217)->isChecked());
        // 0.85 is shown as "85".
        EXPECT_EQ(Feld(dlg, 1207)->text(), "85");
        EXPECT_EQ(Id<QComboBox>(dlg, 1006)->currentText(), "Braunkohle");
        // Typed losses under "gleitend" are not stored.
        QTest::mouseClick(Id<QRadioButton>(dlg, 1216), Qt::LeftButton);
        Tippe(Feld(dlg, 1204), "7");
        QTest::mouseClick(Id<QRadioButton>(dlg, 1217), Qt::LeftButton);
        // The typed 7 stays in the field after switching back, yet the losses stored are 0.
        EXPECT_EQ(Feld(dlg, 1204)->text(), "7");
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Heizkessel] WHERE [HeizungID] = " +
                                     std::to_string(hoechster + 2) +
                                     " AND [Brennstoff] = 6 AND [Abgasverlust] = 0 AND [Strahlungsverlust] = 0"
                                     " AND [Bereitschaftsverlust] = 0 AND abs([Kesselnutzungsgrad] - 0.85) < 1e-12"),
              1);
    // The browse dialog lists it under its fuel.
    CHeizkesselBestandDBDlg liste(1990);
    // The browse dialog is given a year and a fuel before it is shown. The boiler stored with fuel
    // 6 is among the entries it lists.
    liste.m_nBrennstoff = 6;
    liste.show();
    EXPECT_TRUE(test::Eintraege(Id<QComboBox>(liste, 1106)).contains("Mein Kessel"));
    EXPECT_TRUE(meldungen.Texte().isEmpty());
}

TEST(HeizkesselSpeichernDlg, WaitsForAFuelAndKeepsTheInputAfterAFailedStore)
{
    const auto pfad = test::DialogFixture(
        "kessel-fehler.db", "CREATE TRIGGER voll BEFORE INSERT ON [Heizkessel] BEGIN SELECT RAISE(ABORT, 'voll'); END;");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    CHeizkesselSpeichernDlg dlg(Kessel(0.06, 0.01, 0.005, 0, 9));
    dlg.show();
    // Fuel 9 is not in the list, so nothing is selected. Storing stays off until a fuel is chosen.
    EXPECT_EQ(Id<QComboBox>(dlg, 1006)->currentIndex(), -1);
    EXPECT_FALSE(Knopf(dlg, 1)->isEnabled());
    test::Waehle(Id<QComboBox>(dlg, 1006), "Steinkohle");
    EXPECT_TRUE(Knopf(dlg, 1)->isEnabled());
    // A 40-character name raises no length prompt in this dialog; the one message below is the
    // trigger's data base error.
    Feld(dlg, 1106)->setText(QString(40, 'k'));
    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
    ASSERT_EQ(meldungen.Texte().size(), 1);
    EXPECT_TRUE(meldungen.Texte()[0].startsWith("Database error: "));
    EXPECT_TRUE(dlg.isVisible());
    // The field keeps the 40 characters after the failed store.
    EXPECT_EQ(Feld(dlg, 1106)->text(), QString(40, 'k'));
    EXPECT_EQ(test::Zeilen(pfad, "SELECT count(*) FROM [Heizkessel] WHERE length([Name]) = 40"), 0);
}

// A number as the user types it, with a decimal comma.
QString Eingabe(double wert)
{
    // Up to 15 significant digits, with a comma for the point. 1000 gives "1000", -0.01 gives
    // "-0,01", and 1e10 gives "10000000000", the same text the range messages use.
    return QString::number(wert, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Every bounded number field of the dialogs that store into the data base
// holds the bound a project holds the same value to (a layer's thickness,
// λ and µ, a year of construction, a boiler's efficiency and losses), from
// the least its table keeps: just outside either end the store is refused
// with the field named and the range, at either end it is taken.
TEST(Speicherdialoge, EveryBoundedFieldRefusesJustOutsideAndTakesItsBound)
{
    const auto pfad = test::DialogFixture("grenzen.db");
    const test::Bestandsdatei datei(pfad);
    SkriptMeldungen meldungen;
    // The upper bound of µ in every dialog that takes it.
    const double keinMu = 1e10;
    struct Feldfall {
        const char* dialog;
        int id;
        const char* name;
        double von;
        double bis;
        bool ganzzahl;
        bool unendlich; // ∞ is taken besides the range
        std::function<std::unique_ptr<QDialog>()> oeffne;
        // The value the closed dialog took for the field (NaN: it took none).
        std::function<double(QDialog&)> genommen;
    };
    // A material with thickness 0, λ 0.8 and µ 5. Each open builds a new dialog.
    const auto schicht = [] {
        return std::unique_ptr<QDialog>(new CSchichtSpeichernDlg(Schicht("Lehm", 0, 0.8, 5)));
    };
    // Turns a member pointer into a reader of the closed dialog; it returns NaN when the dialog
    // did not store.
    const auto material = [](double CSchichtSpeichernDlg::*m) {
        return [m](QDialog& d) {
            auto& dlg = dynamic_cast<CSchichtSpeichernDlg&>(d);
            return dlg.Gespeichert() ? dlg.*m : std::nan("");
        };
    };
    // The layer list writes into the storing dialog's copy of the layers.
    auto liste = std::make_shared<Liste>(std::vector<DSchicht>{});
    // Every open resets the shared list to one Mauerwerk layer, so each value starts from the same
    // layer.
    const auto schichten = [liste](Bauteilart art) {
        return [liste, art] {
            *liste = Liste({Schicht("Mauerwerk", 0.24, 0.5, 10)});
            return std::unique_ptr<QDialog>(new CBauteilSchichtenDlg(art, liste->schichten));
        };
    };
    // Gives NaN while the list is still open after a refusal; otherwise layer 1's member times
    // faktor. The thickness field is in centimetres, so the bound 10000 becomes 100 m, and 100 ×
    // 100 = 10000 again.
    const auto lage = [liste](double DSchicht::*m, double faktor) {
        return [liste, m, faktor](QDialog& d) { return d.isVisible() ? std::nan("") : liste->schichten[0].*m * faktor; };
    };
    const auto wand = [] {
        DWand w;
        w.Name = "Eigene Wand";
        w.m_Schichtaufbau.Add(Schicht("Mauerwerk", 0.24, 0.5, 10));
        return std::unique_ptr<QDialog>(new CWandSpeichernDlg(w));
    };
    // The years are short members of the CSpeichernDlg base and are widened to double for the
    // comparison.
    const auto wandjahr = [](short CSpeichernDlg::*m) {
        return [m](QDialog& d) {
            auto& dlg = dynamic_cast<CSpeichernDlg&>(d);
            return dlg.Gespeichert() ? static_cast<double>(dlg.*m) : std::nan("");
        };
    };
    // fest opens with non-zero losses, so the loss fields are shown. Otherwise all losses are 0
    // with 0.85, and only the efficiency field 1207 is shown.
    const auto kessel = [](bool fest) {
        return [fest] {
            return std::unique_ptr<QDialog>(
                new CHeizkesselSpeichernDlg(fest ? Kessel(0.06, 0.01, 0.005, 0, 1) : Kessel(0, 0, 0, 0.85, 1)));
        };
    };
    // The auto member pointer covers both the short years and the double values.
    const auto kesselwert = [](auto CHeizkesselSpeichernDlg::*m) {
        return [m](QDialog& d) {
            auto& dlg = dynamic_cast<CHeizkesselSpeichernDlg&>(d);
            return dlg.Gespeichert() ? static_cast<double>(dlg.*m) : std::nan("");
        };
    };
    const Feldfall felder[] = {
        {"Schicht", 1108, "Lambda", 0, 1000, false, false, schicht, material(&CSchichtSpeichernDlg::m_Lambda)},
        {"Schicht", 1109, "µ", 0, keinMu, false, true, schicht, material(&CSchichtSpeichernDlg::m_Mu)},
        {"Wandschichten", 1133, "Dicke", 0, 10000, false, false, schichten(Bauteilart::Wand), lage(&DSchicht::Dicke, 100)},
        {"Wandschichten", 1108, "Lambda", 0, 1000, false, false, schichten(Bauteilart::Wand),
         lage(&DSchicht::Lambda, 1)},
        {"Wandschichten", 1109, "µ-Wert", 0, keinMu, false, true, schichten(Bauteilart::Wand), lage(&DSchicht::Mu, 1)},
        // A ceiling's layer takes µ from -1, as its details dialog does.
        {"Deckenschichten", 1109, "µ-Wert", -1, keinMu, false, true, schichten(Bauteilart::Decke),
         lage(&DSchicht::Mu, 1)},
        {"Wand", 1134, "gebräuchlich von", 1000, 2100, true, false, wand, wandjahr(&CSpeichernDlg::m_nBaujahrAb)},
        {"Wand", 1135, "gebräuchlich bis", 1000, 2100, true, false, wand, wandjahr(&CSpeichernDlg::m_nBaujahrBis)},
        {"Heizkessel", 1134, "gebräuchlich von", 1000, 2100, true, false, kessel(true),
         kesselwert(&CHeizkesselSpeichernDlg::m_nBaujahrAb)},
        {"Heizkessel", 1135, "gebräuchlich bis", 1000, 2100, true, false, kessel(true),
         kesselwert(&CHeizkesselSpeichernDlg::m_nBaujahrBis)},
        {"Heizkessel", 1207, "Kesselnutzungsgrad", 0, 120, false, false, kessel(false),
         kesselwert(&CHeizkesselSpeichernDlg::m_Kesselnutzungsgrad)},
        {"Heizkessel", 1204, "Abgasverlust", 0, 100, false, false, kessel(true),
         kesselwert(&CHeizkesselSpeichernDlg::m_Abgasverlust)},
        {"Heizkessel", 1205, "Strahlungsverlust", 0, 100, false, false, kessel(true),
         kesselwert(&CHeizkesselSpeichernDlg::m_Strahlungsverlust)},
        {"Heizkessel", 1206, "Bereitschaftsverlust", 0, 100, false, false, kessel(true),
         kesselwert(&CHeizkesselSpeichernDlg::m_Bereitschaftsverlust)},
    };
    for (const Feldfall& f : felder) {
        // One step outside each end: 1 for whole numbers, 0.01 otherwise. λ is tried at -0,01 and
        // 1000,01, a year at 999 and 2101.
        const double schritt = f.ganzzahl ? 1 : 0.01;
        // The range text of the message; the field's name and a line break are put in front below.
        const QString bereich =
            f.ganzzahl    ? QStringLiteral("Geben Sie eine ganze Zahl zwischen %1 und %2 ein.").arg(Eingabe(f.von), Eingabe(f.bis))
            : f.unendlich ? QStringLiteral("Geben Sie eine Zahl zwischen %1 und %2 oder ∞ ein.").arg(Eingabe(f.von), Eingabe(f.bis))
                          : QStringLiteral("Geben Sie eine Zahl zwischen %1 und %2 ein.").arg(Eingabe(f.von), Eingabe(f.bis));
        for (const double wert : {f.von - schritt, f.bis + schritt}) {
            SCOPED_TRACE(std::string(f.dialog) + " " + f.name + " = " + Eingabe(wert).toStdString());
            // A fresh dialog for every value, so an earlier refusal leaves nothing behind.
            const auto dlg = f.oeffne();
            dlg->show();
            const auto ab = meldungen.Texte().size();
            Tippe(Feld(*dlg, f.id), Eingabe(wert));
            QTest::mouseClick(Knopf(*dlg, 1), Qt::LeftButton);
            EXPECT_EQ(meldungen.Texte().mid(ab), QStringList{QString::fromUtf8(f.name) + QStringLiteral(":\n") + bereich});
            EXPECT_TRUE(dlg->isVisible());
            // After the refusal, the focus is on the refused field.
            EXPECT_EQ(dlg->focusWidget(), Feld(*dlg, f.id));
            // The pictures are taken once, for λ above its range in the material dialog.
            if (f.id == 1108 && std::string_view(f.dialog) == "Schicht" && wert > f.bis) {
                test::Bild(*dlg, "schicht-lambda-zu-gross");
                const auto box = Meldung::ErzeugeBox(meldungen.Anfragen().back());
                box->show();
                test::Bild(*box, "schicht-lambda-zu-gross-meldung");
                box->close();
            }
            // Closes the refused dialog before the next value.
            dlg->reject();
        }
        // The bounds themselves are taken, and ∞ too where the field allows it.
        std::vector<double> grenzen{f.von, f.bis};
        if (f.unendlich)
            grenzen.push_back(std::numeric_limits<double>::infinity());
        for (const double wert : grenzen) {
            SCOPED_TRACE(std::string(f.dialog) + " " + f.name + " = " + Eingabe(wert).toStdString() + " (taken)");
            const auto dlg = f.oeffne();
            dlg->show();
            const auto ab = meldungen.Texte().size();
            // The test keyboard types no "∞": it is put in as pasted.
            if (std::isinf(wert))
                Feld(*dlg, f.id)->setText(QStringLiteral("∞"));
            else
                Tippe(Feld(*dlg, f.id), Eingabe(wert));
            QTest::mouseClick(Knopf(*dlg, 1), Qt::LeftButton);
            EXPECT_EQ(meldungen.Texte().mid(ab), QStringList{});
            EXPECT_FALSE(dlg->isVisible());
            // The value the closed dialog took equals the typed bound, infinity included.
            EXPECT_DOUBLE_EQ(f.genommen(*dlg), wert);
        }
    }
}

// The user stores a build-up and a boiler where nothing can be stored: both
// dialogs stay open and nothing counts as stored.
void VersucheWandUndKesselZuSpeichern(const char* bild)
{
    {
        DWand wand;
        wand.Name = "Meine Wand";
        wand.m_Schichtaufbau.Add(Schicht("Mauerwerk", 0.24, 0.5));
        CWandSpeichernDlg dlg(wand);
        dlg.show();
        // A failing ASSERT leaves only this helper; the caller's checks still run.
        ASSERT_TRUE(dlg.isVisible());
        test::Bild(dlg, bild);
        // The store is refused: the dialog stays open and counts as not stored.
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(dlg.Gespeichert());
    }
    {
        // The boiler is refused the same way.
        CHeizkesselSpeichernDlg dlg(Kessel(0.06, 0.01, 0.005, 0.85, 1));
        dlg.show();
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
    }
}

// No data folder can be made: the dialogs get the template beside the
// program for reading only. The user is told once why nothing can be stored;
// storing a build-up or a boiler is refused, and the
// template keeps every byte.
TEST(SpeichernDlg, TheTemplateHandedOutAsFallbackIsNeverWritten)
{
    // No data folder can be made here. Vorlage gives the template file the dialogs fall back to.
    const test::OhneDatenordner ort;
    const auto vorlage = ort.Vorlage("Bestand2000.db");
    // The template's bytes before the attempts, compared at the end.
    const std::string vorher = test::OhneDatenordner::Inhalt(vorlage);
    SkriptMeldungen meldungen;
    const QString verweigert = QStringLiteral("Fehler: Datenbank kann nicht bearbeitet werden");
    VersucheWandUndKesselZuSpeichern("speichern-nur-lesen");
    // Three messages: the reason once, then one refusal for each store attempt.
    ASSERT_EQ(meldungen.Texte().size(), 3) << meldungen.Texte().join("\n").toStdString();
    const QString warum = meldungen.Texte()[0];
    // The reason names both the data folder's DB path and the template path.
    EXPECT_TRUE(warum.contains(QString::fromStdString((ort.daten / "DB").string()))) << warum.toStdString();
    EXPECT_TRUE(warum.contains(QString::fromStdString(vorlage.string()))) << warum.toStdString();
    EXPECT_TRUE(warum.contains("eigene Einträge können nicht gespeichert werden")) << warum.toStdString();
    // The reason is not given as a raw data base error.
    EXPECT_FALSE(warum.contains("Database error"));
    EXPECT_EQ(meldungen.Texte().mid(1), (QStringList{verweigert, verweigert}));
    EXPECT_EQ(test::OhneDatenordner::Inhalt(vorlage), vorher);
    // The attempts never created the data folder.
    EXPECT_FALSE(std::filesystem::exists(ort.daten));
}

// The folder of the user's copy became unwritable after the copy was made:
// at first use the user is told once, in German, that storing is impossible;
// storing a build-up or a boiler is refused, and the copy keeps every byte.
TEST(SpeichernDlg, ACopyThatCannotBeWrittenIsSaidOnceAndNeverWritten)
{
    const auto root = test::ProcessTempDir() / "kopie-nur-lesen";
    // Starting from an empty root keeps an earlier run's files out of the count below.
    std::filesystem::remove_all(root);
    const Datenbankort ort{root / "programm", root / "daten"};
    std::filesystem::create_directories(ort.programmOrdner / "DB");
    for (const char* name : {"Bestand2000.db", "San2kvyke.db"})
        std::filesystem::copy_file(std::filesystem::path(ZEVA_BUILT_DB_DIR) / name, ort.programmOrdner / "DB" / name);
    // Datenbankdatei makes the user's copy under the data folder's DB and returns its path.
    const auto kopie = Datenbankdatei(ort, "Bestand2000.db").datei;
    ASSERT_EQ(kopie, ort.benutzerOrdner / "DB" / "Bestand2000.db");
    const std::string vorher = test::OhneDatenordner::Inhalt(kopie);
    // The entry count is compared at the end, so no extra file is left beside the copy.
    const auto ordnerVorher = std::distance(std::filesystem::directory_iterator(kopie.parent_path()),
                                            std::filesystem::directory_iterator());

    const test::UnbeschreibbarerOrdner schutz(kopie.parent_path());
    // Skipped, with its reason, when the folder cannot be made unwritable.
    if (!schutz.Gesetzt())
        GTEST_SKIP() << schutz.Grund();
    // The dialogs use this location until it is reset below. The helper's ASSERT returns only from
    // the helper, so the reset still runs.
    SetzeDatenbankort(ort);
    SkriptMeldungen meldungen;
    const QString verweigert = QStringLiteral("Fehler: Datenbank kann nicht bearbeitet werden");
    VersucheWandUndKesselZuSpeichern("speichern-kopie-nur-lesen");
    SetzeDatenbankort(std::nullopt);
    ASSERT_EQ(meldungen.Texte().size(), 3) << meldungen.Texte().join("\n").toStdString();
    const QString warum = meldungen.Texte()[0];
    // The reason starts with the copy's path in German quotes, followed by an explanation in
    // parentheses.
    EXPECT_TRUE(warum.startsWith(QString::fromStdString("Die Datenbank \u201E" + kopie.string() +
                                                        "\u201C kann nicht beschrieben werden (")))
        << warum.toStdString();
    EXPECT_TRUE(warum.contains("eigene Einträge können nicht gespeichert werden")) << warum.toStdString();
    EXPECT_FALSE(warum.contains("Database error"));
    EXPECT_FALSE(warum.contains("readonly"));
    EXPECT_EQ(meldungen.Texte().mid(1), (QStringList{verweigert, verweigert}));
    EXPECT_TRUE(test::OhneDatenordner::Inhalt(kopie) == vorher);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kopie.parent_path()),
                            std::filesystem::directory_iterator()),
              ordnerVorher);
}

// Puts the text into the field at once, as pasting it does.
void Einfuegen(QWidget* feld, const QString& text)
{
    // A line edit gets its text as one edit, with textEdited emitted; a plain-text field gets
    // setPlainText.
    if (auto* zeile = qobject_cast<QLineEdit*>(feld))
        Ersetze(zeile, text);
    else if (auto* kasten = qobject_cast<QPlainTextEdit*>(feld))
        kasten->setPlainText(text);
    else
        ADD_FAILURE() << "no text field";
}

// A NUL character pasted with a text (from the clipboard: no field shows it)
// into a field of a storing dialog is refused with the German prompt before
// anything is stored, and the field gets the focus with its text selected,
// ready to be typed anew. What is then stored the start's check finds sound
// after a restart, and every entry is there.
TEST(SpeichernDlg, ANulPastedIntoATextIsRefusedAndARestartKeepsEveryEntry)
{
    // The copy prepared here is opened again by Neustart at the end.
    const test::MitDatenordner programm("nullzeichen");
    SkriptMeldungen meldungen;
    const QString prompt = QString::fromUtf8(TextNullzeichen);
    // Opens the dialog, pastes the text into the field and stores; true when
    // it was stored. A refusal is checked here.
    using Versuch = std::function<bool(const QString& text, bool refused)>;
    // After the dialog's store button: refused with the prompt, the field in
    // focus; or stored without a word.
    const auto Pruefe = [&](QDialog& dlg, QWidget* feld, bool gespeichert, qsizetype ab, bool refused) {
        if (refused) {
            EXPECT_EQ(meldungen.Texte().mid(ab), QStringList{prompt});
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.focusWidget(), feld);
            EXPECT_FALSE(gespeichert);
        } else {
            EXPECT_EQ(meldungen.Texte().mid(ab), QStringList{});
            EXPECT_TRUE(gespeichert);
        }
    };
    // Wraps an opener and a field id into a Versuch. The opener and id are copied, while meldungen
    // and Pruefe are used by reference and live until the test ends.
    const auto Speichernd = [&](auto&& oeffne, int feldId) -> Versuch {
        return [&, oeffne, feldId](const QString& text, bool refused) {
            auto dlg = oeffne();
            dlg->show();
            QWidget* feld = Id(*dlg, feldId);
            Einfuegen(feld, text);
            // Counted after pasting, so only messages raised by the store button are checked.
            const auto ab = meldungen.Texte().size();
            QTest::mouseClick(Knopf(*dlg, 1), Qt::LeftButton);
            if (refused && feldId == 1106 && meldungen.Texte().size() > ab) {
                test::Bild(*dlg, "nullzeichen-abgewiesen");
                const auto box = Meldung::ErzeugeBox(meldungen.Anfragen().back());
                box->show(); // laid out as the user sees it, the text wrapped
                test::Bild(*box, "nullzeichen-meldung");
                box->close();
            }
            Pruefe(*dlg, feld, dlg->Gespeichert(), ab, refused);
            return dlg->Gespeichert();
        };
    };
    const auto Wand = [] {
        DWand wand;
        wand.Name = "Wand mit Schicht";
        wand.m_Schichtaufbau.Add(Schicht("Mauerwerk", 0.24, 0.5));
        return std::make_unique<CWandSpeichernDlg>(wand);
    };
    const auto Heizkessel = [] { return std::make_unique<CHeizkesselSpeichernDlg>(Kessel(0.06, 0.01, 0.005, 0.85, 1)); };
    const auto Material = [] {
        DSchicht s = Schicht("Lehm", 0.02, 0.8, 5);
        return std::make_unique<CSchichtSpeichernDlg>(s);
    };
    // The layer of a build-up typed in the layer list: the list refuses it
    // and stays open; taken, it is stored with the build-up.
    const Versuch schichtImAufbau = [&](const QString& text, bool refused) {
        DWand wand;
        wand.Name = "Wand aus der Liste";
        CWandSpeichernDlg dlg(wand);
        dlg.show();
        // The wall has no layers, so its box opens unticked; the click ticks it and enables the
        // layer list.
        QTest::mouseClick(Id<QCheckBox>(dlg, 1137), Qt::LeftButton);
        Schichten(dlg, [&](CBauteilSchichtenDlg& liste) {
            Tippe(Feld(liste, 1108), "0,5");
            Tippe(Feld(liste, 1133), "24");
            Einfuegen(Feld(liste, 1106), text);
            const auto ab = meldungen.Texte().size();
            QTest::mouseClick(Knopf(liste, 1), Qt::LeftButton);
            if (refused)
                test::Bild(liste, "nullzeichen-schichtliste");
            // The list counts as having taken the layer once it has closed.
            Pruefe(liste, Feld(liste, 1106), !liste.isVisible(), ab, refused);
        });
        // Schichten closes a list still open after a refusal, and the wall is then not stored.
        if (refused)
            return false;
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        return dlg.Gespeichert();
    };
    struct Fall {
        const char* was;
        Versuch versuch;
        std::string tabelle; // where the entry is stored
        const char* spalte;
    };
    const Fall faelle[] = {
        {"Heizkessel, Name", Speichernd(Heizkessel, 1106), "Heizkessel", "Name"},
        {"Heizkessel, Beschreibung", Speichernd(Heizkessel, 1113), "Heizkessel", "Langtext"},
        {"Heizkessel, Pfad für Abbildung", Speichernd(Heizkessel, 1114), "Heizkessel", "Bitmappfad"},
        {"Wand, Name", Speichernd(Wand, 1106), "Wand", "Name"},
        {"Wand, Beschreibung", Speichernd(Wand, 1113), "Wand", "Langtext"},
        {"Schicht im Aufbau, Name", schichtImAufbau, "Wandschicht", "Name"},
        {"Schichtmaterial, Name", Speichernd(Material, 1106), "Schicht", "Name"},
        {"Schichtmaterial, Beschreibung", Speichernd(Material, 1113), "Schicht", "Langtext"},
    };
    // The user's copy of the data base. Every row count and query in the loop goes to this file.
    const auto kopie = Bestandsdatenbankdatei();
    ASSERT_EQ(kopie, programm.Kopie("Bestand2000.db"));
    ASSERT_EQ(meldungen.Texte(), QStringList{});
    {
        // A record that brings such a name (from an older project) is shown
        // without a word, and shown again after its fields were refused;
        // only taking the fields is refused, once each time.
        DWand wand;
        // The explicit length 9 keeps the NUL and the "Wand" after it.
        wand.Name = std::string("Alte\0Wand", 9);
        wand.m_Schichtaufbau.Add(Schicht("Mauerwerk", 0.24, 0.5));
        CWandSpeichernDlg dlg(wand);
        dlg.show();
        EXPECT_EQ(meldungen.Texte(), QStringList{});
        EXPECT_EQ(Feld(dlg, 1106)->text(), QString::fromStdString(wand.Name));
        // The box takes the fields, is refused and shows the layers' values again.
        QTest::mouseClick(Id<QCheckBox>(dlg, 1137), Qt::LeftButton);
        // The click unticks the box and the dialog takes the fields, whose name holds the NUL. The
        // refusal leaves the box ticked.
        EXPECT_EQ(meldungen.Texte(), QStringList{prompt});
        EXPECT_TRUE(Id<QCheckBox>(dlg, 1137)->isChecked());
        QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton);
        // The store is refused with the same prompt, once more.
        EXPECT_EQ(meldungen.Texte(), (QStringList{prompt, prompt}));
        EXPECT_FALSE(dlg.Gespeichert());
    }
    const auto anfang = meldungen.Texte().size();
    std::vector<std::string> gespeichert;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::string eintrag = std::string("Eintrag ") + fall.was;
        const auto vorher = test::Zeilen(kopie, "SELECT count(*) FROM [" + fall.tabelle + "]");
        QString mitNull = QString::fromStdString(eintrag);
        // Index 7 falls right after "Eintrag", so the NUL sits before the space.
        mitNull.insert(7, QChar(0));
        // Refused, and the table's row count is unchanged.
        EXPECT_FALSE(fall.versuch(mitNull, true));
        EXPECT_EQ(test::Zeilen(kopie, "SELECT count(*) FROM [" + fall.tabelle + "]"), vorher);
        // The same text without the NUL is stored. Its query is kept for the check after the
        // restart.
        EXPECT_TRUE(fall.versuch(QString::fromStdString(eintrag), false));
        gespeichert.push_back("SELECT count(*) FROM [" + fall.tabelle + "] WHERE [" + fall.spalte + "] = '" + eintrag +
                              "'");
    }

    // The next start checks the copy afresh: nothing damaged, every entry kept.
    programm.Neustart();
    // After the restart, the same copy is in use and no message speaks of damage.
    EXPECT_EQ(Bestandsdatenbankdatei(), kopie);
    EXPECT_EQ(meldungen.Texte().mid(anfang).filter("beschädigt"), QStringList{});
    for (const auto& abfrage : gespeichert)
        EXPECT_EQ(test::Zeilen(kopie, abfrage), 1) << abfrage;
}

} // namespace
} // namespace zeva
