// The archive's tree document (CXmlArchive): what the report builds and
// transforms with XSL, and the set-up and errors of libxml2 that every part
// of the archive shares. Projects are never read or written through it (see
// XmlArchivLesen.cpp and XmlArchivSchreiben.cpp).
#include "model/CXmlArchive.h"

#include "model/XmlArchivIntern.h"
#include "platform/Dateigrund.h"
#include "platform/RegularFile.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace zeva {

using namespace archivintern;

namespace {

// Style sheets and the documents they pull in (xsl:include, document()) are
// loaded through libxslt's loader, whose own options substitute entities and
// load DTDs. Those two are taken out here.
xsltDocLoaderFunc g_libxsltLoader = nullptr;

xmlDocPtr SafeXsltLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* ctxt, xsltLoadType type)
{
    options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID);
    options |= XML_PARSE_NONET;
    return g_libxsltLoader(uri, dict, options, ctxt, type);
}

} // namespace

void archivintern::InitLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xsltInit();
        g_libxsltLoader = xsltDocDefaultLoader;
        xsltSetLoaderFunc(SafeXsltLoader);
    });
}

namespace {

// libxslt reports through its own generic handler; while a style sheet is
// parsed or applied its messages are collected (not printed), so that the
// caller can name the reason of a failure.
class XsltErrorSilencer {
public:
    XsltErrorSilencer() { xsltSetGenericErrorFunc(this, &XsltErrorSilencer::Sammle); }
    ~XsltErrorSilencer() { xsltSetGenericErrorFunc(nullptr, nullptr); }
    XsltErrorSilencer(const XsltErrorSilencer&) = delete;
    XsltErrorSilencer& operator=(const XsltErrorSilencer&) = delete;

    // The messages so far, one per line, without empty lines.
    std::string Text() const
    {
        std::string text;
        std::size_t anfang = 0;
        while (anfang < m_text.size()) {
            std::size_t ende = m_text.find('\n', anfang);
            if (ende == std::string::npos)
                ende = m_text.size();
            std::string zeile = m_text.substr(anfang, ende - anfang);
            while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' '))
                zeile.pop_back();
            if (!zeile.empty()) {
                if (!text.empty())
                    text += '\n';
                text += zeile;
            }
            anfang = ende + 1;
        }
        return text;
    }

private:
    static void Sammle(void* kontext, const char* format, ...)
    {
        auto* self = static_cast<XsltErrorSilencer*>(kontext);
        if (self == nullptr || format == nullptr || self->m_text.size() > 4000)
            return;
        char puffer[1024];
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(puffer, sizeof puffer, format, args);
        va_end(args);
        if (n <= 0)
            return;
        // Called from inside libxslt: nothing may escape.
        try {
            self->m_text.append(puffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof puffer - 1));
        } catch (...) {
        }
    }

    std::string m_text;
};


// A text in memory as libxml2's input callback reads it.
struct TextQuelle {
    const std::string& text;
    std::size_t gelesen;

    static int Lies(void* kontext, char* puffer, int laenge)
    {
        auto* q = static_cast<TextQuelle*>(kontext);
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(laenge, 0)), q->text.size() - q->gelesen);
        std::memcpy(puffer, q->text.data() + q->gelesen, n);
        q->gelesen += n;
        return static_cast<int>(n);
    }
};

// Parses a document held in memory; raises CXmlArchiveException with the
// parser's first error and the given file name.
xmlDocPtr ParseDocument(const std::string& text, const std::string& url, const std::string& file)
{
    InitLibraries();
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw CXmlArchiveException(XML_ERR_NO_MEMORY, 0, 0, "document too large", file);
    ParseErrorCapture capture;
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (ctxt == nullptr)
        throw CXmlArchiveException(XML_ERR_NO_MEMORY, 0, 0, "out of memory", file);
    // Handed to the parser in pieces: reading from memory copies the whole
    // text first, and libxml2 loses that copy when it cannot allocate it.
    TextQuelle quelle{text, 0};
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlCtxtReadIO(ctxt.get(), &TextQuelle::Lies, nullptr, &quelle, url.empty() ? nullptr : url.c_str(), nullptr,
                      kParseOptions),
        xmlFreeDoc);
    // A failed allocation stops the parser without always clearing
    // wellFormed; the document built so far then lacks its rest.
    const bool outOfMemory = ctxt->errNo == XML_ERR_NO_MEMORY || capture.OutOfMemory();
    if (doc != nullptr && ctxt->wellFormed != 0 && !outOfMemory && xmlDocGetRootElement(doc.get()) != nullptr)
        return doc.release();
    doc.reset();
    if (outOfMemory)
        throw std::bad_alloc();
    ThrowParseError(capture, ctxt.get(), file, text.size());
}

// Only regular files are read (a folder, a device or a FIFO is refused at
// once), and every failure to read is the archive's own exception.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    try {
        return ReadRegularFile(path, static_cast<std::size_t>(std::numeric_limits<int>::max()));
    } catch (const FileReadError& e) {
        ThrowReadError(e, path);
    }
}

bool IsElement(xmlNodePtr node) { return node != nullptr && node->type == XML_ELEMENT_NODE; }


bool NameMatches(xmlNodePtr node, const std::string& name)
{
    return IsElement(node) && (name.empty() || std::strcmp(C(node->name), name.c_str()) == 0);
}

xmlNodePtr NextMatching(xmlNodePtr from, const std::string& name)
{
    for (xmlNodePtr n = from; n != nullptr; n = n->next)
        if (NameMatches(n, name))
            return n;
    return nullptr;
}

// libxml2 answers a failed allocation with a null pointer; the archive
// raises, so that a document is never written or read with a part missing.
// Some of its functions even return the node with its name or text left
// null when the copy of it failed; those are checked too.
xmlNodePtr Geschaffen(xmlNodePtr node, bool mitText)
{
    if (node == nullptr)
        throw std::bad_alloc();
    const bool ohneName = node->type == XML_ELEMENT_NODE && node->name == nullptr;
    if (ohneName || (mitText && node->content == nullptr)) {
        xmlFreeNode(node);
        throw std::bad_alloc();
    }
    return node;
}

// An attribute just set: its name and, unless empty, its text are there.
void PruefeAttribut(xmlAttrPtr attr, const std::string& value)
{
    if (attr == nullptr || attr->name == nullptr)
        throw std::bad_alloc();
    if (value.empty())
        return;
    const xmlNode* text = attr->children;
    if (text == nullptr || text->content == nullptr || std::strcmp(C(text->content), value.c_str()) != 0)
        throw std::bad_alloc();
}

} // namespace

std::string archivintern::Parsegrund(int code, int line, const std::string& reason, std::uint64_t fehlerstelle,
                                     std::uint64_t groesse)
{
    if (groesse == 0)
        return "Die Datei ist leer.";
    // A reference to an entity the document does not declare, where the
    // format lets no reader go on (no document type with an external
    // subset, or one that is standalone): the entity is named, as libxml2
    // names it ("Entity 'nbsp' not defined").
    if (code == XML_ERR_UNDECLARED_ENTITY) {
        const std::size_t anfang = reason.find('\'');
        const std::size_t ende = anfang == std::string::npos ? anfang : reason.find('\'', anfang + 1);
        if (ende != std::string::npos)
            return "Die Datei ist beschädigt: ihr Text verweist in Zeile " + std::to_string(line) + " auf die Entität „&"
                   + reason.substr(anfang + 1, ende - anfang - 1)
                   + ";“, die das Dokument nicht deklariert; ohne eine Dokumenttypdefinition mit externer Teilmenge "
                     "ist das kein wohlgeformtes XML.";
    }
    // libxml2 words a text that is no UTF-8 so; its code stands for any
    // character XML does not take.
    if (reason.starts_with("Input is not proper UTF-8"))
        return "Die Datei ist nicht in UTF-8 geschrieben und nennt keine andere Zeichenkodierung (Zeile "
               + std::to_string(line) + ").";
    // The first error at the end of the file, or before the bytes of a
    // character cut in half there: it ends before its document. A wrong end
    // tag or something after the root may stand there too, in a document
    // that is whole.
    constexpr std::uint64_t TeilEinesZeichens = 3;
    if (fehlerstelle + TeilEinesZeichens >= groesse && code != XML_ERR_TAG_NAME_MISMATCH
        && code != XML_ERR_DOCUMENT_END)
        return "Die Datei ist unvollständig: sie endet mitten im Dokument.";
    if (code == XML_ERR_DOCUMENT_EMPTY)
        return "Die Datei enthält kein XML-Dokument.";
    return "Die Datei ist beschädigt: ihr Text ist in Zeile " + std::to_string(line) + " kein wohlgeformtes XML.";
}

[[noreturn]] void archivintern::ThrowParseError(const ParseErrorCapture& capture, xmlParserCtxtPtr ctxt,
                                                const std::string& file, std::uint64_t groesse)
{
    xmlErrorPtr last = xmlCtxtGetLastError(ctxt);
    const int code = capture.HasError() ? capture.Code() : (last != nullptr ? last->code : XML_ERR_DOCUMENT_EMPTY);
    const int line = capture.HasError() ? capture.Line() : (last != nullptr ? last->line : 0);
    const int column = capture.HasError() ? capture.Column() : (last != nullptr ? last->int2 : 0);
    std::string reason = capture.HasError() ? capture.Message()
                                            : (last != nullptr && last->message != nullptr ? last->message : "");
    if (reason.empty())
        reason = "document is empty or not well-formed";
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
        reason.pop_back();
    const std::uint64_t stelle = capture.HasError() ? capture.Stelle() : ParserStelle(ctxt);
    throw CXmlArchiveException(static_cast<std::uint32_t>(code), line, column, reason, file,
                               Parsegrund(code, line, reason, stelle, groesse));
}

[[noreturn]] void archivintern::ThrowReadError(const FileReadError& e, const std::filesystem::path& path)
{
    const int err = e.Fehlernummer();
    std::string phrase;
    switch (e.GrundDesFehlers()) {
    case FileReadError::Grund::KeineRegulaereDatei:
        phrase = err == EISDIR ? DateiGrund(std::error_code(err, std::generic_category()))
                               : std::string("sie ist keine gewöhnliche Datei");
        break;
    case FileReadError::Grund::ZuGross:
        phrase = "sie ist zu groß für ein Projekt";
        break;
    case FileReadError::Grund::NichtLesbar:
        phrase = DateiGrund(std::error_code(err, std::generic_category()));
        break;
    }
    throw CXmlArchiveException::Dateifehler(static_cast<std::uint32_t>(err), e.what(), path.string(),
                                            "Die Datei „" + path.string() + "“ kann nicht gelesen werden: " + phrase
                                                + ".");
}

int archivintern::OeffneLesedatei(const std::filesystem::path& path, std::uint64_t& groesse)
{
    try {
        std::uintmax_t bytes = 0;
        const int fd = OpenRegularFile(path, static_cast<std::size_t>(std::numeric_limits<int>::max()), &bytes);
        groesse = bytes;
        return fd;
    } catch (const FileReadError& e) {
        ThrowReadError(e, path);
    }
}

std::string archivintern::AttributText(xmlNodePtr node, const std::string& name)
{
    xmlChar* value = xmlGetNoNsProp(node, X(name));
    if (value == nullptr) {
        if (xmlHasNsProp(node, X(name), nullptr) != nullptr)
            throw std::bad_alloc();
        return std::string();
    }
    std::string text;
    try {
        text = C(value);
    } catch (...) {
        xmlFree(value);
        throw;
    }
    xmlFree(value);
    return text;
}

bool archivintern::IsValidName(const std::string& name)
{
    return !name.empty() && xmlValidateName(X(name), 0) == 0;
}

using archivintern::SichereErsetzung;

// ---------------------------------------------------------------------------
// CXmlArchiveException

CXmlArchiveException::CXmlArchiveException(std::uint32_t code, int line, int position, std::string reason,
                                           std::string file, std::string grund)
    : m_code(code)
    , m_line(line)
    , m_position(position)
    , m_reason(std::move(reason))
    , m_file(std::move(file))
    , m_grund(std::move(grund))
{
    const int n = std::snprintf(nullptr, 0, "Error 0x%.8X in file %s, line %d, position %d\r\nReason: %s",
                                static_cast<unsigned>(m_code), m_file.c_str(), m_line, m_position,
                                m_reason.c_str());
    if (n > 0) {
        m_message.resize(static_cast<std::size_t>(n) + 1);
        std::snprintf(m_message.data(), m_message.size(),
                      "Error 0x%.8X in file %s, line %d, position %d\r\nReason: %s",
                      static_cast<unsigned>(m_code), m_file.c_str(), m_line, m_position, m_reason.c_str());
        m_message.resize(static_cast<std::size_t>(n));
    }
}

std::string CXmlArchiveException::GetErrorMessage() const
{
    return m_message;
}

CXmlArchiveException CXmlArchiveException::Dateifehler(std::uint32_t code, std::string reason, std::string file,
                                                      std::string grund)
{
    CXmlArchiveException e(code, 0, 0, std::move(reason), std::move(file), std::move(grund));
    e.m_dateifehler = true;
    return e;
}

std::string CXmlArchiveException::Meldung() const
{
    if (m_dateifehler && !m_grund.empty())
        return m_grund;
    return m_grund.empty() ? m_message : m_grund + "\n\n" + m_message;
}

bool CXmlArchiveException::GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    if (buffer != nullptr && size > 0) {
        const std::size_t n = std::min<std::size_t>(m_message.size(), size - 1);
        std::memcpy(buffer, m_message.data(), n);
        buffer[n] = '\0';
    }
    return true;
}

// ---------------------------------------------------------------------------
// CXmlArchive

struct CXmlArchive::Impl {
    xmlDocPtr doc = nullptr;
    // The position: the element whose children are written and read (may be
    // the document node after ascending from the root), and the child of it
    // created or found last (null: before the first child).
    xmlNodePtr current = nullptr;
    xmlNodePtr cursor = nullptr;

    bool xslReady = false;
    std::string xslError;
    xsltStylesheetPtr stylesheet = nullptr;
    xsltSecurityPrefsPtr security = nullptr;

    Impl()
    {
        InitLibraries();
        doc = xmlNewDoc(X("1.0"));
        if (doc == nullptr)
            throw std::bad_alloc();
    }
    ~Impl()
    {
        ReleaseXsl();
        if (doc != nullptr)
            xmlFreeDoc(doc);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void ReplaceDocument(xmlDocPtr newDoc)
    {
        if (doc != nullptr)
            xmlFreeDoc(doc);
        doc = newDoc;
    }

    void ReleaseXsl()
    {
        if (stylesheet != nullptr)
            xsltFreeStylesheet(stylesheet);
        stylesheet = nullptr;
        if (security != nullptr)
            xsltFreeSecurityPrefs(security);
        security = nullptr;
        xslReady = false;
    }

    std::string Serialize() const
    {
        xmlBufferPtr buffer = xmlBufferCreate();
        if (buffer == nullptr)
            throw std::bad_alloc();
        // No formatting: the document holds exactly the nodes that were
        // created, without whitespace between elements.
        xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", 0);
        if (save == nullptr) {
            xmlBufferFree(buffer);
            throw std::bad_alloc();
        }
        const long rc = xmlSaveDoc(save, doc);
        // A write that failed on the way (no memory for the output) shows
        // only here, when the rest is flushed.
        const int closed = xmlSaveClose(save);
        if (rc < 0 || closed < 0) {
            xmlBufferFree(buffer);
            throw std::runtime_error("serialising the XML document failed");
        }
        std::string text;
        try {
            text.assign(C(xmlBufferContent(buffer)), static_cast<std::size_t>(xmlBufferLength(buffer)));
        } catch (...) {
            xmlBufferFree(buffer);
            throw;
        }
        xmlBufferFree(buffer);
        // Without memory for the converter libxml2 quietly writes ASCII with
        // character references and another declaration; the program's files
        // are UTF-8 throughout.
        const std::string_view declaration = std::string_view(text).substr(0, text.find('\n'));
        if (!declaration.starts_with("<?xml ") || declaration.find(" encoding=\"UTF-8\"") == std::string_view::npos)
            throw std::runtime_error("serialising the XML document failed");
        return text;
    }
};

CXmlArchive::CXmlArchive()
    : d(std::make_unique<Impl>())
{
}

CXmlArchive::~CXmlArchive() = default;
CXmlArchive::CXmlArchive(CXmlArchive&&) noexcept = default;
CXmlArchive& CXmlArchive::operator=(CXmlArchive&&) noexcept = default;

void CXmlArchive::Load(const std::filesystem::path& path)
{
    d->current = nullptr;
    d->cursor = nullptr;
    const std::string text = ReadWholeFile(path);
    d->ReplaceDocument(ParseDocument(text, path.string(), path.string()));
}

void CXmlArchive::LoadXML(const std::string& text)
{
    d->current = nullptr;
    d->cursor = nullptr;
    d->ReplaceDocument(ParseDocument(text, std::string(), std::string()));
}

void CXmlArchive::Save(const std::filesystem::path& path)
{
    std::string text;
    try {
        text = d->Serialize();
    } catch (const std::exception& e) {
        throw CXmlArchiveException(static_cast<std::uint32_t>(EIO), 0, 0, e.what(), path.string());
    }

    SichereErsetzung datei(path);
    datei.Schreibe(text.data(), text.size());
    datei.Ersetze();
}

std::string CXmlArchive::ToString() const
{
    return d->Serialize();
}

bool CXmlArchive::FindElement(const std::string& name)
{
    xmlNodePtr start = d->current != nullptr ? d->current->next : d->doc->children;
    xmlNodePtr found = NextMatching(start, name);
    if (found == nullptr)
        return false;
    d->current = found;
    d->cursor = nullptr;
    return true;
}

bool CXmlArchive::FindChildElement(const std::string& name)
{
    if (d->current == nullptr && !FindElement(std::string()))
        return false;
    xmlNodePtr start = d->cursor != nullptr ? d->cursor->next : d->current->children;
    xmlNodePtr found = NextMatching(start, name);
    if (found == nullptr)
        return false;
    d->cursor = found;
    return true;
}

bool CXmlArchive::DescendToCursor()
{
    if (d->cursor == nullptr)
        FindChildElement(std::string());
    if (d->cursor == nullptr)
        return false;
    d->current = d->cursor;
    d->cursor = nullptr;
    return true;
}

bool CXmlArchive::EndElement()
{
    if (d->current == nullptr)
        throw CXmlArchiveUsageError("EndElement without a current element");
    if (d->current->parent == nullptr)
        return false;
    d->cursor = d->current;
    d->current = d->current->parent;
    return true;
}

void CXmlArchive::ResetChildCursor()
{
    d->cursor = nullptr;
}

bool CXmlArchive::FolgtKindelement(const std::string& name) const
{
    if (d->current == nullptr)
        return false;
    return NextMatching(d->cursor != nullptr ? d->cursor->next : d->current->children, name) != nullptr;
}

std::size_t CXmlArchive::ZaehleFolgende(const std::string& name) const
{
    if (d->current == nullptr)
        return 0;
    std::size_t n = 0;
    for (xmlNodePtr k = NextMatching(d->cursor != nullptr ? d->cursor->next : d->current->children, name);
         k != nullptr; k = NextMatching(k->next, name))
        ++n;
    return n;
}

// False for what the document cannot take (an invalid name, no current
// element, a second root); a libxml2 call that fails raises, so that a save
// never goes on without the element.
bool CXmlArchive::CreateChildElement(const std::string& name, const std::optional<std::string>& value)
{
    if (d->current == nullptr || !IsValidName(name))
        return false;
    // At the document level there is room for the one root element only.
    if (d->current->type == XML_DOCUMENT_NODE && xmlDocGetRootElement(d->doc) != nullptr)
        return false;
    xmlNodePtr element = Geschaffen(xmlNewDocNode(d->doc, nullptr, X(name), nullptr), false);
    if (value && !value->empty()) {
        xmlNodePtr text = nullptr;
        try {
            text = Geschaffen(xmlNewDocText(d->doc, X(XmlSafeText(*value))), true);
        } catch (...) {
            xmlFreeNode(element);
            throw;
        }
        // A text node becomes the only child: nothing to merge with, and
        // nothing that can fail.
        xmlAddChild(element, text);
    }
    // Right after the cursor, even when the cursor has following siblings;
    // appended when there is no cursor.
    xmlNodePtr before = d->cursor != nullptr ? d->cursor->next : nullptr;
    xmlNodePtr added = before != nullptr ? xmlAddPrevSibling(before, element) : xmlAddChild(d->current, element);
    if (added == nullptr) {
        xmlFreeNode(element);
        throw std::runtime_error("the XML element \"" + name + "\" could not be added");
    }
    d->cursor = added;
    return true;
}

bool CXmlArchive::SetAttribute(const std::string& name, const std::optional<std::string>& value)
{
    if (!IsElement(d->current) || !IsValidName(name))
        return false;
    const std::string text = XmlSafeText(value.value_or(std::string()));
    PruefeAttribut(xmlSetProp(d->current, X(name), X(text)), text);
    return true;
}

bool CXmlArchive::SetChildText(const std::string& value, bool asCData)
{
    if (d->cursor == nullptr)
        throw CXmlArchiveUsageError("SetChildText without a cursor");
    const std::string text = XmlSafeText(value);
    xmlNodePtr first = d->cursor->children;
    if (first != nullptr && first->type != XML_TEXT_NODE && first->type != XML_CDATA_SECTION_NODE)
        return false;
    xmlNodePtr node = Geschaffen(asCData ? xmlNewCDataBlock(d->doc, X(text), static_cast<int>(text.size()))
                                         : xmlNewDocText(d->doc, X(text)),
                                 !text.empty());
    if (first == nullptr) {
        // Added as the only child; xmlAddChild would merge a text node into
        // an existing text node, which cannot happen here.
        xmlAddChild(d->cursor, node);
        return true;
    }
    xmlNodePtr old = xmlReplaceNode(first, node);
    xmlFreeNode(old);
    return true;
}

std::optional<std::string> CXmlArchive::GetChildText() const
{
    if (d->cursor == nullptr)
        throw CXmlArchiveUsageError("GetChildText without a cursor");
    xmlNodePtr n = d->cursor->children;
    while (n != nullptr && n->type != XML_TEXT_NODE)
        n = n->next;
    if (n == nullptr)
        return std::nullopt;
    // Adjacent text nodes are one text of the element.
    std::string text;
    for (; n != nullptr && n->type == XML_TEXT_NODE; n = n->next)
        if (n->content != nullptr)
            text += C(n->content);
    return text;
}

std::string CXmlArchive::GetChildAttribute(const std::string& name) const
{
    if (d->cursor == nullptr)
        throw CXmlArchiveUsageError("GetChildAttribute without a cursor");
    return AttributText(d->cursor, name);
}

std::string CXmlArchive::CurrentElementName() const
{
    return IsElement(d->current) ? C(d->current->name) : "";
}

std::string CXmlArchive::CursorElementName() const
{
    return IsElement(d->cursor) ? C(d->cursor->name) : "";
}

std::string CXmlArchive::GetAttribute(const std::string& name) const
{
    if (!IsElement(d->current))
        return std::string();
    return AttributText(d->current, name);
}

bool CXmlArchive::HasAttribute(const std::string& name) const
{
    return IsElement(d->current) && xmlHasNsProp(d->current, X(name), nullptr) != nullptr;
}

void CXmlArchive::InitXsl()
{
    d->ReleaseXsl();
    d->security = xsltNewSecurityPrefs();
    if (d->security == nullptr)
        return;
    // A report style sheet may read files (document()), but never write
    // files, create folders or touch the network.
    xsltSetSecurityPrefs(d->security, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
    xsltSetSecurityPrefs(d->security, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
    xsltSetSecurityPrefs(d->security, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
    xsltSetSecurityPrefs(d->security, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
    d->xslReady = true;
}

bool CXmlArchive::LoadStylesheet(const std::filesystem::path& path)
{
    d->xslError.clear();
    if (!d->xslReady) {
        d->xslError = "the style-sheet processor is not ready";
        return false;
    }
    try {
        const std::string text = ReadWholeFile(path);
        xmlDocPtr sheetDoc = ParseDocument(text, path.string(), path.string());
        XsltErrorSilencer silence;
        ParseErrorCapture capture; // includes are parsed on the way
        xsltStylesheetPtr sheet = xsltParseStylesheetDoc(sheetDoc);
        const auto grund = [&] {
            std::string g = silence.Text();
            if (g.empty() && capture.HasError())
                g = capture.Message();
            return g.empty() ? std::string("the style sheet is not valid") : g;
        };
        if (sheet == nullptr) {
            xmlFreeDoc(sheetDoc);
            d->xslError = grund();
            return false;
        }
        if (sheet->errors != 0) {
            xsltFreeStylesheet(sheet); // frees the document too
            d->xslError = grund();
            return false;
        }
        if (d->stylesheet != nullptr)
            xsltFreeStylesheet(d->stylesheet);
        d->stylesheet = sheet;
        return true;
    } catch (const CXmlArchiveException& e) {
        // A style sheet that cannot be loaded leaves the previous one.
        d->xslError = e.Reason();
        if (e.Line() > 0)
            d->xslError += " (line " + std::to_string(e.Line()) + ")";
        return false;
    } catch (const std::exception& e) {
        d->xslError = e.what();
        return false;
    } catch (...) {
        d->xslError = "unknown error";
        return false;
    }
}

bool CXmlArchive::TransformToStream(std::ostream& out)
{
    d->xslError.clear();
    if (d->stylesheet == nullptr || d->doc == nullptr) {
        d->xslError = "no style sheet is loaded";
        return false;
    }
    XsltErrorSilencer silence;
    ParseErrorCapture capture;
    const auto grund = [&] {
        std::string g = silence.Text();
        if (g.empty() && capture.HasError())
            g = capture.Message();
        return g.empty() ? std::string("the transformation failed") : g;
    };
    xsltTransformContextPtr ctxt = xsltNewTransformContext(d->stylesheet, d->doc);
    if (ctxt == nullptr) {
        d->xslError = "out of memory";
        return false;
    }
    if (d->security != nullptr)
        xsltSetCtxtSecurityPrefs(d->security, ctxt);
    xmlDocPtr result = xsltApplyStylesheetUser(d->stylesheet, d->doc, nullptr, nullptr, nullptr, ctxt);
    const bool failed = ctxt->state == XSLT_STATE_ERROR || ctxt->state == XSLT_STATE_STOPPED;
    xsltFreeTransformContext(ctxt);
    if (result == nullptr) {
        d->xslError = grund();
        return false;
    }
    if (failed) {
        xmlFreeDoc(result);
        d->xslError = grund();
        return false;
    }
    xmlChar* text = nullptr;
    int length = 0;
    const int rc = xsltSaveResultToString(&text, &length, result, d->stylesheet);
    xmlFreeDoc(result);
    if (rc != 0) {
        xmlFree(text);
        d->xslError = "the result of the transformation could not be written";
        return false;
    }
    if (text != nullptr && length > 0)
        out.write(C(text), length);
    xmlFree(text);
    if (!out) {
        d->xslError = "the result of the transformation could not be written";
        return false;
    }
    return true;
}

const std::string& CXmlArchive::XslError() const
{
    return d->xslError;
}

void CXmlArchive::ReleaseXsl()
{
    d->ReleaseXsl();
}

} // namespace zeva
