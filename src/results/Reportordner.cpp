#include "results/Reportordner.h"

#include <QDir>
#include <QStandardPaths>

namespace zeva {

QString ReportArbeitsordner()
{
    const QString ordner =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Report");
    // A folder that cannot be made shows when the report is written: the
    // writer then names the file and the reason.
    QDir().mkpath(ordner);
    return ordner;
}

} // namespace zeva
