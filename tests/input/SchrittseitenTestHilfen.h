#pragma once
// What the tests of the guided input's step pages share: the started
// program on a step page, a field's text read and typed, a picture of a
// page.
#include "DetailsTestHilfen.h"
#include "support/Ausgabedatei.h"
#include "shell/RahmenTestHilfen.h"

#include "database/CHeizkesselSpeichernDlg.h"
#include "database/Datenbankdateien.h"
#include "geometry/C3DGenerator.h"
#include "geometry/DachTestHilfen.h"
#include "input/CEinzelSeite.h"
#include "input/CHeizungEingabeDlg.h"
#include "input/CKlimaregionDlg.h"
#include "input/CProjektDlg.h"
#include "model/Eingabehilfen.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Zahlentext.h"
#include "platform/DatenAustausch.h"
#include "shell/Befehle.h"
#include "shell/Schrittplatzhalter.h"
#include "ui/MeldungsNotifier.h"
#include "views/CHoehenangabenDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <fstream>

namespace zeva::schrittseiten {

using Panel = Schrittplatzhalter::Panel;
using test::Aktiv;
using test::Eintraege;
using test::Id;
using test::Klicke;
using test::Tippe;
using test::Waehle;

const QString TextUnzulaessig = QString::fromUtf8(CEinzelSeite::TextUnzulaessig);

inline Panel PanelFuer(int phase)
{
    return Schrittplatzhalter::PanelDesSchritts(phase);
}

inline QString Feld(const QWidget* seite, int id)
{
    const QWidget* w = FindeId(seite, id);
    EXPECT_NE(w, nullptr) << id;
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->toPlainText();
    if (auto* liste = qobject_cast<const QComboBox*>(w))
        return liste->currentText();
    return w ? SteuerText(w) : QString();
}

inline void SetzeFeld(const QWidget* seite, int id, const QString& text)
{
    auto* feld = FindeId<QLineEdit>(seite, id);
    ASSERT_NE(feld, nullptr) << id;
    feld->setText(text);
}

inline void Bild(QWidget* fenster, const char* name)
{
    fenster->grab().save(test::Ausgabedatei(QStringLiteral("zeva-%1.png").arg(QString::fromLatin1(name))));
}

// The basement height typed into the heights pane, taken when the field is
// left.
inline void TippeKellerhoehe(CHoehenangabenDlg& hoehen, const QString& text)
{
    auto* keller = FindeId<QLineEdit>(&hoehen, CHoehenangabenDlg::IDC_KELLERHOEHE);
    QFocusEvent ein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(keller, &ein);
    keller->setText(text);
    QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(keller, &aus);
    QCoreApplication::processEvents();
}

// The started program on a copy of the shipped data base.
class Schrittseiten : public test::GestartetesProgramm {
protected:
    Haus& H() const { return Dok().HausRef(); }

    // The step as a move shows it; a page made before re-reads the house as
    // the frame's refresh has it do, since the tests change the house behind
    // its back.
    template <class Seite = QDialog>
    Seite* Zeige(int phase)
    {
        rahmen->VerbergeSchrittfenster();
        H().Phase = phase;
        const bool neu = rahmen->Schrittpanel(PanelFuer(phase)) == nullptr;
        rahmen->ZeigeSchritt();
        QDialog* panel = rahmen->Schrittpanel(PanelFuer(phase));
        if (!neu)
            if (auto* leser = dynamic_cast<Schrittfenster*>(panel))
                leser->LiesHausNeu();
        EXPECT_NE(panel, nullptr) << phase;
        EXPECT_FALSE(Schrittplatzhalter::IstPlatzhalter(panel)) << phase;
        auto* seite = dynamic_cast<Seite*>(panel);
        EXPECT_NE(seite, nullptr) << phase;
        return seite;
    }

    // A drawn house with its components, at the heating step's data.
    void GebautesHaus()
    {
        test::GezeichnetesHaus(H());
        MeldungsNotifier notifier;
        ASSERT_EQ(C3DGenerator(H(), notifier).Erzeuge3DFlaechen(), 1);
        H().BerechneNettoflaechen();
    }
};

// ---------------------------------------------------------------- the project page

} // namespace zeva::schrittseiten
