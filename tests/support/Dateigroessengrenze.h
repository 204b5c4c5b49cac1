#pragma once
// Writes fail as on a full disk, for every user including root: while the
// guard lives, the file size limit of the process is lowered to the bytes
// given (a write beyond fails with EFBIG). The signal the kernel sends for
// such a write keeps its default, which ends the process, as in a program
// started under a limit: the code under test must cope with it itself.
#include <sys/resource.h>

#include <csignal>

namespace zeva::test {

class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_vorher);
        m_signal = std::signal(SIGXFSZ, SIG_DFL);
        rlimit klein = m_vorher;
        klein.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &klein);
    }
    ~Dateigroessengrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

private:
    rlimit m_vorher{};
    void (*m_signal)(int) = nullptr;
};

} // namespace zeva::test
