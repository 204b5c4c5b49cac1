#include "platform/Dateischritte.h"

#include "platform/Fehlergrund.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <string_view>
#include <thread>
#include <vector>

namespace zeva {

namespace fs = std::filesystem;

Fehlschlag::Fehlschlag(const std::error_code& ec) : std::runtime_error(DateiGrund(ec)) {}

fs::path MitProzess(const fs::path& datei, const char* zusatz)
{
    fs::path p = datei;
    p += std::string(zusatz) + "-" + std::to_string(::getpid());
    return p;
}

// Puts the file's bytes on the disk. Every file is made durable this way
// before it is renamed into the place of the user's copy: otherwise a power
// cut after the rename may leave the name pointing at a file of zeros.
void Sichere(const fs::path& datei)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Fehlschlag(std::error_code(errno, std::generic_category()));
    const int rc = ::fsync(fd);
    const int fehler = errno;
    ::close(fd);
    if (rc != 0)
        throw Fehlschlag(std::error_code(fehler, std::generic_category()));
}

// The rename itself is durable once the folder is written out; a folder
// that cannot be synced leaves the rename to the system's own schedule.
void SichereOrdner(const fs::path& ordner)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

[[noreturn]] void WirfErrno()
{
    throw Fehlschlag(std::error_code(errno, std::generic_category()));
}

// Writes the bytes of `quelle` into the open file `aus` and gives it the
// permissions of `quelle`, writable by its owner (the template may be
// write-protected). Read and written here, not by the library's copy: a copy
// the file-size limit of the process cuts short must fail with its own
// reason, which the library's copy turns into an input/output error.
// Throws Fehlschlag; closes nothing.
void SchreibeInhalt(const fs::path& quelle, int aus)
{
    const int ein = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC);
    if (ein < 0)
        WirfErrno();
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{ein};
    struct stat art {};
    if (::fstat(ein, &art) != 0)
        WirfErrno();
    std::vector<char> puffer(256 * 1024);
    for (;;) {
        const ssize_t gelesen = ::read(ein, puffer.data(), puffer.size());
        if (gelesen < 0 && errno == EINTR)
            continue;
        if (gelesen < 0)
            WirfErrno();
        if (gelesen == 0)
            break;
        for (ssize_t geschrieben = 0; geschrieben < gelesen;) {
            const ssize_t n = ::write(aus, puffer.data() + geschrieben, static_cast<std::size_t>(gelesen - geschrieben));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                WirfErrno();
            geschrieben += n;
        }
    }
    if (::fchmod(aus, (art.st_mode & 07777) | S_IRUSR | S_IWUSR) != 0)
        WirfErrno();
}

} // namespace

// Copies through a temporary name, so a copy cut short never passes for the
// user's data base at the next start.
void Kopiere(const fs::path& quelle, const fs::path& ziel)
{
    const fs::path temp = MitProzess(ziel, ".part");
    try {
        const int aus = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (aus < 0)
            WirfErrno();
        try {
            SchreibeInhalt(quelle, aus);
        } catch (...) {
            ::close(aus);
            throw;
        }
        if (::close(aus) != 0)
            WirfErrno();
        Sichere(temp);
        std::error_code ec;
        fs::rename(temp, ziel, ec);
        if (ec)
            throw Fehlschlag(ec);
    } catch (...) {
        std::error_code egal;
        if (!fs::is_directory(temp, egal))
            fs::remove(temp, egal);
        throw;
    }
    SichereOrdner(ziel.parent_path());
}

fs::path DatierterName(const fs::path& kopie, const char* art, int nummer)
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    char datum[32];
    std::strftime(datum, sizeof datum, "%Y-%m-%d-%H%M%S", &zeit);
    // Appended one after another: GCC's -O3 takes a chain of + on a short
    // literal for an overlapping copy and warns.
    std::string name = kopie.stem().string();
    name.append(".").append(art).append("-").append(datum);
    if (nummer > 1)
        name.append("-").append(std::to_string(nummer));
    return kopie.parent_path() / name.append(kopie.extension().string());
}

namespace {

// Writes the bytes of `quelle` into a new file `ziel`; false, with nothing
// made, when a file of that name is there already. A copy cut short is
// removed.
bool KopiereInNeueDatei(const fs::path& quelle, const fs::path& ziel)
{
    // The name is taken first, so that only a file made here is written.
    const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        WirfErrno();
    }
    try {
        try {
            SchreibeInhalt(quelle, fd);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            WirfErrno();
        Sichere(ziel);
    } catch (...) {
        std::error_code egal;
        fs::remove(ziel, egal);
        throw;
    }
    return true;
}

} // namespace

namespace {

// Whether the two files hold the same bytes.
bool GleicherInhalt(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    const auto groesse = fs::file_size(a, ec);
    if (ec || fs::file_size(b, ec) != groesse || ec)
        return false;
    std::ifstream x(a, std::ios::binary);
    std::ifstream y(b, std::ios::binary);
    std::vector<char> p(64 * 1024);
    std::vector<char> q(p.size());
    while (x && y) {
        x.read(p.data(), static_cast<std::streamsize>(p.size()));
        y.read(q.data(), static_cast<std::streamsize>(q.size()));
        if (x.gcount() != y.gcount() || !std::equal(p.begin(), p.begin() + x.gcount(), q.begin()))
            return false;
    }
    return x.eof() && y.eof();
}

// A file set aside before that is this very copy: a second name of it, or
// a copy of its bytes where the file system has no second names.
std::optional<fs::path> SchonBeiseite(const fs::path& kopie)
{
    const std::string anfang = kopie.stem().string() + ".beschaedigt-";
    std::error_code ec;
    for (const auto& eintrag : fs::directory_iterator(kopie.parent_path(), ec)) {
        const fs::path& datei = eintrag.path();
        if (!datei.filename().string().starts_with(anfang) || datei.extension() != kopie.extension())
            continue;
        std::error_code gleich;
        if (fs::equivalent(datei, kopie, gleich) || GleicherInhalt(datei, kopie))
            return datei;
    }
    return std::nullopt;
}

} // namespace

// The set-aside file is a second name of the copy, or, where the file system
// has no second names (FAT, some network shares), a new file with its bytes.
// A start killed while it replaced the copy left it set aside already: that
// file is the one, so the copy is set aside once.
fs::path SetzeBeiseite(const fs::path& kopie)
{
    if (auto schon = SchonBeiseite(kopie))
        return *schon;
    for (int nummer = 1;; ++nummer) {
        const fs::path beiseite = DatierterName(kopie, "beschaedigt", nummer);
        if (::link(kopie.c_str(), beiseite.c_str()) == 0)
            return beiseite;
        if (errno != EEXIST && KopiereInNeueDatei(kopie, beiseite))
            return beiseite;
    }
}

// The lock file stays when the lock is released: removing it would let a
// third program lock a new file while the second still waits on the old one.
Sperre::Sperre(const fs::path& kopie, std::chrono::milliseconds frist)
{
    fs::path datei = kopie;
    datei += ".sperre";
    m_fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        m_fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        m_grund = DateiGrund(std::error_code(errno, std::generic_category()));
        return;
    }
    const auto ende = std::chrono::steady_clock::now() + frist;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_gehalten = true;
            Vermerke({});
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_grund = DateiGrund(std::error_code(errno, std::generic_category()));
            return;
        }
        if (std::chrono::steady_clock::now() >= ende) {
            m_besetzt = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Closing the file releases the lock; what the holder was doing ends with it.
Sperre::~Sperre()
{
    if (m_fd < 0)
        return;
    if (m_gehalten)
        Vermerke({});
    ::close(m_fd);
}

// A lock file that cannot be written (opened for reading only) keeps no
// note: the waiting program then uses the copy as before.
void Sperre::Vermerke(const std::string& taetigkeit)
{
    if (!m_gehalten || ::ftruncate(m_fd, 0) != 0 || taetigkeit.empty())
        return;
    [[maybe_unused]] const ssize_t n = ::pwrite(m_fd, taetigkeit.data(), taetigkeit.size(), 0);
}

std::string Sperre::Taetigkeit() const
{
    if (m_fd < 0)
        return {};
    char puffer[64];
    const ssize_t n = ::pread(m_fd, puffer, sizeof puffer, 0);
    return n > 0 ? std::string(puffer, static_cast<std::size_t>(n)) : std::string();
}

// Why the copy or its folder cannot be written (the copy cannot be opened
// for writing, or no file can be made beside it, as SQLite must for its
// journal); none when both can. Tried, not judged from the permissions:
// a read-only mount or a file attribute stops root as well.
std::optional<std::error_code> NichtBeschreibbar(const fs::path& kopie)
{
    const int fd = ::open(kopie.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return std::error_code(errno, std::generic_category());
    ::close(fd);
    const fs::path probe = MitProzess(kopie, ".probe");
    const int neu = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (neu < 0)
        return std::error_code(errno, std::generic_category());
    ::close(neu);
    ::unlink(probe.c_str());
    return std::nullopt;
}

namespace {

// The process id of a temporary file of the copy `name` ("<name>.neu-<pid>",
// "<name>.part-<pid>", "<name>.neu-<pid>-journal", "<name>.vorlage.neu-<pid>",
// "<stem>.bis-<date>.db.part-<pid>", ...); 0 for any other file.
pid_t ProzessDerTemporaeren(const std::string& datei, const fs::path& kopie)
{
    const std::string name = kopie.filename().string();
    const std::string bis = kopie.stem().string() + ".bis-";
    if (!datei.starts_with(name + ".") && !datei.starts_with(bis))
        return 0;
    // The last marker counts: "<name>.neu-<pid>.part-<pid>" is a copy cut short.
    std::size_t stelle = std::string::npos;
    const char* art = nullptr;
    for (const char* a : {".neu-", ".part-", ".probe-"}) {
        const auto s = datei.rfind(a);
        if (s != std::string::npos && (stelle == std::string::npos || s > stelle)) {
            stelle = s;
            art = a;
        }
    }
    if (art != nullptr) {
        const std::size_t ende = stelle + std::strlen(art);
        long long pid = 0;
        const auto [rest, fehler] = std::from_chars(datei.data() + ende, datei.data() + datei.size(), pid);
        if (fehler != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            return 0;
        const std::string_view nach(rest, static_cast<std::size_t>(datei.data() + datei.size() - rest));
        if (nach.empty() || nach == "-journal" || nach == "-wal" || nach == "-shm")
            return static_cast<pid_t>(pid);
        return 0;
    }
    return 0;
}

bool LaeuftNoch(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

void RaeumeAuf(const fs::path& kopie, const std::function<bool(const fs::path&)>& entbehrlich)
{
    std::error_code ec;
    std::vector<fs::path> weg;
    for (const auto& eintrag : fs::directory_iterator(kopie.parent_path(), ec)) {
        const fs::path& datei = eintrag.path();
        const std::string name = datei.filename().string();
        const pid_t pid = ProzessDerTemporaeren(name, kopie);
        if (pid != 0) {
            if (pid != ::getpid() && !LaeuftNoch(pid))
                weg.push_back(datei);
        } else if (name.starts_with(kopie.stem().string() + ".bis-") && datei.extension() == kopie.extension()) {
            if (entbehrlich(datei))
                weg.push_back(datei);
        }
    }
    for (const auto& datei : weg)
        fs::remove(datei, ec);
}

} // namespace zeva
