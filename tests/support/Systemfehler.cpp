#include "support/Systemfehler.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zeva::test {

namespace {

thread_local bool t_aktiv = false;
thread_local Systemfehler::Aufruf t_aufruf = Systemfehler::Aufruf::Schreiben;
thread_local int t_fehlernummer = 0;
thread_local int t_ausgeloest = 0;
thread_local int t_abbruchBei = 0; // 0: no guard
thread_local int t_aufrufe = 0;

// Whether this call fails: then errno holds the number. A call that comes
// to the killing guard's count ends the process first.
bool Faellt(Systemfehler::Aufruf aufruf) noexcept
{
    if (t_abbruchBei > 0 && ++t_aufrufe == t_abbruchBei)
        ::_exit(Systemabbruch::AbbruchStatus);
    if (!t_aktiv || t_aufruf != aufruf)
        return false;
    ++t_ausgeloest;
    errno = t_fehlernummer;
    return true;
}

// A call no guard makes fail, only counted by the killing one.
void Zaehle() noexcept
{
    if (t_abbruchBei > 0 && ++t_aufrufe == t_abbruchBei)
        ::_exit(Systemabbruch::AbbruchStatus);
}

template <class F>
F Naechste(const char* name) noexcept
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

Systemfehler::Systemfehler(Aufruf aufruf, int fehlernummer)
{
    t_aufruf = aufruf;
    t_fehlernummer = fehlernummer;
    t_ausgeloest = 0;
    t_aktiv = true;
}

Systemfehler::~Systemfehler()
{
    t_aktiv = false;
}

int Systemfehler::Ausgeloest() const
{
    return t_ausgeloest;
}

Systemabbruch::Systemabbruch(int n)
{
    t_aufrufe = 0;
    t_abbruchBei = n;
}

Systemabbruch::~Systemabbruch()
{
    t_abbruchBei = 0;
}

} // namespace zeva::test

extern "C" ssize_t write(int fd, const void* puffer, size_t laenge)
{
    using zeva::test::Systemfehler;
    if (zeva::test::Faellt(Systemfehler::Aufruf::Schreiben))
        return -1;
    static const auto naechste = zeva::test::Naechste<ssize_t (*)(int, const void*, size_t)>("write");
    return naechste(fd, puffer, laenge);
}

extern "C" int mkstemp(char* muster)
{
    using zeva::test::Systemfehler;
    if (zeva::test::Faellt(Systemfehler::Aufruf::TemporaereDatei))
        return -1;
    static const auto naechste = zeva::test::Naechste<int (*)(char*)>("mkstemp");
    return naechste(muster);
}

// Those the C library declares as throwing nothing are declared so here.
extern "C" int flock(int fd, int art) noexcept
{
    using zeva::test::Systemfehler;
    if (zeva::test::Faellt(Systemfehler::Aufruf::Sperren))
        return -1;
    static const auto naechste = zeva::test::Naechste<int (*)(int, int)>("flock");
    return naechste(fd, art);
}

extern "C" int fsync(int fd)
{
    zeva::test::Zaehle();
    static const auto naechste = zeva::test::Naechste<int (*)(int)>("fsync");
    return naechste(fd);
}

extern "C" int fchmod(int fd, mode_t modus) noexcept
{
    zeva::test::Zaehle();
    static const auto naechste = zeva::test::Naechste<int (*)(int, mode_t)>("fchmod");
    return naechste(fd, modus);
}

extern "C" int rename(const char* alt, const char* neu) noexcept
{
    zeva::test::Zaehle();
    static const auto naechste = zeva::test::Naechste<int (*)(const char*, const char*)>("rename");
    return naechste(alt, neu);
}

extern "C" int unlink(const char* pfad) noexcept
{
    zeva::test::Zaehle();
    static const auto naechste = zeva::test::Naechste<int (*)(const char*)>("unlink");
    return naechste(pfad);
}
