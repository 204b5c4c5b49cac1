#include "model/Haus.h"

#include "model/Notifier.h"
#include "model/Waermeverlust.h"

#include <string>

namespace zeva {

Haus::Haus()
{
    // The default zone is no choice of the user: without its tables a new
    // house has none, and the project page asks for one.
    if (LeseKlimadaten(KlimazoneDIN4108) != KlimazoneKeine && !KlimadatenGeladen()) {
        Klimazone = KlimazoneKeine;
        m_nUngeleseneZone = KlimazoneKeine;
    }
    m_aHeizung.SetSize(1);
    m_aBedarf.SetSize(1);
    m_aZone.SetSize(1);
}

Haus::Haus(const Haus& quelle) : CXmlSerializable<Haus>(), Klimadaten()
{
    // Arrays start empty: a copy has no zones, dormers or roofs.
    *this = quelle;
}

Haus& Haus::operator=(const Haus& quelle)
{
    if (this == &quelle)
        return *this;
    Beschreibung = quelle.Beschreibung;
    Strasse = quelle.Strasse;
    Ort = quelle.Ort;
    Kommentar = quelle.Kommentar;
    Baujahr = quelle.Baujahr;
    Nutzungstyp = quelle.Nutzungstyp;
    Energiebezugsflaeche = quelle.Energiebezugsflaeche;
    Etagenflaeche = quelle.Etagenflaeche;
    Innentemperatur = quelle.Innentemperatur;
    Luftwechsel = quelle.Luftwechsel;
    Volumen = quelle.Volumen;
    Elektrizitaet = quelle.Elektrizitaet;
    Personenzahl = quelle.Personenzahl;
    NutzungszeitProTag = quelle.NutzungszeitProTag;
    static_cast<Klimadaten&>(*this) = static_cast<const Klimadaten&>(quelle);
    Monatstage = quelle.Monatstage;
    Varianten = quelle.Varianten;
    Klimazone = quelle.Klimazone;
    m_nUngeleseneZone = quelle.m_nUngeleseneZone;
    m_bKlimafehlerGemeldet = quelle.m_bKlimafehlerGemeldet;

    m_aFlachdach = quelle.m_aFlachdach;
    m_aSteildach = quelle.m_aSteildach;
    m_aDecke = quelle.m_aDecke;
    m_aWand = quelle.m_aWand;
    m_aBoden = quelle.m_aBoden;
    m_aFenster = quelle.m_aFenster;
    m_aHeizung = quelle.m_aHeizung;
    m_aBedarf = quelle.m_aBedarf;

    m_defaultBoden = quelle.m_defaultBoden;
    m_defaultDecke = quelle.m_defaultDecke;
    m_defaultFenster = quelle.m_defaultFenster;
    m_defaultFlachdach = quelle.m_defaultFlachdach;
    m_defaultSteildach = quelle.m_defaultSteildach;
    m_defaultWand = quelle.m_defaultWand;

    m_aPlane = quelle.m_aPlane;
    Flaechenversion = quelle.Flaechenversion;

    Dachhoehe = quelle.Dachhoehe;
    Dachgeschosshoehe = quelle.Dachgeschosshoehe;
    Drempelhoehe = quelle.Drempelhoehe;
    Stockwerkshoehe = quelle.Stockwerkshoehe;
    Stockwerkszahl = quelle.Stockwerkszahl;
    Kellerhoehe = quelle.Kellerhoehe;
    Ausrichtung = quelle.Ausrichtung;
    Haushoehe = quelle.Haushoehe;

    Flag2DAutoGratlinien = quelle.Flag2DAutoGratlinien;
    Flag2DOnlineFirstDocken = quelle.Flag2DOnlineFirstDocken;
    Flag2DNachherFirstDocken = quelle.Flag2DNachherFirstDocken;
    Flag2DGratAnGrundrissDocken = quelle.Flag2DGratAnGrundrissDocken;
    Flag2DGratAnFirstDocken = quelle.Flag2DGratAnFirstDocken;
    Flag2DTesthausGenerieren = quelle.Flag2DTesthausGenerieren;
    Flag2DPixelZaehlraster = quelle.Flag2DPixelZaehlraster;
    Flag2DSchritteDachvolumen = quelle.Flag2DSchritteDachvolumen;
    Flag2DKnotenGrundriss = quelle.Flag2DKnotenGrundriss;
    Flag2DEingabeImUZS = quelle.Flag2DEingabeImUZS;
    m_2DKnotenGrundriss = quelle.m_2DKnotenGrundriss;
    Flaeche2DEingabe = quelle.Flaeche2DEingabe;

    Berechnungsverfahren = quelle.Berechnungsverfahren;
    DachBeheizt = quelle.DachBeheizt;
    KellerBeheizt = quelle.KellerBeheizt;
    Steildach = quelle.Steildach;
    Phase = quelle.Phase;

    OpenGLGrid = quelle.OpenGLGrid;
    OpenGLWidth = quelle.OpenGLWidth;
    OpenGLHeight = quelle.OpenGLHeight;
    RealAreaWidth = quelle.RealAreaWidth;
    RealAreaHeight = quelle.RealAreaHeight;
    RealGridWidth = quelle.RealGridWidth;

    Zonen = quelle.Zonen;
    return *this;
}

void Haus::SetzeKeller(std::int32_t beheizt, double hoehe)
{
    if (beheizt == KellerBeheizt && hoehe == Kellerhoehe)
        return;
    const bool vorher = KellerLaesstArbeitVonUntenZu(KellerBeheizt != 0, Kellerhoehe);
    KellerBeheizt = beheizt;
    Kellerhoehe = hoehe;
    const bool jetzt = KellerLaesstArbeitVonUntenZu(KellerBeheizt != 0, Kellerhoehe);
    if (jetzt != vorher)
        m_defaultBoden.SanbarAussen = jetzt ? 1 : 0;
}

void Haus::PasseBodenangrenzungAn()
{
    m_defaultBoden.Zone = BodenAngrenzung(m_defaultBoden.Zone, KellerBeheizt != 0, Kellerhoehe);
}

int Haus::LeseKlimadaten(int zone)
{
    m_bKlimafehlerGemeldet = false;
    m_nUngeleseneZone = KlimazoneKeine;
    if (zone < 1 || zone > KlimazonenAnzahl) {
        Klimazone = KlimazoneKeine;
        return Klimazone;
    }
    // The zone belongs to the document whether or not its tables can be
    // read now: saving must not turn a missing file into "no zone".
    Klimazone = zone;
    if (!LeseKlimablock(KlimaDatei(), zone, *this))
        m_nUngeleseneZone = zone;
    return Klimazone;
}

void Haus::MeldeUngeleseneKlimadaten(Notifier& notifier) const
{
    if (Klimazone == KlimazoneKeine || KlimadatenGeladen() || m_bKlimafehlerGemeldet)
        return;
    m_bKlimafehlerGemeldet = true;
    notifier.Nachricht("Die Klimadaten der Klimaregion " + std::to_string(Klimazone) +
                           " konnten nicht gelesen werden. " + KlimaLesefehler(KlimaDatei(), Klimazone) +
                           "\nDie Klimaregion bleibt erhalten; ohne Klimadaten kann der Wärmebedarf nicht "
                           "berechnet werden.",
                       Notifier::Art::Warnung);
}

} // namespace zeva
