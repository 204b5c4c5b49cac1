// Adopting the optimiser's proposals into a house with variants, its
// messages, both modes bit for bit, the time budget of the progress
// interface, and the cost rows behind every figure.
#include "ProgSanTestHilfen.h"

namespace zeva::test {
namespace {

using namespace progsan;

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
                // The report's rows are whole euros, the sum exact.
                const double anzahl = doc.Anzahl(v + "[Bauteilgruppe='" + name + "']");
                EXPECT_NEAR(std::stod(summe), Haus::Kostensumme(zeilen, gruppe), 0.5 * anzahl)
                    << "Ergebnis " << n << " " << name;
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
