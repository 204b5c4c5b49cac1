// The values of a project document that a house cannot take: documents that
// ask for more than a house can be open within the limits or are refused,
// and every value not taken as it stood is named to the user as he knows it,
// with what applies instead, which is what a save writes.
#include "ProjektdateiTestHilfen.h"

namespace zeva {
namespace {

using namespace projekttest;

// ---- Documents that ask for more than a house can be

// Each opens as a house within the editors' ranges or is refused with the
// reader's own error; what opens, the generator and the balance of every
// state take no more work than the largest house of the limits. A reader
// that hung would meet the suite's time-out, far beyond any normal run.
TEST_F(ProjektdateiTest, FeindlicheDokumenteOeffnenSchnellOderWerdenAbgelehnt)
{
    constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
    enum class Form { Xml, Alt };
    struct Fall {
        const char* name;
        Form form;
        std::function<void(Haus&)> xml;            // for Form::Xml: changes the filled house
        std::function<void(test::HausBytes&)> alt; // for Form::Alt: changes the old document of version 10
        std::vector<std::string> meldungen;        // when it opens; refused when empty and abgelehnt
        bool abgelehnt;
    };
    const std::vector<std::string> stockwerke{grenzen::MeldungStockwerke};
    const std::vector<Fall> faelle{
        {"Stockwerkszahl 1e4 einer Zone", Form::Xml, [](Haus& h) { h.m_aZone[0].Stockwerkszahl = 10000; }, {},
         stockwerke, false},
        {"Stockwerkszahl INT_MAX", Form::Xml,
         [](Haus& h) {
             h.Stockwerkszahl = intMax;
             h.m_aZone[1].Stockwerkszahl = intMax;
         },
         {}, stockwerke, false},
        {"negative Stockwerkszahl", Form::Xml, [](Haus& h) { h.m_aZone[1].Stockwerkszahl = -3; }, {}, stockwerke,
         false},
        {"Varianten INT_MAX", Form::Xml, [](Haus& h) { h.Varianten = intMax; }, {},
         {grenzen::MeldungVarianten}, false},
        {"5000 Dächer", Form::Xml,
         [](Haus& h) {
             for (int i = 0; i < 5000; ++i) {
                 test::DachMasse m;
                 m.p0 = Punkt2D(12.0 * (i % 70), 10.0 * (i / 70));
                 h.m_aDach.Add(test::BaueDach(m));
             }
         },
         {}, {}, true},
        // At the limit, not beyond it: opens as it is.
        {"genau 100 Dächer", Form::Xml,
         [](Haus& h) {
             for (int i = 0; h.m_aDach.size() < 100; ++i) {
                 test::DachMasse m;
                 m.p0 = Punkt2D(12.0 * (i % 10), 10.0 * (i / 10));
                 h.m_aDach.Add(test::BaueDach(m));
             }
         },
         {}, {}, false},
        {"Volumen 1e308", Form::Xml, [](Haus& h) { h.Volumen = 1e308; }, {}, {}, true},
        // A coordinate beyond the limit is named and set to 0, as one that
        // is no number.
        {"1e308 in einem Punkt des Grundrisses", Form::Xml,
         [](Haus& h) { h.m_aZone[0].m_a2DGrundrissPunkte[2].x = 1e308; }, {},
         {"Diese Werte des Projekts konnten nicht übernommen werden:\n– Punkt des Grundrisses: „1E+308“, stattdessen 0\n"
          "Beim Speichern werden die Werte geschrieben, die stattdessen gelten."},
         false},
        // Written without a number, read as a value that does not parse:
        // the roof keeps the height of a new roof, and the user is told.
        {"NaN als Dachhöhe", Form::Xml, [](Haus& h) { h.m_aDach[1].Hoehe = std::nan(""); }, {},
         {"Diese Werte des Projekts konnten nicht übernommen werden:\n– Höhe eines Dachs: leer, stattdessen 0\n"
          "Beim Speichern werden die Werte geschrieben, die stattdessen gelten."},
         false},
        {"Ecke einer Wand jenseits von 1e5 m", Form::Xml, [](Haus& h) { h.m_aWand[0].m_plane.lo.y = 2e5; }, {},
         {"Diese Werte des Projekts konnten nicht übernommen werden:\n– Ecke einer Fläche: „200000“, stattdessen 0\n"
          "Beim Speichern werden die Werte geschrieben, die stattdessen gelten."},
         false},
        {"Stockwerkszahl INT_MAX im älteren Dokument", Form::Alt, {},
         [](test::HausBytes& b) {
             b.stockwerkszahl = intMax;
             b.zonenListe[0].stockwerkszahl = intMax;
         },
         stockwerke, false},
        {"Varianten INT_MAX im älteren Dokument", Form::Alt, {}, [](test::HausBytes& b) { b.varianten = intMax; },
         {grenzen::MeldungVarianten}, false},
        {"Volumen 1e308 im älteren Dokument", Form::Alt, {}, [](test::HausBytes& b) { b.volumen = 1e308; }, {},
         true},
        {"1e308 in einem Punkt im älteren Dokument", Form::Alt, {},
         [](test::HausBytes& b) { b.zonenListe[0].umriss[1].x = 1e308; },
         {"Diese Werte des Projekts konnten nicht übernommen werden:\n– Punkt des Grundrisses: „1E+308“, stattdessen 0\n"
          "Beim Speichern werden die Werte geschrieben, die stattdessen gelten."},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::path pfad;
        if (f.form == Form::Xml) {
            auto h = std::make_unique<Haus>();
            DOptionen o;
            Befuelle(*h, o);
            f.xml(*h);
            pfad = Pfad("feindlich.vza");
            SpeichereProjekt(pfad, *h, o);
        } else {
            test::HausBytes b = test::BeispielHaus(10);
            f.alt(b);
            pfad = Pfad("feindlich.zva");
            Schreibe(pfad, test::AltesDokument(b, test::BeispielOptionen()).Bytes());
        }

        DOptionen optionen;
        optionen.Versuche = 41;
        MerkNotifier notifier;
        std::unique_ptr<Haus> h;
        std::string fehler;
        try {
            h = OeffneProjekt(pfad, optionen, notifier);
        } catch (const CXmlArchiveException& e) {
            fehler = e.GetErrorMessage();
        } catch (const BinaryArchiveError& e) {
            fehler = e.what();
        }
        if (f.abgelehnt) {
            EXPECT_FALSE(h);
            EXPECT_NE(fehler.find(f.form == Form::Xml ? "Reason: " : "Die Datei ist beschädigt"), std::string::npos)
                << fehler;
            EXPECT_EQ(optionen.Versuche, 41);
            continue;
        }
        ASSERT_TRUE(h) << fehler;
        EXPECT_EQ(notifier.texte, f.meldungen);
        EXPECT_EQ(test::Unstimmigkeiten(*h), std::vector<std::string>{});

        StillerNotifier still;
        arbeitszaehler::generatorSchritte = 0;
        arbeitszaehler::nettoflaechenSchritte = 0;
        EXPECT_EQ(C3DGenerator(*h, still).Erzeuge3DFlaechen(), 1);
        // What opens stays within the work the largest house of the limits
        // asks for (a storey count that went unclamped would ask a hundred
        // times that), counted in steps, whatever the machine's load.
        EXPECT_LE(arbeitszaehler::generatorSchritte, GeneratorSchritteHoechstens);
        EXPECT_LE(arbeitszaehler::nettoflaechenSchritte, 4 * GeneratorSchritteHoechstens);
        for (int n = 0; n < h->AnzahlZustaende(); ++n) {
            Haus zustand(*h);
            zustand.WendeVarianteAn(n);
            EXPECT_TRUE(std::isfinite(zustand.Waermebilanz(still))) << n;
            h->BerechneBedarf(n, still);
        }
    }
}

// A number that is not finite, in an option, a member of the house or the
// price of a measure, is taken by neither reader: the example project in the
// older form and saved as XML, each with NaN, +Inf or -Inf there, opens as
// the XML document without that element opens (the member keeps a new
// record's value, the option the caller's), with one message naming it with
// what the file held and the value kept, and its save opens and saves again
// to the same bytes.
TEST_F(ProjektdateiTest, NichtEndlicheZahlenBehaltenInBeidenFormenIhreVorgabe)
{
    // What opening a file and saving it gives.
    struct Ergebnis {
        std::string gespeichert;
        std::vector<std::string> meldungen;
    };
    const auto oeffneUndSpeichere = [&](const fs::path& pfad) {
        DOptionen optionen;
        optionen.Brennstoffkosten1 = 0.0777; // the caller's
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(pfad, optionen, notifier);
        const fs::path ziel = Pfad("gespeichert_" + pfad.filename().string());
        SpeichereProjekt(ziel, *haus, optionen);
        return Ergebnis{Inhalt(ziel), notifier.texte};
    };
    const auto ersetzeEinmal = [](std::string text, const std::string& alt, const std::string& neu) {
        const std::size_t stelle = text.find(alt);
        EXPECT_NE(stelle, std::string::npos) << alt;
        EXPECT_EQ(text.find(alt, stelle + 1), std::string::npos) << alt << " more than once";
        return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
    };

    test::HausBytes haus = test::BeispielHaus(10);
    haus.personenzahl = 4;
    const test::OptionenBytes optionen = test::BeispielOptionen();
    ASSERT_EQ(haus.waende.at(0).massnahmen.at(1).preis, 4675);
    ASSERT_EQ(optionen.preise[0], 0.061);
    Schreibe(Pfad("klar.zva"), test::AltesDokument(haus, optionen).Bytes());
    const Ergebnis klarAlt = oeffneUndSpeichere(Pfad("klar.zva"));
    Schreibe(Pfad("klar.vza"), klarAlt.gespeichert);
    const Ergebnis klar = oeffneUndSpeichere(Pfad("klar.vza"));
    ASSERT_EQ(klar.gespeichert, klarAlt.gespeichert);

    struct Fall {
        const char* element;
        std::string xml; // the element in the clean XML document
        std::function<void(test::HausBytes&, test::OptionenBytes&, double)> setze;
        const char* feld; // as the message names it
        const char* gilt; // the value kept, as the message shows it
    };
    const Fall faelle[] = {
        {"Brennstoffkosten1", "<Brennstoffkosten1>0.061</Brennstoffkosten1>",
         [](test::HausBytes&, test::OptionenBytes& o, double x) { o.preise[0] = x; }, "Preis für Gas in den Optionen",
         "0,0777"},
        {"Personenzahl", "<Personenzahl>4</Personenzahl>",
         [](test::HausBytes& h, test::OptionenBytes&, double x) { h.personenzahl = x; }, "Personenzahl", "2"},
        {"Preis", "<Preis>4675</Preis>",
         [](test::HausBytes& h, test::OptionenBytes&, double x) { h.waende[0].massnahmen[1].preis = x; },
         "Preis einer Maßnahme an einer Wand", "0"},
    };
    // The number, its text in the XML document, and how the message shows
    // it for the older form, which holds its bits.
    const std::tuple<double, const char*, const char*> werte[] = {
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
        {std::numeric_limits<double>::infinity(), "INF", "unendlich"},
        {-std::numeric_limits<double>::infinity(), "-inf", "minus unendlich"}};
    for (const Fall& f : faelle) {
        // The document without the element: what keeping the value means.
        Schreibe(Pfad("ohne.vza"), ersetzeEinmal(klar.gespeichert, f.xml, ""));
        const Ergebnis ohne = oeffneUndSpeichere(Pfad("ohne.vza"));
        ASSERT_NE(ohne.gespeichert, klar.gespeichert) << f.element;
        const auto meldung = [&](const std::string& gelesen) {
            return "Diese Werte des Projekts konnten nicht übernommen werden:\n– " + std::string(f.feld) + ": „" + gelesen
                   + "“, stattdessen " + f.gilt + "\nBeim Speichern werden die Werte geschrieben, die stattdessen gelten.";
        };
        for (const auto& [wert, text, binaer] : werte) {
            SCOPED_TRACE(std::string(f.element) + " " + text);
            test::HausBytes h = haus;
            test::OptionenBytes o = optionen;
            f.setze(h, o, wert);
            Schreibe(Pfad("wert.zva"), test::AltesDokument(h, o).Bytes());
            const std::string element = f.xml.substr(0, f.xml.find('>') + 1);
            Schreibe(Pfad("wert.vza"), ersetzeEinmal(klar.gespeichert, f.xml, element + text + "</" + element.substr(1)));
            for (const auto& [datei, sauber, gelesen] : {std::tuple{Pfad("wert.zva"), klarAlt, binaer},
                                                         std::tuple{Pfad("wert.vza"), klar, text}}) {
                SCOPED_TRACE(datei.filename().string());
                const Ergebnis e = oeffneUndSpeichere(datei);
                EXPECT_TRUE(e.gespeichert == ohne.gespeichert);
                std::vector<std::string> erwartet = sauber.meldungen;
                erwartet.push_back(meldung(gelesen));
                EXPECT_EQ(e.meldungen, erwartet);
                // Saved again after opening what was saved: the same bytes, no
                // message about numbers.
                Schreibe(Pfad("wieder.vza"), e.gespeichert);
                const Ergebnis wieder = oeffneUndSpeichere(Pfad("wieder.vza"));
                EXPECT_TRUE(wieder.gespeichert == e.gespeichert);
                EXPECT_EQ(wieder.meldungen, klar.meldungen);
            }
        }
    }
}

// A value the reader cannot take as it stands (a number in another form,
// empty, a code outside its range) keeps the value of a new record or is set
// to a sound one, and one message after opening names the field as the user
// knows it with what the file held and what applies instead. A save writes
// exactly that and changes nothing else; the saved file opens without a
// message. A file of a newer version says that saving it here may lose what
// this version does not know.
TEST_F(ProjektdateiTest, NichtUebernommeneWerteWerdenGenanntUndSoGespeichert)
{
    const auto meldung = [](const std::vector<std::string>& zeilen) {
        std::string text = "Diese Werte des Projekts konnten nicht übernommen werden:";
        for (const std::string& z : zeilen)
            text += "\n– " + z;
        return text + "\nBeim Speichern werden die Werte geschrieben, die stattdessen gelten.";
    };
    const auto ersetzeEinmal = [](std::string text, const std::string& alt, const std::string& neu) {
        const std::size_t stelle = text.find(alt);
        EXPECT_NE(stelle, std::string::npos) << alt;
        EXPECT_EQ(text.find(alt, stelle + 1), std::string::npos) << alt << " more than once";
        return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
    };
    // The project as the program saves it: it opens without a message.
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("sauber.vza"), *quelle, quellOptionen);
    const std::string sauber = Inhalt(Pfad("sauber.vza"));
    {
        DOptionen optionen;
        MerkNotifier notifier;
        OeffneProjekt(Pfad("sauber.vza"), optionen, notifier);
        EXPECT_EQ(notifier.texte, std::vector<std::string>{});
    }
    // After the declaration, whose version is no number of the project.
    std::string alleMitKomma = sauber;
    for (std::size_t i = alleMitKomma.find('\n'); i + 1 < alleMitKomma.size(); ++i)
        if (alleMitKomma[i] == '.' && std::isdigit(static_cast<unsigned char>(alleMitKomma[i - 1]))
            && std::isdigit(static_cast<unsigned char>(alleMitKomma[i + 1])))
            alleMitKomma[i] = ',';

    const auto mal = test::Wiederholt;
    // Where the floor's and the ceiling's borders stand.
    const std::string boden = "<Flaeche>96</Flaeche><kWert>0.996</kWert><Zone>";
    const std::string decke = "<Flaeche>60</Flaeche><kWert>0.96</kWert><Zone>";
    const std::string heizung = "<Name>Heizung 1</Name><Langtext/><Sanbar>1</Sanbar><SanMuss>0</SanMuss><Brennstoff>";
    // The flat roof's border, a measure on it, the north wall's flags and
    // the default window's direction.
    const std::string flachdach = "<kWert>0.918</kWert><Zone>";
    const std::string massnahme = "<Name>Garagendach Maßnahme 1</Name><Langtext/><Lebensdauer>0</Lebensdauer>"
                                  "<Preis>1000.5</Preis><Preisfix>0</Preisfix><PreisProQm>0</PreisProQm><Bitmappfad/>"
                                  "<Co2>0.3333333333333333</Co2><Kea>0</Kea></DSBauteil><Schichten/>"
                                  "<Tauwassermenge>0</Tauwassermenge><Dicke>0</Dicke>"
                                  "<kWert>0.21000000000000002</kWert><Verwendung>";
    const std::string wand = "<kWert>0.9420000000000001</kWert><Zone>0</Zone><Schicht>";
    const std::string vorgabeFenster = "<Flaeche>0</Flaeche><kWertGlas>0</kWertGlas><gWert>0</gWert><Richtung>";
    const std::string versionsMeldung =
        "Das Projekt wurde von einer neueren Version des Programms gespeichert (Dokumentversion 11, dieses "
        "Programm kennt sie bis 10). Was diese Version nicht kennt, kann beim Speichern verloren gehen.";
    struct Fall {
        const char* was;
        std::string alt;              // what the program wrote
        std::string neu;              // what the file holds instead
        std::vector<std::string> meldungen;
        std::string gespeichert;      // what the next save writes there
        bool berechnungsverfahren = false; // the method the file held was none
        std::string doctype = {};          // put before the root element
    };
    // An entity of the document type in a member: an internal one is read
    // as a reader that substitutes entities reads it (an element in its
    // text too, which no number takes); one that is not read (external,
    // undeclared) names the member with the text as it stands.
    const auto dtd = [](const std::string& deklarationen) { return "<!DOCTYPE VykeZeva [" + deklarationen + "]>"; };
    const std::string extern_ = dtd("<!ENTITY x SYSTEM \"x.txt\">");
    const std::string ohneDeklaration = "<!DOCTYPE VykeZeva SYSTEM \"fehlt.dtd\">";
    const std::vector<Fall> faelle{
        {"an internal entity in a text", "<Beschreibung>Reihenhaus Müller</Beschreibung>",
         "<Beschreibung>Reihenhaus &n;</Beschreibung>", {}, "<Beschreibung>Reihenhaus Müller</Beschreibung>", false,
         dtd("<!ENTITY n \"M&#xFC;ller\">")},
        {"an internal entity as a number", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>&z;</Luftwechsel>", {},
         "<Luftwechsel>0.7</Luftwechsel>", false, dtd("<!ENTITY z \"0.7\">")},
        {"entities within an entity", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>&a;5</Luftwechsel>", {},
         "<Luftwechsel>0.75</Luftwechsel>", false, dtd("<!ENTITY a \"0.&b;\"><!ENTITY b \"&#55;\">")},
        {"an entity in an attribute", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"&z;\" y=\"6\"/>", {},
         "<Punkt2D x=\"0.7\" y=\"6\"/>", false, dtd("<!ENTITY z \"0.7\">")},
        {"an external entity in a text", "<Beschreibung>Reihenhaus Müller</Beschreibung>",
         "<Beschreibung>Reihenhaus &x;</Beschreibung>",
         {meldung({"Beschreibung: „Reihenhaus &x;“, stattdessen leer"})}, "<Beschreibung/>", false, extern_},
        {"an external entity as a number", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>&x;</Luftwechsel>",
         {meldung({"Luftwechsel: „&x;“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>", false, extern_},
        {"an entity with an element", "<Baujahr>1971</Baujahr>", "<Baujahr>19&b;1</Baujahr>",
         {meldung({"Baujahr: „19<b>“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>", false,
         dtd("<!ENTITY b \"<b>7</b>\">")},
        {"an undeclared entity in a text", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>0.&u;</Luftwechsel>",
         {meldung({"Luftwechsel: „0.&u;“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>", false,
         ohneDeklaration},
        {"an undeclared entity in an attribute", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"&u;\" y=\"6\"/>",
         {meldung({"Punkt des Grundrisses: „&u;“, stattdessen 0"})}, "<Punkt2D x=\"0\" y=\"6\"/>", false,
         ohneDeklaration},

        {"decimal comma", "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>",
         "<Energiebezugsflaeche>212,75</Energiebezugsflaeche>",
         {meldung({"Energiebezugsfläche: „212,75“ (Komma statt Punkt), stattdessen 0"})},
         "<Energiebezugsflaeche>0</Energiebezugsflaeche>"},
        {"empty number", "<Volumen>531.875</Volumen>", "<Volumen/>", {meldung({"Volumen: leer, stattdessen 0"})},
         "<Volumen>0</Volumen>"},
        {"a plan point with decimal commas", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"1,5\" y=\"-2,25\"/>",
         {meldung({"Punkt des Grundrisses: „1,5“ (Komma statt Punkt), „-2,25“ (Komma statt Punkt), stattdessen 0"})},
         "<Punkt2D x=\"0\" y=\"0\"/>"},
        {"grouped year", "<Baujahr>1971</Baujahr>", "<Baujahr>1.971</Baujahr>",
         {meldung({"Baujahr: „1.971“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        {"hexadecimal storeys", "<Stockwerkshoehe>2.65</Stockwerkshoehe><Stockwerkszahl>2</Stockwerkszahl>",
         "<Stockwerkshoehe>2.65</Stockwerkshoehe><Stockwerkszahl>0x2</Stockwerkszahl>",
         {meldung({"Zahl der Vollgeschosse: „0x2“, stattdessen 1"})},
         "<Stockwerkshoehe>2.65</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>"},
        {"method 99", "<Berechnungsverfahren>2</Berechnungsverfahren>",
         "<Berechnungsverfahren>99</Berechnungsverfahren>",
         {meldung({"Berechnungsverfahren: „99“, stattdessen 0 (EnEV)"})},
         "<Berechnungsverfahren>0</Berechnungsverfahren>", true},
        {"method -1", "<Berechnungsverfahren>2</Berechnungsverfahren>",
         "<Berechnungsverfahren>-1</Berechnungsverfahren>",
         {meldung({"Berechnungsverfahren: „-1“, stattdessen 0 (EnEV)"})},
         "<Berechnungsverfahren>0</Berechnungsverfahren>", true},
        {"climate region 999", "<Klimazone>7</Klimazone>", "<Klimazone>999</Klimazone>",
         {meldung({"Klimaregion: „999“, stattdessen 13 (Klimadaten nach DIN 4108-6)"})},
         "<Klimazone>13</Klimazone>"},
        {"use type 99", "<Nutzungstyp>2</Nutzungstyp>", "<Nutzungstyp>99</Nutzungstyp>",
         {meldung({"Gebäudetyp: „99“, stattdessen 0"})}, "<Nutzungstyp>0</Nutzungstyp>"},
        {"a wall's border 99", "<Zone>2</Zone>", "<Zone>99</Zone>",
         {meldung({"Angrenzung einer Wand: „99“, stattdessen 0"})}, "<Zone>0</Zone>"},
        // The wall table shows a kind above 10 as its last digit.
        {"a wall's border 12", "<Zone>2</Zone>", "<Zone>12</Zone>",
         {meldung({"Angrenzung einer Wand: „12“, stattdessen 2"})}, "<Zone>2</Zone>"},
        {"a zone's border 9", "<KlimaZone>3</KlimaZone>", "<KlimaZone>9</KlimaZone>",
         {meldung({"Angrenzung einer Zone: „9“, stattdessen 1"})}, "<KlimaZone>1</KlimaZone>"},
        // The first border beyond each list.
        {"a zone's border 7", "<KlimaZone>3</KlimaZone>", "<KlimaZone>7</KlimaZone>",
         {meldung({"Angrenzung einer Zone: „7“, stattdessen 1"})}, "<KlimaZone>1</KlimaZone>"},
        {"a ceiling's border 5", decke + "0</Zone>", decke + "5</Zone>",
         {meldung({"Angrenzung einer Decke: „5“, stattdessen 0"})}, decke + "0</Zone>"},
        {"a ceiling's border 6", decke + "0</Zone>", decke + "6</Zone>",
         {meldung({"Angrenzung einer Decke: „6“, stattdessen 0"})}, decke + "0</Zone>"},
        // Only the wall table shows a kind above 10 by its last digit.
        {"a floor's border 12", boden + "0</Zone>", boden + "12</Zone>",
         {meldung({"Angrenzung eines Bodens: „12“, stattdessen 0"})}, boden + "0</Zone>"},
        {"a ceiling's border 12", decke + "0</Zone>", decke + "12</Zone>",
         {meldung({"Angrenzung einer Decke: „12“, stattdessen 0"})}, decke + "0</Zone>"},
        // An array keeps every record it holds, whatever its size says, and
        // a size that is a number is named when it disagrees.
        {"fewer heatings claimed than held", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"1\">",
         {meldung({"Zahl der Heizungen: „1“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        {"no heating claimed", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"-0\">",
         {meldung({"Zahl der Heizungen: „-0“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        {"more heatings claimed than held", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"9\">",
         {meldung({"Zahl der Heizungen: „9“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        {"a count beyond an integer", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"2147483648\">",
         {meldung({"Zahl der Heizungen: „2147483648“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        // A member given again: the first applies, and the other is named,
        // whatever it holds.
        {"a member given twice", "<Baujahr>1971</Baujahr>", "<Baujahr>1971</Baujahr><Baujahr>1980</Baujahr>",
         {meldung({"Baujahr (mehrfach angegeben): „1980“, stattdessen 1971"})}, "<Baujahr>1971</Baujahr>"},
        {"a member given again after another", "<Nutzungstyp>2</Nutzungstyp>",
         "<Nutzungstyp>2</Nutzungstyp><Baujahr>1980</Baujahr><Baujahr>1.5</Baujahr>",
         {meldung({"Baujahr (mehrfach angegeben): „1980“, „1.5“, stattdessen 1971"})},
         "<Nutzungstyp>2</Nutzungstyp>"},
        {"a member given twice alike", "<Baujahr>1971</Baujahr>", "<Baujahr>1971</Baujahr><Baujahr> 1971</Baujahr>",
         {meldung({"Baujahr (mehrfach angegeben): „ 1971“, stattdessen 1971"})}, "<Baujahr>1971</Baujahr>"},
        {"a text given twice", "<Ort>Görlitz</Ort>", "<Ort>Görlitz</Ort><Ort>Zittau</Ort>",
         {meldung({"Ort (mehrfach angegeben): „Zittau“, stattdessen „Görlitz“"})}, "<Ort>Görlitz</Ort>"},
        // Members are found in any order within their element; of one given
        // twice the first applies, wherever the other stands.
        {"a member before another", "<Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>",
         "<Nutzungstyp>2</Nutzungstyp><Baujahr>1971</Baujahr>", {},
         "<Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>"},
        {"a member before another and after it", "<Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>",
         "<Nutzungstyp>3</Nutzungstyp><Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>",
         {meldung({"Gebäudetyp (mehrfach angegeben): „2“, stattdessen 3"})},
         "<Baujahr>1971</Baujahr><Nutzungstyp>3</Nutzungstyp>"},
        {"the last member of the options given twice", "<Versuche>12</Versuche>",
         "<Versuche>12</Versuche><Versuche>13</Versuche>",
         {meldung({"Zahl der Versuche in den Optionen (mehrfach angegeben): „13“, stattdessen 12"})},
         "<Versuche>12</Versuche>"},
        // A size that is no number says nothing the records do not.
        {"a size that is no number", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"vier\">", {},
         "<DHeizungArray Size=\"4\">"},
        // A number reads whole around a comment or an instruction, and from
        // CDATA; an element inside it is named.
        {"a year split by a comment", "<Baujahr>1971</Baujahr>", "<Baujahr>19<!-- x -->71</Baujahr>", {},
         "<Baujahr>1971</Baujahr>"},
        {"a year split by an instruction", "<Baujahr>1971</Baujahr>", "<Baujahr>19<?pi x?>71</Baujahr>", {},
         "<Baujahr>1971</Baujahr>"},
        {"an area in CDATA", "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>",
         "<Energiebezugsflaeche><![CDATA[212.75]]></Energiebezugsflaeche>", {},
         "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>"},
        {"an area split by CDATA", "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>",
         "<Energiebezugsflaeche>21<![CDATA[2.7]]>5</Energiebezugsflaeche>", {},
         "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>"},
        {"a year split by an element", "<Baujahr>1971</Baujahr>", "<Baujahr>19<b>7</b>1</Baujahr>",
         {meldung({"Baujahr: „19<b>“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        {"a year after an element", "<Baujahr>1971</Baujahr>", "<Baujahr><b/>1971</Baujahr>",
         {meldung({"Baujahr: „<b>“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        // Every code with a list, each value out of its range.
        {"fuel 99", heizung + "0</Brennstoff>", heizung + "99</Brennstoff>",
         {meldung({"Brennstoff einer Heizung: „99“, stattdessen 0 (Gas)"})}, heizung + "0</Brennstoff>"},
        {"fuel -1", heizung + "0</Brennstoff>", heizung + "-1</Brennstoff>",
         {meldung({"Brennstoff einer Heizung: „-1“, stattdessen 0 (Gas)"})}, heizung + "0</Brennstoff>"},
        {"a window's direction 8", "<Richtung>4</Richtung>", "<Richtung>8</Richtung>",
         {meldung({"Himmelsrichtung eines Fensters: „8“, stattdessen 0 (N)"})}, "<Richtung>0</Richtung>"},
        {"a window's slope 3", "<Richtung>4</Richtung><Neigung>0</Neigung>",
         "<Richtung>4</Richtung><Neigung>3</Neigung>", {meldung({"Neigung eines Fensters: „3“, stattdessen 0 (0°)"})},
         "<Richtung>4</Richtung><Neigung>0</Neigung>"},
        {"step -1", "<Phase>17</Phase>", "<Phase>-1</Phase>", {meldung({"Eingabeschritt: „-1“, stattdessen 0"})},
         "<Phase>0</Phase>"},
        {"step 20", "<Phase>17</Phase>", "<Phase>20</Phase>", {meldung({"Eingabeschritt: „20“, stattdessen 0"})},
         "<Phase>0</Phase>"},
        {"99 zones in use", "<Zonen>2</Zonen>", "<Zonen>99</Zonen>", {meldung({"Zahl der Zonen: „99“, stattdessen 2"})},
         "<Zonen>2</Zonen>"},
        {"-1 zones in use", "<Zonen>2</Zonen>", "<Zonen>-1</Zonen>", {meldung({"Zahl der Zonen: „-1“, stattdessen 2"})},
         "<Zonen>2</Zonen>"},
        {"version 0", "<Version>10</Version>", "<Version>0</Version>",
         {meldung({"Dokumentversion: „0“, stattdessen 10"})}, "<Version>10</Version>"},
        {"version -1", "<Version>10</Version>", "<Version>-1</Version>",
         {meldung({"Dokumentversion: „-1“, stattdessen 10"})}, "<Version>10</Version>"},
        {"air change 1E+308", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>1E+308</Luftwechsel>",
         {meldung({"Luftwechsel: „1E+308“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>"},
        {"air change -1", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>-1</Luftwechsel>",
         {meldung({"Luftwechsel: „-1“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>"},
        {"inside temperature 200", "<Innentemperatur>20.5</Innentemperatur>",
         "<Innentemperatur>200</Innentemperatur>", {meldung({"Innentemperatur: „200“, stattdessen 19"})},
         "<Innentemperatur>19</Innentemperatur>"},
        {"a negative basement height", "<Kellerhoehe>2.3</Kellerhoehe>", "<Kellerhoehe>-2.3</Kellerhoehe>",
         {meldung({"Kellerhöhe: „-2.3“, stattdessen 2,5"})}, "<Kellerhoehe>2.5</Kellerhoehe>"},
        // What the message shows of a long text is cut between characters.
        {"a long text of four-byte characters", "<Baujahr>1971</Baujahr>", "<Baujahr>a" + mal("😀", 30) + "</Baujahr>",
         {meldung({"Baujahr: „a" + mal("😀", 29) + "“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        // Codes and flags of records, measures and options, each outside its
        // list.
        {"a flat roof's border 99", flachdach + "0</Zone>", flachdach + "99</Zone>",
         {meldung({"Angrenzung eines Flachdachs: „99“, stattdessen 0"})}, flachdach + "0</Zone>"},
        {"a flat roof's border -1", flachdach + "0</Zone>", flachdach + "-1</Zone>",
         {meldung({"Angrenzung eines Flachdachs: „-1“, stattdessen 0"})}, flachdach + "0</Zone>"},
        {"a flat roof's kind 2", "<Warmdach>0</Warmdach>", "<Warmdach>2</Warmdach>",
         {meldung({"Warmdach eines Flachdachs: „2“, stattdessen 1"})}, "<Warmdach>1</Warmdach>"},
        {"a single-room flag 2", heizung + "0</Brennstoff><Einzelheiz>0</Einzelheiz>",
         heizung + "0</Brennstoff><Einzelheiz>2</Einzelheiz>",
         {meldung({"Einzelheizung einer Heizung: „2“, stattdessen 0"})},
         heizung + "0</Brennstoff><Einzelheiz>0</Einzelheiz>"},
        {"a measure's placement 3", massnahme + "1</Verwendung>", massnahme + "3</Verwendung>",
         {meldung({"Lage der Dämmung einer Maßnahme an einem Flachdach: „3“, stattdessen -1"})},
         massnahme + "-1</Verwendung>"},
        {"a measure's placement -2", massnahme + "1</Verwendung>", massnahme + "-2</Verwendung>",
         {meldung({"Lage der Dämmung einer Maßnahme an einem Flachdach: „-2“, stattdessen -1"})},
         massnahme + "-1</Verwendung>"},
        {"the optimiser's criterion 3", "<Index>1</Index>", "<Index>3</Index>",
         {meldung({"Optimierungskriterium in den Optionen: „3“, stattdessen 0"})}, "<Index>0</Index>"},
        {"the fuel of a new variant 8", "<Brennstoff>0</Brennstoff><Waerme", "<Brennstoff>8</Brennstoff><Waerme",
         {meldung({"Brennstoff in den Optionen: „8“, stattdessen 0 (Gas)"})}, "<Brennstoff>0</Brennstoff><Waerme"},
        {"the optimiser's method 2", "<Sanierungsalgorithmus>0</Sanierungsalgorithmus>",
         "<Sanierungsalgorithmus>2</Sanierungsalgorithmus>",
         {meldung({"Optimierungsverfahren in den Optionen: „2“, stattdessen 0"})},
         "<Sanierungsalgorithmus>0</Sanierungsalgorithmus>"},
        {"the flags of a wall", wand + "1</Schicht><SanbarInnen>0</SanbarInnen><SanbarZwischen>1</SanbarZwischen>"
                                       "<SanbarAussen>1</SanbarAussen><SanMussInnen>0</SanMussInnen>",
         wand + "2</Schicht><SanbarInnen>-1</SanbarInnen><SanbarZwischen>5</SanbarZwischen>"
                "<SanbarAussen>2</SanbarAussen><SanMussInnen>3</SanMussInnen>",
         {meldung({"Berechnung aus dem Schichtaufbau einer Wand: „2“, stattdessen 1",
                   "innen sanierbar einer Wand: „-1“, stattdessen 0",
                   "in der Schicht sanierbar einer Wand: „5“, stattdessen 1",
                   "außen sanierbar einer Wand: „2“, stattdessen 1",
                   "muss innen saniert werden einer Wand: „3“, stattdessen 0"})},
         wand + "1</Schicht><SanbarInnen>0</SanbarInnen><SanbarZwischen>1</SanbarZwischen>"
                "<SanbarAussen>1</SanbarAussen><SanMussInnen>0</SanMussInnen>"},
        // Physical values no house has, as the inputs take them: shares and
        // g-values from 0 to 1, efficiencies up to 1.2, no negative U-value
        // or area.
        {"a frame share above 1", "<Rahmenanteil>0.3</Rahmenanteil>", "<Rahmenanteil>1.5</Rahmenanteil>",
         {meldung({"Rahmenanteil eines Fensters: „1.5“, stattdessen 0,3"})}, "<Rahmenanteil>0.3</Rahmenanteil>"},
        {"a frame share below 0", "<Rahmenanteil>0.3</Rahmenanteil>", "<Rahmenanteil>-0.1</Rahmenanteil>",
         {meldung({"Rahmenanteil eines Fensters: „-0.1“, stattdessen 0,3"})}, "<Rahmenanteil>0.3</Rahmenanteil>"},
        {"a frame share of 1", "<Rahmenanteil>0.3</Rahmenanteil>", "<Rahmenanteil>1</Rahmenanteil>", {},
         "<Rahmenanteil>1</Rahmenanteil>"},
        {"an annual efficiency of 0, as a single-room heating has", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>", {}, "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"an annual efficiency of -1", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>-1</Jahresnutzungsgrad>",
         {meldung({"Jahresnutzungsgrad einer Heizung: „-1“, stattdessen 0"})},
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"an annual efficiency of 10^9", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>1E+9</Jahresnutzungsgrad>",
         {meldung({"Jahresnutzungsgrad einer Heizung: „1E+9“, stattdessen 0"})},
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"an annual efficiency of 120 %", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>1.2</Jahresnutzungsgrad>", {}, "<Jahresnutzungsgrad>1.2</Jahresnutzungsgrad>"},
        {"an annual efficiency just above 120 %", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>1.21</Jahresnutzungsgrad>",
         {meldung({"Jahresnutzungsgrad einer Heizung: „1.21“, stattdessen 0"})},
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"a g-value of 7", "<gWert>0</gWert><Richtung>4</Richtung>", "<gWert>7</gWert><Richtung>4</Richtung>",
         {meldung({"g-Wert eines Fensters: „7“, stattdessen 0"})}, "<gWert>0</gWert><Richtung>4</Richtung>"},
        {"a g-value of -1", "<gWert>0</gWert><Richtung>4</Richtung>", "<gWert>-1</gWert><Richtung>4</Richtung>",
         {meldung({"g-Wert eines Fensters: „-1“, stattdessen 0"})}, "<gWert>0</gWert><Richtung>4</Richtung>"},
        {"a negative U-value", "<kWert>0.9420000000000001</kWert>", "<kWert>-0.9420000000000001</kWert>",
         {meldung({"U-Wert einer Wand: „-0.9420000000000001“, stattdessen 0"})}, "<kWert>0</kWert>"},
        {"a negative area", "<Flaeche>42</Flaeche>", "<Flaeche>-42</Flaeche>",
         {meldung({"Fläche einer Wand: „-42“, stattdessen 0"})}, "<Flaeche>0</Flaeche>"},
        // The checks that have stood without a test of their own, and the
        // ranges' bounds, which no message names.
        {"a zone's negative storey height", "<Stockwerkshoehe>2.5</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>",
         "<Stockwerkshoehe>-2.5</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>",
         {meldung({"Geschosshöhe einer Zone: „-2.5“, stattdessen 2,5"})},
         "<Stockwerkshoehe>2.5</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>"},
        {"the default window's direction 9", vorgabeFenster + "0</Richtung>", vorgabeFenster + "9</Richtung>",
         {meldung({"Himmelsrichtung der Vorgabe „Fenster“: „9“, stattdessen 0 (N)"})}, vorgabeFenster + "0</Richtung>"},
        {"one zone more in use than held", "<Zonen>2</Zonen>", "<Zonen>3</Zonen>",
         {meldung({"Zahl der Zonen: „3“, stattdessen 2"})}, "<Zonen>2</Zonen>"},
        {"no zone in use", "<Zonen>2</Zonen>", "<Zonen>0</Zonen>", {}, "<Zonen>0</Zonen>"},
        {"air change 100", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>100</Luftwechsel>", {},
         "<Luftwechsel>100</Luftwechsel>"},
        {"air change 100.5", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>100.5</Luftwechsel>",
         {meldung({"Luftwechsel: „100.5“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>"},
        {"air change 0", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>0</Luftwechsel>", {},
         "<Luftwechsel>0</Luftwechsel>"},
        {"inside temperature 40", "<Innentemperatur>20.5</Innentemperatur>", "<Innentemperatur>40</Innentemperatur>",
         {}, "<Innentemperatur>40</Innentemperatur>"},
        {"inside temperature 40.5", "<Innentemperatur>20.5</Innentemperatur>",
         "<Innentemperatur>40.5</Innentemperatur>", {meldung({"Innentemperatur: „40.5“, stattdessen 19"})},
         "<Innentemperatur>19</Innentemperatur>"},
        {"inside temperature 0", "<Innentemperatur>20.5</Innentemperatur>", "<Innentemperatur>0</Innentemperatur>",
         {}, "<Innentemperatur>0</Innentemperatur>"},
        {"inside temperature -0.5", "<Innentemperatur>20.5</Innentemperatur>",
         "<Innentemperatur>-0.5</Innentemperatur>", {meldung({"Innentemperatur: „-0.5“, stattdessen 19"})},
         "<Innentemperatur>19</Innentemperatur>"},
        {"a newer version with an element this one does not know", "<Version>10</Version>",
         "<Version>11</Version><Waermepumpe>1</Waermepumpe>", {versionsMeldung}, "<Version>10</Version>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string text = ersetzeEinmal(sauber, f.alt, f.neu);
        text.insert(text.find('\n') + 1, f.doctype);
        Schreibe(Pfad("wert.vza"), text);
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("wert.vza"), optionen, notifier);
        EXPECT_EQ(notifier.texte, f.meldungen);
        if (f.berechnungsverfahren) {
            // The balance is that of the method the message names, not 0.
            EXPECT_EQ(haus->Berechnungsverfahren, BerechnungEnEV);
            StillerNotifier still;
            EXPECT_GT(Haus(*haus).Waermebilanz(still), 0);
        }
        // What the message said applies is what is saved, and nothing else
        // changed on the way.
        SpeichereProjekt(Pfad("wieder.vza"), *haus, optionen);
        EXPECT_TRUE(Inhalt(Pfad("wieder.vza")) == ersetzeEinmal(sauber, f.alt, f.gespeichert));
        MerkNotifier wieder;
        OeffneProjekt(Pfad("wieder.vza"), optionen, wieder);
        EXPECT_EQ(wieder.texte, std::vector<std::string>{});
    }

    // Every decimal written with a comma: a house of defaults, in one message
    // that names each field once, at most twenty lines.
    Schreibe(Pfad("komma.vza"), alleMitKomma);
    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("komma.vza"), optionen, notifier);
    ASSERT_EQ(notifier.texte.size(), 1u);
    const std::string& text = notifier.texte[0];
    EXPECT_EQ(text.rfind("Diese Werte des Projekts konnten nicht übernommen werden:\n– Energiebezugsfläche: „212,75“ "
                         "(Komma statt Punkt), stattdessen 0\n– Etagenfläche: „240,5“ (Komma statt Punkt), "
                         "stattdessen 0\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\n– Knotenpunkt des Grundrisses: „1,5“ (Komma statt Punkt), „-2,25“ (Komma statt Punkt), "
                        "stattdessen 0\n"),
              std::string::npos)
        << text;
    EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 22) << text;
    EXPECT_EQ(haus->Energiebezugsflaeche, 0);
    EXPECT_EQ(haus->Innentemperatur, 19);
    SpeichereProjekt(Pfad("wieder.vza"), *haus, optionen);
    MerkNotifier wieder;
    OeffneProjekt(Pfad("wieder.vza"), optionen, wieder);
    EXPECT_EQ(wieder.texte, std::vector<std::string>{});
}

// A roof whose form is none of the list, whether its text is a number the
// member takes or not, is left out with the roof message alone: no line
// says that another form applies to it.
TEST_F(ProjektdateiTest, DachOhneBekannteFormFaelltNurMitDerDachmeldungWeg)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("sauber.vza"), *quelle, quellOptionen);
    const std::string sauber = Inhalt(Pfad("sauber.vza"));
    const std::string typ = "<Dach><Typ>2</Typ>";
    ASSERT_EQ(std::count(sauber.begin(), sauber.end(), '\0'), 0);
    for (const char* form : {"99", "999", "-1", "zwei"}) {
        SCOPED_TRACE(form);
        std::string text = sauber;
        const std::size_t stelle = text.find(typ);
        ASSERT_NE(stelle, std::string::npos);
        text.replace(stelle, typ.size(), std::string("<Dach><Typ>") + form + "</Typ>");
        Schreibe(Pfad("dach.vza"), text);
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("dach.vza"), optionen, notifier);
        EXPECT_EQ(notifier.texte, std::vector<std::string>{CDach::MeldungBeschaedigt});
        EXPECT_EQ(haus->m_aDach.size(), quelle->m_aDach.size() - 1);
    }
}

// Every number member of a project is named as the user knows it: a
// document whose every number element holds a text no member takes names
// no member by its name in the document.
TEST_F(ProjektdateiTest, JederNichtUebernommeneWertHeisstWieDerBenutzerIhnKennt)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("sauber.vza"), *quelle, quellOptionen);
    std::string text = Inhalt(Pfad("sauber.vza"));
    // Each element's text that is a number.
    std::string ohneZahlen;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ohneZahlen += text[i];
        if (text[i] != '>' || i + 1 >= text.size())
            continue;
        std::size_t ende = i + 1;
        while (ende < text.size() && std::strchr("0123456789.-+eE", text[ende]) != nullptr)
            ++ende;
        if (ende > i + 1 && ende < text.size() && text[ende] == '<') {
            ohneZahlen += "x";
            i = ende - 1;
        }
    }
    Schreibe(Pfad("ohne.vza"), ohneZahlen);
    CXmlArchiveFile ar = CXmlArchiveFile::OpenStreamed(Pfad("ohne.vza"), CXmlArchiveFile::ProjektWurzel);
    Haus haus;
    DOptionen optionen;
    haus.ReadXml(ar);
    optionen.ReadXml(ar);
    ASSERT_GT(ar.NichtGenommeneWerte().size(), 100u);
    std::vector<std::string> mitInternemNamen;
    for (const CXmlArchiveFile::NichtGenommen& n : ar.NichtGenommeneWerte()) {
        const std::string name = Feldname(n.pfad, n.name);
        // A name of the document: an identifier in camel case, an "ID", a
        // type's name.
        bool intern = name.find("ID") != std::string::npos || name.find("Double") != std::string::npos
                      || name.find("Flag") != std::string::npos;
        for (std::size_t i = 1; i < name.size(); ++i)
            intern = intern || (std::islower(static_cast<unsigned char>(name[i - 1]))
                                && std::isupper(static_cast<unsigned char>(name[i])));
        if (intern)
            mitInternemNamen.push_back(n.pfad + " " + n.name + ": " + name);
    }
    EXPECT_EQ(mitInternemNamen, std::vector<std::string>{});
}

// A climate region the program does not know, in a project of the older
// form: it is named and the default region applies with its own tables, read
// for it; where they cannot be read, the user is told so and the house has
// none.
TEST_F(ProjektdateiTest, UnbekannteKlimaregionEinesAltenProjektsNimmtDieVorgabeMitIhrenTabellen)
{
    Haus mitTabellen;
    ASSERT_EQ(mitTabellen.LeseKlimadaten(KlimazoneDIN4108), KlimazoneDIN4108);
    ASSERT_TRUE(mitTabellen.KlimadatenGeladen());
    const std::string werteMeldung = "Diese Werte des Projekts konnten nicht übernommen werden:\n– Klimaregion: „99“, "
                                     "stattdessen 13 (Klimadaten nach DIN 4108-6)\nBeim Speichern werden die Werte "
                                     "geschrieben, die stattdessen gelten.";
    test::HausBytes bytes = test::BeispielHaus(10);
    bytes.klimazone = 99;
    Schreibe(Pfad("region.zva"), test::AltesDokument(bytes, test::BeispielOptionen()).Bytes());
    fs::create_directories(Pfad("ohne_klima"));
    struct Fall {
        const char* was;
        fs::path klimaordner;
        bool tabellen; // the default region's tables are loaded
    };
    const Fall faelle[] = {
        {"climate file there", fs::path(ZEVA_DATA_DIR) / "klima", true},
        {"climate file missing", Pfad("ohne_klima"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetzeKlimaOrdner(f.klimaordner);
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("region.zva"), optionen, notifier);
        EXPECT_EQ(haus->Klimazone, KlimazoneDIN4108);
        EXPECT_EQ(haus->KlimadatenGeladen(), f.tabellen);
        ASSERT_FALSE(notifier.texte.empty());
        EXPECT_EQ(notifier.texte.back(), werteMeldung);
        if (f.tabellen) {
            EXPECT_EQ(notifier.texte.size(), 1u);
            EXPECT_EQ(haus->Aussentemperatur, mitTabellen.Aussentemperatur);
            EXPECT_EQ(haus->Gradtage, mitTabellen.Gradtage);
        } else {
            ASSERT_EQ(notifier.texte.size(), 2u);
            EXPECT_EQ(notifier.texte[0].rfind("Die Klimadaten der Klimaregion 13 konnten nicht gelesen werden.", 0), 0u)
                << notifier.texte[0];
        }
    }
}

// Project documents made to hurt the reader, built from a new house's
// document: each is refused with the reader's German reason naming the line
// (all of it stands on line 2), or opens with what it says.
TEST_F(ProjektdateiTest, FeindlicheXmlDokumenteWerdenMitIhremGrundAbgelehntOderGelesen)
{
    const auto mal = test::Wiederholt;
    DOptionen neueOptionen;
    SpeichereProjekt(Pfad("neu.vza"), *std::make_unique<Haus>(), neueOptionen);
    const std::string neu = Inhalt(Pfad("neu.vza"));
    const auto nach = [&](const std::string& stelle, const std::string& einschub) {
        std::string t = neu;
        const std::size_t i = t.find(stelle);
        EXPECT_NE(i, std::string::npos) << stelle;
        return i == std::string::npos ? t : t.insert(i + stelle.size(), einschub);
    };
    const auto mitDtd = [](std::string t, const std::string& dtd) {
        return t.insert(t.find('\n') + 1, "<!DOCTYPE VykeZeva [" + dtd + "]>");
    };
    const std::string knoten = "<Flag2DKnotenGrundriss>0</Flag2DKnotenGrundriss><Punkt2D x=\"0\" y=\"0\"/>";
    const auto knotenX = [&](const std::string& x) {
        std::string t = neu;
        const std::size_t i = t.find(knoten);
        EXPECT_NE(i, std::string::npos);
        return i == std::string::npos
                   ? t
                   : t.replace(i, knoten.size(),
                               "<Flag2DKnotenGrundriss>0</Flag2DKnotenGrundriss><Punkt2D x=\"" + x + "\" y=\"0\"/>");
    };
    std::string attribute;
    for (int i = 0; i < 100000; ++i)
        attribute += " a" + std::to_string(i) + "=\"1\"";
    struct Fall {
        const char* was;
        std::string text;
        const char* grund; // part of the German reason; nullptr: it opens
        double knotenX = 0; // when it opens: x of the plan's node point
    };
    const Fall faelle[] = {
        {"20,000 unknown elements nested before the house's members",
         nach("<Haus>", mal("<Q>", 20000) + mal("</Q>", 20000)), "tiefer als 256 Ebenen verschachtelt"},
        {"100,000 zones nested in each other",
         nach("<ZoneArray Size=\"1\">", mal("<Zone>", 100000) + mal("</Zone>", 100000)),
         "tiefer als 256 Ebenen verschachtelt"},
        {"an attribute with 10,000 references to an entity",
         mitDtd(knotenX(mal("&n;", 10000) + "5"), "<!ENTITY n \"0\">"), nullptr, 5},
        {"an attribute with 1,000,000 references to an entity",
         mitDtd(knotenX(mal("&n;", 1000000) + "5"), "<!ENTITY n \"0\">"),
         "ein Element mit seinen Attributen von mehr als 1.000.000 Bytes"},
        {"100,000 attributes on the house", nach("<Haus", attribute), "mehr als 100 Attribute"},
        {"an attribute of 20 MB", knotenX(std::string(20u << 20, '7')),
         "ein Element mit seinen Attributen von mehr als 1.000.000 Bytes"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Schreibe(Pfad("feindlich.vza"), f.text);
        DOptionen optionen;
        optionen.Versuche = 41;
        MerkNotifier notifier;
        try {
            std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("feindlich.vza"), optionen, notifier);
            EXPECT_EQ(f.grund, nullptr) << "opened";
            EXPECT_EQ(haus->m_2DKnotenGrundriss.x, f.knotenX);
            EXPECT_EQ(notifier.texte, std::vector<std::string>{});
        } catch (const CXmlArchiveException& e) {
            ASSERT_NE(f.grund, nullptr) << e.what();
            EXPECT_NE(e.Reason().find(f.grund), std::string::npos) << e.Reason();
            EXPECT_NE(e.Reason().find("Zeile 2"), std::string::npos) << e.Reason();
            EXPECT_EQ(e.Line(), 2);
            EXPECT_EQ(optionen.Versuche, 41);
        }
    }
}

// Namespace declarations cost the parser a look-up among all those in force
// for every prefixed attribute: 250 levels of 99 declarations, and elements
// below them whose attributes name the outermost prefixes, are refused at
// the level that exceeds the bound, before those look-ups could add up.
TEST_F(ProjektdateiTest, ZuVieleNamensraeumeWerdenBeiDerGrenzeAbgelehnt)
{
    DOptionen neueOptionen;
    SpeichereProjekt(Pfad("neu.vza"), *std::make_unique<Haus>(), neueOptionen);
    std::string text = Inhalt(Pfad("neu.vza"));
    constexpr int Ebenen = 250;
    constexpr int JeEbene = 99;
    std::string einschub;
    for (int k = 0; k < Ebenen; ++k) {
        einschub += "<e";
        for (int i = 0; i < JeEbene; ++i)
            einschub += " xmlns:p" + std::to_string(k) + "x" + std::to_string(i) + "=\"u:" + std::to_string(k) + ":"
                        + std::to_string(i) + "\"";
        einschub += ">";
    }
    std::string blatt = "<f";
    for (int i = 0; i < JeEbene; ++i)
        blatt += " p0x" + std::to_string(i) + ":b=\"1\"";
    blatt += "/>";
    einschub += test::Wiederholt(blatt, 10000) + test::Wiederholt("</e>", Ebenen);
    text.insert(text.find("<Haus>") + 6, einschub);
    Schreibe(Pfad("namensraeume.vza"), text);

    DOptionen optionen;
    MerkNotifier notifier;
    try {
        OeffneProjekt(Pfad("namensraeume.vza"), optionen, notifier);
        ADD_FAILURE() << "opened";
    } catch (const CXmlArchiveException& e) {
        EXPECT_NE(e.Reason().find("mehr als 100 Namensraumdeklarationen"), std::string::npos) << e.Reason();
        EXPECT_EQ(e.Line(), 2);
    }
}

// What nothing will ask for is passed over, not kept: a million unknown
// elements before the members of a house (14 MB) open in less memory than
// their file holds; kept as the tree would keep them they took about 19 times
// its size. The bound is generous: the opening of the house alone takes a
// few hundred kilobytes.
TEST_F(ProjektdateiTest, UnbekannteElementeKostenBeimOeffnenKeinenSpeicher)
{
    DOptionen neueOptionen;
    SpeichereProjekt(Pfad("neu.vza"), *std::make_unique<Haus>(), neueOptionen);
    std::string text = Inhalt(Pfad("neu.vza"));
    std::string unbekannt;
    unbekannt.reserve(15u << 20);
    for (int i = 0; i < 1000000; ++i)
        unbekannt += "<Q a=\"1\">t</Q>";
    for (const char* stelle : {"<Haus>", "<VykeZeva>", "</Haus>"}) {
        SCOPED_TRACE(stelle);
        std::string t = text;
        t.insert(t.find(stelle) + std::strlen(stelle), unbekannt);
        Schreibe(Pfad("unbekannt.vza"), t);
        t.clear();
        DOptionen optionen;
        MerkNotifier notifier;
        long long spitze = 0;
        {
            test::Speicherspitze messen;
            std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("unbekannt.vza"), optionen, notifier);
            spitze = messen.Bytes();
        }
        EXPECT_LT(spitze, 8ll << 20) << "bytes at most while opening a file of 14 MB";
    }
}

TEST_F(ProjektdateiTest, BeschaedigtesDokumentNenntDenWert)
{
    auto h = std::make_unique<Haus>();
    h->Volumen = -1e300;
    DOptionen optionen;
    SpeichereProjekt(Pfad("riesig.vza"), *h, optionen);
    StillerNotifier notifier;
    try {
        LadeProjekt(Pfad("riesig.vza"), optionen, notifier);
        ADD_FAILURE() << "geöffnet";
    } catch (const CXmlArchiveException& e) {
        EXPECT_EQ(e.Reason(), "Der Wert „Volumen“ des Hauses ist keine Zahl oder unmöglich groß.");
        EXPECT_EQ(e.File(), Pfad("riesig.vza").string());
    }
}

} // namespace
} // namespace zeva
