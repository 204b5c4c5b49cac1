// The figures the result panes derive from a building state, the texts of a
// variant's criterion, the helpers of the input pages, and the notifier that
// a long run mutes.
#include "model/DaempfbarerNotifier.h"
#include "model/DOptionen.h"
#include "model/Eingabehilfen.h"
#include "model/Zahlentext.h"
#include "model/Kennzahlen.h"

#include "VariantenTestHaus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeva {
namespace {

DBedarf Bedarf()
{
    DBedarf b;
    b.Brennstoffenergiebedarf = 200;
    b.Waermebedarf = 180;
    b.Fenstergewinnnutzbarsumme = 15;
    b.PersonenNutzbar = 5;
    b.ElektrizitaetNutzbar = 10;
    return b;
}

TEST(Kennzahlen, HeizwaermeUndHeizenergieJeVerfahren)
{
    const DBedarf b = Bedarf();
    EXPECT_EQ(Heizwaermebedarf(b, BerechnungEnEV), 150);
    EXPECT_EQ(Heizwaermebedarf(b, BerechnungSIA), 150);
    EXPECT_EQ(Heizwaermebedarf(b, BerechnungWSVO95), 180);
    EXPECT_EQ(Heizenergiebedarf(b, BerechnungEnEV), 200);
    EXPECT_EQ(Heizenergiebedarf(b, BerechnungSIA), 200);
    EXPECT_EQ(Heizenergiebedarf(b, BerechnungWSVO95), 0);
}

// The share of its solar gains a state uses (all of them in the annual
// balance), and the usable internal gains of a monthly balance.
double SolarNutzung(const DBedarf& b)
{
    return b.Fenstergewinnnutzbarsumme / b.Fenstergewinnsumme;
}
double InterneNutzbar(const DBedarf& b, int verfahren)
{
    return verfahren == BerechnungWSVO95 ? 0 : b.PersonenNutzbar + b.ElektrizitaetNutzbar;
}

// Each saving group saves its own change as the method counts it, under
// every method: the share of its transmission (0,9 in the annual balance,
// all of it in the monthly ones), the windows also the solar gain their
// new glazing lets in less, at the mean share of the gains the two states
// use (all of it in the annual balance). What the measures change together
// is the interaction: in the monthly balances the share of the gains they
// can use, which every measure moves; the annual balance uses every gain
// and has none.
TEST(Kennzahlen, SavingsByGroupAsTheMethodCountsThem)
{
    for (const int verfahren : {BerechnungWSVO95, BerechnungEnEV, BerechnungSIA}) {
        SCOPED_TRACE(verfahren);
        Haus h;
        test::ReferenzHausMitKessel(h);
        h.Berechnungsverfahren = verfahren;
        h.m_aHeizung[0].Brennstoff = BrennstoffOel;
        DOptionen optionen;
        optionen.Brennstoffkosten2 = 0.07; // oil
        ASSERT_EQ(h.NeueVariante(true, optionen), 1);
        h.m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("Außendämmung", 0.3, DSBauteilOpaque::Aussen);
        h.m_aDecke[0].m_aSan[1] = test::OpakeMassnahme<DSDecke>("Dämmung", 0.25, DSBauteilOpaque::Aussen);
        h.m_aFenster[0].m_aSan[1] = test::FensterMassnahme("Wärmeschutzglas", 0.7, 0.5, 1.3, 0.3);
        StillerNotifier still;
        h.BerechneBedarf(0, still);
        h.BerechneBedarf(1, still);
        const DBedarf& b0 = h.m_aBedarf[0];
        const DBedarf& b1 = h.m_aBedarf[1];
        const double f = h.Energiebezugsflaeche;
        const bool jaehrlich = verfahren == BerechnungWSVO95;
        const double anteil = jaehrlich ? 0.9 : 1.0;
        const double sonneWeniger = b0.Fenstergewinnsumme - b1.Fenstergewinnsumme;
        ASSERT_GT(sonneWeniger, 0) << "the new glazing lets in less sun";
        const double nutzung = (SolarNutzung(b0) + SolarNutzung(b1)) / 2;
        if (jaehrlich)
            EXPECT_EQ(nutzung, 1) << "the annual balance uses every gain";
        else
            EXPECT_LT(nutzung, 1);

        const Gruppeneinsparungen e = Energieeinsparungen(h, 1);
        EXPECT_NEAR(e.gruppen[0], 0, 1e-9) << "no roof";
        EXPECT_NEAR(e.gruppen[1], f * anteil * (b0.Deckesumme - b1.Deckesumme), 1e-9);
        EXPECT_NEAR(e.gruppen[2], f * anteil * (b0.Wandsumme - b1.Wandsumme), 1e-9);
        EXPECT_NEAR(e.gruppen[3],
                    f * (anteil * (b0.Fensterverlustsumme - b1.Fensterverlustsumme) - nutzung * sonneWeniger), 1e-9);
        EXPECT_NEAR(e.gruppen[4], 0, 1e-9) << "the floor is not renovated";
        EXPECT_NEAR(e.gruppen[5], jaehrlich ? 0 : f * (b0.Heizungsverlust - b1.Heizungsverlust), 1e-9);
        EXPECT_NEAR(e.Gruppensumme() + e.Wechselwirkung(), e.gesamt, 1e-9);
        // What the measures change together: the share of the gains used.
        const double nutzungGeaendert = (SolarNutzung(b1) - SolarNutzung(b0)) *
                                            (b0.Fenstergewinnsumme + b1.Fenstergewinnsumme) / 2 +
                                        InterneNutzbar(b1, verfahren) - InterneNutzbar(b0, verfahren);
        EXPECT_NEAR(e.Wechselwirkung(), f * nutzungGeaendert, 1e-9);
        if (jaehrlich) {
            EXPECT_NEAR(e.gesamt, f * (b0.Waermebedarf - b1.Waermebedarf), 1e-9);
            EXPECT_NEAR(e.Wechselwirkung(), 0, 1e-9) << "the annual balance has no interaction";
        } else {
            EXPECT_NEAR(e.gesamt, f * (b0.Brennstoffenergiebedarf - b1.Brennstoffenergiebedarf), 1e-9);
            EXPECT_NEAR(e.bestand, f * b0.Brennstoffenergiebedarf, 1e-9);
        }
        // The heating costs by the same groups, at the fuel's price; the
        // annual balance has no fuel and no heating costs.
        const std::optional<Gruppeneinsparungen> k = Heizkosteneinsparungen(h, 1, optionen);
        ASSERT_EQ(k.has_value(), !jaehrlich);
        if (k) {
            for (std::size_t g = 0; g < e.gruppen.size(); ++g)
                EXPECT_NEAR(k->gruppen[g], 0.07 * e.gruppen[g], 1e-9) << g;
            EXPECT_NEAR(k->gesamt, 0.07 * e.gesamt, 1e-9);
        }
    }
}

// New glazing alone under the monthly balances: the window's row holds its
// transmission and the solar gain its glazing (g 0,76 → 0,50) lets in less,
// so that it is what the variant saves but for the small change of the
// share of the gains that can be used. Its row alone would say the window
// saves more than the variant does.
TEST(Kennzahlen, NewGlazingSavesItsOwnSolarChangeInItsRow)
{
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA}) {
        SCOPED_TRACE(Verfahrensname(verfahren));
        Haus h;
        test::ReferenzHausMitKessel(h);
        h.Berechnungsverfahren = verfahren;
        h.m_aFenster[0].gWert = 0.76;
        h.m_aFenster[0].kWertGlas = 2.8;
        DOptionen optionen;
        ASSERT_EQ(h.NeueVariante(true, optionen), 1);
        h.m_aFenster[0].m_aSan[1] = test::FensterMassnahme("Wärmeschutzglas", 1.1, 0.5, 1.5, 0.3);
        BerechneZustaende(h, 1, optionen);
        const DBedarf& b0 = h.m_aBedarf[0];
        const DBedarf& b1 = h.m_aBedarf[1];
        const double f = h.Energiebezugsflaeche;
        const Gruppeneinsparungen e = Energieeinsparungen(h, 1);
        const double transmission = f * (b0.Fensterverlustsumme - b1.Fensterverlustsumme);
        const double sonne = f * (b0.Fenstergewinnnutzbarsumme - b1.Fenstergewinnnutzbarsumme);
        ASSERT_GT(sonne, 0.2 * transmission) << "the solar gain lost is no small part of it";
        ASSERT_GT(e.gesamt, 0);
        // The row: transmission less the sun it no longer lets in, within
        // the change of the share that can be used.
        EXPECT_LT(e.gruppen[3], transmission - 0.8 * sonne);
        EXPECT_GT(e.gruppen[3], transmission - 1.2 * sonne);
        // Envelope groups other than the window save nothing; the heating
        // its smaller losses; the interaction is small beside the window.
        for (const std::size_t g : {0u, 1u, 2u, 4u})
            EXPECT_NEAR(e.gruppen[g], 0, 1e-9) << g;
        EXPECT_NEAR(e.gruppen[5], f * (b0.Heizungsverlust - b1.Heizungsverlust), 1e-9);
        EXPECT_LT(std::fabs(e.Wechselwirkung()), 0.1 * e.gruppen[3]);
        EXPECT_LT(std::fabs(e.Wechselwirkung()), 0.2 * sonne);
        // Costs alike, at the one fuel's price.
        const std::optional<Gruppeneinsparungen> k = Heizkosteneinsparungen(h, 1, optionen);
        ASSERT_TRUE(k);
        const double p = optionen.Brennstoffpreis(h.m_aHeizung[0].Brennstoff);
        EXPECT_NEAR(k->gruppen[3], p * e.gruppen[3], 1e-9);
        EXPECT_NEAR(k->Wechselwirkung(), p * e.Wechselwirkung(), 1e-9);
    }
}

// A new boiler that burns another fuel: what its fuel's price changes is
// its own, in the heating's row; the envelope saves its energy at the mean
// price of the two fuels, and the interaction is the energy's at that price.
TEST(Kennzahlen, AnotherFuelsPriceIsTheHeatingsOwnChange)
{
    Haus h;
    test::ReferenzHausMitKessel(h);
    h.Berechnungsverfahren = BerechnungEnEV;
    h.m_aHeizung[0].Brennstoff = BrennstoffOel;
    DOptionen optionen;
    optionen.Brennstoffkosten1 = 0.1345; // gas
    optionen.Brennstoffkosten2 = 0.07;   // oil
    ASSERT_EQ(h.NeueVariante(true, optionen), 1);
    h.m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("Außendämmung", 0.3, DSBauteilOpaque::Aussen);
    h.m_aHeizung[1].Brennstoff = BrennstoffGas;
    h.m_aHeizung[1].Name = "Gaskessel";
    BerechneZustaende(h, 1, optionen);
    const Gruppeneinsparungen e = Energieeinsparungen(h, 1);
    const std::optional<Gruppeneinsparungen> k = Heizkosteneinsparungen(h, 1, optionen);
    ASSERT_TRUE(k);
    const double f = h.Energiebezugsflaeche;
    const double b0 = h.m_aBedarf[0].Brennstoffenergiebedarf, b1 = h.m_aBedarf[1].Brennstoffenergiebedarf;
    const double mittel = (0.07 + 0.1345) / 2;
    EXPECT_NEAR(k->gruppen[2], mittel * e.gruppen[2], 1e-9) << "the wall at the mean price";
    EXPECT_NEAR(k->gruppen[1], 0, 1e-9) << "a ceiling not renovated saves nothing, whatever the fuel";
    EXPECT_NEAR(k->gruppen[5], mittel * e.gruppen[5] + f * (0.07 - 0.1345) * (b0 + b1) / 2, 1e-9);
    EXPECT_NEAR(k->gesamt, f * (0.07 * b0 - 0.1345 * b1), 1e-9);
    EXPECT_NEAR(k->Wechselwirkung(), mittel * e.Wechselwirkung(), 1e-9);
}

// A window whose glazing lets no sun in (g = 0) on one side of the variant:
// that state has no solar gains and so no share of them it uses. The
// window's row still holds the sun the other state's glazing lets in, at
// the share that state uses of it; it is the window's own change, not what
// the measures do together. The glazing keeps its U-values, so the sun is
// all the window changes.
TEST(Kennzahlen, GlazingWithoutSolarGainOnOneSideKeepsTheSunInTheWindowsRow)
{
    struct Fall {
        const char* was;
        double gBestand, gNeu;
    };
    const Fall faelle[] = {{"new glazing lets sun in where none came", 0.0, 0.6},
                           {"new glazing lets none in where sun came", 0.6, 0.0}};
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(Verfahrensname(verfahren) + ": " + fall.was);
            Haus h;
            test::ReferenzHausMitKessel(h);
            h.Berechnungsverfahren = verfahren;
            h.m_aFenster[0].gWert = fall.gBestand;
            DOptionen optionen;
            ASSERT_EQ(h.NeueVariante(true, optionen), 1);
            const DFenster& f0 = h.m_aFenster[0];
            h.m_aFenster[0].m_aSan[1] =
                test::FensterMassnahme("Neue Verglasung", f0.kWertGlas, fall.gNeu, f0.kWertRahmen, f0.Rahmenanteil);
            BerechneZustaende(h, 1, optionen);
            const DBedarf& b0 = h.m_aBedarf[0];
            const DBedarf& b1 = h.m_aBedarf[1];
            const double f = h.Energiebezugsflaeche;
            ASSERT_EQ((fall.gBestand == 0 ? b0 : b1).Fenstergewinnsumme, 0) << "one side has no sun";
            const double sonne = f * (b1.Fenstergewinnnutzbarsumme - b0.Fenstergewinnnutzbarsumme);
            ASSERT_GT(std::fabs(sonne), 100) << "the sun is no small figure";
            const Gruppeneinsparungen e = Energieeinsparungen(h, 1);
            const double transmission = f * (b0.Fensterverlustsumme - b1.Fensterverlustsumme);
            EXPECT_NEAR(e.gruppen[3], transmission + sonne, 1e-9);
            EXPECT_LT(std::fabs(e.Wechselwirkung()), 0.2 * std::fabs(e.gruppen[3]))
                << "the window's change is not the measures' together";
        }
    }
}

// Why a method has no fuel figures, wherever they are left out.
TEST(Kennzahlen, OnlyTheAnnualBalanceHasNoFuel)
{
    EXPECT_EQ(OhneBrennstoffGrund(BerechnungEnEV), "");
    EXPECT_EQ(OhneBrennstoffGrund(BerechnungSIA), "");
    EXPECT_EQ(OhneBrennstoffGrund(BerechnungWSVO95),
              "Nach WSVO´95 wird der Heizwärmebedarf ohne die Heizungsanlage berechnet: Es gibt keinen "
              "Brennstoffbedarf, keine Heizkosten und keine Heizkosteneinsparung.");
}

// The heating energy of each month by the annual rule: the month's losses
// raised by the year's ratio of fuel energy plus usable gains to losses,
// less the month's usable gains.
TEST(Kennzahlen, MonatlicheHeizungNachDerRegelDesJahres)
{
    struct Fall {
        const char* was;
        std::vector<std::pair<double, double>> monate; // losses, usable gains per month
        double brennstoff;
        std::vector<double> heizenergie, heizungsverlust;
    };
    const Fall faelle[] = {
        // Six months of 10 with gains 2, fuel 54: the ratio is
        // (54 + 12) / 60 = 1,1, each month 11 − 2 = 9, losses 1.
        {"gleich", {{10, 2}, {10, 2}, {10, 2}, {10, 2}, {10, 2}, {10, 2}}, 54, {9, 9, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1}},
        // 20 and 10 with gains 5 and 2, fuel 30: ratio 37/30;
        // 20·37/30 − 5 = 59/3, 10·37/30 − 2 = 31/3; losses 14/3 and 7/3.
        {"ungleich", {{20, 5}, {10, 2}}, 30, {59.0 / 3, 31.0 / 3}, {14.0 / 3, 7.0 / 3}},
        // One month: fuel 18 for losses 20 and gains 4, ratio 22/20;
        // 22 − 4 = 18, losses 22 − 20 = 2.
        {"ein Monat", {{20, 4}}, 18, {18}, {2}},
        // No losses: nothing to raise, every month 0.
        {"ohne Verluste", {{0, 0}, {0, 0}}, 30, {0, 0}, {0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Haus h;
        for (std::size_t m = 0; m < f.monate.size(); ++m) {
            // Spread over the tables the rule adds up.
            h.MonatWand[m] = 0.5 * f.monate[m].first;
            h.MonatLueftung[m] = 0.3 * f.monate[m].first;
            h.MonatFenster[m] = 0.2 * f.monate[m].first;
            h.MonatSolarNutzbar[m] = 0.75 * f.monate[m].second;
            h.MonatInternNutzbar[m] = 0.25 * f.monate[m].second;
            // The gross gains are not what the year uses.
            h.MonatSolar[m] = 3 * f.monate[m].second;
            h.MonatIntern[m] = 2 * f.monate[m].second;
        }
        const Monatsheizung r = MonatlicheHeizung(h, f.brennstoff);
        for (std::size_t m = 0; m < 12; ++m) {
            const double e = m < f.heizenergie.size() ? f.heizenergie[m] : 0;
            const double v = m < f.heizungsverlust.size() ? f.heizungsverlust[m] : 0;
            EXPECT_NEAR(r.Heizenergie[m], e, 1e-12) << m;
            EXPECT_NEAR(r.Heizungsverlust[m], v, 1e-12) << m;
        }
    }
    // A condensing boiler gains: fuel 14 for losses 20 and gains 4, ratio
    // 18/20; the heating's losses are −2.
    Haus h;
    h.MonatWand[0] = 20;
    h.MonatSolarNutzbar[0] = 4;
    EXPECT_NEAR(MonatlicheHeizung(h, 14).Heizungsverlust[0], -2, 1e-12);
    EXPECT_NEAR(MonatlicheHeizung(h, 14).Heizenergie[0], 14, 1e-12);
}

// On the reference house, by both monthly methods, for the existing state
// and a variant: the months add up to the year's fuel energy and heating
// losses, and every month what comes in is what goes out.
TEST(Kennzahlen, MonatlicheHeizungErgibtDieJahreswerte)
{
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA}) {
        SCOPED_TRACE(Verfahrensname(verfahren));
        Haus h;
        test::ReferenzHausMitKessel(h);
        h.Berechnungsverfahren = verfahren;
        DOptionen optionen;
        h.NeueVariante(true, optionen);
        h.m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("Außendämmung", 0.3, DSBauteilOpaque::Aussen);
        test::AntwortNotifier notifier;
        for (const int n : {0, 1}) {
            h.BerechneBedarf(n, notifier);
            Haus tabellen(h);
            tabellen.WendeVarianteAn(n);
            tabellen.BerechneBedarf(0, notifier);
            const DBedarf& d = h.m_aBedarf[static_cast<std::size_t>(n)];
            ASSERT_GT(d.Brennstoffenergiebedarf, 50) << n;
            const Monatsheizung r = MonatlicheHeizung(tabellen, d.Brennstoffenergiebedarf);
            double energie = 0, verlust = 0, nutzbar = 0;
            for (std::size_t m = 0; m < 12; ++m) {
                energie += r.Heizenergie[m];
                verlust += r.Heizungsverlust[m];
                nutzbar += tabellen.MonatSolarNutzbar[m] + tabellen.MonatInternNutzbar[m];
                const double verluste = tabellen.MonatWand[m] + tabellen.MonatDecke[m] + tabellen.MonatBoden[m] +
                                        tabellen.MonatFenster[m] + tabellen.MonatSteildach[m] +
                                        tabellen.MonatFlachdach[m] + tabellen.MonatLueftung[m];
                EXPECT_NEAR(tabellen.MonatSolarNutzbar[m] + tabellen.MonatInternNutzbar[m] + r.Heizenergie[m],
                            verluste + r.Heizungsverlust[m], 1e-9)
                    << n << " month " << m;
                EXPECT_GE(r.Heizenergie[m], 0) << n << " month " << m;
            }
            EXPECT_NEAR(energie, d.Brennstoffenergiebedarf, 1e-9 * d.Brennstoffenergiebedarf) << n;
            EXPECT_NEAR(verlust, d.Heizungsverlust, 1e-9 * d.Brennstoffenergiebedarf) << n;
            // The months' usable gains are the year's.
            EXPECT_NEAR(nutzbar, NutzbareSolareGewinne(d, verfahren) + NutzbareInterneGewinne(d, verfahren), 1e-9) << n;
        }
    }
}

TEST(Kennzahlen, BrennstoffMengeCo2UndKosten)
{
    struct Fall {
        int brennstoff;
        const char* name;
        const char* einheit;
        double mengeJeKWh; // from the fuels' heating values
        double co2JeKWh;   // kg
        double preis;      // the options' default, EUR/kWh
    };
    const Fall faelle[] = {
        {0, "Gas", "m³", 1 / 10.4, 0.22, 0.1345},
        {1, "Öl", "l", 1 / 10.0, 0.306, 0.1006},
        {2, "Holz", "kg", 1 / 3.3, 0.00181, 0.04},
        {3, "Strom", "kWh", 1, 0.648, 0.412},
        {4, "(sonstige)", "kWh", 1, 0, 0.045},
        {5, "Holz-Hackschnitzel", "kWh", 1, 0.141, 0.04},
        {6, "Braunkohle", "kWh", 1, 0.431, 0.02},
        {7, "Steinkohle", "kWh", 1, 0.368, 0.02},
        // Codes the program does not know: counted in kWh, without CO2 or
        // price, as "(sonstige)".
        {8, "(sonstige)", "kWh", 1, 0, 0},
        {-1, "(sonstige)", "kWh", 1, 0, 0},
    };
    const DBedarf b = Bedarf(); // 200 kWh/m²a of fuel energy
    const DOptionen o;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.brennstoff);
        DHeizung h;
        h.Brennstoff = f.brennstoff;
        EXPECT_EQ(Brennstoffname(f.brennstoff), f.name);
        EXPECT_EQ(BrennstoffMengeneinheit(f.brennstoff), f.einheit);
        EXPECT_DOUBLE_EQ(BrennstoffmengeProQm(b, h), 200 * f.mengeJeKWh);
        EXPECT_DOUBLE_EQ(BrennstoffmengeGesamt(b, h, 150), 200 * f.mengeJeKWh * 150);
        if (f.co2JeKWh > 0) {
            ASSERT_TRUE(Co2ProQm(b, h).has_value());
            ASSERT_TRUE(Co2Gesamt(b, h, 150).has_value());
            EXPECT_DOUBLE_EQ(*Co2ProQm(b, h), 200 * f.co2JeKWh);
            EXPECT_DOUBLE_EQ(*Co2Gesamt(b, h, 150), 200 * f.co2JeKWh * 150 / 1000);
        } else {
            // District heat and the other fuels without a factor: the CO2 is
            // unknown, which is no figure, not 0.
            EXPECT_FALSE(Co2ProQm(b, h).has_value());
            EXPECT_FALSE(Co2Gesamt(b, h, 150).has_value());
        }
        EXPECT_DOUBLE_EQ(HeizkostenProQm(b, h, o), 200 * f.preis);
        EXPECT_DOUBLE_EQ(HeizkostenGesamt(b, h, o, 150), 200 * f.preis * 150);
    }
}

TEST(Kennzahlen, SanierungJeQuadratmeterUndInTonnen)
{
    DBedarf b;
    b.SetCo2Sanierung(12500);
    EXPECT_DOUBLE_EQ(Co2SanierungTonnen(b), 12.5);
    EXPECT_EQ(ProQm(30000, 120), 250);
    EXPECT_EQ(ProQm(30000, 0), 0);
}

TEST(Kennzahlen, ZielfunktionTexte)
{
    struct Fall {
        int zielfunktion;
        double grenze;
        const char* art;
        const char* beschreibung;
        int verfahren = -1;
    };
    const Fall faelle[] = {
        {-1, 10000, "Manuell", ""},
        {-1, 10000, "Manuell", "", BerechnungEnEV},
        {0, 0, "Automatisch", "des maximalen jährlichen Gewinns pro 1.000 EUR Mehrkosten, berechnet nach WSVO´95",
         BerechnungWSVO95},
        {1, 15000, "Automatisch", "der maximalen Einsparung bei 15.000 EUR Mehrkosten, berechnet nach SIA 380/1",
         BerechnungSIA},
        {2, 150, "Automatisch",
         "minimaler Mehrkosten bei vorgegebenem Heizenergiebedarf von 150 kWh/m²a, berechnet nach EnEV", BerechnungEnEV},
        {2, 150, "Automatisch", "minimaler Mehrkosten bei vorgegebenem Heizenergiebedarf von 150 kWh/m²a", 7},
        {3, 10000, "Automatisch", "Unbekannt", BerechnungEnEV},
        {0, 10000, "Automatisch", "des maximalen jährlichen Gewinns pro 1.000 EUR Mehrkosten"},
        {1, 10000, "Automatisch", "der maximalen Einsparung bei 10.000 EUR Mehrkosten"},
        {1, 1234567.8, "Automatisch", "der maximalen Einsparung bei 1.234.568 EUR Mehrkosten"},
        {2, 70, "Automatisch", "minimaler Mehrkosten bei vorgegebenem Heizenergiebedarf von 70,0 kWh/m²a"},
        {2, 45.5, "Automatisch", "minimaler Mehrkosten bei vorgegebenem Heizenergiebedarf von 45,5 kWh/m²a"},
        {2, 120, "Automatisch", "minimaler Mehrkosten bei vorgegebenem Heizenergiebedarf von 120 kWh/m²a"},
        {3, 10000, "Automatisch", "Unbekannt"},
        {-2, 10000, "Automatisch", "Unbekannt"},
    };
    for (const Fall& f : faelle) {
        const ZielfunktionText t = BeschreibeZielfunktion(f.zielfunktion, f.grenze, f.verfahren);
        EXPECT_EQ(t.art, f.art) << f.zielfunktion;
        EXPECT_EQ(t.beschreibung, f.beschreibung) << f.zielfunktion << " " << f.grenze;
    }
}

TEST(Kennzahlen, JahresGradtage)
{
    Klimadaten k;
    for (std::size_t m = 0; m < 12; ++m)
        k.Gradtage[m] = 100.0 + static_cast<double>(m);
    EXPECT_EQ(JahresGradtage(k), 1266);
}

// ---------------------------------------------------------------- input pages

TEST(Eingabehilfen, ElektrizitaetAusStromverbrauch)
{
    EXPECT_DOUBLE_EQ(ElektrizitaetAusStromverbrauch(4000, 100), 144);
    EXPECT_DOUBLE_EQ(ElektrizitaetAusStromverbrauch(3000, 1), 10800);
    EXPECT_EQ(ElektrizitaetAusStromverbrauch(4000, 0.99), 0);
    EXPECT_EQ(ElektrizitaetAusStromverbrauch(4000, 0), 0);
    EXPECT_EQ(ElektrizitaetAusStromverbrauch(4000, -50), 0);
}

TEST(Eingabehilfen, KlimazoneAusAuswahl)
{
    EXPECT_EQ(KlimazoneAusAuswahl(0), 13);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(KlimazoneAusAuswahl(k), k);
}

TEST(Eingabehilfen, KesselpruefungenDerHeizungsseite)
{
    DHeizung h;
    h.Nennwaermeleistung = 10;
    h.Bereitschaftszeit = 2000; // 10 kW · 2000 h = 72 000 MJ
    EXPECT_TRUE(KesselDecktWaermebedarf(72000, h));
    EXPECT_FALSE(KesselDecktWaermebedarf(72000.5, h));
    EXPECT_TRUE(KesselDecktNormwaermebedarf(10, h));
    EXPECT_FALSE(KesselDecktNormwaermebedarf(10.01, h));

    // On the reference house: 125 261 MJ a year and 11.3 kW.
    Haus haus;
    test::ReferenzHausMitKessel(haus);
    test::AntwortNotifier n;
    const double bilanz = haus.Waermebilanz(n);
    const double last = haus.BerechneNormwaermebedarf(0, n);
    EXPECT_TRUE(KesselDecktWaermebedarf(bilanz, haus.m_aHeizung[0]));
    EXPECT_TRUE(KesselDecktNormwaermebedarf(last, haus.m_aHeizung[0]));
    haus.m_aHeizung[0].Nennwaermeleistung = 10;
    EXPECT_TRUE(KesselDecktWaermebedarf(bilanz, haus.m_aHeizung[0]));
    EXPECT_FALSE(KesselDecktNormwaermebedarf(last, haus.m_aHeizung[0]));
    haus.m_aHeizung[0].Bereitschaftszeit = 3000; // 108 000 MJ
    EXPECT_FALSE(KesselDecktWaermebedarf(bilanz, haus.m_aHeizung[0]));

    EXPECT_STREQ(WarnungWaermebedarf, "Warnung: Mit der angegebenen Kesselleistung und Einschaltdauer kann der "
                                      "Wärmebedarf des Gebäudes nicht gedeckt werden. Trotzdem fortsetzen?");
    EXPECT_STREQ(WarnungNormwaermebedarf, "Warnung: Mit der angegebenen Kesselleistung kann der Normwärmebedarf "
                                          "des Gebäudes nicht gedeckt werden. Trotzdem fortsetzen?");
}

TEST(Eingabehilfen, KesselnutzungsgradAusDenVerlusten)
{
    // 20 kW for 1500 h, losses 7 %, 1.5 %, 1 %, distribution 96 %, 100 000 MJ:
    // distribution loss 4 166.7 MJ, full-load hours 1 446.8, generator loss
    // 8 854 MJ, standby loss 38 MJ, efficiency 0.92135.
    const Kesselkennwerte kessel{20, 1500, 7, 1.5, 1, 96};
    DHeizung h;
    h.Einzelheiz = 1;
    h.Preis = 4711;
    const std::optional<double> eta = KesselnutzungsgradAusVerlusten(100000, kessel, h);
    ASSERT_TRUE(eta.has_value());
    EXPECT_DOUBLE_EQ(*eta, 92.13);
    std::string text;
    ASSERT_TRUE(FormatiereStellen(*eta, text, 3));
    EXPECT_EQ(text, "92,1");
    // The record took the fields as fractions and is a central heating now.
    EXPECT_EQ(h.Einzelheiz, 0);
    EXPECT_DOUBLE_EQ(h.Abgasverlust, 0.07);
    EXPECT_DOUBLE_EQ(h.Strahlungsverlust, 0.015);
    EXPECT_DOUBLE_EQ(h.Bereitschaftsverlust, 0.01);
    EXPECT_DOUBLE_EQ(h.Nennwaermeleistung, 20);
    EXPECT_DOUBLE_EQ(h.Bereitschaftszeit, 1500);
    EXPECT_DOUBLE_EQ(h.Verteilungsnutzungsgrad, 0.96);
    EXPECT_NEAR(h.Vollbenutzungsstunden, 1446.76, 0.01);
    EXPECT_EQ(h.Preis, 4711) << "what the fields do not describe stays";

    // Refused: nothing computed and the record untouched.
    struct Fall {
        const char* was;
        double q;
        Kesselkennwerte k;
    };
    const Fall faelle[] = {
        {"distribution at 1 %", 100000, {20, 1500, 7, 1.5, 1, 1}},
        {"a loss above 100 %", 100000, {20, 1500, 100.5, 1.5, 1, 96}},
        {"a negative loss", 100000, {20, 1500, 7, -1, 1, 96}},
        {"power 0.1 kW", 100, {0.1, 1500, 7, 1.5, 1, 96}},
        {"more hours than a year has", 100000, {20, 8761, 7, 1.5, 1, 96}},
        {"negative hours", 100000, {20, -1, 7, 1.5, 1, 96}},
        {"the demand exactly at the boiler's limit", 108000, {20, 1500, 7, 1.5, 1, 96}},
        {"the demand beyond it", 200000, {20, 1500, 7, 1.5, 1, 96}},
        {"no losses: the efficiency alone describes the boiler", 100000, {20, 1500, 0, 0, 0, 96}},
    };
    for (const Fall& f : faelle) {
        DHeizung unberuehrt;
        unberuehrt.Jahresnutzungsgrad = 0.8;
        EXPECT_FALSE(KesselnutzungsgradAusVerlusten(f.q, f.k, unberuehrt).has_value()) << f.was;
        EXPECT_EQ(unberuehrt.Nennwaermeleistung, 0) << f.was;
        EXPECT_EQ(unberuehrt.Jahresnutzungsgrad, 0.8) << f.was;
    }
    EXPECT_TRUE(KesselkennwerteBrauchbar({0.2, 0, 0, 0, 100, 1.01}));
    EXPECT_TRUE(KesselkennwerteBrauchbar({20, 8760, 100, 0, 0, 96}));
}

TEST(Eingabehilfen, TabellenDerHeizungsseite)
{
    // One table of the distribution kinds for the heating page and the options.
    ASSERT_EQ(std::size(Verteilungsarten), 4u);
    EXPECT_STREQ(Verteilungsarten[2].text, "Zentralheizung (Wärmeerzeugung im Gebäude)");
    EXPECT_EQ(Verteilungsarten[2].prozent, 96);
    EXPECT_EQ(Verteilungsarten[3].prozent, 93);
    int jeBrennstoff[8] = {};
    for (const Einzelheizgeraet& g : Einzelheizgeraete)
        ++jeBrennstoff[g.brennstoff];
    const int erwartet[8] = {5, 1, 6, 4, 0, 0, 0, 0};
    for (int b = 0; b < 8; ++b)
        EXPECT_EQ(jeBrennstoff[b], erwartet[b]) << b;
}

TEST(Eingabehilfen, FensterPlanesAufIhremTraeger)
{
    Plane traeger;
    traeger.ID = 104010203; // zone 1, kind 4, number 1, storey 2, index 3
    traeger.Traeger1ID = 4711;
    traeger.GaubenID = 10000002;
    traeger.FassadenID = 33;
    std::vector<DFenster> fenster(3);
    for (std::size_t i = 0; i < fenster.size(); ++i)
        fenster[i].Flaeche = 1.5 + static_cast<double>(i);
    std::vector<DFenster*> zeiger;
    for (DFenster& f : fenster)
        zeiger.push_back(&f);
    EXPECT_TRUE(SetzeFensterPlanes(traeger, zeiger));

    const std::int32_t ids[] = {54010203, 54110203, 54210203};
    for (std::size_t i = 0; i < fenster.size(); ++i) {
        const Plane& p = fenster[i].m_plane;
        EXPECT_EQ(p.ID, ids[i]) << i;
        EXPECT_EQ(p.Traeger1ID, 4711);
        EXPECT_EQ(p.Traeger2ID, 104010203);
        EXPECT_EQ(p.GaubenID, 10000002);
        EXPECT_EQ(p.FassadenID, 33);
        EXPECT_NEAR(p.Flaeche(), fenster[i].Flaeche, 1e-12);
    }

    // Eleven and more windows on one carrier still get IDs of their own.
    std::vector<DFenster> viele(14);
    std::vector<DFenster*> vz;
    for (DFenster& f : viele) {
        f.Flaeche = 1;
        vz.push_back(&f);
    }
    EXPECT_TRUE(SetzeFensterPlanes(traeger, vz));
    std::vector<std::int32_t> alle;
    for (const DFenster& f : viele)
        alle.push_back(f.m_plane.ID);
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(std::adjacent_find(alle.begin(), alle.end()), alle.end());
}

// ---------------------------------------------------------------- muting

TEST(DaempfbarerNotifier, StummFuerDieDauerEinesLaufs)
{
    test::AntwortNotifier ziel(true);
    DaempfbarerNotifier n(ziel);
    n.Nachricht("vorher", Notifier::Art::Warnung);
    EXPECT_TRUE(n.Frage("Frage vorher"));
    {
        DaempfbarerNotifier::Stumm stumm(n);
        EXPECT_TRUE(n.IstStumm());
        n.Nachricht("A", Notifier::Art::Warnung);
        {
            DaempfbarerNotifier::Stumm nochmal(n);
            n.Nachricht("B", Notifier::Art::Fehler);
        }
        EXPECT_TRUE(n.IstStumm());
        n.Nachricht("A", Notifier::Art::Warnung);
        EXPECT_FALSE(n.Frage("Löschen?")); // muted: No, which changes nothing
    }
    EXPECT_FALSE(n.IstStumm());
    EXPECT_EQ(ziel.nachrichten, std::vector<std::string>{"vorher"});
    EXPECT_EQ(ziel.fragen, std::vector<std::string>{"Frage vorher"});
    EXPECT_EQ(n.VerschluckteTexte(), (std::vector<std::string>{"A", "B", "Löschen?"}));
    EXPECT_EQ(n.AnzahlVerschluckt(), 4u);
    n.Nachricht("nachher", Notifier::Art::Information);
    EXPECT_EQ(ziel.nachrichten.back(), "nachher");
    n.VergissVerschluckte();
    EXPECT_TRUE(n.VerschluckteTexte().empty());
    EXPECT_EQ(n.AnzahlVerschluckt(), 0u);
}

// A run over many variants of a house without climate data reports the
// missing file once instead of once per variant.
TEST(DaempfbarerNotifier, OptimiererLaufMitFehlendenKlimadaten)
{
    Haus h;
    test::ReferenzHausMitKessel(h);
    h.Klimazone = 0;
    h.Berechnungsverfahren = BerechnungSIA;
    DOptionen o;
    for (int v = 0; v < 5; ++v)
        h.NeueVariante(false, o);
    test::AntwortNotifier ziel;
    DaempfbarerNotifier n(ziel);
    {
        DaempfbarerNotifier::Stumm stumm(n);
        for (int v = 1; v <= 5; ++v) {
            h.BerechneBedarf(v, n);
            h.BerechneNormwaermebedarf(v, n);
        }
    }
    EXPECT_TRUE(ziel.nachrichten.empty());
    EXPECT_EQ(n.AnzahlVerschluckt(), 10u);
    ASSERT_EQ(n.VerschluckteTexte().size(), 2u);
    EXPECT_EQ(n.VerschluckteTexte()[1], "Die Datei KLIMA.RDT konnte nicht geöffnet werden oder ist beschädigt. "
                                        "Berechnung des Normwärmebedarfs nicht möglich.");
}

} // namespace
} // namespace zeva
