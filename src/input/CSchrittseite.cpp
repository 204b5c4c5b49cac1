#include "input/CSchrittseite.h"

#include "shell/CMainFrame.h"
#include "ui/SteuerelementId.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zeva {

CSchrittseite::CSchrittseite(CMainFrame& rahmen) : DatenDialog(&rahmen), m_rahmen(rahmen) {}

CZEVADoc& CSchrittseite::Dokument() const
{
    return *m_rahmen.GetActiveDocument();
}

Haus& CSchrittseite::HausRef() const
{
    return m_rahmen.AktuellesHaus();
}

CSchrittseite::Uebernahme CSchrittseite::Uebernimm()
{
    const Uebernahme ergebnis = UebernimmSeite();
    if (ergebnis == Uebernahme::Uebernommen || ergebnis == Uebernahme::Bleibt)
        MerkeEingaben();
    return ergebnis;
}

void CSchrittseite::Weiter()
{
    switch (Uebernimm()) {
    case Uebernahme::Bleibt:
    case Uebernahme::Abgelehnt: return;
    case Uebernahme::Verworfen: LiesHausNeu(); break;
    case Uebernahme::Uebernommen: break;
    }
    m_rahmen.NaechsterSchritt();
}

bool CSchrittseite::UebernimmEingaben()
{
    if (Eingaben() == m_Geladen)
        return true;
    if (m_weiter != nullptr && !m_weiter->isEnabled())
        return false;
    // The page stays as it is, whatever the answer: a cancelled close
    // leaves it with the user's entries. Only when the user chose to keep
    // the house as it was does the page show the house again, as after
    // "Weiter >>"; the project then goes on as it stands.
    switch (Uebernimm()) {
    case Uebernahme::Uebernommen:
    case Uebernahme::Bleibt: return true;
    case Uebernahme::Verworfen: LiesHausNeu(); return true;
    case Uebernahme::Abgelehnt: return false;
    }
    return false;
}

QStringList CSchrittseite::Eingaben() const
{
    QStringList eingaben;
    for (const QWidget* feld : findChildren<QWidget*>()) {
        // A dialog the page has open is not the page.
        if (feld->window() != window())
            continue;
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(feld)) {
            // The step names and the push buttons hold no entry.
            if (knopf->isCheckable())
                eingaben << QString::number(knopf->isChecked());
        } else if (const auto* liste = qobject_cast<const QComboBox*>(feld)) {
            eingaben << QString::number(liste->currentIndex()) << liste->currentText();
        } else if (qobject_cast<const QLineEdit*>(feld) || qobject_cast<const QPlainTextEdit*>(feld)) {
            eingaben << FeldText(feld);
        }
    }
    return eingaben;
}

void CSchrittseite::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ereignis->modifiers() == Qt::NoModifier || ereignis->modifiers() == Qt::KeypadModifier) {
            ereignis->accept();
            OnOK();
            return;
        }
        break;
    case Qt::Key_Escape:
        ereignis->accept();
        OnCancel();
        return;
    default: break;
    }
    DatenDialog::keyPressEvent(ereignis);
}

void CSchrittseite::resizeEvent(QResizeEvent* ereignis)
{
    DatenDialog::resizeEvent(ereignis);
    HaltHoeheFuerBreite();
}

bool CSchrittseite::event(QEvent* ereignis)
{
    const bool behandelt = DatenDialog::event(ereignis);
    if (ereignis->type() == QEvent::LayoutRequest)
        HaltHoeheFuerBreite();
    return behandelt;
}

void CSchrittseite::HaltHoeheFuerBreite()
{
    // A window's layout sets its least height without regard to the width
    // (Qt's windows do not follow height for width); a wrapped note would
    // lose its last lines.
    QLayout* raster = layout();
    if (raster == nullptr || !raster->hasHeightForWidth())
        return;
    const int noetig = raster->totalMinimumHeightForWidth(width());
    if (noetig != minimumHeight())
        setMinimumHeight(noetig);
}

QLineEdit* CSchrittseite::Zahlenfeld(QWidget* eltern, int id)
{
    auto* feld = ErzeugeMitId<QLineEdit>(eltern, id);
    feld->setAlignment(Qt::AlignRight);
    feld->setMaximumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
    // Where a page is squeezed to the smallest screen, a field still shows
    // a number such as "8760,5" whole.
    feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    return feld;
}

QLabel* CSchrittseite::Feldzeile(QGridLayout* raster, int zeile, const char* text, QWidget* feld,
                                 const char* einheit)
{
    auto* l = new QLabel(QString::fromUtf8(text), feld->parentWidget());
    l->setBuddy(feld);
    raster->addWidget(l, zeile, 0);
    raster->addWidget(feld, zeile, 1);
    if (einheit == nullptr)
        return nullptr;
    auto* e = new QLabel(QString::fromUtf8(einheit), feld->parentWidget());
    raster->addWidget(e, zeile, 2);
    return e;
}

QPushButton* CSchrittseite::Knopf(const QString& text, int id)
{
    auto* knopf = ErzeugeMitId<QPushButton>(this, id);
    knopf->setText(text);
    knopf->setAutoDefault(false);
    return knopf;
}

CSchrittseite::Schrittleiste CSchrittseite::ErzeugeSchrittleiste(int weiterId, int zurueckId,
                                                                 const QString& zurueckText, int vorherId, int istId,
                                                                 int nachId)
{
    Schrittleiste leiste;
    leiste.zeile = new QHBoxLayout;
    leiste.zurueck = Knopf(zurueckText, zurueckId);
    leiste.weiter = Knopf(QStringLiteral("&Weiter >>"), weiterId);
    m_weiter = leiste.weiter;
    connect(m_weiter, &QPushButton::clicked, this, [this] { Weiter(); });
    leiste.zeile->addWidget(leiste.zurueck);
    leiste.zeile->addStretch(1);
    const struct {
        int id;
        const char* text;
        bool aktiv;
    } namen[3] = {{vorherId, "VOR", false}, {istId, "IST", true}, {nachId, "NACH", false}};
    for (const auto& n : namen) {
        QPushButton* name = Knopf(QString::fromLatin1(n.text), n.id);
        name->setFlat(true);
        name->setEnabled(n.aktiv);
        name->setFocusPolicy(Qt::NoFocus);
        name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("Projekt (1)")) + 16);
        if (n.aktiv) {
            QFont f = name->font();
            f.setBold(true);
            name->setFont(f);
        }
        leiste.zeile->addWidget(name);
    }
    leiste.zeile->addStretch(1);
    leiste.zeile->addWidget(leiste.weiter);
    return leiste;
}

} // namespace zeva
