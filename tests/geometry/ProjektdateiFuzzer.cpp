// libFuzzer target of both project readers: every input is read as an older
// binary document and as an XML project document, and every house that opens
// goes through the surface generator, the heat balance and the demand of each
// state and a save that is opened again (PruefeProjektdatei). Reading may
// succeed or fail with the reader's own error; anything else (another
// exception, a house beyond the loaders' limits, a save that does not open
// again as it was written, an input that takes too long, a crash, a sanitizer
// report) is a finding.
#include "geometry/ProjektdateiPruefung.h"
#include "model/Klimadaten.h"
#include "model/Modellklassen.h"
#include "model/RuntimeClass.h"

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

const std::filesystem::path& XmlDatei()
{
    static const std::filesystem::path pfad = std::filesystem::temp_directory_path() /
                                              ("zeva_fuzz_" + std::to_string(::getpid()) + ".vza");
    return pfad;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zeva::RegisterModelClasses();
    zeva::SetzeKlimaOrdner(std::filesystem::path(ZEVA_DATA_DIR) / "klima");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zeva::test::Pruefergebnis ergebnis = zeva::test::PruefeProjektdatei({data, size}, XmlDatei());
    if (ergebnis.dauer > zeva::test::ZeitProEingabe)
        ergebnis.funde.push_back(
            "zu langsam: "
            + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(ergebnis.dauer).count()) + " ms");
    if (!ergebnis.funde.empty()) {
        for (const std::string& fund : ergebnis.funde)
            std::cerr << "Fund: " << fund << '\n';
        std::abort();
    }
    return 0;
}
