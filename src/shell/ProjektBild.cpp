#include "shell/ProjektBild.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zeva {

QString ProjektBild(const QString& projekt)
{
    if (projekt.isEmpty())
        return {};
    const QFileInfo info(projekt);
    const QString name = info.fileName();
    return info.dir().filePath(name.left(std::max<qsizetype>(0, name.size() - 4)) + QStringLiteral(".jpg"));
}

} // namespace zeva
