// The optimiser's proposals: in the order of their savings, only where a
// component allows a measure and priced on those components alone, twins of
// a measure as one proposal or two, a fuel only with a new boiler.
#include "ProgSanTestHilfen.h"

namespace zeva::test {
namespace {

using namespace progsan;

// A criterion of the optimiser with its bound (none, the extra cost, the
// demand).
struct Kriteriumsfall {
    int kriterium;
    double grenze;
};

// Runs `fall` under each criterion (0 without a bound, 1 with the cost
// bound `kosten`, 2 with the demand bound `bedarf`) in both modes of the
// optimiser, under a trace that names them; `fall` gets that name too, for
// its own messages.
template <class Fall>
void JedesKriteriumInBeidenModi(double kosten, double bedarf, Fall&& fall)
{
    for (const Kriteriumsfall& k : {Kriteriumsfall{0, 0}, Kriteriumsfall{1, kosten}, Kriteriumsfall{2, bedarf}}) {
        for (const ProgSan::Modus modus : {ProgSan::Modus::Referenz, ProgSan::Modus::Schnell}) {
            const std::string name = "Kriterium " + std::to_string(k.kriterium) +
                                     (modus == ProgSan::Modus::Referenz ? " Referenz" : " Schnell");
            SCOPED_TRACE(name);
            fall(k, modus, name);
        }
    }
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
    JedesKriteriumInBeidenModi(5000, 1000, [&](const Kriteriumsfall& f, ProgSan::Modus modus, const std::string& fall) {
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
    });
}

// ---- where a component may be renovated

// Runs the optimiser on the house under each criterion in both modes and
// hands every proposal, made variant 1 of a copy of the optimiser's house,
// to `vorschlag`; `lauf` is called once each run is looked at.
template <class V, class E>
void JederVorschlag(const Haus& haus, const std::filesystem::path& datei, int anzahl, V vorschlag, E lauf)
{
    JedesKriteriumInBeidenModi(100000, 1000, [&](const Kriteriumsfall& f, ProgSan::Modus modus, const std::string&) {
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
    });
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

    JedesKriteriumInBeidenModi(5000, 1e6, [&](const Kriteriumsfall& f, ProgSan::Modus modus, const std::string& fall) {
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
    });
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

    JedesKriteriumInBeidenModi(5000, b0, [&](const Kriteriumsfall& f, ProgSan::Modus modus, const std::string&) {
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
    });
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

    JedesKriteriumInBeidenModi(100000, b0, [&](const Kriteriumsfall& f, ProgSan::Modus modus, const std::string&) {
        const DOptionen o = Optionen(f.kriterium, f.grenze, 2);
        auto p = Lauf(haus, o, datei, modus);
        ASSERT_EQ(p->m_Fenster.size(), 3u) << "both windows are candidates";
        Haus ziel(haus);
        AntwortNotifier a;
        ASSERT_EQ(p->UebernehmeBeste(ziel, a), 2);
        std::vector<std::string> namen{ziel.m_aFenster[0].m_aSan[1].Name, ziel.m_aFenster[0].m_aSan[2].Name};
        std::sort(namen.begin(), namen.end());
        EXPECT_EQ(namen, (std::vector<std::string>{"3-fach, g 50 %", "3-fach, g 60 %"}));
    });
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

    JedesKriteriumInBeidenModi(1e6, b0 - 1, [&](const Kriteriumsfall& f, ProgSan::Modus modus, const std::string& fall) {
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
    });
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

} // namespace
} // namespace zeva::test
