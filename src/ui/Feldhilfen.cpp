/*
 * Thin helpers between widgets and model values: numbers are read through the text form of
 * model/Zahlentext, fuel lists come from Brennstoffnamen, and visibility and read-only state are
 * set directly on the widget.
 */
#include "ui/Feldhilfen.h"

#include "model/DHeizung.h"
#include "model/Zahlentext.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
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
    // The attribute is set before setVisible so the showing itself does not activate the window;
    // hiding leaves the attribute set.
    if (show)
        w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setVisible(show);
    w->setEnabled(show);
}

QStringList Brennstoffliste(int anzahl)
{
    QStringList liste;
    // Stops at AnzahlBrennstoffe, so a larger anzahl yields only the known fuels, and zero or a
    // negative one yields an empty list.
    for (int i = 0; i < anzahl && i < AnzahlBrennstoffe; ++i)
        liste << QString::fromUtf8(Brennstoffnamen()[static_cast<std::size_t>(i)]);
    return liste;
}

void SetzeNurLesen(QLineEdit* feld, bool nurLesen)
{
    if (feld == nullptr)
        return;
    feld->setReadOnly(nurLesen);
    if (nurLesen && feld->hasFocus())
        feld->clearFocus();
    feld->setFocusPolicy(nurLesen ? Qt::NoFocus : Qt::StrongFocus);
    // The colours come from the application palette rather than the field's own, so switching back
    // and forth always restores the original Base colour.
    const QPalette programm = QApplication::palette(feld);
    QPalette farben = feld->palette();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        farben.setColor(gruppe, QPalette::Base,
                        programm.color(gruppe, nurLesen ? QPalette::Window : QPalette::Base));
    feld->setPalette(farben);
}

} // namespace zeva
