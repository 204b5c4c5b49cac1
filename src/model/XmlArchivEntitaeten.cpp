// The project reader's entities: what libxml2 is given for a reference, and
// the text a reference stands for, within the program's own bound (see
// XmlArchivLesen.cpp for the map of the steps).
#include "model/CXmlArchive.h"

#include "model/XmlArchivLeser.h"

#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>

#include <algorithm>
#include <cstring>

namespace zeva {

using namespace archivintern;

int archivintern::Zeichenverweis(std::string_view ziffern, xmlChar (&utf8)[8])
{
    int zeichen = 0;
    bool gut = !ziffern.empty();
    const bool hex = gut && (ziffern[0] == 'x');
    for (std::size_t i = hex ? 1 : 0; gut && i < ziffern.size() && zeichen <= 0x10FFFF; ++i) {
        const char z = ziffern[i];
        const int ziffer = z >= '0' && z <= '9'             ? z - '0'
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

xmlEntityPtr EntitaetenVertreter::Hole(xmlParserCtxtPtr c, xmlParserCtxtPtr haupt, const xmlChar* name)
{
    xmlEntityPtr entitaet = xmlSAX2GetEntity(c, name);
    // In the document type (a default value of an attribute) everything
    // stays as libxml2 reads it: the entities are not all declared yet.
    if (c->inSubset != 0 || name == nullptr)
        return entitaet;
    if (entitaet != nullptr) {
        if (entitaet->etype == XML_INTERNAL_GENERAL_ENTITY && Tiefe(c->myDoc, entitaet, 0) > 0)
            return Vertreter(entitaet->name);
        if (entitaet->etype == XML_INTERNAL_GENERAL_ENTITY)
            m_gegeben.insert(entitaet);
        return entitaet;
    }
    // Undeclared: where the format lets the reading go on (the rule
    // libxml2 keeps), the reader names the reference; elsewhere the
    // document is not well-formed, and libxml2 says so.
    if (c == haupt && haupt->standalone != 1 && (haupt->hasExternalSubset != 0 || haupt->hasPErefs != 0))
        return Vertreter(name);
    return nullptr;
}

int EntitaetenVertreter::Tiefe(xmlDocPtr doc, xmlEntityPtr entitaet, std::size_t ebene)
{
    const auto bekannt = m_tiefe.find(entitaet);
    if (bekannt != m_tiefe.end())
        // One being looked at refers to itself.
        return std::max(bekannt->second, 0);
    // Deeper below the entity asked for than the replacement follows: that
    // one is not read, those on the way may be from elsewhere.
    if (ebene >= MaxEntitaetenTiefe)
        return -1;
    m_tiefe.emplace(entitaet, -1);
    int tiefe = 1;
    bool text = entitaet->content != nullptr;
    bool zuTief = false;
    const xmlChar* z = entitaet->content;
    const xmlChar* ende = text ? z + entitaet->length : z;
    static constexpr std::string_view CdataEnde = "]]>";
    while (text && z < ende) {
        const auto* und = static_cast<const xmlChar*>(std::memchr(z, '&', static_cast<std::size_t>(ende - z)));
        const xmlChar* bis = und != nullptr ? und : ende;
        // Markup, and what no text holds: libxml2 checks and reads it.
        const std::string_view stueck(C(z), static_cast<std::size_t>(bis - z));
        text = stueck.find('<') == std::string_view::npos && stueck.find(CdataEnde) == std::string_view::npos;
        if (!text || und == nullptr)
            break;
        const auto* semikolon = static_cast<const xmlChar*>(std::memchr(und, ';', static_cast<std::size_t>(ende - und)));
        text = semikolon != nullptr && semikolon > und + 1;
        if (!text)
            break;
        z = semikolon + 1;
        if (und[1] == '#') {
            xmlChar utf8[8];
            text = Zeichenverweis(std::string_view(C(und + 2), static_cast<std::size_t>(semikolon - und - 2)), utf8) > 0;
            continue;
        }
        const std::string name(C(und + 1), static_cast<std::size_t>(semikolon - und - 1));
        if (xmlGetPredefinedEntity(X(name)) != nullptr)
            continue;
        const xmlEntityPtr innen = xmlGetDocEntity(doc, X(name));
        const int innenTiefe =
            innen != nullptr && innen->etype == XML_INTERNAL_GENERAL_ENTITY ? Tiefe(doc, innen, ebene + 1) : 0;
        zuTief = innenTiefe < 0;
        text = innenTiefe > 0;
        tiefe = std::max(tiefe, innenTiefe + 1);
    }
    if (zuTief) {
        m_tiefe.erase(entitaet);
        if (ebene > 0)
            return -1;
        text = false;
    }
    if (!text || static_cast<std::size_t>(tiefe) > MaxEntitaetenTiefe)
        tiefe = 0;
    m_tiefe[entitaet] = tiefe;
    return tiefe;
}

xmlEntityPtr EntitaetenVertreter::Vertreter(const xmlChar* name)
{
    const std::string schluessel(C(name));
    auto it = m_vertreter.find(schluessel);
    if (it == m_vertreter.end()) {
        auto v = std::make_unique<Vertretung>();
        v->name = schluessel;
        xmlEntity& e = v->entitaet;
        e.type = XML_ENTITY_DECL;
        e.name = X(v->name);
        e.content = v->leer;
        e.length = 0;
        e.etype = XML_INTERNAL_GENERAL_ENTITY;
        // Checked already, one reference deep, no markup: libxml2 neither
        // parses its text on its first use nor weighs it against its guard.
        e.checked = 2;
        it = m_vertreter.emplace(schluessel, std::move(v)).first;
    }
    return &it->second->entitaet;
}

// Appends to an attribute value being noted; false (and the document
// refused) when the value grows beyond what a project holds.
bool CXmlArchiveFile::StromLeser::Wertteil(const xmlChar* von, const xmlChar* bis, std::size_t wertAnfang)
{
    const auto n = static_cast<std::size_t>(bis - von);
    if (texte.size() - wertAnfang + n > MaxAttributLaenge) {
        Ablehnen("Ein Attribut in Zeile " + std::to_string(Zeile()) + " ist länger als " + Anzahl(MaxAttributLaenge)
                     + " Bytes; so lange Werte hat kein Projekt.",
                 Zeile());
        return false;
    }
    texte.append(C(von), n);
    return true;
}

// The entity of that name as the document declares it (the document type is
// complete when the first element comes); a value uses few, and each many
// times.
xmlEntityPtr CXmlArchiveFile::StromLeser::Entitaet(std::string_view name)
{
    if (name != letzterEntitaetsname) {
        letzterEntitaetsname.assign(name);
        letzteEntitaet = xmlGetDocEntity(ctxt->myDoc, X(letzterEntitaetsname));
    }
    return letzteEntitaet;
}

// An attribute's value as the tree holds it: libxml2 hands it over as it
// stands when it refers to nothing; with a reference in it (then there is a
// "&" in it) the parts are put together here as the tree does: a character
// reference gives its character, an internal entity its text with the
// references in it followed in turn; a reference to anything else stays as
// it stands (no member takes it, and it is named). The work is linear in
// what it gives; what the entities give in the whole document and in each
// value is bounded (MaxAttributLaenge). False when the document was refused
// on the way.
bool CXmlArchiveFile::StromLeser::NotiereWert(const xmlChar* wert, const xmlChar* ende)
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
        const auto* und =
            static_cast<const xmlChar*>(std::memchr(t.anfang, '&', static_cast<std::size_t>(t.ende - t.anfang)));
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
        const auto* semikolon = static_cast<const xmlChar*>(std::memchr(und, ';', static_cast<std::size_t>(t.ende - und)));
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
            // A character reference ("&#38;" is how libxml2 hands over a "&"
            // that is text).
            xmlChar utf8[8];
            const int n = Zeichenverweis(std::string_view(C(und + 2), static_cast<std::size_t>(semikolon - und - 2)), utf8);
            if (n > 0 && !Wertteil(utf8, utf8 + n, wertAnfang))
                return false;
            continue;
        }
        const xmlEntityPtr entitaet = Entitaet(std::string_view(C(und + 1), static_cast<std::size_t>(semikolon - und - 1)));
        if (entitaet != nullptr && entitaet->content != nullptr && entitaet->etype == XML_INTERNAL_PREDEFINED_ENTITY) {
            if (!Wertteil(entitaet->content, entitaet->content + entitaet->length, wertAnfang))
                return false;
            continue;
        }
        if (entitaet == nullptr || entitaet->content == nullptr || entitaet->etype != XML_INTERNAL_GENERAL_ENTITY) {
            // Not read (an entity the document does not declare): the
            // reference as it stands, which no number member takes, so that
            // the member is named with it.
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

// The text an internal entity stands for where an element's content refers
// to it, as a reader that substitutes entities gives it: its replacement
// text, the character references in it turned into their characters and the
// entities it refers to replaced in turn; appended to `texte`. Ungelesen
// when the entity is not declared or not internal (an external one is never
// loaded), or when its text holds markup (an element, a comment, a CDATA
// section): the reference is then kept as it stands, and a member whose text
// it is in is named with it. The work is linear in what it gives, and what
// the entities give in the whole document is bounded (MaxWertLaenge and the
// file's size); the document is refused beyond it.
CXmlArchiveFile::StromLeser::Ersetzung CXmlArchiveFile::StromLeser::ErsetzeEntitaet(std::string_view name)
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
        const auto* semikolon = static_cast<const xmlChar*>(std::memchr(bis, ';', static_cast<std::size_t>(t.ende - bis)));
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
            const int n = Zeichenverweis(std::string_view(C(bis + 2), static_cast<std::size_t>(semikolon - bis - 2)), utf8);
            if (!teil(utf8, utf8 + n))
                return zuViel();
            continue;
        }
        const xmlEntityPtr innen = Entitaet(std::string_view(C(bis + 1), static_cast<std::size_t>(semikolon - bis - 1)));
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

} // namespace zeva
