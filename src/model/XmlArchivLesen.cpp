// Reading a project as it goes, with libxml2's SAX2 parser over the file in
// pieces: no text of the whole file and no tree of the whole document is
// ever held, and no node is built.
#include "model/CXmlArchive.h"

#include "model/XmlArchivIntern.h"

#include <libxml/parserInternals.h>
#include <libxml/valid.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zeva {

using namespace archivintern;

namespace {

// The first error of a file that is not well-formed, as the parser that
// loads a tree gives it, from the same parser run without building a tree
// (the internal subset is kept, so that declared entities are known);
// returns when the file is well-formed.
void PruefeWohlgeformt(const std::filesystem::path& path)
{
    InitLibraries();
    int fd = OeffneLesedatei(path);
    const std::unique_ptr<int, void (*)(int*)> schliessen(&fd, [](int* f) { ::close(*f); });
    DateiQuelle quelle{fd};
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
    ThrowParseError(capture, ctxt.get(), path.string());
}

} // namespace

// ---------------------------------------------------------------------------
// CXmlArchiveFile::StromLeser

// Reads the document as it goes and gives the objects the very answers the
// loaded tree gives: an element is looked for from the cursor on among the
// children of the current element, a member's text is the first run of text
// nodes of its element, attributes are read from the current element.
// Children that are passed while another is looked for are kept aside
// (Knoten), so that a later member still finds them; in a document written
// by this program the element looked for is always the next one, and nothing
// is kept.
//
// The parser is fed the file in pieces; what it reports for a piece is noted
// as a short list of events (an element begins or ends, a text, anything
// else), which the reader then walks as the nodes of the tree in document
// order. The parser's dictionary holds every name once; texts and attribute
// values are copied into one buffer that the next piece reuses, and the
// attributes of the elements on the way to the current one into another, so
// that entering an element allocates nothing once the buffers have grown.
struct CXmlArchiveFile::StromLeser {
    // An element kept aside: its name, its attributes without namespace, the
    // text a member would read from it, and its child elements.
    struct Knoten {
        std::string name;
        std::vector<std::pair<std::string, std::string>> attribute;
        std::optional<std::string> text;
        std::vector<Knoten> kinder;
    };

    // One element on the way from the root to the current element.
    struct Ebene {
        bool live = true;  // its children come from the file
        int tiefe = 0;     // live: the depth of the element
        bool fertig = false; // live: its end is read
        bool leer = false;   // live: written as "<x/>"
        // live: children kept aside, those after the cursor from `kopf` on
        std::vector<Knoten> puffer;
        std::size_t kopf = 0;
        // live: its attributes, [attributAnfang, attributEnde) of
        // `offeneAttribute`, their values from `werteAnfang` on in
        // `offeneWerte`; its qualified name for the document type's defaults
        std::size_t attributAnfang = 0;
        std::size_t attributEnde = 0;
        std::size_t werteAnfang = 0;
        const char* name = nullptr;
        const char* praefix = nullptr;
        // Kept aside: the element and the cursor among its children; the
        // outermost such level owns its element.
        Knoten* knoten = nullptr;
        std::unique_ptr<Knoten> besitz;
        std::size_t cursor = 0;
    };

    enum class Art : std::uint8_t { Element, Ende, Text, Anderes };

    // What the parser reported, in document order. The end of an element
    // written as "<x/>" is not noted: such an element is one node, as in
    // the tree.
    struct Ereignis {
        Art art = Art::Anderes;
        bool leer = false;          // Element: written as "<x/>"
        int tiefe = 0;              // ancestors of the node
        const char* name = nullptr; // Element: the name the tree gives it (from the parser's dictionary)
        const char* praefix = nullptr; // Element: its namespace prefix
        std::size_t anfang = 0;     // Text: first byte in `texte`; Element: first of its `attribute`
        std::size_t laenge = 0;     // Text: bytes; Element: number of attributes
    };
    // An attribute without namespace; its value in `texte`.
    struct AttributEintrag {
        const char* name = nullptr;
        std::size_t anfang = 0;
        std::size_t laenge = 0;
    };
    // An attribute of an element on the way to the current one.
    struct OffenesAttribut {
        const char* name = nullptr;
        std::size_t anfang = 0; // in `offeneWerte`
        std::size_t laenge = 0;
    };

    // The piece of the file handed to the parser at once: large enough that
    // the calls cost nothing against the parse, small enough that its events
    // add nothing to the memory an opening needs.
    static constexpr std::size_t StueckGroesse = 16 * 1024;

    std::filesystem::path pfad;
    DateiQuelle quelle;
    std::uint64_t dateigroesse = 0;
    std::unique_ptr<ParseErrorCapture> capture;
    xmlParserCtxtPtr ctxt = nullptr;
    std::unique_ptr<char[]> stueck;

    // Filled while the parser runs over a piece.
    std::vector<Ereignis> ereignisse;
    std::vector<AttributEintrag> attribute;
    std::string texte;
    int parsertiefe = 0;
    std::vector<bool> offenLeer; // per open element of the parser: written as "<x/>"
    bool rueckruffehler = false; // a callback could not note what it was given
    bool parserFertig = false;   // nothing more is handed to the parser
    bool parserGescheitert = false;

    // Taken by the reader.
    std::size_t naechstes = 0; // the event the reader takes next; it stands on the one before
    bool aufKnoten = false; // the reader stands on a node not yet taken
    bool amEnde = false;
    std::vector<Ebene> ebenen;
    std::vector<OffenesAttribut> offeneAttribute;
    std::string offeneWerte;
    std::string textPuffer; // the text a member reads, kept for the next

    StromLeser(const std::filesystem::path& path, const std::string& root)
        : pfad(path)
    {
        InitLibraries();
        quelle.fd = OeffneLesedatei(path);
        struct stat info {};
        if (::fstat(quelle.fd, &info) == 0)
            dateigroesse = static_cast<std::uint64_t>(info.st_size);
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
            sax.cdataBlock = &StromLeser::AnderesMitText;
            sax.comment = &StromLeser::Kommentar;
            sax.processingInstruction = &StromLeser::Anweisung;
            sax.reference = &StromLeser::Verweis;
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
        if (leser == nullptr || leser->ctxt != c || leser->rueckruffehler)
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

    // The name the tree gives a node whose prefix is bound to no namespace:
    // the prefix stays part of it.
    const char* VollerName(const xmlChar* praefix, const xmlChar* name)
    {
        const xmlChar* voll = xmlDictQLookup(ctxt->dict, praefix, name);
        if (voll == nullptr)
            throw std::bad_alloc();
        return C(voll);
    }

    // An attribute's value as the tree holds it: libxml2 hands it over as it
    // stands when it refers to nothing; with a reference in it (then there
    // is a "&" in it) the tree composes it from its parts.
    void NotiereWert(const xmlChar* wert, const xmlChar* ende)
    {
        const auto laenge = static_cast<std::size_t>(ende - wert);
        if (std::memchr(wert, '&', laenge) == nullptr) {
            texte.append(C(wert), laenge);
            return;
        }
        xmlNodePtr teile = xmlStringLenGetNodeList(ctxt->myDoc, wert, static_cast<int>(laenge));
        if (teile == nullptr)
            return;
        const std::unique_ptr<xmlNode, void (*)(xmlNodePtr)> frei(teile, xmlFreeNodeList);
        if (teile->next == nullptr && (teile->type == XML_TEXT_NODE || teile->type == XML_CDATA_SECTION_NODE)) {
            if (teile->content != nullptr)
                texte.append(C(teile->content));
            return;
        }
        xmlChar* text = xmlNodeListGetString(ctxt->myDoc, teile, 1);
        if (text == nullptr)
            return;
        const std::unique_ptr<xmlChar, void (*)(void*)> freiText(text, [](void* t) { xmlFree(t); });
        texte.append(C(text));
    }

    static void Beginn(void* kontext, const xmlChar* name, const xmlChar* praefix, const xmlChar* uri, int,
                       const xmlChar**, int anzahl, int vorgegeben, const xmlChar** werte)
    {
        StromLeser* l = Von(kontext);
        if (l == nullptr)
            return;
        try {
            if (name == nullptr)
                throw std::bad_alloc();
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
            // Attributes the document type adds are not the element's own.
            if ((l->ctxt->loadsubset & XML_COMPLETE_ATTRS) == 0)
                anzahl -= vorgegeben;
            for (int i = 0; i < anzahl; ++i) {
                const xmlChar** a = werte + 5 * i;
                if (a[0] == nullptr)
                    throw std::bad_alloc();
                if (a[1] != nullptr && a[2] != nullptr)
                    continue; // in a namespace
                AttributEintrag neu;
                neu.name = a[1] != nullptr ? l->VollerName(a[1], a[0]) : C(a[0]);
                neu.anfang = l->texte.size();
                l->NotiereWert(a[3], a[4]);
                neu.laenge = l->texte.size() - neu.anfang;
                l->attribute.push_back(neu);
            }
            e.laenge = l->attribute.size() - e.anfang;
            l->offenLeer.push_back(e.leer);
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
            e.laenge = static_cast<std::size_t>(std::max(laenge, 0));
            l->texte.append(C(text), e.laenge);
            l->ereignisse.push_back(e);
        } catch (...) {
            l->Abbruch();
        }
    }

    // A node that is neither an element nor text: it ends a run of text.
    void NotiereAnderes()
    {
        try {
            Ereignis e;
            e.art = Art::Anderes;
            e.tiefe = parsertiefe;
            ereignisse.push_back(e);
        } catch (...) {
            Abbruch();
        }
    }

    static void AnderesMitText(void* kontext, const xmlChar*, int)
    {
        if (StromLeser* l = Von(kontext))
            l->NotiereAnderes();
    }
    static void Kommentar(void* kontext, const xmlChar*)
    {
        // One inside the document type belongs to it, not to the document.
        if (StromLeser* l = Von(kontext); l != nullptr && l->ctxt->inSubset == 0)
            l->NotiereAnderes();
    }
    static void Anweisung(void* kontext, const xmlChar*, const xmlChar*)
    {
        if (StromLeser* l = Von(kontext); l != nullptr && l->ctxt->inSubset == 0)
            l->NotiereAnderes();
    }
    static void Verweis(void* kontext, const xmlChar*)
    {
        if (StromLeser* l = Von(kontext))
            l->NotiereAnderes();
    }

    // --- The reader's side.

    [[noreturn]] void WirfLesefehler()
    {
        if (capture->OutOfMemory() || rueckruffehler)
            throw std::bad_alloc();
        if (quelle.fehler != 0)
            ThrowIo(quelle.fehler, pfad);
        // The parser fed in pieces words some errors of a damaged file
        // otherwise than the parser that loads a tree ("Extra content" for
        // a file that ends early); the user gets the loading parser's
        // words, from a pass over the file that builds nothing.
        PruefeWohlgeformt(pfad);
        const int code = capture->HasError() ? capture->Code() : XML_ERR_DOCUMENT_EMPTY;
        std::string reason = capture->HasError() ? capture->Message() : std::string();
        if (reason.empty())
            reason = "document is empty or not well-formed";
        throw CXmlArchiveException(static_cast<std::uint32_t>(code), capture->Line(), capture->Column(), reason,
                                   pfad.string());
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
        const int gelesen = DateiQuelle::Lies(&quelle, stueck.get(), static_cast<int>(StueckGroesse));
        if (gelesen < 0)
            ThrowIo(quelle.fehler, pfad);
        const int rc = gelesen == 0 ? xmlParseChunk(ctxt, nullptr, 0, 1) : xmlParseChunk(ctxt, stueck.get(), gelesen, 0);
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

    // The attributes without namespace of the element the reader stands on.
    std::vector<std::pair<std::string, std::string>> Attribute() const
    {
        const Ereignis& e = Jetzt();
        std::vector<std::pair<std::string, std::string>> alle;
        alle.reserve(e.laenge);
        for (std::size_t i = e.anfang; i < e.anfang + e.laenge; ++i)
            alle.emplace_back(attribute[i].name, std::string_view(texte.data() + attribute[i].anfang, attribute[i].laenge));
        return alle;
    }

    // Makes the element the reader stands on the current one, live.
    void Oeffne(Ebene& neu)
    {
        const Ereignis& e = Jetzt();
        neu.tiefe = e.tiefe;
        neu.leer = e.leer;
        // Nothing is read inside an element written as "<x/>".
        neu.fertig = e.leer;
        neu.name = e.name;
        neu.praefix = e.praefix;
        neu.attributAnfang = offeneAttribute.size();
        neu.werteAnfang = offeneWerte.size();
        for (std::size_t i = e.anfang; i < e.anfang + e.laenge; ++i) {
            const AttributEintrag& a = attribute[i];
            offeneAttribute.push_back({a.name, offeneWerte.size(), a.laenge});
            offeneWerte.append(texte, a.anfang, a.laenge);
        }
        neu.attributEnde = offeneAttribute.size();
        aufKnoten = false;
    }

    // Gives up the attributes of the innermost level.
    void GibFrei(const Ebene& e)
    {
        if (!e.live)
            return;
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
                                           pfad.string());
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

    // The element the reader stands on, with its attributes, its text as a
    // member reads it and its children, kept aside.
    Knoten Nimm()
    {
        Knoten k;
        k.name = Name();
        k.attribute = Attribute();
        std::string text;
        if (NimmText(&k, text))
            k.text = std::move(text);
        return k;
    }

    // Reads the element the reader stands on to its end; true when it has a
    // text as a member reads it (the first run of text among its children),
    // which is then in `text`. With `k` its children are kept aside there.
    bool NimmText(Knoten* k, std::string& text)
    {
        if (IstLeer()) {
            aufKnoten = false;
            return false;
        }
        const int tiefe = Tiefe();
        enum class Lauf { Davor, Darin, Danach } lauf = Lauf::Davor;
        aufKnoten = false;
        for (;;) {
            LiesImElement();
            const Art typ = Typ();
            if (typ == Art::Ende && Tiefe() == tiefe)
                break;
            if (Tiefe() != tiefe + 1)
                continue;
            if (typ == Art::Text) {
                if (lauf == Lauf::Davor) {
                    lauf = Lauf::Darin;
                    text.assign(Wert());
                } else if (lauf == Lauf::Darin) {
                    text.append(Wert());
                }
                continue;
            }
            if (lauf == Lauf::Darin)
                lauf = Lauf::Danach;
            if (typ == Art::Element) {
                if (k != nullptr)
                    k->kinder.push_back(Nimm());
                else
                    Uebergehe();
            }
        }
        aufKnoten = false;
        return lauf != Lauf::Davor;
    }

    // Where a child looked for was found.
    enum class Fund { Keiner, Aufgehoben, ImStrom };

    // Looks for the next child of that name after the cursor, as the tree
    // does; children passed on the way are kept aside. Aufgehoben: at
    // index `stelle` of the kept children (the cursor is not moved yet);
    // ImStrom: the reader stands on it.
    Fund Suche(std::string_view name, std::size_t& stelle)
    {
        Ebene& e = ebenen.back();
        if (!e.live) {
            for (std::size_t i = e.cursor; i < e.knoten->kinder.size(); ++i)
                if (name.empty() || e.knoten->kinder[i].name == name) {
                    stelle = i;
                    return Fund::Aufgehoben;
                }
            return Fund::Keiner;
        }
        for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
            if (name.empty() || e.puffer[i].name == name) {
                stelle = i;
                return Fund::Aufgehoben;
            }
        while (NaechstesKind(e)) {
            if (Typ() != Art::Element) {
                aufKnoten = false;
                continue;
            }
            if (name.empty() || std::string_view(Name()) == name)
                return Fund::ImStrom;
            e.puffer.push_back(Nimm());
        }
        return Fund::Keiner;
    }

    // Moves the cursor onto the found child and returns it, when kept aside.
    Knoten* Bewege(Fund fund, std::size_t stelle)
    {
        Ebene& e = ebenen.back();
        if (!e.live) {
            e.cursor = stelle + 1;
            return &e.knoten->kinder[stelle];
        }
        if (fund == Fund::ImStrom) {
            // Everything kept aside lies before it.
            e.puffer.clear();
            e.kopf = 0;
            return nullptr;
        }
        // Taken by the caller: the cursor stands after it.
        e.kopf = stelle + 1;
        return &e.puffer[stelle];
    }

    bool Betrete(std::string_view name)
    {
        std::size_t stelle = 0;
        const Fund fund = Suche(name, stelle);
        if (fund == Fund::Keiner)
            return false;
        const bool live = ebenen.back().live;
        Knoten* k = Bewege(fund, stelle);
        Ebene neu;
        if (fund == Fund::ImStrom) {
            Oeffne(neu);
        } else {
            neu.live = false;
            if (live) {
                neu.besitz = std::make_unique<Knoten>(std::move(*k));
                neu.knoten = neu.besitz.get();
            } else {
                neu.knoten = k;
            }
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
            while (NaechstesKind(e))
                Uebergehe();
        }
        GibFrei(e);
        ebenen.pop_back();
        return true;
    }

    // The text of the next child of that name as a member reads it: false
    // when there is no such child; `text` is empty when the child has no
    // text, else it shows the text until the next reading.
    bool KindText(std::string_view name, std::optional<std::string_view>& text)
    {
        std::size_t stelle = 0;
        const Fund fund = Suche(name, stelle);
        if (fund == Fund::Keiner)
            return false;
        Knoten* k = Bewege(fund, stelle);
        if (fund == Fund::ImStrom)
            text = NimmText(nullptr, textPuffer) ? std::optional<std::string_view>(textPuffer) : std::nullopt;
        else
            text = k->text ? std::optional<std::string_view>(*k->text) : std::nullopt;
        return true;
    }

    // The attribute of that name of the current element, looked up once;
    // the text shown stays until the next reading.
    std::optional<std::string_view> Attribut(const char* name)
    {
        const Ebene& e = ebenen.back();
        if (!e.live) {
            for (const auto& a : e.knoten->attribute)
                if (a.first == name)
                    return std::string_view(a.second);
            return std::nullopt;
        }
        for (std::size_t i = e.attributAnfang; i < e.attributEnde; ++i)
            if (std::strcmp(offeneAttribute[i].name, name) == 0)
                return std::string_view(offeneWerte.data() + offeneAttribute[i].anfang, offeneAttribute[i].laenge);
        // An element written as "<x/>" also has the attributes its document
        // type declares with a default value.
        if (!e.leer || ctxt->myDoc == nullptr || ctxt->myDoc->intSubset == nullptr)
            return std::nullopt;
        std::string qname;
        if (e.praefix != nullptr)
            qname.append(e.praefix).append(":");
        qname.append(e.name);
        xmlAttributePtr deklaration = xmlGetDtdQAttrDesc(ctxt->myDoc->intSubset, X(qname), X(name), nullptr);
        if (deklaration == nullptr && ctxt->myDoc->extSubset != nullptr)
            deklaration = xmlGetDtdQAttrDesc(ctxt->myDoc->extSubset, X(qname), X(name), nullptr);
        if (deklaration == nullptr || deklaration->defaultValue == nullptr)
            return std::nullopt;
        textPuffer = C(deklaration->defaultValue);
        return std::string_view(textPuffer);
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
            for (std::size_t i = e.cursor; i < e.knoten->kinder.size(); ++i)
                n += e.knoten->kinder[i].name == name ? 1 : 0;
            e.cursor = e.knoten->kinder.size();
            return n;
        }
        for (std::size_t i = e.kopf; i < e.puffer.size(); ++i)
            n += e.puffer[i].name == name ? 1 : 0;
        e.puffer.clear();
        e.kopf = 0;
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
        // children aside; then the file is read to its end.
        for (std::size_t i = ebenen.size(); i-- > 0;) {
            Ebene& e = ebenen[i];
            if (!e.live)
                continue;
            while (NaechstesKind(e)) {
                if (Typ() == Art::Element)
                    e.puffer.push_back(Nimm());
                else
                    aufKnoten = false;
            }
        }
        while (Lies()) {
        }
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
    return m_leser->Betrete(name);
}

bool CXmlArchiveFile::EndReadElement()
{
    return m_leser->Verlasse();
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

bool CXmlArchiveFile::ReadMember(const XmlMember& member)
{
    if (member.member == nullptr)
        return false;
    // A missing element or attribute and a value that does not parse leave
    // the member as it was; everything else (no memory, a member's own code
    // that raises) aborts the whole reading.
    if (member.kind == XmlMember::Object)
        return static_cast<XmlSerialisierbar*>(member.member)->ReadXml(*this);
    if ((member.flags & XmlMember::Attribute) != 0) {
        // An attribute read reports false even when it stores the value.
        if (const std::optional<std::string_view> wert = m_leser->Attribut(member.name))
            StoreText(member, wert);
        return false;
    }
    std::optional<std::string_view> text;
    return m_leser->KindText(member.name, text) && StoreText(member, text);
}

} // namespace zeva
