// The window, heating and calculation pages of the variant dialog and the
// details of a variant, in the started program on a copy of the shipped
// renovation-measure data base.
#include "VariantenSeitenTestHilfen.h"

namespace zeva::test {
namespace {

using namespace variantenseiten;

TEST_F(VariantenSeiten, WindowPageMeasuresFromTheDataBaseAndLoeschen)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    CFensterSanDlg* seite = ZeigeFensterSeite(d);
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isEnabled());
    QTreeWidget* liste = seite->Liste();
    ASSERT_EQ(liste->topLevelItemCount(), 5);
    EXPECT_EQ(liste->topLevelItem(0)->text(0), "  1");
    EXPECT_EQ(liste->topLevelItem(0)->text(2), "Isolierglas");
    EXPECT_TRUE(Knopf(d, 1118)->isEnabled()) << "the current window may be renovated";

    // Without a selection.
    liste->clearSelection();
    seite->OnAusDB();
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QStringLiteral("Bitte die zu sanierenden Fenster bestimmen!"));

    // Windows 2 and 3 get a new window, window 4 a new glazing in its frame.
    // The slots carry a picture and the frame share of a new measure.
    for (DFenster& f : d->Arbeitshaus().m_aFenster) {
        f.m_aSan[static_cast<std::size_t>(n)].Bitmappfad = "alt.bmp";
        f.m_aSan[static_cast<std::size_t>(n)].Rahmenanteil = DSFenster::NeuerRahmenanteil;
    }
    Waehle(liste, {1, 2});
    FensterAusDB(seite, false, "Kunststofffenster, 2-fach WSV");
    Waehle(liste, {3});
    FensterAusDB(seite, true, "Austauschverglasung 2-fach WSV");
    const auto& fenster = d->Arbeitshaus().m_aFenster;
    for (int i : {1, 2}) {
        const DSFenster& m = fenster[static_cast<std::size_t>(i)].m_aSan[static_cast<std::size_t>(n)];
        EXPECT_EQ(m.Name, "Kunststofffenster, 2-fach WSV");
        EXPECT_DOUBLE_EQ(m.kWertRahmen, 1.3);
        EXPECT_DOUBLE_EQ(m.Rahmenanteil, DSFenster::NeuerRahmenanteil);
        EXPECT_EQ(m.Bitmappfad, "alt.bmp");
        EXPECT_DOUBLE_EQ(m.Preis, 764) << "382 EUR/m² on 2 m²";
        EXPECT_EQ(liste->topLevelItem(i)->text(4), "1,140");
        EXPECT_EQ(liste->topLevelItem(i)->text(5), "764");
    }
    const DSFenster& glas = fenster[3].m_aSan[static_cast<std::size_t>(n)];
    EXPECT_EQ(glas.Name, "Austauschverglasung 2-fach WSV");
    EXPECT_DOUBLE_EQ(glas.kWertRahmen, fenster[3].kWertRahmen) << "the frame stays";
    EXPECT_DOUBLE_EQ(glas.Preis, 240);
    EXPECT_EQ(seite->Browseindex(), 0);
    EXPECT_EQ(seite->m_Bezeichnung, "Austauschverglasung 2-fach WSV");
    EXPECT_EQ(FindeId<QGroupBox>(seite, 1226)->title(), QStringLiteral("Sanierungsmaßnahme für Fenster Nr. 4"));
    EXPECT_EQ(Feld(seite, 1232), "20");
    test::Bild(*d, "variante-fenster");

    // Re-shown: the fourth window is the current one again.
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Fenster);
    EXPECT_EQ(liste->indexOfTopLevelItem(liste->currentItem()), 3);
    EXPECT_EQ(seite->Aktuell(), 3);

    // "Löschen" on two windows empties both; the current one shows zeros.
    Waehle(liste, {2, 1});
    seite->OnLoeschen();
    EXPECT_TRUE(fenster[1].m_aSan[static_cast<std::size_t>(n)].IstLeer());
    EXPECT_TRUE(fenster[2].m_aSan[static_cast<std::size_t>(n)].IstLeer());
    EXPECT_FALSE(fenster[3].m_aSan[static_cast<std::size_t>(n)].IstLeer());
    EXPECT_EQ(Feld(seite, 1106), "");
    EXPECT_EQ(Feld(seite, 1055), "0");
    EXPECT_EQ(liste->topLevelItem(1)->text(3), "");

    // Fewer windows than the current row: the last one is focused.
    d->Arbeitshaus().m_aFenster.RemoveAt(3, 2);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Fenster);
    EXPECT_EQ(liste->topLevelItemCount(), 3);
    EXPECT_EQ(liste->indexOfTopLevelItem(liste->currentItem()), 2);
}

TEST_F(VariantenSeiten, WindowPageNachDbChecksAndTheStoredRow)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    CFensterSanDlg* seite = ZeigeFensterSeite(d);
    ASSERT_TRUE(Knopf(d, 1119)->isEnabled());
    auto fuelle = [&](const char* name, const char* ug, const char* g, const char* preis, const char* leben) {
        FindeId<QLineEdit>(seite, 1106)->setText(QString::fromUtf8(name));
        FindeId<QLineEdit>(seite, 1229)->setText(QString::fromUtf8(ug));
        FindeId<QLineEdit>(seite, 1054)->setText(QStringLiteral("1,3"));
        FindeId<QLineEdit>(seite, 1075)->setText(QString::fromUtf8(g));
        FindeId<QLineEdit>(seite, 1232)->setText(QStringLiteral("0"));
        FindeId<QLineEdit>(seite, 1057)->setText(QStringLiteral("150"));
        FindeId<QLineEdit>(seite, 1055)->setText(QString::fromUtf8(preis));
        FindeId<QLineEdit>(seite, 1056)->setText(QString::fromUtf8(leben));
    };
    const struct {
        const char* name;
        const char* ug;
        const char* g;
        const char* preis;
        const char* leben;
        const char* text;
    } faelle[] = {
        {"Eigen", "0", "0", "0", "0", "Bitte einen Flächenpreis angeben!"},
        {"Eigen", "0", "0", "300", "0", "Bitte eine von 0 verschiedene Lebensdauer eingeben!"},
        {"Eigen", "0", "0", "300", "30", "Der Glas U-Wert sollte von 0 verschieden sein!"},
        {"Eigen", "1", "0", "300", "30", "Der gWert des Glases sollte von 0 verschieden sein!"},
    };
    const std::string hoechste = Spalte(datenbank, "SELECT MAX([FensterID]) FROM [SanFenster]");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::size_t ab = meldungen.Anfragen().size();
        fuelle(f.name, f.ug, f.g, f.preis, f.leben);
        EXPECT_FALSE(NachDB(d)) << "refused on the page";
        ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
        EXPECT_EQ(meldungen.Anfragen()[ab].text, QString::fromUtf8(f.text));
        EXPECT_EQ(meldungen.Anfragen()[ab].titel, QStringLiteral("Oops..."));
    }
    // Without a name the storing dialog asks for one.
    {
        const std::size_t ab = meldungen.Anfragen().size();
        fuelle("", "1", "60", "300", "30");
        EXPECT_TRUE(NachDB(d));
        ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
        EXPECT_EQ(meldungen.Anfragen()[ab].text, QStringLiteral("Bitte Sanierungsmaßnahme benennen!"));
        EXPECT_EQ(meldungen.Anfragen()[ab].titel, QStringLiteral("Oops..."));
    }
    EXPECT_EQ(Spalte(datenbank, "SELECT MAX([FensterID]) FROM [SanFenster]"), hoechste);

    const std::size_t ab = meldungen.Anfragen().size();
    fuelle("Eigenes Fenster", "1", "60", "300", "30");
    EXPECT_TRUE(NachDB(d));
    EXPECT_EQ(meldungen.Anfragen().size(), ab);
    // Pressed again, the same window measure is not stored twice.
    EXPECT_TRUE(NachDB(d));
    ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
    EXPECT_EQ(meldungen.Anfragen()[ab].text, QString::fromUtf8(CSanierungSpeichernDlg::TextSchonGespeichert));
    EXPECT_EQ(Spalte(datenbank, "SELECT COUNT(*) FROM [SanFenster] WHERE [Name] = 'Eigenes Fenster'"), "1");
    const std::string wo = " FROM [SanFenster] WHERE [FensterID] = " + std::to_string(std::stoi(hoechste) + 1);
    EXPECT_EQ(Spalte(datenbank, "SELECT [Name]" + wo), "Eigenes Fenster");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Langtext]" + wo), "Benutzerdefinierte Sanierungsmaßnahme!!!");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Kategorie] || '/' || [Rahmenaustausch]" + wo), "0/0")
        << "U frame 1.3 but frame share 0";
    EXPECT_EQ(Spalte(datenbank, "SELECT [gWert] = 0.6 AND [kWertGlas] = 1 AND [kWertRahmen] = 1.3 AND "
                                "[Zusatzkostenfix] = 150 AND [Zusatzkosten] = 300 AND [Sowiesokosten] = 0 AND "
                                "[Sowiesokostenfix] = 0 AND [Lebensdauer] = 30" + wo),
              "1");
    for (const auto& fenster : d->Arbeitshaus().m_aFenster)
        EXPECT_TRUE(fenster.m_aSan[static_cast<std::size_t>(d->Variante())].IstLeer()) << "no measure changes";
}

TEST_F(VariantenSeiten, HeatingPageDistributionEfficiencyAndTakeOver)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isEnabled());
    EXPECT_TRUE(FindeId<QRadioButton>(seite, 1142)->isChecked());
    EXPECT_TRUE(Knopf(d, 1118)->isEnabled());
    EXPECT_FALSE(Knopf(d, 1119)->isEnabled());
    test::Bild(*d, "variante-heizung");

    // The four distribution types.
    auto* art = FindeId<QComboBox>(seite, 1154);
    const char* werte[] = {"100", "98", "96", "93"};
    for (int i = 0; i < 4; ++i) {
        art->setCurrentIndex(i);
        emit art->activated(i);
        EXPECT_EQ(Feld(seite, 1153), werte[i]);
    }
    const DHeizung& h = d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)];
    EXPECT_EQ(h.Heizungsverteilung, "Blockheizung (Wärmeerzeugung für mehrere Gebäude)") << "at once";

    // The automatic efficiency for a boiler that covers the demand.
    Haus kopie = d->Arbeitshaus();
    StillerNotifier still;
    const double bedarf = kopie.Waermebilanz(still);
    ASSERT_GT(bedarf, 20 * 100 * 3.6);
    ASSERT_LT(bedarf, 20 * 8000 * 3.6);
    Tippe(seite, 1147, "20");
    Tippe(seite, 1148, "8000");
    Tippe(seite, 1149, "8");
    Tippe(seite, 1150, "1");
    Tippe(seite, 1151, "1");
    art->setCurrentIndex(2);
    emit art->activated(2);
    DHeizung erwartet = h;
    erwartet.Nennwaermeleistung = 20;
    erwartet.Bereitschaftszeit = 8000;
    erwartet.Abgasverlust = 0.08;
    erwartet.Strahlungsverlust = 0.01;
    erwartet.Bereitschaftsverlust = 0.01;
    erwartet.Verteilungsnutzungsgrad = 0.96;
    // A derived figure: three digits by the one rule, no grouping in a field.
    EXPECT_EQ(Feld(seite, 1152).toStdString(),
              Zahltext(RundeSignifikant(100 * erwartet.BerechneEndenergie(bedarf), 4), 1, 3, false));
    EXPECT_DOUBLE_EQ(h.Verteilungsnutzungsgrad, 0.96);
    EXPECT_DOUBLE_EQ(h.Bereitschaftszeit, 8000);

    // A time that cannot cover the demand: nothing computed, and the check asks.
    const QString vorher = Feld(seite, 1152);
    Tippe(seite, 1148, "100");
    EXPECT_EQ(Feld(seite, 1152), vorher);
    meldungen.Antworte(QMessageBox::No);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text,
              QStringLiteral("Warnung: Mit der angegebenen Kesselleistung und Einschaltdauer kann der Wärmebedarf "
                             "des Gebäudes nicht gedeckt werden. Trotzdem fortsetzen?"));
    EXPECT_EQ(meldungen.Anfragen()[0].vorgabe, QMessageBox::No);
    EXPECT_EQ(Tabs(d)->currentIndex(), CSanierungVarianteDlg::Heizung) << "No keeps the tab";
    Tippe(seite, 1148, "8000");

    // An efficiency typed in replaces the losses.
    Tippe(seite, 1152, "90");
    EXPECT_EQ(Feld(seite, 1149), "0");
    EXPECT_EQ(Feld(seite, 1150), "0");
    EXPECT_EQ(Feld(seite, 1151), "0");
    ASSERT_TRUE(seite->UebernehmeHeizung());
    EXPECT_DOUBLE_EQ(h.Jahresnutzungsgrad, 0.9);
    EXPECT_DOUBLE_EQ(h.Abgasverlust + h.Strahlungsverlust + h.Bereitschaftsverlust, 0);
    EXPECT_DOUBLE_EQ(h.Nennwaermeleistung, 20);
    EXPECT_EQ(h.Heizungsverteilung, "Zentralheizung (Wärmeerzeugung im Gebäude)");

    // "E&inzelheizung" leaves the boiler block and only takes "Aus DB" away.
    FindeId<QRadioButton>(seite, 1141)->click();
    EXPECT_TRUE(FindeId<QLineEdit>(seite, 1147)->isVisible());
    EXPECT_FALSE(FindeId<QComboBox>(seite, 1144)->isVisible());
    EXPECT_FALSE(Knopf(d, 1118)->isEnabled());
    EXPECT_EQ(h.Einzelheiz, 0);
    FindeId<QRadioButton>(seite, 1142)->click();
    EXPECT_TRUE(Knopf(d, 1118)->isEnabled());

    // A boiler from the data base, then "Löschen": the existing heating again.
    Tippe(seite, 1055, "12345");
    const QString kessel = KesselAusDB(seite);
    EXPECT_TRUE(kessel.startsWith(QStringLiteral("Gas-Brennwertkessel"))) << kessel.toStdString();
    EXPECT_EQ(h.Name, kessel.toStdString());
    EXPECT_EQ(Feld(seite, 1146), kessel);
    EXPECT_GT(h.Preis, 1000);
    FindeId<QPushButton>(seite, 1030)->click();
    const DHeizung& bestand = d->Arbeitshaus().m_aHeizung[0];
    EXPECT_FALSE(h != bestand);
    EXPECT_EQ(h.Name, bestand.Name);
    EXPECT_DOUBLE_EQ(h.Preis, bestand.Preis);
    EXPECT_DOUBLE_EQ(h.Lebensdauer, bestand.Lebensdauer);
    EXPECT_DOUBLE_EQ(h.Nennwaermeleistung, bestand.Nennwaermeleistung);
    EXPECT_DOUBLE_EQ(h.Abgasverlust, bestand.Abgasverlust);
    EXPECT_EQ(Feld(seite, 1146), QString::fromStdString(bestand.Name));
}

// "Aus DB..." takes what a boiler of the data base defines (name, losses or
// annual efficiency, price, life) and keeps what it does not: the hours
// switched on, the kind of distribution and its efficiency as the user left
// them on the page, in page and record, and the variant is computed with
// them. The page's boiler before may be described by losses or by its
// efficiency alone.
TEST_F(VariantenSeiten, HeatingPageKeepsTheEnteredValuesWhenABoilerComesFromTheDataBase)
{
    struct Eingabe {
        const char* was;
        std::function<void(CHeizungSanDlg*)> tue;
        int feld;                          // the page's field that shows it
        const char* gezeigt;               // what it shows afterwards
        double DHeizung::*wert;            // where the record keeps it
        double erwartet;                   // in the record
        double vorgabe;                    // what the page showed before the entry
        const char* verteilung;            // the kind of distribution afterwards
    };
    const char* const zentral = "Zentralheizung (Wärmeerzeugung im Gebäude)";
    const char* const block = "Blockheizung (Wärmeerzeugung für mehrere Gebäude)";
    const Eingabe eingaben[] = {
        {"Blockheizung",
         [](CHeizungSanDlg* s) {
             auto* art = FindeId<QComboBox>(s, 1154);
             art->setCurrentIndex(3);
             emit art->activated(3);
         },
         1153, "93", &DHeizung::Verteilungsnutzungsgrad, 0.93, 0.96, block},
        {"Verteilungsnutzungsgrad getippt", [](CHeizungSanDlg* s) { Tippe(s, 1153, "90"); }, 1153, "90",
         &DHeizung::Verteilungsnutzungsgrad, 0.90, 0.96, zentral},
        {"Einschaltdauer getippt", [](CHeizungSanDlg* s) { Tippe(s, 1148, "5000"); }, 1148, "5000",
         &DHeizung::Bereitschaftszeit, 5000, 8760, zentral},
    };
    struct Kessel {
        const char* was;
        std::function<void(CHeizungSanDlg*)> tue;
    };
    const Kessel kessel[] = {
        {"mit Verlusten",
         [](CHeizungSanDlg* s) {
             Tippe(s, 1147, "20");
             Tippe(s, 1149, "8");
             Tippe(s, 1150, "1");
             Tippe(s, 1151, "1");
         }},
        {"ohne Verluste", [](CHeizungSanDlg* s) { Tippe(s, 1152, "90"); }},
    };
    for (const Kessel& k : kessel)
        for (const Eingabe& e : eingaben) {
            SCOPED_TRACE(std::string(k.was) + ", " + e.was);
            CSanierungVarianteDlg* d = NeuManuell();
            ASSERT_NE(d, nullptr);
            const int n = d->Variante();
            CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
            ASSERT_NE(seite, nullptr);
            auto* art = FindeId<QComboBox>(seite, 1154);
            art->setCurrentIndex(2);
            emit art->activated(2);
            Tippe(seite, 1148, "8760");
            k.tue(seite);
            e.tue(seite);

            const QString name = KesselAusDB(seite);
            ASSERT_FALSE(name.isEmpty());
            const DHeizung& h = d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)];
            EXPECT_EQ(h.Name, name.toStdString()) << "the boiler was taken";
            EXPECT_EQ(Feld(seite, e.feld), e.gezeigt) << "the page keeps the entry";
            EXPECT_DOUBLE_EQ(h.*e.wert, e.erwartet) << "the record keeps the entry";
            EXPECT_EQ(art->currentText().toStdString(), e.verteilung);
            EXPECT_EQ(h.Heizungsverteilung, e.verteilung);

            // The variant is computed with the entry, not with what the page
            // showed before it.
            ASSERT_TRUE(seite->UebernehmeHeizung());
            StillerNotifier still;
            Haus mitEingabe = d->Arbeitshaus();
            mitEingabe.BerechneBedarf(n, still);
            Haus ohneEingabe = d->Arbeitshaus();
            ohneEingabe.m_aHeizung[static_cast<std::size_t>(n)].*e.wert = e.vorgabe;
            ohneEingabe.BerechneBedarf(n, still);
            const double bedarf = d->Arbeitshaus().m_aBedarf[static_cast<std::size_t>(n)].Brennstoffenergiebedarf;
            EXPECT_EQ(bedarf, mitEingabe.m_aBedarf[static_cast<std::size_t>(n)].Brennstoffenergiebedarf);
            if (e.wert == &DHeizung::Verteilungsnutzungsgrad) {
                EXPECT_NE(bedarf, ohneEingabe.m_aBedarf[static_cast<std::size_t>(n)].Brennstoffenergiebedarf);
            }
            d->OnCancel();
        }
}

// An annual efficiency no boiler reaches on any fuel is refused with the
// data exchange's prompt, by the range the existing heating's page has; the
// record keeps what it had.
// An oil-heated house whose options give new boilers gas: the heating page
// names that fuel and where it is set, the variant burns oil until a boiler
// comes from the data base, which offers gas boilers only and brings gas.
// The calculation page then values each state at its own fuel's price, and
// its specific figure is the heating costs saved per 1000 EUR of the
// variant's cost. With "wie Bestand" the page names the existing fuel.
TEST_F(VariantenSeiten, AFuelSwitchComesWithTheBoilerAndIsValuedAtEachPrice)
{
    H().m_aHeizung[0].Brennstoff = BrennstoffOel;
    DOptionen& o = rahmen->Optionen();
    o.BrennstoffBeibehalten = 0;
    o.Brennstoff = BrennstoffGas;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    const auto in = static_cast<std::size_t>(n);
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(FindeId<QLabel>(seite, 1143)->text(),
              QStringLiteral("Energieträger neuer Heizkessel: Gas (einzustellen unter Extras → Optionen → Sanierung)"));
    EXPECT_TRUE(FindeId<QLabel>(seite, 1143)->isVisible());
    EXPECT_EQ(d->Arbeitshaus().m_aHeizung[in].Brennstoff, BrennstoffOel) << "no boiler, no new fuel";

    QStringList angeboten;
    BeiModalemDialog([&angeboten](QDialog* dlg) {
        auto* liste = FindeId<QComboBox>(dlg, 1106);
        for (int i = 0; i < liste->count(); ++i)
            angeboten << liste->itemText(i);
        Knopf(dlg, 1)->click();
    });
    seite->OnAusDB();
    ASSERT_FALSE(angeboten.isEmpty());
    for (const QString& name : angeboten)
        EXPECT_EQ(Spalte(datenbank, "SELECT [Brennstoff] FROM [SanHeizkessel] WHERE [Name] = '" + name.toStdString() +
                                        "'"),
                  "0")
            << name.toStdString();
    EXPECT_EQ(d->Arbeitshaus().m_aHeizung[in].Brennstoff, BrennstoffGas) << "the boiler brings its fuel";
    test::Bild(*d, "variante-heizung-brennstoff");

    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
    CBerechnungSanDlg* berechnung = BerechnungSeite(d);
    Haus kopie = d->Arbeitshaus();
    BerechneZustaende(kopie, n, o);
    const double A = kopie.Energiebezugsflaeche;
    const double b0 = kopie.m_aBedarf[0].Brennstoffenergiebedarf;
    const double bn = kopie.m_aBedarf[in].Brennstoffenergiebedarf;
    const double g = kopie.m_aBedarf[in].Gesamtkosten;
    ASSERT_GT(g, 0);
    const double ersparnis = (0.07 * b0 - 0.06 * bn) * A;
    ASSERT_GT(ersparnis, 0) << "a saving the page can show";
    EXPECT_EQ(berechnung->Feldtext(1240).toStdString(), Berechnungstext(0.07 * b0 * A, Feldart::Geld));
    EXPECT_EQ(berechnung->Feldtext(1243).toStdString(), Berechnungstext(0.06 * bn * A, Feldart::Geld));
    EXPECT_EQ(berechnung->Feldtext(1241).toStdString(), Berechnungstext(ersparnis, Feldart::Geld));
    EXPECT_EQ(berechnung->Feldtext(1223).toStdString(), Berechnungstext(ersparnis / (g / 1000), Feldart::Satz));
    EXPECT_NE(berechnung->Feldtext(1223).toStdString(),
              Berechnungstext((b0 - bn) * 0.06 * A / (g / 1000), Feldart::Satz))
        << "not the whole saving at the new fuel's price";
    test::Bild(*d, "variante-berechnung-brennstoffwechsel");

    o.BrennstoffBeibehalten = 1;
    ZeigeHeizungSeite(d);
    EXPECT_EQ(
        FindeId<QLabel>(seite, 1143)->text(),
        QStringLiteral("Energieträger neuer Heizkessel: Öl, wie Bestand (einzustellen unter Extras → Optionen → Sanierung)"));
}

// The options sheet opened while a variant dialog shows its heating page:
// the fuel it gives new boilers shows on the page as soon as OK is pressed,
// on a page left open and on one shown again.
TEST_F(VariantenSeiten, AnOptionChangeReachesTheOpenHeatingPage)
{
    H().m_aHeizung[0].Brennstoff = BrennstoffSteinkohle;
    rahmen->Optionen().BrennstoffBeibehalten = 1;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    ASSERT_NE(seite, nullptr);
    QLabel* zeile = FindeId<QLabel>(seite, 1143);
    const QString wo = QStringLiteral(" (einzustellen unter Extras → Optionen → Sanierung)");
    ASSERT_EQ(zeile->text(), QStringLiteral("Energieträger neuer Heizkessel: Steinkohle, wie Bestand") + wo);

    struct Fall {
        bool wieBestand;
        int brennstoff;
        const char* text;
    };
    for (const Fall& f : {Fall{false, BrennstoffGas, "Gas"}, Fall{false, BrennstoffStrom, "Strom"},
                          Fall{true, BrennstoffGas, "Steinkohle, wie Bestand"}}) {
        SCOPED_TRACE(f.text);
        BeiModalemDialog([&f](QDialog* dlg) {
            auto* sheet = dynamic_cast<zeva::Optionen*>(dlg);
            ASSERT_NE(sheet, nullptr);
            sheet->Seiten()->setCurrentIndex(2);
            auto* bestand = FindeId<QCheckBox>(sheet->Seite(2), 1267);
            if (bestand->isChecked() != f.wieBestand)
                bestand->click();
            if (!f.wieBestand)
                FindeId<QComboBox>(sheet->Seite(2), 1006)->setCurrentIndex(f.brennstoff);
            Knopf(dlg, 1)->click();
        });
        meldungen.Antworte(QMessageBox::No);
        rahmen->Befehl(ID_OPTIONEN);
        QCoreApplication::processEvents();
        ASSERT_EQ(rahmen->Optionen().BrennstoffBeibehalten, f.wieBestand ? 1 : 0);
        EXPECT_EQ(Tabs(d)->currentIndex(), CSanierungVarianteDlg::Heizung);
        EXPECT_EQ(zeile->text(), QStringLiteral("Energieträger neuer Heizkessel: ") + QString::fromUtf8(f.text) + wo)
            << "the page left open";
        Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
        ZeigeHeizungSeite(d);
        EXPECT_EQ(zeile->text(), QStringLiteral("Energieträger neuer Heizkessel: ") + QString::fromUtf8(f.text) + wo)
            << "the page shown again";
    }
    test::Bild(*d, "variante-heizung-nach-optionen");
}

// A house whose standard heat load is 20,5 kW (through its air change):
// the heating page of a variant shows "Erforderlich: 21 kW" beside the
// boiler's power. "Gas-Brennwertkessel 15-25 kW" from the data base gets
// 20 kW, the middle of its range, and keeps it; the page says beside both
// figures that the power lies below. A power typed at the required one
// takes the note away.
TEST_F(VariantenSeiten, ABoilerBelowTheRequiredPowerIsNamed)
{
    Haus& h = H();
    StillerNotifier still;
    auto last = [&](double luftwechsel) {
        Haus k(h);
        k.Luftwechsel = luftwechsel;
        return k.BerechneNormwaermebedarf(0, still);
    };
    const double ohne = last(0);
    const double mit = last(1);
    ASSERT_LT(ohne, 20.5);
    ASSERT_GT(mit, ohne);
    h.Luftwechsel = (20.5 - ohne) / (mit - ohne);
    ASSERT_NEAR(last(h.Luftwechsel), 20.5, 1e-9);
    h.m_aHeizung[0].Nennwaermeleistung = 22;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const auto n = static_cast<std::size_t>(d->Variante());
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    ASSERT_NE(seite, nullptr);
    auto* erforderlich = FindeId<QLabel>(seite, 1339);
    ASSERT_NE(erforderlich, nullptr);
    EXPECT_EQ(erforderlich->text(), QStringLiteral("kW (Erforderlich: 21 kW)"));
    QLabel* hinweis = nullptr;
    for (QLabel* l : seite->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(HinweisLeistungZuKlein))
            hinweis = l;
    ASSERT_NE(hinweis, nullptr);
    EXPECT_FALSE(hinweis->isVisible()) << "22 kW cover 21 kW";

    BeiModalemDialog([](QDialog* dlg) {
        auto* liste = FindeId<QComboBox>(dlg, 1106);
        const int i = liste->findText(QStringLiteral("Gas-Brennwertkessel 15-25 kW"));
        ASSERT_GE(i, 0);
        liste->setCurrentIndex(i);
        emit liste->activated(i);
        Knopf(dlg, 1)->click();
    });
    seite->OnAusDB();
    EXPECT_EQ(d->Arbeitshaus().m_aHeizung[n].Name, "Gas-Brennwertkessel 15-25 kW");
    EXPECT_EQ(d->Arbeitshaus().m_aHeizung[n].Nennwaermeleistung, 20) << "the power it is given stays";
    EXPECT_EQ(Feld(seite, 1147), QStringLiteral("20"));
    EXPECT_EQ(erforderlich->text(), QStringLiteral("kW (Erforderlich: 21 kW)"));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(LiestSichGanz(hinweis, d));
    EXPECT_TRUE(LiestSichGanz(erforderlich, d));
    const QWidget* feld = FindeId<QLineEdit>(seite, 1147);
    EXPECT_GT(hinweis->mapTo(seite, QPoint(0, 0)).x(), feld->mapTo(seite, QPoint(feld->width(), 0)).x());
    test::Bild(*d, "variante-heizung-leistung-zu-klein");

    Tippe(seite, 1147, QStringLiteral("21"));
    EXPECT_FALSE(hinweis->isVisible());
    Tippe(seite, 1147, QStringLiteral("20,5"));
    EXPECT_TRUE(hinweis->isVisible());
}

// The power a variant's heating page requires is the variant's own standard
// heat load, with the variant's measures: insulated walls need a smaller
// boiler than the existing building.
TEST_F(VariantenSeiten, TheRequiredPowerIsTheVariantsOwn)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const auto n = static_cast<std::size_t>(d->Variante());
    Haus& a = d->Arbeitshaus();
    ASSERT_FALSE(a.m_aWand.empty());
    DSWand wdvs;
    wdvs.Name = "WDVS";
    wdvs.kWert = 0.1;
    wdvs.Dicke = 0.2;
    wdvs.Verwendung = DSBauteilOpaque::Aussen;
    for (DWand& w : a.m_aWand)
        w.m_aSan[n] = wdvs;
    StillerNotifier still;
    const int bestand = ErforderlicheLeistung(Haus(a).BerechneNormwaermebedarf(0, still));
    const int variante = ErforderlicheLeistung(Haus(a).BerechneNormwaermebedarf(static_cast<int>(n), still));
    ASSERT_LT(variante, bestand);
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(FindeId<QLabel>(seite, 1339)->text(),
              QStringLiteral("kW (Erforderlich: %1 kW)").arg(variante));
}

TEST_F(VariantenSeiten, HeatingPageRefusesAnImpossibleEfficiency)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    ASSERT_NE(seite, nullptr);
    const DHeizung vorher = d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)];
    struct Fall {
        int feld;
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {1152, "500", "Geben Sie eine Zahl zwischen 0 und 120 ein."},
        {1153, "150", "Geben Sie eine Zahl zwischen 0 und 100 ein."},
        {1148, "9000", "Geben Sie eine Zahl zwischen 0 und 8760 ein."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString alt = Feld(seite, f.feld);
        Tippe(seite, f.feld, f.text);
        const std::size_t anfragen = meldungen.Anfragen().size();
        EXPECT_FALSE(seite->UebernehmeHeizung());
        ASSERT_EQ(meldungen.Anfragen().size(), anfragen + 1);
        EXPECT_EQ(meldungen.Anfragen().back().text, QString::fromUtf8(f.meldung));
        const DHeizung& h = d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)];
        EXPECT_EQ(h.Jahresnutzungsgrad, vorher.Jahresnutzungsgrad);
        EXPECT_EQ(h.Verteilungsnutzungsgrad, vorher.Verteilungsnutzungsgrad);
        EXPECT_EQ(h.Bereitschaftszeit, vorher.Bereitschaftszeit);
        Tippe(seite, f.feld, alt);
    }
    // 108 % for a condensing boiler is taken.
    Tippe(seite, 1152, "108");
    EXPECT_TRUE(seite->UebernehmeHeizung());
    EXPECT_DOUBLE_EQ(d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)].Jahresnutzungsgrad, 1.08);
    d->OnCancel();
}

TEST_F(VariantenSeiten, HeatingPageSingleRoomWoodStove)
{
    DHeizung& alt = H().m_aHeizung[0];
    alt.Einzelheiz = 1;
    alt.Brennstoff = BrennstoffHolz;
    alt.Name = "Kachelofen";
    alt.EtaEinzel = 0.7;
    alt.Heizungsverteilung = "Zentralheizung (Wärmeerzeugung im Gebäude)";
    alt.Verteilungsnutzungsgrad = 0.96;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    EXPECT_TRUE(FindeId<QRadioButton>(seite, 1141)->isChecked());
    EXPECT_FALSE(Knopf(d, 1118)->isEnabled());
    auto* erzeuger = FindeId<QComboBox>(seite, 1144);
    ASSERT_TRUE(erzeuger->isVisible());
    EXPECT_FALSE(FindeId<QLineEdit>(seite, 1147)->isVisible());
    EXPECT_EQ(erzeuger->currentText(), "Kachelofen");
    EXPECT_EQ(Feld(seite, 1145), "70");
    QStringList namen;
    for (int i = 0; i < erzeuger->count(); ++i)
        namen << erzeuger->itemText(i);
    EXPECT_EQ(namen, (QStringList{"Durchbrandofen", "Kachelofen", "Kamineinsatzofen", "offener Kamin",
                                  "Universal-Dauerbrandofen", "Unterbrandofen"}));
    test::Bild(*d, "variante-einzelheizung");
    const int kamin = erzeuger->findText("offener Kamin");
    erzeuger->setCurrentIndex(kamin);
    emit erzeuger->activated(kamin);
    EXPECT_EQ(Feld(seite, 1145), "18");
    ASSERT_TRUE(seite->UebernehmeHeizung());
    const DHeizung& h = d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)];
    EXPECT_EQ(h.Name, "offener Kamin");
    EXPECT_DOUBLE_EQ(h.EtaEinzel, 0.18);
    EXPECT_DOUBLE_EQ(h.Verteilungsnutzungsgrad, 1);
    EXPECT_EQ(h.Heizungsverteilung, "");
    EXPECT_DOUBLE_EQ(h.Nennwaermeleistung, 0);
    // A single-room heating is never checked against the demand.
    EXPECT_TRUE(seite->PruefeSeite());
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

// A stove the user leaves alone on the heating page stays the existing
// heating: the variant is no heating measure, and the old heating that must
// be renewed is counted in its costs.
TEST_F(VariantenSeiten, HeatingPageLeavesAnUntouchedStoveAsTheExistingHeating)
{
    DHeizung& alt = H().m_aHeizung[0];
    alt.Name = "Kachelofen";
    alt.Brennstoff = BrennstoffHolz;
    alt.SetzeEinzelheizung(0.7);
    alt.Sanbar = 1;
    alt.SanMuss = 1;
    rahmen->Optionen().AlteHeizung = 2500;
    rahmen->Optionen().EinschaltdauerBeibehalten = 0;
    rahmen->Optionen().Einschaltdauer = 2000;
    rahmen->Optionen().WaermeverteilungBeibehalten = 0;
    rahmen->Optionen().HeizungsverteilungsArt = "Zentralheizung (Wärmeerzeugung im Gebäude)";
    rahmen->Optionen().Verteilungsnutzungsgrad = 0.96;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    CHeizungSanDlg* seite = ZeigeHeizungSeite(d);
    ASSERT_TRUE(seite->UebernehmeHeizung());
    const DHeizung& h = d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)];
    EXPECT_TRUE(h.IstGleich(H().m_aHeizung[0]));
    EXPECT_EQ(h.Bereitschaftszeit, 8760);
    EXPECT_EQ(h.EtaEinzel, 0.7);

    Haus mitAlter(d->Arbeitshaus());
    mitAlter.BerechneKosten(n, rahmen->Optionen());
    DOptionen ohne = rahmen->Optionen();
    ohne.AlteHeizung = 0;
    Haus ohneAlte(d->Arbeitshaus());
    ohneAlte.BerechneKosten(n, ohne);
    EXPECT_DOUBLE_EQ(mitAlter.m_aBedarf[static_cast<std::size_t>(n)].Gesamtkosten -
                         ohneAlte.m_aBedarf[static_cast<std::size_t>(n)].Gesamtkosten,
                     2500);
    EXPECT_FALSE(SanierteGruppen(d->Arbeitshaus(), n)[MarkeHeizung]) << "no heating measure";
}

// With a variant dialog open, the heat-demand pane, the chart dialog and a
// change of method compute the existing state on the document: the boiler
// given by its losses keeps its stored efficiency, so every variant keeps
// its judgement "heating unchanged" and its costs.
TEST_F(VariantenSeiten, ComputingTheExistingStateElsewhereKeepsTheVariantsJudgement)
{
    H().m_aHeizung[0].Jahresnutzungsgrad = 0.8; // not what the losses give at this demand
    H().m_aHeizung[0].SanMuss = 1;
    rahmen->Optionen().AlteHeizung = 2500;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    auto urteil = [this, n] {
        Haus k(H());
        k.BerechneKosten(n, rahmen->Optionen());
        return std::pair{SanierteGruppen(H(), n)[MarkeHeizung], k.m_aBedarf[static_cast<std::size_t>(n)].Gesamtkosten};
    };
    const auto vorher = urteil();
    EXPECT_FALSE(vorher.first);

    rahmen->ZeigeBedarf(0);
    EXPECT_EQ(urteil(), vorher) << "heat-demand pane";
    {
        CEnergiebilanzDlg grafik(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::Sankey);
        grafik.resize(400, 300);
        grafik.grab();
    }
    EXPECT_EQ(urteil(), vorher) << "chart dialog";
    const int neu = H().Berechnungsverfahren == BerechnungSIA ? BerechnungEnEV : BerechnungSIA;
    auto* verfahren = FindeId<QComboBox>(rahmen->Bedarfsfenster(), 1005);
    ASSERT_NE(verfahren, nullptr);
    verfahren->setCurrentIndex(neu);
    emit verfahren->activated(neu);
    EXPECT_EQ(urteil(), vorher) << "method";
    EXPECT_EQ(H().m_aHeizung[0].Jahresnutzungsgrad, 0.8);
}

TEST_F(VariantenSeiten, CalculationPageFollowsTheWorkingCopyAndTheMethod)
{
    CSanierungVarianteDlg* d = VarianteMitWand();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    CBerechnungSanDlg* seite = BerechnungSeite(d);
    ASSERT_NE(seite, nullptr);
    test::Bild(*d, "variante-berechnung");

    auto pruefe = [&](int verfahren) {
        Haus kopie = d->Arbeitshaus();
        BerechneZustaende(kopie, n, rahmen->Optionen());
        const auto texte = Berechnungstexte(LeseBerechnungswerte(kopie, n, rahmen->Optionen()), verfahren);
        ASSERT_EQ(texte.size(), verfahren == 2 ? 10u : 16u);
        for (const auto& [id, text] : texte)
            EXPECT_EQ(seite->Feldtext(id).toStdString(), text) << id;
    };
    pruefe(0);
    EXPECT_NE(seite->Feldtext(1221), "0") << "the wall saves";
    EXPECT_NE(seite->Feldtext(1222), "0");

    // The method is the document's and the working copy's.
    Dok().SetModifiedFlag(false);
    auto* verfahren = FindeId<QComboBox>(seite, 1005);
    verfahren->setCurrentIndex(1);
    emit verfahren->activated(1);
    EXPECT_EQ(H().Berechnungsverfahren, 1);
    EXPECT_EQ(d->Arbeitshaus().Berechnungsverfahren, 1);
    EXPECT_TRUE(Dok().IsModified());
    pruefe(1);
    auto* bezug = seite->findChild<QLabel*>(QStringLiteral("Bezugsflaeche"));
    ASSERT_NE(bezug, nullptr);
    EXPECT_FALSE(bezug->isVisible()) << "one area under EnEV and SIA 380/1";
    verfahren->setCurrentIndex(2);
    emit verfahren->activated(2);
    pruefe(2);
    EXPECT_EQ(FindeId<QGroupBox>(seite, 1306)->title(),
              QStringLiteral("Jahres-Heizwärmebedarf nach Wärmeschutzverordnung'95"));
    // The demand per m² of 0,4 · V says so: the result page takes A.
    EXPECT_TRUE(bezug->isVisible());
    EXPECT_EQ(bezug->text(), QString::fromUtf8("bezogen auf A_N = 0,4 · V = ") +
                                 QString::fromStdString(Zahltext(0.4 * H().Volumen, 2)) + QString::fromUtf8(" m²"));
    test::Bild(*d, "variante-berechnung-wsvo");
    // No fuel and no heating costs, so nothing to set the renovation costs
    // against: in place of both cost groups why.
    EXPECT_TRUE(FindeId<QLabel>(seite, 1307)->isVisible());
    EXPECT_EQ(FindeId<QLabel>(seite, 1307)->text().toStdString(), OhneBrennstoffGrund(BerechnungWSVO95));
    for (const int id : {1240, 1241, 1242, 1243, 1244, 1245, 1222, 1247, 1000, 1223})
        EXPECT_FALSE(FindeId<QLabel>(seite, id)->isVisible()) << id;
    EXPECT_FALSE(seite->findChild<QGroupBox*>(QStringLiteral("Kostengruppe"))->isVisible());
    EXPECT_EQ(seite->Feldtext(1223).toStdString(), KeinVerhaeltnis);
    // The annual balance has its charts too.
    EXPECT_TRUE(FindeId<QPushButton>(seite, 1177)->isVisible());
    verfahren->setCurrentIndex(0);
    emit verfahren->activated(0);
    pruefe(0);
    EXPECT_FALSE(bezug->isVisible());
    EXPECT_FALSE(FindeId<QLabel>(seite, 1307)->isVisible());
    EXPECT_TRUE(seite->findChild<QGroupBox*>(QStringLiteral("Kostengruppe"))->isVisible());
    EXPECT_TRUE(FindeId<QPushButton>(seite, 1177)->isVisible());

    // "&Grafik" and "&Details..." leave the document's house as it is.
    Haus* dokHaus = &H();
    bool grafik = false;
    BeiModalemDialog([&](QDialog* dlg) {
        grafik = dlg->inherits("zeva::CEnergiebilanzDlg");
        dlg->reject();
    });
    FindeId<QPushButton>(seite, 1177)->click();
    EXPECT_TRUE(grafik);
    EXPECT_EQ(&H(), dokHaus);
    FindeId<QPushButton>(seite, 1219)->click();
    auto* pane = dynamic_cast<CBedarfDlg*>(rahmen->Bedarfsfenster());
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->DokumentHaus()) << "copy mode";
    EXPECT_EQ(pane->Variante(), n);
    EXPECT_EQ(&H(), dokHaus);
    EXPECT_TRUE(H().m_aWand[0].m_aSan[static_cast<std::size_t>(n)].IstLeer());
    d->OnCancel();
}

// The costs say what they hold on the calculation page and in the pane:
// the optimiser prices an outside measure at its extra cost alone, and its
// variant says "Mehrkosten" with a note that what falls due anyway is not
// in them; a variant made by hand keeps "Sanierungskosten" and needs no
// note. The figures stay those of the rows.
TEST_F(VariantenSeiten, TheCostsOfAnOptimiserAndAHandVariantSayWhatTheyHold)
{
    // The walls take outside insulation only, the other opaque groups and
    // the boiler nothing; the optimiser keeps its best proposal on the
    // shipped measures.
    const auto nur = [](auto& gruppe, int aussen) {
        for (auto& b : gruppe) {
            b.SanbarInnen = 0;
            b.SanbarZwischen = 0;
            b.SanbarAussen = aussen;
        }
    };
    nur(H().m_aWand, 1);
    nur(H().m_aFlachdach, 0);
    nur(H().m_aSteildach, 0);
    nur(H().m_aDecke, 0);
    nur(H().m_aBoden, 0);
    H().m_aHeizung[0].Sanbar = 0;
    rahmen->Optionen() = Optionen(0, 0, 1);
    ProgrammSanierungEinstellung e;
    e.datenbank = datenbank;
    meldungen.Antworte(QMessageBox::Yes);
    ASSERT_EQ(NeuProgramm(*rahmen, e), 1);
    const int automatisch = H().Varianten;
    ASSERT_EQ(H().m_aBedarf[static_cast<std::size_t>(automatisch)].Zielfunktion, 0);
    const DSWand& wdvs = H().m_aWand[0].m_aSan[static_cast<std::size_t>(automatisch)];
    ASSERT_EQ(wdvs.Verwendung, DSBauteilOpaque::Aussen) << wdvs.Name;
    ASSERT_TRUE(wdvs.Name.starts_with("WDVS")) << wdvs.Name;

    // What the page and the pane show for variant n, and what they should.
    const auto pruefe = [&](CSanierungVarianteDlg* d, const char* bild) {
        const int n = d->Variante();
        Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
        CBerechnungSanDlg* seite = BerechnungSeite(d);
        Haus kopie = d->Arbeitshaus();
        BerechneZustaende(kopie, n, rahmen->Optionen());
        const Kostentexte t = BeschreibeKosten(kopie, n, rahmen->Optionen());
        EXPECT_EQ(seite->findChild<QGroupBox*>(QStringLiteral("Kostengruppe"))->title().toStdString(), t.titel);
        EXPECT_EQ(seite->Einheitentext(1223).toStdString(),
                  "EUR/a Heizkostenersparnis pro 1000 EUR " + t.proTausend);
        auto* hinweis = seite->findChild<QLabel*>(QStringLiteral("Kostenhinweis"));
        EXPECT_EQ(hinweis->isVisible(), !t.hinweis.empty());
        EXPECT_EQ(hinweis->text().toStdString(), t.hinweis);
        // The total is the rows' sum, whatever its name.
        EXPECT_EQ(seite->Feldtext(1222).toStdString(),
                  Berechnungstext(Haus::Kostensumme(kopie.Kostenzeilen(n, rahmen->Optionen())), Feldart::Geld));
        test::Bild(*d, (std::string(bild) + "-berechnung").c_str());

        EXPECT_TRUE(d->OnOK());
        QComboBox* auswahl = Pane()->Auswahl();
        auswahl->setCurrentIndex(n - 1);
        emit auswahl->activated(n - 1);
        CWertButton* kosten = Pane()->KenndatenSeite()->Feld(1222);
        EXPECT_EQ(kosten->Beschriftung().toStdString(), t.kurz);
        EXPECT_EQ(kosten->toolTip().toStdString(), t.hinweis);
        test::Bild(*Pane(), (std::string(bild) + "-pane").c_str());
        return t;
    };

    rahmen->Variantenseite(automatisch, CSanierungVarianteDlg::Berechnung);
    ASSERT_NE(Dialog(automatisch), nullptr);
    const Kostentexte optimierer = pruefe(Dialog(automatisch), "kosten-optimierer");
    EXPECT_NE(optimierer.titel.find("Mehrkosten"), std::string::npos) << optimierer.titel;
    EXPECT_NE(optimierer.hinweis.find("ohne die Kosten, die ohnehin anfallen"), std::string::npos);

    CSanierungVarianteDlg* hand = VarianteMitWand();
    ASSERT_NE(hand, nullptr);
    const Kostentexte manuell = pruefe(hand, "kosten-hand");
    EXPECT_EQ(manuell.titel, "Sanierungskosten");
    EXPECT_EQ(manuell.kurz, "Sanierungskosten");
    EXPECT_EQ(manuell.proTausend, "investierter Sanierungskosten");
    EXPECT_EQ(manuell.hinweis, "");
}

// Every measure row shows its cost as the total counts it, in whole euros:
// the rows of all pages add up to "gesamt" on the calculation page. The
// opaque pages' U column names what it shows, the new layer's U-value; the
// window page's shows the new window's.
TEST_F(VariantenSeiten, TheMeasureRowsAddUpToTheTotalOnTheCalculationPage)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    // 130,60 EUR/m² on walls of 12,5 and 20 m² and on the first wall.
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* wand = Seite(d, CSanierungVarianteDlg::Wand);
    Waehle(Liste(wand), {0, 1, 2});
    AusDB(wand, "WDVS EPS 12 cm");
    CFensterSanDlg* fenster = ZeigeFensterSeite(d);
    Waehle(fenster->Liste(), {0, 1});
    FensterAusDB(fenster, true, "Austauschverglasung 2-fach WSV");
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
    CBerechnungSanDlg* berechnung = BerechnungSeite(d);
    ASSERT_NE(berechnung, nullptr);

    const auto zahl = [](QString text) {
        text.remove(QLatin1Char('.'));
        double x = 0;
        EXPECT_TRUE(LeseZahl(text.toStdString(), x)) << text.toStdString();
        return x;
    };
    double summe = 0;
    const auto addiere = [&](QTreeWidget* liste) {
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QString kosten = liste->topLevelItem(i)->text(5);
            if (kosten.isEmpty())
                continue;
            EXPECT_FALSE(kosten.contains(QLatin1Char(','))) << "whole euros: " << kosten.toStdString();
            summe += zahl(kosten);
        }
    };
    for (const int tab : {CSanierungVarianteDlg::Flachdach, CSanierungVarianteDlg::Steildach,
                          CSanierungVarianteDlg::Decke, CSanierungVarianteDlg::Wand, CSanierungVarianteDlg::Boden})
        addiere(Liste(Seite(d, tab)));
    addiere(fenster->Liste());
    bool mitCent = false;
    for (const DWand& w : d->Arbeitshaus().m_aWand) {
        const double preis = w.m_aSan[static_cast<std::size_t>(d->Variante())].Preis;
        mitCent = mitCent || preis != std::round(preis);
    }
    ASSERT_TRUE(mitCent) << "a wall's price has cents: 12,5 m² · 130,60 EUR/m²";
    EXPECT_EQ(summe, zahl(berechnung->Feldtext(1222)));
    EXPECT_GT(summe, 0);

    // What the U column shows, by page.
    EXPECT_EQ(Liste(wand)->headerItem()->text(4).toStdString(), "U-Wert der neuen Schicht (W/m²K)");
    EXPECT_EQ(Zelle(wand, 1, 4).toStdString(), "0,291") << "the layer's own U-value, three decimals as every U-value";
    EXPECT_EQ(fenster->Liste()->headerItem()->text(4).toStdString(), "U-Wert (W/m²K)");
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    test::Bild(*d, "variante-wand-kosten");
    d->OnCancel();
}

// A variant whose boiler burns more than the existing one: the calculation
// page shows what it saves with a minus sign, a cost increase the user must
// see, never "###".
TEST_F(VariantenSeiten, AVariantThatNeedsMoreShowsItsSavingsWithTheirSign)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    // More flue-gas loss than the existing boiler's 8 %.
    CHeizungSanDlg* heizung = ZeigeHeizungSeite(d);
    ASSERT_NE(heizung, nullptr);
    Tippe(heizung, 1149, "25");
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
    ASSERT_DOUBLE_EQ(d->Arbeitshaus().m_aHeizung[static_cast<std::size_t>(n)].Abgasverlust, 0.25);
    CBerechnungSanDlg* seite = BerechnungSeite(d);
    ASSERT_NE(seite, nullptr);
    Haus kopie = d->Arbeitshaus();
    BerechneZustaende(kopie, n, rahmen->Optionen());
    const Berechnungswerte w = LeseBerechnungswerte(kopie, n, rahmen->Optionen());
    ASSERT_GT(w.Bn, w.B0) << "the variant needs more";
    // The figures by hand: what the existing state needs less the variant's.
    const struct {
        int id;
        std::string text;
    } felder[] = {{1221, Kennwerttext((w.B0 - w.Bn) * w.A)}, {1227, Kennwerttext(w.B0 - w.Bn)},
                  {1241, Geldtext((w.P0 * w.B0 - w.Pn * w.Bn) * w.A)}, {1245, Zahltext(w.P0 * w.B0 - w.Pn * w.Bn, 2)}};
    for (const auto& f : felder) {
        const std::string text = seite->Feldtext(f.id).toStdString();
        EXPECT_EQ(text, f.text) << f.id;
        EXPECT_EQ(text.front(), '-') << f.id << ": " << text;
    }
    test::Bild(*d, "variante-berechnung-mehrverbrauch");

    // The variant pane's key figures say the same.
    d->OnOK();
    ASSERT_EQ(H().Varianten, n);
    CSanKenndatenDlg* kenndaten = Pane()->KenndatenSeite();
    for (const int id : {1225, 1226})
        for (const int i : {0, 1})
            EXPECT_TRUE(kenndaten->Feld(id)->Wert(i).startsWith(QLatin1Char('-')))
                << id << " " << kenndaten->Feld(id)->Wert(i).toStdString();
}

// A variant without measures costs nothing: the calculation page says there
// is no saving per 1000 EUR to show instead of a figure it cannot write.
TEST_F(VariantenSeiten, AVariantWithoutCostsShowsNoSpecificFigure)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
    CBerechnungSanDlg* seite = BerechnungSeite(d);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->Feldtext(1222), QStringLiteral("0"));
    EXPECT_EQ(seite->Feldtext(1241), QStringLiteral("0"));
    EXPECT_EQ(seite->Feldtext(1223), QString::fromUtf8(KeinVerhaeltnis));
    for (const int id : {1220, 1224, 1225, 1226, 1221, 1227, 1240, 1242, 1243, 1244, 1241, 1245, 1222, 1000, 1247, 1223})
        EXPECT_NE(seite->Feldtext(id), QStringLiteral("###")) << id;
    test::Bild(*d, "variante-berechnung-ohne-kosten");
    d->OnCancel();
}

// The value of the row with that label on a result page ("" when missing).
std::string Zeilenwert(const std::string& seite, const std::string& name)
{
    const std::regex muster("<td class=\"dataName\">" + name + "</td><td class=\"dataValue\">([^<]*)</td>");
    std::smatch treffer;
    return std::regex_search(seite, treffer, muster) ? std::string(treffer[1]) : std::string();
}

// "Details..." of the variant dialog shows the variant the pane is headed
// with, whichever box changes the method afterwards (the calculation page's
// or the pane's own): its figures are those of the dialog's measures under
// the new method, and box, figures and the page's footer name that method.
TEST_F(VariantenSeiten, DetailsShowTheVariantUnderTheMethodChosenAfterwards)
{
    CSanierungVarianteDlg* d = VarianteMitWand();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    CBerechnungSanDlg* seite = BerechnungSeite(d);
    ASSERT_NE(seite, nullptr);
    FindeId<QPushButton>(seite, 1219)->click();
    auto* pane = dynamic_cast<CBedarfDlg*>(rahmen->Bedarfsfenster());
    ASSERT_NE(pane, nullptr);
    auto* ansicht = dynamic_cast<CBedarfView*>(rahmen->Bedarfsansicht());
    ASSERT_NE(ansicht, nullptr);

    struct Schritt {
        const char* weg;
        QComboBox* box;
        int verfahren;
        const char* fusszeile;
    };
    const char* const sia = "Nach der Norm SIA 380/1";
    const char* const enev = "Nach der Energieeinsparverordnung (EnEV)";
    const Schritt schritte[] = {
        {"Berechnungsseite", FindeId<QComboBox>(seite, 1005), 1, sia},
        {"Berechnungsseite", FindeId<QComboBox>(seite, 1005), 0, enev},
        {"Bedarfsfenster", FindeId<QComboBox>(pane, 1005), 1, sia},
        {"Bedarfsfenster", FindeId<QComboBox>(pane, 1005), 0, enev},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(std::string(s.weg) + " " + std::to_string(s.verfahren));
        ASSERT_NE(s.box, nullptr);
        s.box->setCurrentIndex(s.verfahren);
        emit s.box->activated(s.verfahren);
        QCoreApplication::processEvents();
        ASSERT_EQ(rahmen->Bedarfsfenster(), pane);
        EXPECT_EQ(pane->Variante(), n);
        EXPECT_EQ(FindeId<QComboBox>(pane, 1258)->currentText(), QStringLiteral("Variante %1").arg(n));
        EXPECT_EQ(FindeId<QComboBox>(pane, 1005)->currentIndex(), s.verfahren);
        EXPECT_EQ(FindeId<QComboBox>(seite, 1005)->currentIndex(), s.verfahren);
        const std::string& text = ansicht->Seite();
        EXPECT_NE(text.find(">Variante " + std::to_string(n) + "<"), std::string::npos);
        EXPECT_NE(text.find(s.fusszeile), std::string::npos);
        EXPECT_EQ(text.find(s.verfahren == 1 ? enev : sia), std::string::npos) << "one method only";

        // The dialog's measures under that method, not the existing building.
        StillerNotifier still;
        Haus variante = d->Arbeitshaus();
        variante.Berechnungsverfahren = s.verfahren;
        variante.BerechneBedarf(n, still);
        Haus bestand = d->Arbeitshaus();
        bestand.Berechnungsverfahren = s.verfahren;
        bestand.BerechneBedarf(0, still);
        const std::size_t k = static_cast<std::size_t>(n);
        EXPECT_EQ(Zeilenwert(text, "Wärmeverluste Wand"), Werttext(variante.m_aBedarf[k].Wandsumme));
        EXPECT_NE(Werttext(variante.m_aBedarf[k].Wandsumme), Werttext(bestand.m_aBedarf[0].Wandsumme));
        if (s.verfahren == 1 && std::string(s.weg) == "Bedarfsfenster")
            test::Bild(*rahmen, "details-nach-verfahrenswechsel");
    }
    d->OnCancel();
}

} // namespace
} // namespace zeva::test
