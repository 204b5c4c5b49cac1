// Entry point of ZEVA: a file-size limit made a write error (never the end
// of the program), the Qt application, the C runtime's number format fixed
// to "C" (numbers in files never depend on it; people see German numbers
// through our own formatting), then the application object.
#include "app/Programmteile.h"
#include "platform/Dateigrund.h"
#include "shell/CZEVAApp.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    zeva::IgnoriereDateigroessensignal();
    QApplication anwendung(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    zeva::CZEVAApp zeva(QApplication::arguments());
    zeva::RegistriereProgrammteile(zeva);
    if (!zeva.InitInstance())
        return zeva.ExitCode();
    return QApplication::exec();
}
