#pragma once
// The picture of a project: a JPEG of the 3D view beside the project's file,
// named after the file with its last four characters (the extension ".vza")
// taken off, so "/Projekte/Haus1.vza" gives "/Projekte/Haus1.jpg". A project
// without a file has no picture yet: the first save writes it beside the
// file it creates, and nothing is ever written in the folder the program was
// started in.
#include <QString>

namespace zeva {

// The folder of `projekt` + "/" + its file name without the last 4
// characters + ".jpg"; empty for an empty path.
QString ProjektBild(const QString& projekt);

} // namespace zeva
