#pragma once
// What the tests of the report share: the started program with a computed
// house and its report pane, a file of the test's own folder, and the wait
// for the report's view.
#include "shell/RahmenTestHilfen.h"
#include "support/Ausgabedatei.h"

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Notifier.h"
#include "model/PlaneID.h"
#include "model/Zahlentext.h"
#include "results/CBedarfDlg.h"
#include "results/CBedarfView.h"
#include "results/CHeizungDlg.h"
#include "results/CReportGenDlg.h"
#include "results/CReportView.h"
#include "results/CReportXml.h"
#include "results/CSanDetail.h"
#include "results/Druckpruefung.h"
#include "results/Ergebnisseiten.h"
#include "results/InstalliereReport.h"
#include "results/ReportTestHilfen.h"
#include "results/Reportordner.h"
#include "results/Sanierungsdetails.h"
#include "results/Schriftgroesse.h"
#include "results/Seitenumbruch.h"
#include "shell/Befehle.h"
#include "ui/CWertButton.h"
#include "ui/SteuerelementId.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace zeva::report {

using test::LiesDatei;
using test::SchreibeDatei;

inline QString Ausgabe(const QString& name)
{
    return test::Ausgabedatei(name);
}

using test::Foto;

inline void Warte()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The house of the writer's tests in the started program, at the end of
// the input, with the report working in a copy of the shipped files.
class Report : public test::GestartetesProgramm {
protected:
    void SetUp() override
    {
        test::GestartetesProgramm::SetUp();
        if (HasFatalFailure())
            return;
        test::ReportTestHaus(H(), rahmen->Optionen());
        HausAnbindung::SetzePhase(H(), 19);
        rahmen->AktualisiereSeiten();
        Installiere();
    }

    void Installiere() { InstalliereReportIn(*rahmen, QString::fromStdString(ordner.Pfad().string())); }

    Haus& H() const { return Dok().HausRef(); }
    CReportGenDlg* Pane() const { return dynamic_cast<CReportGenDlg*>(rahmen->ReportGenerator()); }
    CReportView* Ansicht() const { return dynamic_cast<CReportView*>(rahmen->ReportAnsicht()); }
    CBedarfDlg* Bedarf() const { return dynamic_cast<CBedarfDlg*>(rahmen->Bedarfsfenster()); }

    // "&Report" of the heat-demand pane for state n.
    void ReportFuer(int n)
    {
        rahmen->ZeigeBedarf(n);
        FindeDirektId<QPushButton>(Bedarf(), 1121)->click();
        Warte();
    }
    QString Seite() const { return Ansicht() ? Ansicht()->Html() : QString(); }

    // The report of state 1 with the second preset, which shows every
    // section, built afresh.
    void VollerReport()
    {
        rahmen->Reportansicht(1);
        Warte();
        QComboBox* combo = Pane()->Voreinstellungen();
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        Pane()->OnAktualisieren();
        Warte();
    }

    test::ReportOrdnerKopie ordner;
};

} // namespace zeva::report
