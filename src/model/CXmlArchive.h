#pragma once
// The XML archive: the one layer between the persistent classes and the
// project file (CXmlArchiveFile, streamed in both directions: writing in
// XmlArchivSchreiben.cpp, reading in XmlArchivLesen.cpp and the files of its
// steps named there, member values and limits in XmlArchivMitglieder.cpp),
// and the tree document the report
// writer builds and transforms with XSL (CXmlArchive, CXmlArchive.cpp).
//
// Numbers are written and read locale-free ("." as decimal separator, no
// grouping). Parsing never loads external entities, DTDs or anything from the
// network; style sheets may neither write files nor use the network.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zeva {

class CXmlArchiveFile;

// Description of one member that WriteMember and ReadMember take.
struct XmlMember {
    enum Kind : short { Integer = 1, Floating = 2, Text = 3, Object = 4 };
    enum Flag : short { None = 0, Attribute = 1, Anzahl = 2, NurGesetzt = 4, Satzpruefung = 8, Unendlich = 16 };

    const char* name = "";  // element or attribute name; kind 4: the object's element, "" when unknown
    void* member = nullptr; // address of the member in the object
    int size = 0;           // 1/2/4 for integers, 4/8 for floating point,
                            // -1 for a std::string, >0 for a char buffer
    short kind = 0;
    short flags = 0;        // bit 0: attribute of the object's own element;
                            // bit 1: the count of an array, which its
                            // records make good (a text not taken is not
                            // named to the user); bit 2: a 4-byte integer
                            // written only when it is not -1, a figure
                            // documents written before it lack (reading
                            // one without it keeps the default -1); bit 3:
                            // a code the record is checked by as a whole after
                            // reading (a roof's form): a record whose text
                            // was not taken fails that check, which drops
                            // it and says so, so the text is not named as
                            // a value that applies otherwise; bit 4: a
                            // number that may be infinite (the µ of a layer
                            // that lets no vapour through), written as the
                            // format's "INF" or "-INF" and read back so; any
                            // other number's infinity is not written
};

// What an object member is to the archive: it writes and reads itself in the
// archive's document. Every persistent object (CXmlObject) is one.
class XmlSerialisierbar {
public:
    virtual bool WriteXml(CXmlArchiveFile&) = 0;
    virtual bool ReadXml(CXmlArchiveFile&) = 0;
    // The name of the element the object reads itself from; none when the
    // object does not tell (its parent then keeps every child it passes).
    virtual const char* XmlElement() const { return nullptr; }
    // Its member of kind 1 to 3 that is a child element of that name, if it
    // has one: the reader names one found outside the object's element.
    virtual std::optional<XmlMember> XmlMitglied(std::string_view) { return std::nullopt; }
    // An array: the records it holds, by which the reader names an array
    // given again; nothing for any other object.
    virtual std::optional<std::size_t> XmlAnzahl() const { return std::nullopt; }

protected:
    ~XmlSerialisierbar() = default;
};

// Builders for member tables; they keep the kind and size in step with the
// member's C++ type.
inline XmlMember XmlInt(const char* name, std::int32_t& v, short flags = 0) { return {name, &v, 4, XmlMember::Integer, flags}; }
inline XmlMember XmlShort(const char* name, std::int16_t& v, short flags = 0) { return {name, &v, 2, XmlMember::Integer, flags}; }
inline XmlMember XmlByte(const char* name, std::uint8_t& v, short flags = 0) { return {name, &v, 1, XmlMember::Integer, flags}; }
inline XmlMember XmlDouble(const char* name, double& v, short flags = 0) { return {name, &v, 8, XmlMember::Floating, flags}; }
inline XmlMember XmlFloat(const char* name, float& v, short flags = 0) { return {name, &v, 4, XmlMember::Floating, flags}; }
inline XmlMember XmlString(const char* name, std::string& v, short flags = 0) { return {name, &v, -1, XmlMember::Text, flags}; }
inline XmlMember XmlCharBuffer(const char* name, char* buffer, int size, short flags = 0) { return {name, buffer, size, XmlMember::Text, flags}; }
inline XmlMember XmlObject(XmlSerialisierbar& object)
{
    const char* element = object.XmlElement();
    return {element != nullptr ? element : "", &object, static_cast<int>(sizeof(XmlSerialisierbar)), XmlMember::Object,
            0};
}

// Raised when a document cannot be loaded, parsed or saved.
class CXmlArchiveException : public std::exception {
public:
    CXmlArchiveException(std::uint32_t code, int line, int position, std::string reason, std::string file,
                         std::string grund = {});
    // A failure of the file system (errno `code`): `grund` says in German
    // what failed and where, and is all the user needs; a line and a
    // position mean nothing for it.
    static CXmlArchiveException Dateifehler(std::uint32_t code, std::string reason, std::string file,
                                            std::string grund);

    std::uint32_t Code() const { return m_code; }
    int Line() const { return m_line; }
    int Position() const { return m_position; }
    const std::string& Reason() const { return m_reason; }
    const std::string& File() const { return m_file; }
    // Why, in a German sentence for the user ("Der Datenträger ist voll.",
    // "Die Datei ist leer."); empty when the thrower gave none.
    const std::string& Grund() const { return m_grund; }
    // True for a failure of the file system, false for a document that
    // does not parse or cannot be written as XML.
    bool IstDateifehler() const { return m_dateifehler; }

    // "Error 0x%.8X in file %s, line %d, position %d\r\nReason: %s"
    std::string GetErrorMessage() const;
    // What the user is shown: the German reason first, then the message
    // above as the detail; a file-system failure only its German reason.
    std::string Meldung() const;
    // Copies the message cut to the buffer's size; always true.
    bool GetErrorMessage(char* buffer, unsigned size, unsigned* helpContext = nullptr) const;
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::uint32_t m_code;
    int m_line;
    int m_position;
    std::string m_reason;
    std::string m_file;
    std::string m_grund;
    std::string m_message;
    bool m_dateifehler = false;
};

// Raised for a use of the archive that the design calls a programming error
// (ending an element without a current element, reading the cursor's text
// without a cursor).
class CXmlArchiveUsageError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class CXmlArchive {
public:
    CXmlArchive();
    virtual ~CXmlArchive();
    CXmlArchive(CXmlArchive&&) noexcept;
    CXmlArchive& operator=(CXmlArchive&&) noexcept;
    CXmlArchive(const CXmlArchive&) = delete;
    CXmlArchive& operator=(const CXmlArchive&) = delete;

    // Loading and saving; all three raise CXmlArchiveException on failure.
    void Load(const std::filesystem::path& path);
    void LoadXML(const std::string& text);
    // Atomic: written to a temporary file in the same folder, then renamed
    // over the old file, which stays untouched when anything fails.
    void Save(const std::filesystem::path& path);
    // The document as UTF-8 text (as Save would write it).
    std::string ToString() const;

    // Navigation.
    bool FindElement(const std::string& name);
    bool FindChildElement(const std::string& name);
    bool DescendToCursor();
    bool EndElement();
    void ResetChildCursor();
    // Whether a child element of that name follows the cursor, and how many
    // do; the position stays.
    bool FolgtKindelement(const std::string& name) const;
    std::size_t ZaehleFolgende(const std::string& name) const;

    // Text and attributes. An empty value (nullopt) gives an element without
    // content, or an attribute with empty text.
    bool CreateChildElement(const std::string& name, const std::optional<std::string>& value = std::nullopt);
    bool SetAttribute(const std::string& name, const std::optional<std::string>& value);
    bool SetChildText(const std::string& value, bool asCData = false);
    std::optional<std::string> GetChildText() const;
    std::string GetChildAttribute(const std::string& name) const;

    // Name of the current element / of the cursor element ("" when none);
    // for callers that walk a document of their own (the report writer).
    std::string CurrentElementName() const;
    std::string CursorElementName() const;
    // Attribute of the current element ("" when missing).
    std::string GetAttribute(const std::string& name) const;
    bool HasAttribute(const std::string& name) const;

    // XSL transformation (report writer). Nothing here raises: InitXsl
    // prepares the transformation (style sheets may read files but neither
    // write files nor use the network); LoadStylesheet is false when the
    // sheet cannot be loaded, and then the previous sheet stays;
    // TransformToStream writes nothing and is false without a loaded sheet
    // or when the transformation fails.
    void InitXsl();
    bool LoadStylesheet(const std::filesystem::path& path);
    bool TransformToStream(std::ostream& out);
    // Why the last LoadStylesheet or TransformToStream failed, in the words
    // of libxml2/libxslt (the messages of xsl:message included); empty after
    // a success.
    const std::string& XslError() const;
    void ReleaseXsl();

protected:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A document tied to one file and one direction. This is what every
// persistent object's WriteXml and ReadXml receive.
class CXmlArchiveFile {
public:
    static constexpr const char* ProjektWurzel = "VykeZeva";

    // What a document read as it goes may ask of the reader. The program
    // nests its elements at most nine deep, gives an element at most three
    // attributes and writes texts of a few kilobytes; a document beyond these
    // bounds is refused, with a German reason and the line, before it can
    // cost a deep stack, quadratic time or memory without end.
    // Ancestors of an element (libxml2's own bound when it loads a tree).
    static constexpr int MaxTiefe = 256;
    // Attributes of one element, the document type's defaults included.
    static constexpr int MaxAttribute = 100;
    // Namespace declarations in force at once (of an element and its
    // ancestors): the parser looks up the prefix of every attribute among
    // them, so that their number bounds the work per attribute. The program
    // declares none.
    static constexpr std::size_t MaxNamensraeume = 100;
    // Attributes the document type declares, all elements together: each
    // element of a declared name is given every default.
    static constexpr std::size_t MaxAttributDeklarationen = 10000;
    // Bytes of one text (one a member reads or that is kept aside, and of
    // whatever else the parser has to hold at once until its end: a comment,
    // the document type): below libxml2's own bound of ten million, so that
    // the reason is ours.
    static constexpr std::size_t MaxWertLaenge = 8000000;
    // Bytes of one start tag with its attributes, and of one attribute
    // value with its entities expanded (the program's are a few numbers).
    // What the entities in attribute values give in the whole document (a
    // reference counting as many bytes as it is written with) is at most
    // the file's size and this much more.
    static constexpr std::size_t MaxAttributLaenge = 1000000;

    // Opens the file for reading with the root element current, and reads it
    // as it goes: no text of the whole file and no tree of the whole
    // document is ever held, and no more of the file than it had when it was
    // opened. An element is looked for by its name among the children of
    // the current element that no object took yet, the first of them in
    // document order, wherever it stands; elements passed on the way are kept
    // aside in a small form of their own (when the object may ask for them,
    // NurKinder), so that a later member still finds them.
    // Raises CXmlArchiveException when the file is missing or its root
    // element is not the one asked for; other errors of the file, and a
    // document beyond the bounds above, come when reading reaches them
    // (LiesRestEin finds those after the last object).
    static CXmlArchiveFile OpenStreamed(const std::filesystem::path& path, const std::string& root);
    // A new document with the root element, written as the objects write
    // themselves straight into a temporary file beside the target (UTF-8
    // declaration, no whitespace between elements, an element without
    // content as "<X/>", a line feed after the root: the bytes libxml2
    // writes for the same tree): a project of hundreds of megabytes is never
    // held in memory as a tree and a text. Commit() completes the file and
    // renames it over the target; a document dropped without it leaves no
    // file behind and the old one as it was.
    static CXmlArchiveFile CreateStreamed(const std::filesystem::path& path, const std::string& root);

    CXmlArchiveFile(CXmlArchiveFile&&) noexcept;
    CXmlArchiveFile& operator=(CXmlArchiveFile&&) noexcept;
    // Never throws and never saves: a document that was not committed is lost.
    ~CXmlArchiveFile();

    bool IsStoring() const { return m_storing; }
    const std::filesystem::path& Path() const { return m_path; }

    // Writes the document to its file (atomically); raises
    // CXmlArchiveException naming the file and the I/O error on failure.
    void Commit();

    bool BeginWriteElement(const std::string& name);
    bool EndWriteElement();
    bool WriteMember(const XmlMember& member);

    bool BeginReadElement(const char* name);
    bool EndReadElement();
    bool ReadMember(const XmlMember& member);

    // For the record arrays. True when the current element has a child of
    // that name that no object took yet; nothing is taken.
    bool FolgtKindelement(const char* name);
    // Room for the records (of `satzgroesse` bytes each) of an array whose
    // element claims `size` of them, when `vorhanden` have room already. The
    // whole claim at once where the records still claimed take no more
    // memory than the rest of the file has bytes (a true claim: no growth,
    // no copies); else at first at most ErsterArrayPlatz and then never
    // more than twice what is there, so that a size a damaged or hostile
    // document claims (Size="2000000000") costs no more than the records it
    // really holds. 0 when nothing more is claimed (the array then grows as
    // records come).
    static constexpr std::size_t ErsterArrayPlatz = 1024;
    std::size_t ArrayPlatz(std::int32_t size, std::size_t vorhanden, std::size_t satzgroesse) const;
    // Makes room in a full array for its next record (see ArrayPlatz), never
    // beyond `grenze` records.
    template <class V>
    void MachePlatzFuerNaechsten(V& werte, std::int32_t size, std::size_t grenze = static_cast<std::size_t>(-1)) const
    {
        if (werte.size() < werte.capacity())
            return;
        const std::size_t platz =
            std::min(ArrayPlatz(size, werte.capacity(), sizeof(typename V::value_type)), grenze);
        if (platz > werte.capacity())
            werte.reserve(platz);
    }
    // Passes over the rest of the current element's children and returns
    // how many of them are elements of that name; EndReadElement follows.
    std::size_t UeberspringeRest(const char* name);
    // An array element of that name makes at most `hoechstens` records and
    // notes how many its element holds (GezaehlteAnzahl, 0 when none was
    // read); so a document that asks for too many is refused without them
    // being built.
    void BegrenzeArray(const std::string& array, std::size_t hoechstens);
    std::size_t ArrayGrenze(std::string_view array) const;
    void MerkeArrayAnzahl(std::string_view array, std::size_t anzahl);
    std::size_t GezaehlteAnzahl(const std::string& array) const;
    // Called in an array's element once its records are read: a "Size"
    // that is a number other than `gelesen`, the records it holds, is
    // noted like a value not taken (its name "Size", the records read as
    // the value that applies). Every record read is kept and a save writes
    // their number; a size that is no number at all is made good by the
    // records without a word. An array's element given again is named with
    // these records as the ones that apply.
    void MerkeArrayGroesse(std::size_t gelesen);
    // Keeps the rest of the current element aside and reads the file to its
    // end, so that a damaged file is refused before anything is done with
    // what was read.
    void LiesRestEin();
    // After the last object of the root element was read: what is left of
    // the root element is noted as what is left of any other element at its
    // end (an object given again, a member outside its element).
    void BeendeLesen();
    // The names of the child elements that the object now reading the
    // current element can ask for (its members and its base's element): a
    // child of another name is passed over instead of being kept aside while
    // another is looked for, so that what nothing will ask for costs no
    // memory. Without it every child passed is kept. The names must stay
    // valid until the element is left.
    void NurKinder(std::span<const char* const> namen);
    // The members of the object now reading the current element, valid
    // until the element is left: a child passed over that is one of them
    // (or a member of one of its objects) stood outside its element and is
    // noted (AusserDerReihe).
    void MitgliederDesElements(std::span<const XmlMember> mitglieder);
    // A number member whose element or attribute was there but whose text
    // was not taken: another form ("212,75", "1.971", "0x2"), empty, beyond
    // its type's range, not finite ("nan", "inf"). It kept its value, and
    // the loader names it to the user. One record per member of one place
    // in the document, in the order met.
    // A text member whose text holds a reference to an entity that is not
    // read is noted the same way, with the text it kept (`text`). So is a
    // member given again in its object's element, whatever its value
    // (Nochmals): the first applies, and the others are noted; an object
    // given again the same way (`objekt`; an array by the records of the
    // first, as its "Size"); and a member that stands outside its object's
    // element (AusserDerReihe), inside an element within it (one the
    // program does not know too) or beside it, where its object does not
    // find it; and a member's element under a namespace prefix that the
    // document does not declare (Praefix), which is not the member.
    enum class Anlass : std::uint8_t { NichtGenommen, Nochmals, AusserDerReihe, Praefix };
    struct NichtGenommen {
        std::string pfad;               // the elements from below the root to the member's object, "/" between
        std::string name;               // the member's
        std::vector<std::string> texte; // what the document held there: the first few different texts, cut short
        double wert = 0;                // the value the member kept
        std::optional<std::string> text; // a text member: the text it kept
        std::size_t anzahl = 0;         // how often a text was not taken there
        bool andere = false;            // texts other than those kept were not taken there too
        Anlass anlass = Anlass::NichtGenommen;
        bool objekt = false;            // `name` is an object's element, not a member's
    };
    // At most this many records; others are counted only (NichtGenommeneWeitere).
    static constexpr std::size_t MaxNichtGenommen = 1000;
    static constexpr std::size_t MaxNichtGenommenTexte = 3;
    static constexpr std::size_t MaxNichtGenommenTextLaenge = 120;
    const std::vector<NichtGenommen>& NichtGenommeneWerte() const { return m_nichtGenommen; }
    std::size_t NichtGenommeneWeitere() const { return m_nichtGenommenWeitere; }
    // A number member taken from a text in another form than a save writes
    // its value ("-0", "+7", "1.50"): what the file held, so that a check
    // that does not take the value names it as the file writes it. At most
    // MaxNichtGenommen, in the order met.
    struct Zahlform {
        std::string pfad;
        std::string name;
        double wert = 0;
        std::string text;
    };
    const std::vector<Zahlform>& Zahlformen() const { return m_zahlformen; }

private:
    CXmlArchiveFile(std::filesystem::path path, bool storing);

    struct StromSchreiber;
    struct StromLeser;
    // Bytes of the file the reader has not yet taken (0 when writing).
    std::uint64_t RestDerDatei() const;
    // Stores the text a member was found with into it, or notes why not.
    bool Nimm(const XmlMember& member, const std::optional<std::string_view>& text, const char* element, bool verweis,
              bool attribut);
    void MerkeZahlform(const XmlMember& member, std::string_view text);
    void MerkeNichtGenommen(const XmlMember& member, std::string_view text, Anlass anlass = Anlass::NichtGenommen,
                            const std::string* pfad = nullptr);
    // What the reader found at the end of the elements it left.
    void NimmBefunde();
    void Notiere(const std::string& pfad, const char* name, double wert, std::optional<std::string> gilt,
                 std::string_view text, Anlass anlass, bool objekt = false);
    // Each direction lives in a file of its own, which alone knows its parts.
    struct StromSchreiberLoescher {
        void operator()(StromSchreiber*) const;
    };
    struct StromLeserLoescher {
        void operator()(StromLeser*) const;
    };
    struct ArrayGrenzwert {
        std::string array;
        std::size_t hoechstens = 0;
        std::size_t gezaehlt = 0;
    };

    std::filesystem::path m_path;
    bool m_storing = false;
    std::unique_ptr<StromSchreiber, StromSchreiberLoescher> m_schreiber;
    std::unique_ptr<StromLeser, StromLeserLoescher> m_leser;
    std::vector<ArrayGrenzwert> m_grenzen;
    std::vector<NichtGenommen> m_nichtGenommen;
    std::size_t m_nichtGenommenWeitere = 0;
    std::vector<Zahlform> m_zahlformen;
};

// A number as a project file holds it: the shortest text that reads back to
// the same double, plain decimals from 1e-4 to below 1e15 ("-0.0001",
// "2.65"), an exponent with "E" beyond ("1E+308"). Not finite: empty.
std::string ZahlImDokument(double wert);

// Removes from `ordner` the temporary files that saves killed on the way
// left there, and nothing else: only files a save made, and none that a
// save still running (here or in another program) holds.
void EntferneResteAbgebrochenerSpeicherungen(const std::filesystem::path& ordner);

} // namespace zeva
