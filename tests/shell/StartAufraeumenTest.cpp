// At start the program removes what saves killed on the way left beside the
// user's projects, and nothing of the user's own.
#include "RahmenTestHilfen.h"
#include "shell/CZEVAApp.h"
#include "model/CXmlArchive.h"
#include "model/CXmlObject.h"

#include <QDir>
#include <QSettings>

#include <filesystem>
#include <string>

namespace zeva {
namespace {

namespace fs = std::filesystem;

// Before the program starts, this fixture sets up three folders with the same content: a project,
// the rest of a killed save, and a user file whose name also starts with ".zeva-". The profile
// names the "zuletzt" folder's project as a recent file, and the command line names the
// "befehlszeile" project.
class StartMitResten : public test::GestartetesProgramm {
protected:
    // The rest a killed save leaves in `ordner`: the bytes its mark and its
    // document's file hold while the save writes, under names of the same
    // pattern.
    static void AbgebrocheneSpeicherung(const QString& ordner, const QString& name)
    {
        // The streamed archive is kept open in `ar` while the folder is listed, so the save's
        // files are on disk when they are counted and copied.
        const fs::path wo(ordner.toStdU16String());
        CXmlArchiveFile ar = CXmlArchiveFile::CreateStreamed(wo / "Entwurf.vza", CXmlArchiveFile::ProjektWurzel);
        // 3 << 20 is 3,145,728 characters of 'k', written as one member before the folder is
        // listed.
        std::string kommentar(3 << 20, 'k');
        ar.WriteMember(XmlString("Kommentar", kommentar));
        // The pattern ".zeva-*" needs QDir::Hidden to match, because these names start with a dot.
        const QStringList offen = QDir(ordner).entryList({QStringLiteral(".zeva-*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(offen.size(), 2);
        // QDir sorts by name, so the mark comes first and its ".neu" file second; for example
        // ".zeva-x" and ".zeva-x.neu".
        ASSERT_EQ(offen[1], offen[0] + QStringLiteral(".neu"));
        // The empty suffix copies the mark itself, and ".neu" copies its partner. Both copies get
        // the given name, so the test knows exactly which names the rest carries.
        for (const QString& endung : {QString(), QStringLiteral(".neu")})
            ASSERT_TRUE(QFile::copy(ordner + QLatin1Char('/') + offen[0] + endung,
                                    ordner + QLatin1Char('/') + name + endung));
    }

    void VorDemStart() override
    {
        for (const QString& ordner : {zuletzt, befehlszeile, fremd}) {
            ASSERT_TRUE(QDir().mkpath(ordner));
            test::SchreibeDatei(ordner + QStringLiteral("/Haus.vza"), test::ProjektXml(QStringLiteral("Haus"), 3).toUtf8());
            // ".zeva-r1s2t3" stands in the same pair form as a real rest: a mark plus a ".neu"
            // file.
            AbgebrocheneSpeicherung(ordner, QStringLiteral(".zeva-r1s2t3"));
            // This file matches the same ".zeva-*" pattern but is not part of a save, so it must
            // stay.
            test::SchreibeDatei(ordner + QStringLiteral("/.zeva-abc123"), "Notizen des Nutzers");
        }
        // The profile is written under the program's own names so that the starting program reads
        // this recent-file entry.
        QCoreApplication::setOrganizationName(QString::fromLatin1(CZEVAApp::Profilschluessel));
        QCoreApplication::setApplicationName(QString::fromLatin1(CZEVAApp::Anwendungsname));
        QSettings profil;
        profil.setValue(QStringLiteral("Recent File List/File1"), zuletzt + QStringLiteral("/Haus.vza"));
    }
    QStringList Argumente() const override { return {QStringLiteral("zeva"), befehlszeile + QStringLiteral("/Haus.vza")}; }

    const QString zuletzt = test::Datei(QStringLiteral("zuletzt"));
    const QString befehlszeile = test::Datei(QStringLiteral("befehlszeile"));
    const QString fremd = test::Datei(QStringLiteral("fremd")); // no project of it was opened
};

TEST_F(StartMitResten, RemovesTheRestsOfKilledSavesBesideTheUsersProjects)
{
    const auto reste = [](const QString& ordner) {
        return QDir(ordner).entryList({QStringLiteral(".zeva-*")}, QDir::Files | QDir::Hidden);
    };
    // In both folders the program learned of, the pair is gone and only the user's file remains.
    EXPECT_EQ(reste(zuletzt), QStringList{QStringLiteral(".zeva-abc123")});
    EXPECT_EQ(reste(befehlszeile), QStringList{QStringLiteral(".zeva-abc123")});
    EXPECT_EQ(reste(fremd), (QStringList{QStringLiteral(".zeva-abc123"), QStringLiteral(".zeva-r1s2t3"),
                                         QStringLiteral(".zeva-r1s2t3.neu")}))
        << "only the folders the user works in are looked at";
    // The user's file keeps its bytes as well as its name.
    EXPECT_EQ(test::LiesDatei(zuletzt + QStringLiteral("/.zeva-abc123")), QByteArray("Notizen des Nutzers"));
}

} // namespace
} // namespace zeva
