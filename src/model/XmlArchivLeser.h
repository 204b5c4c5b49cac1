#pragma once
// The project reader, shared by the files of its steps (the map of the steps
// stands at the head of XmlArchivLesen.cpp). Internal to the archive: only
// XmlArchivLesen.cpp, XmlArchivStrom.cpp, XmlArchivEntitaeten.cpp and
// XmlArchivZuordnung.cpp include it, after model/CXmlArchive.h.
#include "model/CXmlArchive.h"
#include "model/XmlArchivIntern.h"

#include <libxml/entities.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zeva {

namespace archivintern {

// A count in a message, as the user reads numbers.
std::string Anzahl(std::size_t n);

// The code of the reader's own refusals of a document that asks for more
// than any project can be; like the loader's refusal of impossible values
// it is the errno value for "out of range".
constexpr std::uint32_t FehlerJenseitsDerGrenzen = ERANGE;

// Entities within entities, as deep as libxml2 itself follows them.
inline constexpr std::size_t MaxEntitaetenTiefe = 40;

// The character a character reference names ("&#38;", "&#x26;", of the
// digits between "&#" and ";"), as UTF-8 in `utf8`; its length, 0 when it
// names none XML takes.
int Zeichenverweis(std::string_view ziffern, xmlChar (&utf8)[8]);

// What libxml2 is given for a reference to an entity (its getEntity), so
// that the program's own bound on what entities give is the one that
// applies (XmlArchivEntitaeten.cpp).
//
// libxml2 2.9 parses an internal entity's text anew for every reference to
// it in a context of its own, and guards against the work that multiplies
// with a count of references against the bytes read so far: a nested
// entity of some kilobytes near the start of a small file is refused as a
// "reference loop". Without that guard (XML_PARSE_HUGE) nothing would
// bound its work, an entity of entities ten levels deep costing it ten
// billion steps before the program sees the first reference; the version
// has no other setting. So the entities whose text the reader reads itself
// (text without markup, of character references and of such entities,
// no deeper than libxml2 follows them) are handed to libxml2 as stand-ins
// with an empty text it has already checked: it parses nothing for them
// and reports each reference, which the reader replaces by the entity's
// text within its own bound. A reference to an entity the document does
// not declare gets such a stand-in where the format lets the reading go on
// (a document type with an external subset or parameter entities, not
// standalone), so that libxml2 neither drops it from an attribute's value
// nor counts it towards its guard; the reader names it. Every other entity
// is libxml2's, as it declared it.
class EntitaetenVertreter {
public:
    // The entity for a reference to `name` in the parser context `c`: the
    // document's own (`haupt`) or one in which libxml2 parses an entity's
    // text.
    xmlEntityPtr Hole(xmlParserCtxtPtr c, xmlParserCtxtPtr haupt, const xmlChar* name);
    // Whether libxml2 was given the entity itself, an internal one it
    // parses in a context of its own for each reference (the entity as the
    // document declares it; false for none).
    bool VonLibxml(xmlEntityPtr entitaet) const
    {
        return entitaet != nullptr && entitaet->etype == XML_INTERNAL_GENERAL_ENTITY && entitaet->content != nullptr
               && m_gegeben.contains(entitaet);
    }

private:
    // How deep the entity's text refers to entities the reader reads
    // (1: none), 0 when the reader does not read it itself, -1 when it
    // refers deeper below `ebene` than the replacement follows.
    int Tiefe(xmlDocPtr doc, xmlEntityPtr entitaet, std::size_t ebene);
    xmlEntityPtr Vertreter(const xmlChar* name);

    struct Vertretung {
        xmlEntity entitaet{};
        std::string name;
        xmlChar leer[1] = {0};
    };
    // Per entity: its depth, 0 when not read, -1 while it is being looked at.
    std::unordered_map<xmlEntityPtr, int> m_tiefe;
    std::unordered_map<std::string, std::unique_ptr<Vertretung>> m_vertreter;
    // The internal entities libxml2 was given as they are.
    std::unordered_set<xmlEntityPtr> m_gegeben;
};

} // namespace archivintern

// Reads the document as it goes. An object finds each of its members by
// name among the children of its element, in whatever order they stand, as
// a reader of the format finds them: children passed while another is looked
// for are kept aside, so that a later member still finds them, and nothing of
// the file is read twice. A member's text is the first run of text nodes of
// its element before any child element (CDATA sections are text, comments
// and processing instructions are passed over, so a number reads whole
// around them; a number member with a child element is not taken);
// attributes are read from the current element (with the defaults the
// document type declares for it). A member of the object's table whose
// child does not stand next (one the file lacks, as a member written only
// when set, or one standing later) waits for the end of the element, where
// it is looked for once the others were read: in a document written by this
// program every member then is the next child or missing, and nothing is
// kept. A child
// that the object reading the element will never look for (NurKinder) is
// passed over, remembered only by its name and the start of its text, to be
// named when it is a member standing outside its element.
//
// The parser is fed the file in pieces; what it reports for a piece is noted
// as a short list of events (an element begins or ends, a text, anything
// else), which the reader then walks as the nodes of the tree in document
// order (XmlArchivStrom.cpp, the entities in XmlArchivEntitaeten.cpp). The
// parser's dictionary holds every name once, so that a name is known by its
// address; texts and attribute values are copied into one buffer that the
// next piece reuses, and the attributes of the elements on the way to the
// current one into another, so that entering an element allocates nothing
// once the buffers have grown.
//
// Elements kept aside lie in three flat buffers (the elements in document
// order, their attributes, their texts), read and given up without any
// recursion per level: a document nested deeper than the stack could follow
// costs no more than a flat one, and is refused at MaxTiefe anyway
// (XmlArchivZuordnung.cpp).
struct CXmlArchiveFile::StromLeser {
    // An element kept aside, followed in `knoten` by everything below it:
    // its first child is the next entry, the next sibling of a child is the
    // entry at the child's `ende`.
    struct Aufgehoben {
        const char* name = nullptr;    // the name the tree gives it (parser's dictionary)
        const char* praefix = nullptr; // its namespace prefix, for the document type's defaults
        std::size_t textAnfang = 0;    // the text a member reads, in `aufTexte`
        std::size_t textLaenge = 0;
        std::uint32_t attributAnfang = 0; // its attributes, in `aufAttribute`
        std::uint32_t attributAnzahl = 0;
        std::uint32_t ende = 0; // one past its last descendant in `knoten`
        bool hatText = false;
        bool verweis = false;          // its text holds a reference not read
        bool genommen = false;         // an object or member took it
        const char* element = nullptr; // its first child element (parser's dictionary)
    };
    // How far the three buffers were filled: what a level has kept lies
    // after its mark.
    struct Marke {
        std::size_t knoten = 0;
        std::size_t attribute = 0;
        std::size_t texte = 0;
    };

    // One element on the way from the root to the current element.
    struct Ebene {
        bool live = true;    // its children come from the file
        int tiefe = 0;       // live: the depth of the element
        bool fertig = false; // live: its end is read
        // live: the children kept aside (in `knoten`, in document order,
        // those taken marked there), the first not taken from `kopf` on,
        // and the buffers' fill before them
        std::vector<std::uint32_t> puffer;
        std::size_t kopf = 0;
        Marke marke;
        // live: its attributes, while the piece it began in is read the
        // `stueckAttribute` from `stueckAnfang` of `attribute` (`imStueck`),
        // else [attributAnfang, attributEnde) of `offeneAttribute`, their
        // values from `werteAnfang` on in `offeneWerte`, where they are
        // copied before the next piece comes; its name for the document
        // type's defaults
        bool imStueck = false;
        std::size_t stueckAnfang = 0;
        std::size_t stueckAttribute = 0;
        std::size_t attributAnfang = 0;
        std::size_t attributEnde = 0;
        std::size_t werteAnfang = 0;
        const char* name = nullptr;
        const char* praefix = nullptr;
        // Kept aside: the element (in `knoten`) and its first child not taken.
        std::uint32_t knoten = 0;
        std::uint32_t naechstes = 0;
        // The children the object reading it will look for (NurKinder),
        // and its members, when it told them (MitgliederDesElements).
        std::span<const char* const> kinder;
        bool kinderBekannt = false;
        std::span<const XmlMember> mitglieder;
        // live: members of its table that were asked for while another
        // child stood next, read at its end (in the order asked); `nachholen`
        // while they are.
        std::vector<const XmlMember*> spaeter;
        bool nachholen = false;
        // The children no object of it asked for, from here on in `fremde`.
        std::size_t fremdeAnfang = 0;
        // The names its object asks for once of which a child was taken or
        // kept aside: another child of such a name is that member or object
        // given again, which applies nowhere and is named at once with no
        // more of its text than the message shows.
        std::vector<const char*> einmalGesehen;
    };

    // Verweis: a reference to an entity that is not read (not internal,
    // not declared, or with markup in it), its text as it stands.
    enum class Art : std::uint8_t { Element, Ende, Text, Verweis };

    // What the parser reported, in document order. The end of an element
    // written as "<x/>" is not noted: such an element is one node, as in
    // the tree.
    struct Ereignis {
        Art art = Art::Text;
        bool leer = false;             // Element: written as "<x/>"
        int tiefe = 0;                 // ancestors of the node
        int zeile = 0;                 // Text: the line it ends in
        std::uint32_t laenge = 0;      // Text: bytes; Element: number of attributes
        const char* name = nullptr;    // Element: the name the tree gives it (from the parser's dictionary)
        const char* praefix = nullptr; // Element: its namespace prefix
        std::size_t anfang = 0;        // Text: first byte in `texte`; Element: first of its `attribute`
    };
    // An attribute without namespace: its name and where its value lies in
    // one of the text buffers (`texte` for the events noted last,
    // `offeneWerte` for the elements on the way to the current one,
    // `aufTexte` for the elements kept aside).
    struct Attributstelle {
        const char* name = nullptr;
        std::size_t anfang = 0;
        std::size_t laenge = 0;
    };
    // An element being kept aside while its descendants are read.
    struct OffenerKnoten {
        std::uint32_t index = 0;
        int tiefe = 0;
        enum class Lauf : std::uint8_t { Davor, Darin, Danach } lauf = Lauf::Davor;
    };
    // The start tag the parser waits for the end of, as far as it was
    // looked at: where it begins in the file, how many of its bytes (in the
    // parser's input) were seen, the quote of the value they end in, and the
    // "=" outside values (one per attribute) among them.
    struct OffenerAnfang {
        std::uint64_t anfang = std::numeric_limits<std::uint64_t>::max();
        std::size_t gesehen = 0;
        char wertZeichen = 0;
        std::size_t attribute = 0;
    };

    // The piece of the file handed to the parser at once: large enough that
    // the calls cost nothing against the parse, small enough that its events
    // add nothing to the memory an opening needs, and that a start tag it
    // completes brings at most a few thousand attributes.
    static constexpr std::size_t StueckGroesse = 16 * 1024;

    // --- Reading the stream (XmlArchivStrom.cpp) ---------------------------

    std::filesystem::path pfad;
    archivintern::DateiQuelle quelle;
    std::uint64_t dateigroesse = 0;
    std::unique_ptr<archivintern::ParseErrorCapture> capture;
    xmlParserCtxtPtr ctxt = nullptr;
    std::unique_ptr<char[]> stueck;
    archivintern::EntitaetenVertreter vertreter;

    // Filled while the parser runs over a piece: its events, the first
    // `ereignisAnzahl` of `ereignisse`, whose room stays from piece to piece.
    std::vector<Ereignis> ereignisse;
    std::size_t ereignisAnzahl = 0;
    std::vector<Attributstelle> attribute;
    std::string texte;
    int parsertiefe = 0;
    // The open elements of the parser that declare namespaces: their depth
    // and how many; and how many the open elements declare together.
    struct Deklarationen {
        int tiefe = 0;
        std::size_t anzahl = 0;
    };
    std::vector<Deklarationen> offeneNamensraeume;
    std::size_t namensraeume = 0;
    bool rueckruffehler = false;         // a callback could not note what it was given
    bool parserFertig = false;           // nothing more is handed to the parser
    bool parserGescheitert = false;
    // A document beyond the bounds: the line and the German reason.
    bool abgelehnt = false;
    int ablehnungsZeile = 0;
    std::string ablehnungsGrund;
    std::size_t attributDeklarationen = 0;
    std::uint64_t ersetzungsRest = 0; // what entities in attribute values may still give
    std::uint64_t inhaltsRest = 0;    // what entities in elements' content may still give
    struct Teilstueck {
        const xmlChar* anfang;
        const xmlChar* ende;
    };
    std::vector<Teilstueck> entitaeten; // the entities being replaced, kept for its room
    std::string letzterEntitaetsname;
    xmlEntityPtr letzteEntitaet = nullptr;
    OffenerAnfang offenerAnfang;

    // Taken by the reader.
    std::size_t naechstes = 0; // the event the reader takes next; it stands on the one before
    bool aufKnoten = false;    // the reader stands on a node not yet taken
    bool amEnde = false;

    StromLeser(const std::filesystem::path& path, const std::string& root);
    ~StromLeser() { Schliesse(); }
    StromLeser(const StromLeser&) = delete;
    StromLeser& operator=(const StromLeser&) = delete;
    void Schliesse();

    // What the parser reports. Called from inside libxml2: nothing may
    // escape; what cannot be noted stops the parser, and the reading then
    // fails as out of memory.
    static StromLeser* Von(void* kontext);
    void Abbruch();
    void Ablehnen(std::string grund, int zeile);
    int Zeile() const { return ctxt->input != nullptr ? ctxt->input->line : 0; }
    const char* VollerName(const xmlChar* praefix, const xmlChar* name);
    static void Beginn(void* kontext, const xmlChar* name, const xmlChar* praefix, const xmlChar* uri,
                       int namensraeume, const xmlChar**, int anzahl, int vorgegeben, const xmlChar** werte);
    static void Schluss(void* kontext, const xmlChar*, const xmlChar*, const xmlChar*);
    static void Zeichen(void* kontext, const xmlChar* text, int laenge);
    bool AusEntitaet(void* kontext, std::size_t bytes);
    static void Verweis(void* kontext, const xmlChar* name);
    static xmlEntityPtr HoleEntitaet(void* kontext, const xmlChar* name);
    static void AttributDeklaration(void* kontext, const xmlChar* element, const xmlChar* name, int typ,
                                    int vorgabeArt, const xmlChar* vorgabe, xmlEnumerationPtr werte);

    // The entities (XmlArchivEntitaeten.cpp): an attribute's value with the
    // references in it replaced, and the text an entity stands for in an
    // element's content, each within the bounds of what entities may give.
    bool Wertteil(const xmlChar* von, const xmlChar* bis, std::size_t wertAnfang);
    xmlEntityPtr Entitaet(std::string_view name);
    bool NotiereWert(const xmlChar* wert, const xmlChar* ende);
    enum class Ersetzung { Gelesen, Ungelesen, Abgelehnt };
    Ersetzung ErsetzeEntitaet(std::string_view name);

    void NotiereEreignis(const Ereignis& e)
    {
        if (ereignisAnzahl == ereignisse.size()) [[unlikely]]
            MehrPlatzFuerEreignisse();
        ereignisse[ereignisAnzahl++] = e;
    }
    void MehrPlatzFuerEreignisse();

    [[noreturn]] void WirfLesefehler();
    bool PruefeAusstehendes();
    bool Fuelle();

    // The next node of the file; false at its end.
    bool Lies()
    {
        if (amEnde)
            return false;
        while (naechstes >= ereignisAnzahl) {
            if (!Fuelle()) {
                amEnde = true;
                aufKnoten = false;
                return false;
            }
        }
        ++naechstes;
        aufKnoten = true;
        return true;
    }

    // Past the end of the file while an element is open: the parser has
    // said why, or the file ended early.
    void LiesImElement()
    {
        if (!Lies())
            WirfLesefehler();
    }

    // The node the reader stands on (the last one taken).
    const Ereignis& Jetzt() const { return ereignisse[naechstes - 1]; }
    Art Typ() const { return Jetzt().art; }
    int Tiefe() const { return Jetzt().tiefe; }
    bool IstLeer() const { return Jetzt().leer; }
    const char* Name() const { return Jetzt().name; }
    std::string_view Wert() const { return {texte.data() + Jetzt().anfang, Jetzt().laenge}; }

    // --- Matching members to their records (XmlArchivZuordnung.cpp) -------

    // The levels, the first `ebenenAnzahl` of `ebenen`, whose room (and
    // that of their buffers) stays from element to element.
    std::vector<Ebene> ebenen;
    std::size_t ebenenAnzahl = 0;
    Ebene& Oben() { return ebenen[ebenenAnzahl - 1]; }
    const Ebene& Oben() const { return ebenen[ebenenAnzahl - 1]; }
    // A level on top of the others, as a new one is (its buffer keeps its
    // room).
    Ebene& NeueEbene()
    {
        if (ebenenAnzahl == ebenen.size())
            ebenen.emplace_back();
        Ebene& e = ebenen[ebenenAnzahl++];
        std::vector<std::uint32_t> puffer = std::move(e.puffer);
        std::vector<const XmlMember*> spaeter = std::move(e.spaeter);
        std::vector<const char*> einmalGesehen = std::move(e.einmalGesehen);
        e = Ebene();
        puffer.clear();
        spaeter.clear();
        einmalGesehen.clear();
        e.puffer = std::move(puffer);
        e.spaeter = std::move(spaeter);
        e.einmalGesehen = std::move(einmalGesehen);
        return e;
    }
    std::vector<Attributstelle> offeneAttribute;
    std::string offeneWerte;
    std::string textPuffer;  // the text a member reads, kept for the next
    std::string fremdPuffer; // the text of a child nothing asked for

    // Children no object at their level asked for (each level's from its
    // `fremdeAnfang`, those of levels left that could not be placed
    // there after them), at most MaxNichtGenommen: when one is a member of
    // the object of an element around it, or of an object beside it, it is
    // that member standing outside its element.
    struct Fremd {
        const char* name = nullptr;
        std::string text;        // its text as the message shows it
        std::size_t ebene = 0;   // the level it stood in
        bool unten = false;      // its level was left: it stood below the one that has it now
    };
    std::vector<Fremd> fremde;
    // What the reading of the levels found, for the archive to name: a
    // member or an object given again, a member standing outside its
    // element.
    struct Befund {
        XmlMember mitglied;   // kind 0: an object given again
        std::string pfad;
        std::string text;     // what the document held there
        Anlass anlass = Anlass::Nochmals;
        const char* element = nullptr; // an object: its element
        std::int64_t saetze = -1;      // an array: the records of the one that applies
    };
    std::vector<Befund> befunde;

    // Kept aside.
    std::vector<Aufgehoben> knoten;
    std::vector<Attributstelle> aufAttribute;
    std::string aufTexte;
    std::vector<OffenerKnoten> offeneKnoten; // Nimm's stack, kept for its room
    bool allesBehalten = false;              // LiesRestEin: what is kept stays until the end

    void Oeffne(Ebene& neu);
    void SichereOffeneAttribute();
    Marke AktuelleMarke() const { return {knoten.size(), aufAttribute.size(), aufTexte.size()}; }
    void GibAufgehobeneAuf(Ebene& e);
    void GibFrei(Ebene& e);
    void FindeWurzel(const std::string& root);
    bool NaechstesKind(Ebene& e);
    void Uebergehe();
    std::size_t UebergeheUndZaehle();
    static bool Gefragt(const Ebene& e, const char* name);
    std::uint32_t NeuerKnoten();
    [[noreturn]] void ZuLangerText();
    std::uint32_t Nimm();
    std::optional<std::string_view> NimmText(std::string& puffer, const char*& element, bool& verweis,
                                             std::size_t hoechstens, bool langeAblehnen = true,
                                             std::size_t fremdEbene = KeineFremdEbene);
    static constexpr std::size_t KeineFremdEbene = static_cast<std::size_t>(-1);
    void NimmFremd(std::size_t ebene);
    void MerkeFremd(std::size_t ebene, const char* name, std::string text, bool unten = false);
    void MerkeNachfahren(std::size_t ebene);
    void MerkeAufgehobeneNachfahren(std::size_t ebene, std::uint32_t index);
    void Gesehen(Ebene& e, const char* name);
    bool Wiederholt(const Ebene& e, const char* name) const;
    void NimmKind(Ebene& e, std::size_t ebene);

    // Spaeter: not kept aside, and another element stands next in the file.
    enum class Fund { Keiner, Aufgehoben, ImStrom, Spaeter };
    // A name looked for and the name of a child: an empty name takes any.
    static bool Passt(const char* name, const char* kind) { return name[0] == '\0' || std::strcmp(name, kind) == 0; }
    Fund Suche(const char* name, std::size_t& stelle, bool bisZumNaechsten = false);
    bool Aufschiebbar(const XmlMember& member) const;
    std::uint32_t Nehme(Fund fund, std::size_t stelle);
    bool EinmalGefragt(const Ebene& e, const char* name, const XmlMember*& mitglied) const;
    // The records an array's object holds (-1: no array).
    static std::int64_t Saetze(const XmlMember* mitglied)
    {
        if (mitglied == nullptr || mitglied->kind != XmlMember::Object)
            return -1;
        const std::optional<std::size_t> n = static_cast<XmlSerialisierbar*>(mitglied->member)->XmlAnzahl();
        return n ? static_cast<std::int64_t>(*n) : -1;
    }
    void NenneNochmals(std::uint32_t index, const XmlMember* mitglied, const char* name);
    std::string TextVon(std::uint32_t index) const;
    static std::size_t Kinder(const std::vector<Aufgehoben>& knoten, std::uint32_t index);
    void PruefeRest(const Ebene& e, std::uint32_t index);
    void PruefeRestImStrom(Ebene& e, std::size_t ebene);
    void PruefeWasBleibt(Ebene& e);
    void OrdneFremdeZu(std::size_t ebene);
    void NenneAusserhalb(const XmlMember& mitglied, const std::string& pfad, std::string text,
                         Anlass anlass = Anlass::AusserDerReihe);

    bool Betrete(const char* name);
    bool Verlasse();
    Fund KindText(const char* name, std::optional<std::string_view>& text, const char*& element, bool& verweis,
                  bool aufschiebbar);
    std::optional<std::string_view> Vorgabe(const char* element, const char* praefix, const char* name);
    std::optional<std::string_view> Attribut(const char* name);
    bool Folgt(const char* name)
    {
        std::size_t stelle = 0;
        return Suche(name, stelle) != Fund::Keiner;
    }
    std::size_t UeberspringeRest(const char* name);
    void LiesRestEin();
    void BeendeWurzel();
    std::string Pfad(std::size_t bis) const;
    std::string Pfad() const { return Pfad(ebenenAnzahl); }
};

} // namespace zeva
