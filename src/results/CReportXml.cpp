#include "results/CReportXml.h"

#include "model/DaempfbarerNotifier.h"
#include "model/DOptionen.h"
#include "model/Energiebilanz.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace zeva {

namespace {

// The climate regions of the climate file, by Klimazone.
constexpr std::array<const char*, 14> Klimaregionen{"",
                                                   "Nord-/Ostsee",
                                                   "Norddeutsches Tiefland",
                                                   "Ballungsgebiete",
                                                   "Mittelgebirge ohne Hochlagen",
                                                   "Franken / nördl. Baden-Württemberg",
                                                   "Nördl. Oberrheingraben",
                                                   "Südl. Oberrheingraben",
                                                   "Donaubecken",
                                                   "Alpenvorland (600 - 1000 m)",
                                                   "Schwarzwald",
                                                   "Mittelgebirge / Hochlagen",
                                                   "Bodensee",
                                                   "Klimadaten nach DIN 4108-6"};

std::string Ganzzahl(int n)
{
    return std::to_string(n);
}

} // namespace

CReportXml::CReportXml(std::filesystem::path ordner) : CReportXml(ordner, ordner)
{
}

CReportXml::CReportXml(std::filesystem::path ordner, std::filesystem::path arbeit)
    : m_Ordner(std::move(ordner)), m_Arbeit(std::move(arbeit))
{
    InitXsl();
}

CReportXml::~CReportXml()
{
    ReleaseXsl();
}

std::string CReportXml::Zahl(double x, bool gerundet)
{
    if (gerundet)
        x = RundeSignifikant(x, 3);
    if (!std::isfinite(x))
        return std::string();
    if (x == 0)
        x = 0; // no "-0"
    std::array<char, 64> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), x,
                                              std::chars_format::general, 15);
    if (fehler != std::errc())
        return std::string();
    return std::string(puffer.data(), ende);
}

std::string CReportXml::Klimaregion(int zone)
{
    if (zone < 0 || zone >= static_cast<int>(Klimaregionen.size()))
        return std::string();
    return Klimaregionen[static_cast<std::size_t>(zone)];
}

std::string CReportXml::Kopftext(const std::string& version)
{
    static const std::string oe = "Ö";
    std::string text;
    text.reserve(version.size());
    for (std::size_t i = 0; i < version.size();) {
        if (version.compare(i, oe.size(), oe) == 0) {
            text += "&Ouml;";
            i += oe.size();
        } else {
            text += version[i++];
        }
    }
    return text;
}

std::string CReportXml::OrdnerAdresse(const std::filesystem::path& ordner)
{
    std::string pfad = ordner.generic_string();
    while (pfad.size() > 1 && pfad.back() == '/')
        pfad.pop_back();
    if (!pfad.empty() && pfad.front() == '/')
        return "file://" + pfad;
    return "file:///" + pfad;
}

// ----- building the document ------------------------------------------------------------

void CReportXml::SchreibeZahl(const std::string& name, const std::string& zahl, const std::string& text)
{
    // The number stays the element's content for every other reader of the
    // document; the text the report shows stands beside it, made as the pages
    // make it, so that the sheet rounds nothing. A figure that cannot be
    // written fails the report: a report without it would show a gap.
    if (!CreateChildElement(name, zahl.empty() ? std::nullopt : std::optional<std::string>(zahl)) ||
        !DescendToCursor() || !SetAttribute("Text", text))
        throw std::runtime_error("the figure \"" + name + "\" could not be written");
    EndElement();
}

void CReportXml::SchreibeEnergie(const std::string& name, double x)
{
    SchreibeZahl(name, Zahl(x), Werttext(x));
}

void CReportXml::SchreibeGeld(const std::string& name, double betrag)
{
    SchreibeZahl(name, Zahl(GanzeEuro(betrag), false), Geldtext(betrag));
}

void CReportXml::SchreibeUWert(const std::string& name, double u)
{
    // Three decimals, not the three digits of a result: a U-value is a
    // component's property that the reader compares with the dialogs, the
    // data bases and the areas page, which all show it so (0,625, not 0,63).
    SchreibeZahl(name, Zahl(RundeNachkomma(u, 3), false), UWerttext(u));
}

void CReportXml::SchreibeFlaeche(const std::string& name, double x)
{
    // Two decimals, not the three digits of a result: an area or a volume is
    // what the user entered or drew, and the areas page shows it so; three
    // digits would turn 1.234,50 m² into 1.230.
    SchreibeZahl(name, Zahl(x, false), Zahltext(x, 2));
}

void CReportXml::SchreibeKeinWert(const std::string& name)
{
    SchreibeZahl(name, std::string(), std::string(KeinWert));
}

void CReportXml::SchreibeSicher(const std::string& name, const std::string& wert, bool attribut)
{
    // A value the document cannot take fails the report, as a figure does.
    if (!(attribut ? SetAttribute(name, wert) : CreateChildElement(name, wert)))
        throw std::runtime_error("the value \"" + name + "\" could not be written");
}

void CReportXml::Betrete(const std::string& name)
{
    if (!CreateChildElement(name) || !DescendToCursor())
        throw std::runtime_error("the section \"" + name + "\" could not be written");
}

void CReportXml::Verlasse()
{
    EndElement();
}

void CReportXml::ErstelleReportXml(Haus& haus, const DOptionen& optionen, Notifier& notifier)
{
    m_pHaus = &haus;
    m_pOptionen = &optionen;
    m_Legenden.clear();
    m_LegendenFolge.clear();

    {
        // The figures of every state for the house's present method; a
        // message the calculation has for many states is shown once.
        DaempfbarerNotifier gedaempft(notifier);
        {
            DaempfbarerNotifier::Stumm stumm(gedaempft);
            for (int n = 0; n < haus.AnzahlZustaende(); ++n)
                haus.BerechneBedarf(n, gedaempft);
        }
        for (const std::string& text : gedaempft.VerschluckteTexte())
            notifier.Nachricht(text, Notifier::Art::Warnung);
    }

    const std::filesystem::path datei = m_Arbeit / "Report.xml";
    try {
        LoadXML(Starttext);
        FindElement("VykeZevaReport");
        SchreibeSicher("Version", "VykZEVA", true);
        SchreibeProjektDaten();
        SchreibeBauteile();
        SchreibeBestand();
        SchreibeSanierungsvarianten();
        SchreibeLegenden();
        Save(datei);
        // Read back, so that the document knows its file: the sheet finds
        // ReportVars.xml beside it, in the working folder.
        Load(datei);
    } catch (...) {
        // No half document for the next transformation: the last whole one
        // (the saved file; none before the first build) comes back.
        try {
            std::error_code fehler;
            if (std::filesystem::is_regular_file(datei, fehler))
                Load(datei);
            else
                LoadXML(Starttext);
        } catch (...) {
            LoadXML(Starttext);
        }
        throw;
    }
}

void CReportXml::SchreibeProjektDaten()
{
    const Haus& h = *m_pHaus;
    Betrete("ProjektDaten");
    SchreibeSicher("Beschreibung", h.Beschreibung);
    SchreibeSicher("Strasse", h.Strasse);
    SchreibeSicher("Ort", h.Ort);
    SchreibeSicher("Kommentar", h.Kommentar);
    SchreibeSicher("Baujahr", Ganzzahl(h.Baujahr));
    // Degree days are a count of the climate file, not a computed result:
    // whole, as the twelve months add up (2 995, not the 3.000 of three
    // significant digits).
    const double gradtage = JahresGradtage(h);
    SchreibeZahl("Heizgradtage", Zahl(RundeNachkomma(gradtage, 0), false), Zahltext(gradtage, 0));
    SchreibeSicher("Klimaregion", Klimaregion(h.Klimazone));
    SchreibeFlaeche("BeheiztesGebaeudebruttovolumen", h.Bruttovolumen());
    SchreibeFlaeche("BeheiztesLuftvolumen", h.Volumen);
    SchreibeFlaeche("Energiebezugsflaeche", h.Energiebezugsflaeche);
    // Every figure of the report belongs to this method; one without a
    // heating says why the report has no fuel and no heating costs.
    SchreibeSicher("Berechnungsverfahren", Verfahrensname(h.Berechnungsverfahren));
    if (const std::string grund = OhneBrennstoffGrund(h.Berechnungsverfahren); !grund.empty())
        SchreibeSicher("OhneBrennstoff", grund);
    Verlasse();
}

void CReportXml::SchreibeBauteile()
{
    const Haus& h = *m_pHaus;
    Betrete("Bauteile");
    SchreibeBauteilListe("Waende", "Wand", h.m_aWand);
    SchreibeBauteilListe("Flachdaecher", "Flachdach", h.m_aFlachdach);
    SchreibeBauteilListe("Steildaecher", "Steildach", h.m_aSteildach);
    SchreibeBauteilListe("Decken", "Decke", h.m_aDecke);
    SchreibeBauteilListe("Boeden", "Boden", h.m_aBoden);
    SchreibeFensterListe();
    SchreibeHeizungen();
    Verlasse();
}

template <class A>
void CReportXml::SchreibeBauteilListe(const std::string& liste, const std::string& element, const A& bauteile)
{
    Betrete(liste);
    int nummer = 0;
    for (const auto& b : bauteile) {
        using B = std::decay_t<decltype(b)>;
        Betrete(element);
        SchreibeSicher("Nummer", Ganzzahl(++nummer), true);
        SchreibeSicher("Name", b.Name);
        SchreibeSicher("Position", b.Kurzname.str());
        SchreibeFlaeche("Flaeche", b.Flaeche);
        SchreibeUWert("kWert", b.UWert());
        for (std::size_t n = 1; n < b.m_aSan.size(); ++n) {
            const auto& m = b.m_aSan[n];
            if (m.IstLeer())
                continue;
            MerkeLegende(element, m.Name, m.Langtext, static_cast<int>(n));
            const double u = Haus::UWertMitMassnahme(b.UWert(), m, Haus::LuftschichtFall<B>());
            SchreibeSanierung(static_cast<int>(n), m.Name, m.Preis, u, m.Kea, m.Co2);
        }
        Verlasse();
    }
    Verlasse();
}

void CReportXml::SchreibeFensterListe()
{
    Betrete("Fenster");
    int nummer = 0;
    for (const DFenster& f : m_pHaus->m_aFenster) {
        Betrete("Fenster");
        SchreibeSicher("Nummer", Ganzzahl(++nummer), true);
        // The window's designation, as its tables and pages show it: the
        // glazing's name, which the user may have changed. The frame is part
        // of the U-value beside it, not of the name.
        SchreibeSicher("Name", f.NameGlas);
        SchreibeSicher("Position", f.Kurzname.str());
        SchreibeFlaeche("Flaeche", f.Flaeche);
        SchreibeUWert("kWert", f.UWert());
        for (std::size_t n = 1; n < f.m_aSan.size(); ++n) {
            const DSFenster& m = f.m_aSan[n];
            if (m.IstLeer())
                continue;
            MerkeLegende("Fenster", m.Name, m.Langtext, static_cast<int>(n));
            const double u = (1 - m.Rahmenanteil) * m.kWertGlas + m.Rahmenanteil * m.kWertRahmen;
            SchreibeSanierung(static_cast<int>(n), m.Name, m.Preis, u, m.Kea, m.Co2);
        }
        Verlasse();
    }
    Verlasse();
}

void CReportXml::SchreibeHeizungen()
{
    const auto& heizungen = m_pHaus->m_aHeizung;
    Betrete("Heizungen");
    for (std::size_t i = 0; i < heizungen.size(); ++i) {
        const DHeizung& h = heizungen[i];
        if (i > 0 && !ErneuertHeizung(static_cast<int>(i)))
            continue;
        Betrete("Heizung");
        SchreibeSicher("VarianteNr", Ganzzahl(static_cast<int>(i)), true);
        SchreibeSicher("Name", h.Name);
        if (h.Einzelheiz == 1) {
            SchreibeEnergie("Wirkungsgrad", h.EtaEinzel * 100);
        } else {
            SchreibeEnergie("Leistung", h.Nennwaermeleistung);
            // The whole efficiency is the boiler's annual one times the
            // distribution's: the report shows both beside it. Each is its
            // own figure rounded, the whole too, not the product of two
            // rounded ones.
            const double erzeugung = h.Jahresnutzungsgrad * 100;
            const double verteilung = h.Verteilungsnutzungsgrad * 100;
            SchreibeEnergie("Gesamtnutzungsgrad", erzeugung * verteilung / 100);
            SchreibeEnergie("Erzeugungsnutzungsgrad", erzeugung);
            SchreibeEnergie("Verteilungsnutzungsgrad", verteilung);
        }
        if (i > 0) {
            SchreibeEnergie("CO2", h.Co2);
            SchreibeEnergie("Kea", h.Kea);
            SchreibeGeld("Preis", h.Preis);
            MerkeLegende("Heizung", h.Name, h.Langtext, static_cast<int>(i));
        }
        Verlasse();
    }
    Verlasse();
}

void CReportXml::SchreibeSanierung(int n, const std::string& name, double preis, double kWert, double kea, double co2)
{
    Betrete("Sanierung");
    SchreibeSicher("VarianteNr", Ganzzahl(n), true);
    SchreibeGeld("Preis", preis);
    SchreibeSicher("Name", name);
    SchreibeUWert("kWert", kWert);
    SchreibeEnergie("Kea", kea);
    SchreibeEnergie("CO2", co2);
    Verlasse();
}

bool CReportXml::ErneuertHeizung(int n) const
{
    // A variant's heating of another name or with a price of its own is a
    // new one; the options' switch-on time or distribution alone make none.
    const auto& heizungen = m_pHaus->m_aHeizung;
    if (n < 1 || static_cast<std::size_t>(n) >= heizungen.size())
        return false;
    const DHeizung& h = heizungen[static_cast<std::size_t>(n)];
    return h.Name != heizungen[0].Name || h.Preis > 0;
}

double CReportXml::Preis(int zustand) const
{
    const auto& heizungen = m_pHaus->m_aHeizung;
    if (zustand < 0 || static_cast<std::size_t>(zustand) >= heizungen.size())
        return 0;
    return m_pOptionen->Brennstoffpreis(heizungen[static_cast<std::size_t>(zustand)].Brennstoff);
}

void CReportXml::SchreibeBestand()
{
    Betrete("Bestand");
    if (!m_pHaus->m_aBedarf.empty())
        SchreibeErgebnis(m_pHaus->m_aBedarf[0], 0);
    Verlasse();
}

void CReportXml::SchreibeErgebnis(const DBedarf& bedarf, int n)
{
    // The figures of the state's balance as its method counts it, as the
    // energy-balance page and the charts show them; what the page shows as
    // "–" (a heating that turns no heat into fuel energy) is "–" here too.
    const Energiebilanz b = BilanzNachVerfahren(bedarf, m_pHaus->Berechnungsverfahren, m_pHaus->EndenergieBerechenbar(n));
    const double flaeche = m_pHaus->Energiebezugsflaeche;
    // The one rule for every figure that rests on the heating: none under a
    // method without one, none for a heating that gives no fuel figure.
    const bool heizung = b.mitHeizung && b.heizungGueltig;
    const auto mitHeizung = [&](const std::string& name, double x, bool geld = false) {
        if (!heizung)
            SchreibeKeinWert(name);
        else if (geld)
            SchreibeGeld(name, x);
        else
            SchreibeEnergie(name, x);
    };
    SchreibeEnergie("InterneGewinne", b.interneGewinne);
    SchreibeEnergie("InterneGewinneNutzbar", b.interneGewinneNutzbar);
    SchreibeEnergie("SolareGewinne", b.solareGewinne);
    SchreibeEnergie("SolareGewinneNutzbar", b.solareGewinneNutzbar);
    mitHeizung("Heizenergiebedarf", b.heizenergiebedarf);
    SchreibeEnergie("Heizwaermebedarf", b.heizwaermebedarf);
    mitHeizung("VerlusteImHeizungssystem", b.heizungsverlust);
    SchreibeEnergie("Lueftungsverluste", b.lueftung);
    Betrete("Waermeverluste");
    SchreibeEnergie("Dach", b.dach);
    SchreibeEnergie("Decke", b.decke);
    SchreibeEnergie("Wand", b.wand);
    SchreibeEnergie("Boden", b.boden);
    SchreibeEnergie("Fenster", b.fenster);
    if (b.bekannt && !b.mitHeizung) {
        // The annual balance counts a share of its losses against the
        // gains: with their sum and that share its rows add up to its
        // demand, as on its page.
        SchreibeEnergie("Summe", b.Verluste());
        SchreibeZahl("Anteil", Zahl(b.verlustanteil, false), Zahltext(b.verlustanteil, 1));
        SchreibeEnergie("Angerechnet", b.AngerechneteVerluste());
    }
    Verlasse();
    const double brennstoff = b.heizenergiebedarf;
    const double p = Preis(n);
    // The fuel per year of every state stands at one place, the fourth
    // digit of the existing state's, as the calculation page shows it: the
    // existing state reads the same in the report of every variant, and a
    // variant's figure less the existing state's is its saving in the
    // savings table, within a unit of that place. Money is whole euros
    // everywhere.
    const Energiebilanz b0 = BilanzDesZustands(*m_pHaus, 0);
    const double x0 = b0.mitHeizung && b0.heizungGueltig ? flaeche * b0.heizenergiebedarf : 0.0;
    Betrete("Brennstoffbedarf");
    if (heizung) {
        const double x = flaeche * brennstoff;
        SchreibeZahl("ProA", Zahl(x), TextAnStelle(x, GemeinsameStelle({x0, x}, 2, SummenStellen)));
    } else {
        SchreibeKeinWert("ProA");
    }
    mitHeizung("ProQmA", brennstoff);
    Verlasse();
    Betrete("Brennstoffkosten");
    mitHeizung("ProA", p * flaeche * brennstoff, true);
    // A rate per m², with the cents it has, as the heating pane shows it.
    if (heizung)
        SchreibeZahl("ProQmA", Zahl(RundeNachkomma(p * brennstoff, 2), false), GeldProQmText(p * brennstoff));
    else
        SchreibeKeinWert("ProQmA");
    Verlasse();
}

void CReportXml::SchreibeKosten(int n)
{
    // Every row that the total counts, in whole euros: the printed rows add
    // up to the printed total. The names say what the rows hold, as every
    // page does; in a variant of both kinds each extra cost says so.
    const std::vector<Haus::Kostenposten> zeilen = m_pHaus->Kostenzeilen(n, *m_pOptionen);
    const Kostentexte texte = BeschreibeKosten(*m_pHaus, n, *m_pOptionen);
    const bool gemischt = Haus::ArtDerKosten(zeilen) == Kostenart::Gemischt;
    Betrete("Kosten");
    SchreibeSicher("Titel", texte.berichtTitel, true);
    SchreibeSicher("Summe", texte.berichtSumme, true);
    SchreibeSicher("Hinweis", texte.hinweis, true);
    for (const Haus::Kostenposten& p : zeilen) {
        Betrete("Posten");
        SchreibeSicher("Bauteilgruppe", Kostengruppenname(p.gruppe));
        SchreibeSicher("Position", p.position);
        SchreibeSicher("Name", p.massnahme ? p.name : (p.gruppe == Kostengruppe::Heizung ? "Erneuerung der alten Heizung (ohnehin fällig)" : "ohnehin fällige Instandsetzung"));
        SchreibeSicher("Art", gemischt && p.mehrkosten ? "Mehrkosten" : "");
        SchreibeGeld("Preis", p.preis);
        Verlasse();
    }
    Verlasse();
}

void CReportXml::SchreibeSanierungsvarianten()
{
    Haus& h = *m_pHaus;
    Betrete("Sanierungsvarianten");
    for (std::size_t n = 1; n < h.m_aBedarf.size(); ++n) {
        const int v = static_cast<int>(n);
        h.BerechneKosten(v, *m_pOptionen);
        h.BerechneCo2(v);
        h.BerechneKea(v);
        Betrete("Sanierungsvariante");
        SchreibeSicher("VarianteNr", Ganzzahl(v), true);
        const DBedarf& b = h.m_aBedarf[n];
        SchreibeErgebnis(b, v);
        SchreibeKosten(v);
        SchreibeGeld("Gesamtkosten", b.Gesamtkosten);
        // The heating's row of the savings: a variant that keeps the old
        // heating saves on its losses only because the house needs less.
        SchreibeSicher("HeizungErneuert", ErneuertHeizung(v) ? "1" : "0");
        SchreibeEinsparungen("Energieeinsparungen", Energieeinsparungen(h, v), false);
        if (const std::optional<Gruppeneinsparungen> kosten = Heizkosteneinsparungen(h, v, *m_pOptionen)) {
            SchreibeEinsparungen("Heizkosteneinsparungen", *kosten, true);
        } else {
            // No figure, and why: the sheet shows the reason in the table's
            // place.
            Betrete("Heizkosteneinsparungen");
            SchreibeSicher("Grund", OhneBrennstoffGrund(h.Berechnungsverfahren), true);
            Verlasse();
        }
        Verlasse();
    }
    Verlasse();
}

void CReportXml::SchreibeEinsparungen(const std::string& name, const Gruppeneinsparungen& einsparungen, bool geld)
{
    // The rows as the detail page shows them, each number the figure its
    // text shows; with the interaction they add up to what the variant
    // saves as a whole (Summe). Energy keeps three significant digits, money
    // whole euros.
    const Einsparungstabelle t = Einsparungszeilen(einsparungen, geld);
    const auto schreibe = [&](const char* element, const GezeigterWert& z) {
        SchreibeZahl(element, Zahl(z.wert, false), z.text);
    };
    const auto gruppe = [&](const char* element, int g) { schreibe(element, t.gruppen[static_cast<std::size_t>(g)]); };
    Betrete(name);
    gruppe("Daecher", 0);
    gruppe("Decken", 1);
    gruppe("Waende", 2);
    gruppe("Boeden", 4);
    gruppe("Fenster", 3);
    gruppe("Heizung", 5);
    schreibe("Wechselwirkung", t.wechselwirkung);
    schreibe("Summe", t.gesamt);
    Verlasse();
}

void CReportXml::MerkeLegende(const std::string& gruppe, const std::string& name, const std::string& langtext, int n)
{
    auto it = m_Legenden.find(name);
    if (it == m_Legenden.end()) {
        it = m_Legenden.emplace(name, Legende{gruppe, name, langtext, {}}).first;
        m_LegendenFolge.push_back(name);
    }
    it->second.varianten.insert(n);
}

void CReportXml::SchreibeLegenden()
{
    Betrete("Legenden");
    for (const std::string& name : m_LegendenFolge) {
        const Legende& l = m_Legenden.at(name);
        Betrete("Legende");
        SchreibeSicher("Bauteilgruppe", l.gruppe);
        SchreibeSicher("Name", l.name);
        SchreibeSicher("Langtext", l.langtext);
        // The variants the measure belongs to: a variant's report lists
        // only its own measures.
        for (const int n : l.varianten)
            SchreibeSicher("VarianteNr", Ganzzahl(n));
        Verlasse();
    }
    Verlasse();
}

// ----- variables and transformation ---------------------------------------------------------

void CReportXml::SchreibeReportVars(int n, const std::vector<std::string>* abschnitte)
{
    if (n >= 0)
        m_nVariante = n;

    CXmlArchive vars;
    vars.Load(m_Ordner / "ancillary.xml");
    if (vars.FindElement("ReportVars")) {
        const std::string adresse = OrdnerAdresse(m_Arbeit);
        vars.CreateChildElement("Header");
        vars.SetChildText(Kopftext(m_strVersion), true);
        vars.CreateChildElement("DocPath");
        vars.SetChildText(adresse, true);
        vars.CreateChildElement("DataPath");
        vars.SetChildText(adresse, true);
        vars.CreateChildElement("SanVarNr", Ganzzahl(m_nVariante));
        if (vars.CreateChildElement("Details") && vars.DescendToCursor()) {
            if (abschnitte) {
                for (const std::string& name : *abschnitte) {
                    if (vars.CreateChildElement("Detail") && vars.DescendToCursor()) {
                        vars.SetAttribute("name", name);
                        vars.EndElement();
                    }
                }
            }
            vars.EndElement();
        }
    }
    vars.Save(m_Arbeit / "ReportVars.xml");

    // The sheet is read anew for every page: a sheet mended while the
    // program runs shows with the next "Aktualisieren". A sheet that cannot
    // be read or that fails while it transforms stops the report with
    // libxslt's reason and the file; the stream keeps the previous page.
    const std::filesystem::path blatt = m_Ordner / "Report.xsl";
    if (!LoadStylesheet(blatt))
        throw CXmlArchiveException(0, 0, 0, XslError(), blatt.string());
    std::string seite;
    {
        std::ostringstream aus;
        if (!TransformToStream(aus))
            throw CXmlArchiveException(0, 0, 0, XslError(), blatt.string());
        seite = std::move(aus).str();
    }
    m_Stream.SetSize(0);
    {
        CMemStreamBuf puffer(m_Stream);
        std::ostream aus(&puffer);
        aus.write(seite.data(), static_cast<std::streamsize>(seite.size()));
        aus.flush();
    }
    m_Stream.Seek(0, 0, nullptr);
}

} // namespace zeva
