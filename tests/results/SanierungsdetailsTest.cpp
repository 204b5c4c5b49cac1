// The renovation details of a variant: the table of one key figure by
// component group as the page shows it.
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/VariantenTestHaus.h"
#include "results/Sanierungsdetails.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zeva {
namespace {

// The value cell of a group's row or of the total as the page writes it.
std::string Zeile(int gruppe, const char* name, const std::string& wert)
{
    return "<a href=\"#" + std::to_string(gruppe) + "\">" + name + "</a></td><td class=\"dataValue\">" + wert +
           "</td>";
}
std::string Summe(const std::string& wert)
{
    return "<td class=\"sumName\">Gesamt</td><td class=\"sumValue\">" + wert + "</td>";
}

// KEA and CO2 of a variant's measures stand at the fourth digit of their
// total, two decimals at most: a few tonnes of CO2 keep their hundredths
// (a tonne and more in whole tonnes would show a wall's 0,95 t as 1 and a
// window's 0,42 t as 0), a total of thousands of kWh stands at the tens.
// The chart receives the figures as the rows show them.
TEST(Sanierungsdetails, KeaAndCo2StandAtTheFourthDigitOfTheirTotal)
{
    struct Fall {
        const char* was;
        int kriterium;
        double wandProQm, fensterProQm; // the measures' figure per m²
        const char *wand, *fenster, *gesamt;
        std::array<double, 7> werte;
    };
    // The reference house: 100 m² of wall, 10 m² of window.
    const Fall faelle[] = {
        {"CO2 in tonnes: 950 kg and 420 kg", 2, 9.5, 42, "0,95", "0,42", "1,37", {0, 0, 0.95, 0.42, 0, 0, 1.37}},
        {"KEA in kWh: 12.340 and 567,8", 1, 123.4, 56.78, "12.340", "570", "12.910", {0, 0, 12340, 570, 0, 0, 12910}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Haus h;
        test::ReferenzHausMitKessel(h);
        DOptionen optionen;
        ASSERT_EQ(h.NeueVariante(true, optionen), 1);
        auto wand = test::OpakeMassnahme<DSWand>("Außendämmung", 0.3, DSBauteilOpaque::Aussen);
        DSFenster fenster = test::FensterMassnahme("Wärmeschutzglas", 1.1, 0.5, 1.3, 0.3);
        (f.kriterium == 2 ? wand.Co2 : wand.Kea) = f.wandProQm;
        (f.kriterium == 2 ? fenster.Co2 : fenster.Kea) = f.fensterProQm;
        h.m_aWand[0].m_aSan[1] = wand;
        h.m_aFenster[0].m_aSan[1] = fenster;
        std::array<double, 7> werte{};
        const std::string seite = sandetail::Seite(h, optionen, f.kriterium, 1, werte);
        EXPECT_NE(seite.find(Zeile(2, "Wand", f.wand)), std::string::npos) << seite;
        EXPECT_NE(seite.find(Zeile(3, "Fenster", f.fenster)), std::string::npos) << seite;
        EXPECT_NE(seite.find(Summe(f.gesamt)), std::string::npos) << seite;
        EXPECT_EQ(werte, f.werte);
    }
}

} // namespace
} // namespace zeva
