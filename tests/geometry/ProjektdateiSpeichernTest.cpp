// Saving a project: only regular files are read and replaced, a link is
// saved through, a save killed at any step leaves the old or the new file
// whole and a mark that the next clean-up removes, and every failure names
// its German reason first.
#include "ProjektdateiTestHilfen.h"

#include <grp.h>
#include <sys/prctl.h>

namespace zeva {
namespace {

using namespace projekttest;

// A member whose own code raises aborts the save like a failed allocation.
class WerfendesBauteil final : public CXmlSerializable<WerfendesBauteil> {
public:
    static constexpr const char* XmlElementName = "Werfend";
    bool WriteXml(CXmlArchiveFile&) override { throw std::runtime_error("kaputt"); }
};

class MitWerfendem final : public CXmlSerializable<MitWerfendem> {
public:
    static constexpr const char* XmlElementName = "MitWerfendem";
    static auto GetXmlMembers(MitWerfendem& m) { return std::array{XmlInt("Vorher", m.vorher), XmlObject(m.werfend)}; }
    std::int32_t vorher = 1;
    WerfendesBauteil werfend;
};

// ---- Files that are no project, links, and what a killed save left behind

TEST_F(ProjektdateiTest, NurGewoehnlicheDateienWerdenGelesenUndDieFormZaehltVorDerEndung)
{
    const fs::path ordner = Pfad("formen");
    fs::create_directories(ordner);
    auto haus = std::make_unique<Haus>();
    haus->Baujahr = 1911;
    DOptionen optionen;
    SpeichereProjekt(ordner / "xml_als.zva", *haus, optionen);
    Schreibe(ordner / "alt_als.vza", test::AltesDokument(test::BeispielHaus(10)).Bytes());
    fs::create_directories(ordner / "ordner.vza");
    fs::create_directories(ordner / "ordner.zva");
    ASSERT_EQ(::mkfifo((ordner / "fifo.vza").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((ordner / "fifo.zva").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", ordner / "null.vza");
    fs::create_symlink("/dev/zero", ordner / "null.zva");

    struct Fall {
        const char* name;
        int baujahr;   // 0: refused
        bool alteForm; // which reader's error
    };
    const Fall faelle[] = {
        {"xml_als.zva", 1911, false}, {"alt_als.vza", 1962, true}, {"ordner.vza", 0, false},
        {"ordner.zva", 0, true},      {"fifo.vza", 0, false},      {"fifo.zva", 0, true},
        {"null.vza", 0, false},       {"null.zva", 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DOptionen gelesen;
        MerkNotifier notifier;
        if (f.baujahr != 0) {
            EXPECT_EQ(OeffneProjekt(ordner / f.name, gelesen, notifier)->Baujahr, f.baujahr);
        } else if (f.alteForm) {
            EXPECT_THROW(OeffneProjekt(ordner / f.name, gelesen, notifier), BinaryArchiveError);
        } else {
            EXPECT_THROW(OeffneProjekt(ordner / f.name, gelesen, notifier), CXmlArchiveException);
        }
    }
}

TEST_F(ProjektdateiTest, SpeichernSchreibtDurchDenLinkUndRaeumtAlteTemporaereDateienAuf)
{
    const fs::path ordner = Pfad("link");
    fs::remove_all(ordner);
    fs::create_directories(ordner / "echt");
    auto haus = std::make_unique<Haus>();
    haus->Baujahr = 1977;
    DOptionen optionen;

    // Through a relative link into another folder; the link stays a link.
    SpeichereProjekt(ordner / "echt" / "Haus.vza", *std::make_unique<Haus>(), optionen);
    fs::create_symlink("echt/Haus.vza", ordner / "Link.vza");
    SpeichereProjekt(ordner / "Link.vza", *haus, optionen);
    EXPECT_TRUE(fs::is_symlink(ordner / "Link.vza"));
    EXPECT_EQ(fs::read_symlink(ordner / "Link.vza"), fs::path("echt/Haus.vza"));
    MerkNotifier notifier;
    EXPECT_EQ(LadeProjekt(ordner / "echt" / "Haus.vza", optionen, notifier)->Baujahr, 1977);
    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("echt/Neu.vza", ordner / "Neu.vza");
    SpeichereProjekt(ordner / "Neu.vza", *haus, optionen);
    EXPECT_TRUE(fs::is_symlink(ordner / "Neu.vza"));
    EXPECT_EQ(LadeProjekt(ordner / "echt" / "Neu.vza", optionen, notifier)->Baujahr, 1977);

    // Beside the project: what earlier saves left, and files that only look
    // like it. Only the program's own rest of a killed save goes: its mark
    // with the document's file beside it, and no save holding it.
    const fs::path echt = ordner / "echt";
    const auto abgebrochen = [&](const fs::path& mark, bool ohneSperre) {
        const fs::path wo = Pfad("abbruch");
        fs::remove_all(wo);
        fs::create_directories(wo);
        // A save killed half-way: the process ends in the middle of writing.
        const pid_t kind = ::fork();
        if (kind == 0) {
            std::optional<test::Systemfehler> keineSperre;
            if (ohneSperre)
                keineSperre.emplace(test::Systemfehler::Aufruf::Sperren, ENOLCK);
            CXmlArchiveFile ar = CXmlArchiveFile::CreateStreamed(wo / "Haus.vza", CXmlArchiveFile::ProjektWurzel);
            std::string kommentar(3 << 20, 'k');
            ar.WriteMember(XmlString("Kommentar", kommentar));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        const std::vector<std::string> reste = DateienIn(wo);
        ASSERT_EQ(reste.size(), 2u);
        EXPECT_EQ(reste[0].rfind(".zeva-", 0), 0u);
        EXPECT_EQ(reste[1], reste[0] + ".neu");
        EXPECT_GT(fs::file_size(wo / reste[1]), 1u << 20) << "the save had written part of the file";
        EXPECT_EQ(Inhalt(wo / reste[0]).rfind("ZEVA: Speichern unvollendet\n", 0), 0u);
        fs::rename(wo / reste[0], mark);
        fs::rename(wo / reste[1], mark.string() + ".neu");
    };
    // How a save without a lock names its process: this one, on this
    // computer, in a namespace of processes (as the kernel names it).
    char rechner[256] = {};
    ASSERT_EQ(::gethostname(rechner, sizeof rechner - 1), 0);
    char raum[64] = {};
    ASSERT_GT(::readlink("/proc/self/ns/pid", raum, sizeof raum - 1), 0);
    const std::string ohneSperre = "ZEVA: Speichern unvollendet\nohne Sperre: ";
    enum class Art { Abgebrochen, AbgebrochenOhneSperre, Datei, Ordner };
    struct Rest {
        std::string name;
        Art art;
        std::string inhalt;  // of a file
        bool gehalten;       // locked as a running save holds its mark
        bool bleibt;
        const char* dokument = nullptr; // a file beside it of the document's name
    };
    const std::string laufend = std::to_string(::getpid()) + " " + raum + " " + rechner + "\n";
    const Rest reste[] = {
        {".zeva-a1B2c3", Art::Abgebrochen, "", false, false},   // a save killed long ago or just now
        {".zeva-Zz9xY8", Art::Abgebrochen, "", true, true},     // a save still running
        {".zeva-o1h2n3", Art::AbgebrochenOhneSperre, "", false, false}, // killed where locks fail
        {".zeva-abc123", Art::Datei, "Notizen des Nutzers", false, true, "Entwurf des Nutzers"}, // the user's own
        {".zeva-x1y2z3", Art::Datei, "<?xml version=\"1.0\"?><VykeZeva/>", false, true},
        {".zeva-q1w2e3", Art::Ordner, "", false, true}, // not a regular file
        // Empty: a save killed before it wrote its mark, unless one holds it.
        {".zeva-e1e2e3", Art::Datei, "", false, false},
        {".zeva-e4e5e6", Art::Datei, "", true, true},
        // Marks of saves that could not lock them: a running one of this
        // computer, one of another computer or namespace, one that names no
        // process.
        {".zeva-l1l2l3", Art::Datei, ohneSperre + laufend, false, true, "läuft"},
        {".zeva-r1r2r3", Art::Datei, ohneSperre + "1 " + raum + " " + rechner + "-anderer\n", false, true, "dort"},
        {".zeva-n1n2n3", Art::Datei, ohneSperre + "1 pid:[1] " + rechner + "\n", false, true, "dort"},
        {".zeva-k1k2k3", Art::Datei, ohneSperre + "0 " + raum + " " + rechner + "\n", false, true, "?"},
        {".zeva-kurz", Art::Abgebrochen, "", false, true}, // not the program's pattern
        {".zeva-a1B2c3d", Art::Abgebrochen, "", false, true},
        {".zeva-a1B2c", Art::Abgebrochen, "", false, true},
        {"zeva-a1B2c3", Art::Abgebrochen, "", false, true},
        {".Haus.vza.a1B2c3", Art::Abgebrochen, "", false, true}, // not the program's name
    };
    std::vector<int> gehalten;
    for (const Rest& r : reste) {
        SCOPED_TRACE(r.name);
        if (r.art == Art::Abgebrochen || r.art == Art::AbgebrochenOhneSperre)
            abgebrochen(echt / r.name, r.art == Art::AbgebrochenOhneSperre);
        else if (r.art == Art::Ordner)
            fs::create_directories(echt / r.name);
        else
            Schreibe(echt / r.name, r.inhalt);
        if (r.dokument != nullptr)
            Schreibe(echt / (r.name + ".neu"), std::string(r.dokument));
        if (r.gehalten) {
            const int fd = ::open((echt / r.name).c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            gehalten.push_back(fd);
        }
    }
    // A link of the pattern to such a rest elsewhere is not followed.
    abgebrochen(ordner / "anderswo", false);
    fs::create_symlink("../anderswo", echt / ".zeva-l1n2k3");
    SpeichereProjekt(ordner / "Link.vza", *haus, optionen);
    for (const Rest& r : reste) {
        EXPECT_EQ(fs::exists(fs::symlink_status(echt / r.name)), r.bleibt) << r.name;
        if (r.art == Art::Abgebrochen || r.art == Art::AbgebrochenOhneSperre || r.dokument != nullptr) {
            EXPECT_EQ(fs::exists(echt / (r.name + ".neu")), r.bleibt) << r.name << ".neu";
        }
    }
    EXPECT_EQ(Inhalt(echt / ".zeva-abc123.neu"), "Entwurf des Nutzers");
    EXPECT_TRUE(fs::is_symlink(echt / ".zeva-l1n2k3"));
    EXPECT_TRUE(fs::exists(ordner / "anderswo"));
    EXPECT_TRUE(fs::exists(ordner / "anderswo.neu"));

    // Once its save is gone, so is its file, at the next clean-up.
    for (int fd : gehalten)
        ::close(fd);
    EntferneResteAbgebrochenerSpeicherungen(echt);
    EXPECT_FALSE(fs::exists(echt / ".zeva-Zz9xY8"));
    EXPECT_FALSE(fs::exists(echt / ".zeva-Zz9xY8.neu"));
    EXPECT_FALSE(fs::exists(echt / ".zeva-e4e5e6"));
    EXPECT_TRUE(fs::exists(echt / ".zeva-abc123"));
    EXPECT_TRUE(fs::exists(echt / ".zeva-x1y2z3"));
    EXPECT_TRUE(fs::exists(echt / ".zeva-l1l2l3")) << "this process still runs";
}

// A process number that runs here no more: a child that has ended.
pid_t FreieProzessnummer()
{
    for (;;) {
        const pid_t kind = ::fork();
        if (kind == 0)
            ::_exit(0);
        int status = 0;
        ::waitpid(kind, &status, 0);
        if (::kill(kind, 0) != 0 && errno == ESRCH)
            return kind;
    }
}

// Where the file system takes no lock, a clean-up removes a mark only when
// the save it names ran in its own process namespace on its own computer and
// has ended. It leaves the mark of a save of another computer or namespace,
// even when no process of that number runs here, and of a save of another
// user's process that runs, which it may not signal. Run as root, the
// clean-up runs in a child that has dropped to another user; a mark of a save
// that has ended goes in each run, so that the clean-up is known to have
// looked.
TEST_F(ProjektdateiTest, DasAufraeumenOhneSperreLaesstDieSpeicherungenAndererInRuhe)
{
    const fs::path ordner = Pfad("ohne_sperre");
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    fs::permissions(ordner, fs::perms::all);
    char rechner[256] = {};
    ASSERT_EQ(::gethostname(rechner, sizeof rechner - 1), 0);
    char raum[64] = {};
    ASSERT_GT(::readlink("/proc/self/ns/pid", raum, sizeof raum - 1), 0);
    const pid_t frei = FreieProzessnummer();
    const auto marke = [&](const std::string& name, pid_t pid, const std::string& wo) {
        Schreibe(ordner / name, "ZEVA: Speichern unvollendet\nohne Sperre: " + std::to_string(pid) + " " + wo + "\n");
        Schreibe(ordner / (name + ".neu"), std::string("<?xml"));
    };
    marke(".zeva-r1r2r3", frei, std::string(raum) + " " + rechner + "-anderer");
    marke(".zeva-n1n2n3", frei, std::string("pid:[1] ") + rechner);
    marke(".zeva-e1e2e3", frei, std::string(raum) + " " + rechner);
    EntferneResteAbgebrochenerSpeicherungen(ordner);
    EXPECT_TRUE(fs::exists(ordner / ".zeva-r1r2r3")) << "another computer";
    EXPECT_TRUE(fs::exists(ordner / ".zeva-r1r2r3.neu"));
    EXPECT_TRUE(fs::exists(ordner / ".zeva-n1n2n3")) << "another namespace";
    EXPECT_TRUE(fs::exists(ordner / ".zeva-n1n2n3.neu"));
    EXPECT_FALSE(fs::exists(ordner / ".zeva-e1e2e3")) << "ended here";
    EXPECT_FALSE(fs::exists(ordner / ".zeva-e1e2e3.neu"));

    // Another user's save that runs: this process, seen by a child that
    // runs as another user; or, when this one is not root, the first
    // process, which is another user's.
    marke(".zeva-e4e5e6", frei, std::string(raum) + " " + rechner);
    if (::geteuid() == 0) {
        marke(".zeva-u1u2u3", ::getpid(), std::string(raum) + " " + rechner);
        const pid_t kind = ::fork();
        if (kind == 0) {
            // The folder is reached before the user changes, so that no
            // folder above it need be open to the other user; a process
            // that changed its user may read its own /proc entries again
            // only once it is dumpable.
            constexpr uid_t Niemand = 65534;
            if (::chdir(ordner.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0
                || ::setuid(Niemand) != 0 || ::prctl(PR_SET_DUMPABLE, 1) != 0)
                ::_exit(77);
            EntferneResteAbgebrochenerSpeicherungen(".");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "this system lets no process become another user";
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(fs::exists(ordner / ".zeva-u1u2u3")) << "another user's running save";
        EXPECT_TRUE(fs::exists(ordner / ".zeva-u1u2u3.neu"));
    } else {
        struct stat erster {};
        if (::stat("/proc/1", &erster) != 0 || erster.st_uid == ::geteuid())
            GTEST_SKIP() << "no process of another user to name";
        marke(".zeva-u1u2u3", 1, std::string(raum) + " " + rechner);
        EntferneResteAbgebrochenerSpeicherungen(ordner);
        EXPECT_TRUE(fs::exists(ordner / ".zeva-u1u2u3")) << "another user's running save";
    }
    EXPECT_FALSE(fs::exists(ordner / ".zeva-e4e5e6")) << "ended here";
}

// A save killed at any step from its first file to the end leaves the old
// project file or the new one whole, and beside it nothing but what the
// next clean-up removes: with its mark locked, and where the lock fails.
// Each step is a call of the file system that the save makes, and the
// process ends right before it.
TEST_F(ProjektdateiTest, EinAbgebrochenesSpeichernHinterlaesstNurWasDasAufraeumenEntfernt)
{
    const fs::path ordner = Pfad("abbruch_schritte");
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const fs::path pfad = ordner / "Haus.vza";
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    Befuelle(*haus, optionen);
    // Two blocks of the writer.
    haus->Kommentar = std::string((1 << 20) + 4096, 'k');
    SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
    const std::string alt = Inhalt(pfad);
    SpeichereProjekt(Pfad("abbruch_ganz.vza"), *haus, optionen);
    const std::string neu = Inhalt(Pfad("abbruch_ganz.vza"));
    for (const bool sperre : {true, false}) {
        SCOPED_TRACE(sperre ? "locked" : "where locks fail");
        int abgebrochen = 0;
        bool fertig = false;
        for (int schritt = 1; schritt < 100 && !fertig; ++schritt) {
            const pid_t kind = ::fork();
            if (kind == 0) {
                // A save that hangs ends the child, not the suite.
                ::alarm(120);
                std::optional<test::Systemfehler> keineSperre;
                if (!sperre)
                    keineSperre.emplace(test::Systemfehler::Aufruf::Sperren, ENOLCK);
                const test::Systemabbruch abbruch(schritt);
                try {
                    SpeichereProjekt(pfad, *haus, optionen);
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(kind, &status, 0), kind);
            ASSERT_TRUE(WIFEXITED(status)) << "step " << schritt;
            const int code = WEXITSTATUS(status);
            ASSERT_TRUE(code == 0 || code == test::Systemabbruch::AbbruchStatus) << "step " << schritt << ": " << code;
            fertig = code == 0;
            abgebrochen += fertig ? 0 : 1;
            const std::string jetzt = Inhalt(pfad);
            EXPECT_TRUE(jetzt == alt || jetzt == neu) << "killed before step " << schritt;
            EXPECT_TRUE(!fertig || jetzt == neu);
            EntferneResteAbgebrochenerSpeicherungen(ordner);
            EXPECT_EQ(DateienIn(ordner), std::vector<std::string>{"Haus.vza"}) << "killed before step " << schritt;
            Schreibe(pfad, alt);
            if (HasFailure())
                break;
        }
        EXPECT_TRUE(fertig);
        // The mark, its lock and its marker, the document's file and its
        // blocks, the flush, the rename, the mark's removal.
        EXPECT_GE(abgebrochen, 9);
    }
}

// A FIFO named as a save's files beside the project holds up neither a save
// nor the clean-up: both pass it over. Run in a child that an alarm ends if
// it hangs.
TEST_F(ProjektdateiTest, EineFifoMitDemNamenDerTemporaerenDateienHaeltNichtsAuf)
{
    const fs::path ordner = Pfad("fifos");
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const fs::path pfad = ordner / "Haus.vza";
    DOptionen optionen;
    SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
    for (const char* name : {".zeva-f1f2f3", ".zeva-f1f2f3.neu", ".zeva-g1g2g3.neu"})
        ASSERT_EQ(::mkfifo((ordner / name).c_str(), 0600), 0) << name;
    // A killed save's mark whose document's name is taken by a FIFO.
    Schreibe(ordner / ".zeva-g1g2g3", std::string("ZEVA: Speichern unvollendet\n"));
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(60);
        auto haus = std::make_unique<Haus>();
        haus->Baujahr = 1911;
        try {
            SpeichereProjekt(pfad, *haus, optionen);
            EntferneResteAbgebrochenerSpeicherungen(ordner);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    MerkNotifier notifier;
    EXPECT_EQ(LadeProjekt(pfad, optionen, notifier)->Baujahr, 1911);
    for (const char* name : {".zeva-f1f2f3", ".zeva-f1f2f3.neu", ".zeva-g1g2g3.neu"})
        EXPECT_EQ(fs::symlink_status(ordner / name).type(), fs::file_type::fifo) << name;
    EXPECT_FALSE(fs::exists(ordner / ".zeva-g1g2g3"));
}

// The clean-up of another program's start, or of a save beside it, while a
// save is open (its document partly written): the save's files stay and it
// completes; so too where the save cannot lock its mark.
TEST_F(ProjektdateiTest, DasAufraeumenLaesstEineLaufendeSpeicherungInRuhe)
{
    for (const bool sperre : {true, false}) {
        SCOPED_TRACE(sperre ? "locked" : "where locks fail");
        const fs::path ordner = Pfad("laufend");
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / "Haus.vza";
        DOptionen optionen;
        SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
        std::optional<CXmlArchiveFile> ar;
        {
            std::optional<test::Systemfehler> keineSperre;
            if (!sperre)
                keineSperre.emplace(test::Systemfehler::Aufruf::Sperren, ENOLCK);
            ar.emplace(CXmlArchiveFile::CreateStreamed(pfad, CXmlArchiveFile::ProjektWurzel));
            if (keineSperre) {
                EXPECT_EQ(keineSperre->Ausgeloest(), 1) << "the save tried its lock once";
            }
        }
        ar->BeginWriteElement("Haus");
        std::string kommentar(3 << 20, 'k');
        ar->WriteMember(XmlString("Kommentar", kommentar));
        const std::vector<std::string> offen = DateienIn(ordner);
        ASSERT_EQ(offen.size(), 3u);
        ASSERT_GT(fs::file_size(ordner / offen[1]), 1u << 20);

        EntferneResteAbgebrochenerSpeicherungen(ordner);
        EXPECT_EQ(DateienIn(ordner), offen);
        SpeichereProjekt(ordner / "Daneben.vza", *std::make_unique<Haus>(), optionen);
        EXPECT_TRUE(fs::exists(ordner / offen[0]));
        EXPECT_TRUE(fs::exists(ordner / offen[1]));

        ASSERT_NO_THROW(ar->Commit());
        ar.reset();
        EXPECT_EQ(DateienIn(ordner), (std::vector<std::string>{"Daneben.vza", "Haus.vza"}));
        EXPECT_NE(Inhalt(pfad).find("<Kommentar>kkk"), std::string::npos);
    }
}

// A save replaces only a regular file: onto a FIFO, a device node or a link
// to a device it says why and leaves them as they were.
TEST_F(ProjektdateiTest, SpeichernErsetztNurEineGewoehnlicheDatei)
{
    const fs::path ordner = Pfad("besonders");
    fs::create_directories(ordner);
    ASSERT_EQ(::mkfifo((ordner / "fifo.vza").c_str(), 0600), 0);
    fs::create_symlink("fifo.vza", ordner / "zurfifo.vza");
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    struct Fall {
        const char* name;
        bool fifo;
    };
    std::vector<Fall> faelle{{"fifo.vza", true}, {"zurfifo.vza", true}};
    // A device node of our own (the null device's numbers), never one of
    // the system's: a save that went wrong would replace it. Making one
    // takes root; without it the FIFO cases stand alone.
    if (::mknod((ordner / "geraet.vza").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) {
        fs::create_symlink("geraet.vza", ordner / "zumgeraet.vza");
        faelle.push_back({"geraet.vza", false});
        faelle.push_back({"zumgeraet.vza", false});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pfad = ordner / f.name;
        try {
            SpeichereProjekt(pfad, *haus, optionen);
            ADD_FAILURE() << "saved";
        } catch (const CXmlArchiveException& e) {
            EXPECT_TRUE(e.IstDateifehler());
            EXPECT_EQ(e.Meldung(), "Die Datei „" + pfad.string()
                                       + "“ kann nicht ersetzt werden: sie ist keine gewöhnliche Datei.");
        }
        const fs::file_status status = fs::status(pfad);
        EXPECT_EQ(status.type(), f.fifo ? fs::file_type::fifo : fs::file_type::character);
    }
    EXPECT_TRUE(fs::is_symlink(ordner / "zurfifo.vza"));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(faelle.size()))
        << "no temporary file is left";
}

// Under a file-size limit a save fails with the write error in German and
// the program goes on: the kernel's signal for it would end it with the
// user's edits. The old file stays, nothing is left beside it.
TEST_F(ProjektdateiTest, EineDateigroessengrenzeEndetNichtDasProgramm)
{
    const fs::path ordner = Pfad("grenze");
    fs::create_directories(ordner);
    const fs::path pfad = ordner / "Haus.vza";
    DOptionen optionen;
    SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
    const std::string alt = Inhalt(pfad);
    auto gross = std::make_unique<Haus>();
    gross->Kommentar = std::string(200000, 'k');
    // The disposition a program started under `ulimit -f` has.
    const auto vorher = std::signal(SIGXFSZ, SIG_DFL);
    std::string meldung;
    try {
        const test::Dateigroessengrenze grenze(8192);
        SpeichereProjekt(pfad, *gross, optionen);
    } catch (const CXmlArchiveException& e) {
        meldung = e.Meldung();
    }
    std::signal(SIGXFSZ, vorher);
    EXPECT_EQ(meldung, "Die Datei „" + pfad.string()
                           + "“ kann nicht geschrieben werden: die Datei wird größer, als das System erlaubt.");
    EXPECT_TRUE(Inhalt(pfad) == alt);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

// A save or an opening that the file system refuses says in one German
// sentence what failed and where, as the data bases do, without a parser's
// line and position; a document that does not parse says why in German
// first and keeps the archive's own message after it as the detail. A failed
// save leaves the old file as it was and nothing beside it. A full disk, a
// drive mounted read-only and a folder without write permission (root may
// write anyway) are made by failing the system call.
TEST_F(ProjektdateiTest, FehlerBeimSpeichernUndOeffnenNennenZuerstDenDeutschenGrund)
{
    const auto pruefe = [](const CXmlArchiveException& e, const std::string& grund) {
        EXPECT_EQ(e.Grund(), grund) << e.GetErrorMessage();
        EXPECT_FALSE(e.IstDateifehler());
        EXPECT_EQ(e.Meldung(), grund + "\n\n" + e.GetErrorMessage());
        EXPECT_EQ(e.GetErrorMessage().rfind("Error 0x", 0), 0u) << e.GetErrorMessage();
        EXPECT_NE(e.GetErrorMessage().find("\r\nReason: "), std::string::npos) << e.GetErrorMessage();
    };
    const auto pruefeDatei = [](const CXmlArchiveException& e, const std::string& grund) {
        EXPECT_EQ(e.Grund(), grund) << e.GetErrorMessage();
        EXPECT_TRUE(e.IstDateifehler());
        EXPECT_EQ(e.Meldung(), grund) << "no parser's frame";
    };
    const fs::path ordner = Pfad("gruende");
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    Befuelle(*haus, optionen);

    const std::string datei = (ordner / "Haus.vza").string();
    struct Speichern {
        const char* was;
        std::function<std::unique_ptr<test::Systemfehler>()> fehler;
        bool ordnerAnDerStelle;
        std::string grund;
    };
    const Speichern speichern[] = {
        {"disk full", [] { return std::make_unique<test::Systemfehler>(test::Systemfehler::Aufruf::Schreiben, ENOSPC); },
         false, "Die Datei „" + datei + "“ kann nicht geschrieben werden: der Datenträger ist voll."},
        {"read-only drive",
         [] { return std::make_unique<test::Systemfehler>(test::Systemfehler::Aufruf::TemporaereDatei, EROFS); }, false,
         "Im Ordner „" + ordner.string() + "“ kann keine Datei angelegt werden: das Laufwerk ist schreibgeschützt."},
        {"folder without write permission",
         [] { return std::make_unique<test::Systemfehler>(test::Systemfehler::Aufruf::TemporaereDatei, EACCES); }, false,
         "Im Ordner „" + ordner.string() + "“ kann keine Datei angelegt werden: keine Berechtigung."},
        {"a folder in the file's place", [] { return nullptr; }, true,
         "Die Datei „" + datei + "“ kann nicht ersetzt werden: an der Stelle der Datei liegt ein Ordner."},
    };
    for (const Speichern& f : speichern) {
        SCOPED_TRACE(f.was);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / "Haus.vza";
        if (f.ordnerAnDerStelle)
            fs::create_directories(pfad);
        else
            SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
        const std::string alt = f.ordnerAnDerStelle ? std::string() : Inhalt(pfad);
        try {
            const auto fehler = f.fehler();
            SpeichereProjekt(pfad, *haus, optionen);
            ADD_FAILURE() << "saved";
        } catch (const CXmlArchiveException& e) {
            pruefeDatei(e, f.grund);
        }
        if (!f.ordnerAnDerStelle) {
            EXPECT_TRUE(Inhalt(pfad) == alt);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
    }

    fs::remove_all(ordner);
    fs::create_directories(ordner);
    SpeichereProjekt(ordner / "ganz.vza", *haus, optionen);
    const std::string ganz = Inhalt(ordner / "ganz.vza");
    const std::size_t ort = ganz.find("<Ort>Görlitz</Ort>");
    ASSERT_NE(ort, std::string::npos);
    std::string latin1 = ganz;
    latin1.replace(ort, std::strlen("<Ort>Görlitz</Ort>"), "<Ort>G\xF6rlitz</Ort>");
    latin1.replace(0, latin1.find('\n'), "<?xml version=\"1.0\"?>");
    struct Oeffnen {
        const char* was;
        std::optional<std::string> inhalt; // none: a folder in the file's place
        std::string grund;
    };
    const std::vector<Oeffnen> oeffnen{
        {"empty", std::string(), "Die Datei ist leer."},
        {"cut in a text", ganz.substr(0, ganz.find("Görlitz") + 3),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut in a character", ganz.substr(0, ganz.find("Görlitz") + 2),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut in a tag", ganz.substr(0, ganz.find("<Baujahr>") + 4),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut in an attribute", ganz.substr(0, ganz.find("<Punkt2D x=\"") + 12),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut before the last end tag", ganz.substr(0, ganz.rfind("</VykeZeva>")),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"Latin-1 without a declaration", latin1,
         "Die Datei ist nicht in UTF-8 geschrieben und nennt keine andere Zeichenkodierung (Zeile 2)."},
        {"not well-formed", "<?xml version=\"1.0\"?>\n<VykeZeva><Haus></VykeZeva>\n",
         "Die Datei ist beschädigt: ihr Text ist in Zeile 2 kein wohlgeformtes XML."},
        {"no XML", "Kein Projekt\n", "Die Datei enthält kein XML-Dokument."},
        {"another root", "<?xml version=\"1.0\"?>\n<Bericht/>\n", "Die Datei enthält kein Projekt dieses Programms."},
        {"a folder in the file's place", std::nullopt, ""},
    };
    for (const Oeffnen& f : oeffnen) {
        SCOPED_TRACE(f.was);
        const fs::path pfad = ordner / "offen.vza";
        fs::remove_all(pfad);
        if (f.inhalt)
            Schreibe(pfad, *f.inhalt);
        else
            fs::create_directories(pfad);
        DOptionen gelesen;
        MerkNotifier notifier;
        try {
            LadeProjekt(pfad, gelesen, notifier);
            ADD_FAILURE() << "opened";
        } catch (const CXmlArchiveException& e) {
            if (f.inhalt)
                pruefe(e, f.grund);
            else
                pruefeDatei(e, "Die Datei „" + pfad.string()
                                   + "“ kann nicht gelesen werden: an der Stelle der Datei liegt ein Ordner.");
        }
    }
    // Missing: the data bases' words.
    DOptionen gelesen;
    MerkNotifier notifier;
    try {
        LadeProjekt(ordner / "fehlt.vza", gelesen, notifier);
        ADD_FAILURE() << "opened";
    } catch (const CXmlArchiveException& e) {
        pruefeDatei(e, "Die Datei „" + (ordner / "fehlt.vza").string()
                           + "“ kann nicht gelesen werden: die Datei oder der Ordner fehlt.");
    }
}

// Every name the file system takes can be saved under, however long: the
// temporary file beside it is named short. A save that fails there leaves
// the file as it was and nothing beside it.
TEST_F(ProjektdateiTest, JederNameDesDateisystemsLaesstSichSpeichern)
{
    const fs::path ordner = Pfad("lang");
    const std::string umlaute = test::Wiederholt("ä", 123); // 246 bytes
    const std::string namen[] = {std::string(244, 'h') + ".vza", umlaute + ".vza", std::string(251, 'h') + ".vza"};
    for (const std::string& name : namen) {
        SCOPED_TRACE(name.size());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / name;
        DOptionen optionen;
        MerkNotifier notifier;
        for (int baujahr : {1911, 1977}) {
            auto haus = std::make_unique<Haus>();
            haus->Baujahr = baujahr;
            ASSERT_NO_THROW(SpeichereProjekt(pfad, *haus, optionen));
            EXPECT_EQ(OeffneProjekt(pfad, optionen, notifier)->Baujahr, baujahr);
        }
        const std::string gespeichert = Inhalt(pfad);

        auto gross = std::make_unique<Haus>();
        gross->Kommentar = std::string(100000, 'k');
        std::string grund;
        try {
            const test::Dateigroessengrenze grenze(4096);
            SpeichereProjekt(pfad, *gross, optionen);
        } catch (const CXmlArchiveException& e) {
            grund = e.Grund();
        }
        EXPECT_EQ(grund, "Die Datei „" + pfad.string()
                             + "“ kann nicht geschrieben werden: die Datei wird größer, als das System erlaubt.");
        EXPECT_TRUE(Inhalt(pfad) == gespeichert);
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
    }
}

TEST_F(ProjektdateiTest, EinAusfallImCodeEinesMitgliedsBrichtDasSpeichernAb)
{
    const fs::path pfad = Pfad("mitglied.vza");
    Schreibe(pfad, std::string("alt"));
    CXmlArchiveFile ar = CXmlArchiveFile::CreateStreamed(pfad, CXmlArchiveFile::ProjektWurzel);
    MitWerfendem objekt;
    EXPECT_THROW(objekt.WriteXml(ar), std::runtime_error);
    EXPECT_EQ(Inhalt(pfad), "alt");
}

} // namespace
} // namespace zeva
