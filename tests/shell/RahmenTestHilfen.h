#pragma once
// A started program inside the test process: the application object after
// its start-up, with every message box and file dialog scripted.
#include "ShellTestHilfen.h"

#include "app/Programmteile.h"
#include "database/Datenbankdateien.h"
#include "model/Klimadaten.h"
#include "platform/SkriptMeldungen.h"
#include "shell/CMainFrame.h"
#include "shell/CZEVAApp.h"
#include "shell/CZEVADoc.h"
#include "shell/CZEVAView.h"
#include "shell/Druckauswahl.h"
#include "ui/CHideBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QLabel>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace zeva::test {

// Runs `was` on the next modal dialog as soon as it is open (a modal exec
// would otherwise wait for a user).
inline void BeiModalemDialog(std::function<void(QDialog*)> was)
{
    auto* zeit = new QTimer;
    zeit->setInterval(10);
    QObject::connect(zeit, &QTimer::timeout, [zeit, was] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            zeit->stop();
            zeit->deleteLater();
            was(dialog);
        }
    });
    zeit->start();
}

// Runs `was` on the next modal dialog that opens while the object lives;
// a dialog that never opens (a check refused before it) leaves nothing
// behind to act on a later one.
class ImNaechstenDialog {
public:
    explicit ImNaechstenDialog(std::function<void(QDialog*)> was) : m_was(std::move(was))
    {
        m_zeit.setInterval(10);
        QObject::connect(&m_zeit, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                m_zeit.stop();
                m_gekommen = true;
                m_was(dialog);
            }
        });
        m_zeit.start();
    }
    ImNaechstenDialog(const ImNaechstenDialog&) = delete;
    ImNaechstenDialog& operator=(const ImNaechstenDialog&) = delete;
    bool Gekommen() const { return m_gekommen; }

private:
    std::function<void(QDialog*)> m_was;
    QTimer m_zeit;
    bool m_gekommen = false;
};

// Whether a label shows its whole text in its window: a label that wraps is
// as high as its text needs at its width, one that does not is as wide as
// its text, and it lies within the window.
inline ::testing::AssertionResult LiestSichGanz(const QLabel* label, const QWidget* fenster)
{
    // What the user sees is the settled layout: a label that wraps learns
    // its width in one pass and asks for its height in the next, which one
    // round of events does not always reach. Rounds until the label keeps
    // its place, counted, not timed.
    QRect vorher;
    for (int runde = 0; runde < 20; ++runde) {
        QApplication::processEvents();
        const QRect jetzt(label->mapTo(fenster, QPoint(0, 0)), label->size());
        if (runde > 1 && jetzt == vorher)
            break;
        vorher = jetzt;
    }
    const QString text = label->text();
    if (label->wordWrap() && label->height() < label->heightForWidth(label->width()))
        return ::testing::AssertionFailure() << text.toStdString() << ": " << label->height() << " px high, needs "
                                             << label->heightForWidth(label->width());
    if (!label->wordWrap() && label->width() < label->sizeHint().width())
        return ::testing::AssertionFailure() << text.toStdString() << ": " << label->width() << " px wide, needs "
                                             << label->sizeHint().width();
    const QRect r(label->mapTo(fenster, QPoint(0, 0)), label->size());
    if (!fenster->rect().contains(r))
        return ::testing::AssertionFailure() << text.toStdString() << ": outside its window at " << r.x() << ","
                                             << r.y() << " " << r.width() << "x" << r.height();
    return ::testing::AssertionSuccess();
}

// The Alt key each control the user sees in `fenster` answers, with the
// texts that use it: buttons, labels that lead to a field, group boxes,
// tabs, the menus and the links of the page the main pane shows (the letter
// a link underlines, else its key). A control on a tab page not shown, or
// hidden, answers none.
inline std::map<QChar, QStringList> Kuerzel(const QWidget* fenster)
{
    std::map<QChar, QStringList> tasten;
    const auto nimm = [&](const QString& text) {
        const QKeySequence taste = QKeySequence::mnemonic(text);
        if (taste.isEmpty())
            return;
        const QString name = taste.toString(QKeySequence::PortableText);
        tasten[name.back().toUpper()] << QString(text).remove(QLatin1Char('&'));
    };
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
            nimm(knopf->text());
        else if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            nimm(label->text());
        else if (const auto* gruppe = qobject_cast<const QGroupBox*>(w))
            nimm(gruppe->title());
        else if (const auto* reiter = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < reiter->count(); ++i)
                nimm(reiter->tabText(i));
    }
    for (const CZEVAView* seite : fenster->findChildren<CZEVAView*>())
        if (seite->isVisibleTo(fenster))
            for (const Seitentaste& t : seite->Zugriffstasten())
                tasten[t.unterstrichen.isNull() ? t.taste : t.unterstrichen.toUpper()] << t.text;
    if (const auto* hauptfenster = qobject_cast<const QMainWindow*>(fenster); hauptfenster && hauptfenster->menuBar())
        for (const QAction* menue : hauptfenster->menuBar()->actions())
            nimm(menue->text());
    return tasten;
}

inline ::testing::AssertionResult JedeTasteEinmal(const QWidget* fenster)
{
    QStringList doppelt;
    for (const auto& [taste, texte] : Kuerzel(fenster))
        if (texte.size() > 1)
            doppelt << QStringLiteral("Alt+%1: %2").arg(taste).arg(texte.join(QStringLiteral(", ")));
    if (doppelt.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << doppelt.join(QStringLiteral("; ")).toStdString();
}

// The user drags the frame to `groesse`; what follows is read once its
// layout has settled (rounds of events, counted, not timed).
inline void ZieheRahmenAuf(CMainFrame& rahmen, QSize groesse)
{
    rahmen.resize(groesse);
    QList<QRect> vorher;
    for (int runde = 0; runde < 20; ++runde) {
        QApplication::processEvents();
        const QList<QRect> jetzt{rahmen.LinkerBalken()->geometry(), rahmen.RechterBalken()->geometry(),
                                 rahmen.centralWidget()->geometry()};
        if (runde > 1 && jetzt == vorher)
            break;
        vorher = jetzt;
    }
}

// The width and mode of both bars of a frame made at some width.
struct Balkenmass {
    int breite;
    int stil;
};

// Whether both bars have `mass` (a collapsed bar is left aside) and the view
// area lies between them at least `mindestens` pixels wide, filled by the
// view in front.
inline ::testing::AssertionResult HatBalken(const CMainFrame& rahmen, Balkenmass mass, int mindestens)
{
    const QString wo = QStringLiteral("%1 × %2: ").arg(rahmen.width()).arg(rahmen.height());
    const CHideBar* links = rahmen.LinkerBalken();
    const CHideBar* rechts = rahmen.RechterBalken();
    for (const CHideBar* balken : {links, rechts}) {
        const QString name = wo + (balken == links ? QStringLiteral("left bar ") : QStringLiteral("right bar "));
        if (!balken->IstVersteckt() && balken->width() != mass.breite)
            return ::testing::AssertionFailure() << name.toStdString() << balken->width() << " px, not "
                                                 << mass.breite;
        if (balken->BalkenStil() != mass.stil)
            return ::testing::AssertionFailure() << name.toStdString() << "style " << balken->BalkenStil()
                                                 << ", not " << mass.stil;
        const bool rollt = balken->Rollbalken() != nullptr && balken->Rollbalken()->isVisible();
        if (!balken->IstVersteckt() && rollt != (mass.stil == CSizingControlBar::SB_ROLLEN))
            return ::testing::AssertionFailure() << name.toStdString() << (rollt ? "scrolls" : "does not scroll");
    }
    const QRect mitte = rahmen.centralWidget()->geometry();
    if (mitte.width() < mindestens)
        return ::testing::AssertionFailure() << wo.toStdString() << "the view area is " << mitte.width()
                                             << " px wide, less than " << mindestens;
    if (mitte.left() <= links->geometry().right() || mitte.right() >= rechts->geometry().left())
        return ::testing::AssertionFailure() << wo.toStdString() << "the view area is not between the bars";
    const QWidget* vorne = rahmen.AktiveAnsicht();
    if (vorne == nullptr || !vorne->isVisible() || vorne->size() != mitte.size())
        return ::testing::AssertionFailure() << wo.toStdString() << "the view in front does not fill the view area";
    return ::testing::AssertionSuccess();
}

// Whether every line of the page that wraps ends between two words: a page
// squeezed too narrow breaks its words letter by letter.
inline ::testing::AssertionResult BrichtKeinWort(QTextDocument& seite)
{
    seite.documentLayout()->documentSize(); // the whole page laid out
    for (QTextBlock block = seite.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* zeilen = block.layout();
        const QString text = block.text();
        for (int i = 0; zeilen != nullptr && i + 1 < zeilen->lineCount(); ++i) {
            const int ende = zeilen->lineAt(i).textStart() + zeilen->lineAt(i).textLength();
            if (ende > 0 && ende < text.size() && text[ende - 1].isLetterOrNumber() && text[ende].isLetterOrNumber())
                return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" breaks after \""
                                                     << text.left(ende).toStdString() << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

// Clicks the start page's link whose text starts with `text`.
inline void KlickeLink(CMainFrame& rahmen, const QString& text)
{
    CZEVAView* ansicht = rahmen.Startansicht();
    QTextCursor cursor = ansicht->document()->find(text, 0, QTextDocument::FindCaseSensitively);
    ASSERT_FALSE(cursor.isNull()) << text.toStdString();
    cursor.setPosition(cursor.selectionStart() + 1);
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->cursorRect(cursor).center());
    QCoreApplication::processEvents();
}

// What the status bar shows, as the user reads it: a temporary message
// hides the bar's own labels while it stands.
inline QString GezeigterStatus(CMainFrame& rahmen)
{
    QStatusBar* leiste = rahmen.statusBar();
    if (!leiste->currentMessage().isEmpty())
        return leiste->currentMessage();
    QStringList texte;
    for (const QLabel* text : leiste->findChildren<QLabel*>())
        if (text->isVisible())
            texte << text->text();
    return texte.join(QLatin1Char(' '));
}

// The mouse over the start page's link whose text starts with `text`: the
// view names the link under that spot as the browser does on a move.
inline void BeruehreLink(CMainFrame& rahmen, const QString& text)
{
    CZEVAView* ansicht = rahmen.Startansicht();
    QTextCursor cursor = ansicht->document()->find(text, 0, QTextDocument::FindCaseSensitively);
    ASSERT_FALSE(cursor.isNull()) << text.toStdString();
    cursor.setPosition(cursor.selectionStart() + 1);
    const QString anker = ansicht->anchorAt(ansicht->cursorRect(cursor).center());
    ASSERT_FALSE(anker.isEmpty()) << text.toStdString();
    emit ansicht->highlighted(QUrl(anker));
}

// Answers the print dialogs: prints into the PDF file `pdf` (empty: the
// user cancels) and keeps the options the dialog would have had.
class SkriptDrucker final : public Druckauswahl::Waehler {
public:
    SkriptDrucker() { m_vorher = Druckauswahl::SetzeWaehler(this); }
    ~SkriptDrucker() override { Druckauswahl::SetzeWaehler(m_vorher); }
    SkriptDrucker(const SkriptDrucker&) = delete;
    SkriptDrucker& operator=(const SkriptDrucker&) = delete;

    bool Waehle(QPrinter& drucker, QWidget*, QAbstractPrintDialog::PrintDialogOptions o) override
    {
        ++gefragt;
        optionen = o;
        if (pdf.isEmpty())
            return false;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    }

    QString pdf;
    int gefragt = 0;
    QAbstractPrintDialog::PrintDialogOptions optionen;

private:
    Druckauswahl::Waehler* m_vorher = nullptr;
};

class GestartetesProgramm : public testing::Test {
protected:
    void SetUp() override
    {
        LeeresProfil();
        // The climate files lie beside the program, not beside the tests.
        SetzeKlimaOrdner(std::filesystem::path(ZEVA_DATA_DIR) / "klima");
#ifdef ZEVA_BUILT_DB_DIR
        // The step panels take their default types from the data base that
        // lies beside the program; the test works on a copy of it.
        const std::filesystem::path bestand = std::filesystem::current_path() / "Bestand2000.db";
        std::filesystem::copy_file(std::filesystem::path(ZEVA_BUILT_DB_DIR) / "Bestand2000.db", bestand,
                                   std::filesystem::copy_options::overwrite_existing);
        SetzeBestandsdatenbankdatei(bestand);
#endif
        VorDemStart();
        app = std::make_unique<CZEVAApp>(Argumente());
        RegistriereProgrammteile(*app);
        VorDerInitialisierung(*app);
        ASSERT_TRUE(app->InitInstance());
        rahmen = app->Hauptfenster();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rahmen));
    }
    void TearDown() override
    {
        app.reset();
        QCoreApplication::processEvents();
        SetzeKlimaOrdner({});
        SetzeBestandsdatenbankdatei({});
    }

    virtual QStringList Argumente() const { return {QStringLiteral("zeva")}; }
    virtual void VorDemStart() {}
    // Test doubles install themselves as the program's parts do.
    virtual void VorDerInitialisierung(CZEVAApp&) {}

    CZEVADoc& Dok() const { return *rahmen->GetActiveDocument(); }

    SkriptMeldungen meldungen;
    std::unique_ptr<CZEVAApp> app;
    CMainFrame* rahmen = nullptr;
};

} // namespace zeva::test
