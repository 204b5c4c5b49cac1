#pragma once
// What the tests of the report writer share: a house with its options and
// a copy of the shipped report folder to build the report in, and the page
// the transformation left in the memory stream.
#include "results/CMemStream.h"
#include "results/CReportXml.h"
#include "results/ReportTestHilfen.h"
#include "results/Ergebnisseiten.h"
#include "results/Sanierungsdetails.h"
#include "support/AllocationFault.h"

#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

namespace zeva::reportxml {

using test::Datenzeilen;
using test::LiesDatei;
using test::ReportOrdnerKopie;
using test::SchreibeDatei;
using test::XPathDokument;

class ReportXmlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        optionen.Brennstoffkosten1 = 0.08; // gas, EUR per kWh
        optionen.Brennstoffkosten2 = 0.10;
        test::ReportTestHaus(haus, optionen);
    }

    XPathDokument Baue()
    {
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        return XPathDokument(LiesDatei(ordner.Pfad() / "Report.xml"));
    }

    ReportOrdnerKopie ordner;
    DOptionen optionen;
    Haus haus;
    test::AntwortNotifier notifier;
};

inline std::string Stream(CReportXml& xml)
{
    CMemStream& s = xml.HoleReportStream();
    s.Seek(0, 0, nullptr);
    std::string seite(s.Size(), '\0');
    std::uint32_t gelesen = 0;
    if (!seite.empty())
        s.Read(seite.data(), s.Size(), &gelesen);
    return seite;
}

} // namespace zeva::reportxml
