// The campaign of random damages against the recovery of a damaged
// data-base copy (Rettungskampagne.h), run by hand: as many damages as asked
// from the first seed on, then a table by kind of damage (damages, found
// damaged by the start, the user's entries, carried as stored, lost with a
// damaged page, lost though whole, carried foreign, carried changed where no
// byte tells), what stayed undetected by name, and each foreign or lost
// whole entry with its seed. Exits with 1 when any entry was carried
// foreign or lost whole.
//
//   zeva_rettungskampagne [damages, 10000] [first seed, 1] [folder for the files] [--je-saat] [--behalten]
//                         [--erste-arten] [--art N]
//
// --je-saat prints one line per damage (seed, kind, entries carried as
// stored, lost, lost whole, claimed alike, foreign, changed unseen, the
// copy and what was done);
// --behalten keeps the folder with the copies and the last damaged file;
// --erste-arten draws from the first seven kinds of damage only, as the
// campaign did when it judged its first seed ranges, so that a seed of
// those draws its damage again;
// --art N damages only by the kind of that number (0 "Bits gekippt", 3
// "zwei Seiten vertauscht", ...): of the seeds from the first on as many as
// asked, it skips those that draw another kind, so a range is searched for
// the seeds of one kind in a fraction of the time.
#include "Rettungskampagne.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <string>

using namespace zeva::rettung;

namespace {

struct Zeile {
    long schaeden = 0;
    long bemerkt = 0;
    long eintraege = 0;
    long gleich = 0;
    long verloren = 0;
    long verlorenGanz = 0;
    long strittig = 0;
    long fremd = 0;
    long unbemerkt = 0;
    long meldungFalsch = 0;

    void Dazu(const Befund& b)
    {
        ++schaeden;
        bemerkt += b.bemerkt ? 1 : 0;
        eintraege += b.eintraege;
        gleich += b.gleich;
        verloren += b.verloren;
        verlorenGanz += b.verlorenGanz;
        strittig += b.strittig;
        fremd += b.fremd;
        meldungFalsch += b.meldungStimmt ? 0 : 1;
        for (const auto& [name, anzahl] : b.unbemerkt)
            unbemerkt += anzahl;
    }
};

void Drucke(const char* name, const Zeile& z)
{
    std::printf("| %-34s | %6ld | %6ld | %8ld | %8ld | %8ld | %5ld | %5ld | %5ld | %5ld |\n", name, z.schaeden,
                z.bemerkt, z.eintraege, z.gleich, z.verloren, z.verlorenGanz, z.strittig, z.fremd, z.unbemerkt);
}

} // namespace

int main(int argc, char** argv)
{
    const long anzahl = argc > 1 ? std::atol(argv[1]) : 10000;
    const unsigned long long erste = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::filesystem::path ordner =
        (argc > 3 ? std::filesystem::path(argv[3]) : std::filesystem::temp_directory_path()) / "zeva-rettungskampagne";
    bool jeSaat = false;
    bool behalten = false;
    int arten = AnzahlSchadensarten;
    int nurArt = -1;
    for (int i = 4; i < argc; ++i) {
        jeSaat = jeSaat || std::string(argv[i]) == "--je-saat";
        behalten = behalten || std::string(argv[i]) == "--behalten";
        if (std::string(argv[i]) == "--erste-arten")
            arten = ErsteSchadensarten;
        if (std::string(argv[i]) == "--art" && i + 1 < argc)
            nurArt = std::atoi(argv[++i]);
    }
    try {
        Rettungskampagne kampagne(ordner, ZEVA_BUILT_DB_DIR);
        for (const auto& [datei, n] : kampagne.Eintraege())
            std::printf("%s: %d eigene Einträge\n", datei.c_str(), n);
        std::array<Zeile, AnzahlSchadensarten> zeilen{};
        Zeile summe;
        std::map<std::string, long> unbemerkt;
        long gedruckt = 0;
        for (long i = 0; i < anzahl; ++i) {
            const unsigned long long saat = erste + static_cast<unsigned long long>(i);
            if (nurArt >= 0 && saat % static_cast<unsigned long long>(arten) != static_cast<unsigned long long>(nurArt))
                continue;
            const Befund b = kampagne.Beschaedige(saat, arten);
            zeilen[static_cast<std::size_t>(b.art)].Dazu(b);
            if (jeSaat) {
                Zeile eine;
                eine.Dazu(b);
                std::printf("Saat %llu %d %ld %ld %ld %ld %ld %ld %s: %s\n", saat, static_cast<int>(b.art), eine.gleich,
                            eine.verloren, eine.verlorenGanz, eine.strittig, eine.fremd, eine.unbemerkt,
                            b.datei.c_str(), b.schaden.c_str());
            }
            summe.Dazu(b);
            for (const auto& [name, n] : b.unbemerkt)
                unbemerkt[name] += n;
            if ((b.fremd > 0 || b.verlorenGanz > 0 || !b.inGebrauch || !b.meldungStimmt) && gedruckt < 200) {
                ++gedruckt;
                std::printf("Saat %llu, %s, %s: %s\n  %s\n", saat, b.datei.c_str(), NameDer(b.art), b.schaden.c_str(),
                            b.meldung.c_str());
                for (const auto& e : b.einzelheiten)
                    std::printf("    %s\n", e.c_str());
            }
            if ((i + 1) % 1000 == 0)
                std::fprintf(stderr, "%ld Schäden ...\n", i + 1);
        }
        std::printf("\n| %-34s | %6s | %6s | %8s | %8s | %8s | %5s | %5s | %5s | %5s |\n", "Schaden", "Zahl",
                    "bemerkt", "Einträge", "gleich", "verloren", "ganz", "strittig", "fremd", "unbem.");
        for (int a = 0; a < arten; ++a)
            Drucke(NameDer(static_cast<Schadensart>(a)), zeilen[static_cast<std::size_t>(a)]);
        Drucke("alle", summe);
        std::printf("\nMeldungen, die die übernommenen Einträge falsch zählen: %ld\n", summe.meldungFalsch);
        std::printf("\nUnbemerkt geändert übernommen:\n");
        for (const auto& [name, n] : unbemerkt)
            std::printf("  %5ld  %s\n", n, name.c_str());
        std::error_code ec;
        if (!behalten)
            std::filesystem::remove_all(ordner, ec);
        return summe.fremd > 0 || summe.verlorenGanz > 0 || summe.meldungFalsch > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
