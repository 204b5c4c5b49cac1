/*
 * The roof input pane: a list of roof forms, each drawn as a small sample, buttons to add a roof
 * or turn its ridge, a heated check box and three height fields. The pane works on one roof of the
 * current house, held by its index m_nDach, where -1 means none. UpdateData moves the field values
 * into the members, and NimmWerte writes them to that roof, re-intersects the roofs and redraws.
 * When the pane has no finished roof, the fields show the house's defaults. m_Gezeigt keeps the
 * field texts as last shown or taken, so that untouched fields are never written back.
 */
#include "views/CDacheingabeDlg.h"

#include "geometry/DachEingabe.h"
#include "geometry/DachVerschneidung.h"
#include "geometry/Planzeichnung.h"
#include "model/Grenzwerte.h"
#include "model/Haus.h"
#include "platform/Meldung.h"
#include "shell/CMainFrame.h"
#include "ui/CBitmapComboBox.h"
#include "ui/SteuerelementId.h"
#include "views/C2DView.h"
#include "views/Zeichnungsbild.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace zeva {

namespace {

// The read-outs of the rectangle being placed or the point being dragged, and
// of the cursor.
constexpr int Ablesefelder[] = {1009, 1010, 1011, 1014, 1324};


// For a pane without a plan editor: the roof's requests go nowhere.
class OhneAnsicht final : public DachAnsicht {
public:
    // Snapping leaves the point as it is and model points are window points, so the roof code can
    // run without a plan editor.
    void FangePunkt(Punkt2D&) override {}
    Punkt2D ModellZuFenster(const Punkt2D& p) const override { return p; }
    void FangeMaus() override {}
    void GibMausFrei() override {}
    void Neuzeichnen() override {}
    void SetzeCursor(int, int) override {}
};

// The label gets its control id so that SetzeText and FindeId can reach it later.
QLabel* Beschriftung(QWidget* eltern, int id, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    SetzeId(l, id);
    return l;
}

} // namespace

// Draws a 96 × 96 picture of roof form `typ`. A form whose points are still incomplete after
// SetzePunktzahl gets a plain white picture.
QPixmap Dachformbild(int typ)
{
    QPixmap bild(96, 96);
    bild.fill(Qt::white);
    // A sample roof 10 × 6, its ridge along the longer side.
    CDach dach(typ);
    dach.Hoehe = 3;
    dach.MansardHoehe = 2;
    dach.m_size = Punkt2D(10, 6);
    dach.SetzePunktzahl();
    if (!dach.PunkteVollstaendig())
        return bild;
    // With the first point at (1, 2), the model rectangle used below (from (0, 1), 12 wide and 8
    // high) is a little larger than the 10 × 6 roof on each side.
    dach.m_points[0] = Punkt2D(1, 2);
    dach.SetzeKanten();
    dach.BerechneDachpunkte(true);
    dach.BaueFlaechenliste();
    Zeichenliste liste;
    Zeichne2D(liste, dach, true);
    // Stronger than on the plan, so that the small picture shows the faces.
    for (Zeichenprimitiv& p : liste)
        if (p.art == Zeichenprimitiv::Art::Polygon)
            p.farbe[3] = 0.3f;
    QPainter maler(&bild);
    // The model rectangle is mapped onto pixels 4 to 92, which leaves a white border of 4 pixels.
    MaleZeichnung(maler, liste, QRectF(0, 1, 12, 8), QRectF(4, 4, 88, 88));
    return bild;
}

CDacheingabeDlg::CDacheingabeDlg(CMainFrame* rahmen, QWidget* eltern) : CEingabeAssistentDlg(rahmen, eltern)
{
    setObjectName(QStringLiteral("CDacheingabeDlg"));
    auto* oben = new QWidget(this);
    auto* gitter = new QGridLayout(oben);
    gitter->setContentsMargins(0, 0, 0, 0);

    m_pTyp = new CBitmapComboBox(oben);
    SetzeId(m_pTyp, IDC_TYP);
    // Entry k of the list is roof type k + 1; "Pultdach" has no form.
    for (std::size_t i = 0; i < DachformNamen.size(); ++i) {
        if (i == 1)
            continue;
        const std::string_view name = DachformNamen[i];
        m_pTyp->FuegeBitmapHinzu(Dachformbild(i == 0 ? dachtyp::Flachdach : static_cast<int>(i)),
                                 QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // Entry 1 is the form a new roof gets, type 2 in OnNeuesDach, until the user picks another.
    m_pTyp->setCurrentIndex(1);
    gitter->addWidget(m_pTyp, 0, 0, 1, 3);

    auto* neu = new QPushButton(QStringLiteral("Neues Dach hinzufügen"), oben);
    SetzeId(neu, IDC_NEUES_DACH);
    neu->setAutoDefault(false);
    gitter->addWidget(neu, 1, 0, 1, 3);
    auto* drehen = new QPushButton(QStringLiteral("First drehen"), oben);
    SetzeId(drehen, IDC_FIRST_DREHEN);
    drehen->setAutoDefault(false);
    gitter->addWidget(drehen, 2, 0, 1, 2);
    m_pBeheizt = new QCheckBox(QStringLiteral("beheizt"), oben);
    SetzeId(m_pBeheizt, IDC_BEHEIZT);
    gitter->addWidget(m_pBeheizt, 2, 2);

    // Builds one row: a label, an edit field and an "m" unit label in columns 0 to 2 of row r. The
    // label is the edit's buddy, so its shortcut moves focus to the field.
    auto zeile = [&](int r, int labelId, const char* text, int editId, int einheitId) {
        QLabel* l = Beschriftung(oben, labelId, text);
        auto* edit = new QLineEdit(oben);
        SetzeId(edit, editId);
        l->setBuddy(edit);
        gitter->addWidget(l, r, 0);
        gitter->addWidget(edit, r, 1);
        gitter->addWidget(Beschriftung(oben, einheitId, "m"), r, 2);
        return edit;
    };
    m_pGeschoss = zeile(3, 1309, "Dachgeschoßhöhe", IDC_GESCHOSSHOEHE, 1338);
    m_pHoehe = zeile(4, 1311, "Dachhöhe", IDC_DACHHOEHE, 1342);
    m_pMansard = zeile(5, IDC_MANSARD_TEXT, "Mansard Dachhöhe", IDC_MANSARDHOEHE, 1343);
    gitter->setColumnStretch(1, 1);

    // The block goes above whatever the base dialog put into its vertical layout. If the layout is
    // not a QVBoxLayout, the block is not inserted.
    if (auto* spalte = qobject_cast<QVBoxLayout*>(layout()))
        spalte->insertWidget(0, oben);

    // The read-outs of the rectangle being placed or the point being
    // dragged, and of the cursor; they start empty. The dormer's width row
    // has no use here.
    const std::pair<int, const char*> texte[] = {{1283, "Linienlänge :"}, {1288, "x-Versatz :"}, {1290, "y-Versatz :"},
                                                 {1292, "x :"},           {1323, "y :"}};
    for (const auto& [id, text] : texte)
        SetzeText(id, QString::fromUtf8(text));
    for (int id : {1284, 1289, 1291, 1293, 1325})
        SetzeText(id, QStringLiteral("m"));
    for (int id : Ablesefelder)
        SetzeText(id, QString());
    if (QWidget* breite = FindeId<QWidget>(this, IDC_AKTUELLE_EINGABE2))
        breite->hide();

    connect(neu, &QPushButton::clicked, this, [this] { OnNeuesDach(); });
    connect(drehen, &QPushButton::clicked, this, [this] { OnFirstDrehen(); });
    // With no roof in the pane, a click only changes the box. Its state is read at the next
    // NimmWerte or OnNeuesDach.
    connect(m_pBeheizt, &QCheckBox::clicked, this, [this] {
        if (m_nDach >= 0)
            NimmWerte();
    });
    connect(m_pTyp, &QComboBox::activated, this, [this] { OnTypGewaehlt(); });

    setWindowTitle(QString::fromUtf8(Titeltext));
    // The starting baseline: with the fields still empty, UebernimmEingaben takes nothing until
    // the user types.
    m_Gezeigt = Feldtexte();
}

void CDacheingabeDlg::SetzeAnsicht(C2DView* ansicht)
{
    m_pAnsicht = ansicht;
}

// Returns nullptr with no document or an index out of range, which lets callers use -1 for "no
// roof".
CDach* CDacheingabeDlg::Dach(int index) const
{
    if (!m_pRahmen || !m_pRahmen->GetActiveDocument())
        return nullptr;
    Haus& haus = m_pRahmen->AktuellesHaus();
    if (index < 0 || index >= haus.m_aDach.GetSize())
        return nullptr;
    return &haus.m_aDach[static_cast<std::size_t>(index)];
}

void CDacheingabeDlg::MarkiereGeaendert()
{
    if (m_pRahmen && m_pRahmen->GetActiveDocument())
        m_pRahmen->GetActiveDocument()->SetModifiedFlag(true);
}

// Each height must lie between 0 and grenzen::MaxHoehe. The baseline texts are refreshed only when
// the exchange succeeded, in either direction.
void CDacheingabeDlg::DoDataExchange(DatenAustausch& dx)
{
    dx.Zahl(m_pGeschoss, m_dGeschossHoehe, 0, grenzen::MaxHoehe);
    dx.Zahl(m_pHoehe, m_dHoehe, 0, grenzen::MaxHoehe);
    dx.Zahl(m_pMansard, m_dMansardHoehe, 0, grenzen::MaxHoehe);
    dx.Kontrollkaestchen(m_pBeheizt, m_nBeheizt);
    if (!dx.Fehlgeschlagen())
        m_Gezeigt = Feldtexte();
}

QStringList CDacheingabeDlg::Feldtexte() const
{
    return {m_pGeschoss->text(), m_pHoehe->text(), m_pMansard->text()};
}

// If the texts still match what was shown, the result is true without a validation, so an
// untouched pane writes nothing.
bool CDacheingabeDlg::UebernimmEingaben()
{
    // The check box takes effect when it is clicked.
    return Feldtexte() == m_Gezeigt || NimmWerte();
}

// Returns false only when a field is refused. With no roof, or a roof not yet finished, it returns
// true and writes nothing. The comparison runs before the setters so that the document is marked
// modified only on a real change. The roofs are intersected again whenever there are two or more,
// even without a change.
bool CDacheingabeDlg::NimmWerte()
{
    if (!UpdateData(true))
        return false;
    CDach* dach = Dach(m_nDach);
    if (!dach || !dach->IstFertig())
        return true;
    const bool geaendert = dach->GeschossHoehe != m_dGeschossHoehe || dach->Hoehe != m_dHoehe ||
                           dach->MansardHoehe != m_dMansardHoehe || dach->m_IstBeheizt != (m_nBeheizt ? 1 : 0);
    dach->SetzeGeschossHoehe(m_dGeschossHoehe);
    dach->SetzeHoehe(m_dHoehe);
    dach->SetzeMansardHoehe(m_dMansardHoehe);
    dach->SetzeBeheizt(m_nBeheizt ? 1 : 0);
    Haus& haus = m_pRahmen->AktuellesHaus();
    if (haus.m_aDach.size() > 1)
        VerschneideDaecher(haus.m_aDach);
    if (geaendert)
        MarkiereGeaendert();
    ZeichneAnsichtenNeu();
    return true;
}

// Fills only the members, so the caller must call UpdateData(false). With `ersteZone`, the first
// zone's heights replace the house's. The mansard height is derived from the roof height.
void CDacheingabeDlg::ZeigeHausvorgaben(bool ersteZone)
{
    if (!m_pRahmen || !m_pRahmen->GetActiveDocument())
        return;
    const Haus& haus = m_pRahmen->AktuellesHaus();
    double geschoss = haus.Dachgeschosshoehe;
    double hoehe = haus.Dachhoehe;
    if (ersteZone && !haus.m_aZone.empty()) {
        geschoss = haus.m_aZone[0].Dachgeschosshoehe;
        hoehe = haus.m_aZone[0].Dachhoehe;
    }
    m_dGeschossHoehe = geschoss;
    m_dHoehe = hoehe;
    m_dMansardHoehe = CDach::VorgabeMansardHoehe(hoehe);
    m_nBeheizt = haus.DachBeheizt ? 1 : 0;
}

// The values typed for the old roof go to that roof before the pane switches. An invalid index
// leaves the pane with no roof.
void CDacheingabeDlg::WaehleDach(int index)
{
    if (CDach* alt = Dach(m_nDach); alt && alt->IstFertig())
        NimmWerte();
    m_nDach = Dach(index) ? index : -1;
    ZeigeDachwerte();
}

void CDacheingabeDlg::ZeigeDachwerte()
{
    const CDach* dach = Dach(m_nDach);
    ZeigeForm();
    if (dach && dach->IstFertig()) {
        m_dGeschossHoehe = dach->GetGeschossHoehe();
        m_dHoehe = dach->GetHoehe();
        m_dMansardHoehe = dach->GetMansardHoehe();
        m_nBeheizt = dach->IstBeheizt() ? 1 : 0;
    } else {
        ZeigeHausvorgaben(false);
    }
    UpdateData(false);
}

// Returns -1 while the pane's roof is still being placed. Hit values below 1 do not count. Because
// of >=, the later roof wins a tie: with values 2, 0, 2 the result is roof 2.
int CDacheingabeDlg::WaehleDachAmPunkt(const Punkt2D& p)
{
    if (CDach* aktuell = Dach(m_nDach); aktuell && !aktuell->IstFertig())
        return -1;
    if (!m_pRahmen || !m_pRahmen->GetActiveDocument())
        return -1;
    Haus& haus = m_pRahmen->AktuellesHaus();
    int bester = 1;
    int gefunden = -1;
    for (int i = 0; i < haus.m_aDach.GetSize(); ++i) {
        CDach& dach = haus.m_aDach[static_cast<std::size_t>(i)];
        if (!dach.IstFertig())
            continue;
        const int wert = Trefferwert(dach, p);
        if (wert >= bester) {
            bester = wert;
            gefunden = i;
        }
    }
    if (gefunden >= 0)
        WaehleDach(gefunden);
    return gefunden;
}

// The pane lets go of the roof first, so its fields are taken before it disappears. A selection
// above the removed index moves down by one. For example, with roof 2 selected, removing roof 0
// leaves the same roof selected as 1.
void CDacheingabeDlg::EntferneDach(int index)
{
    if (!Dach(index))
        return;
    if (index == m_nDach)
        WaehleDach(-1);
    Haus& haus = m_pRahmen->AktuellesHaus();
    haus.m_aDach.RemoveAt(static_cast<std::size_t>(index));
    if (index < m_nDach)
        --m_nDach;
    VerschneideDaecher(haus.m_aDach);
    if (m_pAnsicht)
        m_pAnsicht->DachEntfernt(index);
    MarkiereGeaendert();
    AktualisiereSchalter();
    ZeichneAnsichtenNeu();
}

// Returns the pane's roof. Only when `flag` is 1 and the house has no roof at all is one made
// first, of the form in the list.
int CDacheingabeDlg::ErstesDach(int flag)
{
    if (Dach(m_nDach))
        return m_nDach;
    if (flag == 1 && m_pRahmen && m_pRahmen->GetActiveDocument() && m_pRahmen->AktuellesHaus().m_aDach.empty())
        OnNeuesDach();
    return Dach(m_nDach) ? m_nDach : -1;
}

// Turning the ridge needs a finished roof that allows it. The mansard field and its label are
// active only for a finished mansard roof.
void CDacheingabeDlg::AktualisiereSchalter()
{
    const CDach* dach = Dach(m_nDach);
    const bool fertig = dach && dach->IstFertig();
    if (auto* knopf = FindeId<QPushButton>(this, IDC_FIRST_DREHEN))
        knopf->setEnabled(fertig && dach->KannFirstDrehen());
    const bool mansard = fertig && dach->GetTyp() == dachtyp::Mansarddach;
    if (auto* text = FindeId<QLabel>(this, IDC_MANSARD_TEXT))
        text->setEnabled(mansard);
    m_pMansard->setEnabled(mansard);
}

// A roof still being placed is removed first, so at most one roof is ever being placed. List
// entries 0 to 5 make types 1 to 6. If a height is refused, no roof is made, although an
// unfinished one may already have been removed. The plan editor's active roof is reset to -1.
void CDacheingabeDlg::OnNeuesDach()
{
    if (!m_pRahmen || !m_pRahmen->GetActiveDocument())
        return;
    if (CDach* alt = Dach(m_nDach); alt && !alt->IstFertig())
        EntferneDach(m_nDach);
    const int k = m_pTyp->currentIndex();
    if (k < 0 || k > 5)
        return;
    if (!UpdateData(true))
        return;
    CDach dach(k + 1);
    dach.SetzeGeschossHoehe(m_dGeschossHoehe);
    dach.SetzeHoehe(m_dHoehe);
    dach.SetzeMansardHoehe(m_dMansardHoehe);
    dach.SetzeBeheizt(m_nBeheizt ? 1 : 0);
    Haus& haus = m_pRahmen->AktuellesHaus();
    const int index = static_cast<int>(haus.m_aDach.Add(dach));
    WaehleDach(index);
    MarkiereGeaendert();
    if (m_pAnsicht) {
        m_pAnsicht->SetzeAktivesDach(-1);
        m_pAnsicht->update();
    }
    AktualisiereSchalter();
}

void CDacheingabeDlg::ZeigeForm()
{
    // The list names the form of the roof the pane shows; with none it
    // keeps the form the next roof will have.
    if (const CDach* dach = Dach(m_nDach)) {
        // List entry k shows type k + 1. A type outside the list leaves the selection unchanged.
        const int k = dach->GetTyp() - 1;
        if (k >= 0 && k < m_pTyp->count())
            m_pTyp->setCurrentIndex(k);
    }
}

// With no roof in the pane, the choice simply stays in the list for the next new roof. The
// ZeigeForm call that follows brings the list back to the pane's roof when OnNeuesDach made none.
void CDacheingabeDlg::OnTypGewaehlt()
{
    CDach* dach = Dach(m_nDach);
    if (!dach || dach->GetTyp() == m_pTyp->currentIndex() + 1)
        return;
    // A placed roof keeps its form: the form chosen is that of a new roof,
    // which the pane then shows, ready to be placed. One being placed is
    // replaced by it. A refused height makes none: the list goes back.
    OnNeuesDach();
    ZeigeForm();
}

// Only a finished roof can be turned. Without a plan editor, the roof works against OhneAnsicht,
// which leaves points unchanged.
void CDacheingabeDlg::OnFirstDrehen()
{
    CDach* dach = Dach(m_nDach);
    if (!dach || !dach->IstFertig())
        return;
    OhneAnsicht ohne;
    DachAnsicht& ansicht = m_pAnsicht ? m_pAnsicht->Dachschnittstelle() : static_cast<DachAnsicht&>(ohne);
    Dachumfeld umfeld = UmfeldVon(m_pRahmen->AktuellesHaus(), ansicht);
    DreheFirst(*dach, umfeld);
    MarkiereGeaendert();
    AktualisiereSchalter();
    ZeichneAnsichtenNeu();
}

void CDacheingabeDlg::showEvent(QShowEvent* ereignis)
{
    CEingabeAssistentDlg::showEvent(ereignis);
    // A pane without a roof looks for the house's first finished roof.
    if (!Dach(m_nDach))
        WaehleErstesDach();
    else if (!ereignis->spontaneous() && Feldtexte() == m_Gezeigt)
        // The roof's heights may have changed while the pane was hidden (a
        // height typed at the heights step): the pane shows the roof as it
        // is now, so that taking its fields later writes nothing old back.
        // An entry the user has not had taken yet stays.
        ZeigeDachwerte();
    AktualisiereSchalter();
}

void CDacheingabeDlg::WaehleErstesDach()
{
    // The pane works on a roof whenever the house has one, whichever way
    // the step was reached: its fields are that roof's, and what the user
    // types there is that roof's change.
    m_nDach = -1;
    if (m_pRahmen && m_pRahmen->GetActiveDocument()) {
        const Haus& haus = m_pRahmen->AktuellesHaus();
        for (int i = 0; i < haus.m_aDach.GetSize(); ++i) {
            if (haus.m_aDach[static_cast<std::size_t>(i)].IstFertig()) {
                WaehleDach(i);
                return;
            }
        }
    }
    ZeigeHausvorgaben(true);
    UpdateData(false);
}

// The frame read a new house, so the read-outs are cleared and the pane chooses among the new
// house's roofs.
void CDacheingabeDlg::LiesHausNeu()
{
    // Nothing of the house before stays in the pane.
    for (int id : Ablesefelder)
        SetzeText(id, QString());
    WaehleErstesDach();
    AktualisiereSchalter();
}

// The steps run in this order: take the fields, confirm going on without a roof, ask the question
// (default No), then enter the 3D phase. Any refusal leaves the user on this step.
void CDacheingabeDlg::OnWeiter()
{
    if (!m_pRahmen || !m_pRahmen->GetActiveDocument())
        return;
    if (!NimmWerte())
        return;
    if (!OhneDachWeiter(*m_pRahmen, this))
        return;
    if (!Meldung::Frage(QString::fromUtf8(FrageDreiD), QMessageBox::No, Meldung::Symbol::Vorgabe, this))
        return;
    if (!BetreteDreiDPhase(*m_pRahmen))
        return;
    m_pRahmen->NaechsterSchritt();
    ZeichneAnsichtenNeu();
}

} // namespace zeva
