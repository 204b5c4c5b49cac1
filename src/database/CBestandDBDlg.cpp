#include "database/CBestandDBDlg.h"

#include "database/Bestandsdatenbank.h"
#include "database/DBODBCBauteiltypSet.h"
#include "database/Datenbankdateien.h"
#include "model/Grenzwerte.h"
#include "platform/AustauschZahlen.h"
#include "platform/Meldung.h"
#include "ui/SteuerelementId.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace zeva {

namespace {

const char* VorgabeText(Bauteilart art)
{
    switch (art) {
    case Bauteilart::Boden: return "Ortbeton, schw. Estrich";
    case Bauteilart::Decke: return "Holzdecke, begehbar";
    case Bauteilart::Flachdach: return "Warmdach";
    case Bauteilart::Steildach: return "Sparrensteildach, ungedämmt";
    case Bauteilart::Wand: return "Hohlblockmauerwerk 30 cm";
    }
    return "";
}

// The first layer of the build-up `aufbau` whose thickness, λ or µ lies
// outside what a project keeps (from the least the kind's layer table
// holds), named as the storing dialog's layer list names its fields; empty
// when every layer passes.
QString SchichtAusserhalb(Bauteilart art, const std::string& aufbau, const std::vector<SchichtaufbauZeile>& schichten)
{
    const char* const tabelle = Tabellen(art).schichten;
    const double lambdaMin = KleinsterWert(BestandsdatenbankDatei, tabelle, "Lambda");
    const double muMin = KleinsterWert(BestandsdatenbankDatei, tabelle, "Mu");
    const auto text = [](double x) { return AustauschZahlText(x); };
    for (std::size_t i = 0; i < schichten.size(); ++i) {
        const SchichtaufbauZeile& s = schichten[i];
        QString feld, wert, bereich;
        if (!(s.Dicke >= 0 && s.Dicke <= grenzen::MaxSchichtdicke)) {
            feld = QStringLiteral("Dicke");
            wert = text(s.Dicke * 100) + QStringLiteral(" cm");
            bereich = QStringLiteral("0 bis ") + text(grenzen::MaxSchichtdicke * 100) + QStringLiteral(" cm");
        } else if (!(s.Lambda >= lambdaMin && s.Lambda <= grenzen::MaxLambda)) {
            feld = QStringLiteral("Lambda");
            wert = text(s.Lambda) + QStringLiteral(" W/mK");
            bereich = text(lambdaMin) + QStringLiteral(" bis ") + text(grenzen::MaxLambda) + QStringLiteral(" W/mK");
        } else if (!(s.Mu >= muMin && s.Mu <= grenzen::MaxMu) && s.Mu != std::numeric_limits<double>::infinity()) {
            feld = QStringLiteral("µ-Wert");
            wert = text(s.Mu);
            bereich = text(muMin) + QStringLiteral(" bis ") + text(grenzen::MaxMu) + QStringLiteral(" oder ∞");
        } else {
            continue;
        }
        return QString::fromUtf8(CBestandDBDlg::TextSchichtAusserhalb)
            .arg(QString::fromStdString(aufbau), feld, QString::number(i + 1), QString::fromStdString(s.Name), wert,
                 bereich);
    }
    return {};
}

} // namespace

QString CBestandDBDlg::Titel(Bauteilart art)
{
    return QStringLiteral("Bestandsdatenbank ") + QString::fromUtf8(Tabellen(art).typen);
}

QString CBestandDBDlg::Vorgabe(Bauteilart art)
{
    return QString::fromUtf8(VorgabeText(art));
}

CBestandDBDlg::CBestandDBDlg(Bauteilart art, int hausBaujahr, QWidget* parent)
    : CDatenbankDialog(parent), m_art(art), m_hausBaujahr(hausBaujahr)
{
    setWindowTitle(Titel(art));

    auto* links = new QVBoxLayout;
    links->addLayout(ErzeugeJahresfilter());
    auto* bezeichnung = new QLabel(QStringLiteral("Be&zeichnung"), this);
    m_BezeichnungCombo = Namensauswahl(this, 1106);
    bezeichnung->setBuddy(m_BezeichnungCombo);
    links->addWidget(bezeichnung);
    links->addWidget(m_BezeichnungCombo);

    links->addWidget(Wertkasten(QStringLiteral("U-Wert"), 1053, QStringLiteral("W/m²K"), &m_UWertText));
    links->addStretch();

    const Knopfspalte knoepfe = OrdneBrowseDialogAn(links, true, [this] { OnLoeschen(); });
    m_UebernehmenButton = knoepfe.uebernehmen;
    m_LoeschenButton = knoepfe.loeschen;

    connect(m_BezeichnungCombo, &QComboBox::activated, this, [this] { Sicher([this] { ZeigeAuswahl(); }); });
}

CBestandDBDlg::~CBestandDBDlg() = default;

void CBestandDBDlg::DoDataExchange(DatenAustausch& dx)
{
    TauscheJahresfilter(dx, true);
}

bool CBestandDBDlg::OnInitDialog()
{
    DatenDialog::OnInitDialog();
    SetzeJahresfilter(m_hausBaujahr);

    m_pBauteilSet = DBODBCBauteiltypSet::Erzeuge(m_art, &Datenbank());
    OeffneBestand({m_pBauteilSet.get()}, [this] { FuelleListe(); });
    UebernimmSofort();
    return true;
}

void CBestandDBDlg::FuelleListe()
{
    // Until the list is read again nothing counts as shown.
    m_gefunden = false;
    m_UWertText->clear();
    m_UebernehmenButton->setEnabled(false);
    m_LoeschenButton->setEnabled(false);

    auto& set = *m_pBauteilSet;
    if (m_bBaujahrEinschraenken != 0) {
        // Both markers take the year: [BaujahrAb] <= year <= [BaujahrBis].
        set.BJParam = m_nBaujahr;
        set.IDParam() = m_nBaujahr;
        set.m_strFilter = DBODBCBauteiltypSet::Jahresfilter;
    } else {
        set.m_strFilter.clear();
    }
    FuelleNamensliste(m_BezeichnungCombo, set);
    if (m_bBaujahrEinschraenken != 0)
        WaehleErstenEintrag(m_BezeichnungCombo);
    else
        WaehleVorgabe(m_BezeichnungCombo, Vorgabe(m_art));
    ZeigeAuswahl();
}

void CBestandDBDlg::ZeigeAuswahl()
{
    m_gefunden = false;
    m_UWertText->clear();
    m_UebernehmenButton->setEnabled(false);
    m_LoeschenButton->setEnabled(false);

    auto& set = *m_pBauteilSet;
    m_gefunden = SucheAuswahl(m_BezeichnungCombo, set);
    if (!m_gefunden)
        return;
    m_UWertText->setText(UWertText(set.kWert));
    m_UebernehmenButton->setEnabled(true);
    m_LoeschenButton->setEnabled(set.Kategorie == 0);
}

void CBestandDBDlg::OnLoeschen()
{
    if (!m_gefunden || m_pBauteilSet->Kategorie != 0)
        return;
    auto& set = *m_pBauteilSet;
    const QString frage = QString::fromUtf8(Tabellen(m_art).typen) + QStringLiteral(" ''") +
                          QString::fromStdString(set.Name) + QStringLiteral("'' aus der Datenbank löschen?");
    if (LoescheNachFrage(frage, [&set] { set.LoescheMitSchichten(); }))
        Sicher([this] { FuelleListe(); });
}

bool CBestandDBDlg::UebernehmeAuswahl(bool& lesefehler)
{
    lesefehler = false;
    if (!m_gefunden)
        return false;
    const BauteiltypZeile typ = m_pBauteilSet->Zeile();
    std::vector<SchichtaufbauZeile> schichten;
    try {
        schichten = LeseSchichtaufbau(Datenbank(), m_art, typ.ID);
    } catch (const std::exception&) {
        // A build-up cut short would no longer match the type's U-value: the
        // record is left as it came.
        ZeigeLesefehler();
        lesefehler = true;
        return false;
    }
    // A row stored before the storing dialogs kept to the project's bounds,
    // or put into the file by other means, would enter the project only to
    // be reset when it is opened again.
    if (const QString ausserhalb = SchichtAusserhalb(m_art, typ.Name, schichten); !ausserhalb.isEmpty()) {
        Meldung::Hinweis(ausserhalb, Meldung::Symbol::Vorgabe, this);
        return false;
    }
    Uebernimm(typ, schichten);
    return true;
}

void CBestandDBDlg::OnOK()
{
    bool lesefehler = false;
    if (UebernehmeAuswahl(lesefehler)) {
        DatenDialog::OnOK();
        return;
    }
    // Nothing to take: the immediate take-over, and a take-over whose layers
    // could not be read, end as cancelled; otherwise the dialog stays open.
    if (SofortLaeuft() || lesefehler)
        EndDialog(QDialog::Rejected);
}

} // namespace zeva
