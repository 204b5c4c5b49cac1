// Holding a house just read to what a house can be.
#include "model/Dokumentgrenzen.h"

#include "model/CXmlObjektArray.h"
#include "model/DOptionen.h"
#include "model/Dokumentversion.h"
#include "model/Haus.h"
#include "model/Heizungsgrenzen.h"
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

// A flag the inputs set with a check box: 0 or 1.
void Schalter(std::int32_t& wert, std::int32_t vorgabe, std::string_view pfad, std::string_view member,
              Lesebefunde& befunde)
{
    Code(wert, 0, 1, vorgabe, pfad, member, {}, befunde);
}

// The values of an opaque component (or of the default record of its
// kind) and of its measures: its flags, its area and U-value (a negative
// one is none the inputs take; 0 is a record not filled in), its measures'
// placement and U-value.
template <class Opak>
void OpakeWerte(Opak& b, std::string_view pfad, const std::string& massnahme, Lesebefunde& befunde)
{
    const Opak neu;
    Schalter(b.Schicht, neu.Schicht, pfad, "Schicht", befunde);
    if constexpr (Opak::HatWarmdach)
        Schalter(b.Warmdach, neu.Warmdach, pfad, "Warmdach", befunde);
    Schalter(b.SanbarInnen, neu.SanbarInnen, pfad, "SanbarInnen", befunde);
    Schalter(b.SanbarZwischen, neu.SanbarZwischen, pfad, "SanbarZwischen", befunde);
    Schalter(b.SanbarAussen, neu.SanbarAussen, pfad, "SanbarAussen", befunde);
    Schalter(b.SanMussInnen, neu.SanMussInnen, pfad, "SanMussInnen", befunde);
    Schalter(b.SanMussAussen, neu.SanMussAussen, pfad, "SanMussAussen", befunde);
    Bereich(b.Flaeche, 0, grenzen::MaxFlaeche, neu.Flaeche, pfad, "Flaeche", befunde);
    Bereich(b.kWert, 0, std::numeric_limits<double>::max(), neu.kWert, pfad, "kWert", befunde);
    const typename Opak::Massnahme keine;
    for (auto& m : b.m_aSan) {
        Code(m.Verwendung, DSBauteilOpaque::Keine, DSBauteilOpaque::Zwischen, keine.Verwendung, massnahme,
             "Verwendung", {}, befunde);
        Bereich(m.kWert, 0, std::numeric_limits<double>::max(), keine.kWert, massnahme, "kWert", befunde);
    }
}

template <class Array>
void OpakeWerte(Array& bauteile, typename Array::value_type& vorgabe, Lesebefunde& befunde)
{
    using Bauteil = typename Array::value_type;
    const std::string element = Bauteil::XmlElementName;
    const std::string pfad = "Haus/" + element + "Array/" + element;
    const std::string vorgabePfad = "Haus/" + element;
    const std::string massnahme = std::string(Bauteil::Massnahme::XmlElementName);
    for (auto& b : bauteile)
        OpakeWerte(b, pfad, pfad + "/" + massnahme + "Array/" + massnahme, befunde);
    OpakeWerte(vorgabe, vorgabePfad, vorgabePfad + "/" + massnahme + "Array/" + massnahme, befunde);
}

// What the window pages and the window measure page take: shares and
// g-values as fractions of 0 to 100 %, U-values up to 1 000 000 W/(m²K).
void FensterWerte(DFenster& f, std::string_view pfad, const std::string& massnahme, Lesebefunde& befunde)
{
    const DFenster neu;
    Schalter(f.Sanbar, neu.Sanbar, pfad, "Sanbar", befunde);
    Schalter(f.SanMuss, neu.SanMuss, pfad, "SanMuss", befunde);
    Bereich(f.Flaeche, 0, grenzen::MaxFlaeche, neu.Flaeche, pfad, "Flaeche", befunde);
    Bereich(f.kWertGlas, 0, grenzen::MaxUWertFenster, neu.kWertGlas, pfad, "kWertGlas", befunde);
    Bereich(f.kWertRahmen, 0, grenzen::MaxUWertFenster, neu.kWertRahmen, pfad, "kWertRahmen", befunde);
    Bereich(f.gWert, 0, 1, neu.gWert, pfad, "gWert", befunde);
    Bereich(f.Rahmenanteil, 0, 1, neu.Rahmenanteil, pfad, "Rahmenanteil", befunde);
    const DSFenster keine;
    for (DSFenster& m : f.m_aSan) {
        Bereich(m.kWertGlas, 0, grenzen::MaxUWertFenster, keine.kWertGlas, massnahme, "kWertGlas", befunde);
        Bereich(m.kWertRahmen, 0, grenzen::MaxUWertFenster, keine.kWertRahmen, massnahme, "kWertRahmen", befunde);
        Bereich(m.gWert, 0, 1, keine.gWert, massnahme, "gWert", befunde);
        Bereich(m.Rahmenanteil, 0, 1, keine.Rahmenanteil, massnahme, "Rahmenanteil", befunde);
    }
}

// What the heating pages take: efficiencies and losses as fractions of 0
// to 100 % (a boiler's annual efficiency up to 120 %), 0 to 8760 hours.
void HeizungsWerte(DHeizung& h, Lesebefunde& befunde)
{
    const DHeizung neu;
    const std::string_view pfad = "Haus/DHeizungArray/DHeizung";
    Schalter(h.Einzelheiz, neu.Einzelheiz, pfad, "Einzelheiz", befunde);
    Schalter(h.Sanbar, neu.Sanbar, pfad, "Sanbar", befunde);
    Schalter(h.SanMuss, neu.SanMuss, pfad, "SanMuss", befunde);
    Bereich(h.Jahresnutzungsgrad, 0, HoechsterKesselnutzungsgrad / 100, neu.Jahresnutzungsgrad, pfad,
            "Jahresnutzungsgrad", befunde);
    Bereich(h.EtaEinzel, 0, HoechsterNutzungsgrad / 100, neu.EtaEinzel, pfad, "EtaEinzel", befunde);
    Bereich(h.Verteilungsnutzungsgrad, 0, HoechsterNutzungsgrad / 100, neu.Verteilungsnutzungsgrad, pfad,
            "Verteilungsnutzungsgrad", befunde);
    Bereich(h.Abgasverlust, 0, HoechsterVerlust / 100, neu.Abgasverlust, pfad, "Abgasverlust", befunde);
    Bereich(h.Strahlungsverlust, 0, HoechsterVerlust / 100, neu.Strahlungsverlust, pfad, "Strahlungsverlust",
            befunde);
    Bereich(h.Bereitschaftsverlust, 0, HoechsterVerlust / 100, neu.Bereitschaftsverlust, pfad,
            "Bereitschaftsverlust", befunde);
    Bereich(h.Bereitschaftszeit, 0, HoechsteEinschaltdauer, neu.Bereitschaftszeit, pfad, "Bereitschaftszeit",
            befunde);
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
    // The flat-roof inputs offer no list: a flat roof borders what a wall
    // or a floor may.
    Grenzarten(h.m_aFlachdach, AnzahlGrenzartenWandBoden, "Haus/DFlachdachArray/DFlachdach", "Haus/DFlachdach",
               h.m_defaultFlachdach, befunde);
    OpakeWerte(h.m_aWand, h.m_defaultWand, befunde);
    OpakeWerte(h.m_aBoden, h.m_defaultBoden, befunde);
    OpakeWerte(h.m_aDecke, h.m_defaultDecke, befunde);
    OpakeWerte(h.m_aFlachdach, h.m_defaultFlachdach, befunde);
    OpakeWerte(h.m_aSteildach, h.m_defaultSteildach, befunde);

    for (DHeizung& heizung : h.m_aHeizung) {
        Code(heizung.Brennstoff, BrennstoffGas, BrennstoffSteinkohle, DHeizung().Brennstoff,
             "Haus/DHeizungArray/DHeizung", "Brennstoff", "Gas", befunde);
        HeizungsWerte(heizung, befunde);
    }
    const DFenster neuesFenster;
    const auto fenster = [&](DFenster& f, const std::string& pfad) {
        Code(f.Richtung, 0, 7, neuesFenster.Richtung, pfad, "Richtung", "N", befunde);
        Code(f.Neigung, 0, 2, neuesFenster.Neigung, pfad, "Neigung", "0°", befunde);
        FensterWerte(f, pfad, pfad + "/DSFensterArray/DSFenster", befunde);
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
    if (h.Flaechenversion != -1)
        Code(h.Flaechenversion, dokumentversion::Aelteste, dokumentversion::MitDaechern - 1, -1, "Haus",
             "Flaechenversion", "vom Programm erzeugt", befunde);

    Bereich(h.Luftwechsel, 0, grenzen::MaxLuftwechsel, 0.8, "Haus", "Luftwechsel", befunde);
    Bereich(h.Innentemperatur, grenzen::MinInnentemperatur, grenzen::MaxInnentemperatur, 19, "Haus",
            "Innentemperatur", befunde);
    Hoehen(h, "Haus", befunde);
    Bereich(h.Haushoehe, 0, grenzen::MaxLaenge, 8, "Haus", "Haushoehe", befunde);
    for (Zone& z : h.m_aZone)
        Hoehen(z, "Haus/ZoneArray/Zone", befunde);
}

} // namespace

void PruefeOptionen(DOptionen& o, Lesebefunde& befunde)
{
    const DOptionen neu;
    Code(o.Index, 0, 2, neu.Index, "Optionen", "Index", {}, befunde);
    Code(o.Brennstoff, BrennstoffGas, BrennstoffSteinkohle, neu.Brennstoff, "Optionen", "Brennstoff", "Gas", befunde);
    // Two methods: every combination, or as many tries as Versuche says.
    Code(o.Sanierungsalgorithmus, 0, 1, neu.Sanierungsalgorithmus, "Optionen", "Sanierungsalgorithmus", {}, befunde);
}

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
