// Reading a project as it goes: no text of the whole file and no tree of the
// whole document is ever held, and no node is built. The reader
// (CXmlArchiveFile::StromLeser, XmlArchivLeser.h) works in three steps, each
// in a file of its own:
//
//   1. Reading the stream and entities (XmlArchivStrom.cpp,
//      XmlArchivEntitaeten.cpp). The file goes to libxml2's SAX2 parser in
//      pieces of 16 KB; what the parser reports for a piece becomes a short
//      list of events (an element begins or ends, a text). References to
//      entities are replaced by the reader within its own bound on what
//      entities give; libxml2 is given stand-ins for the entities the reader
//      reads, so that its own guard never refuses what that bound admits.
//      A document beyond the bounds of CXmlArchiveFile (depth, attributes,
//      namespaces, the length of a text) is refused with its German reason
//      and line before it can cost more than its size.
//   2. Matching members to their records (XmlArchivZuordnung.cpp). The
//      objects ask for their members by name (ReadXml of CXmlObject.h and
//      CXmlObjektArray.h); the reader finds each among the children of the
//      object's element in whatever order they stand, keeps aside what it
//      passes on the way, and at the element's end reads the members of
//      the object's table that did not stand next when asked for (so that a
//      member the file lacks keeps nothing aside) and finds what is left: a
//      member or array given again, and a member that stands outside its
//      element.
//   3. Checking and naming findings (this file). The text found for a
//      member is stored into it when it is a value of the member's kind
//      (XmlArchivMitglieder.cpp); a text that is not, an array whose "Size"
//      is a number other than the records it holds, and what step 2 found are
//      noted for the loader, which names them to the user (Lesebefunde.h)
//      after it held the house to the codes and ranges of its inputs
//      (Dokumentgrenzen.h).
#include "model/CXmlArchive.h"

#include "model/XmlArchivLeser.h"

#include <algorithm>
#include <utility>

namespace zeva {

using namespace archivintern;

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

bool CXmlArchiveFile::BeginReadElement(const char* name)
{
    // Without an element of that name the position stays where it is: the
    // object keeps its values and its siblings are still found.
    return m_leser->Betrete(name);
}

bool CXmlArchiveFile::EndReadElement()
{
    // The members that waited, in the order they were asked for, each the
    // first child of its name as ever; no level is entered meanwhile.
    if (!m_leser->Oben().spaeter.empty()) {
        m_leser->Oben().nachholen = true;
        for (std::size_t i = 0; i < m_leser->Oben().spaeter.size(); ++i)
            ReadMember(*m_leser->Oben().spaeter[i]);
        m_leser->Oben().spaeter.clear();
        m_leser->Oben().nachholen = false;
    }
    const bool verlassen = m_leser->Verlasse();
    NimmBefunde();
    return verlassen;
}

bool CXmlArchiveFile::FolgtKindelement(const char* name)
{
    return m_leser->Folgt(name);
}

std::size_t CXmlArchiveFile::UeberspringeRest(const char* name)
{
    return m_leser->UeberspringeRest(name);
}

void CXmlArchiveFile::LiesRestEin()
{
    m_leser->LiesRestEin();
}

void CXmlArchiveFile::BeendeLesen()
{
    m_leser->BeendeWurzel();
    NimmBefunde();
}

void CXmlArchiveFile::NurKinder(std::span<const char* const> namen)
{
    StromLeser::Ebene& e = m_leser->Oben();
    e.kinder = namen;
    e.kinderBekannt = true;
}

void CXmlArchiveFile::MitgliederDesElements(std::span<const XmlMember> mitglieder)
{
    m_leser->Oben().mitglieder = mitglieder;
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
    if (attribut) {
        text = m_leser->Attribut(member.name);
        if (!text)
            return false;
    } else {
        // A member of the object's table that does not stand next is read
        // at the element's end (EndReadElement), so that a member the file
        // lacks keeps nothing after it aside.
        const StromLeser::Fund fund =
            m_leser->KindText(member.name, text, element, verweis, m_leser->Aufschiebbar(member));
        if (fund == StromLeser::Fund::Spaeter)
            m_leser->Oben().spaeter.push_back(&member);
        if (fund == StromLeser::Fund::Keiner || fund == StromLeser::Fund::Spaeter)
            return false;
    }
    return Nimm(member, text, element, verweis, attribut);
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
    if (StoreText(member, text)) {
        MerkeZahlform(member, text.value_or(std::string_view()));
        return !attribut;
    }
    // The value is there, but the member could not take it: the loader names
    // it with what the document held.
    MerkeNichtGenommen(member, text.value_or(std::string_view()));
    return false;
}

void CXmlArchiveFile::MerkeZahlform(const XmlMember& member, std::string_view text)
{
    const std::optional<double> wert = MemberZahl(member);
    if (!wert || m_zahlformen.size() >= MaxNichtGenommen)
        return;
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && leer(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && leer(text.back()))
        text.remove_suffix(1);
    if (text.size() > MaxNichtGenommenTextLaenge || MemberText(member) == text)
        return;
    m_zahlformen.push_back({m_leser->Pfad(), member.name, *wert, std::string(text)});
}

void CXmlArchiveFile::MerkeNichtGenommen(const XmlMember& member, std::string_view text, Anlass anlass,
                                         const std::string* pfad)
{
    // A record that fails its check for a code it did not take says so
    // itself; a member given again or outside its element is named all the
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

void CXmlArchiveFile::NimmBefunde()
{
    if (m_leser == nullptr || m_leser->befunde.empty())
        return;
    for (const StromLeser::Befund& b : m_leser->befunde) {
        if (b.element == nullptr) {
            MerkeNichtGenommen(b.mitglied, b.text, b.anlass, &b.pfad);
            continue;
        }
        // An object given again: an array is named by the records of the
        // one that applies and of the other, any other object as itself.
        const std::string_view element(b.element);
        if (element.ends_with("Array")) {
            const std::string ort = b.pfad.empty() ? std::string(element) : b.pfad + "/" + std::string(element);
            Notiere(ort, "Size", static_cast<double>(std::max<std::int64_t>(b.saetze, 0)), std::nullopt, b.text,
                    Anlass::Nochmals);
        } else {
            Notiere(b.pfad, b.element, 0, std::nullopt, "<" + std::string(element) + ">", Anlass::Nochmals, true);
        }
    }
    m_leser->befunde.clear();
}

void CXmlArchiveFile::MerkeArrayGroesse(std::size_t gelesen)
{
    const std::optional<std::string_view> text = m_leser->Attribut("Size");
    if (!text)
        return;
    // Any number, also one beyond an integer ("2147483648"); a text that is
    // no number says nothing the records do not.
    double size = -1;
    if (!StoreText(XmlDouble("Size", size), *text))
        return;
    if (size == static_cast<double>(gelesen))
        return;
    Notiere(m_leser->Pfad(), "Size", static_cast<double>(gelesen), std::nullopt, *text, Anlass::NichtGenommen);
}

void CXmlArchiveFile::Notiere(const std::string& pfad, const char* name, double wert, std::optional<std::string> gilt,
                              std::string_view text, Anlass anlass, bool objekt)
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
        neu.objekt = objekt;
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
