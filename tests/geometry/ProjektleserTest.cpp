// The project reader takes every document a reader of the format takes: it
// finds each member by name within its element in whatever order they stand,
// names every member or object given twice (the first applies) and every
// member standing outside its element, reads internal entities within its
// own bound only, and refuses what no reader of the format reads, naming it.
#include "ProjektdateiTestHilfen.h"

namespace zeva {
namespace {

using namespace projekttest;

// The message about values not taken, with these lines.
std::string Nichtuebernommen(const std::vector<std::string>& zeilen)
{
    std::string text = grenzen::MeldungNichtUebernommen;
    for (const std::string& z : zeilen)
        text += "\n– " + z;
    return text + "\n" + grenzen::MeldungGeltendeWerte;
}

// The text with `alt` replaced by `neu` where it first stands after `nach`
// (at the start with `nach` empty); the test fails when it is not there.
std::string ErsetzeNach(std::string text, const std::string& nach, const std::string& alt, const std::string& neu)
{
    const std::size_t ab = text.find(nach);
    const std::size_t stelle = ab == std::string::npos ? ab : text.find(alt, ab);
    EXPECT_NE(stelle, std::string::npos) << nach << " … " << alt;
    return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
}

// The first element of that name (with everything in it) as it stands.
std::string ElementIn(const std::string& text, const std::string& name)
{
    const std::size_t anfang = text.find("<" + name + ">");
    const std::size_t ende = text.find("</" + name + ">", anfang);
    EXPECT_NE(ende, std::string::npos) << name;
    return ende == std::string::npos ? std::string() : text.substr(anfang, ende + name.size() + 3 - anfang);
}

// The document with the children of the first element of that name in
// reverse order, each with everything in it.
std::string KinderUmgekehrt(const std::string& text, const std::string& name)
{
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0);
    EXPECT_NE(doc, nullptr);
    if (doc == nullptr)
        return text;
    std::vector<xmlNodePtr> suche{xmlDocGetRootElement(doc)};
    xmlNodePtr element = nullptr;
    while (!suche.empty() && element == nullptr) {
        xmlNodePtr n = suche.back();
        suche.pop_back();
        if (xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(name.c_str())))
            element = n;
        for (xmlNodePtr k = xmlGetLastChild(n); k != nullptr; k = k->prev)
            if (k->type == XML_ELEMENT_NODE)
                suche.push_back(k);
    }
    EXPECT_NE(element, nullptr) << name;
    std::vector<xmlNodePtr> kinder;
    for (xmlNodePtr k = element != nullptr ? element->children : nullptr; k != nullptr; k = k->next)
        kinder.push_back(k);
    for (xmlNodePtr k : kinder)
        xmlUnlinkNode(k);
    for (auto it = kinder.rbegin(); it != kinder.rend(); ++it)
        xmlAddChild(element, *it);
    xmlChar* puffer = nullptr;
    int laenge = 0;
    xmlDocDumpMemory(doc, &puffer, &laenge);
    std::string umgekehrt(reinterpret_cast<const char*>(puffer), static_cast<std::size_t>(laenge));
    xmlFree(puffer);
    xmlFreeDoc(doc);
    return umgekehrt;
}

// Each document is the filled project's as the program saves it, changed as
// a reader of the format takes it: it opens with the lines named (none: no
// message), or is refused with a German reason that says what and where, and
// a save writes what the message says applies and nothing else changed.
TEST_F(ProjektdateiTest, DerLeserNimmtWasEinLeserDesFormatsNimmtUndNenntWasDoppeltOderAusserhalbSteht)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("sauber.vza"), *quelle, quellOptionen);
    const std::string sauber = Inhalt(Pfad("sauber.vza"));
    const auto mitDtd = [](std::string text, const std::string& dtd) {
        return text.insert(text.find('\n') + 1, dtd);
    };
    const auto gleich = [](const std::string& text) { return text; };
    // An entity of three levels that gives 10 000 bytes of text.
    const std::string hundert(100, 'x');
    const std::string dreiEbenen = "<!DOCTYPE VykeZeva [<!ENTITY c \"" + hundert + "\"><!ENTITY b \""
                                   + test::Wiederholt("&c;", 10) + "\"><!ENTITY a \"" + test::Wiederholt("&b;", 10)
                                   + "\"><!ENTITY n \"" + test::Wiederholt("0", 100) + "\"><!ENTITY m \""
                                   + test::Wiederholt("&n;", 10) + "\"><!ENTITY z \"" + test::Wiederholt("&m;", 10)
                                   + "\">]>";
    const std::string extern_ = "<!DOCTYPE VykeZeva SYSTEM \"fehlt.dtd\">";
    const std::string beschreibung = "<Beschreibung>Reihenhaus Müller</Beschreibung>";
    const std::string ersteWand = ElementIn(sauber, "DWand");
    const std::size_t zonenAnfang = sauber.find("<ZoneArray ");
    const std::string zonen = sauber.substr(zonenAnfang, sauber.find("</ZoneArray>") + 12 - zonenAnfang);
    const std::string ebeneDerWand = ElementIn(ersteWand, "Plane");

    struct Fall {
        const char* was;
        std::function<std::string(const std::string&)> dokument;
        std::vector<std::string> genannt;                          // the lines of the message
        std::function<std::string(const std::string&)> gespeichert; // from the clean document
        const char* abgelehnt = nullptr;                          // part of the reason it is refused for
    };
    const std::vector<Fall> faelle{
        // In any order within the element.
        {"a member standing late among members at their places",
         [&](const std::string& t) {
             return ErsetzeNach(ErsetzeNach(t, "", "<Version>10</Version>", ""), "", "</Luftwechsel>",
                                "</Luftwechsel><Version>10</Version>");
         },
         {}, gleich},
        {"a member standing late and given twice: the first applies",
         [&](const std::string& t) {
             return ErsetzeNach(ErsetzeNach(ErsetzeNach(t, "", "<Version>10</Version>", ""), "", "</Luftwechsel>",
                                            "</Luftwechsel><Version>10</Version>"),
                                "", "</Volumen>", "</Volumen><Version>9</Version>");
         },
         {"Dokumentversion (mehrfach angegeben): „9“, stattdessen 10"}, gleich},
        {"members standing late behind an element nothing asks for",
         [&](const std::string& t) {
             return ErsetzeNach(ErsetzeNach(ErsetzeNach(t, "", "<Version>10</Version>", "<Unbekannt>u</Unbekannt>"), "",
                                            beschreibung, ""),
                                "", "</Luftwechsel>", "</Luftwechsel>" + beschreibung + "<Version>10</Version>");
         },
         {}, gleich},
        {"the members of the house in reverse order", [&](const std::string& t) { return KinderUmgekehrt(t, "Haus"); },
         {}, gleich},
        {"the members of a heating in reverse order",
         [&](const std::string& t) { return KinderUmgekehrt(t, "DHeizung"); }, {}, gleich},
        {"the members of a wall in reverse order", [&](const std::string& t) { return KinderUmgekehrt(t, "DWand"); },
         {}, gleich},
        // Given twice: the first applies, and the other is named, whatever
        // it holds.
        {"an array given twice",
         [&](const std::string& t) {
             return ErsetzeNach(t, "", "</DWandArray>",
                                "</DWandArray><DWandArray Size=\"3\">" + test::Wiederholt(ersteWand, 3) + "</DWandArray>");
         },
         {"Zahl der Wände (mehrfach angegeben): „3“, stattdessen 2"}, gleich},
        {"a wall's plane given twice",
         [&](const std::string& t) { return ErsetzeNach(t, "", ebeneDerWand, ebeneDerWand + ebeneDerWand); },
         {"Lage einer Wand (mehrfach angegeben): „<Plane>“, stattdessen das erste"}, gleich},
        {"the same value twice",
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Baujahr>1971</Baujahr>", "<Baujahr>1971</Baujahr><Baujahr>1971</Baujahr>"); },
         {"Baujahr (mehrfach angegeben): „1971“, stattdessen 1971"}, gleich},
        // Outside its element: beside it, or in an element within it.
        {"a member of the house beside it",
         [&](const std::string& t) { return ErsetzeNach(t, "", "</Haus>", "</Haus><Baujahr>1980</Baujahr>"); },
         {"Baujahr (an falscher Stelle): „1980“, stattdessen 1971"}, gleich},
        {"a member of a wall in its plane",
         [&](const std::string& t) { return ErsetzeNach(t, "<DWand>", "</Plane>", "<Name>Irrläufer</Name></Plane>"); },
         {"Name einer Wand (an falscher Stelle): „Irrläufer“, stattdessen „Außenwand Nord“"}, gleich},
        // Entities: the program's bound applies, not the library's guard.
        {"an internal entity of three levels of 10 kB in a text",
         [&](const std::string& t) {
             return mitDtd(ErsetzeNach(t, "", beschreibung, "<Beschreibung>&a;</Beschreibung>"), dreiEbenen);
         },
         {},
         [&](const std::string& t) {
             return ErsetzeNach(t, "", beschreibung,
                                "<Beschreibung>" + test::Wiederholt(hundert, 100) + "</Beschreibung>");
         }},
        {"an internal entity of three levels of 10 kB in an attribute",
         [&](const std::string& t) {
             return mitDtd(ErsetzeNach(t, "", "<Punkt2D x=\"1.5\"", "<Punkt2D x=\"&z;1.5\""), dreiEbenen);
         },
         {}, gleich},
        {"an undeclared entity without a document type",
         [&](const std::string& t) { return ErsetzeNach(t, "", beschreibung, "<Beschreibung>X &undef; Y</Beschreibung>"); },
         {}, nullptr, "Zeile 2 auf die Entität „&undef;“"},
        {"an undeclared entity in a document type of its own",
         [&](const std::string& t) {
             return mitDtd(ErsetzeNach(t, "", beschreibung, "<Beschreibung>X &undef; Y</Beschreibung>"),
                           "<!DOCTYPE VykeZeva [<!ENTITY e \"E\">]>");
         },
         {}, nullptr, "Zeile 2 auf die Entität „&undef;“"},
        {"an undeclared entity with an external subset",
         [&](const std::string& t) {
             return mitDtd(ErsetzeNach(t, "", beschreibung, "<Beschreibung>X &undef; Y</Beschreibung>"), extern_);
         },
         {"Beschreibung: „X &undef; Y“, stattdessen leer"},
         [&](const std::string& t) { return ErsetzeNach(t, "", beschreibung, "<Beschreibung/>"); }},
        {"10 001 references to an undeclared entity with an external subset",
         [&](const std::string& t) {
             return mitDtd(ErsetzeNach(t, "", beschreibung,
                                       "<Beschreibung>" + test::Wiederholt("&u;", 10001) + "</Beschreibung>"),
                           extern_);
         },
         {"Beschreibung: „" + test::Wiederholt("&u;", 13) + "&…“, stattdessen leer"},
         [&](const std::string& t) { return ErsetzeNach(t, "", beschreibung, "<Beschreibung/>"); }},
        // The fields no check held to their pages' bounds.
        {"a heating's full-load hours of 8 761",
         [&](const std::string& t) {
             return ErsetzeNach(t, "<Name>Heizung 1</Name>", "<Vollbenutzungsstunden>0<",
                                "<Vollbenutzungsstunden>8761<");
         },
         {"Vollbenutzungsstunden einer Heizung: „8761“, stattdessen 0"}, gleich},
        {"the options' switch-on time of 8 761 h a year",
         [&](const std::string& t) {
             return ErsetzeNach(t, "<Optionen>", "<Einschaltdauer>8760<", "<Einschaltdauer>8761<");
         },
         {"Einschaltdauer in den Optionen: „8761“, stattdessen 8760"}, gleich},
        {"a zone's negative height above ground",
         [&](const std::string& t) { return ErsetzeNach(t, "<ZoneArray", "<HoeheUeberGrund>0<", "<HoeheUeberGrund>-0.5<"); },
         {"Höhe über Grund einer Zone: „-0.5“, stattdessen 0"}, gleich},
        {"a wall's whole facade 7",
         [&](const std::string& t) {
             return ErsetzeNach(t, "<DWand>", "<GesamteFassadeBetrachten>1<", "<GesamteFassadeBetrachten>7<");
         },
         {"ganze Fassade betrachten einer Wand: „7“, stattdessen 1"}, gleich},
        {"-0.0001 as the file writes it",
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Luftwechsel>0.65<", "<Luftwechsel>-0.0001<"); },
         {"Luftwechsel: „-0.0001“, stattdessen 0,8"},
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Luftwechsel>0.65<", "<Luftwechsel>0.8<"); }},
        // Codes and ranges that stood without a test of their own.
        {"a pitched roof's negative area",
         [&](const std::string& t) { return ErsetzeNach(t, "<Name>Sparrendach</Name>", "<Flaeche>110<", "<Flaeche>-110<"); },
         {"Fläche eines Steildachs: „-110“, stattdessen 0"},
         [&](const std::string& t) { return ErsetzeNach(t, "<Name>Sparrendach</Name>", "<Flaeche>110<", "<Flaeche>0<"); }},
        {"a pitched roof's flag 5",
         [&](const std::string& t) {
             return ErsetzeNach(t, "<Name>Sparrendach</Name>", "<SanbarInnen>1<", "<SanbarInnen>5<");
         },
         {"innen sanierbar eines Steildachs: „5“, stattdessen 1"}, gleich},
        {"a window measure's g-value of 7",
         [&](const std::string& t) { return ErsetzeNach(t, "<DSFensterArray", "<gWert>0<", "<gWert>7<"); },
         {"g-Wert einer Maßnahme an einem Fenster: „7“, stattdessen 0"}, gleich},
        {"a heating's standby time of 9 000 h a year",
         [&](const std::string& t) {
             return ErsetzeNach(t, "<Name>Heizung 0</Name>", "<Bereitschaftszeit>8760<", "<Bereitschaftszeit>9000<");
         },
         {"Bereitschaftszeit einer Heizung: „9000“, stattdessen 8760"}, gleich},
        {"a flat roof's border 7",
         [&](const std::string& t) { return ErsetzeNach(t, "<Name>Garagendach</Name>", "<Zone>0<", "<Zone>7<"); },
         {"Angrenzung eines Flachdachs: „7“, stattdessen 0"}, gleich},
        // What a reader of the format sees is read, or named; nothing goes
        // without a word.
        {"a member given through an internal entity whose text is its element",
         [&](const std::string& t) {
             return mitDtd(ErsetzeNach(t, "", "<Luftwechsel>0.65</Luftwechsel>", "&m;"),
                           "<!DOCTYPE VykeZeva [<!ENTITY m \"<Luftwechsel>9</Luftwechsel>\">]>");
         },
         {}, [&](const std::string& t) { return ErsetzeNach(t, "", "<Luftwechsel>0.65<", "<Luftwechsel>9<"); }},
        {"a member under an undeclared namespace prefix",
         [&](const std::string& t) {
             return ErsetzeNach(t, "", "<Luftwechsel>0.65</Luftwechsel>", "<q:Luftwechsel>9</q:Luftwechsel>");
         },
         {"Luftwechsel (mit nicht deklariertem Namensraumpräfix): „9“, stattdessen 0,8"},
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Luftwechsel>0.65<", "<Luftwechsel>0.8<"); }},
        {"a member inside an element the program does not know",
         [&](const std::string& t) {
             return ErsetzeNach(t, "", "<Luftwechsel>0.65</Luftwechsel>",
                                "<Fremd>f<Luftwechsel>9</Luftwechsel></Fremd>");
         },
         {"Luftwechsel (an falscher Stelle): „9“, stattdessen 0,8"},
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Luftwechsel>0.65<", "<Luftwechsel>0.8<"); }},
        {"-0 as the file writes it",
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Baujahr>1971<", "<Baujahr>-0<"); },
         {"Baujahr: „-0“, stattdessen 1955"},
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Baujahr>1971<", "<Baujahr>1955<"); }},
        {"one coordinate of 1e308",
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"1e308\" y=\"6\"/>"); },
         {"Punkt des Grundrisses: „1e308“, stattdessen 0"},
         [&](const std::string& t) { return ErsetzeNach(t, "", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"0\" y=\"6\"/>"); }},
        {"an empty zone array",
         [&](const std::string& t) {
             return ErsetzeNach(t, "", zonen, "<ZoneArray Size=\"2\"></ZoneArray>");
         },
         {"Zahl der Zonen: „2“ an 2 Stellen, stattdessen 0"},
         [&](const std::string& t) {
             return ErsetzeNach(ErsetzeNach(t, "", zonen, "<ZoneArray Size=\"0\"/>"), "",
                                "<Zonen>2<", "<Zonen>0<");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Schreibe(Pfad("leser.vza"), f.dokument(sauber));
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus;
        try {
            haus = OeffneProjekt(Pfad("leser.vza"), optionen, notifier);
        } catch (const CXmlArchiveException& e) {
            EXPECT_NE(f.abgelehnt, nullptr) << e.Meldung();
            if (f.abgelehnt != nullptr) {
                EXPECT_NE(e.Grund().find(f.abgelehnt), std::string::npos) << e.Grund();
                EXPECT_EQ(e.Line(), 2);
            }
            continue;
        }
        EXPECT_EQ(f.abgelehnt, nullptr) << "opened";
        if (f.abgelehnt != nullptr)
            continue;
        EXPECT_EQ(notifier.texte, f.genannt.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{Nichtuebernommen(f.genannt)});
        SpeichereProjekt(Pfad("wieder.vza"), *haus, optionen);
        EXPECT_TRUE(Inhalt(Pfad("wieder.vza")) == f.gespeichert(sauber));
    }
}

// A member given again keeps no more of its text than the message shows:
// thirty more copies of a text of 500 kB (half right after the one that
// applies, half at the end of the house) cost less to open than a quarter
// of one copy; what the parser itself holds is the same for both files.
// Before, every copy's whole text was kept until the house was read (100
// copies of 7 MB took 1,4 GB).
TEST_F(ProjektdateiTest, EinMehrfachAngegebenesMitgliedHaeltNurWasDieMeldungZeigt)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen optionen;
    Befuelle(*quelle, optionen);
    const std::string text(500000, 'x');
    quelle->Beschreibung = text;
    SpeichereProjekt(Pfad("einmal.vza"), *quelle, optionen);
    const std::string einmal = Inhalt(Pfad("einmal.vza"));
    const std::string element = "<Beschreibung>" + text + "</Beschreibung>";
    const auto mitKopien = [&](const char* datei, std::size_t kopien) {
        std::string t = ErsetzeNach(einmal, "", element, test::Wiederholt(element, 1 + kopien / 2));
        Schreibe(Pfad(datei), ErsetzeNach(t, "", "</Haus>", test::Wiederholt(element, kopien / 2) + "</Haus>"));
    };
    mitKopien("zehn.vza", 10);
    mitKopien("vierzig.vza", 40);

    const std::string gezeigt = "„" + std::string(40, 'x') + "…“";
    const auto spitze = [&](const char* datei, std::size_t kopien) {
        SCOPED_TRACE(datei);
        DOptionen o;
        MerkNotifier notifier;
        const test::Speicherspitze messen;
        const std::unique_ptr<Haus> haus = OeffneProjekt(Pfad(datei), o, notifier);
        EXPECT_EQ(haus->Beschreibung, text);
        EXPECT_EQ(notifier.texte, std::vector<std::string>{Nichtuebernommen(
                                      {"Beschreibung (mehrfach angegeben): " + gezeigt + " an "
                                       + std::to_string(kopien) + " Stellen, stattdessen " + gezeigt})});
        return messen.Bytes();
    };
    const long long zehn = spitze("zehn.vza", 10);
    const long long vierzig = spitze("vierzig.vza", 40);
    EXPECT_LT(vierzig - zehn, static_cast<long long>(text.size() / 4))
        << "bytes kept for 30 more copies of " << text.size() << " bytes";
}

// A member the file lacks (the house's "Flaechenversion", written only
// when set) waits for the end of its element instead of keeping every child
// after it aside to find that it is not there: a house of 5 000 walls opens
// in little more memory than the house itself holds. Kept aside, the walls'
// elements took ten times that.
TEST_F(ProjektdateiTest, EinFehlendesMitgliedHaeltNichtsAuf)
{
    auto quelle = std::make_unique<Haus>();
    quelle->m_aWand.SetSize(5000);
    DOptionen optionen;
    SpeichereProjekt(Pfad("waende.vza"), *quelle, optionen);
    ASSERT_EQ(Inhalt(Pfad("waende.vza")).find("<Flaechenversion>"), std::string::npos);
    long long haus = 0;
    {
        const test::Speicherspitze messen;
        const auto kopie = std::make_unique<Haus>(*quelle);
        haus = messen.Bytes();
    }
    MerkNotifier notifier;
    long long spitze = 0;
    {
        const test::Speicherspitze messen;
        const std::unique_ptr<Haus> gelesen = OeffneProjekt(Pfad("waende.vza"), optionen, notifier);
        spitze = messen.Bytes();
        EXPECT_EQ(gelesen->m_aWand.size(), 5000u);
    }
    EXPECT_TRUE(notifier.texte.empty());
    EXPECT_LT(spitze, 2 * haus) << "bytes at most while opening, the house holding " << haus;
}

} // namespace
} // namespace zeva
