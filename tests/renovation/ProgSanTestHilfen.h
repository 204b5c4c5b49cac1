#pragma once
// What the optimiser's tests share: the rows of a candidate list, two runs
// compared to the last bit, a run of either mode over a house and its data
// base, and the boiler load a house asks for.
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

namespace zeva::test::progsan {

// ---- helpers

inline int ZeilenId(const ProgSan& p, int g, int i)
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
inline void FuelleListe(Liste& liste, const std::vector<double>& kosten, double einsparung = 1, double reduktion = 0)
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
inline void ErwarteGleich(const ProgSan& a, const ProgSan& b, const std::string& fall)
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
inline std::unique_ptr<ProgSan> Lauf(const Haus& h, const DOptionen& o, const std::filesystem::path& db,
                                     ProgSan::Modus modus, std::uint64_t hoechstens = 0)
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
inline std::unique_ptr<ProgSan> Suchlauf(const Haus& h, const DOptionen& o, const std::filesystem::path& db,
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
inline double Kessellast(const Haus& h, const DOptionen& o)
{
    ProgSan p(h, o);
    StillerNotifier n;
    p.BerechneBasis(n);
    return p.m_Last0;
}

// ---- candidates

} // namespace zeva::test::progsan
