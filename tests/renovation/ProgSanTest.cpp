// The optimiser: candidate lists, the search, ranking and adoption, the
// figures of the decided semantics against a brute force, both modes bit for
// bit, messages, and the time budget of the progress interface.
#include "SanierungsTestDaten.h"

#include "geometry/Projektdatei.h"
#include "model/DaempfbarerNotifier.h"
#include "model/Klimadaten.h"
#include "model/Modellklassen.h"
#include "model/RuntimeClass.h"
#include "model/Zahlentext.h"
#include "platform/SqlDatabase.h"
#include "renovation/Variantenrechnung.h"
#include "results/CReportXml.h"
#include "results/ReportTestHilfen.h"
#include "results/Sanierungsdetails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace zeva::test {
namespace {

// ---- helpers

int ZeilenId(const ProgSan& p, int g, int i)
{
    const auto ii = static_cast<std::size_t>(i);
    if (p.Eintrag(g, i).m_bKeineMassnahme != 0)
        return -1;
    switch (g) {
    case GruppeFlachdach: return p.m_Flachdach[ii].ID;
    case GruppeSteildach: return p.m_Steildach[ii].ID;
    case GruppeDecke: return p.m_Decke[ii].ID;
    case GruppeWand: return p.m_Wand[ii].ID;
    case GruppeBoden: return p.m_Boden[ii].ID;
    case GruppeFenster: return p.m_Fenster[ii].FensterID;
    default: return p.m_Heizung[ii].HeizungID;
    }
}

// Synthetic entries with the given values; the last is the no-measure one.
template <class Liste>
void FuelleListe(Liste& liste, const std::vector<double>& kosten, double einsparung = 1, double reduktion = 0)
{
    using K = std::remove_reference_t<decltype(liste[0])>;
    for (std::size_t i = 0; i < kosten.size(); ++i) {
        auto k = std::make_unique<K>();
        k->m_Kosten = kosten[i];
        k->m_Einsparung = einsparung * static_cast<double>(i + 1);
        k->m_Reduktion = reduktion;
        liste.Anhaengen(std::move(k));
    }
    auto keine = std::make_unique<K>();
    keine->m_bKeineMassnahme = 1;
    liste.Anhaengen(std::move(keine));
}

// Every figure of two candidate lists and result lists compared with ==.
void ErwarteGleich(const ProgSan& a, const ProgSan& b, const std::string& fall)
{
    ASSERT_EQ(a.Gruppengroessen(), b.Gruppengroessen()) << fall;
    const auto n = a.Gruppengroessen();
    for (int g = 0; g < AnzahlSanierungsgruppen; ++g) {
        for (int i = 0; i < n[static_cast<std::size_t>(g)]; ++i) {
            const SanKandidatenwerte& x = a.Eintrag(g, i);
            const SanKandidatenwerte& y = b.Eintrag(g, i);
            EXPECT_EQ(ZeilenId(a, g, i), ZeilenId(b, g, i)) << fall << " Gruppe " << g << " Eintrag " << i;
            EXPECT_EQ(x.m_bKeineMassnahme, y.m_bKeineMassnahme) << fall;
            EXPECT_EQ(x.m_Kosten, y.m_Kosten) << fall << " Gruppe " << g << " Eintrag " << i;
            EXPECT_EQ(x.m_Einsparung, y.m_Einsparung) << fall << " Gruppe " << g << " Eintrag " << i;
            EXPECT_EQ(x.m_Gewinn, y.m_Gewinn) << fall << " Gruppe " << g << " Eintrag " << i;
            EXPECT_EQ(x.m_Reduktion, y.m_Reduktion) << fall << " Gruppe " << g << " Eintrag " << i;
        }
    }
    ASSERT_EQ(a.m_Ergebnisse.size(), b.m_Ergebnisse.size()) << fall;
    for (std::size_t i = 0; i < a.m_Ergebnisse.size(); ++i) {
        const SanErgebnis& x = a.m_Ergebnisse[i];
        const SanErgebnis& y = b.m_Ergebnisse[i];
        EXPECT_EQ(x.m_Kombination.m_anIndex, y.m_Kombination.m_anIndex) << fall << " Ergebnis " << i;
        EXPECT_EQ(x.m_bHeizkessel, y.m_bHeizkessel) << fall << " Ergebnis " << i;
        EXPECT_EQ(x.m_Kosten, y.m_Kosten) << fall << " Ergebnis " << i;
        EXPECT_EQ(x.m_Einsparung, y.m_Einsparung) << fall << " Ergebnis " << i;
        EXPECT_EQ(x.m_Gewinn, y.m_Gewinn) << fall << " Ergebnis " << i;
        EXPECT_EQ(x.m_Reduktion, y.m_Reduktion) << fall << " Ergebnis " << i;
    }
    EXPECT_EQ(a.m_BestwertText, b.m_BestwertText) << fall;
    EXPECT_EQ(a.m_nBestwertWechsel, b.m_nBestwertWechsel) << fall;
    EXPECT_EQ(a.m_nKesselBestanden, b.m_nKesselBestanden) << fall;
}

// A run of one mode; the optimiser stays for the comparison.
std::unique_ptr<ProgSan> Lauf(const Haus& h, const DOptionen& o, const std::filesystem::path& db, ProgSan::Modus modus,
                              std::uint64_t hoechstens = 0)
{
    auto p = std::make_unique<ProgSan>(h, o);
    p->SetzeModus(modus);
    p->SetzeDatenbankdatei(db);
    p->m_nHoechstens = hoechstens;
    AntwortNotifier anzeige;
    p->Optimiere(anzeige);
    return p;
}

// The search alone, without the exact figures of the results the whole run
// computes after it: what the search itself found.
std::unique_ptr<ProgSan> Suchlauf(const Haus& h, const DOptionen& o, const std::filesystem::path& db,
                                  ProgSan::Modus modus)
{
    auto p = std::make_unique<ProgSan>(h, o);
    p->SetzeModus(modus);
    p->SetzeDatenbankdatei(db);
    AntwortNotifier anzeige;
    StillerNotifier modell;
    p->BerechneBasis(modell);
    EXPECT_EQ(p->OeffneDatenbank(anzeige, modell), 1);
    p->Suche(modell);
    return p;
}

// The boiler load of the existing state, as the optimiser computes it.
double Kessellast(const Haus& h, const DOptionen& o)
{
    ProgSan p(h, o);
    StillerNotifier n;
    p.BerechneBasis(n);
    return p.m_Last0;
}

// ---- candidates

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

// ---- proposals that read the same

// Two walls that save the same as the variant's calculation page shows it,
// to three digits, the one at 44,27 EUR/m² (4427 EUR) a hair more than the
// one at 41,69 EUR/m² (4169 EUR); their U-values read 0,250 and 0,251, so
// both are proposals. Under criterion 1 the one that saves more comes
// first, as the pages that show the saving to two decimals order them, and
// the first variant adopted is that one.
TEST(Reihenfolge, DieGroessereEinsparungZuerstAuchWennDieSeiteGleichZeigt)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    const auto datei = SanDatenbank("gleich_gezeigt.db",
                                    OpakZeile("SanWand", 1, "Zellulose 18", 0, 0, 1, 0.3333, 0.18, 44.27) +
                                        OpakZeile("SanWand", 2, "Zellulose 14", 0, 0, 1, 0.3345, 0.14, 41.69));
    const DOptionen o = Optionen(1, 100000, 2);
    for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
        SCOPED_TRACE(modus == ProgSan::Modus::Referenz ? "Referenz" : "Schnell");
        auto p = Lauf(haus, o, datei, modus);
        ASSERT_EQ(p->m_Ergebnisse.size(), 3u);
        const SanErgebnis& erstes = p->m_Ergebnisse[0];
        const SanErgebnis& zweites = p->m_Ergebnisse[1];
        EXPECT_EQ(ZeilenId(*p, GruppeWand, erstes.m_Kombination.m_anIndex[GruppeWand]), 1);
        EXPECT_EQ(ZeilenId(*p, GruppeWand, zweites.m_Kombination.m_anIndex[GruppeWand]), 2);
        EXPECT_DOUBLE_EQ(erstes.m_Kosten - zweites.m_Kosten, 258);
        // The case: the dearer saves more, the calculation page shows the
        // same.
        EXPECT_GT(erstes.m_Einsparung, zweites.m_Einsparung);
        EXPECT_EQ(Berechnungstext(zweites.m_Einsparung), Berechnungstext(erstes.m_Einsparung));
        EXPECT_EQ(Berechnungstext(p->m_Bedarf0 - zweites.m_Einsparung),
                  Berechnungstext(p->m_Bedarf0 - erstes.m_Einsparung));

        Haus ziel(haus);
        AntwortNotifier a;
        ASSERT_EQ(p->UebernehmeBeste(ziel, a), 2);
        EXPECT_EQ(ziel.m_aWand[0].m_aSan[1].Name, "Zellulose 18");
        EXPECT_EQ(ziel.m_aWand[0].m_aSan[2].Name, "Zellulose 14");
        EXPECT_GT(ziel.m_aBedarf[2].Brennstoffenergiebedarf, ziel.m_aBedarf[1].Brennstoffenergiebedarf);
    }
}

// ---- components that lose no heat

// A party wall against the heated neighbour (60 m², first in the wall list,
// renovation flags off) and a ceiling under a heated room lose nothing in
// any method. Under every criterion no proposal puts a measure on them or
// charges for them: each proposal and each adopted variant costs the prices
// of the measures on the components that lose heat, the outer wall (100 m²
// × 42,25 EUR = 4225 EUR) and the ceiling under the attic (50 m² × 25 EUR =
// 1250 EUR). The cost limit of 5000 EUR admits the outer wall alone, which
// with the party wall would cost 6760 EUR.
TEST(Trennwand, KeineMassnahmeUndKeineKostenGegenBeheizteRaeume)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    DWand trennwand = Opak<DWand>(60, 1.2, 1); // "beheizt"
    trennwand.SanbarInnen = trennwand.SanbarZwischen = trennwand.SanbarAussen = 0;
    haus.m_aWand.InsertAt(0, trennwand);
    haus.m_aDecke.InsertAt(0, Opak<DDecke>(30, 0.9, 0)); // "beheizt"
    const std::string zeilen = OpakZeile("SanWand", 1, "EPS 8", 0, 0, 1, 0.035 / 0.08, 0.08, 42.25) +
                               OpakZeile("SanDecke", 1, "Decke 12", 1, 0, 1, 0.035 / 0.12, 0.12, 25);
    const auto datei = SanDatenbank("trennwand.db", zeilen);

    // The measures of state n on the four components and the cost they
    // must come to.
    auto pruefe = [](const Haus& h, int n, double kosten, bool& wandSaniert, const std::string& wo) {
        const auto in = static_cast<std::size_t>(n);
        EXPECT_TRUE(h.m_aWand[0].m_aSan[in].IstLeer()) << wo;
        EXPECT_TRUE(h.m_aDecke[0].m_aSan[in].IstLeer()) << wo;
        const bool wand = !h.m_aWand[1].m_aSan[in].IstLeer();
        const bool decke = !h.m_aDecke[1].m_aSan[in].IstLeer();
        wandSaniert = wandSaniert || wand;
        EXPECT_EQ(kosten, (wand ? 100 * 42.25 : 0.0) + (decke ? 50 * 25.0 : 0.0)) << wo;
    };
    struct Fall {
        int kriterium;
        double grenze;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 5000}, Fall{2, 1000}}) {
        for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
            const std::string fall = "Kriterium " + std::to_string(f.kriterium) +
                                     (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell");
            const DOptionen o = Optionen(f.kriterium, f.grenze, 5);
            auto p = Lauf(haus, o, datei, modus);
            ASSERT_FALSE(p->m_Ergebnisse.empty()) << fall;
            bool wandVorgeschlagen = false;
            StillerNotifier still;
            for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i) {
                const SanErgebnis& r = p->m_Ergebnisse[i];
                Haus h(p->m_Haus);
                p->WendeKombinationAn(h, 1, r, still);
                pruefe(h, 1, r.m_Kosten, wandVorgeschlagen, fall + " Ergebnis " + std::to_string(i));
            }
            EXPECT_TRUE(wandVorgeschlagen) << fall;

            Haus ziel(haus);
            AntwortNotifier n;
            ASSERT_GT(p->UebernehmeBeste(ziel, n), 0) << fall;
            bool wandSaniert = false;
            for (int v = 1; v <= ziel.Varianten; ++v)
                pruefe(ziel, v, ziel.m_aBedarf[static_cast<std::size_t>(v)].Gesamtkosten, wandSaniert,
                       fall + " Variante " + std::to_string(v));
            EXPECT_TRUE(wandSaniert) << fall;
        }
    }
}

// ---- where a component may be renovated

// Runs the optimiser on the house under each criterion in both modes and
// hands every proposal, made variant 1 of a copy of the optimiser's house,
// to `vorschlag`; `lauf` is called once each run is looked at.
template <class V, class E>
void JederVorschlag(const Haus& haus, const std::filesystem::path& datei, int anzahl, V vorschlag, E lauf)
{
    struct Fall {
        int kriterium;
        double grenze;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 100000}, Fall{2, 1000}}) {
        for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
            SCOPED_TRACE("Kriterium " + std::to_string(f.kriterium) +
                         (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell"));
            const DOptionen o = Optionen(f.kriterium, f.grenze, anzahl);
            auto p = Lauf(haus, o, datei, modus);
            ASSERT_FALSE(p->m_Ergebnisse.empty());
            StillerNotifier still;
            for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i) {
                SCOPED_TRACE("Ergebnis " + std::to_string(i));
                Haus h(p->m_Haus);
                p->WendeKombinationAn(h, 1, p->m_Ergebnisse[i], still);
                vorschlag(h);
            }
            lauf();
        }
    }
}


// Four outer walls of 40 m², each with other renovation limits: outside
// only (first in the list), inside only, both, none. The data base offers
// two outside systems, an inside insulation that is better and cheaper than
// both, and a core fill that no wall allows. Under every criterion and in
// both modes no proposal puts a measure onto a wall whose limits do not
// allow its place, and the best proposal with a wall measure puts the
// inside insulation onto the walls that allow inside work and nothing onto
// the outside-only wall.
TEST(Platzierung, JedeMassnahmeNurWoDasBauteilSieErlaubt)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    haus.m_aWand.RemoveAll();
    struct Grenzen {
        std::int32_t innen, aussen;
    };
    const std::vector<Grenzen> waende = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
    for (const Grenzen& g : waende) {
        DWand w = Opak<DWand>(40, 1.2, 0);
        w.SanbarInnen = g.innen;
        w.SanbarAussen = g.aussen;
        w.SanbarZwischen = 0;
        haus.m_aWand.Add(w);
    }
    const std::string zeilen = OpakZeile("SanWand", 1, "WDVS EPS 8 cm", 0, 0, 1, 0.035 / 0.08, 0.08, 60) +
                               OpakZeile("SanWand", 2, "WDVS EPS 12 cm", 0, 0, 1, 0.035 / 0.12, 0.12, 70) +
                               OpakZeile("SanWand", 3, "Innendämmung 10 cm", 1, 0, 0, 0.2, 0.1, 20) +
                               OpakZeile("SanWand", 4, "Kerndämmung 6 cm", 0, 1, 0, 0.6, 0.06, 10);
    const auto datei = SanDatenbank("platzierung.db", zeilen);

    struct Fall {
        int kriterium;
        double grenze;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 5000}, Fall{2, 1e6}}) {
        for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
            const std::string fall = "Kriterium " + std::to_string(f.kriterium) +
                                     (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell");
            const DOptionen o = Optionen(f.kriterium, f.grenze, 5);
            auto p = Lauf(haus, o, datei, modus);
            ASSERT_FALSE(p->m_Ergebnisse.empty()) << fall;
            StillerNotifier still;
            bool besterMitWand = false;
            for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i) {
                Haus h(p->m_Haus);
                p->WendeKombinationAn(h, 1, p->m_Ergebnisse[i], still);
                std::vector<std::string> namen;
                for (std::size_t w = 0; w < waende.size(); ++w) {
                    const DSBauteilOpaque& m = h.m_aWand[w].m_aSan[1];
                    namen.push_back(m.Name);
                    if (m.IstLeer())
                        continue;
                    const std::string wo = fall + " Ergebnis " + std::to_string(i) + " Wand " + std::to_string(w);
                    EXPECT_NE(m.Verwendung, DSBauteilOpaque::Zwischen) << wo;
                    if (m.Verwendung == DSBauteilOpaque::Innen) {
                        EXPECT_EQ(waende[w].innen, 1) << wo << " " << m.Name;
                    }
                    if (m.Verwendung == DSBauteilOpaque::Aussen) {
                        EXPECT_EQ(waende[w].aussen, 1) << wo << " " << m.Name;
                    }
                }
                const bool mitWand = std::any_of(namen.begin(), namen.end(), [](const auto& n) { return !n.empty(); });
                if (mitWand && !besterMitWand) {
                    besterMitWand = true;
                    EXPECT_EQ(namen, (std::vector<std::string>{"", "Innendämmung 10 cm", "Innendämmung 10 cm", ""}))
                        << fall;
                }
            }
            EXPECT_TRUE(besterMitWand) << fall;
        }
    }
}

// ---- flat roofs of both kinds and floors on the ground

// The row of a flat-roof measure as the test's data base holds it.
struct Dachzeile {
    int id;
    const char* name;
    int warmdach, innen, zwischen, aussen;
    double k, d, zusatz, sowieso;

    std::string Sql() const
    {
        return OpakZeile("SanFlachdach", id, name, innen, zwischen, aussen, k, d, zusatz, sowieso, 40, warmdach);
    }
    SanZeileFlachdach Zeile() const
    {
        SanZeileFlachdach z;
        z.ID = id;
        z.Name = name;
        z.Warmdach = warmdach;
        z.Innen = innen;
        z.Zwischen = zwischen;
        z.Aussen = aussen;
        z.kWert = k;
        z.Dicke = d;
        z.Zusatzkosten = zusatz;
        z.Sowiesokosten = sowieso;
        z.Lebensdauer = 40;
        z.KEA = 10 * d;
        z.CO2 = 3 * d;
        return z;
    }
};

// A cold flat roof: a deck over beams with a ventilated air layer between
// them.
DFlachdach Kaltdach(double flaeche, double u)
{
    DFlachdach dach = Opak<DFlachdach>(flaeche, u);
    dach.Warmdach = 0;
    DSchicht luft;
    luft.Name = DSchicht::NameLuftschicht;
    luft.Dicke = 0.16;
    dach.m_Schichtaufbau.Add(luft);
    return dach;
}

// A warm flat roof of 40 m² and a cold one of 60 m², in both orders. The
// data base offers two warm-roof measures on top of the seal and two
// cold-roof ones, a fill of the beam space and an insulation from below. On
// a cold roof what lies outside the ventilated layer adds nothing: a
// warm-roof measure never goes there, nor a cold-roof one onto the warm
// roof. Under every criterion and in both modes the proposals are the
// choices of a measure of its kind (or none) for each roof, worked out
// straight from the model, in the order of their variants' figures: each
// kind gets its measures where they are best, both kinds in one proposal
// where that is best, and each adopted variant is its proposal.
TEST(Flachdaecher, JedeDachartNurIhreMassnahmenUndDieBestenZuerst)
{
    const std::vector<Dachzeile> warm = {
        {1, "Warmdach aufdoppeln, EPS 12 cm", 1, 0, 0, 1, 0.2867, 0.13, 38, 50},
        {2, "Warmdach aufdoppeln, EPS 20 cm", 1, 0, 0, 1, 0.1732, 0.21, 50, 50},
    };
    const std::vector<Dachzeile> kalt = {
        {3, "Kaltdach ausblasen, Zellulose 14 cm", 0, 0, 1, 0, 0.2857, 0.14, 23.4, 0},
        {4, "Kaltdach unterseitig, MW 6 cm", 0, 1, 0, 0, 0.5668, 0.0725, 49, 15},
    };
    std::string zeilen;
    for (const Dachzeile& z : warm)
        zeilen += z.Sql();
    for (const Dachzeile& z : kalt)
        zeilen += z.Sql();
    const auto datei = SanDatenbank("dacharten.db", zeilen);

    for (const bool warmZuerst : {true, false}) {
        Haus haus;
        ReferenzHausMitKessel(haus);
        const DFlachdach warmdach = Opak<DFlachdach>(40, 0.9);
        const DFlachdach kaltdach = Kaltdach(60, 0.8);
        haus.m_aFlachdach.Add(warmZuerst ? warmdach : kaltdach);
        haus.m_aFlachdach.Add(warmZuerst ? kaltdach : warmdach);
        const std::size_t iWarm = warmZuerst ? 0 : 1;
        const std::size_t iKalt = 1 - iWarm;
        StillerNotifier still;
        const double b0 = Haus(haus).BerechneBedarf(0, still);

        // Every choice per roof, straight from the model.
        struct Vorschlag {
            std::string warm, kalt;
            double einsparung = 0, kosten = 0, gewinn = 0;
        };
        auto rechne = [&](const DOptionen& o, const Dachzeile* w, const Dachzeile* k) {
            Haus h(haus);
            const int v = h.NeueVariante(false, o);
            if (w != nullptr)
                h.m_aFlachdach[iWarm].SetzeSanierung(v, w->Zeile());
            if (k != nullptr)
                h.m_aFlachdach[iKalt].SetzeSanierung(v, k->Zeile());
            h.BerechneNormwaermebedarf(v, still);
            const double bv = h.BerechneBedarf(v, still);
            h.BerechneKosten(v, o);
            Vorschlag s{w != nullptr ? w->name : "", k != nullptr ? k->name : ""};
            s.einsparung = b0 - bv;
            s.kosten = h.m_aBedarf[static_cast<std::size_t>(v)].Gesamtkosten;
            s.gewinn = h.Energiebezugsflaeche * o.Brennstoffpreis(h.m_aHeizung[0].Brennstoff) * s.einsparung /
                       (s.kosten * 0.001);
            return s;
        };
        auto alle = [&](const DOptionen& o) {
            std::vector<Vorschlag> v;
            for (int wi = -1; wi < static_cast<int>(warm.size()); ++wi)
                for (int ki = -1; ki < static_cast<int>(kalt.size()); ++ki)
                    if (wi >= 0 || ki >= 0)
                        v.push_back(rechne(o, wi < 0 ? nullptr : &warm[static_cast<std::size_t>(wi)],
                                           ki < 0 ? nullptr : &kalt[static_cast<std::size_t>(ki)]));
            return v;
        };
        // The limits: criterion 1 admits what costs below 5000 EUR, criterion
        // 2 what leaves less than the middle of the remaining demands.
        std::vector<double> rest;
        for (const Vorschlag& s : alle(Optionen(0, 0)))
            rest.push_back(b0 - s.einsparung);
        std::sort(rest.begin(), rest.end());
        const double grenze2 = (rest[rest.size() / 2 - 1] + rest[rest.size() / 2]) / 2;

        struct Fall {
            int kriterium;
            double grenze;
        };
        for (const Fall& f : {Fall{0, 0}, Fall{1, 5000}, Fall{2, grenze2}}) {
            const DOptionen o = Optionen(f.kriterium, f.grenze, 8);
            std::vector<Vorschlag> erwartet;
            for (const Vorschlag& s : alle(o)) {
                const bool zulaessig = f.kriterium == 0   ? true
                                       : f.kriterium == 1 ? s.kosten < f.grenze
                                                          : b0 - s.einsparung < f.grenze;
                if (zulaessig)
                    erwartet.push_back(s);
            }
            auto wert = [&](const Vorschlag& s) {
                return f.kriterium == 0 ? s.gewinn : f.kriterium == 1 ? s.einsparung : -s.kosten;
            };
            std::stable_sort(erwartet.begin(), erwartet.end(), [&](const Vorschlag& a, const Vorschlag& b) {
                return wert(a) > wert(b) || (wert(a) == wert(b) && a.kosten < b.kosten);
            });
            // The case: some proposals are refused by the limit, and the best
            // puts a measure on both roofs.
            ASSERT_GT(erwartet.size(), 2u);
            ASSERT_LT(erwartet.size(), 8u + (f.kriterium == 0 ? 1u : 0u));

            for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
                const std::string fall = std::string(warmZuerst ? "Warmdach zuerst" : "Kaltdach zuerst") +
                                         ", Kriterium " + std::to_string(f.kriterium) +
                                         (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell");
                SCOPED_TRACE(fall);
                auto p = Lauf(haus, o, datei, modus);
                std::vector<Vorschlag> gefunden;
                for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i) {
                    const SanErgebnis& r = p->m_Ergebnisse[i];
                    if (!p->HatMassnahme(r.m_Kombination))
                        continue;
                    Haus h(p->m_Haus);
                    p->WendeKombinationAn(h, 1, r, still);
                    Vorschlag s{h.m_aFlachdach[iWarm].m_aSan[1].Name, h.m_aFlachdach[iKalt].m_aSan[1].Name,
                                r.m_Einsparung, r.m_Kosten, r.m_Gewinn};
                    gefunden.push_back(s);
                    // Each roof carries a measure of its kind or none.
                    EXPECT_TRUE(s.warm.empty() || s.warm.rfind("Warmdach", 0) == 0) << "Ergebnis " << i << ": " << s.warm;
                    EXPECT_TRUE(s.kalt.empty() || s.kalt.rfind("Kaltdach", 0) == 0) << "Ergebnis " << i << ": " << s.kalt;
                }
                ASSERT_EQ(gefunden.size(), erwartet.size());
                for (std::size_t i = 0; i < gefunden.size(); ++i) {
                    EXPECT_EQ(gefunden[i].warm, erwartet[i].warm) << "Vorschlag " << i;
                    EXPECT_EQ(gefunden[i].kalt, erwartet[i].kalt) << "Vorschlag " << i;
                    EXPECT_NEAR(gefunden[i].einsparung, erwartet[i].einsparung, 1e-9 * erwartet[i].einsparung)
                        << "Vorschlag " << i;
                    EXPECT_NEAR(gefunden[i].kosten, erwartet[i].kosten, 1e-9 * erwartet[i].kosten)
                        << "Vorschlag " << i;
                }

                Haus ziel(haus);
                AntwortNotifier a;
                const int neu = p->UebernehmeBeste(ziel, a);
                ASSERT_EQ(neu, static_cast<int>(erwartet.size()));
                for (int v = 1; v <= neu; ++v) {
                    const auto iv = static_cast<std::size_t>(v);
                    EXPECT_EQ(ziel.m_aFlachdach[iWarm].m_aSan[iv].Name, erwartet[iv - 1].warm) << "Variante " << v;
                    EXPECT_EQ(ziel.m_aFlachdach[iKalt].m_aSan[iv].Name, erwartet[iv - 1].kalt) << "Variante " << v;
                }
            }
        }
    }
}

// A floor on the ground takes no insulation from below, whatever its
// renovation limits say: there is no cellar to work from. Beside the floor
// over the unheated cellar (50 m²) lies one on the ground (40 m²) whose
// limits allow outside work all the same. Under every criterion and in both
// modes no proposal puts the insulation from below onto it, while the floor
// over the cellar gets it; and where every floor lies on the ground, the
// insulation from below is no candidate at all.
TEST(Platzierung, KeinBodenAufDemErdreichVonUnten)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    haus.m_aBoden[0].SanbarAussen = 1;
    DBoden erdreich = Opak<DBoden>(40, 1.3, 2);
    erdreich.SanbarInnen = 1;
    erdreich.SanbarAussen = 1;
    haus.m_aBoden.Add(erdreich);
    const std::string zeilen =
        OpakZeile("SanBoden", 1, "Kellerdecke unterseitig, MW 10 cm", 0, 0, 1, 0.35, 0.1, 43.25) +
        OpakZeile("SanBoden", 2, "Dämmung unter Estrich, EPS 6 cm", 1, 0, 0, 0.5726, 0.105, 17.2, 45);
    const auto datei = SanDatenbank("erdreich.db", zeilen);

    bool kellerVonUnten = false;
    JederVorschlag(
        haus, datei, 5,
        [&](const Haus& h) {
            const DSBoden& aufErdreich = h.m_aBoden[1].m_aSan[1];
            EXPECT_NE(aufErdreich.Name, "Kellerdecke unterseitig, MW 10 cm");
            EXPECT_NE(aufErdreich.Verwendung, DSBauteilOpaque::Aussen);
            kellerVonUnten = kellerVonUnten || h.m_aBoden[0].m_aSan[1].Verwendung == DSBauteilOpaque::Aussen;
        },
        [&] {
            EXPECT_TRUE(kellerVonUnten);
            kellerVonUnten = false;
        });

    haus.m_aBoden.RemoveAt(0);
    const DOptionen o = Optionen(0, 0, 5);
    auto p = Lauf(haus, o, datei, ProgSan::Modus::Schnell);
    for (std::size_t i = 0; i < p->m_Boden.size(); ++i)
        EXPECT_NE(ZeilenId(*p, GruppeBoden, static_cast<int>(i)), 1) << "Eintrag " << i;
    EXPECT_EQ(p->m_Boden.size(), 2u); // the screed insulation and no measure
}

// An end-of-terrace house: a facade wall, a party wall against the heated
// neighbour and a basement wall against the ground, all three with limits
// that allow outside work. The data base offers a render system and a
// perimeter insulation (marked for the ground). Under every criterion and in
// both modes no proposal puts the render system onto the basement wall or
// anything onto the party wall, and the perimeter insulation goes onto the
// basement wall only; the rule says why of each wall left out.
TEST(Platzierung, NichtsAufDieTrennwandUndAnsErdreichNurPerimeterdaemmung)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    haus.m_aWand.RemoveAll();
    for (const int zone : {0, 1, 2}) {
        DWand w = Opak<DWand>(40, 1.2, zone);
        w.SanbarInnen = w.SanbarZwischen = 0;
        w.SanbarAussen = 1;
        haus.m_aWand.Add(w);
    }
    const std::string zeilen = OpakZeile("SanWand", 1, "WDVS EPS 8 cm", 0, 0, 1, 0.035 / 0.08, 0.08, 42.25, 77.11) +
                               OpakZeile("SanWand", 2, "Perimeterdämmung XPS 10 cm", 0, 0, 1, 0.35, 0.1, 50, 40) +
                               "UPDATE [SanWand] SET [Kategorie] = " + std::to_string(KategorieErdreich) +
                               " WHERE [ID] = 2;\n";
    const auto datei = SanDatenbank("angrenzung.db", zeilen);

    bool fassade = false;
    bool perimeter = false;
    JederVorschlag(
        haus, datei, 8,
        [&](const Haus& h) {
            const std::string aussen = h.m_aWand[0].m_aSan[1].Name;
            const std::string keller = h.m_aWand[2].m_aSan[1].Name;
            EXPECT_NE(aussen, "Perimeterdämmung XPS 10 cm");
            EXPECT_TRUE(h.m_aWand[1].m_aSan[1].IstLeer());
            EXPECT_NE(keller, "WDVS EPS 8 cm");
            fassade = fassade || aussen == "WDVS EPS 8 cm";
            perimeter = perimeter || keller == "Perimeterdämmung XPS 10 cm";
        },
        [&] {
            EXPECT_TRUE(fassade);
            EXPECT_TRUE(perimeter);
            fassade = perimeter = false;
        });

    // Why each wall was left out of a proposal.
    const DOptionen o = Optionen(0, 0, 8);
    auto p = Lauf(haus, o, datei, ProgSan::Modus::Schnell);
    for (std::size_t i = 0; i < p->m_Wand.size(); ++i) {
        if (p->m_Wand[i].m_bKeineMassnahme != 0)
            continue;
        const SanZeileOpaque z = p->m_Wand[i].Zeile();
        const bool erdreich = z.ID == 2;
        EXPECT_EQ(haus.m_aWand[1].OrtDerMassnahme(z).Hindernis, Massnahmenhindernis::Nachbargebaeude);
        EXPECT_EQ(haus.m_aWand[erdreich ? 0 : 2].OrtDerMassnahme(z).Hindernis,
                  erdreich ? Massnahmenhindernis::Perimeterdaemmung : Massnahmenhindernis::KeinePerimeterdaemmung);
    }
}

// ---- the figures of a proposal

// Each candidate is priced on the components it lies on. An outside
// insulation at 70 EUR/m² that only the small wall (20 m²) allows costs
// 1400 EUR there; on the whole group, with the large wall (100 m²) whose
// limits allow no work, it would cost 8400 EUR and the cost limit of 5000
// EUR would refuse it. Under every criterion it is proposed, and each
// proposal's saving and cost are those of the variant made from it.
TEST(Kosten, JedeMassnahmeNurAufIhrenBauteilenBezahlt)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    haus.m_aWand[0].SanbarInnen = haus.m_aWand[0].SanbarZwischen = haus.m_aWand[0].SanbarAussen = 0;
    DWand klein = Opak<DWand>(20, 1.2, 0);
    klein.SanbarInnen = 0;
    klein.SanbarAussen = 1;
    haus.m_aWand.Add(klein);
    const auto datei =
        SanDatenbank("kleine_wand.db", OpakZeile("SanWand", 1, "WDVS EPS 12 cm", 0, 0, 1, 0.2917, 0.12, 70, 90));
    StillerNotifier still;
    const double b0 = Haus(haus).BerechneBedarf(0, still);

    struct Fall {
        int kriterium;
        double grenze;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 5000}, Fall{2, b0}}) {
        for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
            SCOPED_TRACE("Kriterium " + std::to_string(f.kriterium) +
                         (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell"));
            const DOptionen o = Optionen(f.kriterium, f.grenze, 5);
            auto p = Lauf(haus, o, datei, modus);
            Haus ziel(haus);
            AntwortNotifier a;
            ASSERT_EQ(p->UebernehmeBeste(ziel, a), 1);
            const SanErgebnis& r = p->m_Ergebnisse[0];
            ASSERT_TRUE(p->HatMassnahme(r.m_Kombination));
            EXPECT_EQ(ziel.m_aWand[1].m_aSan[1].Name, "WDVS EPS 12 cm");
            EXPECT_TRUE(ziel.m_aWand[0].m_aSan[1].IstLeer());
            const DBedarf& b = ziel.m_aBedarf[1];
            EXPECT_DOUBLE_EQ(r.m_Kosten, 1400);
            EXPECT_DOUBLE_EQ(b.Gesamtkosten, r.m_Kosten);
            EXPECT_NEAR(r.m_Einsparung, b0 - b.Brennstoffenergiebedarf, 1e-9 * r.m_Einsparung);
        }
    }
}

// Two new windows with the same glass and frame, so the same U-value, and
// different g-values: the one that lets in more sun saves more and costs
// a little more. They are two proposals, not one proposal twice, under
// every criterion: two variants asked for give both.
TEST(Zwillinge, GleicherUWertAndererGWertSindZweiVorschlaege)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    const std::string zeilen = FensterZeile(1, "3-fach, g 50 %", 0.7, 0.5, 1.0, 1, 400) +
                               FensterZeile(2, "3-fach, g 60 %", 0.7, 0.6, 1.0, 1, 420);
    const auto datei = SanDatenbank("g_werte.db", zeilen);
    StillerNotifier still;
    const double b0 = Haus(haus).BerechneBedarf(0, still);

    struct Fall {
        int kriterium;
        double grenze;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 100000}, Fall{2, b0}}) {
        for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
            SCOPED_TRACE("Kriterium " + std::to_string(f.kriterium) +
                         (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell"));
            const DOptionen o = Optionen(f.kriterium, f.grenze, 2);
            auto p = Lauf(haus, o, datei, modus);
            ASSERT_EQ(p->m_Fenster.size(), 3u) << "both windows are candidates";
            Haus ziel(haus);
            AntwortNotifier a;
            ASSERT_EQ(p->UebernehmeBeste(ziel, a), 2);
            std::vector<std::string> namen{ziel.m_aFenster[0].m_aSan[1].Name, ziel.m_aFenster[0].m_aSan[2].Name};
            std::sort(namen.begin(), namen.end());
            EXPECT_EQ(namen, (std::vector<std::string>{"3-fach, g 50 %", "3-fach, g 60 %"}));
        }
    }
}

// ---- twins

// A pitched roof whose rafters leave a 16 cm cavity: cellulose blown in as
// 14 cm or as 18 cm fills the same cavity with the same material, so the
// roof gets the same U-value, the house the same demand and saving, and the
// 18 cm costs more. It is no proposal under any criterion: two proposals
// asked for give the 14 cm fill and the insulation under the rafters, the
// next one.
TEST(Zwillinge, KuerzereUndDickereFuellungInDerselbenTiefeSindEinVorschlag)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    DSteildach dach = Opak<DSteildach>(80, 0.9);
    DSchicht luft;
    luft.Name = DSchicht::NameLuftschicht;
    luft.Dicke = 0.16;
    dach.m_Schichtaufbau.Add(luft);
    haus.m_aSteildach.Add(dach);
    const std::string zeilen =
        OpakZeile("SanSteildach", 1, "Sparrenfeld ausblasen, Zellulose 14 cm", 0, 1, 0, 0.2857, 0.14, 30) +
        OpakZeile("SanSteildach", 2, "Sparrenfeld ausblasen, Zellulose 18 cm", 0, 1, 0, 0.2222, 0.18, 32.3) +
        OpakZeile("SanSteildach", 3, "Untersparrendämmung 6 cm", 1, 0, 0, 0.035 / 0.06, 0.06, 40);
    const auto datei = SanDatenbank("zwillinge.db", zeilen);
    StillerNotifier still;
    const double b0 = Haus(haus).BerechneBedarf(0, still);

    struct Fall {
        int kriterium;
        double grenze;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 1e6}, Fall{2, b0 - 1}}) {
        for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
            const std::string fall = "Kriterium " + std::to_string(f.kriterium) +
                                     (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell");
            const DOptionen o = Optionen(f.kriterium, f.grenze, 2);
            auto p = Lauf(haus, o, datei, modus);
            // The case: both fills give the roof what the report prints as
            // the same U-value.
            std::vector<double> uWerte;
            for (int id : {1, 2}) {
                for (std::size_t i = 0; i < p->m_Steildach.size(); ++i) {
                    if (ZeilenId(*p, GruppeSteildach, static_cast<int>(i)) != id)
                        continue;
                    DSteildach d = p->m_Haus.m_aSteildach[0];
                    d.SetzeSanierung(1, p->m_Steildach[i].Zeile());
                    uWerte.push_back(
                        Haus::UWertMitMassnahme(d.kWert, d.m_aSan[1], Haus::LuftschichtFall<DSteildach>()));
                }
            }
            ASSERT_EQ(uWerte.size(), 2u) << fall << ": both fills are candidates";
            EXPECT_NE(uWerte[0], uWerte[1]) << fall;
            EXPECT_EQ(Zahltext(uWerte[0], 3), Zahltext(uWerte[1], 3)) << fall;

            std::vector<int> vorschlaege;
            for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i)
                vorschlaege.push_back(
                    ZeilenId(*p, GruppeSteildach, p->m_Ergebnisse[i].m_Kombination.m_anIndex[GruppeSteildach]));
            EXPECT_EQ(std::count(vorschlaege.begin(), vorschlaege.end(), 2), 0) << fall;
            EXPECT_EQ(std::count(vorschlaege.begin(), vorschlaege.end(), 1), 1) << fall;

            Haus ziel(haus);
            AntwortNotifier a;
            ASSERT_EQ(p->UebernehmeBeste(ziel, a), 2) << fall;
            std::vector<std::string> namen{ziel.m_aSteildach[0].m_aSan[1].Name, ziel.m_aSteildach[0].m_aSan[2].Name};
            std::sort(namen.begin(), namen.end());
            EXPECT_EQ(namen, (std::vector<std::string>{"Sparrenfeld ausblasen, Zellulose 14 cm",
                                                       "Untersparrendämmung 6 cm"}))
                << fall;
            EXPECT_TRUE(a.nachrichten.empty()) << fall;
        }
    }
}

// ---- the fuel of a new boiler

// An oil-heated house, new boilers of gas by the options, gas dearer than
// oil: the oil boiler of the data base is no candidate, a proposal without
// a boiler burns oil as the house does, one with the gas boiler burns gas.
// Every proposal's gain is its variant's heating-cost saving, each state at
// its own fuel's price, per 1000 EUR of its cost, a cost increase below 0;
// criterion 0 ranks the proposals by it.
TEST(Brennstoff, NurEinNeuerKesselBringtSeinenBrennstoff)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    haus.m_aHeizung[0].Brennstoff = BrennstoffOel;
    DOptionen o = Optionen(0, 0, 10);
    o.BrennstoffBeibehalten = 0;
    o.Brennstoff = BrennstoffGas;
    o.Brennstoffkosten1 = 0.1345; // gas
    o.Brennstoffkosten2 = 0.05;   // oil
    const double last = Kessellast(haus, o);
    const std::string zeilen = OpakZeile("SanWand", 1, "EPS 8", 0, 0, 1, 0.035 / 0.08, 0.08, 42.25) +
                               KesselZeile(1, "Gas-Brennwert", last * 0.5, last * 2, BrennstoffGas, 7500) +
                               KesselZeile(2, "Öl-Brennwert", last * 0.5, last * 2, BrennstoffOel, 6500);
    const auto datei = SanDatenbank("brennstoff.db", zeilen);
    StillerNotifier still;
    const double b0 = Haus(haus).BerechneBedarf(0, still);
    const double A = haus.Energiebezugsflaeche;

    for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
        SCOPED_TRACE(modus == ProgSan::Modus::Referenz ? "Referenz" : "Schnell");
        auto p = Lauf(haus, o, datei, modus);
        ASSERT_EQ(p->m_Heizung.size(), 2u) << "the gas boiler and no boiler";
        EXPECT_EQ(p->m_Heizung[0].HeizungID, 1);
        Haus ziel(haus);
        AntwortNotifier n;
        const int neu = p->UebernehmeBeste(ziel, n);
        ASSERT_EQ(neu, 3) << "wall, boiler, both";
        int mitKessel = 0;
        int teurer = 0;
        double vorher = 0;
        int v = 0;
        for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i) {
            const SanErgebnis& r = p->m_Ergebnisse[i];
            if (!p->HatMassnahme(r.m_Kombination))
                continue;
            SCOPED_TRACE("Variante " + std::to_string(++v));
            const auto iv = static_cast<std::size_t>(v);
            const DHeizung& h = ziel.m_aHeizung[iv];
            if (r.m_bHeizkessel != 0) {
                ++mitKessel;
                EXPECT_EQ(h.Brennstoff, BrennstoffGas);
                EXPECT_EQ(h.Name, "Gas-Brennwert");
            } else {
                EXPECT_EQ(h.Brennstoff, BrennstoffOel);
                EXPECT_TRUE(h.IstGleich(ziel.m_aHeizung[0]));
            }
            const DBedarf& b = ziel.m_aBedarf[iv];
            const double pv = h.Brennstoff == BrennstoffGas ? 0.1345 : 0.05;
            const double ersparnis = (0.05 * b0 - pv * b.Brennstoffenergiebedarf) * A;
            const double gewinn = ersparnis / (b.Gesamtkosten * 0.001);
            EXPECT_NEAR(r.m_Gewinn, gewinn, 1e-9 * std::max(1.0, std::abs(gewinn)));
            if (gewinn < 0)
                ++teurer;
            if (v > 1) {
                EXPECT_LE(r.m_Gewinn, vorher);
            }
            vorher = r.m_Gewinn;
        }
        EXPECT_EQ(v, neu);
        EXPECT_EQ(mitKessel, 2);
        EXPECT_GT(teurer, 0) << "gas costs more to heat with than oil here";
    }
}

// ---- adoption into a house with variants

// The figures a variant shows: its total cost and its remaining fuel demand.
struct Variantenzahlen {
    double kosten;
    double bedarf;
};

bool GleicheZahlen(const Variantenzahlen& a, const Variantenzahlen& b)
{
    return std::abs(a.kosten - b.kosten) <= 1e-9 * std::max(1.0, std::abs(b.kosten)) &&
           std::abs(a.bedarf - b.bedarf) <= 1e-9 * std::max(1.0, std::abs(b.bedarf));
}

Variantenzahlen Zahlen(const Haus& h, int v)
{
    const DBedarf& b = h.m_aBedarf[static_cast<std::size_t>(v)];
    return {b.Gesamtkosten, b.Brennstoffenergiebedarf};
}

// A house that already has variants — the proposals of an earlier run by
// another criterion, proposals of this criterion kept after Cancel, one of
// them written by hand and computed by the variant dialog (condensate, row
// flags) — gets, for every criterion, the best admissible results that are
// not variants yet: those a fresh run on the house without variants finds,
// the ones equal to a variant there left out, up to the number asked for.
// Each adopted variant meets the limit with the figures it shows; the run
// says when fewer new ones exist.
TEST(UebernahmeMitVarianten, DieBestenZulaessigenDieNochKeineVarianteSind)
{
    Haus h;
    Haus15(h);
    h.Berechnungsverfahren = BerechnungEnEV;
    h.m_aHeizung[0] = ReferenzKessel();
    const double last = Kessellast(h, Optionen(0, 0));
    const auto db =
        SanDatenbank("vorhanden.db", SynthetischeZeilen(2, 2, 1, 4, 2, 3, 3, BrennstoffGas, 0, last * 1.5));
    const int gefragt = 3;

    // Every result of a fresh run with a limit that refuses nothing, by the
    // figures its variant would show.
    // (The optimiser keeps a pointer to its options: they outlive it.)
    DOptionen offen;
    auto alleErgebnisse = [&](int kriterium) {
        offen = Optionen(kriterium, kriterium == 0 ? 0 : 1e12, 200);
        return Lauf(h, offen, db, ProgSan::Modus::Schnell);
    };
    StillerNotifier still;
    const double b0 = Haus(h).BerechneBedarf(0, still);

    struct Fall {
        int kriterium;
        int grenzeNachRang; // the limit: the figure of this rank of the unlimited list (criteria 1, 2)
        std::vector<std::size_t> abgebrochen; // ranks of this criterion's list kept as variants
        std::size_t vonHand;                  // rank written into a variant by hand
    };
    const std::vector<Fall> faelle = {
        {0, 0, {0, 2}, 1},
        {1, 6, {0, 1}, 3},
        {2, 6, {0}, 2},
        // The limit leaves three results; all of them are variants already.
        {2, 3, {0, 1}, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("Kriterium " + std::to_string(f.kriterium) + ", Grenze nach Rang " +
                     std::to_string(f.grenzeNachRang));
        auto unbegrenzt = alleErgebnisse(f.kriterium);
        ASSERT_GT(unbegrenzt->m_Ergebnisse.size(), 10u);
        // The limit between two ranks of the unlimited list (by cost for
        // criterion 1, by remaining demand for criterion 2), so that some
        // results are refused.
        std::vector<double> werte;
        for (std::size_t i = 0; i < unbegrenzt->m_Ergebnisse.size(); ++i) {
            const SanErgebnis& r = unbegrenzt->m_Ergebnisse[i];
            werte.push_back(f.kriterium == 1 ? r.m_Kosten : b0 - r.m_Einsparung);
        }
        std::sort(werte.begin(), werte.end());
        const auto rang = static_cast<std::size_t>(f.grenzeNachRang);
        const double grenze = f.kriterium == 0 ? 0 : (werte[rang - 1] + werte[rang]) / 2;
        DOptionen o = Optionen(f.kriterium, grenze, gefragt);

        // The house with its variants.
        Haus mit(h);
        {
            const DOptionen andere = Optionen(f.kriterium == 0 ? 1 : 0, 1e12, gefragt);
            auto frueher = Lauf(h, andere, db, ProgSan::Modus::Schnell);
            AntwortNotifier a;
            ASSERT_EQ(frueher->UebernehmeBeste(mit, a), gefragt);
        }
        auto dieses = Lauf(h, o, db, ProgSan::Modus::Schnell);
        ASSERT_GT(dieses->m_Ergebnisse.size(), f.vonHand);
        std::vector<std::size_t> vorhanden = f.abgebrochen;
        vorhanden.push_back(f.vonHand);
        for (const std::size_t i : vorhanden) {
            ASSERT_TRUE(dieses->HatMassnahme(dieses->m_Ergebnisse[i].m_Kombination));
            const int v = mit.NeueVariante(false, o);
            AntwortNotifier a;
            dieses->WendeKombinationAn(mit, v, dieses->m_Ergebnisse[i], a);
        }
        // The one by hand as the variant dialog leaves it.
        for (DWand& w : mit.m_aWand) {
            DSWand& m = w.m_aSan[static_cast<std::size_t>(mit.Varianten)];
            if (!m.IstLeer()) {
                m.Tauwassermenge = 0.25;
                m.MoeglichInnen = 1;
                m.MoeglichAussen = 1;
            }
        }
        const int vorher = mit.Varianten;
        std::vector<Variantenzahlen> bestehend;
        for (int v = 1; v <= vorher; ++v)
            bestehend.push_back(Zahlen(mit, v));

        // Expected: the fresh run on a copy without variants, asked for as
        // many more as there are variants, read best first; a result equal
        // to a variant is passed over, one without measure takes its place.
        Haus ohne(mit);
        ohne.LoescheAlleVarianten();
        DOptionen mehr = o;
        mehr.AnzahlVarianten = gefragt + vorher;
        auto frisch = Lauf(ohne, mehr, db, ProgSan::Modus::Schnell);
        std::vector<Variantenzahlen> erwartet;
        int plaetze = 0;
        int uebergangen = 0;
        for (std::size_t i = 0; i < frisch->m_Ergebnisse.size() && plaetze < gefragt; ++i) {
            const SanErgebnis& r = frisch->m_Ergebnisse[i];
            if (!frisch->HatMassnahme(r.m_Kombination)) {
                ++plaetze;
                continue;
            }
            const Variantenzahlen z{r.m_Kosten, b0 - r.m_Einsparung};
            if (std::any_of(bestehend.begin(), bestehend.end(), [&](const auto& b) { return GleicheZahlen(z, b); })) {
                ++uebergangen;
                continue;
            }
            erwartet.push_back(z);
            ++plaetze;
        }
        EXPECT_GT(uebergangen, 0) << "the case has twins";

        // The run on the house with its variants.
        auto p = Lauf(mit, o, db, ProgSan::Modus::Schnell);
        AntwortNotifier a;
        const int neu = p->UebernehmeBeste(mit, a);
        ASSERT_EQ(neu, static_cast<int>(erwartet.size()));
        ASSERT_EQ(mit.Varianten, vorher + neu);
        for (int k = 0; k < neu; ++k) {
            const int v = vorher + 1 + k;
            const Variantenzahlen z = Zahlen(mit, v);
            EXPECT_TRUE(GleicheZahlen(z, erwartet[static_cast<std::size_t>(k)]))
                << "Variante " << v << ": " << z.kosten << " EUR, " << z.bedarf << " kWh/m²a; erwartet "
                << erwartet[static_cast<std::size_t>(k)].kosten << " EUR, "
                << erwartet[static_cast<std::size_t>(k)].bedarf << " kWh/m²a";
            if (f.kriterium == 1) {
                EXPECT_LT(z.kosten, grenze) << "Variante " << v;
            }
            if (f.kriterium == 2) {
                EXPECT_LT(z.bedarf, grenze) << "Variante " << v;
            }
            for (int b = 1; b < v; ++b)
                EXPECT_FALSE(mit.GleicheVarianten(b, v)) << "Variante " << v << " gleicht Variante " << b;
        }
        if (plaetze == gefragt) {
            EXPECT_TRUE(a.nachrichten.empty());
        } else {
            // The list ran out: every combination that met the criterion,
            // those passed over as variants among them.
            int gefunden = 0;
            for (std::size_t i = 0; i < frisch->m_Ergebnisse.size(); ++i)
                gefunden += frisch->HatMassnahme(frisch->m_Ergebnisse[i].m_Kombination) ? 1 : 0;
            ASSERT_EQ(a.nachrichten.size(), 1u);
            EXPECT_EQ(a.nachrichten[0], p->TextWenigerAlsGefragt(gefunden, gefragt, uebergangen));
            EXPECT_NE(a.nachrichten[0].find(neu == 0 ? "es wurde keine neue Variante angelegt."
                                                     : std::to_string(neu) + (neu == 1 ? " wurde" : " wurden") +
                                                           " neu angelegt."),
                      std::string::npos)
                << a.nachrichten[0];
        }
    }
}

// A result the search accepted by its summed figures but whose variant
// breaks the limit is no proposal; when none is left the run says so.
TEST(UebernahmeMitVarianten, GrenzeGiltFuerDieGezeigtenZahlen)
{
    Haus h;
    Haus15(h);
    h.Berechnungsverfahren = BerechnungEnEV;
    h.m_aHeizung[0] = ReferenzKessel();
    const auto db = SanDatenbank("grenze_genau.db", SynthetischeZeilen(2, 2, 1, 4, 2, 3, 0, BrennstoffGas, 0, 0));
    for (const int kriterium : {1, 2}) {
        SCOPED_TRACE("Kriterium " + std::to_string(kriterium));
        // Every result the search keeps under a limit that refuses nothing,
        // with its summed and its exact figures.
        DOptionen offen = Optionen(kriterium, 1e12, 200);
        auto suche = Suchlauf(h, offen, db, ProgSan::Modus::Schnell);
        StillerNotifier still;
        const double b0 = Haus(h).BerechneBedarf(0, still);
        // The limit: just above the best summed figure, below its exact one
        // when the sum overstates it.
        auto wert = [&](const SanErgebnis& r) { return kriterium == 1 ? r.m_Kosten : b0 - r.m_Einsparung; };
        double besteSumme = 1e300;
        for (std::size_t i = 0; i < suche->m_Ergebnisse.size(); ++i)
            if (suche->HatMassnahme(suche->m_Ergebnisse[i].m_Kombination))
                besteSumme = std::min(besteSumme, wert(suche->m_Ergebnisse[i]));
        DOptionen o = Optionen(kriterium, std::nextafter(besteSumme, 1e300), 3);
        auto p = Lauf(h, o, db, ProgSan::Modus::Schnell);
        for (std::size_t i = 0; i < p->m_Ergebnisse.size(); ++i) {
            if (kriterium == 1) {
                EXPECT_LT(p->m_Ergebnisse[i].m_Kosten, o.Grenze) << i;
            } else {
                EXPECT_LT(b0 - p->m_Ergebnisse[i].m_Einsparung, o.Grenze) << i;
            }
        }
        Haus ziel(h);
        AntwortNotifier a;
        p->UebernehmeBeste(ziel, a);
        for (int v = 1; v <= ziel.Varianten; ++v) {
            const Variantenzahlen z = Zahlen(ziel, v);
            EXPECT_LT(kriterium == 1 ? z.kosten : z.bedarf, o.Grenze) << "Variante " << v;
        }
    }
}

// ---- messages

TEST(Meldungen, VerweigerungUndFehler)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    DOptionen o = Optionen(0, 0);
    {
        Haus h(haus);
        h.Berechnungsverfahren = BerechnungWSVO95;
        ProgSan p(h, o);
        MerkFortschritt f;
        p.SetzeFortschritt(&f);
        AntwortNotifier a;
        EXPECT_EQ(p.Optimiere(a), 0);
        EXPECT_EQ(a.nachrichten, std::vector<std::string>{ProgSan::TextWSVO});
        EXPECT_EQ(f.begonnen, 0);
    }
    {
        Haus h(haus);
        h.Klimazone = KlimazoneKeine;
        ProgSan p(h, o);
        AntwortNotifier a;
        EXPECT_EQ(p.Optimiere(a), 0);
        ASSERT_EQ(a.nachrichten.size(), 1u);
        EXPECT_NE(a.nachrichten[0].find("KLIMA.RDT"), std::string::npos);
    }
    {
        ProgSan p(haus, o);
        p.SetzeDatenbankdatei(ProcessTempDir() / "fehlt" / "San2kvyke.db");
        MerkFortschritt f;
        p.SetzeFortschritt(&f);
        AntwortNotifier a;
        EXPECT_EQ(p.Optimiere(a), 0);
        ASSERT_EQ(a.nachrichten.size(), 2u);
        EXPECT_EQ(a.nachrichten[0].rfind("Database error: ", 0), 0u) << a.nachrichten[0];
        EXPECT_EQ(a.nachrichten[1], ProgSan::TextFehler);
        EXPECT_EQ(f.beendet, 1);
    }
    {
        // Criterion 2 below every reachable demand: no proposal.
        DOptionen o2 = Optionen(2, -1);
        ProgSan q(haus, o2);
        q.SetzeDatenbankdatei(SanDatenbank("meldung.db", OpakZeile("SanWand", 1, "w", 0, 0, 1, 0.35, 0.1, 40)));
        AntwortNotifier a;
        EXPECT_EQ(q.Optimiere(a), 0);
        EXPECT_EQ(a.nachrichten, std::vector<std::string>{std::string(ProgSan::TextKeineErgebnisse) +
                                                          " Keine Kombination von Maßnahmen erreicht einen "
                                                          "Heizenergiebedarf unter -1,0 kWh/m²a."});
    }
    {
        // Criterion 1 below the cheapest measure (4000 EUR): only the
        // combination without a measure is left, which is no proposal.
        DOptionen o1 = Optionen(1, 3000);
        ProgSan q(haus, o1);
        q.SetzeDatenbankdatei(SanDatenbank("meldung1.db", OpakZeile("SanWand", 1, "w", 0, 0, 1, 0.35, 0.1, 40)));
        AntwortNotifier a;
        EXPECT_EQ(q.Optimiere(a), 0);
        EXPECT_EQ(a.nachrichten, std::vector<std::string>{std::string(ProgSan::TextKeineErgebnisse) +
                                                          " Keine Kombination von Maßnahmen bleibt unter der "
                                                          "Mehrkostengrenze von 3.000 EUR."});
    }
    {
        // A text the model repeats during the run (the standard heat load
        // without a design temperature, once per boiler) is shown once
        // afterwards.
        Haus h(haus);
        h.Klimazone = 99;
        DOptionen o3 = Optionen(0, 0);
        ProgSan q(h, o3);
        q.SetzeModus(ProgSan::Modus::Referenz); // adopts every passing boiler combination on its copy
        q.SetzeDatenbankdatei(SanDatenbank("wiederholt.db", KesselZeile(1, "k", -1, 20, BrennstoffGas, 3000) +
                                                                KesselZeile(2, "k2", -1, 20, BrennstoffGas, 3500)));
        AntwortNotifier a;
        q.Optimiere(a);
        const auto anzahl = std::count_if(a.nachrichten.begin(), a.nachrichten.end(), [](const std::string& t) {
            return t.find("Normwärmebedarfs") != std::string::npos;
        });
        EXPECT_EQ(anzahl, 1);
    }
}

// The outer wall at 4225 EUR and the ceiling at 1250 EUR: a cost limit of
// 2000 EUR admits the ceiling alone, one of 6000 EUR the wall, the ceiling
// and both (5475 EUR), all there are, as without a limit. Two
// ceiling measures at 1080 and 1100 EUR instead: a limit of 1000 EUR admits
// none, one of 1120 EUR both. Asked for more proposals than met the
// criterion, the run adds those there are and says how many combinations
// met it, naming the limit that turned the others down, and how many of
// them were variants already; asked for no more than there are, it says
// nothing.
TEST(Meldungen, WenigerVorschlaegeAlsGefragt)
{
    Haus haus;
    ReferenzHausMitKessel(haus);
    const std::string wand = OpakZeile("SanWand", 1, "EPS 8", 0, 0, 1, 0.035 / 0.08, 0.08, 42.25);
    const auto eineDecke = SanDatenbank("weniger.db", wand + OpakZeile("SanDecke", 1, "Decke 12", 1, 0, 1,
                                                                       0.035 / 0.12, 0.12, 25));
    // 50 m² of ceiling at 21,60 and 22 EUR/m².
    const auto zweiDecken =
        SanDatenbank("weniger_zwei.db", wand + OpakZeile("SanDecke", 1, "Decke 12", 1, 0, 1, 0.035 / 0.12, 0.12, 21.6) +
                                            OpakZeile("SanDecke", 2, "Decke 14", 1, 0, 1, 0.035 / 0.14, 0.14, 22));
    struct Fall {
        const std::filesystem::path* db;
        int kriterium;
        double grenze;
        int gefragt;
        int vorhanden; // the best proposals the house has as variants already
        int neu;
        std::vector<std::string> nachrichten;
    };
    const Fall faelle[] = {
        {&eineDecke, 1, 2000, 3, 0, 1,
         {"Nur 1 Kombination von Maßnahmen bleibt unter der Mehrkostengrenze von 2.000 EUR (gefragt waren 3); sie "
          "wurde als Sanierungsvariante angelegt."}},
        // A limit that turned nothing down is not named.
        {&eineDecke, 1, 6000, 5, 0, 3,
         {"Nur 3 Kombinationen von Maßnahmen sind möglich (gefragt waren 5); sie wurden als Sanierungsvarianten "
          "angelegt."}},
        {&eineDecke, 1, 6000, 3, 0, 3, {}},
        {&eineDecke, 1, 2000, 1, 0, 1, {}},
        // Nothing turned down: the three are all the combinations there are.
        {&eineDecke, 0, 0, 5, 0, 3,
         {"Nur 3 Kombinationen von Maßnahmen sind möglich (gefragt waren 5); sie wurden als Sanierungsvarianten "
          "angelegt."}},
        {&zweiDecken, 1, 1000, 3, 0, 0,
         {"Für das eingegebene Gebäude konnten keine Sanierungsvorschläge ermittelt werden. Keine Kombination von "
          "Maßnahmen bleibt unter der Mehrkostengrenze von 1.000 EUR."}},
        {&zweiDecken, 1, 1120, 3, 0, 2,
         {"Nur 2 Kombinationen von Maßnahmen bleiben unter der Mehrkostengrenze von 1.120 EUR (gefragt waren 3); "
          "sie wurden als Sanierungsvarianten angelegt."}},
        {&zweiDecken, 1, 1120, 3, 1, 1,
         {"Nur 2 Kombinationen von Maßnahmen bleiben unter der Mehrkostengrenze von 1.120 EUR (gefragt waren 3); 1 "
          "davon ist bereits als Sanierungsvariante vorhanden, 1 wurde neu angelegt."}},
        {&zweiDecken, 1, 1120, 3, 2, 0,
         {"Nur 2 Kombinationen von Maßnahmen bleiben unter der Mehrkostengrenze von 1.120 EUR (gefragt waren 3); "
          "alle sind bereits als Sanierungsvarianten vorhanden, es wurde keine neue Variante angelegt."}},
        {&zweiDecken, 1, 1120, 2, 0, 2, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("Kriterium " + std::to_string(f.kriterium) + ", " + std::to_string(f.grenze) + " EUR, " +
                     std::to_string(f.gefragt) + " gefragt, " + std::to_string(f.vorhanden) + " vorhanden");
        const DOptionen o = Optionen(f.kriterium, f.grenze, f.gefragt);
        auto p = Lauf(haus, o, *f.db, ProgSan::Modus::Schnell);
        Haus ziel(haus);
        AntwortNotifier n;
        for (int i = 0; i < f.vorhanden; ++i)
            p->WendeKombinationAn(ziel, ziel.NeueVariante(false, o), p->m_Ergebnisse[static_cast<std::size_t>(i)], n);
        EXPECT_EQ(p->UebernehmeBeste(ziel, n), f.neu);
        EXPECT_EQ(ziel.Varianten, f.vorhanden + f.neu);
        EXPECT_EQ(n.nachrichten, f.nachrichten);
    }
}

// ---- both modes bit for bit

struct Gleichheitsfall {
    const char* name;
    bool gross;
    int verfahren;
    bool einzelofen;
    bool kesselPassen;
};

TEST(Modi, BitgleichAufSechsFaellen)
{
    const Gleichheitsfall faelle[] = {
        {"15 EnEV zentral passend", false, 0, false, true},   {"15 SIA Einzelofen passend", false, 1, true, true},
        {"15 EnEV zentral zu klein", false, 0, false, false}, {"100 SIA zentral passend", true, 1, false, true},
        {"100 EnEV Einzelofen passend", true, 0, true, true}, {"100 SIA Einzelofen zu klein", true, 1, true, false},
    };
    const std::filesystem::path ausgeliefert = std::filesystem::path(ZEVA_BUILT_DB_DIR) / "San2kvyke.db";
    for (const Gleichheitsfall& f : faelle) {
        Haus h;
        if (f.gross)
            Haus100(h);
        else
            Haus15(h);
        h.Berechnungsverfahren = f.verfahren;
        h.m_aHeizung[0] = ReferenzKessel();
        h.m_aHeizung[0].Einzelheiz = f.einzelofen ? 1 : 0;
        h.m_aHeizung[0].EtaEinzel = 0.8;
        h.m_aWand[0].SanMussAussen = 1;
        h.m_aWand[0].SowiesoAussen = 2500;
        const double last = Kessellast(h, Optionen(0, 0));
        // Boilers sized around the load (passing) or all below it.
        const double bis = f.kesselPassen ? last * 1.5 : last * 0.3;
        const std::string zeilen = SynthetischeZeilen(2, 2, 2, 3, 2, 3, 3, BrennstoffGas, 0, bis);
        const auto synthetisch = SanDatenbank("gleich.db", zeilen);
        for (const int kriterium : {0, 1, 2}) {
            const double grenze = kriterium == 1 ? 100000 : (kriterium == 2 ? 120 : 0);
            DOptionen o = Optionen(kriterium, grenze, 5);
            const std::string fall = std::string(f.name) + " Kriterium " + std::to_string(kriterium);
            auto a = Lauf(h, o, synthetisch, ProgSan::Modus::Referenz);
            auto b = Lauf(h, o, synthetisch, ProgSan::Modus::Schnell);
            ErwarteGleich(*a, *b, fall + " synthetisch");
            if (f.kesselPassen) {
                EXPECT_GT(b->m_nKesselBestanden, 0u) << fall;
            } else {
                EXPECT_EQ(b->m_nKesselBestanden, 0u) << fall;
            }
            // The adopted variants.
            Haus ha(h), hb(h);
            AntwortNotifier n;
            EXPECT_EQ(a->UebernehmeBeste(ha, n), b->UebernehmeBeste(hb, n));
            ASSERT_EQ(ha.Varianten, hb.Varianten);
            for (int v = 1; v <= ha.Varianten; ++v) {
                const auto iv = static_cast<std::size_t>(v);
                EXPECT_EQ(ha.m_aBedarf[iv].Brennstoffenergiebedarf, hb.m_aBedarf[iv].Brennstoffenergiebedarf);
                EXPECT_EQ(ha.m_aBedarf[iv].Gesamtkosten, hb.m_aBedarf[iv].Gesamtkosten);
                EXPECT_TRUE(ha.m_aHeizung[iv].IstGleich(hb.m_aHeizung[iv]));
            }
            // The shipped data base, over the same first combinations.
            if (kriterium != 1 || f.gross)
                continue;
            auto c = Lauf(h, o, ausgeliefert, ProgSan::Modus::Referenz, 300);
            auto d = Lauf(h, o, ausgeliefert, ProgSan::Modus::Schnell, 300);
            ErwarteGleich(*c, *d, fall + " ausgeliefert");
        }
    }
}

// On the shipped data base the list the run leaves holds each proposal's
// exact figures: adopted, every variant shows the saving, cost and gain of
// its list entry, the variants come in the order of those figures as the
// variant's page shows them, of equal ones the cheaper first, and the best
// value shown is the first variant's.
TEST(Zahlen, VorschlaegeNachIhrenGenauenZahlen)
{
    const std::filesystem::path ausgeliefert = std::filesystem::path(ZEVA_BUILT_DB_DIR) / "San2kvyke.db";
    Haus h;
    Haus15(h);
    h.Berechnungsverfahren = BerechnungEnEV;
    h.m_aHeizung[0] = ReferenzKessel();
    for (const int kriterium : {0, 1}) {
        SCOPED_TRACE("Kriterium " + std::to_string(kriterium));
        DOptionen o = Optionen(kriterium, kriterium == 1 ? 100000 : 0, 10);
        auto p = Lauf(h, o, ausgeliefert, ProgSan::Modus::Schnell, 3000);
        ASSERT_GE(p->m_Ergebnisse.size(), 10u);
        Haus ziel(h);
        AntwortNotifier n;
        const int neu = p->UebernehmeBeste(ziel, n);
        ASSERT_GT(neu, 1);
        StillerNotifier still;
        const double b0 = Haus(h).BerechneBedarf(0, still);
        int v = 0;
        double vorher = 0;
        double vorherKosten = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            const SanErgebnis& r = p->m_Ergebnisse[i];
            if (!p->HatMassnahme(r.m_Kombination))
                continue;
            const auto iv = static_cast<std::size_t>(++v);
            const DBedarf& b = ziel.m_aBedarf[iv];
            const double einsparung = b0 - b.Brennstoffenergiebedarf;
            const double gewinn = h.Energiebezugsflaeche * o.Brennstoffpreis(ziel.m_aHeizung[iv].Brennstoff) *
                                  einsparung / (b.Gesamtkosten * 0.001);
            EXPECT_NEAR(r.m_Einsparung, einsparung, 1e-9 * std::max(1.0, std::abs(einsparung))) << "Variante " << v;
            EXPECT_NEAR(r.m_Kosten, b.Gesamtkosten, 1e-9 * std::abs(b.Gesamtkosten)) << "Variante " << v;
            EXPECT_NEAR(r.m_Gewinn, gewinn, 1e-9 * std::max(1.0, std::abs(gewinn))) << "Variante " << v;
            // Best first by the variants' own figures; of two alike, the
            // cheaper.
            const double wert = kriterium == 0 ? gewinn : einsparung;
            if (v > 1) {
                EXPECT_LE(wert, vorher * (1 + 1e-12)) << "Variante " << v;
                if (std::abs(wert - vorher) <= 1e-12 * std::abs(vorher)) {
                    EXPECT_GE(b.Gesamtkosten, vorherKosten) << "Variante " << v;
                }
            }
            vorher = wert;
            vorherKosten = b.Gesamtkosten;
        }
        const double erster = kriterium == 0 ? p->m_Ergebnisse[0].m_Gewinn : p->m_Ergebnisse[0].m_Einsparung;
        EXPECT_NE(p->m_BestwertText.find(": " + Zahltext(erster, 2) + " "), std::string::npos) << p->m_BestwertText;
    }
}

// ---- the time budget and Cancel

class Takt : public testing::TestWithParam<ProgSan::Modus> {};

TEST_P(Takt, AbfragenAlle40msUndAbbruch)
{
    Haus h;
    Haus15(h);
    h.m_aHeizung[0] = ReferenzKessel();
    const double last = Kessellast(h, Optionen(0, 0));
    const auto datei =
        SanDatenbank("takt.db", SynthetischeZeilen(2, 3, 2, 6, 3, 4, 4, BrennstoffGas, 0, last * 1.5));
    DOptionen o = Optionen(0, 0);
    for (const bool abbrechen : {false, true}) {
        ProgSan p(h, o);
        p.SetzeModus(GetParam());
        p.SetzeDatenbankdatei(datei);
        // A clock that moves 7 ms at every reading, and what the run had done
        // at each reading and each ask.
        std::int64_t jetzt = 0;
        std::vector<std::uint64_t> gelesenBei;
        std::vector<std::int64_t> frageZeit;
        std::vector<std::uint64_t> frageBei;
        p.SetzeUhr([&] {
            jetzt += 7000;
            gelesenBei.push_back(p.m_nUntersucht);
            return jetzt;
        });
        MerkFortschritt f;
        f.beiFrage = [&] {
            frageZeit.push_back(jetzt);
            frageBei.push_back(p.m_nUntersucht);
        };
        f.abbrechenBei = abbrechen ? 6 : 0;
        p.SetzeFortschritt(&f);
        AntwortNotifier a;
        const int antwort = p.Optimiere(a);
        ASSERT_GE(frageZeit.size(), 3u);
        for (std::size_t i = 1; i < frageZeit.size(); ++i) {
            EXPECT_GE(frageZeit[i] - frageZeit[i - 1], 40000);
            EXPECT_LE(frageZeit[i] - frageZeit[i - 1], 40000 + 7000);
        }
        // The clock is read at least every 1024 combinations (every one in
        // the reference mode).
        const std::uint64_t takt = GetParam() == ProgSan::Modus::Referenz ? 1 : ProgSan::UhrTakt;
        for (std::size_t i = 1; i < gelesenBei.size(); ++i)
            EXPECT_LE(gelesenBei[i] - gelesenBei[i - 1], takt);
        if (abbrechen) {
            EXPECT_EQ(p.m_nUntersucht, frageBei.back()) << "no combination after Cancel";
            EXPECT_LT(p.m_nUntersucht, static_cast<std::uint64_t>(p.m_nKombinationen));
            EXPECT_EQ(antwort, p.m_Ergebnisse.empty() ? 0 : 1);
            EXPECT_EQ(f.fragen, 6);
        } else {
            EXPECT_EQ(p.m_nUntersucht, static_cast<std::uint64_t>(p.m_nKombinationen));
            EXPECT_EQ(antwort, 1);
            // Status and progress during the search.
            EXPECT_FALSE(f.positionen.empty());
            EXPECT_EQ(f.phasen, (std::vector<std::string>{"Öffne Datenbank...", "Suche Sanierungsmaßnahmen..."}));
            EXPECT_FALSE(f.bestwerte.empty());
        }
    }
}

TEST_P(Takt, AbbruchWaehrendDerWandabfrage)
{
    Haus h;
    Haus15(h);
    h.m_aHeizung[0] = ReferenzKessel();
    const auto datei = SanDatenbank("wandabbruch.db", SynthetischeZeilen(2, 2, 2, 30, 3, 4, 4, BrennstoffGas, 0, 100));
    DOptionen o = Optionen(0, 0);
    ProgSan p(h, o);
    p.SetzeModus(GetParam());
    p.SetzeDatenbankdatei(datei);
    std::int64_t jetzt = 0;
    p.SetzeUhr([&] { return jetzt += 25000; });
    MerkFortschritt f;
    f.beiFrage = [&] {
        if (!f.status.empty() && f.status.back() == "Wand" && p.m_Wand.size() >= 3)
            f.abgebrochen = true;
    };
    p.SetzeFortschritt(&f);
    AntwortNotifier a;
    p.Optimiere(a);
    // The walls read so far and the no-measure entry; the later groups only
    // their no-measure entries; one combination after Cancel.
    EXPECT_GE(p.m_Wand.size(), 4u);
    EXPECT_LT(p.m_Wand.size(), 31u);
    EXPECT_EQ(p.m_Wand[p.m_Wand.size() - 1].m_bKeineMassnahme, 1);
    EXPECT_EQ(p.m_Boden.size(), 1u);
    EXPECT_EQ(p.m_Fenster.size(), 1u);
    EXPECT_EQ(p.m_Heizung.size(), 1u);
    EXPECT_EQ(p.m_nUntersucht, 1u);
}

TEST_P(Takt, ZaehlerMit64Bit)
{
    Haus h;
    ReferenzHausMitKessel(h);
    DOptionen o = Optionen(0, 0);
    ProgSan p(h, o);
    p.SetzeModus(GetParam());
    StillerNotifier n;
    p.BerechneBasis(n);
    const std::vector<double> dreissig(29, 1.0);
    FuelleListe(p.m_Flachdach, dreissig);
    FuelleListe(p.m_Steildach, dreissig);
    FuelleListe(p.m_Decke, dreissig);
    FuelleListe(p.m_Wand, dreissig);
    FuelleListe(p.m_Boden, dreissig);
    FuelleListe(p.m_Fenster, dreissig);
    FuelleListe(p.m_Heizung, std::vector<double>(9, 1.0));
    p.m_Bedarf0 = 0;
    std::int64_t jetzt = 0;
    p.SetzeUhr([&] { return jetzt += 1000; });
    MerkFortschritt f;
    f.abbrechenBei = 2;
    p.SetzeFortschritt(&f);
    p.Suche(n);
    EXPECT_EQ(p.m_nKombinationen, 7290000000LL);
    ASSERT_FALSE(f.status.empty());
    EXPECT_NE(f.status.back().find(" von 7290000000..."), std::string::npos) << f.status.back();
    EXPECT_EQ(f.status.back().rfind("Analysiere Variante ", 0), 0u);
    // The last multiple of 10 reached.
    const long long c = std::stoll(f.status.back().substr(20));
    EXPECT_EQ(c % 10, 0);
    EXPECT_LE(static_cast<std::uint64_t>(c), p.m_nUntersucht);
    EXPECT_GT(static_cast<std::uint64_t>(c) + 10, p.m_nUntersucht);
}

INSTANTIATE_TEST_SUITE_P(BeideModi, Takt, testing::Values(ProgSan::Modus::Referenz, ProgSan::Modus::Schnell));

// ---- the one cost-row model

// The rows of group gruppe of the rows, summed: what every other cost figure
// must equal.
double Zeilensumme(const std::vector<Haus::Kostenposten>& zeilen, std::initializer_list<Kostengruppe> gruppen)
{
    double summe = 0;
    for (const Haus::Kostenposten& p : zeilen)
        if (std::find(gruppen.begin(), gruppen.end(), p.gruppe) != gruppen.end())
            summe += p.preis;
    return summe;
}

// Every shipped test project that opens, with amounts due anyway and option
// prices that have cents (so that a figure that skips the rows' rounding
// shows), searched with the shipped data base: each candidate's cost is what
// the rows of a variant with that candidate alone add to the rows of the
// variant without measures; each combination the search keeps costs the sum
// of its variant's rows; the detail page's six groups and the report's cost
// table of such a variant are the sums of its rows by group.
TEST(Kostenzeilen, KandidatenKombinationenDetailseiteUndBerichtSindSummenDerZeilen)
{
    RegisterModelClasses();
    SetzeKlimaOrdner(std::filesystem::path(ZEVA_DATA_DIR) / "klima");
    const std::filesystem::path db = std::filesystem::path(ZEVA_BUILT_DB_DIR) / "San2kvyke.db";
    std::vector<std::filesystem::path> dateien;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZEVA_TEST_DATA_DIR) / "projektkorpus"))
        dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());

    // The detail page's groups: both kinds of roof are the roof.
    const std::array<std::vector<Kostengruppe>, sandetail::AnzahlGruppen> detailgruppen{
        std::vector<Kostengruppe>{Kostengruppe::Flachdach, Kostengruppe::Steildach},
        {Kostengruppe::Decke}, {Kostengruppe::Wand}, {Kostengruppe::Fenster}, {Kostengruppe::Boden},
        {Kostengruppe::Heizung}};
    const std::array<std::pair<Kostengruppe, const char*>, 7> berichtsgruppen{{{Kostengruppe::Flachdach, "Flachdach"},
                                                                               {Kostengruppe::Steildach, "Steildach"},
                                                                               {Kostengruppe::Decke, "Decke"},
                                                                               {Kostengruppe::Wand, "Wand"},
                                                                               {Kostengruppe::Boden, "Boden"},
                                                                               {Kostengruppe::Fenster, "Fenster"},
                                                                               {Kostengruppe::Heizung, "Heizung"}}};
    int projekte = 0;
    int kandidaten = 0;
    int kombinationen = 0;
    int berichte = 0;
    for (const std::filesystem::path& datei : dateien) {
        SCOPED_TRACE(datei.filename().string());
        DOptionen o;
        StillerNotifier still;
        std::unique_ptr<Haus> geladen;
        try {
            geladen = OeffneProjekt(datei, o, still);
        } catch (const std::exception&) {
            continue; // a damaged document of the corpus
        }
        Haus& haus = *geladen;
        if (haus.Berechnungsverfahren == BerechnungWSVO95 || haus.m_aHeizung.empty())
            continue;
        ++projekte;
        haus.LoescheAlleVarianten();
        o.AlteHeizung = 2345.67;
        o.HeizkesselTauschen = 1234.56;
        o.Zentralheizung = 43.21;
        o.AnzahlVarianten = 20;
        haus.m_aHeizung[0].SanMuss = 1;
        int i = 0;
        auto sowieso = [&](auto& gruppe) {
            for (auto& b : gruppe) {
                // Every second component is due anyway, at 10.5 EUR more each.
                if (++i % 2 != 0)
                    continue;
                if constexpr (std::is_same_v<std::decay_t<decltype(b)>, DFenster>) {
                    b.SanMuss = 1;
                    b.Sowieso = 10.5 * i;
                } else {
                    b.SanMussAussen = 1;
                    b.SowiesoAussen = 10.5 * i;
                }
            }
        };
        sowieso(haus.m_aFlachdach);
        sowieso(haus.m_aSteildach);
        sowieso(haus.m_aDecke);
        sowieso(haus.m_aWand);
        sowieso(haus.m_aBoden);
        sowieso(haus.m_aFenster);

        ProgSan p(haus, o);
        p.SetzeModus(ProgSan::Modus::Schnell);
        p.SetzeDatenbankdatei(db);
        p.m_nHoechstens = 3000;
        AntwortNotifier anzeige;
        StillerNotifier modell;
        p.BerechneBasis(modell);
        ASSERT_EQ(p.OeffneDatenbank(anzeige, modell), 1);
        p.Suche(modell);

        const auto basis = p.m_Haus.Kostenzeilen(1, o);
        EXPECT_EQ(p.m_KostenHeizung, Zeilensumme(basis, {Kostengruppe::Heizung}));
        EXPECT_EQ(p.m_KostenBauteile + p.m_KostenHeizung, Haus::Kostensumme(basis));
        const auto groesse = p.Gruppengroessen();
        auto ohneMassnahmen = [&] {
            SanErgebnis r;
            for (int g = 0; g < AnzahlSanierungsgruppen; ++g)
                r.m_Kombination.m_anIndex[static_cast<std::size_t>(g)] = std::max(groesse[static_cast<std::size_t>(g)] - 1, 0);
            return r;
        };
        for (int g = 0; g < AnzahlSanierungsgruppen; ++g) {
            for (int j = 0; j < groesse[static_cast<std::size_t>(g)]; ++j) {
                if (p.Eintrag(g, j).m_bKeineMassnahme != 0)
                    continue;
                SanErgebnis r = ohneMassnahmen();
                r.m_Kombination.m_anIndex[static_cast<std::size_t>(g)] = j;
                r.m_bHeizkessel = g == GruppeHeizung ? 1 : 0;
                Haus h(p.m_Haus);
                p.WendeKombinationAn(h, 1, r, modell);
                const auto zeilen = h.Kostenzeilen(1, o);
                if (g == GruppeHeizung)
                    EXPECT_EQ(p.Eintrag(g, j).m_Kosten, Zeilensumme(zeilen, {Kostengruppe::Heizung})) << "Kessel " << j;
                else
                    EXPECT_EQ(p.Eintrag(g, j).m_Kosten, Haus::Kostensumme(zeilen) - Haus::Kostensumme(basis))
                        << "Gruppe " << g << " Eintrag " << j;
                ++kandidaten;
            }
        }

        for (std::size_t n = 0; n < p.m_Ergebnisse.size(); ++n) {
            const SanErgebnis& r = p.m_Ergebnisse[n];
            Haus h(p.m_Haus);
            p.WendeKombinationAn(h, 1, r, modell);
            const auto zeilen = h.Kostenzeilen(1, o);
            EXPECT_EQ(r.m_Kosten, Haus::Kostensumme(zeilen)) << "Ergebnis " << n;
            ++kombinationen;
            if (n >= 3)
                continue;
            for (int g = 0; g < sandetail::AnzahlGruppen; ++g) {
                double erwartet = 0;
                for (const Kostengruppe k : detailgruppen[static_cast<std::size_t>(g)])
                    erwartet += Haus::Kostensumme(zeilen, k);
                EXPECT_EQ(sandetail::Wert(h, o, 0, 1, g), erwartet) << "Ergebnis " << n << " Detailgruppe " << g;
            }
            const ReportOrdnerKopie ordner;
            CReportXml xml(ordner.Pfad());
            xml.ErstelleReportXml(h, o, still);
            const XPathDokument doc(xml.ToString());
            const std::string v = "//Sanierungsvariante[@VarianteNr=1]/Kosten/Posten";
            EXPECT_EQ(doc.Anzahl(v), static_cast<int>(zeilen.size()));
            for (const auto& [gruppe, name] : berichtsgruppen) {
                const std::string summe = doc.Text("sum(" + v + "[Bauteilgruppe='" + name + "']/Preis)");
                EXPECT_EQ(std::stod(summe), Haus::Kostensumme(zeilen, gruppe)) << "Ergebnis " << n << " " << name;
            }
            ++berichte;
        }
    }
    SetzeKlimaOrdner({});
    EXPECT_GE(projekte, 3);
    EXPECT_GT(kandidaten, 0);
    EXPECT_GT(kombinationen, 0);
    EXPECT_GT(berichte, 0);
}

} // namespace
} // namespace zeva::test
