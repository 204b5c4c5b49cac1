/*
 * Starts the application. InitInstance checks the command line, loads the Qt translation, creates
 * the message notifier, the recent-files list and the main frame, then routes the frame's file,
 * about and print-setup commands back to this object. The constructor stores the one instance
 * pointer and the destructor clears it only if it still points here; Instanz reads it. A file
 * named on the command line waits in m_strDatei until the frame calls VerarbeiteBefehlszeile. When
 * start-up stops early, m_nExitCode holds 0 for help or version, 2 for bad arguments and 1 for a
 * failed resolution check.
 */
#include "shell/CZEVAApp.h"

#include "model/CXmlArchive.h"
#include "platform/Meldung.h"
#include "platform/QtUebersetzung.h"
#include "shell/Befehle.h"
#include "shell/CInfoDlg.h"
#include "shell/CMainFrame.h"
#include "shell/Dateiauswahl.h"
#include "shell/Druckauswahl.h"
#include "shell/LetzteDateien.h"
#include "ui/MeldungsNotifier.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

namespace zeva {

namespace {

// The pointer lives in a function-local static returned by reference, so the constructor and
// destructor can write it; it starts null, and Instanz returns null before any object exists.
CZEVAApp*& InstanzZeiger()
{
    static CZEVAApp* instanz = nullptr;
    return instanz;
}

} // namespace

// Built once, on the first call, from the executable's folder: with the program in folder P the
// result is P/Report.
const QString& ReportOrdner()
{
    static const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/Report");
    return ordner;
}

CZEVAApp::CZEVAApp(QStringList argumente, QObject* parent) : QObject(parent), m_argumente(std::move(argumente))
{
    InstanzZeiger() = this;
}

CZEVAApp::~CZEVAApp()
{
    // The frame goes before the instance pointer is cleared, so code run while the frame closes
    // can still reach this object through Instanz.
    m_pRahmen.reset();
    // Cleared only while it still points here, so destroying an older object leaves a newer one
    // registered.
    if (InstanzZeiger() == this)
        InstanzZeiger() = nullptr;
}

CZEVAApp* CZEVAApp::Instanz()
{
    return InstanzZeiger();
}

Notifier& CZEVAApp::ModellNotifier() const
{
    // Valid only after InitInstance has created the notifier.
    return *m_pNotifier;
}

bool CZEVAApp::GrosseSchriftarten()
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return false;
    // Effective density is logical DPI times pixel ratio: 96 at ratio 1.25 gives 120, above 110,
    // so the large-font hint is shown.
    return schirm->logicalDotsPerInch() * schirm->devicePixelRatio() > 110.0;
}

bool CZEVAApp::PruefeBefehlszeile()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vyk-ZEVA: Energieberatung für bestehende Wohngebäude"));
    const QCommandLineOption hilfe = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("datei"), QStringLiteral("Das Projekt, das geöffnet wird (.vza, .zva)."),
                                 QStringLiteral("[datei]"));
    // Parses without exiting, so every outcome reaches the caller through the return value and
    // m_nExitCode.
    if (!parser.parse(m_argumente)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        m_nExitCode = 2;
        return false;
    }
    if (parser.isSet(hilfe)) {
        std::fprintf(stdout, "%s", qPrintable(parser.helpText()));
        m_nExitCode = 0;
        return false;
    }
    if (parser.isSet(version)) {
        std::fprintf(stdout, "Vyk-ZEVA 1.3\n");
        m_nExitCode = 0;
        return false;
    }
    const QStringList dateien = parser.positionalArguments();
    // At most one project: two file arguments give exit code 2, while none leaves m_strDatei null,
    // which VerarbeiteBefehlszeile treats as nothing to open.
    if (dateien.size() > 1) {
        std::fprintf(stderr, "Es kann nur ein Projekt geöffnet werden.\n");
        m_nExitCode = 2;
        return false;
    }
    m_strDatei = dateien.isEmpty() ? QString() : dateien.constFirst();
    return true;
}

bool CZEVAApp::InitInstance()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Profilschluessel));
    QCoreApplication::setApplicationName(QString::fromLatin1(Anwendungsname));
    QGuiApplication::setDesktopFileName(QStringLiteral("zeva"));
    // Help, version or bad arguments end start-up here, before the notifier or any window exists.
    if (!PruefeBefehlszeile())
        return false;

    LadeQtUebersetzung(*QCoreApplication::instance());
    m_pNotifier = std::make_unique<MeldungsNotifier>();

    if (GrosseSchriftarten())
        Meldung::Hinweis(QString::fromUtf8(TextGrosseSchriften), Meldung::Symbol::Keins);

    m_pLetzteDateien = std::make_unique<LetzteDateien>();
    // Runs once the recent list is loaded and before any project opens, because it scans the
    // folders of those paths and of the command-line file.
    RaeumeZwischendateienAuf();

    m_pRahmen = std::make_unique<CMainFrame>();
    CMainFrame* rahmen = m_pRahmen.get();
    rahmen->SetzeLetzteDateien([this] { return m_pLetzteDateien->Pfade(); });
    rahmen->SetzeBefehlszeile([this] { return VerarbeiteBefehlszeile(); });
    rahmen->SetzeDateiOeffner([this](const QString& pfad) { return OpenDocumentFile(pfad); });
    rahmen->SetzeBefehl(ID_FILE_OPEN, [this] { OnFileOpen(); });
    rahmen->SetzeBefehl(ID_APP_ABOUT, [this] { OnAppAbout(); });
    rahmen->SetzeBefehl(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    // Each registered program part gets the frame after the built-in commands have been set.
    for (const Programmteil& teil : m_Programmteile)
        teil(*rahmen);
    connect(rahmen, &CMainFrame::letzteDateiFehlgeschlagen, this, [this](const QString& pfad) {
        m_pLetzteDateien->Entfernen(pfad);
        m_pRahmen->AktualisiereLetzteDateienMenue();
    });
    // Each path the document takes on is added to the recent list and the menu is rebuilt; a
    // recent file that failed to open is removed the same way above.
    connect(rahmen->GetActiveDocument(), &CZEVADoc::pfadGesetzt, this, [this](const QString& pfad) {
        m_pLetzteDateien->Hinzufuegen(pfad);
        m_pRahmen->AktualisiereLetzteDateienMenue();
    });

    // A new untitled project, shown in the frame.
    rahmen->GetActiveDocument()->OnNewDocument();
    rahmen->show();
    rahmen->setAcceptDrops(true);

    // A failed check ends start-up with exit code 1 after the frame has already been shown.
    if (!rahmen->PruefeAufloesung()) {
        m_nExitCode = 1;
        return false;
    }

    rahmen->Startseite(true);
    return true;
}

void CZEVAApp::RaeumeZwischendateienAuf() const
{
    // A save killed on the way leaves its temporary file beside the project;
    // the folders the user works in are those of his recent projects and
    // the one he opens now.
    QStringList ordner;
    QStringList projekte = m_pLetzteDateien->Pfade();
    if (!m_strDatei.isEmpty())
        projekte.append(m_strDatei);
    // Folders are collected without duplicates, so two projects in folder A lead to one cleanup of
    // A.
    for (const QString& pfad : std::as_const(projekte)) {
        const QString o = QFileInfo(pfad).absolutePath();
        if (!ordner.contains(o))
            ordner.append(o);
    }
    for (const QString& o : std::as_const(ordner))
        EntferneResteAbgebrochenerSpeicherungen(std::filesystem::path(o.toStdU16String()));
}

bool CZEVAApp::VerarbeiteBefehlszeile()
{
    if (m_strDatei.isEmpty())
        return true;
    // The name is cleared before opening, so a later call opens nothing even when this open fails.
    const QString datei = QFileInfo(m_strDatei).absoluteFilePath();
    m_strDatei.clear();
    return OpenDocumentFile(datei);
}

bool CZEVAApp::OpenDocumentFile(const QString& pfad)
{
    // A relative path is made absolute against the current working directory before the document
    // opens it.
    return m_pRahmen->GetActiveDocument()->OeffneDatei(QFileInfo(pfad).absoluteFilePath());
}

void CZEVAApp::OnFileOpen()
{
    m_pRahmen->VerlasseStartseite();
    const QString pfad = Dateiauswahl::Oeffnen(m_pRahmen.get(), Dateiauswahl::OeffnenFilter(),
                                               m_pRahmen->GetActiveDocument()->GetPathName());
    // Cancelled in the file dialog or at the save question: the project
    // stays, and so does its page.
    if (pfad.isEmpty() || !OpenDocumentFile(pfad))
        m_pRahmen->ZeigeStartansichtWieder();
}

void CZEVAApp::OnAppAbout()
{
    CInfoDlg dialog(m_pRahmen->Version(), m_pRahmen.get());
    dialog.exec();
}

void CZEVAApp::OnFilePrintSetup()
{
    Druckauswahl::Seiteneinrichtung(m_pRahmen.get());
}

} // namespace zeva
