#pragma once
// What the tests of the shipped data bases share: the built files, their
// record sets and the fixtures that open them.
#include "database/Bestandsdatenbank.h"
#include "database/DBODBCBauteiltypSet.h"
#include "database/DBODBCHeizkesselSet.h"
#include "database/DBODBCKategorieSet.h"
#include "database/DBODBCRahmenSet.h"
#include "database/DBODBCSchichtSet.h"
#include "database/DBODBCSchichtaufbauSet.h"
#include "database/DBODBCVerglasungSet.h"
#include "database/DBODBCVersionsnummerSet.h"
#include "database/XDBFensterSanSet.h"
#include "database/XDBHeizungSanSet.h"
#include "database/XDBOpakSanSet.h"
#include "model/DHeizung.h"
#include "model/Einheiten.h"
#include "model/DSchicht.h"
#include "model/SchichtUWert.h"
#include "model/Zahlentext.h"
#include "platform/Datenbankbeziehungen.h"
#include "platform/Datenbankort.h"
#include "platform/SqlDatabase.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zeva::datenbestand {

namespace fs = std::filesystem;

inline fs::path Gebaut(const char* datei)
{
    return fs::path(ZEVA_BUILT_DB_DIR) / datei;
}

// Characters of UTF-8 text (the name fields count characters, not bytes).
inline std::size_t Zeichen(const std::string& s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

inline bool IstLuftschichtName(const std::string& name)
{
    return name == DSchicht::NameLuftschicht || name == DSchicht::NameHinterlueftung;
}

// Gross over net calorific value per fuel code: the IWU TABULA tables give
// their expenditure factors on the gross value and name the factors they
// converted with (1.0949 gas, 1.0763 oil, 1.0727 lignite, the last also for
// their stove for solid fuels, wood and coal); electricity and district heat
// have no calorific value to tell apart.
inline double BrennwertJeHeizwert(int brennstoff)
{
    switch (brennstoff) {
    case BrennstoffGas: return 1.0949;
    case BrennstoffOel: return 1.0763;
    case BrennstoffHolz:
    case BrennstoffHackschnitzel:
    case BrennstoffBraunkohle:
    case BrennstoffSteinkohle: return 1.0727;
    default: return 1.0;
    }
}

// The annual efficiency on the net basis of a boiler whose TABULA factor is
// e_g, rounded to three places as the data stores it.
inline double NettoNutzungsgrad(double eg, int brennstoff)
{
    return std::round(1000 * BrennwertJeHeizwert(brennstoff) / eg) / 1000;
}

// The factor a row's description names ("e_g = 1,08"), 0 when it names none.
inline double GenannterAufwandsfaktor(const std::string& langtext)
{
    static const std::regex muster(R"(e_g = ([0-9]+),([0-9]+))");
    double eg = 0;
    for (auto it = std::sregex_iterator(langtext.begin(), langtext.end(), muster); it != std::sregex_iterator(); ++it)
        eg = std::stod((*it)[1].str() + "." + (*it)[2].str());
    return eg;
}

class Bestand : public ::testing::Test {
protected:
    void SetUp() override { db.Open(Gebaut(BestandsdatenbankDatei), true); }
    SqlDatabase db;
};

class Sanierung : public ::testing::Test {
protected:
    void SetUp() override { db.Open(Gebaut(SanierungsdatenbankDatei), true); }
    SqlDatabase db;
};

// ---------------------------------------------------------------------------
// Existing-components data base

} // namespace zeva::datenbestand
