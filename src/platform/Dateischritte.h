#pragma once
// The steps on the files of a user's data-base copy that must never leave a
// half-made file where the copy belongs: putting bytes on the disk, copying
// through a temporary name, setting a damaged copy aside under a dated name,
// the lock two programs share, and removing what a killed program left.
// Every temporary file carries the process id in its name, so the names of
// two programs never meet. Plain C++ on POSIX, no Qt.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zeva {

// A failure of one step of the file system, with its German reason only
// (DateiGrund): the sentence the user reads names the real file itself,
// never a temporary one.
class Fehlschlag : public std::runtime_error {
public:
    explicit Fehlschlag(const std::error_code& ec);
};

// "<datei><zusatz>-<process id>", e.g. "Bestand2000.db.neu-4711".
std::filesystem::path MitProzess(const std::filesystem::path& datei, const char* zusatz);

// Puts the file's bytes on the disk. Throws Fehlschlag.
void Sichere(const std::filesystem::path& datei);

// Puts a rename in the folder on the disk; a folder that cannot be synced
// leaves it to the system's own schedule.
void SichereOrdner(const std::filesystem::path& ordner);

// Copies `quelle` to `ziel` through a temporary name beside it and syncs it
// before the rename, so a copy cut short never passes for `ziel`. The copy
// can be written by its owner even where the source cannot. Throws
// Fehlschlag; a half-made temporary file is removed.
void Kopiere(const std::filesystem::path& quelle, const std::filesystem::path& ziel);

// "Bestand2000.db" -> "Bestand2000.<art>-2026-12-11-095012.db", and with a
// number from 2 on "Bestand2000.<art>-2026-12-11-095012-2.db".
std::filesystem::path DatierterName(const std::filesystem::path& kopie, const char* art, int nummer = 1);

// Sets the damaged copy aside under a dated name ("<stem>.beschaedigt-<date>")
// that no file has yet and returns that name: the file keeps its bytes and a
// set-aside file of a moment before is never replaced. A set-aside file that
// is this copy already (a second name of it or a copy of its bytes, which a
// start killed while it replaced the copy left) is returned instead. The
// copy itself stays in place. Throws Fehlschlag.
std::filesystem::path SetzeBeiseite(const std::filesystem::path& kopie);

// The exclusive lock of one copy: a lock file beside it ("<copy>.sperre"),
// locked with flock, so it is released when the process ends in any way.
// Waits up to `frist` for another program that holds it.
class Sperre {
public:
    Sperre(const std::filesystem::path& kopie, std::chrono::milliseconds frist);
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    ~Sperre();

    bool Gehalten() const { return m_gehalten; }
    // Another program held it for the whole wait.
    bool Besetzt() const { return m_besetzt; }
    // Why the lock file could not be made or locked.
    const std::string& Grund() const { return m_grund; }

    // What the holder is doing, written into the lock file for a program
    // that waits in vain (Taetigkeit): "" for nothing worth telling. Taking
    // the lock clears what a holder killed before it could left there.
    void Vermerke(const std::string& taetigkeit);
    // What the program holding the lock wrote there; empty when nothing (or
    // when the file cannot be read).
    std::string Taetigkeit() const;

private:
    int m_fd = -1;
    bool m_gehalten = false;
    bool m_besetzt = false;
    std::string m_grund;
};

// Why the copy or its folder cannot be written; none when both can.
std::optional<std::error_code> NichtBeschreibbar(const std::filesystem::path& kopie);

// Removes what renewals of programs that no longer run left beside the copy:
// their temporary files, and a dated old copy ("<stem>.bis-<date>") once
// `entbehrlich` says the copy holds what it held. Files of a running program
// and set-aside damaged copies are never touched. The caller holds the lock.
void RaeumeAuf(const std::filesystem::path& kopie,
               const std::function<bool(const std::filesystem::path&)>& entbehrlich);

} // namespace zeva
