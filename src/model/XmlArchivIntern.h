#pragma once
// What the project archive's files share (writing, reading, member tables
// and the report's tree document): libxml2 set up once, its errors caught,
// the file a read comes from and the file a save goes into, and the rules
// for names and texts that every writer and reader keeps alike. Internal to
// the archive: nothing outside src/model/CXmlArchive.cpp and
// XmlArchiv*.cpp includes it, each after model/CXmlArchive.h.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

namespace zeva {
class FileReadError;
struct XmlMember;
}

namespace zeva::archivintern {

inline const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
inline const xmlChar* X(const std::string& s) { return X(s.c_str()); }
inline const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

// Documents are parsed with blanks kept (the text of a member is exactly what
// was written), never with entity substitution, DTD loading or network access.
inline constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOWARNING;

// libxml2 and libxslt set up once for the process, with a style-sheet loader
// that loads no DTD and substitutes no entity.
void InitLibraries();

// The byte of the document the parser stands on (of the text it was
// handed, in UTF-8).
inline std::uint64_t ParserStelle(const xmlParserCtxt* ctxt)
{
    if (ctxt == nullptr || ctxt->input == nullptr || ctxt->input->cur == nullptr || ctxt->input->base == nullptr)
        return 0;
    return static_cast<std::uint64_t>(ctxt->input->consumed)
           + static_cast<std::uint64_t>(ctxt->input->cur - ctxt->input->base);
}

// Collects the first error that libxml2 reports while a parse runs and keeps
// the library from printing anything on its own. The handler is per thread,
// as libxml2 keeps it.
class ParseErrorCapture {
public:
    ParseErrorCapture()
    {
        m_oldHandler = xmlStructuredError;
        m_oldContext = xmlStructuredErrorContext;
        xmlSetStructuredErrorFunc(this, &ParseErrorCapture::Handle);
    }
    ~ParseErrorCapture() { xmlSetStructuredErrorFunc(m_oldContext, m_oldHandler); }
    ParseErrorCapture(const ParseErrorCapture&) = delete;
    ParseErrorCapture& operator=(const ParseErrorCapture&) = delete;

    bool HasError() const { return m_have; }
    bool OutOfMemory() const { return m_outOfMemory; }
    int Code() const { return m_code; }
    int Line() const { return m_line; }
    int Column() const { return m_column; }
    const std::string& Message() const { return m_message; }
    // The byte of the document the parser stood on at the first error.
    std::uint64_t Stelle() const { return m_stelle; }

private:
    static void Handle(void* self, xmlErrorPtr error)
    {
        auto* capture = static_cast<ParseErrorCapture*>(self);
        if (error != nullptr && (error->code == XML_ERR_NO_MEMORY || error->domain == XML_FROM_MEMORY))
            capture->m_outOfMemory = true;
        if (error == nullptr || capture->m_have || error->level < XML_ERR_ERROR)
            return;
        capture->m_have = true;
        capture->m_code = error->code;
        capture->m_line = error->line;
        capture->m_column = error->int2;
        if (error->domain == XML_FROM_PARSER)
            capture->m_stelle = ParserStelle(static_cast<const xmlParserCtxt*>(error->ctxt));
        // Called from inside libxml2: nothing may escape, and a message that
        // cannot be copied is no reason to lose the error.
        try {
            capture->m_message = error->message != nullptr ? error->message : "";
        } catch (...) {
            capture->m_message.clear();
            capture->m_outOfMemory = true;
        }
        while (!capture->m_message.empty()
               && (capture->m_message.back() == '\n' || capture->m_message.back() == '\r'))
            capture->m_message.pop_back();
    }

    xmlStructuredErrorFunc m_oldHandler = nullptr;
    void* m_oldContext = nullptr;
    bool m_have = false;
    bool m_outOfMemory = false;
    int m_code = 0;
    int m_line = 0;
    int m_column = 0;
    std::uint64_t m_stelle = 0;
    std::string m_message;
};


// What libxml2 reads a file through: plain reads of an open descriptor,
// retried when interrupted, never beyond `grenze` bytes (the size the file
// had when it was opened: what another program appends meanwhile is not
// read, and a file that grows faster than it is read ends); a failed read
// is kept, so that the caller can name the system's reason instead of the
// parser's.
struct DateiQuelle {
    int fd = -1;
    int fehler = 0; // errno of a failed read
    std::uint64_t gelesen = 0;
    std::uint64_t grenze = 0;

    static int Lies(void* kontext, char* puffer, int laenge)
    {
        auto* q = static_cast<DateiQuelle*>(kontext);
        const std::uint64_t rest = q->grenze > q->gelesen ? q->grenze - q->gelesen : 0;
        const auto wunsch = static_cast<std::size_t>(std::min<std::uint64_t>(rest, static_cast<std::uint64_t>(std::max(laenge, 0))));
        if (wunsch == 0)
            return 0;
        for (;;) {
            const ssize_t n = ::read(q->fd, puffer, wunsch);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                q->fehler = errno;
                return -1;
            }
            q->gelesen += static_cast<std::uint64_t>(n);
            return static_cast<int>(n);
        }
    }
};

// A file that cannot be read (errno) as the archive's exception, with the
// German reason the data bases give for it.
[[noreturn]] void ThrowIo(int err, const std::filesystem::path& path);
// A file that could not be read whole (RegularFile.h), the same way.
[[noreturn]] void ThrowReadError(const FileReadError& e, const std::filesystem::path& path);

// Why a document of `groesse` bytes does not parse, in a German sentence:
// empty, not UTF-8, cut short (the first error stands at its end), no XML,
// or not well-formed at that line.
std::string Parsegrund(int code, int line, const std::string& reason, std::uint64_t fehlerstelle,
                       std::uint64_t groesse);

// The first error of a parse that failed: the one the capture saw, else the
// parser's last, as the archive's exception, with the German reason for a
// document of `groesse` bytes.
[[noreturn]] void ThrowParseError(const ParseErrorCapture& capture, xmlParserCtxtPtr ctxt, const std::string& file,
                                  std::uint64_t groesse);

// Only regular files are read (a folder, a device or a FIFO is refused at
// once), and every failure to open one is the archive's own exception. The
// caller closes the descriptor; `groesse` receives the file's size.
int OeffneLesedatei(const std::filesystem::path& path, std::uint64_t& groesse);

// The attribute's text, "" when it is missing. A copy that fails is an
// error, not a missing attribute.
std::string AttributText(xmlNodePtr node, const std::string& name);

// Whether XML takes the name for an element or an attribute.
bool IsValidName(const std::string& name);

// Text as XML 1.0 can carry it (see XmlArchivSchreiben.cpp).
std::string XmlSafeText(std::string_view in);

// The text of a kind 1-3 member, or nothing when the member cannot be turned
// into text (an unknown size, a non-finite number).
std::optional<std::string> MemberText(const XmlMember& m);
// Stores a text into a kind 1-3 member (nothing: an element without
// content); false leaves the member as it was. A number that is not finite
// is not stored either.
bool StoreText(const XmlMember& m, const std::optional<std::string_view>& text);
// The value of a number member (kinds 1 and 2); nothing for any other.
std::optional<double> MemberZahl(const XmlMember& m);
// Whether the text (nothing: an element without content) gives the member
// the value it holds.
bool GleicherWert(const XmlMember& m, const std::optional<std::string_view>& text);

// The file a save replaces: symbolic links are followed to their target,
// also to one that does not exist yet.
std::filesystem::path SaveTarget(const std::filesystem::path& path);
// A save writes the document into a temporary file beside its target, and
// announces it by a small file of its own beside it, the mark: named this
// and mkstemp's six characters (short and of one length whatever the target
// is called, so that every name the file system takes can be saved under),
// the document's file the mark's name with TemporaerDokument added.
inline constexpr std::string_view TemporaerAnfang = ".zeva-";
inline constexpr std::string_view TemporaerDokument = ".neu";
// What the mark holds: a file of the name pattern is the program's own only
// when it begins so. The mark is made before the document's file and removed
// after it was put in place, so that whatever a killed save left is found
// by its mark; the document's file holds the document and nothing else.
inline constexpr std::string_view TemporaerKennung = "ZEVA: Speichern unvollendet\n";
// The line that follows TemporaerKennung when the save could not lock its
// mark (a file system without locks): the process that saves, by its
// number, its process namespace and its computer, which a clean-up asks
// instead of the lock.
inline constexpr std::string_view TemporaerOhneSperre = "ohne Sperre: ";
// Removes what saves that were killed on the way left in the folder: a mark
// (or an empty file of its name, which a save killed at its first step
// left) that no save holds, and the document's file beside it.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// The file a save writes into: a temporary file beside the target, renamed
// over it only when complete, so a failed save leaves the previous file as it
// was. A symbolic link is followed: the file it points to is replaced, the
// link stays a link; a target that is not a regular file (a folder, a device,
// a FIFO) is refused before anything is written. The temporary file's mark
// is locked while the save runs (where the file system has no locks, the
// mark names the process instead). Every failure removes both files and
// raises with the path the caller named and a German sentence of what failed
// where; so does the destructor of one that was never put in place.
class SichereErsetzung {
public:
    explicit SichereErsetzung(const std::filesystem::path& path);
    ~SichereErsetzung();
    SichereErsetzung(const SichereErsetzung&) = delete;
    SichereErsetzung& operator=(const SichereErsetzung&) = delete;

    // False once the file was put in place (or given up).
    bool Offen() const { return m_fd >= 0; }

    // A failure while writing (errno `err`).
    [[noreturn]] void Fehler(int err);

    void Schreibe(const char* data, std::size_t size);

    // Makes the written bytes durable and puts the file in place of the target.
    void Ersetze();

private:
    enum class Schritt { Anlegen, Schreiben, Ersetzen };
    [[noreturn]] void Wirf(int err, Schritt schritt, const std::string& phrase) const;
    void LegeAn();
    void GibAuf();
    void SchreibeAb(int fd, const char* data, std::size_t left);

    std::filesystem::path m_gemeldet; // the path errors name
    std::filesystem::path m_ziel;     // the file replaced (links followed)
    std::filesystem::path m_ordner;
    std::string m_kennung;   // the mark
    std::string m_temporaer; // the document's file
    int m_kennungFd = -1;    // held (and locked) until the save ends
    int m_fd = -1;
};

} // namespace zeva::archivintern
