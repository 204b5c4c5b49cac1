/*
 * Shows a building's heating figures for one state: energy carrier, heating energy demand, CO2,
 * fuel consumption and costs, each per year in slot 0 and per m² in slot 1 of a CWertButton. The
 * constructor creates the five fields, and OnInitDialog gives them styles, units and zero values
 * before fitting them. Aktualisiere builds a copy of the document's house and hands state 0 to
 * ZeigeVariante, which fills the fields or puts dashes in them. The options come through the
 * stored callback on each display, so costs follow the options as they are at that moment.
 */
#include "results/CHeizungDlg.h"

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"
#include "results/Kennzahlfelder.h"
#include "ui/CWertButton.h"
#include "ui/SteuerelementId.h"

#include <QVBoxLayout>

namespace zeva {

// The callback is stored here and only called when figures are shown, so it never reads options
// before they exist.
CHeizungDlg::CHeizungDlg(QWidget* parent, std::function<const DOptionen&()> optionen)
    : CBaseDialog(parent), m_Optionen(std::move(optionen))
{
    setObjectName(QStringLiteral("CHeizungDlg"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    m_Energietraeger = NeuesKennzahlfeld(this, layout, 1014, QStringLiteral("Energieträger"));
    m_Heizenergie = NeuesKennzahlfeld(this, layout, 1018, QStringLiteral("Heizenergiebedarf"));
    m_Co2 = NeuesKennzahlfeld(this, layout, 1015, QStringLiteral("CO2-Ausstoß"));
    m_Verbrauch = NeuesKennzahlfeld(this, layout, 1016, QStringLiteral("Verbrauch"));
    m_Kosten = NeuesKennzahlfeld(this, layout, 1017, QStringLiteral("Heizkosten"));
}

// Looks up a direct child CWertButton by its control id, e.g. 1016 for consumption.
CWertButton* CHeizungDlg::Feld(int id) const
{
    return FindeDirektId<CWertButton>(this, id);
}

// The carrier field has no unit and no text until a state is shown; the four figure fields start
// at zero in both slots.
bool CHeizungDlg::OnInitDialog()
{
    m_Energietraeger->SetzeEinheit(QString());
    m_Energietraeger->SetzeText(QString());
    const std::uint16_t zweiWerte = CWertButton::WB_ZWEI_WERTE | CWertButton::WB_EXPONENT;
    struct Anfang {
        CWertButton* feld;
        std::uint16_t stil;
        const char* einheitJahr;
        const char* einheitQm;
    };
    for (const Anfang& a : {Anfang{m_Heizenergie, zweiWerte, "kWh/a", "kWh/(m²a)"},
                            Anfang{m_Co2, zweiWerte, "t/a", "kg/(m²a)"},
                            Anfang{m_Verbrauch, zweiWerte, "l/a", "l/(m²a)"},
                            Anfang{m_Kosten, zweiWerte, "EUR/a", "EUR/(m²a)"}}) {
        a.feld->SetzeStil(a.stil);
        a.feld->SetzeEinheit(QString::fromUtf8(a.einheitJahr), 0);
        a.feld->SetzeEinheit(QString::fromUtf8(a.einheitQm), 1);
        a.feld->SetzeWert(0, 0);
        a.feld->SetzeWert(0, 1);
    }
    CBaseDialog::OnInitDialog();
    // Fitting comes after the base initialisation, once each field has its style and units.
    PasseKennzahlfelderAn(this, {m_Energietraeger, m_Heizenergie, m_Co2, m_Verbrauch, m_Kosten});
    return true;
}

void CHeizungDlg::Aktualisiere(CZEVADoc& dokument)
{
    // A copy, so the seitenleiste calculation leaves the document's house untouched; only state 0
    // is shown.
    Haus bestand = MitGezeigtenFlaechen(dokument.HausRef());
    BerechneSeitenleistenbestand(bestand);
    ZeigeVariante(bestand, 0);
}

void CHeizungDlg::SetzeVerbrauch(double wert, const QString& einheit, bool proJahr)
{
    // proJahr picks the slot and its unit suffix; with einheit "l", slot 0 reads "l/a" and slot 1
    // reads "l/(m²a)".
    if (proJahr) {
        m_Verbrauch->SetzeWert(wert, 0);
        m_Verbrauch->SetzeEinheit(einheit + QStringLiteral("/a"), 0);
    } else {
        m_Verbrauch->SetzeWert(wert, 1);
        m_Verbrauch->SetzeEinheit(einheit + QStringLiteral("/(m²a)"), 1);
    }
}

void CHeizungDlg::ZeigeVariante(const Haus& haus, int n)
{
    // An n that is not a state of the house leaves every field as it was.
    if (!haus.IstZustand(n))
        return;
    const auto i = static_cast<std::size_t>(n);
    const DBedarf& bedarf = haus.m_aBedarf[i];
    const DHeizung& heizung = haus.m_aHeizung[i];
    const double f = haus.Energiebezugsflaeche;
    const QString einheit = QString::fromStdString(BrennstoffMengeneinheit(heizung.Brennstoff));
    m_Energietraeger->SetzeText(QString::fromStdString(Brennstoffname(heizung.Brennstoff)), 0);

    // Only the monthly balances give a fuel energy, and only a heating that
    // turns heat into fuel energy gives one that means something.
    const Energiebilanz bilanz = BilanzDesZustands(haus, n);
    const bool gueltig = bilanz.mitHeizung && bilanz.heizungGueltig;
    const QString strich = QString::fromUtf8(KeinWert.data(), static_cast<qsizetype>(KeinWert.size()));
    // Both slots get dashes, and the consumption row still shows the fuel's own unit.
    if (!gueltig) {
        for (CWertButton* feld : {m_Heizenergie, m_Co2, m_Verbrauch, m_Kosten}) {
            feld->SetzeText(strich, 0);
            feld->SetzeText(strich, 1);
        }
        m_Verbrauch->SetzeEinheit(einheit + QStringLiteral("/a"), 0);
        m_Verbrauch->SetzeEinheit(einheit + QStringLiteral("/(m²a)"), 1);
        repaint();
        return;
    }

    const double e = bilanz.heizenergiebedarf;
    // The yearly value is the per-m² demand times the reference area: 100 kWh/(m²a) on 150 m²
    // gives 15000 kWh/a.
    m_Heizenergie->SetzeWert(e * f, 0);
    m_Heizenergie->SetzeWert(e, 1);
    // A fuel without a CO2 factor has no CO2 figure, not a zero one.
    const std::optional<double> co2Gesamt = Co2Gesamt(bedarf, heizung, f);
    const std::optional<double> co2ProQm = Co2ProQm(bedarf, heizung);
    if (co2Gesamt && co2ProQm) {
        m_Co2->SetzeWert(*co2Gesamt, 0);
        m_Co2->SetzeWert(*co2ProQm, 1);
    } else {
        m_Co2->SetzeText(strich, 0);
        m_Co2->SetzeText(strich, 1);
    }
    SetzeVerbrauch(BrennstoffmengeGesamt(bedarf, heizung, f), einheit, true);
    SetzeVerbrauch(BrennstoffmengeProQm(bedarf, heizung), einheit, false);
    const DOptionen& optionen = m_Optionen();
    // Money as the variant dialog and the report show it: whole euros a
    // year, cents only per m².
    m_Kosten->SetzeText(QString::fromStdString(Geldtext(HeizkostenGesamt(bedarf, heizung, optionen, f))), 0);
    m_Kosten->SetzeText(QString::fromStdString(GeldProQmText(HeizkostenProQm(bedarf, heizung, optionen))), 1);
    repaint();
}

} // namespace zeva
