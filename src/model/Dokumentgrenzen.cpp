// Holding a house just read to what a house can be.
#include "model/Dokumentgrenzen.h"

#include "model/CXmlArchive.h"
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
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zeva {

namespace {

// Finds the first value that no house can have and says which it is. A
// coordinate of a point beyond the limit of a length is not worth refusing
// the project for: with `befunde` it is named, as the file writes it, and
// set to 0, which is what a point keeps of a coordinate that is no number;
// a house the program made itself is held to the limits as it is (const).
class Pruefung {
public:
    Pruefung() = default;
    explicit Pruefung(Lesebefunde& befunde)
        : m_befunde(&befunde)
    {
    }

    void Laenge(double x, const char* name, const char* wo) { Wert(x, grenzen::MaxLaenge, name, wo); }
    void Flaeche(double x, const char* name, const char* wo) { Wert(x, grenzen::MaxFlaeche, name, wo); }
    void Volumen(double x, const char* name, const char* wo) { Wert(x, grenzen::MaxVolumen, name, wo); }
    // An angle or a share only has to be a number.
    void Zahl(double x, const char* name, const char* wo)
    {
        if (!std::isfinite(x))
            Fehler(name, wo);
    }

    // `pfad`: where the point stands in the document, as the message names it.
    template <class P>
    void Punkt(P& p, const char* wo, std::string_view pfad)
    {
        Koordinate(p.x, "x", wo, pfad);
        Koordinate(p.y, "y", wo, pfad);
        if constexpr (requires { p.z; })
            Koordinate(p.z, "z", wo, pfad);
    }
    template <class A>
    void Punkte(A& punkte, const char* wo, std::string_view pfad)
    {
        for (auto& p : punkte)
            Punkt(p, wo, pfad);
    }
    template <class E>
    void Ebene(E& p, const char* wo)
    {
        for (int k = 0; k < 4; ++k)
            Punkt(p.Ecke(k), wo, "Plane");
    }

    template <class Opak>
    void OpakesBauteil(Opak& b, const char* wo)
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
    void OpakeBauteile(Array& bauteile, const char* wo)
    {
        for (auto& b : bauteile)
            OpakesBauteil(b, wo);
    }
    template <class F>
    void Fenster(F& f, const char* wo)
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
    template <class D>
    void Koordinate(D& x, const char* name, const char* wo, std::string_view pfad)
    {
        if (std::fabs(x) <= grenzen::MaxLaenge)
            return;
        if constexpr (!std::is_const_v<D>) {
            if (m_befunde != nullptr) {
                m_befunde->Merke(Feldname(pfad, name),
                                 {m_befunde->WieImDokument(pfad, name, x, ZahlImDokument(x))}, 1, Befundwert(0));
                x = 0;
                return;
            }
        }
        Fehler(name, wo);
    }
    [[noreturn]] static void Fehler(const char* name, const char* wo)
    {
        throw DokumentBeschaedigt(std::string("Der Wert „") + name + "“ " + wo
                                  + " ist keine Zahl oder unmöglich groß.");
    }

    Lesebefunde* m_befunde = nullptr;
};

template <class H>
void PruefeBauteile(Pruefung& p, H& h)
{
    const char* bauteil = "eines Bauteils";
    p.OpakeBauteile(h.m_aWand, bauteil);
    p.OpakeBauteile(h.m_aBoden, bauteil);
    p.OpakeBauteile(h.m_aDecke, bauteil);
    p.OpakeBauteile(h.m_aFlachdach, bauteil);
    p.OpakeBauteile(h.m_aSteildach, bauteil);
    for (auto& f : h.m_aFenster)
        p.Fenster(f, bauteil);
}

template <class H>
void PruefeEbenen(Pruefung& p, H& h)
{
    for (auto& e : h.m_aPlane)
        p.Ebene(e, "einer Fläche");
}

void PruefeWerte(Haus& h, Lesebefunde& befunde)
{
    Pruefung p(befunde);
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
    p.Punkt(h.m_2DKnotenGrundriss, haus, "Haus/Punkt2D");
    p.Punkte(h.m_aLinien1, haus, "Haus");
    p.Punkte(h.m_aLinien2, haus, "Haus");

    const char* zone = "einer Zone";
    for (Zone& z : h.m_aZone) {
        p.Laenge(z.Dachhoehe, "Dachhoehe", zone);
        p.Laenge(z.Dachgeschosshoehe, "Dachgeschosshoehe", zone);
        p.Laenge(z.Drempelhoehe, "Drempelhoehe", zone);
        p.Laenge(z.Stockwerkshoehe, "Stockwerkshoehe", zone);
        p.Laenge(z.Kellerhoehe, "Kellerhoehe", zone);
        p.Laenge(z.HoeheUeberGrund, "HoeheUeberGrund", zone);
        p.Punkte(z.m_a2DGrundrissPunkte, zone, "Haus/ZoneArray/Zone");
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
    for (Gaube& g : h.m_aGaube) {
        for (Plane* e : {&g.m_Dachflaeche, &g.m_Deckenflaeche, &g.m_Stirnflaeche, &g.m_Seitenflaeche_rechts,
                         &g.m_Seitenflaeche_links, &g.m_Dachauflage})
            p.Ebene(*e, gaube);
    }

    const char* dach = "eines Dachs";
    for (CDach& d : h.m_aDach) {
        p.Zahl(d.Winkel, "Winkel", dach);
        p.Zahl(d.DiagonalWinkel, "DiagonalWinkel", dach);
        p.Punkt(d.m_size, dach, "Haus/DachArray/Dach");
        p.Punkte(d.m_points, dach, "Haus/DachArray/Dach");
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
    befunde.Merke(Feldname(pfad, member), {befunde.WieImDokument(pfad, member, code, std::to_string(code))}, 1,
                  Befundwert(vorgabe) + (vorgabeName.empty() ? std::string() : " (" + vorgabeName + ")"));
    code = vorgabe;
    return true;
}

constexpr double Unbegrenzt = std::numeric_limits<double>::max();
constexpr double Unendlich = std::numeric_limits<double>::infinity();

// A value out of the range a house can have it in (the air change rate, a
// temperature, a height): named like a code outside its list, with the
// number as the project file writes it ("-0.0001", "1E+308"), and set to a
// new record's.
template <class Zahl>
void Bereich(Zahl& wert, double von, double bis, bool auchUnendlich, Zahl vorgabe, std::string_view pfad,
             std::string_view member, const char* vorgabeName, Lesebefunde& befunde)
{
    if ((wert >= von && wert <= bis) || (auchUnendlich && static_cast<double>(wert) == Unendlich))
        return;
    befunde.Merke(Feldname(pfad, member),
                  {befunde.WieImDokument(pfad, member, static_cast<double>(wert),
                                         ZahlImDokument(static_cast<double>(wert)))},
                  1,
                  Befundwert(static_cast<double>(vorgabe))
                      + (vorgabeName != nullptr ? std::string(" (") + vorgabeName + ")" : std::string()));
    wert = vorgabe;
}


// One bounded member of a record class T: its name in the document, the
// number or code it is, the range a page takes it in, and the name the list
// shows for a new record's value, where it shows one. A value outside takes
// a new record's.
template <class T>
struct Grenze {
    const char* mitglied;
    double T::*zahl;
    std::int32_t T::*code;
    double von;
    double bis;
    const char* vorgabeName = nullptr;
    // +∞ is taken besides the range: the µ of a layer that lets no vapour
    // through, as the data base of existing components gives it.
    bool auchUnendlich = false;
};
template <class T>
constexpr Grenze<T> Zahl(const char* mitglied, double T::*zahl, double von, double bis)
{
    return {mitglied, zahl, nullptr, von, bis};
}
// A number that may also be +∞ (a vapour-tight layer's µ).
template <class T>
constexpr Grenze<T> ZahlOderUnendlich(const char* mitglied, double T::*zahl, double von, double bis)
{
    return {mitglied, zahl, nullptr, von, bis, nullptr, true};
}
template <class T>
constexpr Grenze<T> Liste(const char* mitglied, std::int32_t T::*code, double von, double bis,
                          const char* vorgabeName = nullptr)
{
    return {mitglied, nullptr, code, von, bis, vorgabeName};
}
// A flag the inputs set with a check box: 0 or 1.
template <class T>
constexpr Grenze<T> Schalter(const char* mitglied, std::int32_t T::*code)
{
    return {mitglied, nullptr, code, 0, 1};
}

template <class T, std::size_t A, std::size_t B>
std::array<Grenze<T>, A + B> Verbinde(const std::array<Grenze<T>, A>& a, const std::array<Grenze<T>, B>& b)
{
    std::array<Grenze<T>, A + B> beide{};
    std::copy(a.begin(), a.end(), beide.begin());
    std::copy(b.begin(), b.end(), beide.begin() + A);
    return beide;
}

// The house: what the project page, the heights pane and the options of
// the plan take (the heights of a new house are those of a new zone).
const auto HausGrenzen = std::array{
    Liste("Baujahr", &Haus::Baujahr, grenzen::MinBaujahr, grenzen::MaxBaujahr),
    Liste("Nutzungstyp", &Haus::Nutzungstyp, 0, Haus::Nutzungstypen - 1),
    Zahl("Luftwechsel", &Haus::Luftwechsel, 0, grenzen::MaxLuftwechsel),
    Zahl("Innentemperatur", &Haus::Innentemperatur, grenzen::MinInnentemperatur, grenzen::MaxInnentemperatur),
    Zahl("NutzungszeitProTag", &Haus::NutzungszeitProTag, 0, grenzen::MaxNutzungszeitProTag),
    Zahl("Personenzahl", &Haus::Personenzahl, 0, grenzen::MaxPersonenzahl),
    Zahl("Elektrizitaet", &Haus::Elektrizitaet, 0, Unbegrenzt),
    Schalter("DachBeheizt", &Haus::DachBeheizt),
    Schalter("KellerBeheizt", &Haus::KellerBeheizt),
    Schalter("Steildach", &Haus::Steildach),
    Liste("Phase", &Haus::Phase, 0, dokumentversion::LetzterSchritt),
    Zahl("Stockwerkshoehe", &Haus::Stockwerkshoehe, 0, grenzen::MaxHoehe),
    Zahl("Kellerhoehe", &Haus::Kellerhoehe, 0, grenzen::MaxHoehe),
    Zahl("Drempelhoehe", &Haus::Drempelhoehe, 0, grenzen::MaxHoehe),
    Zahl("Dachhoehe", &Haus::Dachhoehe, 0, grenzen::MaxHoehe),
    Zahl("Dachgeschosshoehe", &Haus::Dachgeschosshoehe, 0, grenzen::MaxLaenge),
    Zahl("Haushoehe", &Haus::Haushoehe, 0, grenzen::MaxLaenge),
    Zahl("RealAreaWidth", &Haus::RealAreaWidth, grenzen::MinZeichnungsbreite, grenzen::MaxZeichnungsbreite),
    Zahl("RealAreaHeight", &Haus::RealAreaHeight, grenzen::MinZeichnungsbreite, grenzen::MaxZeichnungsbreite),
    Zahl("OpenGLWidth", &Haus::OpenGLWidth, grenzen::MinZeichnungsbreite, grenzen::MaxZeichnungsbreite),
    Zahl("OpenGLHeight", &Haus::OpenGLHeight, grenzen::MinZeichnungsbreite, grenzen::MaxZeichnungsbreite),
    Zahl("Flaeche2DEingabe", &Haus::Flaeche2DEingabe, grenzen::MinZeichnungsbreite * grenzen::MinZeichnungsbreite,
         grenzen::MaxZeichnungsbreite * grenzen::MaxZeichnungsbreite),
    Zahl("RealGridWidth", &Haus::RealGridWidth, grenzen::MinRasterweite, grenzen::MaxRasterweite),
    Zahl("OpenGLGrid", &Haus::OpenGLGrid, grenzen::MinRasterweite, grenzen::MaxRasterweite),
    Liste("Flag2DSchritteDachvolumen", &Haus::Flag2DSchritteDachvolumen, grenzen::MinDachvolumenSchritte,
          grenzen::MaxDachvolumenSchritte),
    Liste("Flag2DPixelZaehlraster", &Haus::Flag2DPixelZaehlraster, grenzen::MinPixelraster, grenzen::MaxPixelraster),
    Schalter("Flag2DAutoGratlinien", &Haus::Flag2DAutoGratlinien),
    Schalter("Flag2DOnlineFirstDocken", &Haus::Flag2DOnlineFirstDocken),
    Schalter("Flag2DNachherFirstDocken", &Haus::Flag2DNachherFirstDocken),
};

// A zone: the heights pane, and its border list.
const auto ZonenGrenzen = std::array{
    Liste("KlimaZone", &Zone::KlimaZone, 0, AnzahlGrenzartenWandBoden - 1),
    Zahl("Stockwerkshoehe", &Zone::Stockwerkshoehe, 0, grenzen::MaxHoehe),
    Zahl("Kellerhoehe", &Zone::Kellerhoehe, 0, grenzen::MaxHoehe),
    Zahl("Drempelhoehe", &Zone::Drempelhoehe, 0, grenzen::MaxHoehe),
    Zahl("Dachhoehe", &Zone::Dachhoehe, 0, grenzen::MaxHoehe),
    Zahl("HoeheUeberGrund", &Zone::HoeheUeberGrund, 0, grenzen::MaxHoehe),
    Zahl("Dachgeschosshoehe", &Zone::Dachgeschosshoehe, 0, grenzen::MaxLaenge),
};

// A roof: the heights the roof pane takes.
const auto DachGrenzen = std::array{
    Zahl("Hoehe", &CDach::Hoehe, 0, grenzen::MaxHoehe),
    Zahl("GeschossHoehe", &CDach::GeschossHoehe, 0, grenzen::MaxHoehe),
    Zahl("MansardHoehe", &CDach::MansardHoehe, 0, grenzen::MaxHoehe),
};

// An opaque component (or the default record of its kind): its flags, its
// area and U-value (a negative one is none the inputs take; 0 is a record
// not filled in). Its border stands apart (Grenzarten).
template <class Opak>
auto OpakeGrenzen()
{
    const auto gemeinsam = std::array{
        Schalter<Opak>("Schicht", &Opak::Schicht),
        Schalter<Opak>("SanbarInnen", &Opak::SanbarInnen),
        Schalter<Opak>("SanbarZwischen", &Opak::SanbarZwischen),
        Schalter<Opak>("SanbarAussen", &Opak::SanbarAussen),
        Schalter<Opak>("SanMussInnen", &Opak::SanMussInnen),
        Schalter<Opak>("SanMussAussen", &Opak::SanMussAussen),
        Schalter<Opak>("GesamteFassadeBetrachten", &Opak::GesamteFassadeBetrachten),
        Zahl<Opak>("Flaeche", &Opak::Flaeche, 0, grenzen::MaxFlaeche),
        Zahl<Opak>("kWert", &Opak::kWert, 0, Unbegrenzt),
    };
    if constexpr (Opak::HatWarmdach)
        return Verbinde(gemeinsam, std::array{Schalter<Opak>("Warmdach", &Opak::Warmdach)});
    else
        return gemeinsam;
}

// A measure on an opaque component: its placement, U-value, thickness,
// price per m² and life, as the measure page takes them.
template <class Massnahme>
auto MassnahmenGrenzen()
{
    return std::array{
        Liste<Massnahme>("Verwendung", &Massnahme::Verwendung, DSBauteilOpaque::Keine, DSBauteilOpaque::Zwischen),
        Zahl<Massnahme>("kWert", &Massnahme::kWert, 0, Unbegrenzt),
        Zahl<Massnahme>("Dicke", &Massnahme::Dicke, 0, grenzen::MaxMassnahmendicke),
        Zahl<Massnahme>("PreisProQm", &Massnahme::PreisProQm, 0, grenzen::MaxPreis),
        Zahl<Massnahme>("Lebensdauer", &Massnahme::Lebensdauer, 0, Unbegrenzt),
    };
}

// A layer of a build-up, as its details page takes it (the least of λ and
// µ is what the data base holds, not a bound of its own).
const auto SchichtGrenzen = std::array{
    Zahl("Dicke", &DSchicht::Dicke, 0, grenzen::MaxSchichtdicke),
    Zahl("Lambda", &DSchicht::Lambda, -Unbegrenzt, grenzen::MaxLambda),
    ZahlOderUnendlich("Mu", &DSchicht::Mu, -Unbegrenzt, grenzen::MaxMu),
};

// What the window pages take: shares and g-values as fractions of 0 to
// 100 %, U-values up to 1 000 000 W/(m²K), the lists of directions and
// slopes.
const auto FensterGrenzen = std::array{
    Schalter("Sanbar", &DFenster::Sanbar),
    Schalter("SanMuss", &DFenster::SanMuss),
    Schalter("GesamteFassadeBetrachten", &DFenster::GesamteFassadeBetrachten),
    Liste("Richtung", &DFenster::Richtung, 0, 7, "N"),
    Liste("Neigung", &DFenster::Neigung, 0, 2, "0°"),
    Zahl("Flaeche", &DFenster::Flaeche, 0, grenzen::MaxFlaeche),
    Zahl("kWertGlas", &DFenster::kWertGlas, 0, grenzen::MaxUWertFenster),
    Zahl("kWertRahmen", &DFenster::kWertRahmen, 0, grenzen::MaxUWertFenster),
    Zahl("gWert", &DFenster::gWert, 0, grenzen::MaxAnteil),
    Zahl("Rahmenanteil", &DFenster::Rahmenanteil, 0, grenzen::MaxAnteil),
    Zahl("Reduktionsfaktor", &DFenster::Reduktionsfaktor, 0, grenzen::MaxAnteil),
};
const auto FenstermassnahmenGrenzen = std::array{
    Zahl<DSFenster>("kWertGlas", &DSFenster::kWertGlas, 0, grenzen::MaxUWertFenster),
    Zahl<DSFenster>("kWertRahmen", &DSFenster::kWertRahmen, 0, grenzen::MaxUWertFenster),
    Zahl<DSFenster>("gWert", &DSFenster::gWert, 0, grenzen::MaxAnteil),
    Zahl<DSFenster>("Rahmenanteil", &DSFenster::Rahmenanteil, 0, grenzen::MaxAnteil),
    Zahl<DSFenster>("Preisfix", &DSFenster::Preisfix, 0, grenzen::MaxPreis),
    Zahl<DSFenster>("PreisProQm", &DSFenster::PreisProQm, 0, grenzen::MaxPreis),
    Zahl<DSFenster>("Lebensdauer", &DSFenster::Lebensdauer, 0, grenzen::MaxLebensdauerFenster),
};

// What the heating pages take: efficiencies and losses as fractions of 0
// to 100 % (a boiler's annual efficiency up to 120 %), 0 to 8760 hours.
const auto HeizungsGrenzen = std::array{
    Schalter("Einzelheiz", &DHeizung::Einzelheiz),
    Schalter("Sanbar", &DHeizung::Sanbar),
    Schalter("SanMuss", &DHeizung::SanMuss),
    Liste("Brennstoff", &DHeizung::Brennstoff, BrennstoffGas, BrennstoffSteinkohle, "Gas"),
    Zahl("Jahresnutzungsgrad", &DHeizung::Jahresnutzungsgrad, 0, grenzen::HoechsterKesselnutzungsgrad / 100),
    Zahl("EtaEinzel", &DHeizung::EtaEinzel, 0, grenzen::HoechsterNutzungsgrad / 100),
    Zahl("Verteilungsnutzungsgrad", &DHeizung::Verteilungsnutzungsgrad, 0, grenzen::HoechsterNutzungsgrad / 100),
    Zahl("Abgasverlust", &DHeizung::Abgasverlust, 0, grenzen::HoechsterVerlust / 100),
    Zahl("Strahlungsverlust", &DHeizung::Strahlungsverlust, 0, grenzen::HoechsterVerlust / 100),
    Zahl("Bereitschaftsverlust", &DHeizung::Bereitschaftsverlust, 0, grenzen::HoechsterVerlust / 100),
    Zahl("Bereitschaftszeit", &DHeizung::Bereitschaftszeit, 0, grenzen::HoechsteEinschaltdauer),
    Zahl("Vollbenutzungsstunden", &DHeizung::Vollbenutzungsstunden, 0, grenzen::HoechsteEinschaltdauer),
};

// The options a document holds: the optimiser's criterion, method and
// variants, the settings of a new variant's heating, prices and costs.
const auto OptionsGrenzen = std::array{
    Liste("Index", &DOptionen::Index, 0, 2),
    Liste("Brennstoff", &DOptionen::Brennstoff, BrennstoffGas, BrennstoffSteinkohle, "Gas"),
    // Two methods: every combination, or as many tries as Versuche says.
    Liste("Sanierungsalgorithmus", &DOptionen::Sanierungsalgorithmus, 0, 1),
    Liste("AnzahlVarianten", &DOptionen::AnzahlVarianten, 1, grenzen::MaxVariantenJeLauf),
    Schalter("BrennstoffBeibehalten", &DOptionen::BrennstoffBeibehalten),
    Schalter("EinschaltdauerBeibehalten", &DOptionen::EinschaltdauerBeibehalten),
    Schalter("WaermeverteilungBeibehalten", &DOptionen::WaermeverteilungBeibehalten),
    Zahl("Einschaltdauer", &DOptionen::Einschaltdauer, 0, grenzen::HoechsteEinschaltdauer),
    Zahl("Verteilungsnutzungsgrad", &DOptionen::Verteilungsnutzungsgrad, 0, grenzen::HoechsterNutzungsgrad / 100),
    // Neither extra costs nor a consumption can be below 0.
    Zahl("Grenze", &DOptionen::Grenze, 0, Unbegrenzt),
    Zahl("Brennstoffkosten1", &DOptionen::Brennstoffkosten1, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Brennstoffkosten2", &DOptionen::Brennstoffkosten2, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Brennstoffkosten3", &DOptionen::Brennstoffkosten3, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Brennstoffkosten4", &DOptionen::Brennstoffkosten4, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Brennstoffkosten5", &DOptionen::Brennstoffkosten5, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Brennstoffkosten6", &DOptionen::Brennstoffkosten6, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Brennstoffkosten7", &DOptionen::Brennstoffkosten7, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Brennstoffkosten8", &DOptionen::Brennstoffkosten8, 0, grenzen::MaxBrennstoffpreis),
    Zahl("Zentralheizung", &DOptionen::Zentralheizung, 0, grenzen::MaxKostenZentralheizung),
    Zahl("HeizkesselTauschen", &DOptionen::HeizkesselTauschen, 0, grenzen::MaxKostenKessel),
    Zahl("AlteHeizung", &DOptionen::AlteHeizung, 0, grenzen::MaxKostenKessel),
};

// Holds the record at `pfad` to its bounds, with `neu` a new record of its
// class.
template <class T, std::size_t N>
void Halte(T& satz, const std::array<Grenze<T>, N>& grenzen, const T& neu, std::string_view pfad,
           Lesebefunde& befunde)
{
    for (const Grenze<T>& g : grenzen) {
        if (g.zahl != nullptr)
            Bereich(satz.*g.zahl, g.von, g.bis, g.auchUnendlich, neu.*g.zahl, pfad, g.mitglied, g.vorgabeName,
                    befunde);
        else
            Bereich(satz.*g.code, g.von, g.bis, false, neu.*g.code, pfad, g.mitglied, g.vorgabeName, befunde);
    }
}

// An opaque component and what it holds, at `pfad`.
template <class Opak>
void OpakeWerte(Opak& b, const Opak& neu, const typename Opak::Massnahme& keine, const DSchicht& leer,
                const std::string& pfad, Lesebefunde& befunde)
{
    using Massnahme = typename Opak::Massnahme;
    static const auto grenzen = OpakeGrenzen<Opak>();
    static const auto massnahmen = MassnahmenGrenzen<Massnahme>();
    Halte(b, grenzen, neu, pfad, befunde);
    if (!b.m_aSan.empty()) {
        const std::string massnahme = pfad + "/" + Massnahme::XmlElementName + "Array/" + Massnahme::XmlElementName;
        for (Massnahme& m : b.m_aSan)
            Halte(m, massnahmen, keine, massnahme, befunde);
    }
    if (!b.m_Schichtaufbau.empty()) {
        const std::string schicht = pfad + "/DSchichtArray/DSchicht";
        for (DSchicht& s : b.m_Schichtaufbau)
            Halte(s, SchichtGrenzen, leer, schicht, befunde);
    }
}

template <class Array>
void OpakeWerte(Array& bauteile, typename Array::value_type& vorgabe, Lesebefunde& befunde)
{
    using Bauteil = typename Array::value_type;
    const Bauteil neu;
    const typename Bauteil::Massnahme keine;
    const DSchicht leer;
    const std::string element = Bauteil::XmlElementName;
    const std::string pfad = "Haus/" + element + "Array/" + element;
    for (auto& b : bauteile)
        OpakeWerte(b, neu, keine, leer, pfad, befunde);
    OpakeWerte(vorgabe, neu, keine, leer, "Haus/" + element, befunde);
}

void FensterWerte(DFenster& f, const DFenster& neu, const DSFenster& keine, const std::string& pfad,
                  Lesebefunde& befunde)
{
    Halte(f, FensterGrenzen, neu, pfad, befunde);
    const std::string massnahme = pfad + "/DSFensterArray/DSFenster";
    for (DSFenster& m : f.m_aSan)
        Halte(m, FenstermassnahmenGrenzen, keine, massnahme, befunde);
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

// The codes the editors choose from their lists, and the values the inputs
// take in a range.
void PruefeCodes(Haus& h, Lesebefunde& befunde)
{
    // The defaults are a new house's.
    Code(h.Berechnungsverfahren, BerechnungEnEV, BerechnungWSVO95, BerechnungEnEV, "Haus", "Berechnungsverfahren",
         Verfahrensname(BerechnungEnEV), befunde);
    // 0 is no region: a house whose climate file could not be read when it
    // was made has none to keep.
    if (Code(h.Klimazone, KlimazoneKeine, KlimazonenAnzahl, KlimazoneDIN4108, "Haus", "Klimazone",
             KlimazonenName(KlimazoneDIN4108), befunde))
        h.LeseKlimadaten(h.Klimazone);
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

    const DHeizung neueHeizung;
    for (DHeizung& heizung : h.m_aHeizung)
        Halte(heizung, HeizungsGrenzen, neueHeizung, "Haus/DHeizungArray/DHeizung", befunde);
    const DFenster neuesFenster;
    const DSFenster keine;
    for (DFenster& f : h.m_aFenster)
        FensterWerte(f, neuesFenster, keine, "Haus/DFensterArray/DFenster", befunde);
    FensterWerte(h.m_defaultFenster, neuesFenster, keine, "Haus/DFenster", befunde);

    // The zones in use are those of the zone array (a new house's one
    // before any is drawn); a count beyond takes the zones the array holds,
    // which is what the count of the array's records is named with too.
    const auto gehalten = static_cast<std::int32_t>(h.m_aZone.size());
    Code(h.Zonen, 0, std::max(gehalten, 1), gehalten, "Haus", "Zonen", {}, befunde);
    // A document below the oldest version is none of the program's forms:
    // it is read as it stands, as the current one.
    Code(h.Version, dokumentversion::Aelteste, std::numeric_limits<std::int32_t>::max(), Haus::AktuelleVersion,
         "Haus", "Version", {}, befunde);
    if (h.Flaechenversion != -1)
        Code(h.Flaechenversion, dokumentversion::Aelteste, dokumentversion::MitDaechern - 1, -1, "Haus",
             "Flaechenversion", "vom Programm erzeugt", befunde);

    const auto neuesHaus = std::make_unique<Haus>();
    Halte(h, HausGrenzen, *neuesHaus, "Haus", befunde);
    const Zone neueZone;
    for (Zone& z : h.m_aZone)
        Halte(z, ZonenGrenzen, neueZone, "Haus/ZoneArray/Zone", befunde);
    const CDach neuesDach;
    for (CDach& d : h.m_aDach)
        Halte(d, DachGrenzen, neuesDach, "Haus/DachArray/Dach", befunde);
}

// The entries of a table as the list of every bounded member names them.
template <class T, std::size_t N>
void Verzeichne(std::vector<Wertgrenze>& liste, const char* satz, const std::array<Grenze<T>, N>& grenzen)
{
    for (const Grenze<T>& g : grenzen)
        liste.push_back({satz, g.mitglied, g.von, g.bis, false, g.auchUnendlich});
}

template <class Array>
void OpakeListe(std::vector<Wertgrenze>& liste)
{
    using Bauteil = typename Array::value_type;
    using Massnahme = typename Bauteil::Massnahme;
    Verzeichne(liste, Bauteil::XmlElementName, OpakeGrenzen<Bauteil>());
    Verzeichne(liste, Massnahme::XmlElementName, MassnahmenGrenzen<Massnahme>());
}

} // namespace

std::vector<Wertgrenze> Wertgrenzen()
{
    std::vector<Wertgrenze> liste;
    Verzeichne(liste, "Haus", HausGrenzen);
    liste.push_back({"Haus", "Berechnungsverfahren", BerechnungEnEV, BerechnungWSVO95});
    liste.push_back({"Haus", "Klimazone", KlimazoneKeine, KlimazonenAnzahl});
    liste.push_back({"Haus", "Version", dokumentversion::Aelteste, Unbegrenzt});
    liste.push_back({"Haus", "Zonen", 0, 0, true});
    Verzeichne(liste, "Zone", ZonenGrenzen);
    Verzeichne(liste, "Dach", DachGrenzen);
    OpakeListe<CDWandArray>(liste);
    OpakeListe<CDBodenArray>(liste);
    OpakeListe<CDDeckeArray>(liste);
    OpakeListe<CDFlachdachArray>(liste);
    OpakeListe<CDSteildachArray>(liste);
    liste.push_back({"DWand", "Zone", 0, AnzahlGrenzartenWandBoden - 1});
    liste.push_back({"DBoden", "Zone", 0, AnzahlGrenzartenWandBoden - 1});
    liste.push_back({"DDecke", "Zone", 0, AnzahlGrenzartenDecke - 1});
    liste.push_back({"DFlachdach", "Zone", 0, AnzahlGrenzartenWandBoden - 1});
    Verzeichne(liste, "DSchicht", SchichtGrenzen);
    Verzeichne(liste, "DFenster", FensterGrenzen);
    Verzeichne(liste, "DSFenster", FenstermassnahmenGrenzen);
    Verzeichne(liste, "DHeizung", HeizungsGrenzen);
    Verzeichne(liste, "Optionen", OptionsGrenzen);
    return liste;
}

void PruefeOptionen(DOptionen& o, Lesebefunde& befunde)
{
    const DOptionen neu;
    Halte(o, OptionsGrenzen, neu, "Optionen", befunde);
}

Lesebefunde LeseOptionenMitGrenzen(DOptionen& optionen, const Profil& profil)
{
    optionen.LeseOptionen(profil);
    Lesebefunde befunde;
    PruefeOptionen(optionen, befunde);
    return befunde;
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
    PruefeWerte(haus, befunde);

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
