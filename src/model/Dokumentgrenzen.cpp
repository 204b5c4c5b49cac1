// Holding a house just read to what a house can be.
#include "model/Dokumentgrenzen.h"

#include "model/CXmlObjektArray.h"
#include "model/Dokumentversion.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Klimadaten.h"
#include "model/Lesebefunde.h"
#include "model/Waermeverlust.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace zeva {

namespace {

// Finds the first value that no house can have and says which it is.
class Pruefung {
public:
    void Laenge(double x, const char* name, const char* wo) { Wert(x, grenzen::MaxLaenge, name, wo); }
    void Flaeche(double x, const char* name, const char* wo) { Wert(x, grenzen::MaxFlaeche, name, wo); }
    void Volumen(double x, const char* name, const char* wo) { Wert(x, grenzen::MaxVolumen, name, wo); }
    // An angle or a share only has to be a number.
    void Zahl(double x, const char* name, const char* wo)
    {
        if (!std::isfinite(x))
            Fehler(name, wo);
    }

    void Punkt(const Punkt2D& p, const char* wo)
    {
        Laenge(p.x, "x", wo);
        Laenge(p.y, "y", wo);
    }
    void Punkt(const Punkt3D& p, const char* wo)
    {
        Laenge(p.x, "x", wo);
        Laenge(p.y, "y", wo);
        Laenge(p.z, "z", wo);
    }
    void Punkte(const Punkt2DArray& punkte, const char* wo)
    {
        for (const Punkt2D& p : punkte)
            Punkt(p, wo);
    }
    void Ebene(const Plane& p, const char* wo)
    {
        for (int k = 0; k < 4; ++k)
            Punkt(p.Ecke(k), wo);
    }

    template <class Opak>
    void OpakesBauteil(const Opak& b, const char* wo)
    {
        Flaeche(b.Flaeche, "Flaeche", wo);
        Laenge(b.Dicke, "Dicke", wo);
        Ebene(b.m_plane, wo);
        for (const DSchicht& s : b.m_Schichtaufbau)
            Laenge(s.Dicke, "Dicke", wo);
        for (const auto& m : b.m_aSan)
            Laenge(m.Dicke, "Dicke", wo);
    }
    template <class Array>
    void OpakeBauteile(const Array& bauteile, const char* wo)
    {
        for (const auto& b : bauteile)
            OpakesBauteil(b, wo);
    }
    void Fenster(const DFenster& f, const char* wo)
    {
        Flaeche(f.Flaeche, "Flaeche", wo);
        Ebene(f.m_plane, wo);
    }

private:
    void Wert(double x, double grenze, const char* name, const char* wo)
    {
        if (!(std::fabs(x) <= grenze))
            Fehler(name, wo);
    }
    [[noreturn]] static void Fehler(const char* name, const char* wo)
    {
        throw DokumentBeschaedigt(std::string("Der Wert „") + name + "“ " + wo
                                  + " ist keine Zahl oder unmöglich groß.");
    }
};

void PruefeBauteile(Pruefung& p, const Haus& h)
{
    const char* bauteil = "eines Bauteils";
    p.OpakeBauteile(h.m_aWand, bauteil);
    p.OpakeBauteile(h.m_aBoden, bauteil);
    p.OpakeBauteile(h.m_aDecke, bauteil);
    p.OpakeBauteile(h.m_aFlachdach, bauteil);
    p.OpakeBauteile(h.m_aSteildach, bauteil);
    for (const DFenster& f : h.m_aFenster)
        p.Fenster(f, bauteil);
}

void PruefeEbenen(Pruefung& p, const Haus& h)
{
    for (const Plane& e : h.m_aPlane)
        p.Ebene(e, "einer Fläche");
}

void PruefeWerte(const Haus& h)
{
    Pruefung p;
    const char* haus = "des Hauses";
    p.Flaeche(h.Energiebezugsflaeche, "Energiebezugsflaeche", haus);
    p.Flaeche(h.Etagenflaeche, "Etagenflaeche", haus);
    p.Flaeche(h.Flaeche2DEingabe, "Flaeche2DEingabe", haus);
    p.Volumen(h.Volumen, "Volumen", haus);
    p.Laenge(h.Dachhoehe, "Dachhoehe", haus);
    p.Laenge(h.Dachgeschosshoehe, "Dachgeschosshoehe", haus);
    p.Laenge(h.Drempelhoehe, "Drempelhoehe", haus);
    p.Laenge(h.Stockwerkshoehe, "Stockwerkshoehe", haus);
    p.Laenge(h.Kellerhoehe, "Kellerhoehe", haus);
    p.Laenge(h.Haushoehe, "Haushoehe", haus);
    p.Laenge(h.RealAreaWidth, "RealAreaWidth", haus);
    p.Laenge(h.RealAreaHeight, "RealAreaHeight", haus);
    p.Laenge(h.RealGridWidth, "RealGridWidth", haus);
    p.Laenge(h.OpenGLGrid, "OpenGLGrid", haus);
    p.Laenge(h.OpenGLWidth, "OpenGLWidth", haus);
    p.Laenge(h.OpenGLHeight, "OpenGLHeight", haus);
    p.Zahl(h.Ausrichtung, "Ausrichtung", haus);
    p.Punkt(h.m_2DKnotenGrundriss, haus);
    p.Punkte(h.m_aLinien1, haus);
    p.Punkte(h.m_aLinien2, haus);

    const char* zone = "einer Zone";
    for (const Zone& z : h.m_aZone) {
        p.Laenge(z.Dachhoehe, "Dachhoehe", zone);
        p.Laenge(z.Dachgeschosshoehe, "Dachgeschosshoehe", zone);
        p.Laenge(z.Drempelhoehe, "Drempelhoehe", zone);
        p.Laenge(z.Stockwerkshoehe, "Stockwerkshoehe", zone);
        p.Laenge(z.Kellerhoehe, "Kellerhoehe", zone);
        p.Laenge(z.HoeheUeberGrund, "HoeheUeberGrund", zone);
        p.Punkte(z.m_a2DGrundrissPunkte, zone);
    }

    PruefeBauteile(p, h);
    const char* vorgabe = "eines Vorgabebauteils";
    p.OpakesBauteil(h.m_defaultWand, vorgabe);
    p.OpakesBauteil(h.m_defaultBoden, vorgabe);
    p.OpakesBauteil(h.m_defaultDecke, vorgabe);
    p.OpakesBauteil(h.m_defaultFlachdach, vorgabe);
    p.OpakesBauteil(h.m_defaultSteildach, vorgabe);
    p.Fenster(h.m_defaultFenster, vorgabe);

    PruefeEbenen(p, h);

    const char* gaube = "einer Gaube";
    for (const Gaube& g : h.m_aGaube) {
        for (const Plane* e : {&g.m_Dachflaeche, &g.m_Deckenflaeche, &g.m_Stirnflaeche, &g.m_Seitenflaeche_rechts,
                               &g.m_Seitenflaeche_links, &g.m_Dachauflage})
            p.Ebene(*e, gaube);
    }

    const char* dach = "eines Dachs";
    for (const CDach& d : h.m_aDach) {
        p.Zahl(d.Winkel, "Winkel", dach);
        p.Zahl(d.DiagonalWinkel, "DiagonalWinkel", dach);
        p.Punkt(d.m_size, dach);
        p.Punkte(d.m_points, dach);
        p.Laenge(d.Hoehe, "Hoehe", dach);
        p.Laenge(d.GeschossHoehe, "GeschossHoehe", dach);
        p.Laenge(d.MansardHoehe, "MansardHoehe", dach);
    }
}

void PruefeAnzahl(std::size_t anzahl, std::size_t hoechstens, const char* was)
{
    if (anzahl > hoechstens)
        throw DokumentBeschaedigt("Das Projekt hat " + std::to_string(anzahl) + " " + was + "; möglich sind höchstens "
                                  + std::to_string(hoechstens) + ".");
}

// Brings the count into 0 to hoechstens; true when it had to.
bool Begrenze(std::int32_t& zahl, std::int32_t hoechstens)
{
    const std::int32_t begrenzt = std::clamp(zahl, std::int32_t{0}, hoechstens);
    const bool geaendert = begrenzt != zahl;
    zahl = begrenzt;
    return geaendert;
}

// A code of a list from `von` to `bis`: one that is none of the list takes
// the default and is noted (the field at that place of the document, the
// default with the name the list shows, when the model knows it); true
// when it had to.
bool Code(std::int32_t& code, std::int32_t von, std::int32_t bis, std::int32_t vorgabe, std::string_view pfad,
          std::string_view member, const std::string& vorgabeName, Lesebefunde& befunde)
{
    if (code >= von && code <= bis)
        return false;
    befunde.Merke(Feldname(pfad, member), {std::to_string(code)}, 1,
                  Befundwert(vorgabe) + (vorgabeName.empty() ? std::string() : " (" + vorgabeName + ")"));
    code = vorgabe;
    return true;
}

// A value out of the range a house can have it in (the air change rate, a
// temperature, a height): named like a code outside its list, with the
// number as it was read, and set to a new record's.
void Bereich(double& wert, double von, double bis, double vorgabe, std::string_view pfad, std::string_view member,
             Lesebefunde& befunde)
{
    if (wert >= von && wert <= bis)
        return;
    // The shortest text that reads back to the number ("1e+308").
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert);
    befunde.Merke(Feldname(pfad, member), {std::string(puffer, r.ec == std::errc() ? r.ptr : puffer)}, 1,
                  Befundwert(vorgabe));
    wert = vorgabe;
}

// The heights of the house and of a zone: none is below the ground it
// stands on (lengths beyond any house are refused before, PruefeWerte).
// A new house has the heights of a new zone.
template <class T>
void Hoehen(T& t, std::string_view pfad, Lesebefunde& befunde)
{
    const Zone neu;
    Bereich(t.Stockwerkshoehe, 0, grenzen::MaxLaenge, neu.Stockwerkshoehe, pfad, "Stockwerkshoehe", befunde);
    Bereich(t.Kellerhoehe, 0, grenzen::MaxLaenge, neu.Kellerhoehe, pfad, "Kellerhoehe", befunde);
    Bereich(t.Drempelhoehe, 0, grenzen::MaxLaenge, neu.Drempelhoehe, pfad, "Drempelhoehe", befunde);
    Bereich(t.Dachhoehe, 0, grenzen::MaxLaenge, neu.Dachhoehe, pfad, "Dachhoehe", befunde);
    Bereich(t.Dachgeschosshoehe, 0, grenzen::MaxLaenge, neu.Dachgeschosshoehe, pfad, "Dachgeschosshoehe", befunde);
}

// The border kinds of a component array and of its default record. A wall's
// kind above 10 is the one its remainder after division by 10 names (so the
// wall table shows it): that one is the sound value.
template <class Array>
void Grenzarten(Array& bauteile, std::int32_t anzahl, std::string_view pfad, std::string_view vorgabePfad,
                typename Array::value_type& vorgabe, Lesebefunde& befunde)
{
    using Bauteil = typename Array::value_type;
    const std::int32_t neu = Bauteil().Zone;
    const auto pruefe = [&](Bauteil& b, std::string_view stelle) {
        const bool rest = std::is_same_v<Bauteil, DWand> && b.Zone > 10 && b.Zone % 10 < anzahl;
        Code(b.Zone, 0, anzahl - 1, rest ? b.Zone % 10 : neu, stelle, "Zone", {}, befunde);
    };
    for (auto& b : bauteile)
        pruefe(b, pfad);
    pruefe(vorgabe, vorgabePfad);
}

// The codes the editors choose from their lists.
void PruefeCodes(Haus& h, Lesebefunde& befunde)
{
    // The defaults are a new house's.
    Code(h.Berechnungsverfahren, BerechnungEnEV, BerechnungWSVO95, BerechnungEnEV, "Haus", "Berechnungsverfahren",
         Verfahrensname(BerechnungEnEV), befunde);
    Code(h.Nutzungstyp, 0, Haus::Nutzungstypen - 1, 0, "Haus", "Nutzungstyp", {}, befunde);
    // 0 is no region: a house whose climate file could not be read when it
    // was made has none to keep.
    if (Code(h.Klimazone, KlimazoneKeine, KlimazonenAnzahl, KlimazoneDIN4108, "Haus", "Klimazone",
             KlimazonenName(KlimazoneDIN4108), befunde))
        h.LeseKlimadaten(h.Klimazone);
    for (Zone& z : h.m_aZone)
        Code(z.KlimaZone, 0, AnzahlGrenzartenWandBoden - 1, Zone().KlimaZone, "Haus/ZoneArray/Zone", "KlimaZone", {},
             befunde);
    Grenzarten(h.m_aWand, AnzahlGrenzartenWandBoden, "Haus/DWandArray/DWand", "Haus/DWand", h.m_defaultWand, befunde);
    Grenzarten(h.m_aBoden, AnzahlGrenzartenWandBoden, "Haus/DBodenArray/DBoden", "Haus/DBoden", h.m_defaultBoden,
               befunde);
    Grenzarten(h.m_aDecke, AnzahlGrenzartenDecke, "Haus/DDeckeArray/DDecke", "Haus/DDecke", h.m_defaultDecke, befunde);

    for (DHeizung& heizung : h.m_aHeizung)
        Code(heizung.Brennstoff, BrennstoffGas, BrennstoffSteinkohle, DHeizung().Brennstoff,
             "Haus/DHeizungArray/DHeizung", "Brennstoff", "Gas", befunde);
    const DFenster neuesFenster;
    const auto fenster = [&](DFenster& f, std::string_view pfad) {
        Code(f.Richtung, 0, 7, neuesFenster.Richtung, pfad, "Richtung", "N", befunde);
        Code(f.Neigung, 0, 2, neuesFenster.Neigung, pfad, "Neigung", "0°", befunde);
    };
    for (DFenster& f : h.m_aFenster)
        fenster(f, "Haus/DFensterArray/DFenster");
    fenster(h.m_defaultFenster, "Haus/DFenster");

    Code(h.Phase, 0, dokumentversion::LetzterSchritt, 0, "Haus", "Phase", {}, befunde);
    // The zones in use are those of the zone array (a new house's one
    // before any is drawn).
    const auto zonen = static_cast<std::int32_t>(std::max<std::size_t>(h.m_aZone.size(), 1));
    Code(h.Zonen, 0, zonen, zonen, "Haus", "Zonen", {}, befunde);
    // A document below the oldest version is none of the program's forms:
    // it is read as it stands, as the current one.
    Code(h.Version, dokumentversion::Aelteste, std::numeric_limits<std::int32_t>::max(), Haus::AktuelleVersion,
         "Haus", "Version", {}, befunde);

    Bereich(h.Luftwechsel, 0, grenzen::MaxLuftwechsel, 0.8, "Haus", "Luftwechsel", befunde);
    Bereich(h.Innentemperatur, grenzen::MinInnentemperatur, grenzen::MaxInnentemperatur, 19, "Haus",
            "Innentemperatur", befunde);
    Hoehen(h, "Haus", befunde);
    Bereich(h.Haushoehe, 0, grenzen::MaxLaenge, 8, "Haus", "Haushoehe", befunde);
    for (Zone& z : h.m_aZone)
        Hoehen(z, "Haus/ZoneArray/Zone", befunde);
}

} // namespace

void BegrenzeAnzahlenImDokument(CXmlArchiveFile& ar)
{
    ar.BegrenzeArray(CDachArray::ElementName(), grenzen::MaxDaecher);
    ar.BegrenzeArray(CGaubeArray::ElementName(), grenzen::MaxGauben);
}

void PruefeGezaehlteAnzahlen(const CXmlArchiveFile& ar)
{
    PruefeAnzahl(ar.GezaehlteAnzahl(CDachArray::ElementName()), grenzen::MaxDaecher, "Dächer");
    PruefeAnzahl(ar.GezaehlteAnzahl(CGaubeArray::ElementName()), grenzen::MaxGauben, "Gauben");
}

void PruefeBauteilgrenzen(const Haus& haus)
{
    Pruefung p;
    PruefeBauteile(p, haus);
    PruefeEbenen(p, haus);
}

void PruefeDokumentgrenzen(Haus& haus, Notifier& notifier)
{
    Lesebefunde befunde;
    PruefeDokumentgrenzen(haus, notifier, befunde);
    befunde.Melde(notifier);
}

void PruefeDokumentgrenzen(Haus& haus, Notifier& notifier, Lesebefunde& befunde)
{
    // Counted first: the values of a hundred thousand roofs are not worth
    // looking at.
    PruefeAnzahl(haus.m_aDach.size(), grenzen::MaxDaecher, "Dächer");
    PruefeAnzahl(haus.m_aGaube.size(), grenzen::MaxGauben, "Gauben");
    PruefeWerte(haus);

    bool stockwerke = Begrenze(haus.Stockwerkszahl, grenzen::MaxStockwerke);
    for (Zone& z : haus.m_aZone)
        stockwerke = Begrenze(z.Stockwerkszahl, grenzen::MaxStockwerke) || stockwerke;
    if (stockwerke)
        notifier.Nachricht(grenzen::MeldungStockwerke, Notifier::Art::Warnung);
    if (Begrenze(haus.Varianten, grenzen::MaxVarianten))
        notifier.Nachricht(grenzen::MeldungVarianten, Notifier::Art::Warnung);
    PruefeCodes(haus, befunde);
}

} // namespace zeva
