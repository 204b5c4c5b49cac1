#include "ui/Feldhilfen.h"

#include "model/DHeizung.h"
#include "model/Zahlentext.h"

#include <QLineEdit>
#include <QWidget>

namespace zeva {

bool LeseZahl(const QLineEdit* feld, double& value)
{
    if (feld == nullptr) {
        value = 0;
        return false;
    }
    return LeseZahl(feld->text().toStdString(), value);
}

void ZeigeAktiv(QWidget* w, bool show)
{
    if (w == nullptr)
        return;
    if (show)
        w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setVisible(show);
    w->setEnabled(show);
}

QStringList Brennstoffliste(int anzahl)
{
    QStringList liste;
    for (int i = 0; i < anzahl && i < AnzahlBrennstoffe; ++i)
        liste << QString::fromUtf8(Brennstoffnamen()[static_cast<std::size_t>(i)]);
    return liste;
}

} // namespace zeva
