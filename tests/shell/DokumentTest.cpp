// The document: new, open (XML and the older binary form, by content, else
// by extension), save (always XML, atomically, "…zva" written as "…vza"), the
// project picture on Save As, the save question and the German failure
// messages, also when the writer or reader fails on the way.
#include "ShellTestHilfen.h"
#include "ui/QtAusgabe.h"

#include "platform/SkriptMeldungen.h"
#include "model/AltesDokumentBeispiel.h"
#include "shell/CZEVADoc.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Notifier.h"
#include "shell/HausAnbindung.h"
#include "support/AllocationFault.h"
#include "support/Dateigroessengrenze.h"
#include "support/Systemfehler.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zeva {
namespace {

const QString FehlerOeffnen = QStringLiteral("Fehler beim Öffnen des Dokuments.");
const QString FehlerSpeichern = QStringLiteral("Fehler beim Speichern des Dokuments.");

// What the document asks of the frame, recorded.
class TestUmgebung final : public DokumentUmgebung {
public:
    TestUmgebung() : optionen(HausAnbindung::NeueOptionen()) {}
    DOptionen& Optionen() override { return *optionen; }
    QString Startordner() const override { return startordner; }
    Variantenstand PruefeVariantendaten() override
    {
        protokoll << QStringLiteral("pruefen");
        return variantenGeben ? variantenstand : Variantenstand::Abgelehnt;
    }
    bool UebernimmVariantendaten() override
    {
        protokoll << QStringLiteral("uebernehmen");
        return variantenGeben;
    }
    bool UebernimmSchritteingaben() override
    {
        protokoll << QStringLiteral("seite");
        return seiteGibt;
    }
    void EntferneAlleVarianten() override { protokoll << QStringLiteral("entfernen"); }
    void AktualisiereMenue() override { protokoll << QStringLiteral("aktualisiere"); }
    void ZeigeNeuesProjekt() override { protokoll << QStringLiteral("neu"); }
    bool SpeichereAnsichtJpeg(const QString& datei, QString& fehler) override
    {
        protokoll << QStringLiteral("bild");
        if (!bildFehler.isEmpty()) {
            fehler = bildFehler;
            return false;
        }
        if (bildInhalt.isEmpty())
            return false;
        QFile bild(datei);
        bild.open(QIODevice::WriteOnly);
        bild.write(bildInhalt);
        return true;
    }
    QWidget* Fenster() override { return nullptr; }

    OptionenZeiger optionen;
    QString startordner = QDir::currentPath();
    QStringList protokoll;
    bool variantenGeben = true;
    Variantenstand variantenstand = Variantenstand::Unveraendert; // what the open variant dialogs hold
    bool seiteGibt = true; // the open step page's checks pass
    QByteArray bildInhalt; // what the 3D view would render
    QString bildFehler;    // why the 3D view could not write its picture
};

class DokumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::LeeresProfil();
        // The climate files lie beside the program, not beside the tests.
        SetzeKlimaOrdner(std::filesystem::path(ZEVA_DATA_DIR) / "klima");
        ordner = QDir::current().absoluteFilePath(
            QStringLiteral("dok-%1").arg(testing::UnitTest::GetInstance()->current_test_info()->name()));
        QDir(ordner).removeRecursively();
        QDir().mkpath(ordner);
        umgebung.startordner = ordner;
        dok.OnNewDocument();
        umgebung.protokoll.clear();
    }
    void TearDown() override { SetzeKlimaOrdner({}); }
    QString Pfad(const QString& name) const { return QDir(ordner).filePath(name); }

    int Phase() const { return HausAnbindung::Phase(dok.HausRef()); }
    Projektangaben Angaben() const { return HausAnbindung::Angaben(dok.HausRef()); }

    QString ordner;
    TestUmgebung umgebung;
    CZEVADoc dok{umgebung};
};

TEST_F(DokumentTest, NewDocumentIsUntitledWithANewHouse)
{
    HausAnbindung::SetzePhase(dok.HausRef(), 7);
    HausAnbindung::SetzeAngaben(dok.HausRef(), {"Altes Haus", "", "", 1930});
    dok.SetModifiedFlag(true);
    QSignalSpy ersetzt(&dok, &CZEVADoc::hausErsetzt);
    ASSERT_TRUE(dok.OnNewDocument());
    EXPECT_EQ(dok.GetTitle(), QStringLiteral("Unbenannt"));
    EXPECT_TRUE(dok.GetPathName().isEmpty());
    EXPECT_FALSE(dok.IsModified());
    EXPECT_EQ(ersetzt.count(), 1);
    EXPECT_EQ(Angaben().Beschreibung, std::string()) << "nothing of the old house is left";
    EXPECT_EQ(Phase(), 0);
    EXPECT_EQ(Angaben().Baujahr, 1955);
}

TEST_F(DokumentTest, ReaderIsChosenByTheLastThreeLetters)
{
    struct Case {
        const char* pfad;
        bool binaer;
        const char* gespeichert;
    };
    const Case cases[] = {
        {"x.zva", true, "x.vza"},     {"x.ZVA", true, "x.vza"},   {"x.Zva", true, "x.vza"},
        {"x.vza", false, "x.vza"},    {"x.xml", false, "x.xml"},  {"x.foo", false, "x.foo"},
        {"/a.zva/x.vza", false, "/a.zva/x.vza"}, {"xzva", true, "xvza"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CZEVADoc::IstBinaerform(QString::fromLatin1(c.pfad)), c.binaer) << c.pfad;
        EXPECT_EQ(CZEVADoc::SpeicherPfad(QString::fromLatin1(c.pfad)), QString::fromLatin1(c.gespeichert)) << c.pfad;
    }
}

TEST_F(DokumentTest, SaveAndOpenRoundTripTheProject)
{
    HausAnbindung::SetzeAngaben(dok.HausRef(), {"Haus Müller", "Lindenstraße 4", "Kassel", 1968});
    HausAnbindung::SetzePhase(dok.HausRef(), 5);
    dok.SetModifiedFlag(true);
    SkriptMeldungen meldungen;
    QSignalSpy pfade(&dok, &CZEVADoc::pfadGesetzt);
    ASSERT_TRUE(dok.DoSave(Pfad(QStringLiteral("Haus1.vza"))));
    EXPECT_FALSE(dok.IsModified());
    EXPECT_EQ(dok.GetTitle(), QStringLiteral("Haus1.vza"));
    ASSERT_EQ(pfade.count(), 1);
    EXPECT_EQ(pfade[0][0].toString(), Pfad(QStringLiteral("Haus1.vza")));

    const QByteArray xml = test::LiesDatei(Pfad(QStringLiteral("Haus1.vza")));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"")) << xml.left(60).toStdString();
    const qsizetype haus = xml.indexOf("<Haus>");
    const qsizetype optionen = xml.indexOf("<Optionen");
    EXPECT_GT(haus, 0);
    EXPECT_GT(optionen, haus) << "the root holds \"Haus\", then \"Optionen\"";
    EXPECT_TRUE(xml.contains("<VykeZeva>"));

    dok.OnNewDocument();
    ASSERT_TRUE(dok.OeffneDatei(Pfad(QStringLiteral("Haus1.vza"))));
    EXPECT_EQ(meldungen.Anfragen().size(), 0u);
    EXPECT_EQ(Angaben().Beschreibung, "Haus Müller");
    EXPECT_EQ(Angaben().Strasse, "Lindenstraße 4");
    EXPECT_EQ(Angaben().Ort, "Kassel");
    EXPECT_EQ(Angaben().Baujahr, 1968);
    EXPECT_EQ(Phase(), 5);
    EXPECT_FALSE(dok.IsModified());
    EXPECT_EQ(dok.GetTitle(), QStringLiteral("Haus1.vza"));
    EXPECT_TRUE(umgebung.protokoll.contains(QStringLiteral("aktualisiere")));
}

TEST_F(DokumentTest, DamagedFilesReportAndLeaveANewEmptyProject)
{
    struct Case {
        const char* name;
        QByteArray inhalt;
    };
    const Case cases[] = {
        {"kaputt.vza", QByteArray("<?xml version=\"1.0\"?>\n<VykeZeva><Haus><Beschreibung>x</Besch")},
        {"falsch.vza", QByteArray("<?xml version=\"1.0\"?>\n<AnderesProgramm/>")},
        {"leer.xml", QByteArray()},
        // An older binary document cut off after its version number.
        {"kurz.zva", QByteArray("\x0A\x00\x00\x00", 4)},
        {"fehlt.vza", QByteArray()},
    };
    for (const Case& c : cases) {
        const QString pfad = Pfad(QString::fromLatin1(c.name));
        if (QByteArray(c.name) != "fehlt.vza")
            test::SchreibeDatei(pfad, c.inhalt);
        // A project with other values is open before.
        dok.OnNewDocument();
        HausAnbindung::SetzeAngaben(dok.HausRef(), {"Vorher", "", "", 2001});
        HausAnbindung::SetzePhase(dok.HausRef(), 12);
        umgebung.protokoll.clear();

        SkriptMeldungen meldungen;
        EXPECT_FALSE(dok.OeffneDatei(pfad)) << c.name;
        const QStringList texte = meldungen.Texte();
        if (QByteArray(c.name) == "fehlt.vza") {
            // The file system's failure: one box, what failed, then why.
            ASSERT_EQ(texte.size(), 1) << c.name;
            EXPECT_EQ(texte[0], FehlerOeffnen + QStringLiteral("\n\nDie Datei „") + pfad
                                    + QStringLiteral("“ kann nicht gelesen werden: die Datei oder der Ordner fehlt."));
        } else {
            ASSERT_EQ(texte.size(), 2) << c.name;
            EXPECT_FALSE(texte[0].isEmpty()) << "the reader's own reason comes first";
            EXPECT_EQ(texte[1], FehlerOeffnen) << c.name;
        }
        EXPECT_EQ(dok.GetTitle(), QStringLiteral("Unbenannt")) << c.name;
        EXPECT_TRUE(dok.GetPathName().isEmpty());
        EXPECT_FALSE(dok.IsModified());
        EXPECT_EQ(Angaben().Beschreibung, "") << c.name;
        EXPECT_EQ(Angaben().Baujahr, 1955) << c.name;
        EXPECT_EQ(Phase(), 0) << c.name;
        EXPECT_TRUE(umgebung.protokoll.contains(QStringLiteral("neu"))) << "the frame shows the new project";
        EXPECT_FALSE(umgebung.protokoll.contains(QStringLiteral("aktualisiere")));
    }
}

TEST_F(DokumentTest, OpeningTakesTheProjectsOptionsAndAFailedOpenKeepsThem)
{
    ASSERT_DOUBLE_EQ(umgebung.optionen->Brennstoffkosten1, 0.1345);
    const QString pfad = Pfad(QStringLiteral("Preise.vza"));
    QString xml = test::ProjektXml(QStringLiteral("Preise"), 1);
    xml.replace(QStringLiteral("<Optionen/>"),
                QStringLiteral("<Optionen><Brennstoffkosten1>0.05</Brennstoffkosten1></Optionen>"));
    test::SchreibeDatei(pfad, xml.toUtf8());
    ASSERT_TRUE(dok.OeffneDatei(pfad));
    EXPECT_DOUBLE_EQ(umgebung.optionen->Brennstoffkosten1, 0.05);

    // Saved with the project and read back from it.
    umgebung.optionen->Brennstoffkosten2 = 0.061;
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_TRUE(test::LiesDatei(pfad).contains("<Brennstoffkosten2>0.061</Brennstoffkosten2>"));

    umgebung.optionen->Brennstoffkosten1 = 0.07;
    test::SchreibeDatei(Pfad(QStringLiteral("kaputt.vza")), "<VykeZeva><Haus>");
    SkriptMeldungen meldungen;
    EXPECT_FALSE(dok.OeffneDatei(Pfad(QStringLiteral("kaputt.vza"))));
    EXPECT_DOUBLE_EQ(umgebung.optionen->Brennstoffkosten1, 0.07);
}

// The climate zone is the document's: climate tables that cannot be read
// keep it, the user is told once which folder or file failed and why, the
// figures that need the tables say they are missing, and saving keeps the
// zone.
TEST_F(DokumentTest, UnreadableClimateTablesKeepTheZoneAndSayWhy)
{
    const QString pfad = Pfad(QStringLiteral("Zone7.vza"));
    QString xml = test::ProjektXml(QStringLiteral("Zone 7"), 19);
    xml.replace(QStringLiteral("</Baujahr>"), QStringLiteral("</Baujahr><Klimazone>7</Klimazone>"));
    const std::filesystem::path basis = std::filesystem::path(ordner.toStdU16String());
    const std::filesystem::path leer = basis / "klima-leer";
    const std::filesystem::path kaputt = basis / "klima-kaputt";
    std::filesystem::create_directories(leer);
    std::filesystem::create_directories(kaputt);
    test::SchreibeDatei(QString::fromStdU16String((kaputt / "klima.rdt").u16string()), "1 2 3\n");
    const std::string schluss =
        "\nDie Klimaregion bleibt erhalten; ohne Klimadaten kann der Wärmebedarf nicht berechnet werden.";
    struct Fall {
        const char* was;
        std::filesystem::path ordner;
        std::string grund;
    };
    const Fall faelle[] = {
        {"leerer Ordner", leer, "Die Datei „" + (leer / "klima.rdt").string() + "“ fehlt."},
        {"fehlender Ordner", basis / "fehlt",
         "Der Ordner der Klimadaten „" + (basis / "fehlt").string() + "“ fehlt."},
        {"beschädigte Datei", kaputt,
         "Die Datei „" + (kaputt / "klima.rdt").string() + "“ enthält keine vollständigen Werte der Klimaregion 7."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        test::SchreibeDatei(pfad, xml.toUtf8());
        SetzeKlimaOrdner(f.ordner);
        SkriptMeldungen meldungen;
        ASSERT_TRUE(dok.OeffneDatei(pfad));
        ASSERT_EQ(meldungen.Anfragen().size(), 1u);
        EXPECT_EQ(meldungen.Anfragen()[0].text.toStdString(),
                  "Die Klimadaten der Klimaregion 7 konnten nicht gelesen werden. " + f.grund + schluss);
        Haus& h = dok.HausRef();
        EXPECT_EQ(h.Klimazone, 7);
        EXPECT_FALSE(h.KlimadatenGeladen());

        // The figures that need the tables say so instead of computing
        // with no climate at all.
        class Mitschrift final : public Notifier {
        public:
            void Nachricht(const std::string& text, Art) override { texte.push_back(text); }
            bool Frage(const std::string&) override { return false; }
            std::vector<std::string> texte;
        } mitschrift;
        EXPECT_EQ(h.BerechneNormwaermebedarf(0, mitschrift), 0);
        ASSERT_EQ(mitschrift.texte.size(), 1u);
        EXPECT_EQ(mitschrift.texte[0], "Die Datei KLIMA.RDT konnte nicht geöffnet werden oder ist beschädigt. "
                                       "Berechnung des Normwärmebedarfs nicht möglich.");

        dok.SetModifiedFlag(true);
        ASSERT_TRUE(dok.DoFileSave());
        EXPECT_TRUE(test::LiesDatei(pfad).contains("<Klimazone>7</Klimazone>"));
        EXPECT_EQ(meldungen.Anfragen().size(), 1u) << "told once";
    }
}

TEST_F(DokumentTest, SavingToZvaWritesVzaAndTakesThatName)
{
    HausAnbindung::SetzeAngaben(dok.HausRef(), {"Umbenannt", "", "", 1930});
    test::SchreibeDatei(Pfad(QStringLiteral("Alt.ZVA")), QByteArray("altes binaeres Dokument"));
    ASSERT_TRUE(dok.DoSave(Pfad(QStringLiteral("Alt.ZVA"))));
    EXPECT_EQ(test::LiesDatei(Pfad(QStringLiteral("Alt.ZVA"))), QByteArray("altes binaeres Dokument"))
        << "the old binary file is left alone";
    EXPECT_TRUE(test::LiesDatei(Pfad(QStringLiteral("Alt.vza"))).contains("<Beschreibung>Umbenannt</Beschreibung>"));
    EXPECT_EQ(dok.GetPathName(), Pfad(QStringLiteral("Alt.vza")));
    EXPECT_EQ(dok.GetTitle(), QStringLiteral("Alt.vza"));

    // A later plain Save writes the same XML file again.
    HausAnbindung::SetzeAngaben(dok.HausRef(), {"Zweiter Stand", "", "", 1930});
    dok.SetModifiedFlag(true);
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_TRUE(test::LiesDatei(Pfad(QStringLiteral("Alt.vza"))).contains("Zweiter Stand"));
}

TEST_F(DokumentTest, FailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    const QString pfad = Pfad(QStringLiteral("Bestand.vza"));
    test::SchreibeDatei(pfad, test::ProjektXml(QStringLiteral("Gespeichert"), 3).toUtf8());
    const QByteArray vorher = test::LiesDatei(pfad);
    ASSERT_TRUE(dok.OeffneDatei(pfad));
    HausAnbindung::SetzeAngaben(dok.HausRef(), {"Neu mit viel mehr Text als vorher", "", "", 1955});
    test::SchreibeDatei(Pfad(QStringLiteral("Unben.jpg")), "bild");

    for (const QString& ziel : {pfad, Pfad(QStringLiteral("Anders.vza"))}) {
        SCOPED_TRACE(ziel.toStdString());
        dok.SetModifiedFlag(true);
        SkriptMeldungen meldungen;
        bool gespeichert = true;
        {
            test::Dateigroessengrenze voll(64);
            gespeichert = dok.DoSave(ziel);
        }
        EXPECT_FALSE(gespeichert);
        // One box: what failed, then why and where, without a parser's
        // line and position.
        ASSERT_EQ(meldungen.Texte().size(), 1);
        EXPECT_EQ(meldungen.Texte()[0], FehlerSpeichern + QStringLiteral("\n\nDie Datei „") + ziel
                                            + QStringLiteral("“ kann nicht geschrieben werden: die Datei wird größer, als "
                                                             "das System erlaubt."));
        EXPECT_TRUE(dok.IsModified());
        EXPECT_EQ(dok.GetPathName(), pfad);
        EXPECT_EQ(test::LiesDatei(pfad), vorher) << "the old file is untouched";
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Anders.vza"))));
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Anders.jpg")))) << "no picture after a failed save";
        EXPECT_EQ(QDir(ordner).entryList({QStringLiteral(".zeva-*")}, QDir::Files | QDir::Hidden), QStringList{})
            << "no temporary file is left behind";
    }
}

TEST_F(DokumentTest, AFailureInsideTheWriterOrReaderReportsAndLosesNothing)
{
    // A realistic project: the old example house read from the older form.
    const auto dokument = test::AltesDokument(test::BeispielHaus(10), test::BeispielOptionen());
    test::SchreibeDatei(Pfad(QStringLiteral("Haus.zva")),
                        QByteArray(reinterpret_cast<const char*>(dokument.Bytes().data()),
                                   static_cast<qsizetype>(dokument.Bytes().size())));
    {
        SkriptMeldungen leise;
        ASSERT_TRUE(dok.OeffneDatei(Pfad(QStringLiteral("Haus.zva"))));
    }
    const QString pfad = Pfad(QStringLiteral("Haus.vza"));
    const QByteArray alt = test::ProjektXml(QStringLiteral("Gespeichert"), 3).toUtf8();
    test::SchreibeDatei(pfad, alt);
    // Only libxml2's allocations fail here: the Qt code on the way is not
    // built to survive a failing operator new (the model's own tests fail
    // every allocation). Of those, only the ones that every run makes alike
    // are counted and made to fail, so that each failure point below exists
    // in every run, whatever seed libxml2's dictionaries got, whatever ran
    // before: the work is done once before it is counted, which leaves
    // libxml2's first-use set-up out of the count.
    constexpr auto Wiederholbar = test::AllocationFault::Scope::LibXml2Repeatable;
    const auto zaehle = [](const std::function<void()>& tun) {
        tun();
        test::AllocationFault zaehlen(0, Wiederholbar);
        tun();
        zaehlen.Disarm();
        return zaehlen.Count();
    };
    const long beimSpeichern = zaehle([&] { dok.OnSaveDocument(Pfad(QStringLiteral("Probe.vza"))); });
    // The streamed writer hands libxml2 plain texts and names without
    // escaping them, so libxml2 allocates little more than its buffers; the
    // bound only makes sure the four failure points below are distinct.
    ASSERT_GT(beimSpeichern, 8);
    const QByteArray ganz = test::LiesDatei(Pfad(QStringLiteral("Probe.vza")));
    ASSERT_TRUE(ganz.contains("Doppelhaush"));

    for (long stelle : {1L, beimSpeichern / 3, 2 * beimSpeichern / 3, beimSpeichern * 19 / 20}) {
        SCOPED_TRACE(stelle);
        dok.SetModifiedFlag(true);
        SkriptMeldungen meldungen;
        bool gespeichert = true;
        {
            test::AllocationFault fehler(stelle, Wiederholbar);
            gespeichert = dok.OnSaveDocument(pfad);
            fehler.Disarm();
            ASSERT_TRUE(fehler.Fired());
        }
        EXPECT_FALSE(gespeichert);
        ASSERT_EQ(meldungen.Texte().size(), 2);
        EXPECT_EQ(meldungen.Texte()[0], QString::fromUtf8(CZEVADoc::KeinSpeicher));
        EXPECT_EQ(meldungen.Texte()[1], FehlerSpeichern);
        EXPECT_TRUE(dok.IsModified());
        EXPECT_EQ(test::LiesDatei(pfad), alt) << "the old file is untouched";
        EXPECT_EQ(QDir(ordner).entryList({QStringLiteral(".zeva-*")}, QDir::Files | QDir::Hidden), QStringList{});
    }

    test::SchreibeDatei(pfad, ganz);
    dok.SetModifiedFlag(false);
    const long beimOeffnen = zaehle([&] {
        SkriptMeldungen leise;
        dok.OeffneDatei(pfad);
    });
    // The reader builds no node: libxml2 allocates only for its buffers,
    // its dictionary of names and the document type. The bound only makes
    // sure the four failure points below are distinct.
    ASSERT_GT(beimOeffnen, 8);
    for (long stelle : {1L, beimOeffnen / 3, 2 * beimOeffnen / 3, beimOeffnen * 19 / 20}) {
        SCOPED_TRACE(stelle);
        dok.SetModifiedFlag(false);
        SkriptMeldungen meldungen;
        bool geoeffnet = true;
        {
            test::AllocationFault fehler(stelle, Wiederholbar);
            geoeffnet = dok.OeffneDatei(pfad);
            fehler.Disarm();
            ASSERT_TRUE(fehler.Fired());
        }
        EXPECT_FALSE(geoeffnet);
        ASSERT_EQ(meldungen.Texte().size(), 2);
        EXPECT_EQ(meldungen.Texte()[0], QString::fromUtf8(CZEVADoc::KeinSpeicher));
        EXPECT_EQ(meldungen.Texte()[1], FehlerOeffnen);
        EXPECT_EQ(dok.GetTitle(), QStringLiteral("Unbenannt")) << "a new project, never a half-read one";
        EXPECT_EQ(Angaben().Beschreibung, "");
        EXPECT_EQ(test::LiesDatei(pfad), ganz);
    }
}

TEST_F(DokumentTest, SavingAProjectReadFromZvaAsksBeforeReplacingAnotherVza)
{
    // A project read from the older form is saved under the XML name. When a
    // different XML project of that name exists, the user is asked first.
    const QString alt = Pfad(QStringLiteral("Haus.zva"));
    const QString xml = Pfad(QStringLiteral("Haus.vza"));
    const QByteArray binaer = [] {
        const auto dokument = test::AltesDokument(test::BeispielHaus(10), test::BeispielOptionen());
        const auto& bytes = dokument.Bytes();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }();
    const QByteArray spaetereArbeit = test::ProjektXml(QStringLiteral("Wochen späterer Arbeit"), 19).toUtf8();
    const QString frage = QStringLiteral("Die Datei „%1“ existiert bereits.\nSoll sie ersetzt werden?").arg(xml);

    struct Case {
        const char* was;
        QMessageBox::StandardButton antwort;
        QString anderer; // the name chosen in "Speichern unter" after "Nein"
        bool gespeichert;
    };
    const Case cases[] = {
        {"Ja replaces it", QMessageBox::Yes, {}, true},
        {"Nein saves under another name", QMessageBox::No, Pfad(QStringLiteral("Kopie.vza")), true},
        {"Nein and a cancelled chooser save nothing", QMessageBox::No, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        QFile::remove(Pfad(QStringLiteral("Kopie.vza")));
        test::SchreibeDatei(alt, binaer);
        test::SchreibeDatei(xml, spaetereArbeit);
        dok.SetModifiedFlag(false);
        {
            SkriptMeldungen leise;
            ASSERT_TRUE(dok.OeffneDatei(alt)) << leise.Texte().join(QStringLiteral(" | ")).toStdString();
        }
        ASSERT_EQ(dok.GetPathName(), alt);
        dok.SetModifiedFlag(true);

        test::SkriptDateiauswahl auswahl;
        if (!c.anderer.isEmpty())
            auswahl.Antworte(c.anderer);
        SkriptMeldungen meldungen{c.antwort};
        EXPECT_EQ(dok.DoFileSave(), c.gespeichert);
        ASSERT_EQ(meldungen.Anfragen().size(), 1u);
        EXPECT_EQ(meldungen.Texte()[0], frage);
        EXPECT_EQ(meldungen.Anfragen()[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(meldungen.Anfragen()[0].symbol, Meldung::Symbol::Frage);
        EXPECT_EQ(auswahl.Gefragt(), c.antwort == QMessageBox::No ? 1 : 0) << "Nein opens \"Speichern unter\"";

        const QByteArray jetzt = test::LiesDatei(xml);
        if (c.antwort == QMessageBox::Yes) {
            EXPECT_TRUE(jetzt.contains("Doppelhaush")) << "replaced by the project read from the older form";
            EXPECT_EQ(dok.GetPathName(), xml);
        } else {
            EXPECT_EQ(jetzt, spaetereArbeit) << "the other project is left alone";
            EXPECT_EQ(dok.GetPathName(), c.gespeichert ? c.anderer : alt);
            EXPECT_EQ(QFile::exists(Pfad(QStringLiteral("Kopie.vza"))), c.gespeichert);
        }
        EXPECT_EQ(dok.IsModified(), !c.gespeichert);
        EXPECT_EQ(test::LiesDatei(alt), binaer) << "the older file is never written";
    }

    // Once the project is saved under its XML name, saving it again asks nothing.
    test::SchreibeDatei(alt, binaer);
    dok.SetModifiedFlag(false);
    {
        SkriptMeldungen leise;
        ASSERT_TRUE(dok.OeffneDatei(alt));
    }
    SkriptMeldungen ja{QMessageBox::Yes};
    ASSERT_TRUE(dok.DoFileSave());
    dok.SetModifiedFlag(true);
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_EQ(ja.Anfragen().size(), 1u);
}

// A save that the file system refuses is one box: what failed, then in
// German why and where (the folder for a file that cannot be made), with no
// parser's line and position. An opening that does not parse says why in
// German first, with the archive's message after it as the detail, and then
// what failed. A full disk, a drive mounted read-only and a folder without
// write permission (root may write anyway) are made by failing the system
// call; the old file stays as it was.
TEST_F(DokumentTest, SaveAndOpenErrorsLeadWithTheGermanReason)
{
    const QString pfad = Pfad(QStringLiteral("Bestand.vza"));
    const QByteArray alt = test::ProjektXml(QStringLiteral("Gespeichert"), 3).toUtf8();
    struct Speichern {
        test::Systemfehler::Aufruf aufruf;
        int fehlernummer;
        QString grund;
    };
    const QString imOrdner = QStringLiteral("Im Ordner „") + QFileInfo(pfad).absolutePath()
                             + QStringLiteral("“ kann keine Datei angelegt werden: ");
    for (const Speichern& f :
         {Speichern{test::Systemfehler::Aufruf::Schreiben, ENOSPC,
                    QStringLiteral("Die Datei „") + pfad
                        + QStringLiteral("“ kann nicht geschrieben werden: der Datenträger ist voll.")},
          Speichern{test::Systemfehler::Aufruf::TemporaereDatei, EROFS,
                    imOrdner + QStringLiteral("das Laufwerk ist schreibgeschützt.")},
          Speichern{test::Systemfehler::Aufruf::TemporaereDatei, EACCES, imOrdner + QStringLiteral("keine Berechtigung.")}}) {
        SCOPED_TRACE(f.fehlernummer);
        test::SchreibeDatei(pfad, alt);
        dok.SetModifiedFlag(true);
        SkriptMeldungen meldungen;
        bool gespeichert = true;
        {
            test::Systemfehler fehler(f.aufruf, f.fehlernummer);
            gespeichert = dok.DoSave(pfad);
            EXPECT_GT(fehler.Ausgeloest(), 0);
        }
        EXPECT_FALSE(gespeichert);
        ASSERT_EQ(meldungen.Texte().size(), 1);
        EXPECT_EQ(meldungen.Texte()[0], FehlerSpeichern + QStringLiteral("\n\n") + f.grund);
        EXPECT_FALSE(meldungen.Texte()[0].contains(QStringLiteral("line"))) << meldungen.Texte()[0].toStdString();
        EXPECT_EQ(test::LiesDatei(pfad), alt) << "the old file is untouched";
        EXPECT_TRUE(dok.IsModified());
    }

    struct Oeffnen {
        QByteArray inhalt;
        QString grund;
    };
    const Oeffnen oeffnen[] = {
        {QByteArray(), QStringLiteral("Die Datei ist leer.")},
        {alt.left(alt.indexOf("<Phase>") + 3), QStringLiteral("Die Datei ist unvollständig: sie endet mitten im Dokument.")},
        {QByteArray("<?xml version=\"1.0\"?>\n<VykeZeva><Haus><Ort>M\xFCnster</Ort></Haus></VykeZeva>\n"),
         QStringLiteral("Die Datei ist nicht in UTF-8 geschrieben und nennt keine andere Zeichenkodierung (Zeile 2).")},
    };
    for (const Oeffnen& f : oeffnen) {
        SCOPED_TRACE(f.grund.toStdString());
        test::SchreibeDatei(pfad, f.inhalt);
        dok.SetModifiedFlag(false);
        SkriptMeldungen meldungen;
        EXPECT_FALSE(dok.OeffneDatei(pfad));
        ASSERT_EQ(meldungen.Texte().size(), 2);
        EXPECT_TRUE(meldungen.Texte()[0].startsWith(f.grund + QStringLiteral("\n\nError 0x")))
            << meldungen.Texte()[0].toStdString();
        EXPECT_TRUE(meldungen.Texte()[0].contains(QStringLiteral(" in file ") + pfad + QStringLiteral(", line ")));
        EXPECT_EQ(meldungen.Texte()[1], FehlerOeffnen);
    }
}

TEST_F(DokumentTest, FailedSaveIntoAFolderThatIsAFileReports)
{
    // Works for every user: a path below a plain file cannot be written.
    test::SchreibeDatei(Pfad(QStringLiteral("Datei")), "x");
    dok.SetModifiedFlag(true);
    SkriptMeldungen meldungen;
    EXPECT_FALSE(dok.DoSave(Pfad(QStringLiteral("Datei/Haus.vza"))));
    ASSERT_EQ(meldungen.Texte().size(), 1);
    EXPECT_EQ(meldungen.Texte()[0], FehlerSpeichern + QStringLiteral("\n\nIm Ordner „") + Pfad(QStringLiteral("Datei"))
                                        + QStringLiteral("“ kann keine Datei angelegt werden: ein Teil des Pfades ist "
                                                         "kein Ordner."));
    EXPECT_TRUE(dok.IsModified());
    EXPECT_EQ(dok.GetTitle(), QStringLiteral("Unbenannt"));
}

// The picture lies beside the project's file and follows its name; the
// folder the program was started in never gets one.
TEST_F(DokumentTest, ProjectPictureFollowsTheNameOnSaveAs)
{
    struct Case {
        const char* was;
        int phase;
        bool hatDatei;        // the project was saved as Projekte/Alt.vza before
        bool altesBild;       // with Projekte/Alt.jpg beside it
        QByteArray gerendert; // what the 3D view renders from step 15 on
        const char* neuesBild; // what Projekte/Haus1.jpg holds afterwards
        const char* schreibfehler = nullptr; // the 3D view's reason
    };
    const Case cases[] = {
        {"copied from beside the old file", 3, true, true, {}, "bild"},
        // From the 3D step on the view renders the house as it is saved.
        {"rendered anew over the old one", 15, true, true, "gerendert", "gerendert"},
        {"copied when no 3D view renders", 19, true, true, {}, "bild"},
        {"a new project's picture rendered beside it", 15, false, false, "gerendert", "gerendert"},
        {"rendered above step 15 by the 3D view", 19, true, false, "gerendert", "gerendert"},
        {"nothing below step 15", 14, false, false, "gerendert", nullptr},
        // Without a 3D view there is nothing to render and nothing to tell:
        // the project is saved.
        {"no 3D view above step 15", 16, true, false, {}, nullptr},
        {"no 3D view for a new project", 19, false, false, {}, nullptr},
        // The view is there but cannot write: its reason and the file.
        {"unwritable picture", 19, false, false, {}, nullptr, "Keine Berechtigung"},
    };
    ASSERT_TRUE(QDir(ordner).mkpath(QStringLiteral("Projekte")));
    const QString neu = Pfad(QStringLiteral("Projekte/Haus1.jpg"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        dok.OnNewDocument();
        HausAnbindung::SetzePhase(dok.HausRef(), c.phase);
        QFile::remove(neu);
        QFile::remove(Pfad(QStringLiteral("Projekte/Alt.jpg")));
        umgebung.bildInhalt.clear();
        umgebung.bildFehler.clear();
        if (c.hatDatei) {
            ASSERT_TRUE(dok.DoSave(Pfad(QStringLiteral("Projekte/Alt.vza"))));
        }
        QFile::remove(Pfad(QStringLiteral("Projekte/Alt.jpg")));
        if (c.altesBild)
            test::SchreibeDatei(Pfad(QStringLiteral("Projekte/Alt.jpg")), "bild");
        umgebung.bildInhalt = c.gerendert;
        umgebung.bildFehler = c.schreibfehler ? QString::fromUtf8(c.schreibfehler) : QString();
        SkriptMeldungen meldungen;
        ASSERT_TRUE(dok.DoSave(Pfad(QStringLiteral("Projekte/Haus1.vza"))));
        if (c.neuesBild)
            EXPECT_EQ(test::LiesDatei(neu), QByteArray(c.neuesBild));
        else
            EXPECT_FALSE(QFile::exists(neu));
        const QStringList erwartet =
            c.schreibfehler ? QStringList{QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") +
                                          QDir::toNativeSeparators(neu) + QStringLiteral("\n") +
                                          QString::fromUtf8(c.schreibfehler)}
                            : QStringList{};
        EXPECT_EQ(meldungen.Texte(), erwartet);
        EXPECT_EQ(dok.GetTitle(), QStringLiteral("Haus1.vza")) << "the save succeeds in every case";
        EXPECT_EQ(QDir(ordner).entryList(QStringList{QStringLiteral("*.jpg")}), QStringList())
            << "nothing in the start folder";
    }
}

TEST_F(DokumentTest, SameNameCopiesNoPicture)
{
    ASSERT_TRUE(dok.DoSave(Pfad(QStringLiteral("Haus2.vza"))));
    test::SchreibeDatei(Pfad(QStringLiteral("Haus2.jpg")), "eigenes");
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_EQ(test::LiesDatei(Pfad(QStringLiteral("Haus2.jpg"))), QByteArray("eigenes"));
}

// From the 3D step on every save renders the picture anew: dormers and
// windows added after the first save are in it; without a 3D view the
// picture stays as it was.
TEST_F(DokumentTest, EverySaveFromThe3DStepOnRendersThePictureAnew)
{
    const QString bild = Pfad(QStringLiteral("Haus3.jpg"));
    HausAnbindung::SetzePhase(dok.HausRef(), 15);
    umgebung.bildInhalt = "ohne Gaube";
    ASSERT_TRUE(dok.DoSave(Pfad(QStringLiteral("Haus3.vza"))));
    EXPECT_EQ(test::LiesDatei(bild), QByteArray("ohne Gaube"));
    umgebung.bildInhalt = "mit Gaube";
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_EQ(test::LiesDatei(bild), QByteArray("mit Gaube"));
    HausAnbindung::SetzePhase(dok.HausRef(), 19);
    umgebung.bildInhalt = "mit Fenstern";
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_EQ(test::LiesDatei(bild), QByteArray("mit Fenstern"));
    umgebung.bildInhalt.clear();
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_EQ(test::LiesDatei(bild), QByteArray("mit Fenstern"));
}

// "Speichern unter" opens where the project's file lies, not in the folder
// the program started in; the dialog the user sees opens there too.
TEST_F(DokumentTest, SaveAsStartsInTheFolderOfTheCurrentFile)
{
    ASSERT_TRUE(QDir(ordner).mkpath(QStringLiteral("Projekte")));
    ASSERT_TRUE(dok.DoSave(Pfad(QStringLiteral("Projekte/Haus.vza"))));
    {
        test::SkriptDateiauswahl auswahl;
        EXPECT_FALSE(dok.DoSave(QString()));
        EXPECT_EQ(auswahl.Vorschlag(), Pfad(QStringLiteral("Projekte/Haus.vza")));
    }
    QString ordnerDesDialogs;
    QString dateiDesDialogs;
    QTimer zeit;
    zeit.setInterval(10);
    QObject::connect(&zeit, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            zeit.stop();
            ordnerDesDialogs = dialog->directory().absolutePath();
            dateiDesDialogs = dialog->selectedFiles().value(0);
            dialog->reject();
        }
    });
    zeit.start();
    EXPECT_FALSE(dok.DoSave(QString()));
    EXPECT_EQ(ordnerDesDialogs, QDir(Pfad(QStringLiteral("Projekte"))).absolutePath());
    EXPECT_EQ(QFileInfo(dateiDesDialogs).fileName(), QStringLiteral("Haus.vza"));
}

TEST_F(DokumentTest, SaveAsAsksForANameProposingTheTitle)
{
    test::SkriptDateiauswahl auswahl;
    EXPECT_FALSE(dok.DoSave(QString())) << "cancelled";
    EXPECT_EQ(auswahl.Vorschlag(), QStringLiteral("Unbenannt.vza"));
    EXPECT_EQ(auswahl.Filter().value(0), QStringLiteral("Vyk-ZEVA Dokument (*.vza)"));
    auswahl.Antworte(Pfad(QStringLiteral("Gewählt.vza")));
    ASSERT_TRUE(dok.DoFileSave());
    EXPECT_EQ(dok.GetTitle(), QStringLiteral("Gewählt.vza"));
    EXPECT_EQ(auswahl.Gefragt(), 2);
}

TEST_F(DokumentTest, SaveQuestionAsksOnlyForAModifiedProject)
{
    using Stand = DokumentUmgebung::Variantenstand;
    struct Case {
        const char* was;
        bool geaendert;
        bool seiteGibt; // false: the open step page's checks refused its entries
        Stand varianten; // what the open variant dialogs hold
        QMessageBox::StandardButton antwort;
        bool ergebnis;
        bool gespeichert;
        bool entfernt;
    };
    const Case cases[] = {
        {"unchanged: no question", false, true, Stand::Unveraendert, QMessageBox::NoButton, true, false, true},
        {"Yes saves", true, true, Stand::Unveraendert, QMessageBox::Yes, true, true, true},
        {"No goes on", true, true, Stand::Unveraendert, QMessageBox::No, true, false, true},
        {"Cancel stops", true, true, Stand::Unveraendert, QMessageBox::Cancel, false, false, false},
        // Refused entries of the step page are not lost without a word.
        {"refused entries, unchanged: Yes saves the rest", false, false, Stand::Unveraendert, QMessageBox::Yes, true, true, true},
        {"refused entries, changed: No goes on", true, false, Stand::Unveraendert, QMessageBox::No, true, false, true},
        {"refused entries: Cancel stops", false, false, Stand::Unveraendert, QMessageBox::Cancel, false, false, false},
        // A variant dialog holding a change asks, and only "Ja" takes it.
        {"changed variant: Yes takes and saves", false, true, Stand::Geaendert, QMessageBox::Yes, true, true, true},
        {"changed variant: Cancel takes nothing", false, true, Stand::Geaendert, QMessageBox::Cancel, false, false,
         false},
        {"changed variant: No takes nothing", false, true, Stand::Geaendert, QMessageBox::No, true, false, true},
    };
    const QString verloren =
        QStringLiteral("Die Eingaben der offenen Seite können nicht übernommen werden und gehen verloren.\n\n");
    const QString pfad = Pfad(QStringLiteral("Frage.vza"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        ASSERT_TRUE(dok.DoSave(pfad));
        const QByteArray vorher = test::LiesDatei(pfad);
        HausAnbindung::SetzeAngaben(dok.HausRef(), {c.was, "", "", 1955});
        dok.SetModifiedFlag(c.geaendert);
        umgebung.protokoll.clear();
        umgebung.seiteGibt = c.seiteGibt;
        umgebung.variantenstand = c.varianten;
        SkriptMeldungen meldungen;
        if (c.antwort != QMessageBox::NoButton)
            meldungen.Antworte(c.antwort);
        EXPECT_EQ(dok.SaveModified(), c.ergebnis);
        if (c.antwort != QMessageBox::NoButton) {
            ASSERT_EQ(meldungen.Anfragen().size(), 1u);
            EXPECT_EQ(meldungen.Anfragen()[0].text,
                      (c.seiteGibt ? QString() : verloren) + QStringLiteral("Änderungen in Frage.vza speichern?"));
            EXPECT_EQ(meldungen.Anfragen()[0].knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        } else {
            EXPECT_TRUE(meldungen.Anfragen().empty());
        }
        EXPECT_EQ(test::LiesDatei(pfad) != vorher, c.gespeichert);
        // The open windows are asked before the question; the variant
        // dialogs hand their data over only to a save.
        EXPECT_EQ(umgebung.protokoll.mid(0, 2), (QStringList{QStringLiteral("pruefen"), QStringLiteral("seite")}));
        EXPECT_EQ(umgebung.protokoll.contains(QStringLiteral("uebernehmen")), c.antwort == QMessageBox::Yes);
        EXPECT_EQ(umgebung.protokoll.contains(QStringLiteral("entfernen")), c.entfernt);
    }
    umgebung.variantenstand = Stand::Unveraendert;
}

TEST_F(DokumentTest, RefusingVariantDialogCancelsBeforeTheQuestion)
{
    dok.SetModifiedFlag(true);
    umgebung.variantenGeben = false;
    SkriptMeldungen meldungen;
    EXPECT_FALSE(dok.SaveModified());
    EXPECT_TRUE(meldungen.Anfragen().empty());
    EXPECT_FALSE(umgebung.protokoll.contains(QStringLiteral("seite"))) << "the close is off before the page is asked";
    EXPECT_FALSE(umgebung.protokoll.contains(QStringLiteral("entfernen")));
}

TEST_F(DokumentTest, OpeningAsksTheSaveQuestionFirst)
{
    const QString pfad = Pfad(QStringLiteral("Ziel.vza"));
    test::SchreibeDatei(pfad, test::ProjektXml(QStringLiteral("Ziel"), 2).toUtf8());
    HausAnbindung::SetzeAngaben(dok.HausRef(), {"Ungespeichert", "", "", 1955});
    dok.SetModifiedFlag(true);
    {
        SkriptMeldungen meldungen{QMessageBox::Cancel};
        EXPECT_FALSE(dok.OeffneDatei(pfad));
        EXPECT_EQ(Angaben().Beschreibung, "Ungespeichert") << "Cancel keeps the open project";
    }
    SkriptMeldungen meldungen{QMessageBox::No};
    EXPECT_TRUE(dok.OeffneDatei(pfad));
    EXPECT_EQ(Angaben().Beschreibung, "Ziel");
}

} // namespace
} // namespace zeva
