#pragma once
// Fault injection for the tests of saving where no file system can be made
// to fail without administrator rights: while a guard lives, the calls of
// one system function on its thread fail with the error number given, as on
// a full disk (write: ENOSPC), a drive mounted read-only (mkstemp: EROFS) or
// a network drive without locks (flock: ENOLCK). Linking this file puts its
// write, mkstemp, flock, fsync, fchmod, rename and unlink before the C
// library's (they forward to the next definition, the sanitizers' or the C
// library's, when no guard lives or on other threads).
namespace zeva::test {

class Systemfehler {
public:
    enum class Aufruf { Schreiben, TemporaereDatei, Sperren };

    Systemfehler(Aufruf aufruf, int fehlernummer);
    ~Systemfehler();
    Systemfehler(const Systemfehler&) = delete;
    Systemfehler& operator=(const Systemfehler&) = delete;

    // How many calls failed so far.
    int Ausgeloest() const;
};

// A process killed in the middle of a save: while the guard lives, the n-th
// call (from 1) of those functions on its thread ends the process with
// _exit(AbbruchStatus) before it runs. For a child process only.
class Systemabbruch {
public:
    static constexpr int AbbruchStatus = 86;

    explicit Systemabbruch(int n);
    ~Systemabbruch();
    Systemabbruch(const Systemabbruch&) = delete;
    Systemabbruch& operator=(const Systemabbruch&) = delete;
};

} // namespace zeva::test
