// The values a project reader could not take, named as the user knows them,
// in one message.
#include "model/Lesebefunde.h"

#include "model/CXmlArchive.h"
#include "model/Grenzwerte.h"
#include "model/Notifier.h"
#include "model/Zahlentext.h"
#include "platform/BinaryArchive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace zeva {

namespace {

// The component records: their element, how the message names one of them
// (genitive and dative) and the wizard step whose default record the house
// keeps of them.
struct Bauteilwort {
    std::string_view element;
    const char* genitiv;
    const char* dativ;
    const char* schritt;
};
constexpr Bauteilwort Bauteilwoerter[] = {
    {"DWand", "einer Wand", "einer Wand", "Wand"},
    {"DBoden", "eines Bodens", "einem Boden", "Boden"},
    {"DDecke", "einer Decke", "einer Decke", "Decke"},
    {"DFlachdach", "eines Flachdachs", "einem Flachdach", "Flachdach"},
    {"DSteildach", "eines Steildachs", "einem Steildach", "Steildach"},
    {"DFenster", "eines Fensters", "einem Fenster", "Fenster"},
};

// The other records a member may belong to, and how the message names one.
constexpr std::pair<std::string_view, const char*> Objektwoerter[] = {
    {"Zone", "einer Zone"},       {"Dach", "eines Dachs"},
    {"Gaube", "einer Gaube"},     {"Plane", "einer Fläche"},
    {"DSchicht", "einer Schicht"}, {"DHeizung", "einer Heizung"},
    {"DBedarf", "eines Rechenergebnisses"}, {"Optionen", "in den Optionen"},
};

// Members whose name in the document is not how the user knows them.
constexpr std::pair<std::string_view, const char*> Bezeichnungen[] = {
    {"Energiebezugsflaeche", "Energiebezugsfläche"},
    {"Strasse", "Straße"},
    {"Etagenflaeche", "Etagenfläche"},
    {"Flaeche", "Fläche"},
    {"Flaeche2DEingabe", "Fläche der Eingabefläche"},
    {"Elektrizitaet", "Stromverbrauch"},
    {"NutzungszeitProTag", "tägliche Nutzungsdauer"},
    {"Klimazone", "Klimaregion"},
    {"KlimaZone", "Angrenzung"},
    {"Zone", "Angrenzung"},
    {"Nutzungstyp", "Gebäudetyp"},
    {"Stockwerkszahl", "Zahl der Vollgeschosse"},
    {"Stockwerkshoehe", "Geschosshöhe"},
    {"Dachhoehe", "Dachhöhe"},
    {"Dachgeschosshoehe", "Dachgeschosshöhe"},
    {"Drempelhoehe", "Drempelhöhe"},
    {"Kellerhoehe", "Kellerhöhe"},
    {"Haushoehe", "Haushöhe"},
    {"HoeheUeberGrund", "Höhe über Grund"},
    {"Hoehe", "Höhe"},
    {"GeschossHoehe", "Geschosshöhe"},
    {"MansardHoehe", "Mansardenhöhe"},
    {"kWert", "U-Wert"},
    {"kWertGlas", "U-Wert der Verglasung"},
    {"kWertRahmen", "U-Wert des Rahmens"},
    {"gWert", "g-Wert"},
    {"Lambda", "Wärmeleitfähigkeit"},
    {"Mu", "Diffusionswiderstandszahl"},
    {"Nennwaermeleistung", "Kessel-Nennleistung"},
    {"EtaEinzel", "Nutzungsgrad der Einzelheizung"},
    {"Co2", "CO2"},
    {"Kea", "KEA"},
    {"PreisProQm", "Preis pro m²"},
    {"Preisfix", "Festpreis"},
    {"RealAreaWidth", "Breite der Eingabefläche"},
    {"RealAreaHeight", "Höhe der Eingabefläche"},
    {"RealGridWidth", "Breite eines Rasterpunktes"},
    {"OpenGLGrid", "Rasterweite der Zeichnung"},
    {"OpenGLWidth", "Breite der Zeichnung"},
    {"OpenGLHeight", "Höhe der Zeichnung"},
    {"Flag2DPixelZaehlraster", "Pixelraster zur Ermittlung Fläche/Volumen"},
    {"Flag2DSchritteDachvolumen", "Schritte zur Berechnung des Dachvolumens"},
    {"Phase", "Eingabeschritt"},
    {"Zonen", "Zahl der Zonen"},
    {"Varianten", "Zahl der Sanierungsvarianten"},
    {"Brennstoffkosten1", "Preis für Gas"},
    {"Brennstoffkosten2", "Preis für Heizöl"},
    {"Brennstoffkosten3", "Preis für Holz"},
    {"Brennstoffkosten4", "Preis für Strom"},
    {"Brennstoffkosten5", "Preis für (sonstige)"},
    {"Brennstoffkosten6", "Preis für Holz-Hackschnitzel"},
    {"Brennstoffkosten7", "Preis für Braunkohle"},
    {"Brennstoffkosten8", "Preis für Steinkohle"},
    {"Zentralheizung", "Installation einer Zentralheizung"},
    {"HeizkesselTauschen", "Heizkessel austauschen"},
    {"AlteHeizung", "Alte Heizung erneuern"},
    {"Version", "Dokumentversion"},
    {"Flaechenversion", "Dokumentversion der Flächen"},
    {"Dicke", "Dicke"},
    {"Schicht", "Berechnung aus dem Schichtaufbau"},
    {"Nummer", "Nummer"},
    {"ID", "Kennung"},
    {"FassadenID", "Kennung der Fassade"},
    {"GaubenID", "Kennung der Gaube"},
    {"Traeger1ID", "Kennung der ersten tragenden Fläche"},
    {"Traeger2ID", "Kennung der zweiten tragenden Fläche"},
    {"Sowieso", "Sowieso-Kosten"},
    {"SowiesoInnen", "Sowieso-Kosten innen"},
    {"SowiesoAussen", "Sowieso-Kosten außen"},
    {"Sanbar", "sanierbar"},
    {"SanbarInnen", "innen sanierbar"},
    {"SanbarZwischen", "in der Schicht sanierbar"},
    {"SanbarAussen", "außen sanierbar"},
    {"SanMuss", "muss saniert werden"},
    {"SanMussInnen", "muss innen saniert werden"},
    {"SanMussAussen", "muss außen saniert werden"},
    {"Rahmenanteil", "Rahmenanteil"},
    {"Reduktionsfaktor", "Abminderungsfaktor"},
    {"Richtung", "Himmelsrichtung"},
    {"Neigung", "Neigung"},
    {"GesamteFassadeBetrachten", "ganze Fassade betrachten"},
    {"Lebensdauer", "Lebensdauer"},
    {"Verwendung", "Lage der Dämmung"},
    {"Warmdach", "Warmdach"},
    {"Brennstoff", "Brennstoff"},
    {"Einzelheiz", "Einzelheizung"},
    {"Jahresnutzungsgrad", "Jahresnutzungsgrad"},
    {"Verteilungsnutzungsgrad", "Nutzungsgrad der Wärmeverteilung"},
    {"Bereitschaftszeit", "Bereitschaftszeit"},
    {"Bereitschaftsverlust", "Bereitschaftsverlust"},
    {"Vollbenutzungsstunden", "Vollbenutzungsstunden"},
    {"Strahlungsverlust", "Strahlungsverlust"},
    {"Abgasverlust", "Abgasverlust"},
    {"Einschaltdauer", "Einschaltdauer"},
    {"EinschaltdauerBeibehalten", "Einschaltdauer beibehalten"},
    {"BrennstoffBeibehalten", "Brennstoff beibehalten"},
    {"WaermeverteilungBeibehalten", "Wärmeverteilung beibehalten"},
    {"Preis", "Preis"},
    {"Innentemperatur", "Innentemperatur"},
    {"Luftwechsel", "Luftwechsel"},
    {"Personenzahl", "Personenzahl"},
    {"KellerBeheizt", "Keller beheizt"},
    {"DachBeheizt", "Dach beheizt"},
    {"IstBeheizt", "beheizt"},
    {"Steildach", "Steildach"},
    {"Innerhalb", "innen liegend"},
    {"Geschlossen", "Grundriss geschlossen"},
    {"Typ", "Dachform"},
    {"Winkel", "Dachneigung"},
    {"DiagonalWinkel", "Neigung der Walmfläche"},
    {"Sperre", "von Hand verschoben"},
    {"FirstGedreht", "First gedreht"},
    {"FlaecheWurdeBearbeitet", "Fläche bearbeitet"},
    {"FensterAufFlaechePlaziert", "Fenster auf der Fläche platziert"},
    {"StartPunktInZone", "Anfangspunkt in der Zone"},
    {"StartPunktAufLinie", "Anfangspunkt auf der Linie"},
    {"EndPunktInZone", "Endpunkt in der Zone"},
    {"EndPunktAufLinie", "Endpunkt auf der Linie"},
    {"Ausrichtung", "Ausrichtung"},
    {"Volumen", "Volumen"},
    {"Baujahr", "Baujahr"},
    {"Berechnungsverfahren", "Berechnungsverfahren"},
    {"Flag2DAutoGratlinien", "Gratlinien selbst ziehen"},
    {"Flag2DOnlineFirstDocken", "First beim Zeichnen andocken"},
    {"Flag2DNachherFirstDocken", "First nachträglich andocken"},
    {"Flag2DGratAnGrundrissDocken", "Grat am Grundriss andocken"},
    {"Flag2DGratAnFirstDocken", "Grat am First andocken"},
    {"Flag2DTesthausGenerieren", "Testhaus erzeugen"},
    {"Flag2DEingabeImUZS", "Eingabe im Uhrzeigersinn"},
    {"Flag2DKnotenGrundriss", "Knotenpunkt des Grundrisses verwenden"},
    {"Double", "Wert"},
    {"Waermebedarf", "Wärmebedarf"},
    {"Heizungsverlust", "Heizungsverlust"},
    {"Lueftung", "Lüftungswärmeverlust"},
    {"Personen", "Wärme der Personen"},
    {"PersonenNutzbar", "nutzbare Wärme der Personen"},
    {"ElektrizitaetNutzbar", "nutzbare Wärme des Stroms"},
    {"Brennstoffenergiebedarf", "Brennstoffenergiebedarf"},
    {"Gesamtkosten", "Gesamtkosten"},
    {"GesamtkostenProJahr", "Gesamtkosten pro Jahr"},
    {"Zielfunktion", "Zielfunktion"},
    {"Tauwassermenge", "Tauwassermenge"},
    {"Wandsumme", "Summe der Wände"},
    {"Bodensumme", "Summe der Böden"},
    {"Deckesumme", "Summe der Decken"},
    {"Flachdachsumme", "Summe der Flachdächer"},
    {"Steildachsumme", "Summe der Steildächer"},
    {"Fensterverlustsumme", "Summe der Fensterverluste"},
    {"Fenstergewinnsumme", "Summe der Fenstergewinne"},
    {"Fenstergewinnnutzbarsumme", "Summe der nutzbaren Fenstergewinne"},
    {"Index", "Optimierungskriterium"},
    {"Grenze", "Grenze des Optimierungskriteriums"},
    {"Versuche", "Zahl der Versuche"},
    {"Sanierungsalgorithmus", "Optimierungsverfahren"},
    {"AnzahlVarianten", "Zahl der Varianten"},
};

// The records of an array, as the message counts them ("Zahl der Wände").
constexpr std::pair<std::string_view, const char*> Mehrzahlen[] = {
    {"DWand", "Wände"},           {"DBoden", "Böden"},         {"DDecke", "Decken"},
    {"DFlachdach", "Flachdächer"}, {"DSteildach", "Steildächer"}, {"DFenster", "Fenster"},
    {"Zone", "Zonen"},            {"Dach", "Dächer"},          {"Gaube", "Gauben"},
    {"Plane", "Flächen"},         {"DSchicht", "Schichten"},   {"DHeizung", "Heizungen"},
    {"DBedarf", "Rechenergebnisse"}, {"Double", "Werte"},       {"Punkt2D", "Punkte"},
    {"Punkt3D", "Punkte"},
};

// Elements that only hold the parts of a record: arrays, the base elements
// of a measure, points.
bool IstGeruest(std::string_view element)
{
    return element.ends_with("Array") || element == "DSBauteilOpaque" || element == "DSBauteil"
           || element == "Punkt2D" || element == "Punkt3D";
}

const Bauteilwort* Bauteil(std::string_view element)
{
    for (const Bauteilwort& b : Bauteilwoerter)
        if (b.element == element)
            return &b;
    return nullptr;
}

// A measure: "DS" and the component kind ("DSWand" of "DWand").
bool IstMassnahme(std::string_view element)
{
    return element.starts_with("DS")
           && std::any_of(std::begin(Bauteilwoerter), std::end(Bauteilwoerter),
                          [&](const Bauteilwort& b) { return b.element.substr(1) == element.substr(2); });
}

// The place split into its elements, the records only; each knows whether
// it is a default record of the house (an element right in "Haus").
struct Stelle {
    std::string_view element;
    bool vorgabe = false;
};

std::vector<Stelle> Stellen(std::string_view pfad)
{
    std::vector<Stelle> stellen;
    std::string_view vorher;
    while (!pfad.empty()) {
        const std::size_t schnitt = pfad.find('/');
        const std::string_view element = pfad.substr(0, schnitt);
        pfad = schnitt == std::string_view::npos ? std::string_view() : pfad.substr(schnitt + 1);
        if (!IstGeruest(element))
            stellen.push_back({element, vorher == "Haus"});
        vorher = element;
    }
    return stellen;
}

// "einer Wand" (or "einem Boden", by the case asked for), or "der Vorgabe
// „Wand“" for the default record, the same in either case.
std::string Bauteilname(const Stelle& s, const char* Bauteilwort::*fall)
{
    const Bauteilwort* b = Bauteil(s.element);
    if (b == nullptr)
        return {};
    return s.vorgabe ? std::string("der Vorgabe „") + b->schritt + "“" : std::string(b->*fall);
}

std::string Genitiv(const Stelle& s)
{
    return Bauteilname(s, &Bauteilwort::genitiv);
}

// The record a member belongs to, as the message names it: "einer Wand",
// "einer Maßnahme an einer Wand", "einer Schicht eines Bodens"; empty for
// the house.
std::string Zugehoerigkeit(const std::vector<Stelle>& stellen)
{
    if (stellen.empty())
        return {};
    const Stelle& objekt = stellen.back();
    const Stelle* besitzer = stellen.size() > 1 ? &stellen[stellen.size() - 2] : nullptr;
    if (Bauteil(objekt.element) != nullptr)
        return Genitiv(objekt);
    if (IstMassnahme(objekt.element)) {
        std::string text = "einer Maßnahme";
        if (besitzer != nullptr && Bauteil(besitzer->element) != nullptr)
            text += " an " + Bauteilname(*besitzer, &Bauteilwort::dativ);
        return text;
    }
    for (const auto& [element, wort] : Objektwoerter) {
        if (element != objekt.element)
            continue;
        std::string text = wort;
        if (besitzer != nullptr && (objekt.element == "DSchicht" || objekt.element == "Plane")) {
            const std::string von = Bauteil(besitzer->element) != nullptr ? Genitiv(*besitzer)
                                    : besitzer->element == "Gaube"          ? std::string("einer Gaube")
                                                                            : std::string();
            if (!von.empty())
                text += " " + von;
        }
        return text;
    }
    return {};
}

// A coordinate of a point, named after what the point belongs to.
std::string Punktname(const std::vector<Stelle>& stellen, std::string_view pfad)
{
    const std::string_view objekt = stellen.empty() ? std::string_view() : stellen.back().element;
    if (objekt == "Zone")
        return "Punkt des Grundrisses";
    if (objekt == "Dach")
        return "Punkt eines Dachs";
    // The house's own point is the node of the plan editor; the older form
    // names no element, so a point there may be any of the house's.
    if (pfad == "Haus/Punkt2D")
        return "Knotenpunkt des Grundrisses";
    if (objekt == "Plane" || objekt == "Gaube" || Bauteil(objekt) != nullptr)
        return "Ecke einer Fläche";
    return "Koordinate eines Punktes";
}

// What the document held, as one line of the message shows it: control
// characters as blanks, a long text cut.
std::string Gezeigt(std::string_view text)
{
    constexpr std::size_t MaxZeichen = 40;
    std::string aus;
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80 && ++zeichen > MaxZeichen) {
            aus += "…";
            break;
        }
        aus.push_back(c < 0x20 ? ' ' : text[i]);
    }
    return aus;
}

// A number written with a decimal comma ("0,8"): the German form, which a
// project file does not hold.
bool MitDezimalkomma(std::string_view text)
{
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    const std::size_t komma = text.find(',');
    const auto ziffern = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return komma != std::string_view::npos && ziffern(text.substr(0, komma)) && ziffern(text.substr(komma + 1));
}

// One text the document held, as the message shows it: a number in the
// German form says why it was not taken, since it reads like the value
// that applies instead.
std::string Gelesen(std::string_view text)
{
    if (text.empty())
        return "leer";
    return "„" + Gezeigt(text) + "“" + (MitDezimalkomma(text) ? " (Komma statt Punkt)" : "");
}

// The text a text member kept, as the message shows it.
std::string Textwert(std::string_view text)
{
    return text.empty() ? std::string("leer") : "„" + Gezeigt(text) + "“";
}

// How a number the older form held shows: it was not finite.
std::string NichtEndlichText(double wert)
{
    if (std::isnan(wert))
        return "NaN";
    return wert > 0 ? "unendlich" : "minus unendlich";
}

// "Zahl der Heizungen": the count of the array whose element is the last
// of the place.
std::string Anzahlname(std::string_view pfad)
{
    const std::size_t schnitt = pfad.rfind('/');
    std::string_view satz = schnitt == std::string_view::npos ? pfad : pfad.substr(schnitt + 1);
    if (satz.ends_with("Array"))
        satz.remove_suffix(5);
    if (IstMassnahme(satz))
        return "Zahl der Maßnahmen";
    for (const auto& [element, mehrzahl] : Mehrzahlen)
        if (element == satz)
            return std::string("Zahl der ") + mehrzahl;
    return "Zahl der Einträge";
}

} // namespace

std::string Objektname(std::string_view pfad, std::string_view element)
{
    const std::vector<Stelle> stellen = Stellen(pfad);
    if (element == "Punkt2D" || element == "Punkt3D")
        return Punktname(stellen, std::string(pfad) + "/" + std::string(element));
    if (const Bauteilwort* b = Bauteil(element); pfad == "Haus" && b != nullptr)
        return std::string("Vorgabe „") + b->schritt + "“";
    const std::string zu = Zugehoerigkeit(stellen);
    const std::string name = element == "Plane"                                     ? "Lage"
                             : element == "DSBauteil" || element == "DSBauteilOpaque" ? "Angaben"
                             : element == "Haus"                                     ? "Haus"
                             : element == "Optionen"                                 ? "Optionen"
                                                                                     : "Element „" + std::string(element) + "“";
    return zu.empty() ? name : name + " " + zu;
}

std::string Feldname(std::string_view pfad, std::string_view member)
{
    const std::vector<Stelle> stellen = Stellen(pfad);
    if (member == "x" || member == "y" || member == "z")
        return Punktname(stellen, pfad);
    if (member == "Size") {
        const std::string zu = Zugehoerigkeit(stellen);
        return zu.empty() ? Anzahlname(pfad) : Anzahlname(pfad) + " " + zu;
    }
    std::string name(member);
    for (const auto& [glied, bezeichnung] : Bezeichnungen)
        if (glied == member)
            name = bezeichnung;
    const std::string zu = Zugehoerigkeit(stellen);
    return zu.empty() ? name : name + " " + zu;
}

std::string Befundwert(double wert)
{
    // As many decimals as the shortest text that reads back to the value.
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    const std::string_view text(puffer, r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - puffer) : 0);
    const std::size_t punkt = text.find('.');
    const int nachkomma = punkt == std::string_view::npos ? 0 : static_cast<int>(text.size() - punkt - 1);
    return Zahltext(wert, std::min(nachkomma, 15), 0, false);
}

void Lesebefunde::Merke(const std::string& feld, const std::vector<std::string>& gelesen, std::size_t anzahl,
                        const std::string& gilt, bool andere)
{
    auto it = std::find_if(m_befunde.begin(), m_befunde.end(),
                           [&](const Befund& b) { return b.feld == feld && b.gilt == gilt; });
    if (it == m_befunde.end())
        it = m_befunde.insert(m_befunde.end(), Befund{feld, {}, 0, gilt});
    for (const std::string& text : gelesen) {
        if (std::find(it->gelesen.begin(), it->gelesen.end(), text) != it->gelesen.end())
            continue;
        if (it->gelesen.size() < CXmlArchiveFile::MaxNichtGenommenTexte)
            it->gelesen.push_back(text);
        else
            it->andere = true;
    }
    it->anzahl += anzahl;
    it->andere = it->andere || andere;
}

void Lesebefunde::MerkeAus(const CXmlArchiveFile& ar)
{
    for (const CXmlArchiveFile::NichtGenommen& n : ar.NichtGenommeneWerte())
        Merke((n.objekt ? Objektname(n.pfad, n.name) : Feldname(n.pfad, n.name))
                  + (n.anlass == CXmlArchiveFile::Anlass::Nochmals         ? " (mehrfach angegeben)"
                     : n.anlass == CXmlArchiveFile::Anlass::AusserDerReihe ? " (an falscher Stelle)"
                     : n.anlass == CXmlArchiveFile::Anlass::Praefix
                         ? " (mit nicht deklariertem Namensraumpräfix)"
                         : ""),
              n.texte, n.anzahl,
              n.objekt ? std::string("das erste") : n.text ? Textwert(*n.text) : Befundwert(n.wert), n.andere);
    m_weitere += ar.NichtGenommeneWeitere();
}

void Lesebefunde::MerkeAus(const BinaryArchive& ar)
{
    for (const BinaryArchive::NichtEndlich& n : ar.NichtEndlicheZahlen())
        Merke(Feldname(n.pfad, n.name), {NichtEndlichText(n.gelesen)}, n.anzahl, Befundwert(n.behalten));
}

void Lesebefunde::MerkeZahlformen(const CXmlArchiveFile& ar)
{
    m_zahlformen.clear();
    for (const CXmlArchiveFile::Zahlform& z : ar.Zahlformen())
        m_zahlformen.push_back({Feldname(z.pfad, z.name), z.wert, z.text});
}

std::string Lesebefunde::WieImDokument(std::string_view pfad, std::string_view member, double wert, std::string sonst)
{
    if (m_zahlformen.empty())
        return sonst;
    const std::string feld = Feldname(pfad, member);
    for (Zahlform& z : m_zahlformen)
        if (!z.genannt && z.wert == wert && z.feld == feld) {
            z.genannt = true;
            return z.text;
        }
    return sonst;
}

void Lesebefunde::Haenge(const Lesebefunde& weitere)
{
    for (const Befund& b : weitere.m_befunde)
        Merke(b.feld, b.gelesen, b.anzahl, b.gilt, b.andere);
    m_weitere += weitere.m_weitere;
}

std::string Lesebefunde::Text() const
{
    return Text(grenzen::MeldungNichtUebernommen, grenzen::MeldungGeltendeWerte);
}

std::string Lesebefunde::Text(std::string_view kopf, std::string_view schluss) const
{
    if (Leer())
        return {};
    std::string text(kopf);
    std::size_t weitere = m_weitere;
    for (std::size_t i = 0; i < m_befunde.size(); ++i) {
        const Befund& b = m_befunde[i];
        if (i >= MaxZeilen) {
            ++weitere;
            continue;
        }
        text += "\n– " + b.feld + ": ";
        for (std::size_t k = 0; k < b.gelesen.size(); ++k)
            text += (k > 0 ? ", " : "") + Gelesen(b.gelesen[k]);
        // Only different texts are shown; how often they stood there is
        // counted apart from them.
        if (b.andere)
            text += " und andere";
        if (b.anzahl > b.gelesen.size())
            text += std::string(b.andere ? "," : "") + " an " + Zahltext(static_cast<double>(b.anzahl), 0) + " Stellen";
        text += ", stattdessen " + b.gilt;
    }
    if (weitere > 0)
        text += "\n– und " + Zahltext(static_cast<double>(weitere), 0) + " weitere Felder";
    return text + "\n" + std::string(schluss);
}

void Lesebefunde::Melde(Notifier& notifier) const
{
    Melde(notifier, grenzen::MeldungNichtUebernommen, grenzen::MeldungGeltendeWerte);
}

void Lesebefunde::Melde(Notifier& notifier, std::string_view kopf, std::string_view schluss) const
{
    if (!Leer())
        notifier.Nachricht(Text(kopf, schluss), Notifier::Art::Warnung);
}

} // namespace zeva
