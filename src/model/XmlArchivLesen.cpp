// Reading a project as it goes, with libxml2's SAX2 parser over the file in
// pieces: no text of the whole file and no tree of the whole document is
// ever held, and no node is built.
#include "model/CXmlArchive.h"

#include "model/XmlArchivIntern.h"
#include "model/Zahlentext.h"

#include <libxml/entities.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/valid.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace zeva {

using namespace archivintern;

namespace {

// The first error of a file that is not well-formed, as the parser that
// loads a tree gives it, from the same parser run without building a tree
// over the first `groesse` bytes of the file (the internal subset is kept,
// so that declared entities are known); returns when they are well-formed.
void PruefeWohlgeformt(const std::filesystem::path& path, std::uint64_t groesse)
{
    InitLibraries();
    std::uint64_t jetzt = 0;
    int fd = OeffneLesedatei(path, jetzt);
    const std::unique_ptr<int, void (*)(int*)> schliessen(&fd, [](int* f) { ::close(*f); });
    DateiQuelle quelle{fd};
    quelle.grenze = groesse;
    xmlSAXHandler sax;
    xmlSAXVersion(&sax, 2);
    sax.startElementNs = nullptr;
    sax.endElementNs = nullptr;
    sax.startElement = nullptr;
    sax.endElement = nullptr;
    sax.characters = nullptr;
    sax.cdataBlock = nullptr;
    sax.ignorableWhitespace = nullptr;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    sax.reference = nullptr;
    ParseErrorCapture capture;
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(
        xmlCreateIOParserCtxt(&sax, nullptr, &DateiQuelle::Lies, nullptr, &quelle, XML_CHAR_ENCODING_NONE),
        [](xmlParserCtxtPtr c) {
            if (c->myDoc != nullptr)
                xmlFreeDoc(c->myDoc);
            c->myDoc = nullptr;
            xmlFreeParserCtxt(c);
        });
    if (ctxt == nullptr)
        throw std::bad_alloc();
    xmlCtxtUseOptions(ctxt.get(), kParseOptions);
    xmlParseDocument(ctxt.get());
    if (ctxt->errNo == XML_ERR_NO_MEMORY || capture.OutOfMemory())
        throw std::bad_alloc();
    if (quelle.fehler != 0)
        ThrowIo(quelle.fehler, path);
    if (ctxt->wellFormed != 0)
        return;
    ThrowParseError(capture, ctxt.get(), path.string(), groesse);
}

// The code of the reader's own refusals of a document that asks for more
// than any project can be; like the loader's refusal of impossible values
// it is the errno value for "out of range".
constexpr std::uint32_t FehlerJenseitsDerGrenzen = ERANGE;

// A count in a message, as the user reads numbers.
std::string Anzahl(std::size_t n)
{
    return Zahltext(static_cast<double>(n), 0);
}

} // namespace

// ---------------------------------------------------------------------------
// CXmlArchiveFile::StromLeser

// Reads the document as it goes and gives the objects the very answers the
// loaded tree gives: an element is looked for from the cursor on among the
// children of the current element, a member's text is the first run of text
// nodes of its element before any child element (CDATA sections are text,
// comments and processing instructions are passed over, so a number reads
// whole around them; a number member with a child element is not taken),
// attributes are read from the current element (with
// the defaults the document type declares for it). Children that are passed
// while another is looked for are kept aside, so that a later member still
// finds them; in a document written by this program the element looked for
// is always the next one, and nothing is kept. A child that the object
// reading the element will never look for (NurKinder) is passed over.
//
// The parser is fed the file in pieces; what it reports for a piece is noted
// as a short list of events (an element begins or ends, a text, anything
// else), which the reader then walks as the nodes of the tree in document
// order. The parser's dictionary holds every name once; texts and attribute
// values are copied into one buffer that the next piece reuses, and the
// attributes of the elements on the way to the current one into another, so
// that entering an element allocates nothing once the buffers have grown.
//
// Elements kept aside lie in three flat buffers (the elements in document
// order, their attributes, their texts), read and given up without any
// recursion per level: a document nested deeper than the stack could follow
// costs no more than a flat one, and is refused at MaxTiefe anyway.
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
        bool live = true;  // its children come from the file
        int tiefe = 0;     // live: the depth of the element
        bool fertig = false; // live: its end is read
        // live: the children kept aside (in `knoten`), those after the
        // cursor from `kopf` on, and the buffers' fill before them
        std::vector<std::uint32_t> puffer;
        std::size_t kopf = 0;
        Marke marke;
        // live: its attributes, [attributAnfang, attributEnde) of
        // `offeneAttribute`, their values from `werteAnfang` on in
        // `offeneWerte`; its name for the document type's defaults
        std::size_t attributAnfang = 0;
        std::size_t attributEnde = 0;
        std::size_t werteAnfang = 0;
        const char* name = nullptr;
        const char* praefix = nullptr;
        // Kept aside: the element (in `knoten`) and the child after the cursor.
        std::uint32_t knoten = 0;
        std::uint32_t naechstes = 0;
        // The children the object reading it will look for (NurKinder).
        std::span<const char* const> kinder;
        bool kinderBekannt = false;
        // The members its object has read, from here on in `gelesen`, and
        // the children it passed before their turn, in `verpasst`.
        std::size_t gelesenAnfang = 0;
        std::size_t verpasstAnfang = 0;
        // A bit for the first letter of each member read (of its last six
        // bits): a child of another letter is none of them, without a
        // comparison.
        std::uint64_t gelesenMaske = 0;
    };

    // Verweis: a reference to an entity that is not read (not internal,
    // not declared, or with markup in it), its text as it stands.
    enum class Art : std::uint8_t { Element, Ende, Text, Verweis };

    // What the parser reported, in document order. The end of an element
    // written as "<x/>" is not noted: such an element is one node, as in
    // the tree.
    struct Ereignis {
        Art art = Art::Text;
        bool leer = false;          // Element: written as "<x/>"
        int tiefe = 0;              // ancestors of the node
        int zeile = 0;              // Text: the line it ends in
        std::uint32_t laenge = 0;   // Text: bytes; Element: number of attributes
        const char* name = nullptr; // Element: the name the tree gives it (from the parser's dictionary)
        const char* praefix = nullptr; // Element: its namespace prefix
        std::size_t anfang = 0;     // Text: first byte in `texte`; Element: first of its `attribute`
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
    // Entities within entities, as deep as libxml2 itself follows them.
    static constexpr std::size_t MaxEntitaetenTiefe = 40;

    std::filesystem::path pfad;
    DateiQuelle quelle;
    std::uint64_t dateigroesse = 0;
    std::unique_ptr<ParseErrorCapture> capture;
    xmlParserCtxtPtr ctxt = nullptr;
    std::unique_ptr<char[]> stueck;

    // Filled while the parser runs over a piece.
    std::vector<Ereignis> ereignisse;
    std::vector<Attributstelle> attribute;
    std::string texte;
    int parsertiefe = 0;
    std::vector<bool> offenLeer; // per open element of the parser: written as "<x/>"
    std::vector<int> offeneNamensraeume; // per open element of the parser: the namespaces it declares
    std::size_t namensraeume = 0;        // declared by the open elements together
    bool rueckruffehler = false; // a callback could not note what it was given
    bool parserFertig = false;   // nothing more is handed to the parser
    bool parserGescheitert = false;
    // A document beyond the bounds: the line and the German reason.
    bool abgelehnt = false;
    int ablehnungsZeile = 0;
    std::string ablehnungsGrund;
    std::size_t attributDeklarationen = 0;
    std::uint64_t ersetzungsRest = 0; // what entities in attribute values may still give
    std::uint64_t inhaltsRest = 0;    // what entities in elements' content may still give
    bool attributVerweis = false;     // the start tag being read refers to an entity not declared
    struct Teilstueck {
        const xmlChar* anfang;
        const xmlChar* ende;
    };
    std::vector<Teilstueck> entitaeten; // NotiereWert's stack, kept for its room
    std::string letzterEntitaetsname;
    xmlEntityPtr letzteEntitaet = nullptr;
    OffenerAnfang offenerAnfang;

    // Taken by the reader.
    std::size_t naechstes = 0; // the event the reader takes next; it stands on the one before
    bool aufKnoten = false; // the reader stands on a node not yet taken
    bool amEnde = false;
    std::vector<Ebene> ebenen;
    std::vector<Attributstelle> offeneAttribute;
    std::string offeneWerte;
    std::string textPuffer; // the text a member reads, kept for the next

    // The members that the objects of the levels on the way have read from
    // their elements' children (each level's from its `gelesenAnfang`): a
    // child passed later under the name of one of them is that member given
    // again, which the reading never takes. Noted in `nochmals` with what
    // it held and the value that applies, the first one's, for the archive
    // to name.
    std::vector<XmlMember> gelesen;
    struct Nochmals {
        XmlMember mitglied;
        std::string pfad;
        std::string text;
    };
    std::vector<Nochmals> nochmals;
    struct Verpasst {
        const char* name; // none once the member was looked for
        std::string text;
    };
    std::vector<Verpasst> verpasst;

    // Kept aside.
    std::vector<Aufgehoben> knoten;
    std::vector<Attributstelle> aufAttribute;
    std::string aufTexte;
    std::vector<OffenerKnoten> offeneKnoten; // Nimm's stack, kept for its room
    bool allesBehalten = false; // LiesRestEin: what is kept stays until the end

    StromLeser(const std::filesystem::path& path, const std::string& root)
        : pfad(path)
    {
        InitLibraries();
        quelle.fd = OeffneLesedatei(path, dateigroesse);
        quelle.grenze = dateigroesse;
        ersetzungsRest = MaxAttributLaenge + dateigroesse;
        inhaltsRest = MaxWertLaenge + dateigroesse;
        try {
            capture = std::make_unique<ParseErrorCapture>();
            stueck = std::make_unique<char[]>(StueckGroesse);
            xmlSAXHandler sax;
            xmlSAXVersion(&sax, 2);
            // The document type, its entities and the document's own
            // bookkeeping stay libxml2's; the nodes come to us.
            sax.startElement = nullptr;
            sax.endElement = nullptr;
            sax.startElementNs = &StromLeser::Beginn;
            sax.endElementNs = &StromLeser::Schluss;
            sax.characters = &StromLeser::Zeichen;
            sax.ignorableWhitespace = &StromLeser::Zeichen;
            // A comment or a processing instruction is no part of a text
            // (a member's number reads whole around one), a CDATA section
            // is text like any other.
            sax.cdataBlock = &StromLeser::Zeichen;
            sax.comment = nullptr;
            sax.processingInstruction = nullptr;
            sax.reference = &StromLeser::Verweis;
            sax.attributeDecl = &StromLeser::AttributDeklaration;
            // No URL: nothing is loaded relative to it.
            ctxt = xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr);
            if (ctxt == nullptr)
                throw std::bad_alloc();
            ctxt->_private = this;
            xmlCtxtUseOptions(ctxt, kParseOptions);
            FindeWurzel(root);
        } catch (...) {
            Schliesse();
            throw;
        }
    }

    ~StromLeser() { Schliesse(); }
    StromLeser(const StromLeser&) = delete;
    StromLeser& operator=(const StromLeser&) = delete;

    void Schliesse()
    {
        if (ctxt != nullptr) {
            if (ctxt->myDoc != nullptr)
                xmlFreeDoc(ctxt->myDoc);
            ctxt->myDoc = nullptr;
            xmlFreeParserCtxt(ctxt);
        }
        ctxt = nullptr;
        capture.reset();
        if (quelle.fd >= 0)
            ::close(quelle.fd);
        quelle.fd = -1;
    }

    // --- What the parser reports. Called from inside libxml2: nothing may
    // escape; what cannot be noted stops the parser, and the reading then
    // fails as out of memory.

    // The reader a callback belongs to; none for what an entity's text gives
    // when libxml2 parses it on its first use in a context of its own (the
    // document's nodes for the reference come as the reference).
    static StromLeser* Von(void* kontext)
    {
        auto* c = static_cast<xmlParserCtxtPtr>(kontext);
        auto* leser = c != nullptr ? static_cast<StromLeser*>(c->_private) : nullptr;
        if (leser == nullptr || leser->ctxt != c || leser->rueckruffehler || leser->abgelehnt)
            return nullptr;
        // Nothing after the file's first error is part of the document.
        if (c->wellFormed == 0)
            return nullptr;
        return leser;
    }

    void Abbruch()
    {
        rueckruffehler = true;
        xmlStopParser(ctxt);
    }

    // Refuses the document for what it asks at the parser's line.
    void Ablehnen(std::string grund, int zeile)
    {
        abgelehnt = true;
        ablehnungsZeile = zeile;
        ablehnungsGrund = std::move(grund);
        xmlStopParser(ctxt);
    }
    int Zeile() const { return ctxt->input != nullptr ? ctxt->input->line : 0; }

    // The name the tree gives a node whose prefix is bound to no namespace:
    // the prefix stays part of it.
    const char* VollerName(const xmlChar* praefix, const xmlChar* name)
    {
        const xmlChar* voll = xmlDictQLookup(ctxt->dict, praefix, name);
        if (voll == nullptr)
            throw std::bad_alloc();
        return C(voll);
    }

    // Appends to an attribute value being noted; false (and the document
    // refused) when the value grows beyond what a project holds.
    bool Wertteil(const xmlChar* von, const xmlChar* bis, std::size_t wertAnfang)
    {
        const auto n = static_cast<std::size_t>(bis - von);
        if (texte.size() - wertAnfang + n > MaxAttributLaenge) {
            Ablehnen("Ein Attribut in Zeile " + std::to_string(Zeile()) + " ist länger als "
                         + Anzahl(MaxAttributLaenge) + " Bytes; so lange Werte hat kein Projekt.",
                     Zeile());
            return false;
        }
        texte.append(C(von), n);
        return true;
    }

    // The entity of that name (the document type is complete when the
    // first element comes); a value uses few, and each many times.
    xmlEntityPtr Entitaet(std::string_view name)
    {
        if (name != letzterEntitaetsname) {
            letzterEntitaetsname.assign(name);
            letzteEntitaet = xmlGetDocEntity(ctxt->myDoc, X(letzterEntitaetsname));
        }
        return letzteEntitaet;
    }

    // The character a character reference names ("&#38;", "&#x26;", of
    // the digits between "&#" and ";"), as UTF-8 in `utf8`; its length, 0
    // when it names none XML takes.
    static int Zeichenverweis(std::string_view ziffern, xmlChar (&utf8)[8])
    {
        int zeichen = 0;
        bool gut = !ziffern.empty();
        const bool hex = gut && (ziffern[0] == 'x');
        for (std::size_t i = hex ? 1 : 0; gut && i < ziffern.size() && zeichen <= 0x10FFFF; ++i) {
            const char z = ziffern[i];
            const int ziffer = z >= '0' && z <= '9'            ? z - '0'
                               : hex && z >= 'a' && z <= 'f' ? z - 'a' + 10
                               : hex && z >= 'A' && z <= 'F' ? z - 'A' + 10
                                                             : -1;
            gut = ziffer >= 0;
            zeichen = zeichen * (hex ? 16 : 10) + std::max(ziffer, 0);
        }
        if (!gut || !xmlIsChar(zeichen))
            return 0;
        return std::max(xmlCopyCharMultiByte(utf8, zeichen), 0);
    }

    // The value of the attribute of that name as the start tag the parser
    // has just read holds it, between its quotes, into `von` and `bis`
    // (left as they are when it is not found). The tag begins at the last
    // "<" before the parser's position, as no value holds one.
    void RoherWert(const char* name, const xmlChar*& von, const xmlChar*& bis) const
    {
        const xmlParserInputPtr in = ctxt->input;
        if (in == nullptr || in->cur == nullptr || in->base == nullptr)
            return;
        const xmlChar* z = in->cur;
        while (z > in->base && *z != '<')
            --z;
        if (*z != '<')
            return;
        const auto leer = [](xmlChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        const xmlChar* ende = in->cur;
        ++z;
        while (z < ende && !leer(*z))
            ++z;
        const std::string_view gesucht(name);
        while (z < ende) {
            while (z < ende && leer(*z))
                ++z;
            const xmlChar* n = z;
            while (z < ende && !leer(*z) && *z != '=')
                ++z;
            const std::string_view attribut(C(n), static_cast<std::size_t>(z - n));
            while (z < ende && leer(*z))
                ++z;
            if (z >= ende || *z != '=')
                return;
            ++z;
            while (z < ende && leer(*z))
                ++z;
            if (z >= ende || (*z != '"' && *z != '\''))
                return;
            const xmlChar quote = *z++;
            const xmlChar* wert = z;
            while (z < ende && *z != quote)
                ++z;
            if (z >= ende)
                return;
            if (attribut == gesucht) {
                von = wert;
                bis = z;
                return;
            }
            ++z;
        }
    }

    // An attribute's value as the tree holds it: libxml2 hands it over as it
    // stands when it refers to nothing; with a reference in it (then there
    // is a "&" in it) the parts are put together here as the tree does: a
    // character reference gives its character, an internal entity its text
    // with the references in it followed in turn; a reference to anything
    // else stays as it stands (no member takes it, and it is named).
    // The work is linear in what it gives; what the entities give in the
    // whole document and in each value is bounded (MaxAttributLaenge).
    // False when the document was refused on the way.
    bool NotiereWert(const xmlChar* wert, const xmlChar* ende)
    {
        const std::size_t wertAnfang = texte.size();
        if (std::memchr(wert, '&', static_cast<std::size_t>(ende - wert)) == nullptr)
            return Wertteil(wert, ende, wertAnfang);
        entitaeten.clear();
        entitaeten.push_back({wert, ende});
        const auto zuViel = [&] {
            Ablehnen("Die Entitäten in einem Attribut in Zeile " + std::to_string(Zeile())
                         + " ergeben mehr Text, als ein Dokument dieser Größe enthalten kann.",
                     Zeile());
            return false;
        };
        while (!entitaeten.empty()) {
            Teilstueck& t = entitaeten.back();
            if (t.anfang == t.ende) {
                entitaeten.pop_back();
                continue;
            }
            const bool ausEntitaet = entitaeten.size() > 1;
            const auto* und = static_cast<const xmlChar*>(
                std::memchr(t.anfang, '&', static_cast<std::size_t>(t.ende - t.anfang)));
            const xmlChar* bis = und != nullptr ? und : t.ende;
            if (ausEntitaet) {
                const auto n = static_cast<std::uint64_t>(bis - t.anfang);
                if (n > ersetzungsRest)
                    return zuViel();
                ersetzungsRest -= n;
            }
            if (!Wertteil(t.anfang, bis, wertAnfang))
                return false;
            t.anfang = bis;
            if (und == nullptr)
                continue;
            const auto* semikolon =
                static_cast<const xmlChar*>(std::memchr(und, ';', static_cast<std::size_t>(t.ende - und)));
            if (semikolon == nullptr) {
                // No reference: the rest as it stands.
                if (!Wertteil(und, t.ende, wertAnfang))
                    return false;
                t.anfang = t.ende;
                continue;
            }
            t.anfang = semikolon + 1;
            // A reference costs what it takes to write it.
            const auto verweis = static_cast<std::uint64_t>(semikolon - und + 1);
            if (verweis > ersetzungsRest)
                return zuViel();
            ersetzungsRest -= verweis;
            if (und[1] == '#') {
                // A character reference ("&#38;" is how libxml2 hands over a
                // "&" that is text).
                xmlChar utf8[8];
                const int n =
                    Zeichenverweis(std::string_view(C(und + 2), static_cast<std::size_t>(semikolon - und - 2)), utf8);
                if (n > 0 && !Wertteil(utf8, utf8 + n, wertAnfang))
                    return false;
                continue;
            }
            const xmlEntityPtr entitaet = Entitaet(std::string_view(C(und + 1), static_cast<std::size_t>(semikolon - und - 1)));
            if (entitaet != nullptr && entitaet->content != nullptr
                && entitaet->etype == XML_INTERNAL_PREDEFINED_ENTITY) {
                if (!Wertteil(entitaet->content, entitaet->content + entitaet->length, wertAnfang))
                    return false;
                continue;
            }
            if (entitaet == nullptr || entitaet->content == nullptr || entitaet->etype != XML_INTERNAL_GENERAL_ENTITY) {
                // Not read (an entity the document does not declare): the
                // reference as it stands, which no number member takes, so
                // that the member is named with it.
                if (!Wertteil(und, semikolon + 1, wertAnfang))
                    return false;
                continue;
            }
            if (entitaeten.size() > MaxEntitaetenTiefe)
                return zuViel();
            entitaeten.push_back({entitaet->content, entitaet->content + entitaet->length});
        }
        return true;
    }

    static void Beginn(void* kontext, const xmlChar* name, const xmlChar* praefix, const xmlChar* uri,
                       int namensraeume, const xmlChar**, int anzahl, int vorgegeben, const xmlChar** werte)
    {
        StromLeser* l = Von(kontext);
        if (l == nullptr)
            return;
        try {
            if (name == nullptr)
                throw std::bad_alloc();
            if (l->parsertiefe > MaxTiefe) {
                l->Ablehnen("Das Dokument ist in Zeile " + std::to_string(l->Zeile()) + " tiefer als "
                                + std::to_string(MaxTiefe) + " Ebenen verschachtelt; so tief ist kein Projekt.",
                            l->Zeile());
                return;
            }
            if (l->namensraeume + static_cast<std::size_t>(std::max(namensraeume, 0)) > MaxNamensraeume) {
                l->Ablehnen("Ein Element in Zeile " + std::to_string(l->Zeile()) + " steht im Bereich von mehr als "
                                + std::to_string(MaxNamensraeume)
                                + " Namensraumdeklarationen; so viele hat kein Projekt.",
                            l->Zeile());
                return;
            }
            if (anzahl + namensraeume > MaxAttribute) {
                l->Ablehnen("Ein Element in Zeile " + std::to_string(l->Zeile()) + " hat mehr als "
                                + std::to_string(MaxAttribute) + " Attribute; so viele hat kein Element eines Projekts.",
                            l->Zeile());
                return;
            }
            const xmlParserInputPtr eingabe = l->ctxt->input;
            Ereignis e;
            e.art = Art::Element;
            e.leer = eingabe != nullptr && eingabe->cur != nullptr && eingabe->cur[0] == '/' && eingabe->cur[1] == '>';
            e.tiefe = l->parsertiefe;
            if (praefix != nullptr && uri == nullptr) {
                e.name = l->VollerName(praefix, name);
            } else {
                e.name = C(name);
                e.praefix = C(praefix);
            }
            e.anfang = l->attribute.size();
            // The defaults of the document type are not the element's own
            // attributes: they are looked up when asked for, as the tree does.
            if ((l->ctxt->loadsubset & XML_COMPLETE_ATTRS) == 0)
                anzahl -= vorgegeben;
            for (int i = 0; i < anzahl; ++i) {
                const xmlChar** a = werte + 5 * i;
                if (a[0] == nullptr)
                    throw std::bad_alloc();
                if (a[1] != nullptr && a[2] != nullptr)
                    continue; // in a namespace
                Attributstelle neu;
                neu.name = a[1] != nullptr ? l->VollerName(a[1], a[0]) : C(a[0]);
                neu.anfang = l->texte.size();
                // libxml2 drops a reference to an entity the document does
                // not declare from the value it hands over; the value as
                // the start tag holds it keeps the reference.
                const xmlChar* von = a[3];
                const xmlChar* bis = a[4];
                if (l->attributVerweis)
                    l->RoherWert(neu.name, von, bis);
                if (!l->NotiereWert(von, bis))
                    return;
                neu.laenge = l->texte.size() - neu.anfang;
                l->attribute.push_back(neu);
            }
            e.laenge = static_cast<std::uint32_t>(l->attribute.size() - e.anfang);
            l->attributVerweis = false;
            l->offenLeer.push_back(e.leer);
            l->offeneNamensraeume.push_back(namensraeume);
            l->namensraeume += static_cast<std::size_t>(namensraeume);
            l->ereignisse.push_back(e);
            ++l->parsertiefe;
        } catch (...) {
            l->Abbruch();
        }
    }

    static void Schluss(void* kontext, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        StromLeser* l = Von(kontext);
        if (l == nullptr || l->offenLeer.empty())
            return;
        try {
            --l->parsertiefe;
            const bool leer = l->offenLeer.back();
            l->offenLeer.pop_back();
            l->namensraeume -= static_cast<std::size_t>(l->offeneNamensraeume.back());
            l->offeneNamensraeume.pop_back();
            if (!leer) {
                Ereignis e;
                e.art = Art::Ende;
                e.tiefe = l->parsertiefe;
                l->ereignisse.push_back(e);
            }
        } catch (...) {
            l->Abbruch();
        }
    }

    static void Zeichen(void* kontext, const xmlChar* text, int laenge)
    {
        StromLeser* l = Von(kontext);
        if (l == nullptr)
            return;
        try {
            Ereignis e;
            e.art = Art::Text;
            e.tiefe = l->parsertiefe;
            e.anfang = l->texte.size();
            e.laenge = static_cast<std::uint32_t>(std::max(laenge, 0));
            e.zeile = l->Zeile();
            l->texte.append(C(text), e.laenge);
            l->ereignisse.push_back(e);
        } catch (...) {
            l->Abbruch();
        }
    }

    // The text an internal entity stands for where an element's content
    // refers to it, as a reader that substitutes entities gives it: its
    // replacement text, the character references in it turned into their
    // characters and the entities it refers to replaced in turn; appended
    // to `texte`. Ungelesen when the entity is not declared or not internal
    // (an external one is never loaded), or when its text holds markup (an
    // element, a comment, a CDATA section): the reference is then kept as
    // it stands, and a member whose text it is in is named with it. The
    // work is linear in what it gives, and what the entities give in the
    // whole document is bounded (MaxWertLaenge and the file's size); the
    // document is refused beyond it.
    enum class Ersetzung { Gelesen, Ungelesen, Abgelehnt };
    Ersetzung ErsetzeEntitaet(std::string_view name)
    {
        const auto zuViel = [&] {
            Ablehnen("Die Entitäten in einem Text in Zeile " + std::to_string(Zeile())
                         + " ergeben mehr Text, als ein Dokument dieser Größe enthalten kann.",
                     Zeile());
            return Ersetzung::Abgelehnt;
        };
        const auto teil = [&](const xmlChar* von, const xmlChar* bis) {
            const auto n = static_cast<std::uint64_t>(bis - von);
            if (n > inhaltsRest)
                return false;
            inhaltsRest -= n;
            texte.append(C(von), static_cast<std::size_t>(n));
            return true;
        };
        const xmlEntityPtr entitaet = Entitaet(name);
        if (entitaet == nullptr || entitaet->content == nullptr)
            return Ersetzung::Ungelesen;
        if (entitaet->etype == XML_INTERNAL_PREDEFINED_ENTITY)
            return teil(entitaet->content, entitaet->content + entitaet->length) ? Ersetzung::Gelesen : zuViel();
        if (entitaet->etype != XML_INTERNAL_GENERAL_ENTITY)
            return Ersetzung::Ungelesen;
        entitaeten.clear();
        entitaeten.push_back({entitaet->content, entitaet->content + entitaet->length});
        while (!entitaeten.empty()) {
            Teilstueck& t = entitaeten.back();
            if (t.anfang == t.ende) {
                entitaeten.pop_back();
                continue;
            }
            const xmlChar* bis = t.anfang;
            while (bis < t.ende && *bis != '&' && *bis != '<')
                ++bis;
            if (!teil(t.anfang, bis))
                return zuViel();
            t.anfang = bis;
            if (bis == t.ende)
                continue;
            if (*bis == '<')
                return Ersetzung::Ungelesen;
            const auto* semikolon =
                static_cast<const xmlChar*>(std::memchr(bis, ';', static_cast<std::size_t>(t.ende - bis)));
            if (semikolon == nullptr)
                return Ersetzung::Ungelesen;
            t.anfang = semikolon + 1;
            // A reference costs what it takes to write it.
            const auto verweis = static_cast<std::uint64_t>(semikolon - bis + 1);
            if (verweis > inhaltsRest)
                return zuViel();
            inhaltsRest -= verweis;
            if (bis[1] == '#') {
                xmlChar utf8[8];
                const int n =
                    Zeichenverweis(std::string_view(C(bis + 2), static_cast<std::size_t>(semikolon - bis - 2)), utf8);
                if (!teil(utf8, utf8 + n))
                    return zuViel();
                continue;
            }
            const xmlEntityPtr innen =
                Entitaet(std::string_view(C(bis + 1), static_cast<std::size_t>(semikolon - bis - 1)));
            if (innen == nullptr || innen->content == nullptr)
                return Ersetzung::Ungelesen;
            if (innen->etype == XML_INTERNAL_PREDEFINED_ENTITY) {
                if (!teil(innen->content, innen->content + innen->length))
                    return zuViel();
                continue;
            }
            if (innen->etype != XML_INTERNAL_GENERAL_ENTITY)
                return Ersetzung::Ungelesen;
            if (entitaeten.size() > MaxEntitaetenTiefe)
                return zuViel();
            entitaeten.push_back({innen->content, innen->content + innen->length});
        }
        return Ersetzung::Gelesen;
    }

    // A reference to an entity in an element's content: the text it stands
    // for, or itself when it is not read (ErsetzeEntitaet).
    static void Verweis(void* kontext, const xmlChar* name)
    {
        StromLeser* l = Von(kontext);
        if (l == nullptr)
            return;
        try {
            if (name == nullptr)
                throw std::bad_alloc();
            // libxml2 reports so a reference in an attribute's value to an
            // entity the document does not declare, which it then leaves
            // out of the value: no part of the content.
            if (l->ctxt->instate == XML_PARSER_ATTRIBUTE_VALUE || l->ctxt->instate == XML_PARSER_START_TAG) {
                l->attributVerweis = true;
                return;
            }
            Ereignis e;
            e.art = Art::Text;
            e.tiefe = l->parsertiefe;
            e.anfang = l->texte.size();
            e.zeile = l->Zeile();
            const Ersetzung ersetzung = l->ErsetzeEntitaet(C(name));
            if (ersetzung == Ersetzung::Abgelehnt)
                return;
            if (ersetzung == Ersetzung::Ungelesen) {
                l->texte.resize(e.anfang);
                e.art = Art::Verweis;
                l->texte.append("&").append(C(name)).append(";");
            }
            if (l->texte.size() - e.anfang > std::numeric_limits<std::uint32_t>::max())
                throw std::bad_alloc();
            e.laenge = static_cast<std::uint32_t>(l->texte.size() - e.anfang);
            l->ereignisse.push_back(e);
        } catch (...) {
            l->Abbruch();
        }
    }

    // An attribute the document type declares; libxml2 keeps it. Every
    // element of that name is then given each default, and libxml2 checks
    // each against the others: a document type of more declarations than
    // any document needs is refused before that work is asked.
    static void AttributDeklaration(void* kontext, const xmlChar* element, const xmlChar* name, int typ,
                                    int vorgabeArt, const xmlChar* vorgabe, xmlEnumerationPtr werte)
    {
        auto* c = static_cast<xmlParserCtxtPtr>(kontext);
        auto* l = c != nullptr ? static_cast<StromLeser*>(c->_private) : nullptr;
        if (l != nullptr && l->ctxt == c && !l->abgelehnt && ++l->attributDeklarationen > MaxAttributDeklarationen) {
            xmlFreeEnumeration(werte);
            l->Ablehnen("Die Dokumenttypdefinition deklariert in Zeile " + std::to_string(l->Zeile())
                            + " mehr als " + Anzahl(MaxAttributDeklarationen)
                            + " Attribute; so viele braucht kein Projekt.",
                        l->Zeile());
            return;
        }
        xmlSAX2AttributeDecl(kontext, element, name, typ, vorgabeArt, vorgabe, werte);
    }

    // --- The reader's side.

    [[noreturn]] void WirfLesefehler()
    {
        if (abgelehnt)
            throw CXmlArchiveException(FehlerJenseitsDerGrenzen, ablehnungsZeile, 0, ablehnungsGrund, pfad.string(),
                                       ablehnungsGrund);
        if (capture->OutOfMemory() || rueckruffehler)
            throw std::bad_alloc();
        if (quelle.fehler != 0)
            ThrowIo(quelle.fehler, pfad);
        // The parser fed in pieces words some errors of a damaged file
        // otherwise than the parser that loads a tree ("Extra content" for
        // a file that ends early); the user gets the loading parser's
        // words, from a pass over the file that builds nothing.
        PruefeWohlgeformt(pfad, dateigroesse);
        const int code = capture->HasError() ? capture->Code() : XML_ERR_DOCUMENT_EMPTY;
        std::string reason = capture->HasError() ? capture->Message() : std::string();
        if (reason.empty())
            reason = "document is empty or not well-formed";
        throw CXmlArchiveException(static_cast<std::uint32_t>(code), capture->Line(), capture->Column(), reason,
                                   pfad.string(),
                                   Parsegrund(code, capture->Line(), reason, capture->Stelle(), dateigroesse));
    }

    // Before the parser is handed more of the file: what it holds waiting
    // for the end of one thing (a text, a comment, the document type) may
    // not grow beyond MaxWertLaenge, a start tag not beyond
    // MaxAttributLaenge, and a start tag that waits for its end may not
    // bring more attributes than MaxAttribute: counted here, in what the
    // parser holds (as UTF-8, whatever the file's encoding), before libxml2
    // compares each with every other. What is handed to it next adds at
    // most StueckGroesse bytes. Refuses the document and returns false
    // otherwise.
    bool PruefeAusstehendes()
    {
        const xmlParserInputPtr in = ctxt->input;
        if (in == nullptr || in->cur == nullptr || in->end == nullptr || in->base == nullptr)
            return true;
        const auto ausstehend = static_cast<std::size_t>(in->end - in->cur);
        const bool anfangstag = ctxt->instate == XML_PARSER_START_TAG;
        if (ausstehend > (anfangstag ? MaxAttributLaenge : MaxWertLaenge)) {
            // What it is shows at its start.
            const std::string_view kopf(C(in->cur), std::min<std::size_t>(ausstehend, 9));
            const char* was = anfangstag                      ? "ein Element mit seinen Attributen"
                              : ctxt->instate == XML_PARSER_CDATA_SECTION ? "ein CDATA-Abschnitt"
                              : kopf.starts_with("<!--")      ? "ein Kommentar"
                              : kopf.starts_with("<![CDATA[") ? "ein CDATA-Abschnitt"
                              : kopf.starts_with("<!DOCTYPE") ? "die Dokumenttypdefinition"
                              : kopf.starts_with("<?")        ? "eine Verarbeitungsanweisung"
                              : kopf.starts_with("<")         ? "ein Tag"
                                                              : "ein Text";
            Ablehnen("In Zeile " + std::to_string(in->line) + " beginnt " + was + " von mehr als "
                         + Anzahl(anfangstag ? MaxAttributLaenge : MaxWertLaenge)
                         + " Bytes; so große Teile hat kein Projekt.",
                     in->line);
            return false;
        }
        if (!anfangstag) {
            offenerAnfang = OffenerAnfang();
            return true;
        }
        const std::uint64_t anfang =
            static_cast<std::uint64_t>(in->consumed) + static_cast<std::uint64_t>(in->cur - in->base);
        OffenerAnfang& o = offenerAnfang;
        if (anfang != o.anfang || o.gesehen > ausstehend) {
            o = OffenerAnfang();
            o.anfang = anfang;
        }
        // Only what was not yet seen of it.
        for (const xmlChar* z = in->cur + o.gesehen; z < in->end; ++z) {
            if (o.wertZeichen != 0) {
                if (*z == o.wertZeichen)
                    o.wertZeichen = 0;
            } else if (*z == '"' || *z == '\'') {
                o.wertZeichen = static_cast<char>(*z);
            } else if (*z == '=') {
                ++o.attribute;
            }
        }
        o.gesehen = ausstehend;
        if (o.attribute > static_cast<std::size_t>(MaxAttribute)) {
            Ablehnen("Ein Element in Zeile " + std::to_string(in->line) + " hat mehr als "
                         + std::to_string(MaxAttribute) + " Attribute; so viele hat kein Element eines Projekts.",
                     in->line);
            return false;
        }
        return true;
    }

    // Hands the parser the next piece of the file (the end of the file when
    // there is none) after the events of the last one were taken; false when
    // the parser has nothing more to give. The file is read up to its first
    // error, which comes when the reader has taken every node before it.
    bool Fuelle()
    {
        ereignisse.clear();
        attribute.clear();
        texte.clear();
        naechstes = 0;
        if (parserFertig) {
            if (parserGescheitert)
                WirfLesefehler();
            return false;
        }
        if (!PruefeAusstehendes()) {
            parserFertig = true;
            parserGescheitert = true;
            return true;
        }
        const int gelesen = DateiQuelle::Lies(&quelle, stueck.get(), static_cast<int>(StueckGroesse));
        if (gelesen < 0)
            ThrowIo(quelle.fehler, pfad);
        const int rc = gelesen == 0 ? xmlParseChunk(ctxt, nullptr, 0, 1) : xmlParseChunk(ctxt, stueck.get(), gelesen, 0);
        if (abgelehnt) {
            // The nodes before it are taken first, as before any error.
            parserFertig = true;
            parserGescheitert = true;
            return true;
        }
        if (rueckruffehler || capture->OutOfMemory() || ctxt->errNo == XML_ERR_NO_MEMORY)
            throw std::bad_alloc();
        if (gelesen == 0)
            parserFertig = true;
        if (rc != 0 || ctxt->wellFormed == 0) {
            parserFertig = true;
            parserGescheitert = true;
        }
        return true;
    }

    // The next node of the file; false at its end.
    bool Lies()
    {
        if (amEnde)
            return false;
        while (naechstes >= ereignisse.size()) {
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
    bool LiesImElement()
    {
        if (!Lies())
            WirfLesefehler();
        return true;
    }

    // The node the reader stands on (the last one taken).
    const Ereignis& Jetzt() const { return ereignisse[naechstes - 1]; }
    Art Typ() const { return Jetzt().art; }
    int Tiefe() const { return Jetzt().tiefe; }
    bool IstLeer() const { return Jetzt().leer; }
    const char* Name() const { return Jetzt().name; }
    std::string_view Wert() const { return {texte.data() + Jetzt().anfang, Jetzt().laenge}; }

    // Makes the element the reader stands on the current one, live.
    void Oeffne(Ebene& neu)
    {
        const Ereignis& e = Jetzt();
        neu.tiefe = e.tiefe;
        // Nothing is read inside an element written as "<x/>".
        neu.fertig = e.leer;
        neu.name = e.name;
        neu.praefix = e.praefix;
        neu.attributAnfang = offeneAttribute.size();
        neu.werteAnfang = offeneWerte.size();
        for (std::size_t i = e.anfang; i < e.anfang + e.laenge; ++i) {
            const Attributstelle& a = attribute[i];
            offeneAttribute.push_back({a.name, offeneWerte.size(), a.laenge});
            offeneWerte.append(texte, a.anfang, a.laenge);
        }
        neu.attributEnde = offeneAttribute.size();
        neu.marke = AktuelleMarke();
        aufKnoten = false;
    }

    Marke AktuelleMarke() const { return {knoten.size(), aufAttribute.size(), aufTexte.size()}; }

    // Gives up what a live level kept aside (nothing is kept past the end
    // of the level that kept it, and nothing before the cursor is ever
    // looked at again).
    void GibAufgehobeneAuf(Ebene& e, bool pruefen = true)
    {
        // Only what was passed while another child was looked for is kept.
        if (e.puffer.empty())
            return;
        if (pruefen)
            for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
                PruefeAufgegeben(e, e.puffer[i]);
        e.puffer.clear();
        e.kopf = 0;
        if (allesBehalten)
            return;
        knoten.resize(e.marke.knoten);
        aufAttribute.resize(e.marke.attribute);
        aufTexte.resize(e.marke.texte);
    }

    // Gives up the attributes and what was kept of the innermost level.
    void GibFrei(Ebene& e)
    {
        if (!e.live)
            return;
        GibAufgehobeneAuf(e);
        offeneAttribute.resize(e.attributAnfang);
        offeneWerte.resize(e.werteAnfang);
    }

    void FindeWurzel(const std::string& root)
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
            Ebene e;
            Oeffne(e);
            ebenen.push_back(std::move(e));
            return;
        }
        WirfLesefehler();
    }

    // The reader on the next child of the live element e, or false at its end.
    bool NaechstesKind(Ebene& e)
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
    void Uebergehe()
    {
        if (Typ() == Art::Element && !IstLeer()) {
            const int tiefe = Tiefe();
            do
                LiesImElement();
            while (!(Typ() == Art::Ende && Tiefe() == tiefe));
        }
        aufKnoten = false;
    }

    // Whether the object reading e may look for a child of that name.
    static bool Gefragt(const Ebene& e, const char* name)
    {
        if (!e.kinderBekannt)
            return true;
        return std::any_of(e.kinder.begin(), e.kinder.end(),
                           [&](const char* kind) { return std::strcmp(kind, name) == 0; });
    }

    // Appends one element to `knoten` with its name and attributes (from
    // the event the reader stands on); its text and end come later.
    std::uint32_t NeuerKnoten()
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

    // A text that a member reads or that is kept aside grows beyond a
    // project's; the line is where the reader stands in it.
    [[noreturn]] void ZuLangerText()
    {
        const int zeile = Jetzt().zeile;
        const std::string grund = "Ein Text in Zeile " + std::to_string(zeile) + " ist länger als "
                                  + Anzahl(MaxWertLaenge) + " Bytes; so lange Texte hat kein Projekt.";
        throw CXmlArchiveException(FehlerJenseitsDerGrenzen, zeile, 0, grund, pfad.string(), grund);
    }

    // Keeps the element the reader stands on aside, with its attributes,
    // its text as a member reads it (the first run of text among its
    // children) and everything below it; returns its index in `knoten`.
    std::uint32_t Nimm()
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
    // children; true when it has a text as a member reads it (the first run
    // of text among its children), which is then in `text`; `element` is
    // the name of its first child element, if any; `verweis` whether the
    // text holds a reference to an entity that is not read.
    bool NimmText(std::string& text, const char*& element, bool& verweis)
    {
        element = nullptr;
        verweis = false;
        if (IstLeer()) {
            aufKnoten = false;
            return false;
        }
        const int tiefe = Tiefe();
        enum class Lauf { Davor, Darin, Danach } lauf = Lauf::Davor;
        bool hatText = false;
        aufKnoten = false;
        for (;;) {
            LiesImElement();
            const Art typ = Typ();
            if (typ == Art::Ende && Tiefe() == tiefe)
                break;
            if (Tiefe() != tiefe + 1)
                continue;
            if (typ == Art::Text || typ == Art::Verweis) {
                if (lauf == Lauf::Davor) {
                    lauf = Lauf::Darin;
                    hatText = true;
                    text.clear();
                }
                if (lauf == Lauf::Darin) {
                    if (text.size() + Wert().size() > MaxWertLaenge)
                        ZuLangerText();
                    text.append(Wert());
                    verweis = verweis || typ == Art::Verweis;
                }
                continue;
            }
            // An element ends the text, and none after it counts.
            if (lauf == Lauf::Darin || typ == Art::Element)
                lauf = Lauf::Danach;
            if (typ == Art::Element) {
                if (element == nullptr)
                    element = Name();
                Uebergehe();
            }
        }
        aufKnoten = false;
        return hatText;
    }

    // Where a child looked for was found.
    enum class Fund { Keiner, Aufgehoben, ImStrom };

    bool Passt(std::string_view name, const char* kind) const { return name.empty() || name == kind; }

    // Looks for the next child of that name after the cursor, as the tree
    // does; children passed on the way are kept aside. Aufgehoben: at
    // `stelle` (of the kept children of a live level, or of `knoten` for a
    // level kept aside; the cursor is not moved yet); ImStrom: the reader
    // stands on it.
    Fund Suche(std::string_view name, std::size_t& stelle)
    {
        Ebene& e = ebenen.back();
        if (!e.live) {
            for (std::uint32_t i = e.naechstes; i < knoten[e.knoten].ende; i = knoten[i].ende)
                if (Passt(name, knoten[i].name)) {
                    stelle = i;
                    return Fund::Aufgehoben;
                }
            return Fund::Keiner;
        }
        for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
            if (Passt(name, knoten[e.puffer[i]].name)) {
                stelle = i;
                return Fund::Aufgehoben;
            }
        while (NaechstesKind(e)) {
            if (Typ() != Art::Element) {
                aufKnoten = false;
                continue;
            }
            if (Passt(name, Name()))
                return Fund::ImStrom;
            if (Gefragt(e, Name()))
                e.puffer.push_back(Nimm());
            else
                Uebergehe();
        }
        return Fund::Keiner;
    }

    static std::uint64_t Buchstabenbit(const char* name)
    {
        return std::uint64_t{1} << (static_cast<unsigned char>(name[0]) & 63u);
    }

    // A member the object reading the innermost element has read from a
    // child element.
    void MerkeGelesen(const XmlMember& member)
    {
        gelesen.push_back(member);
        ebenen.back().gelesenMaske |= Buchstabenbit(member.name);
    }

    // The member of that name the object reading e has read, once; none
    // when it has read none or several (the values of an array).
    const XmlMember* Gelesen(const Ebene& e, const char* name) const
    {
        if ((e.gelesenMaske & Buchstabenbit(name)) == 0)
            return nullptr;
        const XmlMember* treffer = nullptr;
        for (std::size_t i = e.gelesenAnfang; i < gelesen.size(); ++i)
            if (std::strcmp(gelesen[i].name, name) == 0) {
                if (treffer != nullptr)
                    return nullptr;
                treffer = &gelesen[i];
            }
        return treffer;
    }

    // The text of the child kept aside at `index` as the message shows what
    // a member held there: with the element in it, if any; whether it holds
    // a reference not read.
    std::string TextVon(std::uint32_t index, bool& nurText) const
    {
        const Aufgehoben& k = knoten[index];
        std::string text = k.hatText ? aufTexte.substr(k.textAnfang, k.textLaenge) : std::string();
        nurText = k.element == nullptr && !k.verweis;
        if (k.element != nullptr)
            text.append("<").append(k.element).append(">");
        return text;
    }

    // A child kept aside at `index` that the reading of level e passes for
    // good: a member its object has read, given again (named unless it
    // holds the same value), or one it has yet to read, given before its
    // place (named when the member is looked for).
    void PruefeAufgegeben(const Ebene& e, std::uint32_t index)
    {
        const char* name = knoten[index].name;
        bool nurText = false;
        if (const XmlMember* frueher = Gelesen(e, name)) {
            std::string text = TextVon(index, nurText);
            if (!nurText || !GleicherWert(*frueher, knoten[index].hatText ? std::optional<std::string_view>(text)
                                                                            : std::nullopt))
                nochmals.push_back({*frueher, Pfad(), std::move(text)});
        } else if (e.kinderBekannt && Gefragt(e, name) && verpasst.size() < MaxNichtGenommen) {
            verpasst.push_back({name, TextVon(index, nurText)});
        }
    }

    // The same for a child in the file, which is read to its end.
    void PruefeAufgegebenImStrom(const Ebene& e)
    {
        const XmlMember* frueher = Gelesen(e, Name());
        if (frueher == nullptr) {
            Uebergehe();
            return;
        }
        const char* element = nullptr;
        bool verweis = false;
        std::string text;
        const bool hatText = NimmText(text, element, verweis);
        if (!hatText)
            text.clear();
        if (element != nullptr)
            text.append("<").append(element).append(">");
        else if (!verweis && GleicherWert(*frueher, hatText ? std::optional<std::string_view>(text) : std::nullopt))
            return;
        nochmals.push_back({*frueher, Pfad(), std::move(text)});
    }

    // The children of a level kept aside from `von` up to `bis` (in
    // `knoten`) that are passed for good.
    void PruefeUebergangene(const Ebene& e, std::uint32_t von, std::uint32_t bis)
    {
        for (std::uint32_t i = von; i < bis; i = knoten[i].ende)
            PruefeAufgegeben(e, i);
    }

    // The texts of the children named so that the level's object passed
    // for good before it read the member of that name; taken out.
    std::vector<std::string> NimmVerpasste(const char* name)
    {
        std::vector<std::string> texte;
        const Ebene& e = ebenen.back();
        for (std::size_t i = e.verpasstAnfang; i < verpasst.size(); ++i)
            if (verpasst[i].name != nullptr && std::strcmp(verpasst[i].name, name) == 0) {
                texte.push_back(std::move(verpasst[i].text));
                verpasst[i].name = nullptr;
            }
        return texte;
    }

    // Moves the cursor onto the found child and returns it (in `knoten`),
    // when kept aside.
    std::uint32_t Bewege(Fund fund, std::size_t stelle)
    {
        Ebene& e = ebenen.back();
        if (!e.live) {
            const auto index = static_cast<std::uint32_t>(stelle);
            PruefeUebergangene(e, e.naechstes, index);
            e.naechstes = knoten[index].ende;
            return index;
        }
        if (fund == Fund::ImStrom) {
            // Everything kept aside lies before it.
            GibAufgehobeneAuf(e);
            return 0;
        }
        // Taken by the caller: the cursor stands after it.
        for (std::size_t i = e.kopf; i < stelle; ++i)
            PruefeAufgegeben(e, e.puffer[i]);
        e.kopf = stelle + 1;
        return e.puffer[stelle];
    }

    bool Betrete(std::string_view name)
    {
        std::size_t stelle = 0;
        const Fund fund = Suche(name, stelle);
        if (fund == Fund::Keiner)
            return false;
        const std::uint32_t index = Bewege(fund, stelle);
        Ebene neu;
        neu.gelesenAnfang = gelesen.size();
        neu.verpasstAnfang = verpasst.size();
        if (fund == Fund::ImStrom) {
            Oeffne(neu);
        } else {
            neu.live = false;
            neu.knoten = index;
            neu.naechstes = index + 1;
        }
        ebenen.push_back(std::move(neu));
        return true;
    }

    bool Verlasse()
    {
        if (ebenen.size() <= 1)
            return false;
        Ebene& e = ebenen.back();
        if (e.live) {
            GibAufgehobeneAuf(e);
            while (NaechstesKind(e)) {
                if (Typ() == Art::Element)
                    PruefeAufgegebenImStrom(e);
                else
                    Uebergehe();
            }
        } else {
            PruefeUebergangene(e, e.naechstes, knoten[e.knoten].ende);
            e.naechstes = knoten[e.knoten].ende;
        }
        gelesen.resize(e.gelesenAnfang);
        verpasst.resize(e.verpasstAnfang);
        GibFrei(e);
        ebenen.pop_back();
        return true;
    }

    // The text of the next child of that name as a member reads it: false
    // when there is no such child; `text` is empty when the child has no
    // text, else it shows the text until the next reading; `element` names
    // the child's first child element, if it has one; `verweis` says that
    // the text holds a reference to an entity that is not read.
    bool KindText(std::string_view name, std::optional<std::string_view>& text, const char*& element, bool& verweis)
    {
        std::size_t stelle = 0;
        const Fund fund = Suche(name, stelle);
        if (fund == Fund::Keiner)
            return false;
        const std::uint32_t index = Bewege(fund, stelle);
        if (fund == Fund::ImStrom) {
            text = NimmText(textPuffer, element, verweis) ? std::optional<std::string_view>(textPuffer) : std::nullopt;
        } else {
            const Aufgehoben& k = knoten[index];
            element = k.element;
            verweis = k.verweis;
            text = k.hatText ? std::optional<std::string_view>(std::string_view(aufTexte).substr(k.textAnfang, k.textLaenge))
                             : std::nullopt;
        }
        return true;
    }

    // The default the document type declares for an attribute of an element
    // that does not have it.
    std::optional<std::string_view> Vorgabe(const char* element, const char* praefix, const char* name)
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

    // The attribute of that name of the current element, looked up once,
    // else the document type's default for it (every element gets those,
    // as in the tree); the text shown stays until the next reading.
    std::optional<std::string_view> Attribut(const char* name)
    {
        const Ebene& e = ebenen.back();
        if (!e.live) {
            const Aufgehoben& k = knoten[e.knoten];
            for (std::uint32_t i = k.attributAnfang; i < k.attributAnfang + k.attributAnzahl; ++i)
                if (std::strcmp(aufAttribute[i].name, name) == 0)
                    return std::string_view(aufTexte).substr(aufAttribute[i].anfang, aufAttribute[i].laenge);
            return Vorgabe(k.name, k.praefix, name);
        }
        for (std::size_t i = e.attributAnfang; i < e.attributEnde; ++i)
            if (std::strcmp(offeneAttribute[i].name, name) == 0)
                return std::string_view(offeneWerte.data() + offeneAttribute[i].anfang, offeneAttribute[i].laenge);
        return Vorgabe(e.name, e.praefix, name);
    }

    bool Folgt(std::string_view name)
    {
        std::size_t stelle = 0;
        return Suche(name, stelle) != Fund::Keiner;
    }

    std::size_t UeberspringeRest(std::string_view name)
    {
        Ebene& e = ebenen.back();
        std::size_t n = 0;
        if (!e.live) {
            const std::uint32_t ende = knoten[e.knoten].ende;
            for (std::uint32_t i = e.naechstes; i < ende; i = knoten[i].ende)
                n += name == knoten[i].name ? 1 : 0;
            e.naechstes = ende;
            return n;
        }
        for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
            n += name == knoten[e.puffer[i]].name ? 1 : 0;
        GibAufgehobeneAuf(e, false);
        while (NaechstesKind(e)) {
            if (Typ() == Art::Element && std::string_view(Name()) == name)
                ++n;
            Uebergehe();
        }
        return n;
    }

    void LiesRestEin()
    {
        // From the innermost element outwards, each keeps the rest of its
        // children aside (those its object may still look for); then the
        // file is read to its end. The outer levels keep theirs behind what
        // the inner ones kept, so nothing is given up any more.
        allesBehalten = true;
        for (std::size_t i = ebenen.size(); i-- > 0;) {
            Ebene& e = ebenen[i];
            if (!e.live)
                continue;
            while (NaechstesKind(e)) {
                if (Typ() == Art::Element && Gefragt(e, Name()))
                    e.puffer.push_back(Nimm());
                else
                    Uebergehe();
            }
        }
        while (Lies()) {
        }
    }

    void NurKinder(std::span<const char* const> namen)
    {
        Ebene& e = ebenen.back();
        e.kinder = namen;
        e.kinderBekannt = true;
    }

    // The elements from below the root to the current one, "/" between them.
    std::string Pfad() const
    {
        std::string pfad;
        for (std::size_t i = 1; i < ebenen.size(); ++i) {
            const Ebene& e = ebenen[i];
            if (i > 1)
                pfad += '/';
            pfad += e.live ? e.name : knoten[e.knoten].name;
        }
        return pfad;
    }
};

void CXmlArchiveFile::StromLeserLoescher::operator()(StromLeser* l) const
{
    delete l;
}

CXmlArchiveFile CXmlArchiveFile::OpenStreamed(const std::filesystem::path& path, const std::string& root)
{
    CXmlArchiveFile file(path, false);
    file.m_leser.reset(new StromLeser(path, root));
    return file;
}

std::uint64_t CXmlArchiveFile::RestDerDatei() const
{
    if (m_leser == nullptr || m_leser->dateigroesse <= m_leser->quelle.gelesen)
        return 0;
    return m_leser->dateigroesse - m_leser->quelle.gelesen;
}

bool CXmlArchiveFile::BeginReadElement(const std::string& name)
{
    // Without an element of that name the position stays where it is: the
    // object keeps its values and its siblings are still found.
    const bool betreten = m_leser->Betrete(name);
    NimmNochmals();
    return betreten;
}

bool CXmlArchiveFile::EndReadElement()
{
    const bool verlassen = m_leser->Verlasse();
    NimmNochmals();
    return verlassen;
}

bool CXmlArchiveFile::FolgtKindelement(const std::string& name)
{
    return m_leser->Folgt(name);
}

std::size_t CXmlArchiveFile::UeberspringeRest(const std::string& name)
{
    return m_leser->UeberspringeRest(name);
}

void CXmlArchiveFile::LiesRestEin()
{
    m_leser->LiesRestEin();
}

void CXmlArchiveFile::NurKinder(std::span<const char* const> namen)
{
    m_leser->NurKinder(namen);
}

bool CXmlArchiveFile::ReadMember(const XmlMember& member)
{
    if (member.member == nullptr)
        return false;
    // A missing element or attribute and a value that does not parse leave
    // the member as it was; everything else (no memory, a member's own code
    // that raises) aborts the whole reading.
    if (member.kind == XmlMember::Object)
        return static_cast<XmlSerialisierbar*>(member.member)->ReadXml(*this);
    std::optional<std::string_view> text;
    const char* element = nullptr;
    bool verweis = false;
    const bool attribut = (member.flags & XmlMember::Attribute) != 0;
    std::vector<std::string> verpasst;
    if (attribut) {
        text = m_leser->Attribut(member.name);
        if (!text)
            return false;
    } else {
        const bool gefunden = m_leser->KindText(member.name, text, element, verweis);
        NimmNochmals();
        // Given before its place, where the reading had passed it for good:
        // not taken when the member is not given at its place, given again
        // when it is.
        verpasst = m_leser->NimmVerpasste(member.name);
        if (!gefunden) {
            for (const std::string& t : verpasst)
                MerkeNichtGenommen(member, t, Anlass::AusserDerReihe);
            return false;
        }
        m_leser->MerkeGelesen(member);
    }
    const bool gelesen = Nimm(member, text, element, verweis, attribut);
    for (const std::string& t : verpasst)
        if (!GleicherWert(member, std::string_view(t)))
            MerkeNichtGenommen(member, t, Anlass::Nochmals);
    return gelesen;
}

bool CXmlArchiveFile::Nimm(const XmlMember& member, const std::optional<std::string_view>& text, const char* element,
                           bool verweis, bool attribut)
{
    // A text with an entity that is not read is not the text the document
    // means: the member keeps its value and is named with the text as it
    // stands, a text member as well as a number.
    if (verweis) {
        MerkeNichtGenommen(member, text.value_or(std::string_view()));
        return false;
    }
    // A number is one text: with an element inside, the text before it is
    // not the number, and the member is named with it and the element.
    if (element != nullptr && MemberZahl(member)) {
        MerkeNichtGenommen(member, std::string(text.value_or(std::string_view())) + "<" + element + ">");
        return false;
    }
    // An attribute read reports false even when it stores the value.
    if (StoreText(member, text))
        return !attribut;
    // The value is there, but the member could not take it: the loader names
    // it with what the document held.
    MerkeNichtGenommen(member, text.value_or(std::string_view()));
    return false;
}

void CXmlArchiveFile::MerkeNichtGenommen(const XmlMember& member, std::string_view text, Anlass anlass,
                                         const std::string* pfad)
{
    // A record that fails its check for a code it did not take says so
    // itself; a member given again or out of its place is named all the
    // same.
    if (anlass == Anlass::NichtGenommen && (member.flags & (XmlMember::Anzahl | XmlMember::Satzpruefung)) != 0)
        return;
    const std::string hier = pfad != nullptr ? *pfad : m_leser->Pfad();
    if (const std::optional<double> wert = MemberZahl(member)) {
        Notiere(hier, member.name, *wert, std::nullopt, text, anlass);
        return;
    }
    if (member.kind == XmlMember::Text)
        Notiere(hier, member.name, 0, MemberText(member).value_or(std::string()), text, anlass);
}

void CXmlArchiveFile::NimmNochmals()
{
    if (m_leser == nullptr || m_leser->nochmals.empty())
        return;
    for (const StromLeser::Nochmals& n : m_leser->nochmals)
        MerkeNichtGenommen(n.mitglied, n.text, Anlass::Nochmals, &n.pfad);
    m_leser->nochmals.clear();
}

void CXmlArchiveFile::MerkeArrayGroesse(std::size_t gelesen)
{
    const std::optional<std::string_view> text = m_leser->Attribut("Size");
    if (!text)
        return;
    // Any number, also one beyond an integer ("2147483648"); a text that is
    // no number says nothing the records do not.
    double size = -1;
    const std::string kopie(*text);
    if (!StoreText(XmlDouble("Size", size), std::string_view(kopie)))
        return;
    if (size == static_cast<double>(gelesen))
        return;
    Notiere(m_leser->Pfad(), "Size", static_cast<double>(gelesen), std::nullopt, kopie, Anlass::NichtGenommen);
}

void CXmlArchiveFile::Notiere(const std::string& pfad, const char* name, double wert, std::optional<std::string> gilt,
                              std::string_view text, Anlass anlass)
{
    auto it = std::find_if(m_nichtGenommen.begin(), m_nichtGenommen.end(), [&](const NichtGenommen& n) {
        return n.name == name && n.pfad == pfad && n.anlass == anlass;
    });
    if (it == m_nichtGenommen.end()) {
        if (m_nichtGenommen.size() >= MaxNichtGenommen) {
            ++m_nichtGenommenWeitere;
            return;
        }
        NichtGenommen neu;
        neu.pfad = pfad;
        neu.name = name;
        neu.wert = wert;
        neu.text = std::move(gilt);
        neu.anlass = anlass;
        it = m_nichtGenommen.insert(m_nichtGenommen.end(), std::move(neu));
    }
    ++it->anzahl;
    // A text of megabytes is not worth more than its start; a multi-byte
    // character is never cut in half.
    std::size_t n = std::min(text.size(), MaxNichtGenommenTextLaenge);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    const std::string_view kurz = text.substr(0, n);
    if (std::find(it->texte.begin(), it->texte.end(), kurz) != it->texte.end())
        return;
    if (it->texte.size() < MaxNichtGenommenTexte)
        it->texte.emplace_back(kurz);
    else
        it->andere = true;
}

} // namespace zeva
