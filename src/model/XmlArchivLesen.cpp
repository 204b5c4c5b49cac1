// Reading a project as it goes, with libxml2's reader over the file: no
// text of the whole file and no tree of the whole document is ever held.
#include "model/CXmlArchive.h"

#include "model/XmlArchivIntern.h"

#include <libxml/xmlreader.h>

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

// Reads the document as it goes, with libxml2's reader over the file, and
// gives the objects the very answers the loaded tree gives: an element is
// looked for from the cursor on among the children of the current element,
// a member's text is the first run of text nodes of its element, attributes
// are read from the current element. Children that are passed while another
// is looked for are kept aside (Knoten), so that a later member still finds
// them; in a document written by this program the element looked for is
// always the next one, and nothing is kept.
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
        int tiefe = 0;     // live: the reader's depth of the element
        bool fertig = false; // live: its end is read
        // live: children kept aside, those after the cursor from `kopf` on
        std::vector<Knoten> puffer;
        std::size_t kopf = 0;
        xmlNodePtr leerElement = nullptr; // live, empty element: its attributes are read from the reader's node
        std::vector<std::pair<std::string, std::string>> attribute; // live otherwise
        // Kept aside: the element and the cursor among its children; the
        // outermost such level owns its element.
        Knoten* knoten = nullptr;
        std::unique_ptr<Knoten> besitz;
        std::size_t cursor = 0;
    };


    std::filesystem::path pfad;
    DateiQuelle quelle;
    std::uint64_t dateigroesse = 0;
    std::unique_ptr<ParseErrorCapture> capture;
    xmlTextReaderPtr reader = nullptr;
    bool aufKnoten = false; // the reader stands on a node not yet taken
    bool amEnde = false;
    std::vector<Ebene> ebenen;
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
            // The reader closes nothing: the descriptor is ours. No URL:
            // nothing is loaded relative to it, and libxml2 loses memory
            // when it cannot copy one.
            reader = xmlReaderForIO(&DateiQuelle::Lies, nullptr, &quelle, nullptr, nullptr, kParseOptions);
            if (reader == nullptr)
                throw std::bad_alloc();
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
        if (reader != nullptr)
            xmlFreeTextReader(reader);
        reader = nullptr;
        capture.reset();
        if (quelle.fd >= 0)
            ::close(quelle.fd);
        quelle.fd = -1;
    }

    [[noreturn]] void WirfLesefehler()
    {
        if (capture->OutOfMemory())
            throw std::bad_alloc();
        if (quelle.fehler != 0)
            ThrowIo(quelle.fehler, pfad);
        // libxml2's reader words some errors of a damaged file otherwise
        // than the parser that loads a tree ("Extra content" for a file that
        // ends early); the user gets the loading parser's words, from a
        // pass over the file that builds nothing.
        PruefeWohlgeformt(pfad);
        const int code = capture->HasError() ? capture->Code() : XML_ERR_DOCUMENT_EMPTY;
        std::string reason = capture->HasError() ? capture->Message() : std::string();
        if (reason.empty())
            reason = "document is empty or not well-formed";
        throw CXmlArchiveException(static_cast<std::uint32_t>(code), capture->Line(), capture->Column(), reason,
                                   pfad.string());
    }

    // The next node of the file; false at its end.
    bool Lies()
    {
        if (amEnde)
            return false;
        const int rc = xmlTextReaderRead(reader);
        if (capture->OutOfMemory() || quelle.fehler != 0 || rc < 0)
            WirfLesefehler();
        if (rc == 0) {
            amEnde = true;
            aufKnoten = false;
            return false;
        }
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

    int Typ() const { return xmlTextReaderNodeType(reader); }
    int Tiefe() const { return xmlTextReaderDepth(reader); }
    bool IstLeer() const { return xmlTextReaderIsEmptyElement(reader) == 1; }
    static bool IstText(int typ)
    {
        return typ == XML_READER_TYPE_TEXT || typ == XML_READER_TYPE_WHITESPACE
               || typ == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
    }
    const char* Name() const
    {
        const xmlChar* name = xmlTextReaderConstLocalName(reader);
        if (name == nullptr)
            throw std::bad_alloc();
        return C(name);
    }
    std::string_view Wert() const
    {
        const xmlChar* wert = xmlTextReaderConstValue(reader);
        if (wert == nullptr)
            throw std::bad_alloc();
        return C(wert);
    }

    // The value the tree gives for an attribute of the node: its one text
    // as it stands (the usual case, read where it is), else the text libxml2
    // composes from its parts (entity references), kept in `puffer`.
    static std::string_view AttributWert(xmlNodePtr node, xmlAttrPtr a, std::string& puffer)
    {
        const xmlNode* kind = a->children;
        if (kind == nullptr)
            return {};
        if (kind->next == nullptr && (kind->type == XML_TEXT_NODE || kind->type == XML_CDATA_SECTION_NODE)
            && kind->content != nullptr)
            return C(kind->content);
        puffer = AttributText(node, C(a->name));
        return puffer;
    }

    // The attributes without namespace of the element the reader stands on,
    // with the values the tree gives for them.
    std::vector<std::pair<std::string, std::string>> Attribute() const
    {
        std::vector<std::pair<std::string, std::string>> alle;
        xmlNodePtr node = xmlTextReaderCurrentNode(reader);
        if (node == nullptr)
            throw std::bad_alloc();
        std::string puffer;
        for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
            if (a->ns != nullptr)
                continue;
            if (a->name == nullptr)
                throw std::bad_alloc();
            alle.emplace_back(C(a->name), AttributWert(node, a, puffer));
        }
        return alle;
    }

    void FindeWurzel(const std::string& root)
    {
        while (Lies()) {
            if (Typ() != XML_READER_TYPE_ELEMENT)
                continue;
            if (Name() != root) {
                // A file that is damaged anywhere is refused for that first.
                while (Lies()) {
                }
                throw CXmlArchiveException(XML_DTD_ROOT_NAME, 0, 0, "the root element is not \"" + root + "\"",
                                           pfad.string());
            }
            Ebene e;
            e.tiefe = Tiefe();
            e.fertig = IstLeer();
            e.attribute = Attribute();
            aufKnoten = false;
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
            const int typ = Typ();
            const int tiefe = Tiefe();
            if (typ == XML_READER_TYPE_END_ELEMENT && tiefe == e.tiefe) {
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
        if (Typ() == XML_READER_TYPE_ELEMENT && !IstLeer()) {
            const int tiefe = Tiefe();
            do
                LiesImElement();
            while (!(Typ() == XML_READER_TYPE_END_ELEMENT && Tiefe() == tiefe));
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
            const int typ = Typ();
            if (typ == XML_READER_TYPE_END_ELEMENT && Tiefe() == tiefe)
                break;
            if (Tiefe() != tiefe + 1)
                continue;
            if (IstText(typ)) {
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
            if (typ == XML_READER_TYPE_ELEMENT) {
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
            if (Typ() != XML_READER_TYPE_ELEMENT) {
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
            neu.tiefe = Tiefe();
            if (IstLeer()) {
                // Nothing is read inside an empty element: the reader stays
                // on it, and its attributes are read where they are.
                neu.fertig = true;
                neu.leerElement = xmlTextReaderCurrentNode(reader);
                if (neu.leerElement == nullptr)
                    throw std::bad_alloc();
            } else {
                neu.attribute = Attribute();
            }
            aufKnoten = false;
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
            // The reader left the empty element: its node is no longer ours.
            e.leerElement = nullptr;
        }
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
        if (e.leerElement != nullptr) {
            const xmlNodePtr node = e.leerElement;
            // Attributes a document type declares with a default are the
            // tree's business.
            if (node->doc != nullptr && (node->doc->intSubset != nullptr || node->doc->extSubset != nullptr)) {
                if (xmlHasNsProp(node, X(name), nullptr) == nullptr)
                    return std::nullopt;
                textPuffer = AttributText(node, name);
                return std::string_view(textPuffer);
            }
            for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next)
                if (a->ns == nullptr && a->name != nullptr && std::strcmp(C(a->name), name) == 0)
                    return AttributWert(node, a, textPuffer);
            return std::nullopt;
        }
        const auto& alle = e.live ? e.attribute : e.knoten->attribute;
        for (const auto& a : alle)
            if (a.first == name)
                return std::string_view(a.second);
        return std::nullopt;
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
            if (Typ() == XML_READER_TYPE_ELEMENT && std::string_view(Name()) == name)
                ++n;
            Uebergehe();
        }
        return n;
    }

    void LiesRestEin()
    {
        Ebene& innen = ebenen.back();
        if (innen.leerElement != nullptr) {
            // The reader leaves the element: its attributes come along.
            innen.attribute = Attribute();
            innen.leerElement = nullptr;
        }
        // From the innermost element outwards, each keeps the rest of its
        // children aside; then the file is read to its end.
        for (std::size_t i = ebenen.size(); i-- > 0;) {
            Ebene& e = ebenen[i];
            if (!e.live)
                continue;
            while (NaechstesKind(e)) {
                if (Typ() == XML_READER_TYPE_ELEMENT)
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
