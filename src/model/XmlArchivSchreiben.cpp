// Writing a project: the document as the objects write themselves, straight
// into a temporary file beside the target that replaces it when complete.
#include "model/CXmlArchive.h"

#include "model/XmlArchivIntern.h"
#include "platform/Dateigrund.h"

#include <libxml/entities.h>

#include <signal.h>
#include <sys/file.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <dirent.h>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

namespace zeva {

using namespace archivintern;

// Text as XML 1.0 can carry it: bytes that are no valid UTF-8 become U+FFFD,
// characters that XML forbids (control characters other than tab, line feed
// and carriage return) are dropped. Without this one odd character in a
// comment field would make the whole saved project unreadable.
std::string archivintern::XmlSafeText(std::string_view in)
{
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        }
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= in.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok) {
            const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
            const bool forbidden = (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF || cp > 0x10FFFF;
            if (overlong || forbidden)
                ok = false;
        }
        if (ok) {
            out.append(in.substr(i, static_cast<std::size_t>(len)));
            i += static_cast<std::size_t>(len);
        } else {
            out.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    return out;
}

[[noreturn]] void archivintern::ThrowIo(int err, const std::filesystem::path& path)
{
    throw CXmlArchiveException::Dateifehler(
        static_cast<std::uint32_t>(err), std::system_category().message(err), path.string(),
        "Die Datei „" + path.string() + "“ kann nicht gelesen werden: "
            + DateiGrund(std::error_code(err, std::generic_category())) + ".");
}

std::filesystem::path archivintern::SaveTarget(const std::filesystem::path& path)
{
    constexpr int MaxLinks = 40; // as the kernel allows
    std::filesystem::path target = path;
    for (int i = 0; i < MaxLinks; ++i) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        // The raising form: the error-code one is noexcept and ends the
        // program when it cannot allocate.
        std::filesystem::path link;
        try {
            link = std::filesystem::read_symlink(target);
        } catch (const std::filesystem::filesystem_error& e) {
            ThrowIo(e.code().value(), path);
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    ThrowIo(ELOOP, path);
}

namespace {

// The process as a mark without a lock names it: its number, its process
// namespace (numbers of other namespaces mean other processes) and its
// computer (a folder on a network drive is seen by several).
std::string Prozesskennung()
{
    char rechner[256] = {};
    if (::gethostname(rechner, sizeof rechner - 1) != 0)
        rechner[0] = '\0';
    char raum[64] = {};
    const ssize_t n = ::readlink("/proc/self/ns/pid", raum, sizeof raum - 1);
    raum[n > 0 ? n : 0] = '\0';
    return std::to_string(::getpid()) + " " + (raum[0] != '\0' ? raum : "-") + " "
           + (rechner[0] != '\0' ? rechner : "-");
}

// Whether the save a mark without a lock names has ended: it ran in this
// process namespace on this computer, and no process of its number runs.
// A save of another computer or namespace is not known here, and its mark
// stays (that computer's next start removes it).
bool SpeicherungBeendet(std::string_view kennung)
{
    const std::size_t ende = kennung.find('\n');
    if (ende == std::string_view::npos)
        return false;
    kennung = kennung.substr(0, ende);
    const std::size_t leer = kennung.find(' ');
    if (leer == std::string_view::npos)
        return false;
    long long pid = 0;
    const auto r = std::from_chars(kennung.data(), kennung.data() + leer, pid);
    if (r.ec != std::errc() || r.ptr != kennung.data() + leer || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    const std::string eigene = Prozesskennung();
    if (kennung.substr(leer) != std::string_view(eigene).substr(eigene.find(' ')))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

// What saves that were killed on the way left in the folder: a mark, named
// TemporaerAnfang and mkstemp's six characters, that begins with the marker
// (a user's own file of such a name stays) and whose save has ended (one
// that is still running, in this program or another, holds its mark
// locked, or is named in it as running), and the document's file beside it.
// An empty file of the name is a mark whose save was killed before it wrote
// it, unless a save holds it.
void archivintern::RemoveStaleTemporaries(const std::filesystem::path& folder)
{
    const std::string_view prefix = TemporaerAnfang;
    // Read with the C calls: the error-code forms of std::filesystem's
    // directory iterator are noexcept and end the program when they cannot
    // allocate.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
            continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            continue;
        // Opened without following a link and without waiting on a FIFO.
        const int fd = ::openat(::dirfd(dir.get()), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        char anfang[TemporaerKennung.size() + TemporaerOhneSperre.size() + 400];
        ssize_t gelesen = -1;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
            gelesen = ::pread(fd, anfang, sizeof anfang, 0);
        const std::string_view inhalt(anfang, gelesen > 0 ? static_cast<std::size_t>(gelesen) : 0);
        bool beendet = false;
        if (gelesen == 0 || (gelesen > 0 && inhalt.starts_with(TemporaerKennung))) {
            const std::string_view rest = inhalt.substr(std::min(inhalt.size(), TemporaerKennung.size()));
            // The lock is held from before the marker is written to the end
            // of the save; a save that could not take it named itself instead.
            beendet = rest.starts_with(TemporaerOhneSperre)
                          ? SpeicherungBeendet(rest.substr(TemporaerOhneSperre.size()))
                          : ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        }
        if (beendet) {
            // The document's file first: a clean-up that is killed between
            // the two leaves the mark, which the next one finds.
            std::string dokument(name);
            dokument += TemporaerDokument;
            struct stat dok {};
            if (::fstatat(::dirfd(dir.get()), dokument.c_str(), &dok, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(dok.st_mode))
                ::unlinkat(::dirfd(dir.get()), dokument.c_str(), 0);
            ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
        }
        ::close(fd);
    }
}

void EntferneResteAbgebrochenerSpeicherungen(const std::filesystem::path& ordner)
{
    archivintern::RemoveStaleTemporaries(ordner);
}

// ---------------------------------------------------------------------------
// archivintern::SichereErsetzung

archivintern::SichereErsetzung::SichereErsetzung(const std::filesystem::path& path)
    : m_gemeldet(path)
    , m_ziel(SaveTarget(path))
{
    // A file-size limit must end in a write error the user is told of, not
    // end the program with his edits in it.
    IgnoriereDateigroessensignal();

    m_ordner = m_ziel.has_parent_path() ? m_ziel.parent_path() : std::filesystem::path(".");
    // Only a regular file (or none) is replaced: a save onto a device or a
    // FIFO would put a regular file in its place.
    struct stat ziel {};
    if (::stat(m_ziel.c_str(), &ziel) == 0 && !S_ISREG(ziel.st_mode)) {
        if (S_ISDIR(ziel.st_mode))
            Wirf(EISDIR, Schritt::Ersetzen, DateiGrund(std::error_code(EISDIR, std::generic_category())));
        Wirf(EINVAL, Schritt::Ersetzen, "sie ist keine gewöhnliche Datei");
    }

    RemoveStaleTemporaries(m_ordner);
    // A constructor that raises is followed by no destructor.
    try {
        LegeAn();
    } catch (...) {
        GibAuf();
        throw;
    }

    // Keep the permissions of the file being replaced; a new file gets
    // the usual ones (it was made private).
    mode_t mode = 0;
    if (::stat(m_ziel.c_str(), &ziel) == 0) {
        mode = ziel.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(m_fd, mode) != 0)
        Fehler(errno);
}

// The mark, locked and marked, then the document's file beside it. A
// clean-up may take a mark for a killed save's while it is still empty: the
// lock it then holds, or the name it has taken away, sends the save to
// another name. What fails on the way removes what was made (the caller's
// GibAuf, for what fails otherwise than by a system call).
void archivintern::SichereErsetzung::LegeAn()
{
    constexpr int Versuche = 100;
    for (int versuch = 1;; ++versuch) {
        std::string kennung = (m_ordner / (std::string(TemporaerAnfang) + "XXXXXX")).string();
        std::string inhalt(TemporaerKennung);
        const int k = ::mkstemp(kennung.data());
        if (k < 0)
            Wirf(errno, Schritt::Anlegen, DateiGrund(std::error_code(errno, std::generic_category())));
        m_kennung.swap(kennung);
        m_kennungFd = k;
        if (::flock(k, LOCK_EX | LOCK_NB) != 0) {
            if ((errno == EWOULDBLOCK || errno == EINTR) && versuch < Versuche) {
                // Held by a clean-up, which removes it.
                ::close(k);
                m_kennungFd = -1;
                continue;
            }
            inhalt.append(TemporaerOhneSperre).append(Prozesskennung()).push_back('\n');
        }
        SchreibeAb(k, inhalt.data(), inhalt.size());
        struct stat info {};
        if (::fstat(k, &info) == 0 && info.st_nlink == 0 && versuch < Versuche) {
            ::close(k);
            m_kennungFd = -1;
            continue;
        }
        m_temporaer = m_kennung + std::string(TemporaerDokument);
        m_fd = ::open(m_temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            return;
        const int e = errno;
        GibAuf();
        // Someone's file of the document's name (a save never leaves one
        // without its mark): another name.
        if (e == EEXIST && versuch < Versuche)
            continue;
        Wirf(e, Schritt::Anlegen, DateiGrund(std::error_code(e, std::generic_category())));
    }
}

// Removes what the save made: the document's file first, the mark last, so
// that what a killed one leaves always has its mark.
void archivintern::SichereErsetzung::GibAuf()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temporaer.c_str());
    }
    m_fd = -1;
    if (m_kennungFd >= 0) {
        ::unlink(m_kennung.c_str());
        ::close(m_kennungFd);
    }
    m_kennungFd = -1;
}

archivintern::SichereErsetzung::~SichereErsetzung()
{
    GibAuf();
}

void archivintern::SichereErsetzung::Wirf(int err, Schritt schritt, const std::string& phrase) const
{
    std::string satz;
    switch (schritt) {
    case Schritt::Anlegen:
        satz = "Im Ordner „" + m_ordner.string() + "“ kann keine Datei angelegt werden: ";
        break;
    case Schritt::Schreiben:
        satz = "Die Datei „" + m_gemeldet.string() + "“ kann nicht geschrieben werden: ";
        break;
    case Schritt::Ersetzen:
        satz = "Die Datei „" + m_gemeldet.string() + "“ kann nicht ersetzt werden: ";
        break;
    }
    throw CXmlArchiveException::Dateifehler(static_cast<std::uint32_t>(err), std::system_category().message(err),
                                            m_gemeldet.string(), satz + phrase + ".");
}

void archivintern::SichereErsetzung::Fehler(int err)
{
    GibAuf();
    Wirf(err, Schritt::Schreiben, DateiGrund(std::error_code(err, std::generic_category())));
}

void archivintern::SichereErsetzung::SchreibeAb(int fd, const char* data, std::size_t left)
{
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fehler(errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

void archivintern::SichereErsetzung::Schreibe(const char* data, std::size_t size)
{
    SchreibeAb(m_fd, data, size);
}

void archivintern::SichereErsetzung::Ersetze()
{
    if (::fsync(m_fd) != 0)
        Fehler(errno);
    const int err = ::close(m_fd) != 0 ? errno : 0;
    m_fd = -1;
    if (err != 0) {
        ::unlink(m_temporaer.c_str());
        GibAuf();
        Wirf(err, Schritt::Schreiben, DateiGrund(std::error_code(err, std::generic_category())));
    }
    if (::rename(m_temporaer.c_str(), m_ziel.c_str()) != 0) {
        const int e = errno;
        ::unlink(m_temporaer.c_str());
        GibAuf();
        Wirf(e, Schritt::Ersetzen, DateiGrund(std::error_code(e, std::generic_category())));
    }
    // The document is the project file now; its mark goes.
    GibAuf();
    // Make the rename itself durable.
    const int dirFd = ::open(m_ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// ---------------------------------------------------------------------------
// CXmlArchiveFile::StromSchreiber

namespace {

// Why a save fails that the program's own objects cannot write.
constexpr const char* NichtSchreibbar = "Ein Teil des Projekts lässt sich nicht schreiben.";

// An attribute's value as libxml2 writes it into a UTF-8 document: the same
// characters escaped, everything else as it is.
void HaengeAttributAn(std::string& aus, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '&': aus += "&amp;"; break;
        case '"': aus += "&quot;"; break;
        case '\n': aus += "&#10;"; break;
        case '\r': aus += "&#13;"; break;
        case '\t': aus += "&#9;"; break;
        default: aus.push_back(c);
        }
    }
}

} // namespace

// Writes the document as the objects write themselves, into a temporary file
// beside the target, in the very bytes that libxml2 gives for the tree of
// CreateForWrite (UTF-8 declaration, no whitespace between elements, an
// element without content as "<X/>", a line feed after the root). A start
// tag stays open until its first child or its end, so that its attributes
// (which the objects write first) can still be set.
struct CXmlArchiveFile::StromSchreiber {
    static constexpr std::size_t Blockgroesse = std::size_t{1} << 20;

    std::string puffer;
    std::vector<std::string> offen; // names of the open elements, the root first
    bool startOffen = false;        // the innermost element's start tag lacks its ">"
    bool wurzel = false;            // the root element is begun (a document has one)
    std::vector<std::pair<std::string, std::string>> attribute;

    // A document of no content that tells libxml2's entity encoder the
    // output is UTF-8: element content is escaped by the very code that
    // escapes it when a tree is written.
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> kodierung{nullptr, xmlFreeDoc};

    SichereErsetzung datei;

    StromSchreiber(const std::filesystem::path& path, const std::string& root)
        : kodierung(Kodierungsdokument())
        , datei(path)
    {
        puffer.reserve(Blockgroesse + 4096);
        offen.reserve(16);
        puffer += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        if (!Beginne(root))
            datei.Fehler(EINVAL);
    }

    static std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> Kodierungsdokument()
    {
        std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(xmlNewDoc(X("1.0")), xmlFreeDoc);
        if (doc == nullptr)
            throw std::bad_alloc();
        doc->encoding = xmlStrdup(X("UTF-8"));
        if (doc->encoding == nullptr)
            throw std::bad_alloc();
        return doc;
    }

    void Leere()
    {
        datei.Schreibe(puffer.data(), puffer.size());
        puffer.clear();
    }

    void SchliesseStartTag()
    {
        if (!startOffen)
            return;
        for (const auto& [name, wert] : attribute) {
            puffer += ' ';
            puffer += name;
            puffer += "=\"";
            HaengeAttributAn(puffer, wert);
            puffer += '"';
        }
        attribute.clear();
        startOffen = false;
    }

    // A name of letters, digits, "_", "-" and "." that begins with a letter
    // or "_" (every name of the member tables) is a name XML takes; others
    // are asked of libxml2.
    static bool IstGueltigerName(const char* name)
    {
        const auto buchstabe = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
        if (buchstabe(*name)) {
            const char* c = name + 1;
            while (buchstabe(*c) || (*c >= '0' && *c <= '9') || *c == '-' || *c == '.')
                ++c;
            if (*c == '\0')
                return true;
        }
        return IsValidName(name);
    }

    // Text that XmlSafeText and libxml2's escaping both leave as it is:
    // printable ASCII, tab and line feed, without "<", ">" and "&" (numbers
    // and most names), written without either pass.
    static bool BleibtWieEsIst(std::string_view text)
    {
        for (char c : text)
            if (!((c >= 0x20 && c < 0x7F && c != '<' && c != '>' && c != '&') || c == '\t' || c == '\n'))
                return false;
        return true;
    }

    // Closes the parent's start tag and begins the child's.
    void BeginneTag(std::string_view name)
    {
        if (startOffen) {
            SchliesseStartTag();
            puffer += '>';
        }
        puffer += '<';
        puffer += name;
    }

    // False where the tree would take no element: at the document level
    // (which holds the root already) or for an invalid name.
    bool Beginne(const std::string& name)
    {
        if ((offen.empty() && wurzel) || !IsValidName(name))
            return false;
        BeginneTag(name);
        offen.push_back(name);
        wurzel = true;
        startOffen = true;
        return true;
    }

    bool Ende()
    {
        if (offen.empty())
            return false;
        if (startOffen) {
            SchliesseStartTag();
            puffer += "/>";
        } else {
            puffer += "</";
            puffer += offen.back();
            puffer += '>';
        }
        offen.pop_back();
        if (puffer.size() >= Blockgroesse)
            Leere();
        return true;
    }

    bool Attribut(const char* name, const std::optional<std::string>& wert)
    {
        if (offen.empty() || !IstGueltigerName(name))
            return false;
        // The objects write their attributes first; one that came after a
        // child could no longer reach the start tag.
        if (!startOffen)
            return false;
        const std::string text = XmlSafeText(wert.value_or(std::string()));
        for (auto& a : attribute)
            if (a.first == name) {
                a.second = text;
                return true;
            }
        attribute.emplace_back(name, text);
        return true;
    }

    bool Kind(const char* name, const std::optional<std::string>& wert)
    {
        if (offen.empty() || !IstGueltigerName(name))
            return false;
        BeginneTag(name);
        if (wert && !wert->empty()) {
            puffer += '>';
            if (BleibtWieEsIst(*wert)) {
                puffer += *wert;
                puffer += "</";
                puffer += name;
                puffer += '>';
                if (puffer.size() >= Blockgroesse)
                    Leere();
                return true;
            }
            xmlChar* kodiert = xmlEncodeEntitiesReentrant(kodierung.get(), X(XmlSafeText(*wert)));
            if (kodiert == nullptr)
                throw std::bad_alloc();
            try {
                puffer += C(kodiert);
            } catch (...) {
                xmlFree(kodiert);
                throw;
            }
            xmlFree(kodiert);
            puffer += "</";
            puffer += name;
            puffer += '>';
        } else {
            puffer += "/>";
        }
        if (puffer.size() >= Blockgroesse)
            Leere();
        return true;
    }

    void Abschliessen()
    {
        if (!datei.Offen())
            throw CXmlArchiveUsageError("Commit on a document that was committed already");
        while (!offen.empty())
            Ende();
        puffer += '\n';
        Leere();
        datei.Ersetze();
    }

};

void CXmlArchiveFile::StromSchreiberLoescher::operator()(StromSchreiber* s) const
{
    delete s;
}

CXmlArchiveFile CXmlArchiveFile::CreateStreamed(const std::filesystem::path& path, const std::string& root)
{
    CXmlArchiveFile file(path, true);
    file.m_schreiber.reset(new StromSchreiber(path, root));
    return file;
}

void CXmlArchiveFile::Commit()
{
    if (!m_storing)
        throw CXmlArchiveUsageError("Commit on a document opened for reading");
    m_schreiber->Abschliessen();
}

bool CXmlArchiveFile::BeginWriteElement(const std::string& name)
{
    // A document written without one of its elements would be taken for a
    // complete project at the next opening: a save fails instead.
    if (!m_schreiber->Beginne(name))
        throw CXmlArchiveException(XML_ERR_INTERNAL_ERROR, 0, 0, "the element \"" + name + "\" cannot be written",
                                   m_path.string(), NichtSchreibbar);
    return true;
}

bool CXmlArchiveFile::EndWriteElement()
{
    return m_schreiber->Ende();
}

bool CXmlArchiveFile::WriteMember(const XmlMember& member)
{
    if (member.member == nullptr)
        return false;
    if (member.kind == XmlMember::Object)
        return static_cast<XmlSerialisierbar*>(member.member)->WriteXml(*this);
    // A value that has no text (a number that is not finite) is written
    // empty and reported as false; every other failure raises.
    const std::optional<std::string> text = MemberText(member);
    const bool attribut = (member.flags & XmlMember::Attribute) != 0;
    const bool written = attribut ? m_schreiber->Attribut(member.name, text) : m_schreiber->Kind(member.name, text);
    if (!written)
        throw CXmlArchiveException(XML_ERR_INTERNAL_ERROR, 0, 0,
                                   std::string("the member \"") + member.name + "\" cannot be written",
                                   m_path.string(), NichtSchreibbar);
    return text.has_value();
}

} // namespace zeva
