// The optimiser: candidate lists, the search over every combination and its
// ranking, and the figures of the decided semantics against a brute force.
#include "ProgSanTestHilfen.h"

namespace zeva::test {
namespace {

using namespace progsan;

TEST(Kandidaten, ReihenfolgeGleicheWerteUndKeineMassnahmeZuletzt)
{
    for (int modus = 0; modus < 3; ++modus) {
        SortierteListe<XDBWandSanKandidat> liste;
        auto fuegeEin = [&](int id, double wert, bool keine = false) {
            auto k = std::make_unique<XDBWandSanKandidat>();
            k->ID = id;
            k->m_bKeineMassnahme = keine ? 1 : 0;
            k->m_Gewinn = k->m_Einsparung = wert;
            k->m_Kosten = -wert; // mode 2: cheaper is better
            liste.FuegeEin(std::move(k), [modus](const auto& a, const auto& b) { return Vergleiche(a, b, modus); });
        };
        fuegeEin(1, 5);
        fuegeEin(2, 7);
        fuegeEin(99, 0, true);
        fuegeEin(3, 5);
        fuegeEin(4, 9);
        fuegeEin(5, 7);
        std::vector<int> ids;
        for (std::size_t i = 0; i < liste.size(); ++i)
            ids.push_back(liste[i].ID);
        EXPECT_EQ(ids, (std::vector<int>{4, 2, 5, 1, 3, 99})) << "Modus " << modus;
    }
}

class KandidatenDB : public testing::Test {
protected:
    void SetUp() override { ReferenzHausMitKessel(haus); }
    std::unique_ptr<ProgSan> Abfrage(const std::string& zeilen, const DOptionen& o)
    {
        optionen = o;
        auto p = std::make_unique<ProgSan>(haus, optionen);
        p->SetzeDatenbankdatei(SanDatenbank("kandidaten.db", zeilen));
        StillerNotifier n;
        p->BerechneBasis(n);
        EXPECT_EQ(p->OeffneDatenbank(n, n), 1);
        return p;
    }
    Haus haus;
    DOptionen optionen;
};

TEST_F(KandidatenDB, Kriterium1WeistKostenAnDerGrenzeZurueck)
{
    // 100 m² of wall at 49.99, 50 and 50.01 EUR/m²: the second costs exactly
    // the limit of 5000 EUR and is no candidate, nor is the third.
    const std::string zeilen = OpakZeile("SanWand", 1, "billig", 0, 0, 1, 0.35, 0.1, 49.99) +
                               OpakZeile("SanWand", 2, "grenze", 0, 0, 1, 0.35, 0.1, 50) +
                               OpakZeile("SanWand", 3, "teuer", 0, 0, 1, 0.35, 0.1, 50.01);
    auto p = Abfrage(zeilen, Optionen(1, 5000));
    ASSERT_EQ(p->m_Wand.size(), 2u);
    EXPECT_EQ(p->m_Wand[0].ID, 1);
    EXPECT_NEAR(p->m_Wand[0].m_Kosten, 4999, 1e-9);
    EXPECT_EQ(p->m_Wand[1].m_bKeineMassnahme, 1);

    // Criterion 2 takes every measure.
    auto q = Abfrage(zeilen, Optionen(2, 5000));
    EXPECT_EQ(q->m_Wand.size(), 4u);
}

TEST_F(KandidatenDB, FilterAusDenGrenzenDerWand)
{
    const std::string zeilen = OpakZeile("SanWand", 1, "aussen", 0, 0, 1, 0.35, 0.1, 40) +
                               OpakZeile("SanWand", 2, "kern", 0, 1, 0, 0.5, 0.06, 20) +
                               OpakZeile("SanWand", 3, "innen", 1, 0, 0, 0.6, 0.06, 30);
    // A first wall without any flag: only the no-measure entry.
    haus.m_aWand[0].SanbarInnen = haus.m_aWand[0].SanbarZwischen = haus.m_aWand[0].SanbarAussen = 0;
    auto p = Abfrage(zeilen, Optionen(0, 0));
    ASSERT_EQ(p->m_Wand.size(), 1u);
    EXPECT_EQ(p->m_Wand[0].m_bKeineMassnahme, 1);

    // Core fill allowed but the wall has no layers (Schicht 0): ZwischenParam
    // is 0 and the core fill is no candidate; with layers it is.
    haus.m_aWand[0].SanbarZwischen = 1;
    haus.m_aWand[0].Schicht = 0;
    auto q = Abfrage(zeilen, Optionen(0, 0));
    EXPECT_EQ(q->m_Wand.size(), 1u);
    haus.m_aWand[0].Schicht = 1;
    auto r = Abfrage(zeilen, Optionen(0, 0));
    ASSERT_EQ(r->m_Wand.size(), 2u);
    EXPECT_EQ(r->m_Wand[0].ID, 2);
}

TEST_F(KandidatenDB, KesselLeistungUndBrennstoff)
{
    DOptionen o = Optionen(0, 0);
    ProgSan p(haus, o);
    StillerNotifier n;
    p.BerechneBasis(n);
    p.m_Last0 = 12;
    struct Fall {
        double ab, bis;
        int brennstoff;
        bool erwartet;
    };
    // r1 = 1.2, r2 = 0.3: 3·r2 < r1 and r1 + r2 < 2 → refused; with 25 kW
    // r2 = 0.48 and 3·r2 ≥ r1 → accepted; a boiler above the load, or of
    // another fuel while the fuel is kept, is refused.
    for (const Fall& f : {Fall{10, 40, BrennstoffGas, false}, Fall{10, 25, BrennstoffGas, true},
                          Fall{13, 25, BrennstoffGas, false}, Fall{10, 25, BrennstoffOel, false}}) {
        XDBHeizungSanKandidat k;
        k.LeistungAb = f.ab;
        k.LeistungBis = f.bis;
        k.Brennstoff = f.brennstoff;
        k.Preis = 5000;
        EXPECT_EQ(p.BewerteHeizkessel(k, n), f.erwartet) << f.ab << " " << f.bis << " " << f.brennstoff;
        EXPECT_DOUBLE_EQ(k.m_Kosten, 1500 + 5000);
    }
    // A single-room heating adds a new central heating per m².
    haus.m_aHeizung[0].Einzelheiz = 1;
    ProgSan q(haus, o);
    q.BerechneBasis(n);
    XDBHeizungSanKandidat k;
    k.LeistungBis = 1000;
    k.Preis = 5000;
    q.BewerteHeizkessel(k, n);
    EXPECT_DOUBLE_EQ(k.m_Kosten, 100 * 40 + 1500 + 5000);
}

// An oil-heated house whose options give new boilers wood, wood at 4 ct and
// oil at 10 ct per kWh: a wood boiler with more losses than the old oil
// boiler burns more energy than the house does now and still saves heating
// costs. Its gain is that saving, the oil the house burns now at the oil
// price against the wood it would burn at the wood price, per 1000 EUR.
TEST_F(KandidatenDB, KesselGewinnZumPreisSeinesBrennstoffs)
{
    haus.m_aHeizung[0].Brennstoff = BrennstoffOel;
    DOptionen o = Optionen(0, 0);
    o.BrennstoffBeibehalten = 0;
    o.Brennstoff = BrennstoffHolz;
    o.Brennstoffkosten2 = 0.10; // oil
    o.Brennstoffkosten3 = 0.04; // wood
    const double last = Kessellast(haus, o);
    auto p = Abfrage(KesselZeile(1, "Holzkessel", last * 0.5, last * 2, BrennstoffHolz, 6000, 0.2, 0.03, 0.02) +
                         KesselZeile(2, "Öl-Brennwert", last * 0.5, last * 2, BrennstoffOel, 5000),
                     o);
    ASSERT_EQ(p->m_Heizung.size(), 2u) << "the wood boiler and no boiler";
    const XDBHeizungSanKandidat& k = p->m_Heizung[0];
    ASSERT_EQ(k.Brennstoff, BrennstoffHolz);
    ASSERT_LT(k.m_Einsparung, 0) << "the wood boiler burns more than the oil boiler";
    const double b0 = p->m_Bedarf0;
    const double b1 = b0 - k.m_Einsparung;
    const double gewinn = haus.Energiebezugsflaeche * (0.10 * b0 - 0.04 * b1) / (k.m_Kosten * 0.001);
    EXPECT_GT(gewinn, 0);
    EXPECT_NEAR(k.m_Gewinn, gewinn, 1e-9 * gewinn);
}

// The boiler's load from the standard heat load of a house with one wall
// (100 m², U 1) and 300 m³ at n 0.8, 29 K: (100 · 29 + 29 · 300 · 0.8 · 1.15
// · 0.5) · 0.00115 = 7.9373 kW; a central heating's through its
// distribution (0.9), a stove-heated house's with an allowance of 1/0.95.
TEST(Kandidaten, KessellastAusDerNormheizlast)
{
    struct Fall {
        int einzelheiz;
        double last;
    };
    for (const Fall& f : {Fall{0, 7.9373 / 0.9}, Fall{1, 7.9373 / 0.95}}) {
        SCOPED_TRACE(f.einzelheiz);
        Haus h;
        LeeresHaus(h, 100, 300, 0.8);
        h.m_aWand.Add(Opak<DWand>(100, 1.0, 0));
        h.m_aHeizung[0] = ReferenzKessel();
        h.m_aHeizung[0].Einzelheiz = f.einzelheiz;
        h.m_aHeizung[0].EtaEinzel = 0.8;
        const DOptionen o = Optionen(0, 0);
        ProgSan p(h, o);
        StillerNotifier n;
        p.BerechneBasis(n);
        EXPECT_NEAR(p.m_Last0, f.last, 1e-4);
        // A boiler from just below the load up is admitted.
        XDBHeizungSanKandidat k;
        k.LeistungAb = f.last - 0.05;
        k.LeistungBis = 2 * f.last;
        k.Brennstoff = h.m_aHeizung[0].Brennstoff;
        k.Preis = 5000;
        EXPECT_TRUE(p.BewerteHeizkessel(k, n));
    }
}

// ---- the search on synthetic lists

class SucheSynthetisch : public testing::TestWithParam<ProgSan::Modus> {
protected:
    void SetUp() override { ReferenzHausMitKessel(haus); }
    std::unique_ptr<ProgSan> Optimierer(const DOptionen& o)
    {
        optionen = o;
        auto p = std::make_unique<ProgSan>(haus, optionen);
        p->SetzeModus(GetParam());
        StillerNotifier n;
        p->BerechneBasis(n);
        return p;
    }
    Haus haus;
    DOptionen optionen;
    StillerNotifier n;
};

TEST_P(SucheSynthetisch, OdometerUeberAlleKombinationen)
{
    auto p = Optimierer(Optionen(0, 0));
    FuelleListe(p->m_Flachdach, {1, 2});
    FuelleListe(p->m_Decke, {});
    FuelleListe(p->m_Wand, {1, 2, 3});
    FuelleListe(p->m_Boden, {1});
    FuelleListe(p->m_Fenster, {1, 2, 3, 4});
    FuelleListe(p->m_Heizung, {1});
    FuelleListe(p->m_Steildach, {});
    p->m_Bedarf0 = 0; // no boiler passes
    std::vector<SanKombination> gesehen;
    p->m_Beobachter = [&](const SanKombination& k) { gesehen.push_back(k); };
    p->Suche(n);
    // 3 · 1 · 1 · 4 · 2 · 5 · 2 is 240.
    EXPECT_EQ(p->m_nKombinationen, 240);
    ASSERT_EQ(gesehen.size(), 240u);
    EXPECT_EQ(gesehen[0].m_anIndex, (std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gesehen[1].m_anIndex, (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(gesehen[2].m_anIndex, (std::array<int, 7>{0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(gesehen.back().m_anIndex, (std::array<int, 7>{2, 0, 0, 3, 1, 4, 1}));

    // An empty list keeps index 0 and passes the carry.
    auto q = Optimierer(Optionen(0, 0));
    FuelleListe(q->m_Flachdach, {1, 2});
    FuelleListe(q->m_Wand, {1, 2, 3});
    FuelleListe(q->m_Fenster, {1});
    q->m_Bedarf0 = 0;
    gesehen.clear();
    q->m_Beobachter = [&](const SanKombination& k) { gesehen.push_back(k); };
    q->Suche(n);
    EXPECT_EQ(q->m_nKombinationen, 24);
    ASSERT_EQ(gesehen.size(), 24u);
    EXPECT_EQ(gesehen[2].m_anIndex, (std::array<int, 7>{0, 0, 0, 1, 0, 0, 0}));
    for (const SanKombination& k : gesehen)
        EXPECT_EQ(k.m_anIndex[GruppeSteildach] + k.m_anIndex[GruppeDecke] + k.m_anIndex[GruppeHeizung], 0);
}

TEST_P(SucheSynthetisch, GrenzenJeKriterium)
{
    // Criterion 1: a sum of exactly the limit is refused.
    auto p = Optimierer(Optionen(1, 0));
    p->m_KostenBauteile = 0;
    p->m_KostenHeizung = 0;
    FuelleListe(p->m_Wand, {3000, 5000});
    FuelleListe(p->m_Fenster, {2000});
    p->m_Bedarf0 = 0;
    optionen.Grenze = 5000;
    p->Suche(n);
    std::vector<double> kosten;
    for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i)
        kosten.push_back(p->m_Ergebnisse[i].m_Kosten);
    std::sort(kosten.begin(), kosten.end());
    EXPECT_EQ(kosten, (std::vector<double>{0, 2000, 3000}));

    // Criterion 2: a remaining demand of exactly the limit is refused. From
    // 10 kWh/m²a the walls save 1, 2 and 3: 9, 8 and 7 remain, and with the
    // limit 8 only the third wall is a proposal.
    auto r = Optimierer(Optionen(2, 0));
    r->m_KostenBauteile = 0;
    r->m_KostenHeizung = 0;
    r->m_Bedarf0 = r->m_Bedarf1 = 10;
    FuelleListe(r->m_Wand, {100, 200, 300});
    optionen.Grenze = 8;
    r->Suche(n);
    ASSERT_EQ(r->m_Ergebnisse.size(), 1u);
    EXPECT_EQ(r->m_Ergebnisse[0].m_Kombination.m_anIndex[GruppeWand], 2);
    EXPECT_EQ(r->m_Ergebnisse[0].m_Einsparung, 3);

    // Criterion 2: every remaining demand above the limit → nothing.
    auto q = Optimierer(Optionen(2, -1e9));
    FuelleListe(q->m_Wand, {3000});
    q->Suche(n);
    EXPECT_TRUE(q->m_Ergebnisse.empty());
    EXPECT_TRUE(q->m_BestwertText.empty());
}

// Criterion 1 ranks by the saving, to the last digit: 25 wall measures
// that all read "58,3" kWh/m²a on the calculation page, each dearer one
// saving a little more, and one reading "58,4" that costs most. They stand
// in the order of their savings, as the pages that show them to two
// decimals order them, and the list of 20 keeps those that save most.
TEST_P(SucheSynthetisch, GleichGezeigteEinsparungNachIhremWert)
{
    auto p = Optimierer(Optionen(1, 1e9, 5));
    p->m_Bedarf0 = p->m_Bedarf1 = 0;
    p->m_KostenBauteile = p->m_KostenHeizung = 0;
    auto wand = [&](double einsparung, double kosten, bool keine = false) {
        auto k = std::make_unique<XDBWandSanKandidat>();
        k->m_Einsparung = einsparung;
        k->m_Kosten = kosten;
        k->m_bKeineMassnahme = keine ? 1 : 0;
        p->m_Wand.Anhaengen(std::move(k));
    };
    wand(58.36, 9000);
    for (int i = 0; i < 25; ++i)
        wand(58.34 - 0.003 * i, 5000 - 100 * i);
    wand(0, 0, true);
    ASSERT_EQ(Zahltext(58.34, 30, 3), Zahltext(58.34 - 0.003 * 24, 30, 3));
    ASSERT_NE(Zahltext(58.34, 2), Zahltext(58.34 - 0.003 * 24, 2));
    p->Suche(n);
    ASSERT_EQ(p->m_Ergebnisse.size(), 20u);
    std::vector<int> wande;
    for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i)
        wande.push_back(p->m_Ergebnisse[i].m_Kombination.m_anIndex[GruppeWand]);
    std::vector<int> erwartet;
    for (int i = 0; i < 20; ++i)
        erwartet.push_back(i);
    EXPECT_EQ(wande, erwartet);
}

// Two wall measures whose criterion figures are equal to the last bit, the
// dearer found first: the cheaper ranks first. Criterion 1 with the same
// saving; criterion 0 with twice the saving at twice the cost, the same
// gain.
TEST_P(SucheSynthetisch, GleicheWerteDieGuenstigereZuerst)
{
    struct Fall {
        int kriterium;
        double einsparungTeuer, kostenTeuer, einsparungBillig, kostenBillig;
    };
    for (const Fall& f : {Fall{1, 5, 200, 5, 100}, Fall{0, 10, 200, 5, 100}}) {
        SCOPED_TRACE(f.kriterium);
        auto p = Optimierer(Optionen(f.kriterium, 1e9, 5));
        p->m_Bedarf0 = p->m_Bedarf1 = 0;
        p->m_KostenBauteile = p->m_KostenHeizung = 0;
        auto wand = [&](double einsparung, double kosten, bool keine = false) {
            auto k = std::make_unique<XDBWandSanKandidat>();
            k->m_Einsparung = einsparung;
            k->m_Kosten = kosten;
            k->m_bKeineMassnahme = keine ? 1 : 0;
            p->m_Wand.Anhaengen(std::move(k));
        };
        wand(f.einsparungTeuer, f.kostenTeuer);
        wand(f.einsparungBillig, f.kostenBillig);
        wand(0, 0, true);
        p->Suche(n);
        ASSERT_EQ(p->m_Ergebnisse.size(), 3u);
        auto wert = [&](const SanErgebnis& r) { return f.kriterium == 0 ? r.m_Gewinn : r.m_Einsparung; };
        ASSERT_EQ(wert(p->m_Ergebnisse[0]), wert(p->m_Ergebnisse[1]));
        EXPECT_EQ(p->m_Ergebnisse[0].m_Kombination.m_anIndex[GruppeWand], 1);
        EXPECT_EQ(p->m_Ergebnisse[1].m_Kombination.m_anIndex[GruppeWand], 0);
    }
}

TEST_P(SucheSynthetisch, AnzahlVariantenUndUebernahme)
{
    for (const int anzahl : {5, 30}) {
        auto p = Optimierer(Optionen(0, 0, anzahl));
        p->m_Bedarf0 = 0;
        // The all-no-measure combination is the best: no cost, gain 0, every
        // other has a negative gain (cost, saving -1 per entry).
        std::vector<double> kosten(7, 100);
        FuelleListe(p->m_Wand, kosten, -1);
        FuelleListe(p->m_Fenster, kosten, -1);
        p->m_KostenBauteile = 0;
        p->m_KostenHeizung = 0;
        p->Suche(n);
        EXPECT_EQ(p->m_Ergebnisse.size(), static_cast<std::size_t>(std::max(anzahl, 20))) << anzahl;
        EXPECT_FALSE(p->HatMassnahme(p->m_Ergebnisse[0].m_Kombination));
    }
    // Adoption: at most AnzahlVarianten, the all-no-measure result skipped
    // and not replaced. With real rows from a data base.
    const std::string zeilen = OpakZeile("SanWand", 1, "w1", 0, 0, 1, 0.35, 0.1, 40) +
                               OpakZeile("SanWand", 2, "w2", 0, 0, 1, 0.25, 0.14, 55) +
                               FensterZeile(1, "f1", 1.1, 0.6, 1.3, 1, 300);
    DOptionen o = Optionen(2, 1e9, 5); // cheapest first: the no-measure result leads
    auto p = Lauf(haus, o, SanDatenbank("uebernahme.db", zeilen), GetParam());
    ASSERT_GE(p->m_Ergebnisse.size(), 5u);
    EXPECT_FALSE(p->HatMassnahme(p->m_Ergebnisse[0].m_Kombination));
    Haus ziel(haus);
    AntwortNotifier a;
    EXPECT_EQ(p->UebernehmeBeste(ziel, a), 4);
    EXPECT_EQ(ziel.Varianten, 4);
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(ziel.m_aBedarf[static_cast<std::size_t>(v)].Zielfunktion, 2);
        EXPECT_EQ(ziel.m_aBedarf[static_cast<std::size_t>(v)].Grenze, 1e9);
    }
    // The same proposals a second time are twins of what the house has: they
    // are passed over, those there stay as they were, and the one result
    // left (2 walls + none × 1 window + none = 6 results, the no-measure one
    // and four twins before it) takes a place; the run says so.
    ASSERT_EQ(p->m_Ergebnisse.size(), 6u);
    const Haus vorher(ziel);
    a.nachrichten.clear();
    EXPECT_EQ(p->UebernehmeBeste(ziel, a), 1);
    EXPECT_EQ(ziel.Varianten, 5);
    for (int v = 1; v <= 4; ++v)
        EXPECT_TRUE(ziel.GleicheVarianten(v, v)) << v;
    for (int v = 1; v <= 4; ++v)
        EXPECT_FALSE(ziel.GleicheVarianten(v, 5)) << v;
    EXPECT_EQ(ziel.m_aBedarf.size(), vorher.m_aBedarf.size() + 1);
    ASSERT_EQ(a.nachrichten.size(), 1u);
    EXPECT_EQ(a.nachrichten[0], "5 Kombinationen von Maßnahmen sind möglich (gefragt waren 5); 4 davon sind "
                                "bereits als Sanierungsvarianten vorhanden, 1 wurde neu angelegt.");
    // A third time every result is a variant: nothing is added, and the run
    // says that.
    a.nachrichten.clear();
    EXPECT_EQ(p->UebernehmeBeste(ziel, a), 0);
    EXPECT_EQ(ziel.Varianten, 5);
    ASSERT_EQ(a.nachrichten.size(), 1u);
    EXPECT_EQ(a.nachrichten[0], "5 Kombinationen von Maßnahmen sind möglich (gefragt waren 5); alle sind bereits "
                                "als Sanierungsvarianten vorhanden, es wurde keine neue Variante angelegt.");
    // One proposal already made by hand is not adopted again either; the
    // others are, and the next one fills its place.
    Haus teilweise(haus);
    teilweise.NeueVariante(false, o);
    p->WendeKombinationAn(teilweise, 1, p->m_Ergebnisse[1], a);
    a.nachrichten.clear();
    EXPECT_EQ(p->UebernehmeBeste(teilweise, a), 4);
    EXPECT_EQ(teilweise.Varianten, 5);
    for (int v = 2; v <= 5; ++v)
        EXPECT_FALSE(teilweise.GleicheVarianten(1, v)) << v;
    EXPECT_TRUE(a.nachrichten.empty());
}

// The proposals go into new variants only: the existing building keeps
// every record and its demand, the house never passes its 30 variants, the
// answer is what the house gained, and the limit is told exactly when
// proposals were left out.
TEST_P(SucheSynthetisch, UebernahmeAnDerVariantengrenze)
{
    DOptionen o = Optionen(0, 0, 25);
    auto p = Lauf(haus, o, SanDatenbank("grenze.db", SynthetischeZeilen(0, 0, 0, 5, 0, 5, 0, 0, 0, 0)), GetParam());
    ASSERT_EQ(p->m_Ergebnisse.size(), 25u);
    std::size_t mitMassnahme = 0;
    for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i)
        mitMassnahme += p->HatMassnahme(p->m_Ergebnisse[i].m_Kombination) ? 1 : 0;
    ASSERT_GE(mitMassnahme, 24u);

    struct Fall {
        int vorher;
        int gefragt;
    };
    for (const Fall f : {Fall{0, 5}, Fall{27, 5}, Fall{28, 5}, Fall{30, 3}, Fall{27, 25}}) {
        const std::string fall = std::to_string(f.vorher) + " Varianten, " + std::to_string(f.gefragt) + " Vorschläge";
        o.AnzahlVarianten = f.gefragt;
        Haus ziel(haus);
        for (int i = 0; i < f.vorher; ++i)
            ziel.NeueVariante(true, o);
        StillerNotifier still;
        const Haus bestand(ziel);
        const double bedarfVorher = Haus(bestand).BerechneBedarf(0, still);

        AntwortNotifier a;
        const int neu = p->UebernehmeBeste(ziel, a);
        int angeboten = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(f.gefragt); ++i)
            angeboten += p->HatMassnahme(p->m_Ergebnisse[i].m_Kombination) ? 1 : 0;
        const int erwartet = std::min(angeboten, 30 - f.vorher);
        EXPECT_EQ(neu, erwartet) << fall;
        EXPECT_EQ(ziel.Varianten, f.vorher + erwartet) << fall;
        EXPECT_LE(ziel.Varianten, 30) << fall;
        if (erwartet < angeboten) {
            ASSERT_EQ(a.nachrichten.size(), 1u) << fall;
            EXPECT_EQ(a.nachrichten[0], "Es können höchstens 30 Sanierungsvarianten angelegt werden; " +
                                            std::to_string(angeboten - erwartet) +
                                            " der Vorschläge wurden nicht übernommen.")
                << fall;
        } else {
            EXPECT_TRUE(a.nachrichten.empty()) << fall;
        }

        // The existing building as it was.
        EXPECT_TRUE(ziel.m_aHeizung[0].IstGleich(bestand.m_aHeizung[0])) << fall;
        EXPECT_EQ(ziel.m_aHeizung[0].Name, bestand.m_aHeizung[0].Name) << fall;
        auto gleicherBestand = [](const auto& a, const auto& b) {
            if (a.m_aSan.size() == 0 || b.m_aSan.size() == 0)
                return b.m_aSan.size() == 0;
            return a.m_aSan[0] == b.m_aSan[0];
        };
        for (std::size_t w = 0; w < ziel.m_aWand.size(); ++w)
            EXPECT_TRUE(gleicherBestand(ziel.m_aWand[w], bestand.m_aWand[w])) << fall << " Wand " << w;
        for (std::size_t w = 0; w < ziel.m_aFenster.size(); ++w)
            EXPECT_TRUE(gleicherBestand(ziel.m_aFenster[w], bestand.m_aFenster[w])) << fall << " Fenster " << w;
        EXPECT_EQ(Haus(ziel).BerechneBedarf(0, still), bedarfVorher) << fall;
    }
}

TEST_P(SucheSynthetisch, KesselZwillingUndBestwert)
{
    auto p = Optimierer(Optionen(0, 0));
    FuelleListe(p->m_Wand, {1000});
    p->m_Wand[0].m_Reduktion = 5;
    FuelleListe(p->m_Heizung, {3000});
    p->m_Heizung[0].LeistungBis = 0.001; // far below any load: refused
    p->Suche(n);
    // Four combinations, two distinct results: the refused boiler's twin is
    // stored once.
    EXPECT_EQ(p->m_nKombinationen, 4);
    ASSERT_EQ(p->m_Ergebnisse.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(p->m_Ergebnisse[i].m_bHeizkessel, 0);
        EXPECT_EQ(p->m_Ergebnisse[i].m_Kombination.m_anIndex[GruppeHeizung], 1);
    }
    EXPECT_EQ(p->m_nKesselBestanden, 0u);
    // Criterion 0 in German numbers.
    EXPECT_NE(p->m_BestwertText.find("Bester Wert: "), std::string::npos);
    EXPECT_NE(p->m_BestwertText.find(" EUR/a Gewinn pro 1000 EUR Mehrkosten"), std::string::npos);
    EXPECT_EQ(p->m_BestwertText.find('.'), std::string::npos) << p->m_BestwertText;
}

INSTANTIATE_TEST_SUITE_P(BeideModi, SucheSynthetisch,
                         testing::Values(ProgSan::Modus::Referenz, ProgSan::Modus::Schnell));

// ---- the figures of the decided semantics

// The house of the brute force: the reference house with a required wall
// renovation (an amount due anyway) and an old boiler that must be renewed.
void BruteForceHaus(Haus& h)
{
    ReferenzHausMitKessel(h);
    h.m_aWand[0].SanMussAussen = 1;
    h.m_aWand[0].SowiesoAussen = 1800;
    h.m_aHeizung[0].SanMuss = 1;
    h.m_aHeizung[0].Preis = 0;
}

struct BruteErgebnis {
    std::array<int, 7> ids; // row IDs, -1 no measure
    bool kessel = false;
    double kosten = 0, einsparung = 0, gewinn = 0, reduktion = 0;
};

// Every combination computed straight from the model: each row's figures on
// a house of its own, then sums, the boiler check and the whole combination
// on a house copy for a passing boiler.
std::vector<BruteErgebnis> BruteForce(const Haus& original, const DOptionen& o, const std::filesystem::path& datei)
{
    StillerNotifier n;
    Haus basis(original);
    const int v = basis.NeueVariante(false, o);
    const double B0 = basis.BerechneBedarf(0, n);
    basis.m_aHeizung[static_cast<std::size_t>(v)] = basis.Variantenheizung(o);
    const double B1 = basis.BerechneBedarf(v, n);
    Haus w(original);
    const double W0 = w.Waermebilanz(n);
    basis.BerechneKosten(v, o);
    const double KH = o.AlteHeizung; // the old boiler must be renewed and stays
    const double KB = basis.m_aBedarf[1].Gesamtkosten - KH;
    const double A = original.Energiebezugsflaeche;

    struct Zeile {
        int id;
        double kosten, einsparung, reduktion;
        std::function<void(Haus&, int)> setze;
    };
    std::array<std::vector<Zeile>, 6> gruppen;
    SqlDatabase db;
    db.Open(datei);
    auto bewerte = [&](int g, int id, std::function<void(Haus&, int)> setze) {
        Haus c(basis);
        setze(c, v);
        const double b1 = c.BerechneBedarf(v, n);
        c.BerechneKosten(v, o);
        const double G = c.m_aBedarf[1].Gesamtkosten;
        Haus t(c);
        t.WendeVarianteAn(v);
        const double wt = t.Waermebilanz(n);
        gruppen[static_cast<std::size_t>(g)].push_back({id, G - KB - KH, B1 - b1, W0 - wt, setze});
    };
    XDBWandSanSet wand(&db);
    for (wand.Open(); !wand.IsEOF(); wand.MoveNext()) {
        const SanZeileOpaque z = wand.Zeile();
        bewerte(GruppeWand, z.ID, [z](Haus& h, int m) { h.m_aWand[0].SetzeSanierung(m, z); });
    }
    XDBDeckeSanSet decke(&db);
    for (decke.Open(); !decke.IsEOF(); decke.MoveNext()) {
        const SanZeileOpaque z = decke.Zeile();
        bewerte(GruppeDecke, z.ID, [z](Haus& h, int m) { h.m_aDecke[0].SetzeSanierung(m, z); });
    }
    XDBBodenSanSet boden(&db);
    for (boden.Open(); !boden.IsEOF(); boden.MoveNext()) {
        const SanZeileOpaque z = boden.Zeile();
        bewerte(GruppeBoden, z.ID, [z](Haus& h, int m) { h.m_aBoden[0].SetzeSanierung(m, z); });
    }
    XDBFensterSanSet fenster(&db);
    for (fenster.Open(); !fenster.IsEOF(); fenster.MoveNext()) {
        const SanZeileFenster z = fenster.Zeile();
        bewerte(GruppeFenster, z.FensterID, [z](Haus& h, int m) { h.m_aFenster[0].SetzeSanierung(m, z); });
    }
    for (auto& g : gruppen) // the no-measure entry of every present group
        g.push_back({-1, 0, 0, 0, [](Haus&, int) {}});
    std::vector<SanZeileHeizkessel> kessel;
    XDBHeizungSanSet k(&db);
    for (k.Open(); !k.IsEOF(); k.MoveNext())
        kessel.push_back(k.Zeile());

    const double L0 = Kessellast(original, o);
    const double lastfaktor = L0 / B0;
    std::vector<BruteErgebnis> alle;
    std::vector<const Zeile*> wahl(6);
    auto leer = [&](int g) { return gruppen[static_cast<std::size_t>(g)].size() == 1; };
    auto rekursion = [&](auto&& selbst, int g) -> void {
        if (g == 6) {
            BruteErgebnis r;
            double kosten = KB + KH, einsp = B0 - B1, red = 0, kostenOhneH = KB;
            for (int i = 0; i < 6; ++i) {
                const Zeile* z = wahl[static_cast<std::size_t>(i)];
                r.ids[static_cast<std::size_t>(i)] = z ? z->id : -1;
                if (z != nullptr) {
                    kosten += z->kosten;
                    kostenOhneH += z->kosten;
                    einsp += z->einsparung;
                    red += z->reduktion;
                }
            }
            r.ids[6] = -1;
            r.kosten = kosten;
            r.einsparung = einsp;
            r.reduktion = red;
            r.gewinn = A * o.Brennstoffpreis(original.m_aHeizung[0].Brennstoff) * einsp / (kosten * 0.001);
            alle.push_back(r);
            for (const SanZeileHeizkessel& z : kessel) {
                // Candidates of this test's rows all pass the power and fuel
                // test; the combination check decides.
                const double L = lastfaktor * (B0 - einsp);
                const double E = o.Einschaltdauer * z.LeistungBis * 3.6;
                if (!(L < z.LeistungBis && L != z.LeistungAb && W0 - red < E))
                    continue;
                Haus c(basis);
                for (int i = 0; i < 6; ++i)
                    if (wahl[static_cast<std::size_t>(i)] != nullptr)
                        wahl[static_cast<std::size_t>(i)]->setze(c, v);
                DHeizung& h = c.m_aHeizung[1];
                h.SetzeSanierung(z);
                const double kesselKosten = o.HeizkesselTauschen + z.Preis;
                h.Preis = kesselKosten;
                BruteErgebnis b = r;
                b.ids[6] = z.HeizungID;
                b.kessel = true;
                b.einsparung = B0 - c.BerechneBedarf(v, n);
                b.kosten = kostenOhneH + kesselKosten;
                b.gewinn = A * o.Brennstoffpreis(z.Brennstoff) * b.einsparung / (b.kosten * 0.001);
                alle.push_back(b);
            }
            return;
        }
        if (g == GruppeFlachdach || g == GruppeSteildach || leer(g)) {
            wahl[static_cast<std::size_t>(g)] = nullptr;
            selbst(selbst, g + 1);
            return;
        }
        for (const Zeile& z : gruppen[static_cast<std::size_t>(g)]) {
            wahl[static_cast<std::size_t>(g)] = z.id < 0 ? nullptr : &z;
            selbst(selbst, g + 1);
        }
    };
    rekursion(rekursion, 0);
    return alle;
}

TEST(Zahlen, SucheGegenBruteForce)
{
    Haus haus;
    BruteForceHaus(haus);
    DOptionen o = Optionen(0, 0, 300);
    const double last = Kessellast(haus, o);
    const std::string zeilen = OpakZeile("SanWand", 1, "w8", 0, 0, 1, 0.035 / 0.08, 0.08, 38) +
                               OpakZeile("SanWand", 2, "w16", 0, 0, 1, 0.035 / 0.16, 0.16, 52) +
                               OpakZeile("SanDecke", 1, "d12", 1, 0, 1, 0.035 / 0.12, 0.12, 25) +
                               OpakZeile("SanBoden", 1, "b6", 1, 0, 0, 0.035 / 0.06, 0.06, 24) +
                               OpakZeile("SanBoden", 2, "b10", 1, 0, 0, 0.035 / 0.1, 0.1, 33) +
                               FensterZeile(1, "f2", 1.1, 0.6, 1.3, 1, 320) +
                               FensterZeile(2, "f3", 0.7, 0.5, 0.9, 1, 450) +
                               KesselZeile(1, "k1", last * 0.9, last * 1.6, BrennstoffGas, 5200) +
                               KesselZeile(2, "k2", last * 0.8, last * 2.0, BrennstoffGas, 4100, 0.09) +
                               KesselZeile(3, "klein", last * 0.2, last * 0.5, BrennstoffGas, 3000);
    const auto datei = SanDatenbank("brute.db", zeilen);
    const std::vector<BruteErgebnis> erwartet = BruteForce(haus, o, datei);
    ASSERT_GT(erwartet.size(), 100u);

    for (const int kriterium : {0, 1, 2}) {
        o.Index = kriterium;
        o.Grenze = kriterium == 1 ? 9000 : (kriterium == 2 ? 150 : 0);
        auto ref = Suchlauf(haus, o, datei, ProgSan::Modus::Referenz);
        auto schnell = Suchlauf(haus, o, datei, ProgSan::Modus::Schnell);
        ErwarteGleich(*ref, *schnell, "Kriterium " + std::to_string(kriterium));

        // The brute force's accepted, distinct results by value.
        std::map<std::array<int, 7>, BruteErgebnis> brute;
        for (const BruteErgebnis& b : erwartet) {
            const bool zulaessig = kriterium == 0   ? true
                                   : kriterium == 1 ? b.kosten < o.Grenze
                                                    : ref->m_Bedarf0 - b.einsparung < o.Grenze;
            if (zulaessig)
                brute.emplace(b.ids, b);
        }
        ASSERT_EQ(ref->m_Ergebnisse.size(), brute.size()) << "Kriterium " << kriterium;
        double vorher = 0;
        for (std::size_t i = 0; i < ref->m_Ergebnisse.size(); ++i) {
            const SanErgebnis& r = ref->m_Ergebnisse[i];
            std::array<int, 7> ids{};
            for (int g = 0; g < 7; ++g) {
                const int n = ref->Gruppengroessen()[static_cast<std::size_t>(g)];
                ids[static_cast<std::size_t>(g)] = n == 0 ? -1 : ZeilenId(*ref, g, r.m_Kombination.m_anIndex[static_cast<std::size_t>(g)]);
            }
            const auto it = brute.find(ids);
            ASSERT_NE(it, brute.end()) << "Kriterium " << kriterium << " Ergebnis " << i;
            const BruteErgebnis& b = it->second;
            EXPECT_EQ(r.m_bHeizkessel != 0, b.kessel);
            EXPECT_NEAR(r.m_Kosten, b.kosten, 1e-9 * std::abs(b.kosten));
            EXPECT_NEAR(r.m_Einsparung, b.einsparung, 1e-9 * std::max(1.0, std::abs(b.einsparung)));
            EXPECT_NEAR(r.m_Reduktion, b.reduktion, 1e-6);
            EXPECT_NEAR(r.m_Gewinn, b.gewinn, 1e-9 * std::max(1.0, std::abs(b.gewinn)));
            // Best first.
            const double wert = kriterium == 0 ? r.m_Gewinn : kriterium == 1 ? r.m_Einsparung : -r.m_Kosten;
            if (i > 0) {
                EXPECT_LE(wert, vorher);
            }
            vorher = wert;
        }
        EXPECT_GT(ref->m_nKesselBestanden, 0u) << kriterium;

        // Adoption: each variant's Gesamtkosten is its result's cost, a
        // variant without boiler keeps the heating of a new variant.
        Haus ziel(haus);
        AntwortNotifier a;
        o.AnzahlVarianten = 12;
        const int neu = ref->UebernehmeBeste(ziel, a);
        EXPECT_GT(neu, 0);
        int v = 0;
        for (std::size_t i = 0; i < 12 && i < ref->m_Ergebnisse.size(); ++i) {
            const SanErgebnis& r = ref->m_Ergebnisse[i];
            if (!ref->HatMassnahme(r.m_Kombination))
                continue;
            ++v;
            const DBedarf& bedarf = ziel.m_aBedarf[static_cast<std::size_t>(v)];
            EXPECT_NEAR(bedarf.Gesamtkosten, r.m_Kosten, 1e-9 * std::abs(r.m_Kosten)) << "Variante " << v;
            const DHeizung& h = ziel.m_aHeizung[static_cast<std::size_t>(v)];
            if (r.m_bHeizkessel == 0) {
                EXPECT_TRUE(h.IstGleich(ziel.Variantenheizung(o)));
            } else {
                EXPECT_EQ(h.Preis, ref->Eintrag(GruppeHeizung, r.m_Kombination.m_anIndex[GruppeHeizung]).m_Kosten);
            }
        }
        EXPECT_EQ(v, neu);
        o.AnzahlVarianten = 300;
    }
}

TEST(Zahlen, BasisformelnUndKesselpruefung)
{
    Haus haus;
    BruteForceHaus(haus);
    DOptionen o = Optionen(0, 0, 5);
    ProgSan p(haus, o);
    StillerNotifier n;
    p.BerechneBasis(n);
    // The baseline from the model: B0 of the existing state, B1′ and the
    // costs of the automatic variant without measures.
    Haus h(haus);
    const int v = h.NeueVariante(false, o);
    EXPECT_EQ(p.m_Bedarf0, h.BerechneBedarf(0, n));
    h.m_aHeizung[static_cast<std::size_t>(v)] = h.Variantenheizung(o);
    EXPECT_EQ(p.m_Bedarf1, h.BerechneBedarf(v, n));
    h.BerechneKosten(v, o);
    EXPECT_EQ(p.m_KostenBauteile, 1800);
    EXPECT_EQ(p.m_KostenHeizung, o.AlteHeizung);
    EXPECT_EQ(p.m_KostenBauteile + p.m_KostenHeizung, h.m_aBedarf[1].Gesamtkosten);

    // The boiler check: the remaining demand times the load factor below the
    // boiler's upper power, and W0 − Σ reduction below the energy the boiler
    // can deliver.
    p.m_Lastfaktor = 0.1;
    SanErgebnis r;
    r.m_Einsparung = p.m_Bedarf0 - 100; // 100 kWh/m²a remain: L = 10 kW
    r.m_Reduktion = p.m_Bilanz0 - 1000;  // 1000 MJ remain
    XDBHeizungSanKandidat k;
    k.LeistungAb = 5;
    k.LeistungBis = 10.5;
    o.Einschaltdauer = 100; // E = 100 · 10.5 · 3.6 = 3780 MJ
    EXPECT_TRUE(p.PasstHeizkessel(r, k));
    k.LeistungBis = 10; // L not below
    EXPECT_FALSE(p.PasstHeizkessel(r, k));
    k.LeistungBis = 10.5;
    k.LeistungAb = 10; // L equal to the lower power (kept as written)
    EXPECT_FALSE(p.PasstHeizkessel(r, k));
    k.LeistungAb = 5;
    o.Einschaltdauer = 26; // E = 982.8 MJ < 1000
    EXPECT_FALSE(p.PasstHeizkessel(r, k));
    o.Einschaltdauer = 100;
    const double bedarf0 = p.m_Bedarf0;
    p.m_Bedarf0 = 0; // no demand: every boiler refused
    EXPECT_FALSE(p.PasstHeizkessel(r, k));
    p.m_Bedarf0 = bedarf0;
    p.m_Lastfaktor = std::nan("");
    EXPECT_FALSE(p.PasstHeizkessel(r, k));
}

} // namespace
} // namespace zeva::test
