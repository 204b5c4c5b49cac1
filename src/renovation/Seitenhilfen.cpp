/*
 * Helpers that build and drive the measure pages of the variant dialog: the six-column component
 * list, the number fields, the own-measure box and the page layout. ErzeugeBauteilliste sets the
 * list's column widths once and adds their sum to the size it asks for; its position column then
 * widens whenever rows are added or changed. SetzeMassnahmenfelder and WechsleEigeneMassnahme
 * switch the same fields between showing the current row's measure and taking the user's own.
 * FuelleBauteilliste rebuilds the rows through a per-row callback without emitting the list's
 * signals.
 */
#include "renovation/Seitenhilfen.h"

#include "ui/Feldhilfen.h"
#include "ui/SteuerelementId.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

namespace zeva {

namespace {

// A component list that asks for the width of all its columns and makes do
// with less on a small screen, where it scrolls sideways.
class Bauteilliste final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Set once by ErzeugeBauteilliste to the sum of the column widths plus the frame; sizeHint
    // asks for this full width.
    void SetzeBreite(int breite) { m_breite = breite; }
    QSize sizeHint() const override { return {m_breite, QTreeWidget::sizeHint().height()}; }
    QSize minimumSizeHint() const override
    {
        // A list whose full width is below MindestBreite asks for no more than that width as its
        // minimum.
        return {std::min(m_breite, MindestBreite), QTreeWidget::minimumSizeHint().height()};
    }

private:
    // Number, position and the start of the name and the measure.
    static constexpr int MindestBreite = 360;
    int m_breite = 0;
};

} // namespace

QTreeWidget* ErzeugeBauteilliste(QWidget* eltern, int id, const QString& uWert)
{
    auto* liste = new Bauteilliste(eltern);
    SetzeId(liste, id);
    liste->setColumnCount(6);
    liste->setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Position"), QStringLiteral("Bezeichnung"),
                            QStringLiteral("Sanierungsmaßnahme"), uWert, QStringLiteral("Kosten (EUR)")});
    // The U column as wide as its header needs.
    const int breiten[] = {40, 95, 150, 200,
                           std::max(120, liste->header()->fontMetrics().horizontalAdvance(uWert) + 16), 120};
    for (int s = 0; s < 6; ++s)
        liste->setColumnWidth(s, breiten[s]);
    // Every column visible at once where the screen allows.
    int breite = 2 * liste->frameWidth() + 4;
    // With the default widths and a 120-pixel U column the columns sum to 725, so a frame of 1
    // gives 2 + 4 + 725 = 731.
    for (const int b : breiten)
        breite += b;
    liste->SetzeBreite(breite);
    liste->header()->setSectionsClickable(false);
    liste->setRootIsDecorated(false);
    liste->setAllColumnsShowFocus(true);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setTextElideMode(Qt::ElideNone);
    liste->setMinimumHeight(140);
    // A position is read whole or not at all ("Wa-01-00-42-0(12)"): its
    // column grows with the longest one the rows show.
    const auto passePositionAn = [liste] {
        // The width before the resize is kept, because resizeColumnToContents can also shrink the
        // column; the column therefore never narrows below its set width.
        const int breite = liste->columnWidth(1);
        liste->resizeColumnToContents(1);
        if (liste->columnWidth(1) < breite)
            liste->setColumnWidth(1, breite);
    };
    QObject::connect(liste->model(), &QAbstractItemModel::rowsInserted, liste, passePositionAn);
    QObject::connect(liste->model(), &QAbstractItemModel::dataChanged, liste, passePositionAn);
    return liste;
}

std::vector<int> AusgewaehlteZeilen(const QTreeWidget* liste)
{
    std::vector<int> zeilen;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            zeilen.push_back(i);
    return zeilen;
}

QLineEdit* Massnahmenfeld(QWidget* eltern, int id)
{
    auto* feld = new QLineEdit(eltern);
    SetzeId(feld, id);
    feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("0000000,000")));
    return feld;
}

QCheckBox* EigeneMassnahmeSchalter(QWidget* gruppe)
{
    auto* schalter = new QCheckBox(QString::fromUtf8(EigeneMassnahmeText), gruppe);
    schalter->setObjectName(QStringLiteral("EigeneMassnahme"));
    return schalter;
}

// An edit field is read-only unless the user's own measure is being entered, and it is enabled
// when the measure is the user's own or the component can be renovated; any other widget is
// enabled only for the user's own measure.
void SetzeMassnahmenfelder(std::initializer_list<QWidget*> felder, bool eigene, bool sanierbar)
{
    for (QWidget* feld : felder) {
        if (auto* zeile = qobject_cast<QLineEdit*>(feld)) {
            SetzeNurLesen(zeile, !eigene);
            zeile->setEnabled(eigene || sanierbar);
        } else {
            feld->setEnabled(eigene);
        }
    }
}

void WechsleEigeneMassnahme(QGroupBox* gruppe, bool eigene, int zeilen, QWidget* erstesFeld,
                            const std::function<void(bool)>& felderAktiv, const std::function<void()>& zeigeZeile)
{
    if (!eigene) {
        // Only a page without rows gets its title back and its fields enabled here; zeigeZeile
        // runs in both cases.
        if (zeilen == 0) {
            gruppe->setTitle(QStringLiteral("Sanierungsmaßnahme"));
            felderAktiv(true);
        }
        zeigeZeile();
        return;
    }
    gruppe->setTitle(QString::fromUtf8(EigeneMassnahmeTitel));
    felderAktiv(true);
    erstesFeld->setFocus(Qt::OtherFocusReason);
}

QPushButton* Loeschknopf(QWidget* seite, QBoxLayout* knoepfe)
{
    auto* knopf = new QPushButton(QStringLiteral("Löschen"), seite);
    SetzeId(knopf, 1030);
    knoepfe->addStretch();
    knoepfe->addWidget(knopf);
    return knopf;
}

void OrdneMassnahmenseiteAn(QWidget* seite, QTreeWidget* liste, QWidget* felder, QBoxLayout* knoepfe)
{
    auto* haupt = new QVBoxLayout(seite);
    // Stretch factor 1 gives the list all spare height, so the fields and the buttons keep their
    // natural size.
    haupt->addWidget(liste, 1);
    haupt->addWidget(felder);
    haupt->addLayout(knoepfe);
}

bool FuelleBauteilliste(QTreeWidget* liste, int anzahl, int aktuell, const std::function<void(int)>& zeige)
{
    // The list emits no signals until this blocker leaves scope, so handlers of the current-row
    // change do not run for the clear, the refill or the final setCurrentItem.
    const QSignalBlocker sperre(liste);
    liste->clear();
    for (int i = 0; i < anzahl; ++i) {
        liste->addTopLevelItem(new QTreeWidgetItem);
        zeige(i);
    }
    if (anzahl <= 0)
        return false;
    // A current row past the end is clamped to the last one: aktuell 5 with anzahl 3 selects row
    // 2.
    liste->setCurrentItem(liste->topLevelItem(std::min(aktuell, anzahl - 1)));
    return true;
}

} // namespace zeva
