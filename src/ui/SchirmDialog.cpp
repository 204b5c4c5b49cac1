#include "ui/SchirmDialog.h"

#include "ui/Bildschirmplatz.h"

namespace zeva {

void SchirmDialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Only a real showing, not the window coming back from being minimised.
    if (!ereignis->spontaneous())
        PasseInArbeitsbereich(*this, parentWidget() ? *parentWidget() : *this);
}

} // namespace zeva
