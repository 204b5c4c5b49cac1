#pragma once
// A folder nobody may write while it lives, root included: for root the
// immutable attribute (no file can be made in it), for everyone else the
// permissions. Where neither can be set, Grund() says why, so the test can
// skip with the reason.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace zeva::test {

class UnbeschreibbarerOrdner {
public:
    explicit UnbeschreibbarerOrdner(std::filesystem::path ordner) : m_ordner(std::move(ordner))
    {
        if (::geteuid() != 0) {
            std::filesystem::permissions(m_ordner, std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
            m_gesetzt = true;
            return;
        }
        m_gesetzt = Immutable(true, &m_grund);
    }
    ~UnbeschreibbarerOrdner()
    {
        if (!m_gesetzt)
            return;
        if (::geteuid() != 0)
            std::filesystem::permissions(m_ordner, std::filesystem::perms::owner_all);
        else
            Immutable(false, nullptr);
    }
    UnbeschreibbarerOrdner(const UnbeschreibbarerOrdner&) = delete;
    UnbeschreibbarerOrdner& operator=(const UnbeschreibbarerOrdner&) = delete;

    bool Gesetzt() const { return m_gesetzt; }
    const std::string& Grund() const { return m_grund; }

private:
    bool Immutable(bool an, std::string* grund) const
    {
        const int fd = ::open(m_ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!ok && grund != nullptr)
            *grund = std::string("the immutable attribute cannot be set: ") + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return ok;
    }

    std::filesystem::path m_ordner;
    bool m_gesetzt = false;
    std::string m_grund;
};

} // namespace zeva::test
