// The report pane's presets and tree, the report's folder, and the
// renovation details with their chart.
#include "ReportAnsichtTestHilfen.h"

#include <numeric>

namespace zeva {
namespace {

using namespace report;

// ----- the pane's presets and tree -------------------------------------------------------

// The example of two groups of three sections with one preset.
class ReportPane : public Report {
protected:
    void Lade(const std::string& text)
    {
        SchreibeDatei(eigene.Pfad() / "ReportVorgaben.xml", text);
        pane = std::make_unique<CReportGenDlg>(*rahmen, nullptr, QString::fromStdString(eigene.Pfad().string()));
        pane->LadeReportVorgaben();
    }
    QTreeWidgetItem* Item(int g, int d = -1) const
    {
        QTreeWidgetItem* gruppe = pane->Baum()->topLevelItem(g);
        return d < 0 ? gruppe : gruppe->child(d);
    }
    bool An(int g, int d = -1) const { return Item(g, d)->checkState(0) == Qt::Checked; }
    // What the user's click on a box does: the box toggles, the handler runs.
    void Klicke(int g, int d = -1) const
    {
        QTreeWidgetItem* i = Item(g, d);
        i->setCheckState(0, i->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    static constexpr const char* Beispiel = R"(<?xml version="1.0" encoding="UTF-8"?>
<VykeZevaReportVorgaben>
 <Vorgaben>
  <Vorgabe name="A"><Detail name="a1">s1</Detail><Detail name="a2">s2</Detail><Detail name="a3">s3</Detail></Vorgabe>
  <Vorgabe name="B"><Detail name="b1">s4</Detail><Detail name="b2">s5</Detail><Detail name="b3"></Detail></Vorgabe>
 </Vorgaben>
 <Voreinstellungen>
  <Voreinstellung name="Auswahl"><Vorgabe name="A"/><Vorgabe name="B"><Detail name="b2"/></Vorgabe></Voreinstellung>
  <Voreinstellung name="Unbekannt"><Vorgabe name="X"/><Vorgabe name="B"><Detail name="zz"/></Vorgabe></Voreinstellung>
 </Voreinstellungen>
</VykeZevaReportVorgaben>
)";

    test::TempOrdner eigene;
    std::unique_ptr<CReportGenDlg> pane;
};

TEST_F(ReportPane, APresetChecksItsGroupsAndSections)
{
    Lade(Beispiel);
    ASSERT_EQ(pane->Voreinstellungen()->count(), 3);
    EXPECT_EQ(pane->Voreinstellungen()->itemText(2), QStringLiteral("Benutzer definiert"));
    EXPECT_TRUE(An(0) && An(0, 0) && An(0, 1) && An(0, 2));
    EXPECT_TRUE(An(1) && An(1, 1));
    EXPECT_FALSE(An(1, 0) || An(1, 2));

    // "Benutzer definiert" keeps the checks; a preset clears them first, and
    // its labels that name no group or section select nothing.
    Klicke(0, 0);
    pane->OnVoreinstellung(2);
    EXPECT_FALSE(An(0, 0));
    EXPECT_TRUE(An(0, 1));
    pane->OnVoreinstellung(1);
    EXPECT_FALSE(An(0));
    EXPECT_TRUE(An(1));
    for (int g = 0; g < 2; ++g)
        for (int d = 0; d < 3; ++d)
            EXPECT_FALSE(An(g, d));

    // A second load does not append the presets again.
    pane->LadeReportVorgaben();
    EXPECT_EQ(pane->Voreinstellungen()->count(), 3);
}

TEST_F(ReportPane, GroupsAndSectionsFollowEachOtherAndOnlyCheckedSectionsAreSent)
{
    Lade(Beispiel);
    // A checked group unchecks all its sections.
    Klicke(0);
    EXPECT_FALSE(An(0, 0) || An(0, 1) || An(0, 2));
    // The last checked section of a group unchecks the group.
    Klicke(1, 1);
    EXPECT_FALSE(An(1));
    // One section of an unchecked group checks the group.
    Klicke(0, 2);
    EXPECT_TRUE(An(0));
    EXPECT_FALSE(An(0, 0));
    // The space key toggles the focused box by the same rules.
    pane->show();
    pane->Baum()->setFocus();
    pane->Baum()->setCurrentItem(Item(1));
    QTest::keyClick(pane->Baum(), Qt::Key_Space);
    EXPECT_TRUE(An(1));
    EXPECT_TRUE(An(1, 0) && An(1, 1) && An(1, 2));

    pane->OnAktualisieren();
    // The section without text is sent with an empty name.
    EXPECT_EQ(pane->GewaehlteAbschnitte(), (QStringList{QStringLiteral("s3"), QStringLiteral("s4"),
                                                        QStringLiteral("s5"), QString()}));
    Klicke(0);
    Klicke(1);
    pane->OnAktualisieren();
    EXPECT_TRUE(pane->GewaehlteAbschnitte().isEmpty());
    Warte();
}

TEST_F(ReportPane, NothingCheckedSendsAnEmptyListIntoTheVariables)
{
    rahmen->Reportansicht(1);
    Warte();
    for (int g = 0; g < Pane()->Baum()->topLevelItemCount(); ++g)
        if (Pane()->Baum()->topLevelItem(g)->checkState(0) == Qt::Checked)
            Pane()->Baum()->topLevelItem(g)->setCheckState(0, Qt::Unchecked);
    FindeDirektId<QPushButton>(Pane(), 1395)->click();
    Warte();
    test::XPathDokument vars(LiesDatei(ordner.Pfad() / "ReportVars.xml"));
    EXPECT_EQ(vars.Anzahl("/ReportVars/Details/*"), 0);
    EXPECT_EQ(vars.Text("/ReportVars/SanVarNr"), "1");
    EXPECT_FALSE(Seite().contains(QStringLiteral("<h2>")));
}

TEST_F(ReportPane, AFileThatCannotBeReadIsReportedAndAddsNoUserEntry)
{
    Lade("<VykeZevaReportVorgaben><Vorgaben><Vorgabe name=\"A\"><Detail name=\"a\">s</Detail>");
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    const Meldung::Anfrage& a = meldungen.Anfragen()[0];
    EXPECT_EQ(a.text, QStringLiteral("Fehler beim laden der Report Vorgaben."));
    EXPECT_EQ(a.titel, QStringLiteral("VykZEVA Report Fehler"));
    EXPECT_EQ(a.symbol, Meldung::Symbol::Stopp);
    EXPECT_EQ(pane->Voreinstellungen()->count(), 0);
}

// ----- the report folder ------------------------------------------------------------------

// An installation keeps the program's report folder read-only: the report
// is read from it and built in the user's working folder, and nothing in the
// program's folder changes.
TEST_F(Report, TheReportIsBuiltInTheUsersFolderAndOnlyReadFromTheProgramsFolder)
{
    test::TempOrdner arbeit;
    const auto inhalt = [](const std::filesystem::path& ordner) {
        std::map<std::string, std::string> dateien;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner))
            dateien[eintrag.path().filename().string()] = LiesDatei(eintrag.path());
        return dateien;
    };
    const auto vorher = inhalt(ordner.Pfad());
    // Read-only as an installation has it (a user with every right, as
    // root, is not stopped by it; the comparison below is).
    std::filesystem::permissions(ordner.Pfad(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
    InstalliereReportIn(*rahmen, QString::fromStdString(ordner.Pfad().string()),
                        QString::fromStdString(arbeit.Pfad().string()));
    ReportFuer(1);
    std::filesystem::permissions(ordner.Pfad(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    EXPECT_TRUE(meldungen.Anfragen().empty()) << meldungen.Texte().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(Ansicht(), nullptr);
    EXPECT_TRUE(Seite().contains(QStringLiteral("Einfamilienhaus Musterweg"))) << "the page with the project's data";
    EXPECT_EQ(inhalt(ordner.Pfad()), vorher);
    EXPECT_TRUE(std::filesystem::is_regular_file(arbeit.Pfad() / "Report.xml"));
    EXPECT_TRUE(std::filesystem::is_regular_file(arbeit.Pfad() / "ReportVars.xml"));
}

// The working folder lies in the user's data folder, beside the copies of the
// data bases.
TEST(Reportordner, TheWorkingFolderIsInTheUsersDataFolder)
{
    const QString ordner = ReportArbeitsordner();
    EXPECT_EQ(ordner, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Report"));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
}

// ----- renovation details -----------------------------------------------------------------

class Details : public Report {
protected:
    void SetUp() override
    {
        Report::SetUp();
        if (HasFatalFailure())
            return;
        // Costs of 123.4 on the roof and 234.56 on the ceiling in variant 1,
        // nothing else.
        H().m_aFlachdach.Add(test::Opak<DFlachdach>(30, 0.9));
        H().NeueVariante(true, rahmen->Optionen()); // slots for the new roof
        H().LoescheVariante(3);
        for (auto& w : H().m_aWand)
            w.m_aSan[1].Leere();
        H().m_aFenster[0].m_aSan[1].Leere();
        auto dach = test::OpakeMassnahme<DSFlachdach>("Dach", 0.3, DSBauteilOpaque::Aussen);
        dach.Preis = 123.4;
        H().m_aFlachdach[0].m_aSan[1] = dach;
        auto decke = test::OpakeMassnahme<DSDecke>("Decke", 0.3, DSBauteilOpaque::Aussen);
        decke.Preis = 234.56;
        H().m_aDecke[0].m_aSan[1] = decke;
        rahmen->SetzeVariantendialogErzeuger([this](CMainFrame& r, int n) -> QDialog* {
            auto* d = new Dialogdouble(r, n);
            dialoge.push_back(d);
            return d;
        });
    }
    CSanDetail* Seite() const { return dynamic_cast<CSanDetail*>(rahmen->Detailansicht()); }
    CSanDetailDia* Diagramm() const { return dynamic_cast<CSanDetailDia*>(rahmen->DetailDiagramm()); }

    class Dialogdouble final : public QDialog, public Variantendialog {
    public:
        Dialogdouble(CMainFrame& r, int n) : QDialog(&r), m_nummer(n) {}
        int Nummer() const override { return m_nummer; }
        void SetzeNummer(int n) override { m_nummer = n; }
        bool OKUndSchliessen() override { return true; }
        void ZeigeSeite(int s) override { seite = s; }
        int seite = -1;

    private:
        int m_nummer;
    };
    std::vector<QPointer<Dialogdouble>> dialoge;

    static void KlickeLink(QTextBrowser* ansicht, const QString& text)
    {
        QTextCursor cursor = ansicht->document()->find(text, 0, QTextDocument::FindCaseSensitively);
        ASSERT_FALSE(cursor.isNull()) << text.toStdString();
        cursor.setPosition(cursor.selectionStart() + 1);
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->cursorRect(cursor).center());
        Warte();
    }
};

TEST_F(Details, ThePageRoundsTheGroupsAndHandsTheChartItsValues)
{
    rahmen->setGeometry(0, 0, 1024, 768);
    rahmen->Sanierungsdetails(0, 1);
    Warte();
    ASSERT_NE(Seite(), nullptr);
    ASSERT_NE(Diagramm(), nullptr);
    auto* splitter = qobject_cast<QSplitter*>(Seite()->parentWidget());
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    const std::string& seite = Seite()->Seite();
    EXPECT_NE(seite.find("<td class=\"pageTitle\">Sanierungskosten</td>"), std::string::npos);
    EXPECT_NE(seite.find("Variante 1"), std::string::npos);
    EXPECT_NE(seite.find("style=\"color : #0000f0\">&#x2588;&#x2588;</td><td class=\"dataName\"><a href=\"#0\">Dach</a>"
                         "</td><td class=\"dataValue\">123</td>"),
              std::string::npos);
    // Money in whole euros: no cents that are not there.
    EXPECT_NE(seite.find("<a href=\"#1\">Decke</a></td><td class=\"dataValue\">235</td>"), std::string::npos);
    EXPECT_NE(seite.find("<td class=\"sumName\">Gesamt</td><td class=\"sumValue\">358</td>"), std::string::npos);
    for (const char* farbe : {"#0000f0", "#f0f000", "#f000f0", "#00f0f0", "#f00000", "#00f000"})
        EXPECT_NE(seite.find(farbe), std::string::npos) << farbe;
    EXPECT_EQ(Diagramm()->Werte(), (std::array<double, 7>{123, 235, 0, 0, 0, 0, 358}));
    EXPECT_EQ(Diagramm()->Einheit(), QStringLiteral("EUR"));
    Foto(splitter, QStringLiteral("sanierungsdetails.png"));

    // The energy saving: the groups, how the measures act together, and
    // the variant's whole saving as the sum.
    StillerNotifier still;
    for (int n = 0; n < H().AnzahlZustaende(); ++n)
        H().BerechneBedarf(n, still);
    ASSERT_GT(Energieeinsparungen(H(), 1).gesamt, 0);
    rahmen->Sanierungsdetails(3, 1);
    Warte();
    EXPECT_NE(Seite()->Seite().find("Wechselwirkung der Ma&szlig;nahmen"), std::string::npos);
    EXPECT_DOUBLE_EQ(Diagramm()->Werte()[6], Einsparungszeilen(Energieeinsparungen(H(), 1), false).gesamt.wert);
    Foto(splitter, QStringLiteral("sanierungsdetails-einsparung.png"));

    // Under "WSVO´95" there are no heating costs: the page says why, and
    // neither it nor the chart holds a figure of money.
    H().Berechnungsverfahren = BerechnungWSVO95;
    rahmen->Sanierungsdetails(4, 1);
    Warte();
    const std::string ohne = Seite()->Seite();
    EXPECT_NE(ohne.find(HtmlText(OhneBrennstoffGrund(BerechnungWSVO95))), std::string::npos) << ohne;
    EXPECT_EQ(ohne.find("dataValue"), std::string::npos) << "no row of figures";
    EXPECT_EQ(ohne.find("sumValue"), std::string::npos) << "no total";
    EXPECT_EQ(Diagramm()->Werte(), (std::array<double, 7>{}));
    Foto(splitter, QStringLiteral("sanierungsdetails-wsvo.png"));
    H().Berechnungsverfahren = BerechnungEnEV;

    rahmen->Sanierungsdetails(2, 1);
    EXPECT_NE(Seite()->Seite().find("CO<sub>2</sub>"), std::string::npos);
    EXPECT_EQ(Diagramm()->Einheit(), QStringLiteral("t"));
    // A criterion outside 0..4 changes nothing.
    Seite()->SetzeKriterium(7, 2);
    EXPECT_EQ(Seite()->Kriterium(), 2);
    EXPECT_EQ(Seite()->Variante(), 1);
}

TEST_F(Details, LinksPageThroughTheVariantsOpenTheDialogsTabsAndClose)
{
    rahmen->ZeigeBedarf(0);
    QWidget* vorher = rahmen->AktiveAnsicht();
    rahmen->Sanierungsdetails(3, 2);
    Warte();
    KlickeLink(Seite(), QStringLiteral("Nächste >"));
    EXPECT_EQ(Seite()->Variante(), 1);
    KlickeLink(Seite(), QStringLiteral("< Vorherige"));
    EXPECT_EQ(Seite()->Variante(), 2);
    KlickeLink(Seite(), QStringLiteral("Nächste >"));
    KlickeLink(Seite(), QStringLiteral("< Vorherige"));
    EXPECT_EQ(Seite()->Variante(), 2);
    for (const auto& [gruppe, tab] : std::vector<std::pair<QString, int>>{{QStringLiteral("Fenster"), 5},
                                                                           {QStringLiteral("Boden"), 4},
                                                                           {QStringLiteral("Dach"), 1},
                                                                           {QStringLiteral("Heizung"), 6}}) {
        KlickeLink(Seite(), gruppe);
        ASSERT_FALSE(dialoge.empty());
        ASSERT_FALSE(dialoge.back().isNull());
        EXPECT_EQ(dialoge.back()->seite, tab) << gruppe.toStdString();
        EXPECT_EQ(dialoge.back()->Nummer(), 2);
    }
    KlickeLink(Seite(), QStringLiteral("Schließen"));
    Warte();
    EXPECT_EQ(rahmen->Detailansicht(), nullptr);
    EXPECT_EQ(rahmen->AktiveAnsicht(), vorher);
}

TEST(SanDetailDiagramm, ScaleTicksAndTheStackedTotal)
{
    int schritt = 0;
    int anzahl = 0;
    CSanDetailDia::Skala(2345, schritt, anzahl);
    EXPECT_EQ(schritt, 1000);
    EXPECT_EQ(anzahl, 3);
    CSanDetailDia::Skala(0.5, schritt, anzahl);
    EXPECT_EQ(schritt, 0);
    EXPECT_EQ(CSanDetailDia::Zahltext(2345), QStringLiteral("2.345"));
    EXPECT_EQ(CSanDetailDia::Zahltext(2345.5), QStringLiteral("2.346")); // rounded, as the page rounds

    // Totals whose tenths are no exact doubles: the ticks stop below the
    // total, whose own label stands alone at the top.
    struct Skalenfall {
        double gesamt;
        int schritt, anzahl;
    };
    for (const Skalenfall& f : {Skalenfall{3000, 1000, 3}, Skalenfall{6000, 1000, 6}, Skalenfall{7000, 1000, 7},
                                Skalenfall{600, 100, 6}, Skalenfall{70000, 10000, 7}, Skalenfall{2345, 1000, 3},
                                Skalenfall{1000, 100, 10}}) {
        CSanDetailDia::Skala(f.gesamt, schritt, anzahl);
        EXPECT_EQ(schritt, f.schritt) << f.gesamt;
        EXPECT_EQ(anzahl, f.anzahl) << f.gesamt;
        const std::array<double, 7> nurWand{0, 0, f.gesamt, 0, 0, 0, f.gesamt};
        const auto a = CSanDetailDia::Berechne(nurWand, QSize(800, 400), 16);
        ASSERT_FALSE(a.teilungen.empty());
        EXPECT_LT(a.teilungen.back().wert, f.gesamt) << f.gesamt;
        EXPECT_EQ(a.obenText, CSanDetailDia::Zahltext(f.gesamt));
        for (const auto& t : a.teilungen)
            EXPECT_NE(t.text, a.obenText) << f.gesamt;
    }
    // Groups that save more together than the variant (the interaction of
    // the measures is negative) still stack inside the plot.
    const std::array<double, 7> mehr{0, 0, 15400, 7470, 0, 0, 21600};
    const auto ueber = CSanDetailDia::Berechne(mehr, QSize(800, 400), 16);
    EXPECT_GE(ueber.gesamt[3].top(), ueber.plot.top() - 1);
    EXPECT_GE(ueber.obenY, ueber.plot.top());

    const std::array<double, 7> werte{1000, 500, 345, 0, 300, 200, 2345};
    const auto a = CSanDetailDia::Berechne(werte, QSize(800, 400), 16);
    ASSERT_EQ(a.teilungen.size(), 3u);
    EXPECT_EQ(a.teilungen[1].wert, 1000);
    EXPECT_EQ(a.teilungen[2].text, QStringLiteral("2.000"));
    EXPECT_TRUE(a.oben);
    EXPECT_EQ(a.obenText, QStringLiteral("2.345"));
    EXPECT_NEAR(a.obenY, a.plot.top(), 1);
    // The total bar is the six group bars stacked from the bottom up.
    int unten = a.plot.bottom();
    for (int g = 0; g < 6; ++g) {
        const QRect& teil = a.gesamt[static_cast<std::size_t>(g)];
        const QRect& balken = a.gruppen[static_cast<std::size_t>(g)];
        EXPECT_EQ(teil.height(), balken.height()) << g;
        if (balken.height() > 0) {
            EXPECT_EQ(teil.bottom(), unten - 1) << g;
            unten = teil.top();
        }
    }

    // Without a positive total: axes and labels, no bars, no ticks.
    for (double gesamt : {0.0, -50.0}) {
        const auto leer = CSanDetailDia::Berechne({10, 0, 0, 0, 0, 0, gesamt}, QSize(800, 400), 16);
        EXPECT_TRUE(leer.teilungen.empty());
        EXPECT_FALSE(leer.oben);
        for (const QRect& r : leer.gruppen)
            EXPECT_TRUE(r.isEmpty());
        CSanDetailDia dia;
        dia.resize(600, 300);
        dia.SetzeWerte(nullptr, QStringLiteral("kWh/a"));
        const std::array<double, 7> negativ{-10, -20, 0, 0, 0, 0, gesamt};
        dia.SetzeWerte(&negativ, QStringLiteral("kWh/a"));
        EXPECT_FALSE(dia.grab().isNull());
    }
    // A tiny window must not break the drawing either.
    CSanDetailDia klein;
    klein.resize(30, 20);
    klein.SetzeWerte(&werte, QStringLiteral("EUR"));
    EXPECT_FALSE(klein.grab().isNull());
    CSanDetailDia gross;
    gross.resize(700, 350);
    gross.SetzeWerte(&werte, QStringLiteral("EUR"));
    const QImage bild = gross.grab().toImage();
    bild.save(Ausgabe(QStringLiteral("sanierungsdetails-diagramm.png")));
    const auto g = CSanDetailDia::Berechne(werte, gross.size(), QFontMetrics(gross.font()).height());
    EXPECT_EQ(bild.pixelColor(g.gruppen[0].center()), QColor(0, 0, 240));
    EXPECT_EQ(bild.pixelColor(g.gesamt[4].center()), QColor(240, 0, 0));
}

// The total bar stacks every part at its own height: the groups that save
// from the axis up, each segment as high as the group's own bar, what the
// measures do together (the interaction, the total less the groups) as a
// segment of its own, on top when it adds and below the axis when it takes,
// as a group that loses hangs below it; no part is taken out of another.
// The total is the line across the bar at its label, and the labels of the
// axis stand in the order of their values.
TEST(SanDetailDiagramm, TheTotalBarShowsEveryPartAtItsOwnHeight)
{
    struct Fall {
        const char* was;
        std::array<double, 7> werte;
    };
    const Fall faelle[] = {
        {"measures add", {1000, 500, 300, 0, 0, 0, 2000}},
        {"measures take from each other", {15400, 0, 0, 7470, 0, 0, 21600}},
        // The heating saves 185 EUR/a, the measures together 25 less.
        {"the interaction takes from the heating's saving", {0, 0, 300, 0, 0, 185, 460}},
        {"a group loses", {1500, -300, 400, 0, 0, -100, 1450}},
        {"a group above the total", {2600, -900, 0, 0, 0, 0, 1700}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const int h = 16;
        const auto a = CSanDetailDia::Berechne(f.werte, QSize(800, 400), h);
        ASSERT_TRUE(a.oben);
        const double wechselwirkung = f.werte[6] - std::accumulate(f.werte.begin(), f.werte.begin() + 6, 0.0);
        // The scale: pixels per unit, from the total's own line.
        const double k = (a.plot.bottom() - a.obenY) / f.werte[6];
        // Each group's segment is as high as its own bar, saving above the
        // axis and losing below it; none overlaps another.
        std::vector<QRect> teile;
        for (int g = 0; g < 6; ++g) {
            const QRect& teil = a.gesamt[static_cast<std::size_t>(g)];
            const QRect& balken = a.gruppen[static_cast<std::size_t>(g)];
            EXPECT_EQ(teil.height(), balken.height()) << g;
            if (teil.isEmpty())
                continue;
            if (f.werte[static_cast<std::size_t>(g)] > 0)
                EXPECT_LT(teil.top(), a.plot.bottom()) << g;
            else
                EXPECT_GE(teil.top(), a.plot.bottom()) << g;
            teile.push_back(teil);
        }
        // The interaction: its own segment, as high as its value.
        EXPECT_NEAR(a.wechselwirkung.height(), k * std::fabs(wechselwirkung), 2);
        if (wechselwirkung < 0) {
            EXPECT_GE(a.wechselwirkung.top(), a.plot.bottom()) << "below the axis";
        } else if (!a.wechselwirkung.isEmpty()) {
            EXPECT_LT(a.wechselwirkung.bottom(), a.plot.bottom()) << "on top of the savings";
            EXPECT_NEAR(a.wechselwirkung.top(), a.obenY, 6) << "the savings and it come to the total";
        }
        if (!a.wechselwirkung.isEmpty())
            teile.push_back(a.wechselwirkung);
        for (std::size_t i = 0; i < teile.size(); ++i)
            for (std::size_t j = i + 1; j < teile.size(); ++j)
                EXPECT_FALSE(teile[i].intersects(teile[j])) << i << " " << j;
        // The label at the total is the total.
        EXPECT_EQ(a.obenText, CSanDetailDia::Zahltext(f.werte[6]));
        // Labels from the bottom up: the values grow, and none overlaps another.
        std::vector<std::pair<int, double>> beschriftet{{a.obenY, f.werte[6]}};
        for (const auto& t : a.teilungen)
            if (!t.text.isEmpty())
                beschriftet.emplace_back(t.y, t.wert);
        std::sort(beschriftet.begin(), beschriftet.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        for (std::size_t i = 1; i < beschriftet.size(); ++i) {
            EXPECT_GT(beschriftet[i].second, beschriftet[i - 1].second) << i;
            EXPECT_GE(beschriftet[i - 1].first - beschriftet[i].first, h) << i;
        }
    }
    for (const auto& [fall, datei] : {std::pair{2, "sanierungsdetails-diagramm-wechselwirkung.png"},
                                      std::pair{3, "sanierungsdetails-diagramm-verlust.png"}}) {
        CSanDetailDia dia;
        dia.resize(700, 350);
        dia.SetzeWerte(&faelle[fall].werte, QStringLiteral("EUR/a"));
        dia.grab().toImage().save(Ausgabe(QString::fromLatin1(datei)));
    }
}

} // namespace
} // namespace zeva
