// The project reader's second step: the nodes of the file matched to the
// objects and members that read them, by name, in whatever order they stand
// (see XmlArchivLesen.cpp for the map of the steps).
#include "model/CXmlArchive.h"

#include "model/XmlArchivLeser.h"

#include <libxml/valid.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zeva {

using namespace archivintern;

// Makes the element the reader stands on the current one, live.
void CXmlArchiveFile::StromLeser::Oeffne(Ebene& neu)
{
    const Ereignis& e = Jetzt();
    neu.tiefe = e.tiefe;
    // Nothing is read inside an element written as "<x/>".
    neu.fertig = e.leer;
    neu.name = e.name;
    neu.praefix = e.praefix;
    neu.imStueck = true;
    neu.stueckAnfang = e.anfang;
    neu.stueckAttribute = e.laenge;
    neu.attributAnfang = neu.attributEnde = offeneAttribute.size();
    neu.werteAnfang = offeneWerte.size();
    neu.marke = AktuelleMarke();
    aufKnoten = false;
}

// Before the parser is handed the next piece: the attributes of the live
// levels that are still read from this one are copied (most levels begin and
// end within one piece and are never copied). The outer levels come first,
// so that each level's copies lie above those of the levels around it.
void CXmlArchiveFile::StromLeser::SichereOffeneAttribute()
{
    for (std::size_t i = 0; i < ebenenAnzahl; ++i) {
        Ebene& e = ebenen[i];
        if (!e.live || !e.imStueck)
            continue;
        e.attributAnfang = offeneAttribute.size();
        e.werteAnfang = offeneWerte.size();
        for (std::size_t k = e.stueckAnfang; k < e.stueckAnfang + e.stueckAttribute; ++k) {
            const Attributstelle& a = attribute[k];
            offeneAttribute.push_back({a.name, offeneWerte.size(), a.laenge});
            offeneWerte.append(texte, a.anfang, a.laenge);
        }
        e.attributEnde = offeneAttribute.size();
        e.imStueck = false;
    }
}

// Gives up what a live level kept aside (nothing is kept past the end of the
// level that kept it).
void CXmlArchiveFile::StromLeser::GibAufgehobeneAuf(Ebene& e)
{
    if (e.puffer.empty())
        return;
    e.puffer.clear();
    e.kopf = 0;
    if (allesBehalten)
        return;
    knoten.resize(e.marke.knoten);
    aufAttribute.resize(e.marke.attribute);
    aufTexte.resize(e.marke.texte);
}

// Gives up the attributes and what was kept of the innermost level.
void CXmlArchiveFile::StromLeser::GibFrei(Ebene& e)
{
    if (!e.live)
        return;
    GibAufgehobeneAuf(e);
    offeneAttribute.resize(e.attributAnfang);
    offeneWerte.resize(e.werteAnfang);
}

void CXmlArchiveFile::StromLeser::FindeWurzel(const std::string& root)
{
    while (Lies()) {
        if (Typ() != Art::Element)
            continue;
        if (Name() != root) {
            // A file that is damaged anywhere is refused for that first.
            while (Lies()) {
            }
            throw CXmlArchiveException(XML_DTD_ROOT_NAME, 0, 0, "the root element is not \"" + root + "\"",
                                       pfad.string(),
                                       root == ProjektWurzel ? "Die Datei enthält kein Projekt dieses Programms."
                                                             : "Die Datei enthält kein Dokument dieser Art.");
        }
        Oeffne(NeueEbene());
        return;
    }
    WirfLesefehler();
}

// The reader on the next child of the live element e, or false at its end.
bool CXmlArchiveFile::StromLeser::NaechstesKind(Ebene& e)
{
    if (e.fertig)
        return false;
    for (;;) {
        if (!aufKnoten)
            LiesImElement();
        const Art typ = Typ();
        const int tiefe = Tiefe();
        if (typ == Art::Ende && tiefe == e.tiefe) {
            aufKnoten = false;
            e.fertig = true;
            return false;
        }
        if (tiefe == e.tiefe + 1)
            return true;
        aufKnoten = false;
    }
}

// Takes the node the reader stands on with everything below it.
void CXmlArchiveFile::StromLeser::Uebergehe()
{
    if (Typ() == Art::Element && !IstLeer()) {
        const int tiefe = Tiefe();
        do
            LiesImElement();
        while (!(Typ() == Art::Ende && Tiefe() == tiefe));
    }
    aufKnoten = false;
}

// The same, counting the elements right below it.
std::size_t CXmlArchiveFile::StromLeser::UebergeheUndZaehle()
{
    std::size_t n = 0;
    if (Typ() == Art::Element && !IstLeer()) {
        const int tiefe = Tiefe();
        for (;;) {
            LiesImElement();
            if (Tiefe() == tiefe + 1 && Typ() == Art::Element)
                ++n;
            if (Typ() == Art::Ende && Tiefe() == tiefe)
                break;
        }
    }
    aufKnoten = false;
    return n;
}

// Whether the object reading e may look for a child of that name.
bool CXmlArchiveFile::StromLeser::Gefragt(const Ebene& e, const char* name)
{
    if (!e.kinderBekannt)
        return true;
    return std::any_of(e.kinder.begin(), e.kinder.end(), [&](const char* kind) { return std::strcmp(kind, name) == 0; });
}

// Appends one element to `knoten` with its name and attributes (from the
// event the reader stands on); its text and end come later.
std::uint32_t CXmlArchiveFile::StromLeser::NeuerKnoten()
{
    if (knoten.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    const Ereignis& e = Jetzt();
    Aufgehoben k;
    k.name = e.name;
    k.praefix = e.praefix;
    k.attributAnfang = static_cast<std::uint32_t>(aufAttribute.size());
    k.attributAnzahl = static_cast<std::uint32_t>(e.laenge);
    for (std::size_t i = e.anfang; i < e.anfang + e.laenge; ++i) {
        const Attributstelle& a = attribute[i];
        aufAttribute.push_back({a.name, aufTexte.size(), a.laenge});
        aufTexte.append(texte, a.anfang, a.laenge);
    }
    const auto index = static_cast<std::uint32_t>(knoten.size());
    k.ende = index + 1;
    knoten.push_back(k);
    return index;
}

// A text that a member reads or that is kept aside grows beyond a project's;
// the line is where the reader stands in it.
void CXmlArchiveFile::StromLeser::ZuLangerText()
{
    const int zeile = Jetzt().zeile;
    const std::string grund = "Ein Text in Zeile " + std::to_string(zeile) + " ist länger als " + Anzahl(MaxWertLaenge)
                              + " Bytes; so lange Texte hat kein Projekt.";
    throw CXmlArchiveException(FehlerJenseitsDerGrenzen, zeile, 0, grund, pfad.string(), grund);
}

// Keeps the element the reader stands on aside, with its attributes, its
// text as a member reads it (the first run of text among its children) and
// everything below it; returns its index in `knoten`.
std::uint32_t CXmlArchiveFile::StromLeser::Nimm()
{
    const std::uint32_t wurzel = NeuerKnoten();
    if (IstLeer()) {
        aufKnoten = false;
        return wurzel;
    }
    using Lauf = OffenerKnoten::Lauf;
    offeneKnoten.clear();
    offeneKnoten.push_back({wurzel, Tiefe(), Lauf::Davor});
    aufKnoten = false;
    while (!offeneKnoten.empty()) {
        LiesImElement();
        OffenerKnoten& o = offeneKnoten.back();
        const Art typ = Typ();
        if (typ == Art::Ende && Tiefe() == o.tiefe) {
            knoten[o.index].ende = static_cast<std::uint32_t>(knoten.size());
            offeneKnoten.pop_back();
            continue;
        }
        if (Tiefe() != o.tiefe + 1)
            continue;
        if (typ == Art::Text || typ == Art::Verweis) {
            Aufgehoben& k = knoten[o.index];
            if (o.lauf == Lauf::Davor) {
                o.lauf = Lauf::Darin;
                k.hatText = true;
                k.textAnfang = aufTexte.size();
            }
            if (o.lauf == Lauf::Darin) {
                // Nothing else is kept while the run goes on: its bytes
                // follow each other.
                if (k.textLaenge + Wert().size() > MaxWertLaenge)
                    ZuLangerText();
                aufTexte.append(Wert());
                k.textLaenge += Wert().size();
                k.verweis = k.verweis || typ == Art::Verweis;
            }
            continue;
        }
        // An element ends the text, and none after it counts.
        if (o.lauf == Lauf::Darin || typ == Art::Element)
            o.lauf = Lauf::Danach;
        if (typ == Art::Element) {
            if (knoten[o.index].element == nullptr)
                knoten[o.index].element = Name();
            const std::uint32_t kind = NeuerKnoten();
            if (!IstLeer())
                offeneKnoten.push_back({kind, Tiefe(), Lauf::Davor});
        }
    }
    aufKnoten = false;
    return wurzel;
}

// Reads the element the reader stands on to its end, passing over its
// children; its text as a member reads it (the first run of text among its
// children), up to `hoechstens` bytes (with `langeAblehnen` a text beyond
// MaxWertLaenge refuses the document, however little of it is kept), or
// nothing when it has none; `element` is the name of its first child
// element, if any; `verweis` whether the text holds a reference to an
// entity that is not read. With `fremdEbene` the element is one nothing
// asks for at that level: each element within it is remembered there as
// standing below it (MerkeNachfahren). The text shows until the next
// reading: a text of one event where it lies in the piece, as long as the
// piece is read (most are), one of several events or one the next piece
// would take away in `puffer`.
std::optional<std::string_view> CXmlArchiveFile::StromLeser::NimmText(std::string& puffer, const char*& element,
                                                                     bool& verweis, std::size_t hoechstens,
                                                                     bool langeAblehnen, std::size_t fremdEbene)
{
    element = nullptr;
    verweis = false;
    if (IstLeer()) {
        aufKnoten = false;
        return std::nullopt;
    }
    const int tiefe = Tiefe();
    enum class Lauf { Davor, Darin, Danach } lauf = Lauf::Davor;
    bool hatText = false;
    std::size_t gesamt = 0;
    std::string_view sicht;
    bool imStueck = false;
    const auto insPuffer = [&] {
        if (imStueck)
            puffer.assign(sicht);
        imStueck = false;
    };
    aufKnoten = false;
    for (;;) {
        // The next event is of the next piece.
        if (imStueck && naechstes >= ereignisAnzahl)
            insPuffer();
        LiesImElement();
        const Art typ = Typ();
        if (typ == Art::Ende && Tiefe() == tiefe)
            break;
        if (Tiefe() != tiefe + 1)
            continue;
        if (typ == Art::Text || typ == Art::Verweis) {
            const std::string_view wert = Wert();
            if (lauf != Lauf::Danach) {
                gesamt += wert.size();
                if (langeAblehnen && gesamt > MaxWertLaenge)
                    ZuLangerText();
            }
            if (lauf == Lauf::Davor) {
                lauf = Lauf::Darin;
                hatText = true;
                if (wert.size() <= hoechstens) {
                    sicht = wert;
                    imStueck = true;
                } else {
                    puffer.assign(wert.substr(0, hoechstens));
                }
            } else if (lauf == Lauf::Darin) {
                insPuffer();
                if (puffer.size() + wert.size() <= hoechstens)
                    puffer.append(wert);
                else
                    puffer.append(wert.substr(0, hoechstens - std::min(hoechstens, puffer.size())));
            }
            if (lauf == Lauf::Darin)
                verweis = verweis || typ == Art::Verweis;
            continue;
        }
        // An element ends the text, and none after it counts.
        if (lauf == Lauf::Darin || typ == Art::Element)
            lauf = Lauf::Danach;
        if (typ == Art::Element) {
            insPuffer();
            if (element == nullptr)
                element = Name();
            if (fremdEbene != KeineFremdEbene)
                MerkeNachfahren(fremdEbene);
            else
                Uebergehe();
        }
    }
    aufKnoten = false;
    if (!hatText)
        return std::nullopt;
    return imStueck ? sicht : std::string_view(puffer);
}

// A child of level `ebene` in the file that no object there asks for: read
// to its end, and remembered with the start of its text (a run of children
// of one name once), and so is every element within it (a member standing
// there is outside its element), unless MaxNichtGenommen are remembered
// already.
void CXmlArchiveFile::StromLeser::NimmFremd(std::size_t ebene)
{
    const char* name = Name();
    if (fremde.size() >= MaxNichtGenommen) {
        Uebergehe();
        return;
    }
    const bool wieDerVorige =
        !fremde.empty() && !fremde.back().unten && fremde.back().ebene == ebene && fremde.back().name == name;
    const std::size_t stelle = fremde.size();
    if (!wieDerVorige)
        MerkeFremd(ebene, name, {});
    const char* element = nullptr;
    bool verweis = false;
    const std::optional<std::string_view> gelesen =
        NimmText(fremdPuffer, element, verweis, MaxNichtGenommenTextLaenge, false, ebene);
    if (wieDerVorige || stelle >= fremde.size())
        return;
    std::string text(gelesen.value_or(std::string_view()));
    if (element != nullptr)
        text.append("<").append(element).append(">");
    fremde[stelle].text = std::move(text);
}

void CXmlArchiveFile::StromLeser::MerkeFremd(std::size_t ebene, const char* name, std::string text, bool unten)
{
    if (fremde.size() >= MaxNichtGenommen)
        return;
    Fremd f;
    f.name = name;
    f.text = std::move(text);
    f.ebene = ebene;
    f.unten = unten;
    fremde.push_back(std::move(f));
}

// The element the reader stands on, within one nothing asks for at level
// `ebene`, read to its end: it and every element within it are remembered
// there as standing below it, each with the start of its text as a member
// reads it (and its first child element), while MaxNichtGenommen are not
// reached. Nothing more of them is kept, however deep they nest.
void CXmlArchiveFile::StromLeser::MerkeNachfahren(std::size_t ebene)
{
    constexpr std::size_t Keiner = static_cast<std::size_t>(-1);
    enum class Lauf : std::uint8_t { Davor, Darin, Danach };
    struct Offen {
        std::size_t fremd;
        int tiefe;
        Lauf lauf;
    };
    const auto merke = [&]() -> std::size_t {
        if (fremde.size() >= MaxNichtGenommen)
            return Keiner;
        MerkeFremd(ebene, Name(), {}, true);
        return fremde.size() - 1;
    };
    const std::size_t wurzel = merke();
    if (IstLeer()) {
        aufKnoten = false;
        return;
    }
    std::vector<Offen> offen{{wurzel, Tiefe(), Lauf::Davor}};
    aufKnoten = false;
    while (!offen.empty()) {
        LiesImElement();
        Offen& o = offen.back();
        const Art typ = Typ();
        if (typ == Art::Ende && Tiefe() == o.tiefe) {
            offen.pop_back();
            continue;
        }
        if (Tiefe() != o.tiefe + 1)
            continue;
        if (typ == Art::Text || typ == Art::Verweis) {
            if (o.lauf == Lauf::Davor)
                o.lauf = Lauf::Darin;
            if (o.lauf == Lauf::Darin && o.fremd != Keiner) {
                std::string& text = fremde[o.fremd].text;
                const std::string_view wert = Wert();
                text.append(wert.substr(0, MaxNichtGenommenTextLaenge - std::min(MaxNichtGenommenTextLaenge, text.size())));
            }
            continue;
        }
        if (typ != Art::Element)
            continue;
        if (o.lauf != Lauf::Danach && o.fremd != Keiner)
            fremde[o.fremd].text.append("<").append(Name()).append(">");
        o.lauf = Lauf::Danach;
        const Offen kind{merke(), Tiefe(), Lauf::Davor};
        if (!IstLeer())
            offen.push_back(kind);
    }
    aufKnoten = false;
}

// The same for an element kept aside at `index`: every element within it.
void CXmlArchiveFile::StromLeser::MerkeAufgehobeneNachfahren(std::size_t ebene, std::uint32_t index)
{
    for (std::uint32_t i = index + 1; i < knoten[index].ende && fremde.size() < MaxNichtGenommen; ++i)
        MerkeFremd(ebene, knoten[i].name, TextVon(i), true);
}

// A name the object of live level e asks for once, of which a child was
// taken or kept aside. Only an object that told its members counts: an
// array names its records once and reads each.
void CXmlArchiveFile::StromLeser::Gesehen(Ebene& e, const char* name)
{
    const XmlMember* mitglied = nullptr;
    if (!e.mitglieder.empty() && EinmalGefragt(e, name, mitglied) && !Wiederholt(e, name))
        e.einmalGesehen.push_back(name);
}

bool CXmlArchiveFile::StromLeser::Wiederholt(const Ebene& e, const char* name) const
{
    const XmlMember* mitglied = nullptr;
    return !e.mitglieder.empty()
           && std::any_of(e.einmalGesehen.begin(), e.einmalGesehen.end(),
                       [&](const char* n) { return std::strcmp(n, name) == 0; })
           && EinmalGefragt(e, name, mitglied);
}

// A child of the live level e (at `ebene`) the reader stands on that is not
// taken now: a member or object given again is named at once; one its
// object may ask for is kept aside; any other is remembered as one nothing
// asks for.
void CXmlArchiveFile::StromLeser::NimmKind(Ebene& e, std::size_t ebene)
{
    if (Wiederholt(e, Name())) {
        PruefeRestImStrom(e, ebene);
    } else if (Gefragt(e, Name())) {
        Gesehen(e, Name());
        e.puffer.push_back(Nimm());
    } else {
        NimmFremd(ebene);
    }
}

// Looks for the first child of that name that no object took, as a reader
// of the format finds it; children passed on the way are kept aside.
// Aufgehoben: at `stelle` (of the kept children of a live level, or of
// `knoten` for a level kept aside); ImStrom: the reader stands on it. With
// `bisZumNaechsten` nothing is passed: Spaeter when another element stands
// next, on which the reader stays.
CXmlArchiveFile::StromLeser::Fund CXmlArchiveFile::StromLeser::Suche(const char* name, std::size_t& stelle,
                                                                     bool bisZumNaechsten)
{
    Ebene& e = Oben();
    if (!e.live) {
        for (std::uint32_t i = e.naechstes; i < knoten[e.knoten].ende; i = knoten[i].ende)
            if (!knoten[i].genommen && Passt(name, knoten[i].name)) {
                stelle = i;
                return Fund::Aufgehoben;
            }
        return Fund::Keiner;
    }
    if (!e.puffer.empty()) {
        while (e.kopf < e.puffer.size() && knoten[e.puffer[e.kopf]].genommen)
            ++e.kopf;
        // Once every child kept was taken, its room is given back.
        if (e.kopf == e.puffer.size())
            GibAufgehobeneAuf(e);
        for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
            if (!knoten[e.puffer[i]].genommen && Passt(name, knoten[e.puffer[i]].name)) {
                stelle = i;
                return Fund::Aufgehoben;
            }
    }
    while (NaechstesKind(e)) {
        if (Typ() != Art::Element) {
            aufKnoten = false;
            continue;
        }
        if (Passt(name, Name()))
            return Fund::ImStrom;
        if (bisZumNaechsten)
            return Fund::Spaeter;
        NimmKind(e, ebenenAnzahl - 1);
    }
    return Fund::Keiner;
}

// Whether a member may wait for the end of its element when its child does
// not stand next: one of the object's table (which lives until that end) on
// a live level whose end is not read, not while the level reads what
// waited. A member the file lacks would otherwise keep everything after it
// aside to find that it is not there.
bool CXmlArchiveFile::StromLeser::Aufschiebbar(const XmlMember& member) const
{
    const Ebene& e = Oben();
    if (!e.live || e.fertig || e.nachholen || e.mitglieder.empty() || member.name == nullptr ||
        *member.name == '\0' || (member.flags & XmlMember::Attribute) != 0)
        return false;
    const std::less<const XmlMember*> vor;
    return !vor(&member, e.mitglieder.data()) && vor(&member, e.mitglieder.data() + e.mitglieder.size());
}

// Takes the child found: it is given to no other member. Returns it (in
// `knoten`) when kept aside.
std::uint32_t CXmlArchiveFile::StromLeser::Nehme(Fund fund, std::size_t stelle)
{
    Ebene& e = Oben();
    if (fund == Fund::ImStrom)
        return 0;
    const auto index = static_cast<std::uint32_t>(e.live ? e.puffer[stelle] : stelle);
    knoten[index].genommen = true;
    if (!e.live)
        while (e.naechstes < knoten[e.knoten].ende && knoten[e.naechstes].genommen)
            e.naechstes = knoten[e.naechstes].ende;
    return index;
}

// Whether the object reading e asks for a child of that name once (it reads
// each of its members once, and a second child of such a name is that
// member or object given again; of a name it asks for several times, such as
// the records of an array, each child is one), and which of its members
// that is, if it told them (none for its base's element).
bool CXmlArchiveFile::StromLeser::EinmalGefragt(const Ebene& e, const char* name, const XmlMember*& mitglied) const
{
    mitglied = nullptr;
    if (!e.kinderBekannt)
        return false;
    if (std::count_if(e.kinder.begin(), e.kinder.end(), [&](const char* k) { return std::strcmp(k, name) == 0; }) != 1)
        return false;
    for (const XmlMember& m : e.mitglieder)
        if ((m.flags & XmlMember::Attribute) == 0 && m.name != nullptr && std::strcmp(m.name, name) == 0)
            mitglied = &m;
    return true;
}

// The text of the child kept aside at `index` as the message shows what a
// member held there: its start, with the element in it, if any.
std::string CXmlArchiveFile::StromLeser::TextVon(std::uint32_t index) const
{
    const Aufgehoben& k = knoten[index];
    std::string text = k.hatText ? aufTexte.substr(k.textAnfang, std::min(k.textLaenge, MaxNichtGenommenTextLaenge))
                                 : std::string();
    if (k.element != nullptr)
        text.append("<").append(k.element).append(">");
    return text;
}

// The elements right below the one kept aside at `index`.
std::size_t CXmlArchiveFile::StromLeser::Kinder(const std::vector<Aufgehoben>& knoten, std::uint32_t index)
{
    std::size_t n = 0;
    for (std::uint32_t i = index + 1; i < knoten[index].ende; i = knoten[i].ende)
        ++n;
    return n;
}

// A child kept aside that no object of the innermost level e took, at its
// end: a member or an object its object asks for once, given again (the
// first applies), or one no object there asks for.
void CXmlArchiveFile::StromLeser::PruefeRest(const Ebene& e, std::uint32_t index)
{
    const char* name = knoten[index].name;
    const XmlMember* mitglied = nullptr;
    if (EinmalGefragt(e, name, mitglied)) {
        Befund b;
        b.pfad = Pfad();
        if (mitglied != nullptr && mitglied->kind != XmlMember::Object) {
            b.mitglied = *mitglied;
            b.text = TextVon(index);
        } else {
            b.element = name;
            b.saetze = Saetze(mitglied);
            b.text = std::to_string(Kinder(knoten, index));
        }
        befunde.push_back(std::move(b));
        return;
    }
    if (!Gefragt(e, name)) {
        MerkeFremd(ebenenAnzahl - 1, name, TextVon(index));
        MerkeAufgehobeneNachfahren(ebenenAnzahl - 1, index);
    }
}

// The same for a child in the file of level e (at `ebene`), which is read to
// its end; of a member's text no more is kept than the message shows.
void CXmlArchiveFile::StromLeser::PruefeRestImStrom(Ebene& e, std::size_t ebene)
{
    const char* name = Name();
    const XmlMember* mitglied = nullptr;
    if (!EinmalGefragt(e, name, mitglied)) {
        if (Gefragt(e, name))
            Uebergehe();
        else
            NimmFremd(ebene);
        return;
    }
    Befund b;
    b.pfad = Pfad(ebene + 1);
    if (mitglied != nullptr && mitglied->kind != XmlMember::Object) {
        b.mitglied = *mitglied;
        const char* element = nullptr;
        bool verweis = false;
        b.text = NimmText(textPuffer, element, verweis, MaxNichtGenommenTextLaenge).value_or(std::string_view());
        if (element != nullptr)
            b.text.append("<").append(element).append(">");
    } else {
        b.element = name;
        b.saetze = Saetze(mitglied);
        b.text = std::to_string(UebergeheUndZaehle());
    }
    befunde.push_back(std::move(b));
}

// What is left of the innermost level e at its end, kept aside or in the
// file.
void CXmlArchiveFile::StromLeser::PruefeWasBleibt(Ebene& e)
{
    if (!e.live) {
        for (std::uint32_t i = e.naechstes; i < knoten[e.knoten].ende; i = knoten[i].ende)
            if (!knoten[i].genommen)
                PruefeRest(e, i);
        e.naechstes = knoten[e.knoten].ende;
        return;
    }
    for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
        if (!knoten[e.puffer[i]].genommen)
            PruefeRest(e, e.puffer[i]);
    while (NaechstesKind(e)) {
        if (Typ() == Art::Element)
            PruefeRestImStrom(e, ebenenAnzahl - 1);
        else
            Uebergehe();
    }
}

// The children nothing asked for at level `ebene` and below it, at its end:
// one that is a member of its object stood in an element inside its element;
// one of its own that is a member of an object it holds once stood beside
// that object's element. Each is named as a member outside its element; the
// others are left to the level above.
void CXmlArchiveFile::StromLeser::OrdneFremdeZu(std::size_t ebene)
{
    const Ebene& e = ebenen[ebene];
    std::size_t bleibt = e.fremdeAnfang;
    for (std::size_t i = e.fremdeAnfang; i < fremde.size(); ++i) {
        Fremd& f = fremde[i];
        bool zugeordnet = false;
        // A member under a namespace prefix that nothing declares: the tree
        // keeps the prefix in its name, so that it is not the member.
        const char* doppelpunkt = !f.unten && f.ebene == ebene ? std::strchr(f.name, ':') : nullptr;
        if (doppelpunkt != nullptr) {
            for (const XmlMember& m : e.mitglieder)
                if (m.kind != XmlMember::Object && (m.flags & XmlMember::Attribute) == 0 && m.name != nullptr
                    && std::strcmp(m.name, doppelpunkt + 1) == 0) {
                    NenneAusserhalb(m, Pfad(ebene + 1), f.text, Anlass::Praefix);
                    zugeordnet = true;
                    break;
                }
            if (zugeordnet)
                continue;
        }
        if (!f.unten && f.ebene == ebene) {
            for (const XmlMember& m : e.mitglieder) {
                const XmlMember* einmal = nullptr;
                if (m.kind != XmlMember::Object || m.name == nullptr || *m.name == '\0'
                    || std::string_view(m.name).ends_with("Array") || !EinmalGefragt(e, m.name, einmal))
                    continue;
                const std::optional<XmlMember> mitglied = static_cast<XmlSerialisierbar*>(m.member)->XmlMitglied(f.name);
                if (!mitglied)
                    continue;
                const std::string ort = Pfad(ebene + 1);
                NenneAusserhalb(*mitglied, ort.empty() ? std::string(m.name) : ort + "/" + m.name, f.text);
                zugeordnet = true;
                break;
            }
        } else if (f.unten) {
            for (const XmlMember& m : e.mitglieder)
                if (m.kind != XmlMember::Object && (m.flags & XmlMember::Attribute) == 0 && m.name != nullptr
                    && std::strcmp(m.name, f.name) == 0) {
                    NenneAusserhalb(m, Pfad(ebene + 1), f.text);
                    zugeordnet = true;
                    break;
                }
        }
        if (zugeordnet)
            continue;
        // A level further out keeps its own; what stood here goes up.
        if (f.ebene >= ebene)
            f.unten = true;
        if (bleibt != i)
            fremde[bleibt] = std::move(f);
        ++bleibt;
    }
    fremde.resize(bleibt);
}

void CXmlArchiveFile::StromLeser::NenneAusserhalb(const XmlMember& mitglied, const std::string& ort, std::string text,
                                                  Anlass anlass)
{
    Befund b;
    b.mitglied = mitglied;
    b.pfad = ort;
    b.text = std::move(text);
    b.anlass = anlass;
    befunde.push_back(std::move(b));
}

bool CXmlArchiveFile::StromLeser::Betrete(const char* name)
{
    std::size_t stelle = 0;
    const Fund fund = Suche(name, stelle);
    if (fund == Fund::Keiner)
        return false;
    if (fund == Fund::ImStrom)
        Gesehen(Oben(), Name());
    const std::uint32_t index = Nehme(fund, stelle);
    Ebene& neu = NeueEbene();
    neu.fremdeAnfang = fremde.size();
    if (fund == Fund::ImStrom) {
        Oeffne(neu);
    } else {
        neu.live = false;
        neu.knoten = index;
        neu.naechstes = index + 1;
    }
    return true;
}

bool CXmlArchiveFile::StromLeser::Verlasse()
{
    if (ebenenAnzahl <= 1)
        return false;
    const std::size_t ebene = ebenenAnzahl - 1;
    Ebene& e = Oben();
    PruefeWasBleibt(e);
    OrdneFremdeZu(ebene);
    GibFrei(e);
    --ebenenAnzahl;
    return true;
}

// The text of the first child of that name no object took, as a member
// reads it: Keiner when there is none, Spaeter when it may wait
// (`aufschiebbar`) and does not stand next; `text` is empty when it has no
// text, else it shows the text until the next reading; `element` names the
// child's first child element, if it has one; `verweis` says that the text
// holds a reference to an entity that is not read.
CXmlArchiveFile::StromLeser::Fund CXmlArchiveFile::StromLeser::KindText(const char* name,
                                                                         std::optional<std::string_view>& text,
                                                                         const char*& element, bool& verweis,
                                                                         bool aufschiebbar)
{
    std::size_t stelle = 0;
    const Fund fund = Suche(name, stelle, aufschiebbar);
    if (fund == Fund::Keiner || fund == Fund::Spaeter)
        return fund;
    if (fund == Fund::ImStrom) {
        Gesehen(Oben(), Name());
        text = NimmText(textPuffer, element, verweis, MaxWertLaenge);
        return fund;
    }
    const std::uint32_t index = Nehme(fund, stelle);
    const Aufgehoben& k = knoten[index];
    element = k.element;
    verweis = k.verweis;
    text = k.hatText ? std::optional<std::string_view>(std::string_view(aufTexte).substr(k.textAnfang, k.textLaenge))
                     : std::nullopt;
    return fund;
}

// The default the document type declares for an attribute of an element
// that does not have it.
std::optional<std::string_view> CXmlArchiveFile::StromLeser::Vorgabe(const char* element, const char* praefix,
                                                                    const char* name)
{
    if (ctxt->myDoc == nullptr || ctxt->myDoc->intSubset == nullptr)
        return std::nullopt;
    std::string qname;
    if (praefix != nullptr)
        qname.append(praefix).append(":");
    qname.append(element);
    xmlAttributePtr deklaration = xmlGetDtdQAttrDesc(ctxt->myDoc->intSubset, X(qname), X(name), nullptr);
    if (deklaration == nullptr && ctxt->myDoc->extSubset != nullptr)
        deklaration = xmlGetDtdQAttrDesc(ctxt->myDoc->extSubset, X(qname), X(name), nullptr);
    if (deklaration == nullptr || deklaration->defaultValue == nullptr)
        return std::nullopt;
    textPuffer = C(deklaration->defaultValue);
    return std::string_view(textPuffer);
}

// The attribute of that name of the current element, looked up once, else
// the document type's default for it (every element gets those, as in the
// tree); the text shown stays until the next reading.
std::optional<std::string_view> CXmlArchiveFile::StromLeser::Attribut(const char* name)
{
    const Ebene& e = Oben();
    if (!e.live) {
        const Aufgehoben& k = knoten[e.knoten];
        for (std::uint32_t i = k.attributAnfang; i < k.attributAnfang + k.attributAnzahl; ++i)
            if (std::strcmp(aufAttribute[i].name, name) == 0)
                return std::string_view(aufTexte).substr(aufAttribute[i].anfang, aufAttribute[i].laenge);
        return Vorgabe(k.name, k.praefix, name);
    }
    if (e.imStueck) {
        for (std::size_t i = e.stueckAnfang; i < e.stueckAnfang + e.stueckAttribute; ++i)
            if (std::strcmp(attribute[i].name, name) == 0)
                return std::string_view(texte.data() + attribute[i].anfang, attribute[i].laenge);
        return Vorgabe(e.name, e.praefix, name);
    }
    for (std::size_t i = e.attributAnfang; i < e.attributEnde; ++i)
        if (std::strcmp(offeneAttribute[i].name, name) == 0)
            return std::string_view(offeneWerte.data() + offeneAttribute[i].anfang, offeneAttribute[i].laenge);
    return Vorgabe(e.name, e.praefix, name);
}

// The children of that name no object took, counted and passed for good.
std::size_t CXmlArchiveFile::StromLeser::UeberspringeRest(const char* name)
{
    Ebene& e = Oben();
    std::size_t n = 0;
    const auto zaehle = [&](Aufgehoben& k) {
        if (!k.genommen && std::strcmp(name, k.name) == 0) {
            k.genommen = true;
            ++n;
        }
    };
    if (!e.live) {
        for (std::uint32_t i = e.naechstes; i < knoten[e.knoten].ende; i = knoten[i].ende)
            zaehle(knoten[i]);
        return n;
    }
    for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
        zaehle(knoten[e.puffer[i]]);
    while (NaechstesKind(e)) {
        if (Typ() != Art::Element) {
            aufKnoten = false;
        } else if (std::strcmp(name, Name()) == 0) {
            ++n;
            Uebergehe();
        } else {
            NimmKind(e, ebenenAnzahl - 1);
        }
    }
    return n;
}

void CXmlArchiveFile::StromLeser::LiesRestEin()
{
    // From the innermost element outwards, each keeps the rest of its
    // children aside (those its object may still look for); then the file
    // is read to its end. The outer levels keep theirs behind what the inner
    // ones kept, so nothing is given up any more.
    allesBehalten = true;
    for (std::size_t i = ebenenAnzahl; i-- > 0;) {
        Ebene& e = ebenen[i];
        if (!e.live)
            continue;
        while (NaechstesKind(e)) {
            if (Typ() != Art::Element)
                Uebergehe();
            else
                NimmKind(e, i);
        }
    }
    while (Lies()) {
    }
}

// The root element after its last object was read: what is left of it, as
// at the end of any other level.
void CXmlArchiveFile::StromLeser::BeendeWurzel()
{
    if (ebenenAnzahl != 1)
        return;
    PruefeWasBleibt(ebenen[0]);
    OrdneFremdeZu(0);
}

// The elements from below the root to level `bis` (not included), "/"
// between them.
std::string CXmlArchiveFile::StromLeser::Pfad(std::size_t bis) const
{
    std::string pfad;
    for (std::size_t i = 1; i < bis && i < ebenenAnzahl; ++i) {
        const Ebene& e = ebenen[i];
        if (i > 1)
            pfad += '/';
        pfad += e.live ? e.name : knoten[e.knoten].name;
    }
    return pfad;
}

} // namespace zeva
