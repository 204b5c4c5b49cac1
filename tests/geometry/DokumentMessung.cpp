// Times and sizes of saving and opening the largest project the limits
// admit, run by hand (a Release build gives the figures that count), each
// direction in a process of its own so that /usr/bin/time -v shows the peak
// memory of that direction alone:
//   /usr/bin/time -v dokument_messung schreiben /tmp/gross.vza
//   /usr/bin/time -v dokument_messung lesen /tmp/gross.vza
// "schreiben" builds the house of generator_messung (20 zones, each a
// regular 100-gon with 100 storeys, about 200,000 walls), gives it three
// renovation variants (four building states, as a finished project has; a
// third argument gives another number) and saves it; "lesen" opens that
// file (and with a third argument saves what it read there, to compare with
// cmp). Each prints the seconds it took and the counts that show what was
// written or read. "lesen" also times libxml2 parsing the same file with
// SAX2 and an empty handler (the floor no reader of the file can go below,
// the faster of a run before and one after the opening) and prints how many
// times that floor the opening took, by the wall clock and by the processor
// time of its thread.
#include "Grenzhaus.h"
#include "geometry/C3DGenerator.h"
#include "geometry/Projektdatei.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <exception>
#include <filesystem>
#include <string_view>

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

using namespace zeva::messung;

int Schreiben(const std::filesystem::path& datei, int varianten)
{
    using namespace zeva;
    Messnotifier notifier;
    DOptionen optionen;
    Haus haus;
    BaueGrenzhaus(haus);
    int ergebnis = 0;
    const double generator = Sekunden([&] { ergebnis = C3DGenerator(haus, notifier).Erzeuge3DFlaechen(); });
    for (int v = 0; v < varianten; ++v)
        haus.NeueVariante(true, optionen);
    std::printf("Generator: %.3f s (result %d, %zu walls, %zu planes, %d building states)\n", generator, ergebnis,
                haus.m_aWand.size(), haus.m_aPlane.size(), haus.AnzahlZustaende());
    const double speichern = Sekunden([&] { SpeichereProjekt(datei, haus, optionen); });
    std::printf("Save: %.3f s (%ju bytes)\n", speichern, static_cast<std::uintmax_t>(std::filesystem::file_size(datei)));
    return ergebnis == 1 ? 0 : 1;
}

// libxml2's SAX2 parser over the file with a handler that takes nothing,
// reading the file as the project reader does; false when it is not
// well-formed.
bool Sax2Leer(const std::filesystem::path& datei)
{
    const int fd = ::open(datei.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    const auto lies = [](void* kontext, char* puffer, int laenge) {
        return static_cast<int>(::read(*static_cast<int*>(kontext), puffer, static_cast<std::size_t>(laenge)));
    };
    int kontext = fd;
    xmlParserCtxtPtr ctxt = xmlCreateIOParserCtxt(&sax, nullptr, lies, nullptr, &kontext, XML_CHAR_ENCODING_NONE);
    bool gut = false;
    if (ctxt != nullptr) {
        xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOWARNING);
        xmlParseDocument(ctxt);
        gut = ctxt->wellFormed != 0;
        if (ctxt->myDoc != nullptr)
            xmlFreeDoc(ctxt->myDoc);
        xmlFreeParserCtxt(ctxt);
    }
    ::close(fd);
    return gut;
}

int Lesen(const std::filesystem::path& datei, const char* kopie)
{
    using namespace zeva;
    Messnotifier notifier;
    DOptionen optionen;
    std::unique_ptr<Haus> haus;
    bool gut = true;
    // Each run also in the processor time of this thread, which a busy
    // machine does not stretch as it stretches the wall clock.
    double rechnen = 0;
    const auto gemessen = [&](auto&& f) {
        timespec a{};
        timespec b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        const double s = Sekunden(f);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        rechnen = static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) * 1e-9;
        return s;
    };
    const double boden1 = gemessen([&] { gut = Sax2Leer(datei) && gut; });
    const double bodenZeit1 = rechnen;
    const double oeffnen = gemessen([&] { haus = OeffneProjekt(datei, optionen, notifier); });
    const double oeffnenZeit = rechnen;
    const double boden2 = gemessen([&] { gut = Sax2Leer(datei) && gut; });
    const double bodenZeit2 = rechnen;
    const double boden = std::min(boden1, boden2);
    const double bodenZeit = std::min(bodenZeit1, bodenZeit2);
    std::printf("Open: %.3f s (%zu walls, %zu planes, %d building states)\n", oeffnen, haus->m_aWand.size(),
                haus->m_aPlane.size(), haus->AnzahlZustaende());
    std::printf("SAX2 floor: %.3f s (empty handler%s; runs %.3f s and %.3f s)\n", boden,
                gut ? "" : ", NOT WELL-FORMED", boden1, boden2);
    std::printf("Ratio open / SAX2 floor: %.2f\n", boden > 0 ? oeffnen / boden : 0.0);
    std::printf("Processor time: open %.3f s, SAX2 floor %.3f s, ratio %.2f\n", oeffnenZeit, bodenZeit,
                bodenZeit > 0 ? oeffnenZeit / bodenZeit : 0.0);
    if (kopie != nullptr)
        SpeichereProjekt(kopie, *haus, optionen);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view art = argc >= 3 ? argv[1] : "";
    if ((art != "schreiben" && art != "lesen") || argc > 4) {
        std::fprintf(stderr, "usage: dokument_messung schreiben FILE [VARIANTS, default 3]\n"
                             "       dokument_messung lesen FILE [COPY, saved again for comparison]\n");
        return 2;
    }
    try {
        if (art == "schreiben")
            return Schreiben(argv[2], argc == 4 ? std::atoi(argv[3]) : 3);
        return Lesen(argv[2], argc == 4 ? argv[3] : nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
