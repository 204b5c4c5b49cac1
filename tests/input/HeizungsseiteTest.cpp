// The heating page of the guided input: the required power, a boiler from
// the data base and its efficiency from its losses, condensing boilers and
// single-room heaters, the distribution, and what it asks before variants
// go.
#include "SchrittseitenTestHilfen.h"

namespace zeva {
namespace {

using namespace schrittseiten;

// ---------------------------------------------------------------- the heating page

class Heizungsseite : public Schrittseiten {
protected:
    void SetUp() override
    {
        Schrittseiten::SetUp();
        GebautesHaus();
        MeldungsNotifier n;
        erforderlich = static_cast<int>(std::ceil(H().BerechneNormwaermebedarf(0, n)));
        ASSERT_GT(erforderlich, 0);
        seite = Zeige<CHeizungEingabeDlg>(17);
        ASSERT_NE(seite, nullptr);
    }
    void NimmKessel()
    {
        test::BeiModalemDialog([](QDialog* d) {
            Waehle(Id<QComboBox>(*d, 1106), QStringLiteral("Gaskessel, Verluste"));
            Klicke(*d, 1);
        });
        Klicke(*seite, 1118);
    }

    int erforderlich = 0;
    CHeizungEingabeDlg* seite = nullptr;
};

TEST_F(Heizungsseite, ANewHouseShowsTheRequiredPowerAndWaitsForAName)
{
    EXPECT_EQ(seite->windowTitle(), QStringLiteral("Eingabe Heizung"));
    EXPECT_TRUE(Id<QRadioButton>(*seite, 1142)->isChecked());
    EXPECT_EQ(Feld(seite, 1147), QString::number(erforderlich));
    EXPECT_EQ(Feld(seite, 1339), QStringLiteral("kW (Erforderlich: %1 kW)").arg(erforderlich));
    EXPECT_EQ(Feld(seite, 1154), QStringLiteral("Zentralheizung (Wärmeerzeugung im Gebäude)"));
    EXPECT_EQ(Feld(seite, 1153), QStringLiteral("96"));
    EXPECT_EQ(Eintraege(Id<QComboBox>(*seite, 1006)),
              (QStringList{"Gas", "Öl", "Holz", "Strom", "(sonstige)", "Holz-Hackschnitzel", "Braunkohle", "Steinkohle"}));
    EXPECT_FALSE(Aktiv(*seite, 1281));
    EXPECT_FALSE(Aktiv(*seite, 1145)) << "the single-room block waits";
    Bild(seite, "heizung");
    // Typing a name is enough.
    Tippe(*seite, 1146, QStringLiteral("Mein Kessel"));
    EXPECT_TRUE(Aktiv(*seite, 1281));
    Tippe(*seite, 1146, QString());
    EXPECT_FALSE(Aktiv(*seite, 1281));

    // "Blockheizung" sets 93 at once.
    Waehle(Id<QComboBox>(*seite, 1154), 3);
    EXPECT_EQ(Feld(seite, 1153), QStringLiteral("93"));
}

// A boiler's power below the required power is named beside both figures,
// while the power is a central boiler's; the power stays as typed.
TEST_F(Heizungsseite, APowerBelowTheRequiredOneIsNamed)
{
    auto* hinweis = [&]() -> QLabel* {
        for (QLabel* l : seite->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(HinweisLeistungZuKlein))
                return l;
        return nullptr;
    }();
    ASSERT_NE(hinweis, nullptr);
    EXPECT_FALSE(hinweis->isVisibleTo(seite)) << "the page's own power is the required one";
    Tippe(*seite, 1147, QString::number(erforderlich - 1) + QStringLiteral(",5"));
    EXPECT_TRUE(hinweis->isVisibleTo(seite));
    EXPECT_EQ(Feld(seite, 1339), QStringLiteral("kW (Erforderlich: %1 kW)").arg(erforderlich));
    EXPECT_EQ(Feld(seite, 1147), QString::number(erforderlich - 1) + QStringLiteral(",5"));
    EXPECT_TRUE(test::LiestSichGanz(hinweis, seite));
    // Beside the field: right of it, its top within the field's row.
    const QWidget* feld = FindeId(seite, 1147);
    EXPECT_GT(hinweis->mapTo(seite, QPoint(0, 0)).x(), feld->mapTo(seite, QPoint(feld->width(), 0)).x());
    Bild(seite, "heizung-leistung-zu-klein");
    Tippe(*seite, 1147, QString::number(erforderlich));
    EXPECT_FALSE(hinweis->isVisibleTo(seite));
    Tippe(*seite, 1147, QString::number(erforderlich - 5));
    EXPECT_TRUE(hinweis->isVisibleTo(seite));
    // A single-room heating has no power.
    Klicke(*seite, 1141);
    EXPECT_FALSE(hinweis->isVisibleTo(seite));
    Klicke(*seite, 1142);
    EXPECT_TRUE(hinweis->isVisibleTo(seite));
}

TEST_F(Heizungsseite, ABoilerFromTheDataBaseAndTheEfficiencyFromItsLosses)
{
    NimmKessel();
    EXPECT_EQ(Feld(seite, 1146), QStringLiteral("Gaskessel, Verluste"));
    EXPECT_EQ(Feld(seite, 1149), QStringLiteral("11"));
    EXPECT_EQ(Feld(seite, 1150), QStringLiteral("1,5"));
    EXPECT_EQ(Feld(seite, 1151), QStringLiteral("2"));
    EXPECT_EQ(Feld(seite, 1147), QString::number(erforderlich)) << "the building's power, not the boiler's";
    EXPECT_TRUE(Aktiv(*seite, 1281));
    // The efficiency is that of the losses with the balance's demand.
    Haus kopie(H());
    MeldungsNotifier n;
    const double q = kopie.Waermebilanz(n);
    DHeizung h;
    const std::optional<double> eta =
        KesselnutzungsgradAusVerlusten(q, {double(erforderlich), 8760, 11, 1.5, 2, 96}, h);
    ASSERT_TRUE(eta.has_value());
    std::string text;
    ASSERT_TRUE(FormatiereStellen(*eta, text, 3));
    EXPECT_EQ(Feld(seite, 1152), QString::fromStdString(text));

    // Every keystroke in a loss recomputes; typing an efficiency clears the losses.
    Tippe(*seite, 1149, QStringLiteral("7"));
    EXPECT_NE(Feld(seite, 1152), QString::fromStdString(text));
    Tippe(*seite, 1152, QStringLiteral("88"));
    for (int id : {1149, 1150, 1151})
        EXPECT_EQ(Feld(seite, id), QStringLiteral("0")) << id;
    EXPECT_EQ(Feld(seite, 1152), QStringLiteral("88")) << "not recomputed from zero losses";

    // "&Nach DB..." hands over the working record with the fields as fractions.
    DHeizung uebergeben;
    test::BeiModalemDialog([&uebergeben](QDialog* d) {
        if (auto* s = dynamic_cast<CHeizkesselSpeichernDlg*>(d))
            uebergeben = s->m_Bauteil;
        d->reject();
    });
    Waehle(Id<QComboBox>(*seite, 1006), 1);
    Klicke(*seite, 1119);
    EXPECT_EQ(uebergeben.Name, "Gaskessel, Verluste");
    EXPECT_EQ(uebergeben.Brennstoff, 1);
    EXPECT_DOUBLE_EQ(uebergeben.Jahresnutzungsgrad, 0.88);
    EXPECT_EQ(uebergeben.Abgasverlust, 0);
    EXPECT_DOUBLE_EQ(uebergeben.Nennwaermeleistung, erforderlich);
    EXPECT_FALSE(uebergeben.Langtext.empty());

    // Weiter stores record 0, computes the demand and goes to step 18.
    H().m_aBedarf[0].Waermebedarf = -1;
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    const DHeizung& k = H().m_aHeizung[0];
    EXPECT_EQ(k.Name, "Gaskessel, Verluste");
    EXPECT_EQ(k.Einzelheiz, 0);
    EXPECT_DOUBLE_EQ(k.Jahresnutzungsgrad, 0.88);
    EXPECT_EQ(k.Heizungsverteilung, "Zentralheizung (Wärmeerzeugung im Gebäude)");
    EXPECT_DOUBLE_EQ(k.Verteilungsnutzungsgrad, 0.96);
    EXPECT_GT(H().m_aBedarf[0].Waermebedarf, 0);
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

// On the net calorific value, which the fuel units count in, a condensing
// boiler of the data base exceeds 100 %; the page takes it as it comes and
// refuses only more than the design's 120 %, beyond every fuel's gross over
// net ratio (gas 109.5 %).
TEST_F(Heizungsseite, ACondensingBoilerAboveHundredPercentIsTakenAndStored)
{
    test::BeiModalemDialog([](QDialog* d) {
        if (test::Markiert(*d, 1132))
            Klicke(*d, 1132); // every year of construction
        Waehle(Id<QComboBox>(*d, 1106), QStringLiteral("Gas, Brennwert verbessert"));
        Klicke(*d, 1);
    });
    Klicke(*seite, 1118);
    EXPECT_EQ(Feld(seite, 1146), QStringLiteral("Gas, Brennwert verbessert"));
    EXPECT_EQ(Feld(seite, 1152), QStringLiteral("101,4"));

    Tippe(*seite, 1152, QStringLiteral("120,5"));
    const std::size_t vorher = meldungen.Anfragen().size();
    Klicke(*seite, 1281);
    ASSERT_EQ(meldungen.Anfragen().size(), vorher + 1);
    EXPECT_EQ(meldungen.Anfragen().back().text, QStringLiteral("Geben Sie eine Zahl zwischen 0 und 120 ein."));
    EXPECT_EQ(H().Phase, 17);

    Tippe(*seite, 1152, QStringLiteral("101,4"));
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    const DHeizung& k = H().m_aHeizung[0];
    EXPECT_DOUBLE_EQ(k.Jahresnutzungsgrad, 1.014);
    // The fuel energy is the heat to be generated over that efficiency.
    MeldungsNotifier n;
    Haus kopie(H());
    const double q = kopie.Waermebilanz(n);
    DHeizung h = k;
    h.BerechneEndenergie(q);
    EXPECT_NEAR(h.Endenergie, q / (1.014 * k.Verteilungsnutzungsgrad), 1e-9 * h.Endenergie);
    EXPECT_LT(h.Endenergie * k.Verteilungsnutzungsgrad, q);
}

TEST_F(Heizungsseite, SingleRoomHeaters)
{
    Id<QRadioButton>(*seite, 1141)->click();
    EXPECT_TRUE(Aktiv(*seite, 1145));
    EXPECT_FALSE(Aktiv(*seite, 1146));
    auto* erzeuger = Id<QComboBox>(*seite, 1144);
    EXPECT_EQ(Eintraege(erzeuger), QStringList({"Außenwand-Gasraumheizer", "Flüssiggasheizgerät", "Gasheizstrahler",
                                                "Gasraumheizer", "Raumheizstrahler"}));
    EXPECT_FALSE(Aktiv(*seite, 1281));
    Waehle(Id<QComboBox>(*seite, 1006), 2);
    EXPECT_EQ(erzeuger->currentText(), QStringLiteral("Durchbrandofen")) << "the first of the fuel";
    EXPECT_EQ(Feld(seite, 1145), QStringLiteral("68"));
    Waehle(erzeuger, QStringLiteral("offener Kamin"));
    EXPECT_EQ(Feld(seite, 1145), QStringLiteral("18"));
    EXPECT_TRUE(Aktiv(*seite, 1281));
    Waehle(Id<QComboBox>(*seite, 1006), 4);
    EXPECT_EQ(erzeuger->count(), 0);
    EXPECT_EQ(erzeuger->currentText(), QString());
    EXPECT_EQ(Feld(seite, 1145), QStringLiteral("0"));
    EXPECT_FALSE(Aktiv(*seite, 1281));

    // Weiter as a single-room heating, whatever the central fields hold.
    Waehle(Id<QComboBox>(*seite, 1006), 3);
    Waehle(erzeuger, QStringLiteral("Speicherheizgerät"));
    Tippe(*seite, 1146, QStringLiteral("Kessel"));
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    const DHeizung& k = H().m_aHeizung[0];
    EXPECT_EQ(k.Einzelheiz, 1);
    EXPECT_EQ(k.Name, "Speicherheizgerät");
    EXPECT_EQ(k.Brennstoff, 3);
    EXPECT_DOUBLE_EQ(k.EtaEinzel, 0.98);
    EXPECT_EQ(k.Bereitschaftszeit, 8760);
    EXPECT_EQ(k.Verteilungsnutzungsgrad, 1.0);
    EXPECT_EQ(k.Jahresnutzungsgrad, 0);
    EXPECT_EQ(k.Nennwaermeleistung, 0);
    EXPECT_EQ(k.Abgasverlust + k.Strahlungsverlust + k.Bereitschaftsverlust, 0);
    EXPECT_EQ(k.Heizungsverteilung, "");

    // Loaded again (the frame's refresh), the page shows the single-room record.
    seite->LiesHausNeu();
    EXPECT_TRUE(Id<QRadioButton>(*seite, 1141)->isChecked());
    EXPECT_EQ(Feld(seite, 1006), QStringLiteral("Strom"));
    EXPECT_EQ(erzeuger->currentText(), QStringLiteral("Speicherheizgerät"));
    EXPECT_EQ(erzeuger->count(), 4);
    EXPECT_EQ(Feld(seite, 1145), QStringLiteral("98"));
    EXPECT_EQ(Feld(seite, 1146), QString());
    EXPECT_TRUE(Aktiv(*seite, 1281));
    EXPECT_FALSE(Aktiv(*seite, 1147));
}

TEST_F(Heizungsseite, ABoilerTooSmallAsksTwiceAndNoStoresNothing)
{
    NimmKessel();
    H().m_aHeizung[0].Name = "vorher";
    Tippe(*seite, 1147, QStringLiteral("1"));
    Tippe(*seite, 1148, QStringLiteral("100"));
    meldungen.Antworte(QMessageBox::Yes);
    meldungen.Antworte(QMessageBox::No);
    Klicke(*seite, 1281);
    ASSERT_EQ(meldungen.Anfragen().size(), 2u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QString::fromUtf8(WarnungWaermebedarf));
    EXPECT_EQ(meldungen.Anfragen()[1].text, QString::fromUtf8(WarnungNormwaermebedarf));
    for (const Meldung::Anfrage& a : meldungen.Anfragen()) {
        EXPECT_EQ(a.knoepfe, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(a.vorgabe, QMessageBox::No);
        EXPECT_EQ(a.symbol, Meldung::Symbol::Ausruf);
    }
    EXPECT_EQ(H().Phase, 17);
    EXPECT_EQ(H().m_aHeizung[0].Name, "vorher");

    // "<< &Zurück" stores nothing either.
    Klicke(*seite, 1282);
    EXPECT_EQ(H().Phase, 15);
    EXPECT_EQ(H().m_aHeizung[0].Name, "vorher");
    rahmen->NaechsterSchritt();
    ASSERT_EQ(H().Phase, 17);
    EXPECT_EQ(Feld(seite, 1147), QStringLiteral("1")) << "the page keeps its fields";
    meldungen.Antworte(QMessageBox::Yes);
    meldungen.Antworte(QMessageBox::Yes);
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    EXPECT_EQ(H().m_aHeizung[0].Nennwaermeleistung, 1);
    EXPECT_EQ(H().m_aHeizung[0].Bereitschaftszeit, 100);
}

// "&Weiter >>" marks the project when it changes the existing heating; with
// variants it first asks, as every other page does, and "Nein" puts the
// stored heating back into the page and goes on with it.
TEST_F(Heizungsseite, WeiterMarksTheProjectAndAsksBeforeVariantsGo)
{
    Tippe(*seite, 1146, QStringLiteral("Kessel A"));
    Dok().SetModifiedFlag(false);
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    EXPECT_EQ(H().m_aHeizung[0].Name, "Kessel A");
    EXPECT_TRUE(Dok().IsModified());

    // Unchanged: nothing written, nothing marked.
    Zeige<CHeizungEingabeDlg>(17);
    Dok().SetModifiedFlag(false);
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    EXPECT_FALSE(Dok().IsModified());

    // With a variant: the question; "Nein" writes nothing.
    H().NeueVariante(true, rahmen->Optionen());
    Zeige<CHeizungEingabeDlg>(17);
    Dok().SetModifiedFlag(false);
    Tippe(*seite, 1146, QStringLiteral("Kessel B"));
    meldungen.Antworte(QMessageBox::No);
    const std::size_t vorher = meldungen.Anfragen().size();
    Klicke(*seite, 1281);
    ASSERT_EQ(meldungen.Anfragen().size(), vorher + 1);
    EXPECT_EQ(meldungen.Anfragen().back().text,
              QStringLiteral("Für Änderungen am bestehenden Gebäude müssen alle\nSanierungsvarianten gelöscht werden. "
                             "Jetzt löschen?"));
    EXPECT_EQ(H().Phase, 18) << "never stuck";
    EXPECT_EQ(H().m_aHeizung[0].Name, "Kessel A");
    EXPECT_EQ(H().Varianten, 1);
    EXPECT_FALSE(Dok().IsModified());
    EXPECT_EQ(Feld(seite, 1146), QStringLiteral("Kessel A")) << "the stored heating is back in the page";

    // "Ja": the variants go, the heating is written and the project marked.
    Zeige<CHeizungEingabeDlg>(17);
    Tippe(*seite, 1146, QStringLiteral("Kessel B"));
    meldungen.Antworte(QMessageBox::Yes);
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    EXPECT_EQ(H().Varianten, 0);
    EXPECT_EQ(H().m_aHeizung[0].Name, "Kessel B");
    EXPECT_TRUE(Dok().IsModified());
}

// The page shows exactly the distribution the house computes with: a new
// house's default entry with its efficiency, a stored record's empty text
// with its stored efficiency (no entry chosen for it), a stored entry. An
// unchanged page leaves record and demand bit for bit as they were; a typed
// change of another field stores the distribution as shown.
TEST_F(Heizungsseite, ShowsAndStoresTheDistributionTheHouseComputesWith)
{
    const char* const zentral = "Zentralheizung (Wärmeerzeugung im Gebäude)";
    const char* const block = "Blockheizung (Wärmeerzeugung für mehrere Gebäude)";
    struct Fall {
        const char* was;
        bool neuesHaus;       // the record as a new house has it
        const char* text;     // the distribution the record holds and the page shows
        double eta;           // its efficiency, a fraction
        const char* gezeigt;  // the field, per cent
    };
    const Fall faelle[] = {
        {"neues Haus", true, zentral, 0.96, "96"},
        {"gespeichert ohne Verteilung", false, "", 1.0, "100"},
        {"gespeichert mit Eintrag", false, block, 0.93, "93"},
    };
    const DHeizung neu = H().m_aHeizung[0];
    for (const bool getippt : {false, true})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.was) + (getippt ? ", Name getippt" : ", unverändert"));
            DHeizung k = neu;
            if (!f.neuesHaus) {
                k.Heizungsverteilung = f.text;
                k.Verteilungsnutzungsgrad = f.eta;
            }
            k.Name = "Kessel";
            k.Nennwaermeleistung = 30;
            k.Jahresnutzungsgrad = 0.85;
            H().m_aHeizung[0] = k;
            seite = Zeige<CHeizungEingabeDlg>(17);
            ASSERT_NE(seite, nullptr);
            EXPECT_EQ(Feld(seite, 1154), QString::fromUtf8(f.text));
            EXPECT_EQ(Feld(seite, 1153), QString::fromUtf8(f.gezeigt));
            EXPECT_EQ(H().m_aHeizung[0].Heizungsverteilung, f.text);
            EXPECT_EQ(H().m_aHeizung[0].Verteilungsnutzungsgrad, f.eta);

            Haus vorher(H());
            MeldungsNotifier n;
            vorher.BerechneBedarf(0, n);
            if (getippt)
                Tippe(*seite, 1146, QStringLiteral("Anderer Kessel"));
            Klicke(*seite, 1281);
            ASSERT_EQ(H().Phase, 18);
            const DHeizung& danach = H().m_aHeizung[0];
            EXPECT_EQ(danach.Name, getippt ? "Anderer Kessel" : "Kessel");
            EXPECT_EQ(danach.Heizungsverteilung, f.text);
            EXPECT_EQ(danach.Verteilungsnutzungsgrad, f.eta);
            // The name plays no part in the demand: bit for bit the same.
            EXPECT_EQ(H().m_aBedarf[0].Brennstoffenergiebedarf, vorher.m_aBedarf[0].Brennstoffenergiebedarf);
            EXPECT_EQ(H().m_aBedarf[0].Waermebedarf, vorher.m_aBedarf[0].Waermebedarf);
        }
}

// The required power is the house's at every showing of the page, not only
// when it first filled itself: a house that changed between two visits
// shows its new figure, a nominal power the user has not given follows it,
// and that is no change of the heating. One the user typed stays.
TEST_F(Heizungsseite, TheRequiredPowerIsTheHousesAtEveryShowing)
{
    ASSERT_EQ(H().m_aHeizung[0].Nennwaermeleistung, 0);
    EXPECT_EQ(Feld(seite, 1147), QString::number(erforderlich));
    const auto zeigeWieder = [this] {
        rahmen->VerbergeSchrittfenster();
        H().Phase = 17;
        rahmen->ZeigeSchritt();
        ASSERT_TRUE(seite->isVisible());
    };
    rahmen->VerbergeSchrittfenster();
    // A house twice as airy: the ventilation share of the heat load doubles.
    H().Volumen *= 2;
    MeldungsNotifier n;
    const int jetzt = static_cast<int>(std::ceil(H().BerechneNormwaermebedarf(0, n)));
    ASSERT_GT(jetzt, erforderlich);
    zeigeWieder();
    EXPECT_EQ(Feld(seite, 1339), QStringLiteral("kW (Erforderlich: %1 kW)").arg(jetzt));
    EXPECT_EQ(Feld(seite, 1147), QString::number(jetzt));

    // "Aus DB..." gives the boiler that power.
    NimmKessel();
    EXPECT_EQ(Feld(seite, 1147), QString::number(jetzt));

    // A power the user typed is the user's.
    Tippe(*seite, 1147, QStringLiteral("40"));
    rahmen->VerbergeSchrittfenster();
    H().Volumen /= 2;
    zeigeWieder();
    EXPECT_EQ(Feld(seite, 1339), QStringLiteral("kW (Erforderlich: %1 kW)").arg(erforderlich));
    EXPECT_EQ(Feld(seite, 1147), QStringLiteral("40"));
}

// Unchanged, the page with the required power it shows for a record without
// a nominal power goes on without writing the heating, also when the house
// required another power at the page's first showing.
TEST_F(Heizungsseite, ARequiredPowerFollowedIsNoChange)
{
    H().m_aHeizung[0].Name = "Kessel";
    seite = Zeige<CHeizungEingabeDlg>(17);
    rahmen->VerbergeSchrittfenster();
    H().Volumen *= 2;
    H().Phase = 17;
    rahmen->ZeigeSchritt();
    ASSERT_TRUE(seite->isVisible());
    const DHeizung vorher = H().m_aHeizung[0];
    Dok().SetModifiedFlag(false);
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    EXPECT_FALSE(Dok().IsModified());
    EXPECT_EQ(H().m_aHeizung[0].Nennwaermeleistung, vorher.Nennwaermeleistung);
}

// The annual efficiency that the page derives from a boiler's losses follows
// the demand of the moment: after a change of the method it is another
// figure, but not the user's change. "&Weiter >>" without a change asks
// nothing and keeps the variants; a change the user made asks, and "Nein"
// goes on with the stored heating.
TEST_F(Heizungsseite, ADerivedEfficiencyIsNoChangeAndNeinGoesOnWithTheStoredHeating)
{
    H().Berechnungsverfahren = BerechnungEnEV;
    NimmKessel();
    Klicke(*seite, 1281);
    ASSERT_EQ(H().Phase, 18);
    const DHeizung gespeichert = H().m_aHeizung[0];
    ASSERT_GT(gespeichert.Abgasverlust, 0) << "a boiler described by its losses";
    // Variant 1 keeps the existing heating, variant 2 has a new one.
    ASSERT_EQ(H().NeueVariante(true, rahmen->Optionen()), 1);
    ASSERT_EQ(H().NeueVariante(true, rahmen->Optionen()), 2);
    H().m_aHeizung[2].Name = "Neuer Kessel";
    H().m_aHeizung[2].Abgasverlust = 0.05;
    const DHeizung neuerKessel = H().m_aHeizung[2];
    const std::size_t anfragen = meldungen.Anfragen().size();

    // The method changes; the page, shown again, derives another efficiency.
    H().Berechnungsverfahren = BerechnungSIA;
    Zeige<CHeizungEingabeDlg>(17);
    double eta = 0;
    ASSERT_TRUE(LeseZahl(Feld(seite, 1152).toStdString(), eta, ','));
    ASSERT_NE(RundeSignifikant(eta, 3), RundeSignifikant(gespeichert.Jahresnutzungsgrad * 100, 3))
        << "the new method gives another efficiency";
    Klicke(*seite, 1281);
    EXPECT_EQ(meldungen.Anfragen().size(), anfragen) << "no question";
    EXPECT_EQ(H().Phase, 18);
    ASSERT_EQ(H().Varianten, 2) << "no variant lost";
    // The field shows three digits of it.
    EXPECT_NEAR(H().m_aHeizung[0].Jahresnutzungsgrad * 100, eta, 0.05) << "written without a question";
    EXPECT_EQ(H().m_aHeizung[1].Jahresnutzungsgrad, H().m_aHeizung[0].Jahresnutzungsgrad)
        << "the variant keeps the existing heating";
    EXPECT_TRUE(H().m_aHeizung[1].IstGleich(H().m_aHeizung[0]));
    EXPECT_TRUE(H().m_aHeizung[2].IstGleich(neuerKessel)) << "the renovated heating stays";
    EXPECT_EQ(H().m_aHeizung[0].Abgasverlust, gespeichert.Abgasverlust);
    // Again, nothing asked: the page asks as long as nothing changes.
    Zeige<CHeizungEingabeDlg>(17);
    Klicke(*seite, 1281);
    EXPECT_EQ(meldungen.Anfragen().size(), anfragen);
    EXPECT_EQ(H().Phase, 18);

    // A loss the user types is a change: the question; "Nein" goes on with
    // the stored heating, which the page shows again.
    Zeige<CHeizungEingabeDlg>(17);
    Tippe(*seite, 1149, QStringLiteral("9"));
    meldungen.Antworte(QMessageBox::No);
    Klicke(*seite, 1281);
    ASSERT_EQ(meldungen.Anfragen().size(), anfragen + 1);
    EXPECT_EQ(meldungen.Anfragen().back().text,
              QStringLiteral("Für Änderungen am bestehenden Gebäude müssen alle\nSanierungsvarianten gelöscht werden. "
                             "Jetzt löschen?"));
    EXPECT_EQ(H().Phase, 18) << "never stuck";
    EXPECT_EQ(H().Varianten, 2);
    EXPECT_EQ(H().m_aHeizung[0].Abgasverlust, gespeichert.Abgasverlust);
    EXPECT_EQ(Feld(seite, 1149), QStringLiteral("11")) << "the stored heating is back in the page";
    EXPECT_EQ(Feld(seite, 1146), QString::fromStdString(gespeichert.Name));
    Bild(seite, "heizung-nach-nein");
    // Shown again, it asks nothing: the stored heating is no change.
    Zeige<CHeizungEingabeDlg>(17);
    Klicke(*seite, 1281);
    EXPECT_EQ(meldungen.Anfragen().size(), anfragen + 1);
    EXPECT_EQ(H().Varianten, 2);

    // "Ja": the variants go and the typed loss is stored.
    Zeige<CHeizungEingabeDlg>(17);
    Tippe(*seite, 1149, QStringLiteral("9"));
    meldungen.Antworte(QMessageBox::Yes);
    Klicke(*seite, 1281);
    EXPECT_EQ(H().Phase, 18);
    EXPECT_EQ(H().Varianten, 0);
    EXPECT_DOUBLE_EQ(H().m_aHeizung[0].Abgasverlust, 0.09);
}

// A stored project at the heating step: "&Weiter >>" asks nothing and
// keeps what the file holds, its empty distribution too, which the page
// shows with its stored efficiency.
TEST_F(Schrittseiten, AStoredProjectAtTheHeatingStepAsksNothing)
{
    ASSERT_TRUE(app->OpenDocumentFile(QStringLiteral(ZEVA_TEST_DATA_DIR "/projektkorpus/befuellt.vza")));
    ASSERT_EQ(H().Phase, 17);
    ASSERT_EQ(H().Varianten, 3);
    const DHeizung vorher = H().m_aHeizung[0];
    ASSERT_EQ(vorher.Heizungsverteilung, "");
    auto* seite = dynamic_cast<CHeizungEingabeDlg*>(rahmen->Schrittpanel(Panel::Heizung));
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isVisible());
    ASSERT_EQ(vorher.Verteilungsnutzungsgrad, 1.0);
    EXPECT_EQ(Feld(seite, 1154), QString());
    EXPECT_EQ(Feld(seite, 1153), QStringLiteral("100"));
    const std::size_t anfragen = meldungen.Anfragen().size();
    Klicke(*seite, 1281);
    EXPECT_EQ(meldungen.Anfragen().size(), anfragen);
    EXPECT_EQ(H().Phase, 18);
    EXPECT_EQ(H().Varianten, 3);
    EXPECT_TRUE(H().m_aHeizung[0].IstGleich(vorher));
    EXPECT_EQ(H().m_aHeizung[0].Heizungsverteilung, "");
    EXPECT_EQ(H().m_aHeizung[0].Verteilungsnutzungsgrad, vorher.Verteilungsnutzungsgrad);
}

// Step 18 and step 19 show one demand for one house: a window on a wall and
// a dormer on the roof come off their carriers' areas before the existing
// state is computed, not only at the step after.
TEST_F(Heizungsseite, Step18AndStep19ShowTheSameDemandWithWindowsAndADormer)
{
    ASSERT_FALSE(H().m_aWand.empty());
    ASSERT_FALSE(H().m_aSteildach.empty());
    DFenster fenster;
    fenster.NameGlas = "Isolierglas";
    fenster.kWertGlas = 2.8;
    fenster.kWertRahmen = 2;
    fenster.Rahmenanteil = 0.3;
    fenster.gWert = 0.75;
    fenster.m_plane.SetzeRechteck(4);
    fenster.m_plane.Traeger1ID = fenster.m_plane.Traeger2ID = H().m_aWand[0].m_plane.ID;
    fenster.Flaeche = 4;
    H().m_aFenster.Add(fenster);
    Gaube gaube;
    gaube.Traeger1ID = H().m_aSteildach[0].m_plane.ID;
    gaube.m_Dachauflage.SetzeRechteck(3);
    gaube.m_Deckenflaeche.SetzeRechteck(2);
    H().m_aGaube.Add(gaube);
    seite->LiesHausNeu();

    Tippe(*seite, 1146, QStringLiteral("Kessel"));
    Klicke(*seite, 1281);
    ASSERT_EQ(H().Phase, 18);
    const double schritt18 = H().m_aBedarf[0].Waermebedarf;
    const double brennstoff18 = H().m_aBedarf[0].Brennstoffenergiebedarf;
    rahmen->NaechsterSchritt();
    ASSERT_EQ(H().Phase, 19);
    EXPECT_GT(schritt18, 0);
    EXPECT_EQ(H().m_aBedarf[0].Waermebedarf, schritt18);
    EXPECT_EQ(H().m_aBedarf[0].Brennstoffenergiebedarf, brennstoff18);
}

TEST_F(Heizungsseite, AnotherProjectShowsItsOwnRequiredPower)
{
    EXPECT_EQ(Feld(seite, 1339), QStringLiteral("kW (Erforderlich: %1 kW)").arg(erforderlich));
    rahmen->Befehl(ID_FILE_NEW);
    EXPECT_EQ(Feld(seite, 1339), QStringLiteral("kW (Erforderlich: 0 kW)"));
    EXPECT_EQ(Feld(seite, 1146), QString());
}

} // namespace
} // namespace zeva
