/*
 * Edits the details of one window record in a dialog: g-value, glass and frame U-values,
 * inclination, reduction factor and the renovation flags. OnInitDialog copies the record m_Bauteil
 * into the dialog's members and shows them. DoDataExchange moves the members to and from the
 * fields within their limits. OnOK reads the fields back into the record and, in EinzelModus 0
 * with a receiver set, hands the record on and reports the close. OnCancel writes nothing and only
 * reports the close.
 */
#include "input/CFensterDetailsDlg.h"

#include "model/Grenzwerte.h"
#include "model/Zahlentext.h"
#include "ui/SteuerelementId.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zeva {

namespace {

// A right-aligned number field, at least as wide as nine digits plus a margin of 12 pixels.
QLineEdit* Zahlenfeld(QWidget* eltern, int id)
{
    auto* f = ErzeugeMitId<QLineEdit>(eltern, id);
    f->setAlignment(Qt::AlignRight);
    f->setMinimumWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
    return f;
}

} // namespace

CFensterDetailsDlg::CFensterDetailsDlg(QWidget* parent) : DatenDialog(parent)
{
    setWindowTitle(QStringLiteral("Fensterdetails"));

    // The number shows "0" until OnInitDialog sets it to the record's Nummer.
    m_NummerText = ErzeugeMitId<QLabel>(this, 1074);
    m_NummerText->setText(QStringLiteral("0"));
    auto* nummer = new QHBoxLayout;
    auto* nummerLabel = new QLabel(QStringLiteral("Bearbeitet wird Fenster Nr."), this);
    nummerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nummer->addWidget(nummerLabel, 1);
    nummer->addWidget(m_NummerText);

    auto* sanierung = new QGroupBox(QStringLiteral("Sanierung"), this);
    m_MoeglichCheck = ErzeugeMitId<QCheckBox>(sanierung, 1180);
    m_MoeglichCheck->setText(QStringLiteral("&möglich"));
    // Required renovation, its costs and the facade flag are not offered
    // here; their values pass from the record to the record.
    m_ErforderlichCheck = ErzeugeMitId<QCheckBox>(sanierung, 1181);
    m_ErforderlichCheck->setText(QStringLiteral("erfor&derlich"));
    m_ErforderlichCheck->setVisible(false);
    m_SowiesoEdit = ErzeugeMitId<QLineEdit>(sanierung, 1000);
    m_SowiesoEdit->setVisible(false);
    m_SowiesoEdit->setEnabled(false);
    m_GesamteFassadeCheck = ErzeugeMitId<QCheckBox>(sanierung, 1031);
    m_GesamteFassadeCheck->setText(QStringLiteral("Gesamte Fassade betrachten"));
    m_GesamteFassadeCheck->setVisible(false);
    auto* sanLayout = new QVBoxLayout(sanierung);
    sanLayout->addWidget(m_MoeglichCheck);
    sanLayout->addWidget(m_ErforderlichCheck);
    sanLayout->addWidget(m_SowiesoEdit);
    sanLayout->addWidget(m_GesamteFassadeCheck);

    m_UWertGlasEdit = Zahlenfeld(this, 1132);
    m_UWertRahmenEdit = Zahlenfeld(this, 1055);
    m_GWertEdit = Zahlenfeld(this, 1075);
    m_ReduktionEdit = Zahlenfeld(this, 1054);
    auto* werte = new QGridLayout;
    const auto zeile = [&](int z, const char* text, QLineEdit* feld, const char* einheit) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(feld);
        werte->addWidget(l, z, 0);
        werte->addWidget(feld, z, 1);
        werte->addWidget(new QLabel(QString::fromUtf8(einheit), this), z, 2);
    };
    zeile(0, "U-Wert &Glas", m_UWertGlasEdit, "W/m²K");
    zeile(1, "U-Wert &Rahmen", m_UWertRahmenEdit, "W/m²K");
    zeile(2, "g-&Wert", m_GWertEdit, " %");
    zeile(3, "Reduktions&faktor", m_ReduktionEdit, "  -");

    auto* neigung = new QGroupBox(QStringLiteral("Neigung"), this);
    auto* neigungLayout = new QVBoxLayout(neigung);
    const char* neigungen[3] = {"&0° (Wand)", "&45°", "&90° (Decke)"};
    for (int i = 0; i < 3; ++i) {
        m_Neigung[i] = ErzeugeMitId<QRadioButton>(neigung, 1144 + i);
        m_Neigung[i]->setText(QString::fromUtf8(neigungen[i]));
        neigungLayout->addWidget(m_Neigung[i]);
    }

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    SetzeId(ok, 1);
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    SetzeId(abbrechen, 2);
    abbrechen->setAutoDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(nummer);
    haupt->addWidget(sanierung);
    haupt->addLayout(werte);
    haupt->addWidget(neigung);
    haupt->addLayout(knoepfe);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Ticking "möglich" enables "erforderlich". OnInitDialog sets the same enabled state from the
    // record's Sanbar, because setting a box's value does not emit clicked.
    connect(m_MoeglichCheck, &QCheckBox::clicked, this,
            [this] { m_ErforderlichCheck->setEnabled(m_MoeglichCheck->isChecked()); });
    connect(m_ErforderlichCheck, &QCheckBox::clicked, this, [this] { OnErforderlich(); });
}

bool CFensterDetailsDlg::OnInitDialog()
{
    const DFenster& f = m_Bauteil;
    m_NummerText->setText(QString::number(f.Nummer));
    // The g-value is shown in per cent and stored as a fraction. A stored 0.6 shows as 60, and
    // OnOK turns it back with the factor 0.01.
    m_dGWert = f.gWert * 100.0;
    m_dUWertGlas = f.kWertGlas;
    m_dUWertRahmen = f.kWertRahmen;
    m_nNeigung = f.Neigung;
    m_dReduktionsfaktor = f.Reduktionsfaktor;
    m_bSanbar = f.Sanbar;
    m_bSanMuss = f.SanMuss;
    m_dSowieso = f.Sowieso;
    m_bGesamteFassadeBetrachten = f.GesamteFassadeBetrachten;
    // The Sowieso field is enabled only when renovation is required, and the required box only
    // when renovation is possible.
    m_SowiesoEdit->setEnabled(m_bSanMuss != 0);
    m_ErforderlichCheck->setEnabled(m_bSanbar != 0);
    UpdateData(false);
    return true;
}

void CFensterDetailsDlg::DoDataExchange(DatenAustausch& dx)
{
    // The g-value in per cent has two decimals and a limit of 100 times the largest share. The
    // reduction factor further down is a plain share, from 0 to that share.
    dx.Zahl(m_GWertEdit, m_dGWert, 2, 100 * grenzen::MaxAnteil);
    // U-values with the program's three decimals; a field left as shown
    // keeps the window's own value.
    dx.GerundeteZahl(m_UWertGlasEdit, m_dUWertGlas, QString::fromStdString(UWerttext(m_dUWertGlas)), 0,
                     grenzen::MaxUWertFenster);
    dx.GerundeteZahl(m_UWertRahmenEdit, m_dUWertRahmen, QString::fromStdString(UWerttext(m_dUWertRahmen)), 0,
                     grenzen::MaxUWertFenster);
    // The three radios give the inclination class as an index from 0 to 2, matching the ids 1144
    // to 1146.
    dx.Optionsgruppe({m_Neigung[0], m_Neigung[1], m_Neigung[2]}, m_nNeigung);
    dx.Zahl(m_ReduktionEdit, m_dReduktionsfaktor, 0, grenzen::MaxAnteil);
    dx.Kontrollkaestchen(m_MoeglichCheck, m_bSanbar);
    dx.Kontrollkaestchen(m_ErforderlichCheck, m_bSanMuss);
    dx.Zahl(m_SowiesoEdit, m_dSowieso);
    dx.Kontrollkaestchen(m_GesamteFassadeCheck, m_bGesamteFassadeBetrachten);
}

void CFensterDetailsDlg::OnErforderlich()
{
    // All fields are read first, so m_bSanMuss holds the box's new state before the Sowieso field
    // follows it.
    UpdateData(true);
    m_SowiesoEdit->setEnabled(m_bSanMuss != 0);
}

void CFensterDetailsDlg::OnOK()
{
    // If a field is refused, the dialog stays open and nothing in the record changes.
    if (!UpdateData(true))
        return;
    DFenster& f = m_Bauteil;
    f.gWert = m_dGWert * 0.01;
    f.kWertGlas = m_dUWertGlas;
    f.kWertRahmen = m_dUWertRahmen;
    // An inclination the radios do not know stays as it was rather than
    // becoming an undefined class.
    if (m_nNeigung >= 0)
        f.Neigung = m_nNeigung;
    f.Reduktionsfaktor = m_dReduktionsfaktor;
    f.Sanbar = m_bSanbar;
    // Required renovation is stored only together with possible renovation. A required box left
    // ticked after "möglich" was unticked stores 0.
    f.SanMuss = m_bSanMuss != 0 && m_bSanbar != 0 ? 1 : 0;
    f.Sowieso = m_dSowieso;
    f.GesamteFassadeBetrachten = m_bGesamteFassadeBetrachten;
    // The record goes to the receiver before the receiver is told that the dialog closed. In any
    // other mode, or without a receiver, only m_Bauteil holds the result.
    if (EinzelModus == 0 && m_empfaenger != nullptr) {
        m_empfaenger->DetailsUebernehmen(m_Bauteil);
        m_empfaenger->DetailsGeschlossen();
    }
    EndDialog(QDialog::Accepted);
}

void CFensterDetailsDlg::OnCancel()
{
    // Cancel leaves m_Bauteil as it was, yet in mode 0 the receiver is still told that the dialog
    // closed.
    if (EinzelModus == 0 && m_empfaenger != nullptr)
        m_empfaenger->DetailsGeschlossen();
    EndDialog(QDialog::Rejected);
}

} // namespace zeva
