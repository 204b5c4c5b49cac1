// Every code and range a project is held to when it opens, each side of
// each: a value just outside, put into a document, is named with the value as
// the file holds it; the bound itself opens without a word. The ranges are
// this test's own, those the pages take, so that no line of the checks can
// change or go unseen.
#include "ProjektdateiTestHilfen.h"

namespace zeva {
namespace {

using namespace projekttest;

constexpr double Oben = std::numeric_limits<double>::max();

// A bounded member as the pages take it. Above `bis`, a length or area
// beyond what a document may hold refuses the whole document instead
// (`obenAbgelehnt`); `bis` of the zones in use is the zones the house holds.
struct Wertebereich {
    const char* satz;
    const char* mitglied;
    double von;
    double bis;
    bool obenAbgelehnt = false;
    bool bisZonen = false;
    // +∞ taken besides the range.
    bool auchUnendlich = false;
};

// The flags, area and U-value of an opaque component, and what its measure
// page takes.
void Opak(std::vector<Wertebereich>& liste, const char* satz, const char* massnahme)
{
    for (const char* schalter : {"Schicht", "SanbarInnen", "SanbarZwischen", "SanbarAussen", "SanMussInnen",
                                 "SanMussAussen", "GesamteFassadeBetrachten"})
        liste.push_back({satz, schalter, 0, 1});
    liste.push_back({satz, "Flaeche", 0, 1e10, true});
    liste.push_back({satz, "kWert", 0, Oben});
    liste.push_back({massnahme, "Verwendung", -1, 2});
    liste.push_back({massnahme, "kWert", 0, Oben});
    liste.push_back({massnahme, "Dicke", 0, 1000});
    liste.push_back({massnahme, "PreisProQm", 0, 1e6});
    liste.push_back({massnahme, "Lebensdauer", 0, Oben});
}

const std::vector<Wertebereich>& Bereiche()
{
    static const std::vector<Wertebereich> liste = [] {
    std::vector<Wertebereich> l{
    // The project page, the heights pane, the plan's options, the lists.
    {"Haus", "Baujahr", 1000, 2100},
    {"Haus", "Nutzungstyp", 0, 5},
    {"Haus", "Luftwechsel", 0, 100},
    {"Haus", "Innentemperatur", 0, 40},
    {"Haus", "NutzungszeitProTag", 0, 24},
    {"Haus", "Personenzahl", 0, 1000},
    {"Haus", "Elektrizitaet", 0, Oben},
    {"Haus", "DachBeheizt", 0, 1},
    {"Haus", "KellerBeheizt", 0, 1},
    {"Haus", "Steildach", 0, 1},
    {"Haus", "Phase", 0, 19},
    {"Haus", "Stockwerkshoehe", 0, 100},
    {"Haus", "Kellerhoehe", 0, 100},
    {"Haus", "Drempelhoehe", 0, 100},
    {"Haus", "Dachhoehe", 0, 100},
    {"Haus", "Dachgeschosshoehe", 0, 1e5, true},
    {"Haus", "Haushoehe", 0, 1e5, true},
    {"Haus", "RealAreaWidth", 1, 100},
    {"Haus", "RealAreaHeight", 1, 100},
    {"Haus", "OpenGLWidth", 1, 100},
    {"Haus", "OpenGLHeight", 1, 100},
    {"Haus", "Flaeche2DEingabe", 1, 10000},
    {"Haus", "RealGridWidth", 0.01, 5},
    {"Haus", "OpenGLGrid", 0.01, 5},
    {"Haus", "Flag2DSchritteDachvolumen", 5, 100},
    {"Haus", "Flag2DPixelZaehlraster", 50, 500},
    {"Haus", "Flag2DAutoGratlinien", 0, 1},
    {"Haus", "Flag2DOnlineFirstDocken", 0, 1},
    {"Haus", "Flag2DNachherFirstDocken", 0, 1},
    {"Haus", "Berechnungsverfahren", 0, 2},
    {"Haus", "Klimazone", 0, 13},
    {"Haus", "Version", 1, Oben},
    {"Haus", "Zonen", 0, 0, false, true},
    {"Zone", "KlimaZone", 0, 6},
    {"Zone", "Stockwerkshoehe", 0, 100},
    {"Zone", "Kellerhoehe", 0, 100},
    {"Zone", "Drempelhoehe", 0, 100},
    {"Zone", "Dachhoehe", 0, 100},
    {"Zone", "HoeheUeberGrund", 0, 100},
    {"Zone", "Dachgeschosshoehe", 0, 1e5, true},
    {"Dach", "Hoehe", 0, 100},
    {"Dach", "GeschossHoehe", 0, 100},
    {"Dach", "MansardHoehe", 0, 100},
    // The borders of the components, their layers.
    {"DFlachdach", "Warmdach", 0, 1},
    {"DWand", "Zone", 0, 6},
    {"DBoden", "Zone", 0, 6},
    {"DDecke", "Zone", 0, 4},
    {"DFlachdach", "Zone", 0, 6},
    {"DSchicht", "Dicke", 0, 100},
    {"DSchicht", "Lambda", -Oben, 1000},
    {"DSchicht", "Mu", -Oben, 1e10, false, false, true},
    // The window pages and the window measure page.
    {"DFenster", "Sanbar", 0, 1},
    {"DFenster", "SanMuss", 0, 1},
    {"DFenster", "GesamteFassadeBetrachten", 0, 1},
    {"DFenster", "Richtung", 0, 7},
    {"DFenster", "Neigung", 0, 2},
    {"DFenster", "Flaeche", 0, 1e10, true},
    {"DFenster", "kWertGlas", 0, 1e6},
    {"DFenster", "kWertRahmen", 0, 1e6},
    {"DFenster", "gWert", 0, 1},
    {"DFenster", "Rahmenanteil", 0, 1},
    {"DFenster", "Reduktionsfaktor", 0, 1},
    {"DSFenster", "kWertGlas", 0, 1e6},
    {"DSFenster", "kWertRahmen", 0, 1e6},
    {"DSFenster", "gWert", 0, 1},
    {"DSFenster", "Rahmenanteil", 0, 1},
    {"DSFenster", "Preisfix", 0, 1e6},
    {"DSFenster", "PreisProQm", 0, 1e6},
    {"DSFenster", "Lebensdauer", 0, 100},
    // The heating pages.
    {"DHeizung", "Einzelheiz", 0, 1},
    {"DHeizung", "Sanbar", 0, 1},
    {"DHeizung", "SanMuss", 0, 1},
    {"DHeizung", "Brennstoff", 0, 7},
    {"DHeizung", "Jahresnutzungsgrad", 0, 1.2},
    {"DHeizung", "EtaEinzel", 0, 1},
    {"DHeizung", "Verteilungsnutzungsgrad", 0, 1},
    {"DHeizung", "Abgasverlust", 0, 1},
    {"DHeizung", "Strahlungsverlust", 0, 1},
    {"DHeizung", "Bereitschaftsverlust", 0, 1},
    {"DHeizung", "Bereitschaftszeit", 0, 8760},
    {"DHeizung", "Vollbenutzungsstunden", 0, 8760},
    // The options.
    {"Optionen", "Index", 0, 2},
    {"Optionen", "Brennstoff", 0, 7},
    {"Optionen", "Sanierungsalgorithmus", 0, 1},
    {"Optionen", "AnzahlVarianten", 1, 25},
    {"Optionen", "BrennstoffBeibehalten", 0, 1},
    {"Optionen", "EinschaltdauerBeibehalten", 0, 1},
    {"Optionen", "WaermeverteilungBeibehalten", 0, 1},
    {"Optionen", "Einschaltdauer", 0, 8760},
    {"Optionen", "Verteilungsnutzungsgrad", 0, 1},
    {"Optionen", "Grenze", 0, Oben},
    {"Optionen", "Brennstoffkosten1", 0, 10},
    {"Optionen", "Brennstoffkosten2", 0, 10},
    {"Optionen", "Brennstoffkosten3", 0, 10},
    {"Optionen", "Brennstoffkosten4", 0, 10},
    {"Optionen", "Brennstoffkosten5", 0, 10},
    {"Optionen", "Brennstoffkosten6", 0, 10},
    {"Optionen", "Brennstoffkosten7", 0, 10},
    {"Optionen", "Brennstoffkosten8", 0, 10},
    {"Optionen", "Zentralheizung", 0, 1000},
    {"Optionen", "HeizkesselTauschen", 0, 1e5},
    {"Optionen", "AlteHeizung", 0, 1e5},
    };
    // The components and their measures.
    Opak(l, "DWand", "DSWand");
    Opak(l, "DBoden", "DSBoden");
    Opak(l, "DDecke", "DSDecke");
    Opak(l, "DFlachdach", "DSFlachdach");
    Opak(l, "DSteildach", "DSSteildach");
    return l;
    }();
    return liste;
}

// Where the records a bounded member is tried on stand in the document.
std::string Ort(std::string_view satz)
{
    for (const char* element : {"DWand", "DBoden", "DDecke", "DFlachdach", "DSteildach"}) {
        const std::string pfad = std::string("Haus/") + element + "Array/" + element;
        const std::string massnahme = std::string("DS") + (element + 1);
        if (satz == element)
            return pfad;
        if (satz == massnahme)
            return pfad + "/" + massnahme + "Array/" + massnahme;
    }
    if (satz == "DSchicht")
        return "Haus/DWandArray/DWand/DSchichtArray/DSchicht";
    if (satz == "DSFenster")
        return "Haus/DFensterArray/DFenster/DSFensterArray/DSFenster";
    if (satz == "Haus" || satz == "Optionen")
        return std::string(satz);
    const std::string element = satz == "Zone" ? "Zone" : satz == "Dach" ? "Dach" : std::string(satz);
    return "Haus/" + element + "Array/" + element;
}

// The record of the filled project a bounded member is tried on: the first
// of its kind (a measure of the first variant, the first layer, the heating
// of the first variant).
XmlSerialisierbar* Satz(Haus& h, DOptionen& o, std::string_view satz)
{
    const auto opak = [&](auto& array) -> XmlSerialisierbar* {
        using Bauteil = typename std::remove_reference_t<decltype(array)>::value_type;
        if (satz == Bauteil::XmlElementName)
            return &array[0];
        if (satz == Bauteil::Massnahme::XmlElementName)
            return &array[0].m_aSan[1];
        return nullptr;
    };
    for (XmlSerialisierbar* gefunden : {opak(h.m_aWand), opak(h.m_aBoden), opak(h.m_aDecke), opak(h.m_aFlachdach),
                                        opak(h.m_aSteildach)})
        if (gefunden != nullptr)
            return gefunden;
    if (satz == "Haus")
        return &h;
    if (satz == "Zone")
        return &h.m_aZone[0];
    if (satz == "Dach")
        return &h.m_aDach[0];
    if (satz == "DSchicht")
        return &h.m_aWand[0].m_Schichtaufbau[0];
    if (satz == "DFenster")
        return &h.m_aFenster[0];
    if (satz == "DSFenster")
        return &h.m_aFenster[0].m_aSan[1];
    if (satz == "DHeizung")
        return &h.m_aHeizung[1];
    if (satz == "Optionen")
        return &o;
    ADD_FAILURE() << "no record " << satz;
    return nullptr;
}

// Gives the member the value, as an integer or a number by its kind.
void Setze(XmlSerialisierbar& satz, const char* mitglied, double wert)
{
    const std::optional<XmlMember> m = satz.XmlMitglied(mitglied);
    ASSERT_TRUE(m.has_value()) << mitglied;
    if (m->kind == XmlMember::Integer && m->size == 4)
        *static_cast<std::int32_t*>(m->member) = static_cast<std::int32_t>(wert);
    else if (m->kind == XmlMember::Floating && m->size == 8)
        *static_cast<double*>(m->member) = wert;
    else
        ADD_FAILURE() << mitglied << " is no 32-bit integer and no double";
}

bool IstGanzzahl(XmlSerialisierbar& satz, const char* mitglied)
{
    const std::optional<XmlMember> m = satz.XmlMitglied(mitglied);
    return m.has_value() && m->kind == XmlMember::Integer;
}

class ProjektdateiGrenzen : public ProjektdateiTest {
protected:
    // A value of each of the members, in the filled project: the message
    // (empty: none) a document with them opens with, or the reason it is
    // refused for.
    struct Ergebnis {
        std::string meldung;
        std::string abgelehnt;
    };
    Ergebnis Oeffne(const std::vector<std::pair<const Wertebereich*, double>>& werte)
    {
        auto haus = std::make_unique<Haus>();
        DOptionen optionen;
        Befuelle(*haus, optionen);
        for (const auto& [b, wert] : werte)
            if (XmlSerialisierbar* satz = Satz(*haus, optionen, b->satz))
                Setze(*satz, b->mitglied, wert);
        SpeichereProjekt(Pfad("grenzen.vza"), *haus, optionen);
        // A save always writes the current version: the document's own is
        // put in by hand.
        for (const auto& [b, wert] : werte)
            if (std::string_view(b->mitglied) == "Version") {
                std::string text = Inhalt(Pfad("grenzen.vza"));
                const std::string version = "<Version>" + std::to_string(Haus::AktuelleVersion) + "</Version>";
                text.replace(text.find(version), version.size(), "<Version>" + ZahlImDokument(wert) + "</Version>");
                Schreibe(Pfad("grenzen.vza"), text);
            }
        DOptionen gelesen;
        MerkNotifier notifier;
        Ergebnis e;
        try {
            OeffneProjekt(Pfad("grenzen.vza"), gelesen, notifier);
        } catch (const CXmlArchiveException& fehler) {
            e.abgelehnt = fehler.Grund();
        }
        for (const std::string& t : notifier.texte)
            e.meldung += t + "\n";
        return e;
    }
    // The line of the message that names the member at its place.
    static std::string Zeile(const Wertebereich& b, double wert)
    {
        return "\n– " + Feldname(Ort(b.satz), b.mitglied) + ": „" + ZahlImDokument(wert) + "“";
    }
};

// Just beside a bound: one whole for an integer, a millionth of it for a
// number (-0.0001 beside 0).
double Daneben(double grenze, double richtung, bool ganzzahl)
{
    if (ganzzahl)
        return grenze + richtung;
    return grenze + richtung * std::max(std::fabs(grenze) * 1e-6, 1e-4);
}

TEST_F(ProjektdateiGrenzen, JederCodeUndBereichIstDerDerSeiten)
{
    // The checks hold every member of this list, and no other, to the
    // range given here.
    std::vector<std::string> hier;
    std::vector<std::string> dort;
    const auto eintrag = [](const std::string& satz, const std::string& mitglied, double von, double bis,
                            bool zonen, bool unendlich) {
        return satz + "/" + mitglied + " " + std::to_string(von) + " … " + (zonen ? "zones" : std::to_string(bis))
               + (unendlich ? " and +inf" : "");
    };
    for (const Wertebereich& b : Bereiche())
        hier.push_back(eintrag(b.satz, b.mitglied, b.von, b.bis, b.bisZonen, b.auchUnendlich));
    for (const Wertgrenze& g : Wertgrenzen())
        dort.push_back(eintrag(g.satz, g.mitglied, g.von, g.bis, g.bisZonenDesHauses, g.auchUnendlich));
    std::sort(hier.begin(), hier.end());
    std::sort(dort.begin(), dort.end());
    EXPECT_EQ(hier, dort);
}

TEST_F(ProjektdateiGrenzen, JederWertGleichNebenSeinerGrenzeWirdGenannt)
{
    Haus muster;
    DOptionen musterOptionen;
    Befuelle(muster, musterOptionen);
    const double zonen = static_cast<double>(muster.m_aZone.size());
    struct Versuch {
        const Wertebereich* b;
        double wert;
    };
    std::vector<Versuch> genannt;
    std::vector<Versuch> abgelehnt;
    for (const Wertebereich& b : Bereiche()) {
        const bool ganz = IstGanzzahl(*Satz(muster, musterOptionen, b.satz), b.mitglied);
        if (b.von != -Oben)
            genannt.push_back({&b, Daneben(b.von, -1, ganz)});
        const double bis = b.bisZonen ? zonen : b.bis;
        if (bis != Oben)
            (b.obenAbgelehnt ? abgelehnt : genannt).push_back({&b, Daneben(bis, 1, ganz)});
    }
    // A message names at most 20 fields: a document per 15 members, each
    // member once in it.
    std::vector<std::vector<Versuch>> dokumente;
    for (const Versuch& v : genannt) {
        auto frei = std::find_if(dokumente.begin(), dokumente.end(), [&](const std::vector<Versuch>& d) {
            return d.size() < 15 && std::none_of(d.begin(), d.end(), [&](const Versuch& w) {
                       return std::string_view(w.b->satz) == v.b->satz && std::string_view(w.b->mitglied) == v.b->mitglied;
                   });
        });
        if (frei == dokumente.end())
            frei = dokumente.insert(dokumente.end(), std::vector<Versuch>{});
        frei->push_back(v);
    }
    for (const std::vector<Versuch>& d : dokumente) {
        std::vector<std::pair<const Wertebereich*, double>> werte;
        for (const Versuch& v : d)
            werte.emplace_back(v.b, v.wert);
        const Ergebnis e = Oeffne(werte);
        EXPECT_EQ(e.abgelehnt, "");
        for (const Versuch& v : d)
            EXPECT_NE(e.meldung.find(Zeile(*v.b, v.wert)), std::string::npos)
                << v.b->satz << "/" << v.b->mitglied << " = " << v.wert << "\n" << e.meldung;
    }
    // A length or area beyond a document's refuses it.
    for (const Versuch& v : abgelehnt) {
        SCOPED_TRACE(std::string(v.b->satz) + "/" + v.b->mitglied);
        EXPECT_NE(Oeffne({{v.b, v.wert}}).abgelehnt.find("keine Zahl oder unmöglich groß"), std::string::npos);
    }
}

TEST_F(ProjektdateiGrenzen, JedeGrenzeSelbstOeffnetOhneWort)
{
    Haus muster;
    DOptionen musterOptionen;
    Befuelle(muster, musterOptionen);
    const double zonen = static_cast<double>(muster.m_aZone.size());
    // Every member at its lower bound, then every one at its upper bound,
    // then +∞ where it is taken (the oldest version is left out: it is
    // read as the old document it names).
    for (const int art : {0, 1, 2}) {
        SCOPED_TRACE(art == 0 ? "lower bounds" : art == 1 ? "upper bounds" : "infinity");
        std::vector<std::pair<const Wertebereich*, double>> werte;
        for (const Wertebereich& b : Bereiche()) {
            if (art == 2) {
                if (b.auchUnendlich)
                    werte.emplace_back(&b, std::numeric_limits<double>::infinity());
                continue;
            }
            const double grenze = art == 0 ? b.von : b.bisZonen ? zonen : b.bis;
            if (grenze != Oben && grenze != -Oben && std::string_view(b.mitglied) != "Version")
                werte.emplace_back(&b, grenze);
        }
        const Ergebnis e = Oeffne(werte);
        EXPECT_EQ(e.abgelehnt, "");
        for (const auto& [b, wert] : werte)
            EXPECT_EQ(e.meldung.find(Zeile(*b, wert)), std::string::npos) << b->satz << "/" << b->mitglied << "\n"
                                                                          << e.meldung;
    }
}

} // namespace
} // namespace zeva
