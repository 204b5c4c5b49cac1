// The step panels of the guided input in the started program: the project
// page with the postcode dialog and the six single-component pages, driven
// as the user meets them, with the shipped data base.
#include "SchrittseitenTestHilfen.h"

namespace zeva {
namespace {

using namespace schrittseiten;

TEST_F(Schrittseiten, ProjectPageListsAndTheElectricityConversion)
{
    H().Energiebezugsflaeche = 150;
    H().Elektrizitaet = 80;
    auto* p = Zeige<CProjektDlg>(18);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Projekt"));
    EXPECT_EQ(Eintraege(Id<QComboBox>(*p, 1119)), CProjektDlg::Gebaeudetypen());
    EXPECT_EQ(Eintraege(Id<QComboBox>(*p, 1120)),
              QStringList({"0: Klimadaten nach DIN 4108-6", "1: Nord-/Ostsee", "2: Norddeutsches Tiefland",
                           "3: Ballungsgebiete", "4: Mittelgebirge ohne Hochlagen",
                           "5: Franken / nördl. Baden-Württemberg", "6: Nördl. Oberrheingraben",
                           "7: Südl. Oberrheingraben", "8: Donaubecken", "9: Alpenvorland (600 - 1000 m)",
                           "10: Schwarzwald", "11: Mittelgebirge / Hochlagen", "12: Bodensee"}));
    EXPECT_EQ(CProjektDlg::Gebaeudetypen(),
              QStringList({"Ein- bis Zweifamilien-Wohnhaus", "Mehrfamilien-Wohnhaus", "Verwaltungsgebäude", "Schule",
                           "Heim", "(Sonstige)"}));
    EXPECT_EQ(Feld(p, 1129), QStringLiteral("3330")) << "80 MJ/m² on 150 m², rounded to 3 digits";
    EXPECT_EQ(Feld(p, 1128), QStringLiteral("150"));
    for (int id : {1128, 1126, 1129, 1127, 1007, 1006, 1130})
        EXPECT_FALSE(FindeId(p, id)->isVisibleTo(p)) << "hidden " << id;
    // Alt+Z leads back here as on every page; the postcode lookup has Alt+A.
    EXPECT_EQ(Feld(p, 1282), QStringLiteral("<< &Zurück"));
    EXPECT_EQ(Feld(p, 1121), QStringLiteral("&Aus PLZ ..."));
    Bild(p, "projekt");
    ASSERT_TRUE(p->SpeichereDaten());
    EXPECT_NEAR(H().Elektrizitaet, 79.92, 1e-9) << "3330 kWh back to MJ/m²";
    EXPECT_TRUE(Dok().IsModified());

    // The hidden area shows whole square metres; the conversion takes the
    // house's exact area, not the rounded text.
    H().Energiebezugsflaeche = 120.4;
    H().Elektrizitaet = 80;
    p = Zeige<CProjektDlg>(18);
    EXPECT_EQ(Feld(p, 1128), QStringLiteral("120"));
    EXPECT_EQ(Feld(p, 1129), QStringLiteral("2680"));
    ASSERT_TRUE(p->SpeichereDaten());
    EXPECT_DOUBLE_EQ(H().Elektrizitaet, 2680 / 120.4 * 3.6);

    // Step 1: no floor area yet; the house keeps its electricity.
    H().Energiebezugsflaeche = 0;
    H().Elektrizitaet = 80;
    p = Zeige<CProjektDlg>(1);
    EXPECT_EQ(Feld(p, 1129), QStringLiteral("0"));
    ASSERT_TRUE(p->SpeichereDaten());
    EXPECT_EQ(H().Elektrizitaet, 80);
}

// Every text on the project page reads whole with a flat roof ("Flachdach"
// hides "beheizt") and with a pitched one, as loaded and as clicked, also in
// a large system font on a page made as narrow as it goes: a note that
// wraps into more lines makes the page as high as it then needs.
TEST_F(Schrittseiten, ProjectPageTextsReadWholeWithEitherRoof)
{
    // The program's font comes back whatever the test finds.
    struct Schrift {
        QFont vorher = QApplication::font();
        ~Schrift() { QApplication::setFont(vorher); }
    } schrift;
    auto pruefe = [](QDialog* p, const std::string& wie) {
        for (QLabel* l : p->findChildren<QLabel*>()) {
            if (l->isVisibleTo(p) && !l->text().isEmpty()) {
                EXPECT_TRUE(test::LiestSichGanz(l, p)) << wie;
            }
        }
    };
    for (const int punkte : {0, 12}) {
        if (punkte > 0) {
            QFont gross = schrift.vorher;
            gross.setPointSize(punkte);
            QApplication::setFont(gross);
        }
        for (const int steildach : {0, 1}) {
            const std::string wie = (steildach == 1 ? "Steildach" : "Flachdach") +
                                    (punkte > 0 ? ", " + std::to_string(punkte) + " pt" : std::string());
            H().Steildach = steildach;
            auto* p = Zeige<CProjektDlg>(1);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(Id<QRadioButton>(*p, 1289)->isChecked(), steildach == 0);
            pruefe(p, wie);
            p->resize(p->minimumWidth(), p->height());
            pruefe(p, wie + ", schmal");
            if (punkte > 0 && steildach == 0)
                Bild(p, "projekt-flachdach-schmal");
            p->adjustSize();
        }
        auto* p = Zeige<CProjektDlg>(1);
        Klicke(*p, 1288);
        pruefe(p, "Steildach geklickt");
        Klicke(*p, 1289);
        pruefe(p, "Flachdach geklickt");
        rahmen->VerbergeSchrittfenster();
    }
}

TEST_F(Schrittseiten, ProjectPageClimateZones)
{
    auto* p = Zeige<CProjektDlg>(1);
    ASSERT_NE(p, nullptr);
    auto* klima = Id<QComboBox>(*p, 1120);
    EXPECT_EQ(H().Klimazone, 13);
    EXPECT_EQ(klima->currentIndex(), 0) << "zone 13: the DIN entry";

    // Entry 7 by "&Weiter >>": zone 7 with its tables.
    Waehle(klima, 7);
    Klicke(*p, 1281);
    EXPECT_EQ(H().Phase, 2);
    EXPECT_EQ(H().Klimazone, 7);
    Klimadaten zone7;
    ASSERT_TRUE(LeseKlimablock(KlimaDatei(), 7, zone7));
    EXPECT_EQ(static_cast<const Klimadaten&>(H()).Aussentemperatur, zone7.Aussentemperatur);

    // Enter stores the same zone.
    p = Zeige<CProjektDlg>(1);
    EXPECT_EQ(klima->currentIndex(), 7);
    Waehle(klima, 3);
    QTest::keyClick(Id(*p, 1125), Qt::Key_Return);
    EXPECT_EQ(H().Klimazone, 3);
    EXPECT_EQ(H().Phase, 1) << "Enter stays";
    EXPECT_TRUE(p->isVisible());

    // A house without climate data shows the DIN entry and gets zone 13.
    H().Klimazone = 0;
    p = Zeige<CProjektDlg>(1);
    EXPECT_EQ(klima->currentIndex(), 0);
    ASSERT_TRUE(p->SpeichereDaten());
    EXPECT_EQ(H().Klimazone, 13);
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

TEST_F(Schrittseiten, ProjectPageRefusedAndImplausibleValues)
{
    auto* p = Zeige<CProjektDlg>(1);
    ASSERT_NE(p, nullptr);
    H().Beschreibung = "alt";
    // Year 999: the exchange refuses it and neither step button moves.
    Tippe(*p, 1122, QStringLiteral("neu"));
    Tippe(*p, 1125, QStringLiteral("999"));
    for (int knopf : {1281, 1282}) {
        Klicke(*p, knopf);
        ASSERT_FALSE(meldungen.Anfragen().empty());
        EXPECT_EQ(meldungen.Anfragen().back().text, QStringLiteral("Geben Sie eine ganze Zahl zwischen 1000 und 2100 ein."));
        EXPECT_EQ(H().Phase, 1) << knopf;
        EXPECT_EQ(H().Beschreibung, "alt") << "nothing stored";
    }

    // An air change of 50 passes the exchange; Enter stores it and then
    // refuses it with the stop sign.
    Tippe(*p, 1125, QStringLiteral("1965"));
    SetzeFeld(p, 1127, QStringLiteral("50"));
    const std::size_t vorher = meldungen.Anfragen().size();
    QTest::keyClick(Id(*p, 1122), Qt::Key_Return);
    ASSERT_EQ(meldungen.Anfragen().size(), vorher + 1);
    EXPECT_EQ(meldungen.Anfragen().back().text, QStringLiteral("Die Projektdaten sind nicht korrekt ausgefüllt."));
    EXPECT_EQ(meldungen.Anfragen().back().symbol, Meldung::Symbol::Stopp);
    EXPECT_EQ(H().Luftwechsel, 50);
    EXPECT_EQ(H().Baujahr, 1965);
    SetzeFeld(p, 1127, QStringLiteral("49,9"));
    QTest::keyClick(Id(*p, 1122), Qt::Key_Return);
    EXPECT_EQ(meldungen.Anfragen().size(), vorher + 1) << "below 50 passes";
    // Escape does nothing.
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_TRUE(p->isVisible());
}

TEST_F(Schrittseiten, ProjectPageSetsTheDefaultBordersOnWeiter)
{
    // A border chosen on the floor or ceiling page ("+4" floor, "+8"
    // ceiling) stays while the basement and the attic are unheated; one
    // they cannot have (ground, heated) gives the page's own.
    struct Fall {
        bool keller, dach;
        int vorBoden, vorDecke;
        int boden, decke;
    };
    const Fall faelle[] = {{true, true, 4, 4, 2, 0},  {false, true, 4, 4, 4, 0},  {true, false, 4, 4, 2, 4},
                           {false, false, 4, 4, 4, 4}, {false, false, 2, 0, 6, 2}, {false, false, 0, 0, 6, 2}};
    for (const Fall& f : faelle) {
        H().m_defaultBoden.Zone = f.vorBoden;
        H().m_defaultDecke.Zone = f.vorDecke;
        auto* p = Zeige<CProjektDlg>(1);
        ASSERT_NE(p, nullptr);
        Id<QCheckBox>(*p, 1021)->setChecked(f.keller);
        Id<QCheckBox>(*p, 1031)->setChecked(f.dach);
        // "<< Zurück" leaves the defaults.
        Klicke(*p, 1282);
        EXPECT_EQ(H().Phase, 0);
        EXPECT_EQ(H().m_defaultBoden.Zone, f.vorBoden);
        p = Zeige<CProjektDlg>(1);
        Id<QCheckBox>(*p, 1021)->setChecked(f.keller);
        Id<QCheckBox>(*p, 1031)->setChecked(f.dach);
        Klicke(*p, 1281);
        EXPECT_EQ(H().Phase, 2);
        EXPECT_EQ(H().KellerBeheizt, f.keller ? 1 : 0);
        EXPECT_EQ(H().m_defaultBoden.Zone, f.boden) << f.keller;
        EXPECT_EQ(H().m_defaultDecke.Zone, f.decke) << f.dach;
    }

    // A flat roof after the roof was ticked: the tick is hidden, still stored.
    H().Steildach = 1;
    H().DachBeheizt = 0;
    auto* p = Zeige<CProjektDlg>(1);
    Id<QCheckBox>(*p, 1031)->setChecked(true);
    Id<QRadioButton>(*p, 1289)->click();
    EXPECT_FALSE(Id(*p, 1031)->isVisibleTo(p));
    Klicke(*p, 1281);
    EXPECT_EQ(H().Steildach, 0);
    EXPECT_EQ(H().DachBeheizt, 1);
    EXPECT_EQ(H().m_defaultDecke.Zone, 0);
    EXPECT_EQ(H().Phase, 2);
    p = Zeige<CProjektDlg>(1);
    EXPECT_TRUE(Id<QRadioButton>(*p, 1289)->isChecked());
    EXPECT_FALSE(Id(*p, 1031)->isVisibleTo(p));
    Id<QRadioButton>(*p, 1288)->click();
    EXPECT_TRUE(Id(*p, 1031)->isVisibleTo(p));
}

TEST_F(Schrittseiten, ProjectPageEnterAsksBeforeVariantsGo)
{
    H().Beschreibung = "alt";
    ASSERT_EQ(H().NeueVariante(true, rahmen->Optionen()), 1);
    auto* p = Zeige<CProjektDlg>(18);
    ASSERT_NE(p, nullptr);
    Tippe(*p, 1122, QStringLiteral("neu"));
    meldungen.Antworte(QMessageBox::No);
    QTest::keyClick(Id(*p, 1122), Qt::Key_Return);
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_TRUE(meldungen.Anfragen()[0].text.startsWith(QStringLiteral("Für Änderungen am bestehenden Gebäude")));
    EXPECT_EQ(meldungen.Anfragen()[0].symbol, Meldung::Symbol::Ausruf);
    EXPECT_EQ(H().Beschreibung, "alt") << "No leaves the house as it was";
    EXPECT_EQ(H().Varianten, 1);
    meldungen.Antworte(QMessageBox::Yes);
    QTest::keyClick(Id(*p, 1122), Qt::Key_Return);
    EXPECT_EQ(H().Beschreibung, "neu");
    EXPECT_EQ(H().Varianten, 0);
}

TEST_F(Schrittseiten, ProjectPagePostcodeSelectsTheRegionWithoutStoring)
{
    const std::filesystem::path ordner = std::filesystem::current_path() / "klima-plz";
    std::filesystem::create_directories(ordner);
    std::filesystem::copy_file(std::filesystem::path(ZEVA_DATA_DIR) / "klima" / "klima.rdt", ordner / "klima.rdt");
    std::ofstream(ordner / "plz.rdt") << "11 5\n10 2\n";
    SetzeKlimaOrdner(ordner);

    auto* p = Zeige<CProjektDlg>(1);
    ASSERT_NE(p, nullptr);
    QString label;
    bool okVorher = true;
    test::BeiModalemDialog([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Klimaregion aus Postleitzahl"));
        okVorher = Aktiv(*d, 1);
        Tippe(*d, 1000, QStringLiteral("01067"));
        label = test::Text(*d, 1276);
        Bild(d, "klimaregion");
        Klicke(*d, 1);
    });
    Klicke(*p, 1121);
    EXPECT_FALSE(okVorher) << "OK waits for a postcode";
    EXPECT_EQ(label, QStringLiteral("Klimaregion 2: Norddeutsches Tiefland"));
    EXPECT_EQ(Id<QComboBox>(*p, 1120)->currentIndex(), 2);
    EXPECT_EQ(H().Klimazone, 13) << "nothing stored before the next store";

    // Cancel selects nothing.
    test::BeiModalemDialog([](QDialog* d) {
        Tippe(*d, 1000, QStringLiteral("01100"));
        Klicke(*d, 2);
    });
    Klicke(*p, 1121);
    EXPECT_EQ(Id<QComboBox>(*p, 1120)->currentIndex(), 2);
    ASSERT_TRUE(p->SpeichereDaten());
    EXPECT_EQ(H().Klimazone, 2);
}

TEST_F(Schrittseiten, PostcodeDialogOnItsOwn)
{
    const std::filesystem::path ordner = std::filesystem::current_path() / "plz";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "plz.rdt") << "10 0\n12 13\n13 4\n";
    SetzeKlimaOrdner(ordner);
    {
        CKlimaregionDlg d;
        test::BeiModalemDialog([](QDialog* dlg) {
            struct Fall {
                const char* plz;
                const char* text;
                bool ok;
            };
            const Fall faelle[] = {{"01067", "", true},
                                   {" 1234", "", false},
                                   {"01300", "Klimaregion 4: Mittelgebirge ohne Hochlagen", true},
                                   {"1300", "", false},
                                   {"01300 ", "", false}};
            for (const Fall& f : faelle) {
                Tippe(*dlg, 1000, QString::fromLatin1(f.plz));
                EXPECT_EQ(test::Text(*dlg, 1276), QString::fromUtf8(f.text)) << f.plz;
                EXPECT_EQ(Aktiv(*dlg, 1), f.ok) << f.plz;
            }
            Tippe(*dlg, 1000, QStringLiteral("01067"));
            Klicke(*dlg, 1);
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
        EXPECT_EQ(d.m_nKlimaregion, 1) << "region 0: the DIN entry";
    }

    // A missing table: the real path in the message, and Rejected.
    std::filesystem::remove(ordner / "plz.rdt");
    CKlimaregionDlg d;
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QStringLiteral("Datei ") + QString::fromStdString(PlzDatei().string()) +
                                                QStringLiteral(" kann nicht geöffnet werden."));
    EXPECT_FALSE(d.isVisible());
}

// ---------------------------------------------------------------- the component pages

TEST_F(Schrittseiten, FirstShowingTakesTheDefaultTypesSilently)
{
    rahmen->Befehl(ID_FILE_NEW);
    int dialoge = 0;
    QTimer zaehler;
    QObject::connect(&zaehler, &QTimer::timeout, [&dialoge] {
        if (QApplication::activeModalWidget() != nullptr) {
            ++dialoge;
            QApplication::activeModalWidget()->close();
        }
    });
    zaehler.start(1);
    struct Fall {
        int phase;
        const char* titel;
        std::function<std::string(const Haus&)> name;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {2, "Eingabe Wand", [](const Haus& h) { return h.m_defaultWand.Name; }, "Hohlblockmauerwerk 30 cm"},
        {3, "Eingabe Fenster", [](const Haus& h) { return h.m_defaultFenster.NameGlas; }, "2-fach Isolierverglasung"},
        {4, "Eingabe Steildach", [](const Haus& h) { return h.m_defaultSteildach.Name; },
         "Sparrensteildach, ungedämmt"},
        {5, "Eingabe Flachdach", [](const Haus& h) { return h.m_defaultFlachdach.Name.substr(0, 8); }, "Warmdach"},
        {6, "Eingabe Decke", [](const Haus& h) { return h.m_defaultDecke.Name; }, "Holzdecke, begehbar"},
        {7, "Eingabe Boden", [](const Haus& h) { return h.m_defaultBoden.Name; }, "Ortbeton, schw. Estrich"},
    };
    for (const Fall& f : faelle) {
        auto* seite = Zeige<CEinzelSeite>(f.phase);
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(f.name(H()), f.erwartet) << f.phase;
        EXPECT_EQ(Feld(seite, f.phase == 3 ? 1106 : 1051).left(8), QString::fromUtf8(f.erwartet).left(8));
        Bild(seite, (std::string("einzel") + std::to_string(f.phase)).c_str());
    }
    EXPECT_EQ(H().m_defaultFenster.NameRahmen, "Holzrahmen");
    EXPECT_GT(H().m_defaultFenster.kWertGlas, 0);
    EXPECT_GT(H().m_defaultWand.kWert, 0);
    EXPECT_FALSE(H().m_defaultWand.m_Schichtaufbau.empty());
    EXPECT_EQ(dialoge, 0) << "no dialog was shown";
    EXPECT_TRUE(meldungen.Anfragen().empty());
    EXPECT_FALSE(Dok().IsModified()) << "a new project stays unchanged";
}

TEST_F(Schrittseiten, WeiterChecksTheUValueAndTheNames)
{
    auto* wand = Zeige<CEinzelSeite>(2);
    ASSERT_NE(wand, nullptr);
    struct Fall {
        double u;
        bool weiter;
    };
    for (const Fall& f : {Fall{6, false}, Fall{0, false}, Fall{-1, false}, Fall{5.99, true}}) {
        Zeige<CEinzelSeite>(2);
        Dok().SetModifiedFlag(false);
        H().m_defaultWand.kWert = f.u;
        meldungen.Antworte(QMessageBox::Ok);
        Klicke(*wand, 1281);
        EXPECT_EQ(H().Phase, f.weiter ? 3 : 2) << f.u;
        EXPECT_EQ(Dok().IsModified(), f.weiter) << f.u;
        if (!f.weiter) {
            ASSERT_FALSE(meldungen.Anfragen().empty());
            EXPECT_EQ(meldungen.Anfragen().back().text, TextUnzulaessig);
            EXPECT_EQ(meldungen.Anfragen().back().knoepfe, QMessageBox::Ok);
            EXPECT_EQ(meldungen.Anfragen().back().symbol, Meldung::Symbol::Keins);
        }
    }
    const std::size_t gemeldet = meldungen.Anfragen().size();
    EXPECT_EQ(gemeldet, 3u);

    // An empty name is refused as well.
    Zeige<CEinzelSeite>(2);
    Tippe(*wand, 1051, QString());
    Klicke(*wand, 1281);
    EXPECT_EQ(H().Phase, 2);
    EXPECT_EQ(meldungen.Anfragen().size(), gemeldet + 1);

    // "<< Zurück" takes a changed name without the checks, and the project
    // is modified by it.
    Tippe(*wand, 1051, QStringLiteral("Neue Wand"));
    Dok().SetModifiedFlag(false);
    H().m_defaultWand.kWert = 9;
    Klicke(*wand, 1282);
    EXPECT_EQ(H().Phase, 1);
    EXPECT_EQ(H().m_defaultWand.Name, "Neue Wand");
    EXPECT_TRUE(Dok().IsModified());

    // A name is kept whole however long, typed or from the data base.
    H().m_defaultWand.kWert = 1.4;
    const std::size_t vorLangemNamen = meldungen.Anfragen().size();
    for (const QString& name : {QStringLiteral("Brandwand West EG (Nachbar beheizt)"), QString(40, QChar('x'))}) {
        Zeige<CEinzelSeite>(2);
        Tippe(*wand, 1051, name);
        EXPECT_EQ(Feld(wand, 1051), name);
        Klicke(*wand, 1281);
        EXPECT_EQ(H().m_defaultWand.Name, name.toStdString());
        EXPECT_EQ(H().Phase, 3);
    }
    H().m_defaultWand.Name = std::string(41, 'y');
    Zeige<CEinzelSeite>(2);
    EXPECT_EQ(Feld(wand, 1051).size(), 41);
    Klicke(*wand, 1281);
    EXPECT_EQ(H().m_defaultWand.Name, std::string(41, 'y'));
    EXPECT_EQ(meldungen.Anfragen().size(), vorLangemNamen) << meldungen.Texte().join("|").toStdString();
    Zeige<CEinzelSeite>(2);
    // Enter and Escape do nothing.
    QTest::keyClick(Id(*wand, 1051), Qt::Key_Return);
    QTest::keyClick(wand, Qt::Key_Escape);
    EXPECT_TRUE(wand->isVisible());
    EXPECT_EQ(H().Phase, 2);
}

TEST_F(Schrittseiten, PageIdsNumbersAndBorderLists)
{
    struct Fall {
        int phase;
        int gegen;        // border list, 0 none
        int eintraege;    // entries of the list
        int weiter, zurueck;
        int details;
        int nummer;
    };
    const Fall faelle[] = {{2, 1291, 7, 1281, 1282, 1289, 1}, {3, 0, 0, 1281, 1282, 1287, 1},
                           {4, 0, 0, 1281, 1282, 1289, 1},    {5, 0, 0, 1281, 1282, 1292, 0},
                           {6, 1281, 5, 1283, 1284, 1282, 1}, {7, 1284, 7, 1281, 1282, 1283, 1}};
    for (const Fall& f : faelle) {
        auto* seite = Zeige<CEinzelSeite>(f.phase);
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(Feld(seite, f.weiter), QStringLiteral("&Weiter >>")) << f.phase;
        EXPECT_EQ(Feld(seite, f.zurueck), QStringLiteral("<< &Zurück")) << f.phase << ": the blank on every page";
        EXPECT_EQ(Feld(seite, f.details), QStringLiteral("De&tails...")) << f.phase;
        EXPECT_EQ(FindeId<QComboBox>(seite, 1281) != nullptr, f.phase == 6);
        if (f.gegen != 0) {
            auto* liste = Id<QComboBox>(*seite, f.gegen);
            EXPECT_EQ(liste->count(), f.eintraege);
            EXPECT_EQ(liste->itemText(0), f.phase == 6 ? QStringLiteral("beheizt") : QStringLiteral("Außenluft"));
            EXPECT_EQ(liste->itemText(f.eintraege - 1), QStringLiteral("unbeheizt + 8°C"));
            EXPECT_TRUE(Feld(seite, 1263).endsWith(QStringLiteral("  \ngegen...")));
        } else {
            EXPECT_EQ(FindeId(seite, 1263), nullptr);
        }
        EXPECT_EQ(Aktiv(*seite, 1119), f.phase != 3) << "windows go into no data base";
        QTest::mouseClick(Id<QPushButton>(*seite, f.weiter), Qt::LeftButton);
        const Haus& h = H();
        const int nummer[] = {0, 0, h.m_defaultWand.Nummer, h.m_defaultFenster.Nummer, h.m_defaultSteildach.Nummer,
                              h.m_defaultFlachdach.Nummer, h.m_defaultDecke.Nummer, h.m_defaultBoden.Nummer};
        EXPECT_EQ(nummer[f.phase], f.nummer) << f.phase;
    }

    // The list writes the border at once, and nothing else; a list without
    // a selection keeps it.
    auto* boden = Zeige<CEinzelSeite>(7);
    Tippe(*boden, 1051, QStringLiteral("noch nicht übernommen"));
    Waehle(Id<QComboBox>(*boden, 1284), 3);
    EXPECT_EQ(H().m_defaultBoden.Zone, 3);
    EXPECT_NE(H().m_defaultBoden.Name, "noch nicht übernommen");
    H().m_defaultBoden.Zone = 9;
    Zeige<CEinzelSeite>(7);
    EXPECT_EQ(Id<QComboBox>(*boden, 1284)->currentIndex(), -1);
    Klicke(*boden, 1282);
    EXPECT_EQ(H().m_defaultBoden.Zone, 9);
}

TEST_F(Schrittseiten, WindowPageFrameShareAndNames)
{
    H().m_defaultFenster.Richtung = 5;
    auto* f = Zeige<CEinzelSeite>(3);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Eingabe Fenster"));
    EXPECT_FALSE(Aktiv(*f, 1286));
    EXPECT_EQ(Feld(f, 1286), QString());
    Tippe(*f, 1285, QStringLiteral("30"));
    Klicke(*f, 1281);
    EXPECT_DOUBLE_EQ(H().m_defaultFenster.Rahmenanteil, 0.3);
    EXPECT_EQ(H().m_defaultFenster.Richtung, 5);
    EXPECT_EQ(H().Phase, 4);

    // Without a frame name the page stays.
    H().m_defaultFenster.NameRahmen.clear();
    Zeige<CEinzelSeite>(3);
    Klicke(*f, 1281);
    EXPECT_EQ(H().Phase, 3);
    EXPECT_EQ(meldungen.Anfragen().back().text, TextUnzulaessig);
    H().m_defaultFenster.NameRahmen = "Holzrahmen";
    H().m_defaultFenster.kWertGlas = 6;
    Klicke(*f, 1281);
    EXPECT_EQ(H().Phase, 3);
}

// Whatever writes a page's record marks the project modified, so that
// leaving it backwards or through a dialog loses nothing without the save
// question; a button that leaves the record as it was marks nothing.
TEST_F(Schrittseiten, EveryWriteOfASinglePageMarksTheProject)
{
    for (int phase = 2; phase <= 7; ++phase) {
        SCOPED_TRACE("Schritt " + std::to_string(phase));
        auto* seite = Zeige<CEinzelSeite>(phase);
        ASSERT_NE(seite, nullptr);
        const Einzelseitenart& art = seite->Art();
        Klicke(*seite, art.zurueckId);

        // "<< Zurück" with nothing changed, then with a new name.
        Zeige<CEinzelSeite>(phase);
        Dok().SetModifiedFlag(false);
        Klicke(*seite, art.zurueckId);
        EXPECT_FALSE(Dok().IsModified()) << "nothing changed";
        Zeige<CEinzelSeite>(phase);
        Tippe(*seite, art.nameId, QStringLiteral("Geändert %1").arg(phase));
        Klicke(*seite, art.zurueckId);
        EXPECT_TRUE(Dok().IsModified()) << "<< Zurück";

        // "Aus DB..." with another type.
        Zeige<CEinzelSeite>(phase);
        Dok().SetModifiedFlag(false);
        test::BeiModalemDialog([phase](QDialog* d) {
            // The window's glazing list, the other pages' type list.
            auto* liste = Id<QComboBox>(*d, phase == 3 ? 1227 : 1106);
            Waehle(liste, liste->count() - 1);
            Klicke(*d, 1);
        });
        Klicke(*seite, 1118);
        EXPECT_TRUE(Dok().IsModified()) << "Aus DB";

        // "Details..." with a typed U-value (the window's glass U-value).
        Dok().SetModifiedFlag(false);
        test::BeiModalemDialog([phase](QDialog* d) {
            if (phase == 3) {
                Tippe(*d, 1132, QStringLiteral("2,7"));
            } else {
                auto* schicht = Id<QCheckBox>(*d, 1008);
                if (schicht->isChecked())
                    schicht->click();
                Tippe(*d, 1053, QStringLiteral("0,37"));
            }
            Klicke(*d, 1);
        });
        Klicke(*seite, art.detailsId);
        EXPECT_TRUE(Dok().IsModified()) << "Details";

        // The border list writes at once.
        if (art.gegenId != 0) {
            Dok().SetModifiedFlag(false);
            auto* liste = Id<QComboBox>(*seite, art.gegenId);
            Waehle(liste, liste->currentIndex() == 2 ? 3 : 2);
            EXPECT_TRUE(Dok().IsModified()) << "border list";
        }
    }
}

// The frame share is a share: 0 and 100 % are taken, anything outside is
// refused with the exchange's range prompt and leaves the record.
TEST_F(Schrittseiten, WindowPageFrameShareWithinZeroAndHundred)
{
    struct Fall {
        const char* text;
        bool angenommen;
        double anteil;
    };
    const Fall faelle[] = {{"0", true, 0}, {"100", true, 1}, {"-1", false, 0}, {"100,5", false, 0}, {"150", false, 0}};
    for (const Fall& f : faelle) {
        H().m_defaultFenster.Rahmenanteil = 0.25;
        auto* seite = Zeige<CEinzelSeite>(3);
        ASSERT_NE(seite, nullptr);
        const std::size_t vorher = meldungen.Anfragen().size();
        Tippe(*seite, 1285, QString::fromUtf8(f.text));
        Klicke(*seite, 1281);
        if (f.angenommen) {
            EXPECT_EQ(H().Phase, 4) << f.text;
            EXPECT_DOUBLE_EQ(H().m_defaultFenster.Rahmenanteil, f.anteil) << f.text;
        } else {
            EXPECT_EQ(H().Phase, 3) << f.text;
            EXPECT_EQ(H().m_defaultFenster.Rahmenanteil, 0.25) << f.text;
            ASSERT_EQ(meldungen.Anfragen().size(), vorher + 1) << f.text;
            EXPECT_EQ(meldungen.Anfragen().back().text, QStringLiteral("Geben Sie eine Zahl zwischen 0 und 100 ein."))
                << f.text;
        }
    }
}

// What the user chose on the floor page stays his: the border and, in the
// details, the places a renovation may use reach every floor the input
// generates, at each generation, and the page shows them when the user comes
// back, also after the project page at the end of the input. The basement
// sets them only when it changes: a house without one has its floor on the
// ground, with no work from below.
TEST_F(Schrittseiten, TheFloorPagesChoicesReachTheGeneratedFloorAndStay)
{
    test::GezeichnetesHaus(H()); // one zone over an unheated basement of 2,5 m
    Klicke(*Zeige<CProjektDlg>(1), 1281);
    auto* boden = Zeige<CEinzelSeite>(7);
    ASSERT_NE(boden, nullptr);
    // The page becomes active, as it does when it is shown and whenever a
    // dialog of its own closes.
    const auto aktiviere = [&boden] {
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(boden, &aktiv);
    };
    aktiviere();
    EXPECT_EQ(H().m_defaultBoden.SanbarAussen, 1) << "a new house's floor over such a basement";
    const auto details = [&](bool innen, bool aussen) {
        test::BeiModalemDialog([innen, aussen](QDialog* d) {
            for (const auto& [id, an] : {std::pair{1131, innen}, std::pair{1133, aussen}})
                if (auto* kasten = Id<QCheckBox>(*d, id); kasten->isChecked() != an)
                    kasten->click();
            Klicke(*d, 1);
        });
        Klicke(*boden, 1283);
        aktiviere();
    };
    // What the details show of the floor, the dialog cancelled.
    const auto gezeigt = [&] {
        std::pair<bool, bool> orte;
        test::BeiModalemDialog([&orte](QDialog* d) {
            orte = {Id<QCheckBox>(*d, 1131)->isChecked(), Id<QCheckBox>(*d, 1133)->isChecked()};
            Bild(d, "boden-details-zurueck");
            Klicke(*d, 2);
        });
        Klicke(*boden, 1283);
        aktiviere();
        return orte;
    };
    const auto erzeuge = [this] {
        MeldungsNotifier notifier;
        ASSERT_EQ(C3DGenerator(H(), notifier).Erzeuge3DFlaechen(), 1);
        ASSERT_FALSE(H().m_aBoden.empty());
    };
    const auto pruefeBoeden = [this](int zone, int innen, int aussen) {
        for (const DBoden& b : H().m_aBoden) {
            EXPECT_EQ(b.Zone, zone);
            EXPECT_EQ(b.SanbarInnen, innen);
            EXPECT_EQ(b.SanbarAussen, aussen);
        }
    };
    // The user comes back to the page from a later step.
    const auto zurueck = [&] {
        boden = Zeige<CEinzelSeite>(7);
        aktiviere();
    };

    // The ceiling of the basement cannot be insulated from below.
    Waehle(Id<QComboBox>(*boden, 1284), QStringLiteral("unbeheizt + 4°C"));
    details(true, false);
    EXPECT_EQ(H().m_defaultBoden.SanbarAussen, 0);
    Klicke(*boden, 1281);
    ASSERT_EQ(H().Phase, 8);
    for (int generation = 1; generation <= 2; ++generation) {
        SCOPED_TRACE(generation);
        erzeuge();
        pruefeBoeden(4, 1, 0);
        zurueck();
        EXPECT_EQ(Feld(boden, 1284), QStringLiteral("unbeheizt + 4°C"));
        EXPECT_EQ(gezeigt(), std::pair(true, false));
        Klicke(*boden, 1281);
    }

    // The house has no basement after all: the heights step says so.
    CHoehenangabenDlg hoehen(rahmen, nullptr);
    hoehen.Create();
    hoehen.show();
    TippeKellerhoehe(hoehen, QStringLiteral("0"));
    hoehen.hide();
    ASSERT_EQ(H().m_aZone[0].Kellerhoehe, 0);
    for (int generation = 1; generation <= 2; ++generation) {
        SCOPED_TRACE(generation);
        erzeuge();
        pruefeBoeden(2, 1, 0);
        // The end of the input passes the project page.
        Klicke(*Zeige<CProjektDlg>(18), 1281);
        zurueck();
        EXPECT_EQ(Feld(boden, 1284), QStringLiteral("Erdreich"));
        EXPECT_EQ(gezeigt(), std::pair(true, false));
        Bild(boden, "boden-zurueck");
        Klicke(*boden, 1281);
    }
    EXPECT_TRUE(meldungen.Anfragen().empty());

    // Other pages leave their records' flags alone.
    auto* wand = Zeige<CEinzelSeite>(2);
    H().m_defaultWand.SanbarAussen = 1;
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(wand, &aktiv);
    EXPECT_EQ(H().m_defaultWand.SanbarAussen, 1);
}

// The basement height typed into the heights pane sets the border of the
// floor the input generates at once, as the floor page shows it: no basement
// puts the floor on the ground, with no work from below; a basement again
// puts it over an unheated one.
TEST_F(Schrittseiten, TheHeightsPanesBasementSetsTheFloorsBorder)
{
    test::GezeichnetesHaus(H()); // one zone over an unheated basement of 2,5 m
    H().m_defaultBoden.Zone = 4; // "unbeheizt + 4°C"
    CHoehenangabenDlg hoehen(rahmen, nullptr);
    hoehen.Create();
    hoehen.show();
    struct Fall {
        const char* hoehe;
        int zone;
        const char* gezeigt;
        int aussen;
    };
    for (const Fall& f : {Fall{"0", 2, "Erdreich", 0}, Fall{"2,5", 6, "unbeheizt + 8°C", 1}}) {
        SCOPED_TRACE(f.hoehe);
        TippeKellerhoehe(hoehen, QString::fromUtf8(f.hoehe));
        EXPECT_EQ(H().m_defaultBoden.Zone, f.zone);
        EXPECT_EQ(H().m_defaultBoden.SanbarAussen, f.aussen);
        auto* boden = Zeige<CEinzelSeite>(7);
        ASSERT_NE(boden, nullptr);
        EXPECT_EQ(Feld(boden, 1284), QString::fromUtf8(f.gezeigt));
    }
    hoehen.hide();
}

// "Aus DB..." on the floor page takes the chosen type and leaves the places
// the user chose for a renovation: the basement's rule sets them only for
// a new house's first type.
TEST_F(Schrittseiten, AusDbOnTheFloorPageKeepsTheUsersPlaces)
{
    test::GezeichnetesHaus(H()); // unheated basement of 2,5 m: work from below is possible
    Klicke(*Zeige<CProjektDlg>(1), 1281);
    auto* boden = Zeige<CEinzelSeite>(7);
    ASSERT_NE(boden, nullptr);
    ASSERT_EQ(H().m_defaultBoden.SanbarAussen, 1);
    test::BeiModalemDialog([](QDialog* d) {
        Id<QCheckBox>(*d, 1133)->setChecked(false);
        Klicke(*d, 1);
    });
    Klicke(*boden, 1283);
    ASSERT_EQ(H().m_defaultBoden.SanbarAussen, 0);
    const std::string vorher = H().m_defaultBoden.Name;
    test::BeiModalemDialog([](QDialog* d) {
        auto* liste = Id<QComboBox>(*d, 1106);
        Waehle(liste, liste->currentIndex() == liste->count() - 1 ? 0 : liste->count() - 1);
        Klicke(*d, 1);
    });
    Klicke(*boden, 1118);
    EXPECT_NE(H().m_defaultBoden.Name, vorher) << "another type";
    EXPECT_EQ(H().m_defaultBoden.SanbarAussen, 0) << "the user's unticked place stays";
}

TEST_F(Schrittseiten, AirLayerRuleAfterATakeOver)
{
    DSchicht luft;
    luft.Name = "Luftschicht";
    DSchicht stein;
    stein.Name = "Mauerwerk";
    struct Fall {
        int schicht;
        std::vector<DSchicht> schichten;
        int vorher, nachher;
    };
    const Fall faelle[] = {{1, {stein}, 1, 0}, {1, {stein, luft}, 1, 1}, {1, {stein, luft}, 0, 0}, {0, {}, 1, 1}};
    for (const Fall& f : faelle) {
        DWand w;
        w.Schicht = f.schicht;
        for (const DSchicht& s : f.schichten)
            w.m_Schichtaufbau.Add(s);
        w.SanbarZwischen = f.vorher;
        Wand_einzel::PruefeLuftschicht(w);
        EXPECT_EQ(w.SanbarZwischen, f.nachher) << f.schichten.size();
    }

    // The user's take-over on the wall page: the chosen type, then the rule.
    Zeige<CEinzelSeite>(2);
    H().m_defaultWand.SanbarZwischen = 1;
    H().m_defaultWand.Zone = 4;
    auto* wand = Zeige<CEinzelSeite>(2);
    ASSERT_NE(wand, nullptr);
    QString gewaehlt;
    test::BeiModalemDialog([&gewaehlt](QDialog* d) {
        auto* liste = Id<QComboBox>(*d, 1106);
        const int index = liste->findText(QStringLiteral("Vollziegel"), Qt::MatchStartsWith);
        Waehle(liste, index >= 0 ? index : 1);
        gewaehlt = liste->currentText();
        Klicke(*d, 1);
    });
    Klicke(*wand, 1118);
    EXPECT_EQ(H().m_defaultWand.Name, gewaehlt.toStdString());
    EXPECT_EQ(Feld(wand, 1051), gewaehlt);
    bool luftschicht = false;
    for (const DSchicht& s : H().m_defaultWand.m_Schichtaufbau)
        luftschicht = luftschicht || s.Name == "Luftschicht";
    EXPECT_EQ(H().m_defaultWand.SanbarZwischen, luftschicht ? 1 : 0);
    EXPECT_EQ(H().m_defaultWand.Zone, 4) << "the type leaves the border";
}

TEST_F(Schrittseiten, DetailsCopyBackOnOKOnly)
{
    auto* decke = Zeige<CEinzelSeite>(6);
    ASSERT_NE(decke, nullptr);
    const double u = H().m_defaultDecke.kWert;
    test::BeiModalemDialog([](QDialog* d) {
        Id<QCheckBox>(*d, 1008)->setChecked(false);
        Tippe(*d, 1053, QStringLiteral("0,35"));
        Klicke(*d, 2);
    });
    Klicke(*decke, 1282);
    EXPECT_EQ(H().m_defaultDecke.kWert, u) << "Abbrechen";
    test::BeiModalemDialog([](QDialog* d) {
        auto* schicht = Id<QCheckBox>(*d, 1008);
        if (schicht->isChecked())
            schicht->click();
        Tippe(*d, 1053, QStringLiteral("0,35"));
        Klicke(*d, 1);
    });
    Klicke(*decke, 1282);
    EXPECT_DOUBLE_EQ(H().m_defaultDecke.kWert, 0.35);
    EXPECT_EQ(H().Phase, 6);

    // The window's details.
    auto* fenster = Zeige<CEinzelSeite>(3);
    test::BeiModalemDialog([](QDialog* d) {
        Tippe(*d, 1132, QStringLiteral("2,7"));
        Klicke(*d, 1);
    });
    Klicke(*fenster, 1287);
    EXPECT_DOUBLE_EQ(H().m_defaultFenster.kWertGlas, 2.7);
}

} // namespace
} // namespace zeva
