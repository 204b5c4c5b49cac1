/*
 * Turns a std::error_code into a short German phrase for the user, falling back to the error
 * number, and sets SIGXFSZ to be ignored.
 */
#include "platform/Dateigrund.h"

#include <cerrno>
#include <csignal>

namespace zeva {

std::string DateiGrund(const std::error_code& ec)
{
    // Only codes of the generic and system categories are compared with errno values. Codes of any
    // other category go straight to the numbered message.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category()) {
        switch (ec.value()) {
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case EROFS:
            return "das Laufwerk ist schreibgeschützt";
        case ENOSPC:
        case EDQUOT:
            return "der Datenträger ist voll";
        case ENOENT:
            return "die Datei oder der Ordner fehlt";
        case ELOOP:
            return "zu viele Verknüpfungen hintereinander";
        case ENOTDIR:
            return "ein Teil des Pfades ist kein Ordner";
        case EISDIR:
            return "an der Stelle der Datei liegt ein Ordner";
        case EINVAL:
            return "das Dateisystem lehnt den Vorgang ab";
        case EEXIST:
            return "die Datei gibt es schon";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers";
        case EFBIG:
            // A file system's largest file or the size limit of the process.
            return "die Datei wird größer, als das System erlaubt";
        case ENAMETOOLONG:
            return "der Pfad ist zu lang";
        case EMFILE:
        case ENFILE:
            return "zu viele offene Dateien";
        case ENOMEM:
            return "nicht genügend Arbeitsspeicher";
        case EBUSY:
        case ETXTBSY:
            return "die Datei wird gerade benutzt";
        default:
            break;
        }
    }
    // The fallback for unlisted codes and foreign categories: value 5 of another category gives
    // "Fehler des Dateisystems Nr. 5".
    return "Fehler des Dateisystems Nr. " + std::to_string(ec.value());
}

void IgnoriereDateigroessensignal()
{
    // The setting applies to the whole process. The previous handler returned by std::signal is
    // discarded, so it is not restored afterwards.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace zeva
