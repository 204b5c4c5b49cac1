// The project reader's first step: the file handed to libxml2's SAX2 parser
// in pieces, and what the parser reports noted as a short list of events
// (see XmlArchivLesen.cpp for the map of the steps).
#include "model/CXmlArchive.h"

#include "model/XmlArchivLeser.h"
#include "model/Zahlentext.h"

#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/valid.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zeva {

using namespace archivintern;

std::string archivintern::Anzahl(std::size_t n)
{
    return Zahltext(static_cast<double>(n), 0);
}

namespace {

// The parser that checks a file for its first error, and the entities it
// is given as the reader is given them.
struct Pruefparser {
    EntitaetenVertreter vertreter;
    xmlParserCtxtPtr haupt = nullptr;

    static xmlEntityPtr HoleEntitaet(void* kontext, const xmlChar* name)
    {
        auto* c = static_cast<xmlParserCtxtPtr>(kontext);
        auto* p = c != nullptr ? static_cast<Pruefparser*>(c->_private) : nullptr;
        if (p == nullptr)
            return nullptr;
        try {
            return p->vertreter.Hole(c, p->haupt, name);
        } catch (...) {
            xmlStopParser(c);
            return nullptr;
        }
    }
};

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
    sax.getEntity = &Pruefparser::HoleEntitaet;
    ParseErrorCapture capture;
    Pruefparser pruefparser;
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
    pruefparser.haupt = ctxt.get();
    ctxt->_private = &pruefparser;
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

} // namespace

CXmlArchiveFile::StromLeser::StromLeser(const std::filesystem::path& path, const std::string& root)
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
        // A comment or a processing instruction is no part of a text (a
        // member's number reads whole around one), a CDATA section is text
        // like any other.
        sax.cdataBlock = &StromLeser::Zeichen;
        sax.comment = nullptr;
        sax.processingInstruction = nullptr;
        sax.reference = &StromLeser::Verweis;
        sax.getEntity = &StromLeser::HoleEntitaet;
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

void CXmlArchiveFile::StromLeser::Schliesse()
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

// The reader a callback belongs to. What an internal entity's text gives
// when libxml2 parses it in a context of its own (one whose text holds
// markup, which the reader does not replace itself) comes from that
// context: it stands where the reference stands, as a reader that
// substitutes entities reads it.
CXmlArchiveFile::StromLeser* CXmlArchiveFile::StromLeser::Von(void* kontext)
{
    auto* c = static_cast<xmlParserCtxtPtr>(kontext);
    auto* leser = c != nullptr ? static_cast<StromLeser*>(c->_private) : nullptr;
    if (leser == nullptr || leser->ctxt == nullptr || leser->rueckruffehler || leser->abgelehnt)
        return nullptr;
    // Nothing after the file's first error is part of the document.
    if (c->wellFormed == 0 || leser->ctxt->wellFormed == 0)
        return nullptr;
    return leser;
}

// What an entity's text gives costs what it gives: its texts and elements
// count towards the bound on what entities give in elements' content.
bool CXmlArchiveFile::StromLeser::AusEntitaet(void* kontext, std::size_t bytes)
{
    if (static_cast<xmlParserCtxtPtr>(kontext) == ctxt)
        return true;
    if (bytes <= inhaltsRest) {
        inhaltsRest -= bytes;
        return true;
    }
    Ablehnen("Die Entitäten in einem Text in Zeile " + std::to_string(Zeile())
                 + " ergeben mehr Text, als ein Dokument dieser Größe enthalten kann.",
             Zeile());
    return false;
}

void CXmlArchiveFile::StromLeser::Abbruch()
{
    rueckruffehler = true;
    xmlStopParser(ctxt);
}

// Refuses the document for what it asks at the parser's line.
void CXmlArchiveFile::StromLeser::Ablehnen(std::string grund, int zeile)
{
    abgelehnt = true;
    ablehnungsZeile = zeile;
    ablehnungsGrund = std::move(grund);
    xmlStopParser(ctxt);
}

// The name the tree gives a node whose prefix is bound to no namespace: the
// prefix stays part of it.
const char* CXmlArchiveFile::StromLeser::VollerName(const xmlChar* praefix, const xmlChar* name)
{
    const xmlChar* voll = xmlDictQLookup(ctxt->dict, praefix, name);
    if (voll == nullptr)
        throw std::bad_alloc();
    return C(voll);
}

void CXmlArchiveFile::StromLeser::Beginn(void* kontext, const xmlChar* name, const xmlChar* praefix,
                                         const xmlChar* uri, int namensraeume, const xmlChar**, int anzahl,
                                         int vorgegeben, const xmlChar** werte)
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
                            + std::to_string(MaxNamensraeume) + " Namensraumdeklarationen; so viele hat kein Projekt.",
                        l->Zeile());
            return;
        }
        if (anzahl + namensraeume > MaxAttribute) {
            l->Ablehnen("Ein Element in Zeile " + std::to_string(l->Zeile()) + " hat mehr als "
                            + std::to_string(MaxAttribute) + " Attribute; so viele hat kein Element eines Projekts.",
                        l->Zeile());
            return;
        }
        if (!l->AusEntitaet(kontext, std::strlen(C(name)) + 2))
            return;
        const xmlParserInputPtr eingabe = static_cast<xmlParserCtxtPtr>(kontext)->input;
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
            // A reference to an entity stands in the value as libxml2 hands
            // it over (an undeclared one too: it has a stand-in), and is
            // replaced here.
            if (!l->NotiereWert(a[3], a[4]))
                return;
            neu.laenge = l->texte.size() - neu.anfang;
            l->attribute.push_back(neu);
        }
        e.laenge = static_cast<std::uint32_t>(l->attribute.size() - e.anfang);
        if (namensraeume > 0) {
            l->offeneNamensraeume.push_back({l->parsertiefe, static_cast<std::size_t>(namensraeume)});
            l->namensraeume += static_cast<std::size_t>(namensraeume);
        }
        l->NotiereEreignis(e);
        ++l->parsertiefe;
    } catch (...) {
        l->Abbruch();
    }
}

void CXmlArchiveFile::StromLeser::Schluss(void* kontext, const xmlChar*, const xmlChar*, const xmlChar*)
{
    StromLeser* l = Von(kontext);
    if (l == nullptr || l->parsertiefe == 0)
        return;
    try {
        --l->parsertiefe;
        if (!l->offeneNamensraeume.empty() && l->offeneNamensraeume.back().tiefe == l->parsertiefe) {
            l->namensraeume -= l->offeneNamensraeume.back().anzahl;
            l->offeneNamensraeume.pop_back();
        }
        // An element written as "<x/>" is one node: libxml2 reports its end
        // right after its start, which is then the last event.
        if (l->ereignisAnzahl > 0) {
            const Ereignis& letztes = l->ereignisse[l->ereignisAnzahl - 1];
            if (letztes.art == Art::Element && letztes.leer && letztes.tiefe == l->parsertiefe)
                return;
        }
        Ereignis e;
        e.art = Art::Ende;
        e.tiefe = l->parsertiefe;
        l->NotiereEreignis(e);
    } catch (...) {
        l->Abbruch();
    }
}

void CXmlArchiveFile::StromLeser::Zeichen(void* kontext, const xmlChar* text, int laenge)
{
    StromLeser* l = Von(kontext);
    if (l == nullptr)
        return;
    try {
        if (!l->AusEntitaet(kontext, static_cast<std::size_t>(std::max(laenge, 0))))
            return;
        Ereignis e;
        e.art = Art::Text;
        e.tiefe = l->parsertiefe;
        e.anfang = l->texte.size();
        e.laenge = static_cast<std::uint32_t>(std::max(laenge, 0));
        e.zeile = l->Zeile();
        l->texte.append(C(text), e.laenge);
        l->NotiereEreignis(e);
    } catch (...) {
        l->Abbruch();
    }
}

void CXmlArchiveFile::StromLeser::MehrPlatzFuerEreignisse()
{
    ereignisse.resize(std::max<std::size_t>(256, 2 * ereignisse.size()));
}

// A reference to an entity in an element's content: the text it stands for,
// or itself when it is not read (ErsetzeEntitaet).
void CXmlArchiveFile::StromLeser::Verweis(void* kontext, const xmlChar* name)
{
    StromLeser* l = Von(kontext);
    if (l == nullptr)
        return;
    try {
        if (name == nullptr)
            throw std::bad_alloc();
        // Only content refers so; an attribute's value keeps its references
        // (NotiereWert).
        const auto* c = static_cast<xmlParserCtxtPtr>(kontext);
        if (c->instate == XML_PARSER_ATTRIBUTE_VALUE || c->instate == XML_PARSER_START_TAG)
            return;
        // An internal entity libxml2 parsed itself (its text holds markup):
        // what it gives came from its context already.
        if (l->vertreter.VonLibxml(l->Entitaet(C(name))))
            return;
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
        l->NotiereEreignis(e);
    } catch (...) {
        l->Abbruch();
    }
}

// The entity libxml2 is given for a reference (EntitaetenVertreter), in the
// document and in what libxml2 parses of an entity's text on its own.
xmlEntityPtr CXmlArchiveFile::StromLeser::HoleEntitaet(void* kontext, const xmlChar* name)
{
    auto* c = static_cast<xmlParserCtxtPtr>(kontext);
    auto* l = c != nullptr ? static_cast<StromLeser*>(c->_private) : nullptr;
    if (l == nullptr || l->rueckruffehler)
        return nullptr;
    try {
        return l->vertreter.Hole(c, l->ctxt, name);
    } catch (...) {
        l->Abbruch();
        return nullptr;
    }
}

// An attribute the document type declares; libxml2 keeps it. Every element
// of that name is then given each default, and libxml2 checks each against
// the others: a document type of more declarations than any document needs
// is refused before that work is asked.
void CXmlArchiveFile::StromLeser::AttributDeklaration(void* kontext, const xmlChar* element, const xmlChar* name,
                                                      int typ, int vorgabeArt, const xmlChar* vorgabe,
                                                      xmlEnumerationPtr werte)
{
    auto* c = static_cast<xmlParserCtxtPtr>(kontext);
    auto* l = c != nullptr ? static_cast<StromLeser*>(c->_private) : nullptr;
    if (l != nullptr && l->ctxt == c && !l->abgelehnt && ++l->attributDeklarationen > MaxAttributDeklarationen) {
        xmlFreeEnumeration(werte);
        l->Ablehnen("Die Dokumenttypdefinition deklariert in Zeile " + std::to_string(l->Zeile()) + " mehr als "
                        + Anzahl(MaxAttributDeklarationen) + " Attribute; so viele braucht kein Projekt.",
                    l->Zeile());
        return;
    }
    xmlSAX2AttributeDecl(kontext, element, name, typ, vorgabeArt, vorgabe, werte);
}

void CXmlArchiveFile::StromLeser::WirfLesefehler()
{
    if (abgelehnt)
        throw CXmlArchiveException(FehlerJenseitsDerGrenzen, ablehnungsZeile, 0, ablehnungsGrund, pfad.string(),
                                   ablehnungsGrund);
    if (capture->OutOfMemory() || rueckruffehler)
        throw std::bad_alloc();
    if (quelle.fehler != 0)
        ThrowIo(quelle.fehler, pfad);
    // The parser fed in pieces words some errors of a damaged file otherwise
    // than the parser that loads a tree ("Extra content" for a file that
    // ends early); the user gets the loading parser's words, from a pass
    // over the file that builds nothing.
    PruefeWohlgeformt(pfad, dateigroesse);
    const int code = capture->HasError() ? capture->Code() : XML_ERR_DOCUMENT_EMPTY;
    std::string reason = capture->HasError() ? capture->Message() : std::string();
    if (reason.empty())
        reason = "document is empty or not well-formed";
    throw CXmlArchiveException(static_cast<std::uint32_t>(code), capture->Line(), capture->Column(), reason,
                               pfad.string(), Parsegrund(code, capture->Line(), reason, capture->Stelle(), dateigroesse));
}

// Before the parser is handed more of the file: what it holds waiting for
// the end of one thing (a text, a comment, the document type) may not grow
// beyond MaxWertLaenge, a start tag not beyond MaxAttributLaenge, and a start
// tag that waits for its end may not bring more attributes than
// MaxAttribute: counted here, in what the parser holds (as UTF-8, whatever
// the file's encoding), before libxml2 compares each with every other. What
// is handed to it next adds at most StueckGroesse bytes. Refuses the document
// and returns false otherwise.
bool CXmlArchiveFile::StromLeser::PruefeAusstehendes()
{
    const xmlParserInputPtr in = ctxt->input;
    if (in == nullptr || in->cur == nullptr || in->end == nullptr || in->base == nullptr)
        return true;
    const auto ausstehend = static_cast<std::size_t>(in->end - in->cur);
    const bool anfangstag = ctxt->instate == XML_PARSER_START_TAG;
    if (ausstehend > (anfangstag ? MaxAttributLaenge : MaxWertLaenge)) {
        // What it is shows at its start.
        const std::string_view kopf(C(in->cur), std::min<std::size_t>(ausstehend, 9));
        const char* was = anfangstag                                ? "ein Element mit seinen Attributen"
                          : ctxt->instate == XML_PARSER_CDATA_SECTION ? "ein CDATA-Abschnitt"
                          : kopf.starts_with("<!--")                  ? "ein Kommentar"
                          : kopf.starts_with("<![CDATA[")             ? "ein CDATA-Abschnitt"
                          : kopf.starts_with("<!DOCTYPE")             ? "die Dokumenttypdefinition"
                          : kopf.starts_with("<?")                    ? "eine Verarbeitungsanweisung"
                          : kopf.starts_with("<")                     ? "ein Tag"
                                                                      : "ein Text";
        Ablehnen("In Zeile " + std::to_string(in->line) + " beginnt " + was + " von mehr als "
                     + Anzahl(anfangstag ? MaxAttributLaenge : MaxWertLaenge) + " Bytes; so große Teile hat kein Projekt.",
                 in->line);
        return false;
    }
    if (!anfangstag) {
        offenerAnfang = OffenerAnfang();
        return true;
    }
    const std::uint64_t anfang = static_cast<std::uint64_t>(in->consumed) + static_cast<std::uint64_t>(in->cur - in->base);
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
        Ablehnen("Ein Element in Zeile " + std::to_string(in->line) + " hat mehr als " + std::to_string(MaxAttribute)
                     + " Attribute; so viele hat kein Element eines Projekts.",
                 in->line);
        return false;
    }
    return true;
}

// Hands the parser the next piece of the file (the end of the file when
// there is none) after the events of the last one were taken; false when the
// parser has nothing more to give. The file is read up to its first error,
// which comes when the reader has taken every node before it.
bool CXmlArchiveFile::StromLeser::Fuelle()
{
    SichereOffeneAttribute();
    ereignisAnzahl = 0;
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

} // namespace zeva
