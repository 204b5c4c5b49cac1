#pragma once
// What the tests of the variant dialog's measure pages share: a measure
// with its layers.
#include "VariantenDialogTestHilfen.h"
#include "database/CBauteilSchichtenDlg.h"
#include "database/CBauteilSpeichernDlg.h"
#include "database/CHeizkesselSpeichernDlg.h"
#include "database/CSanierungSpeichernDlg.h"
#include "database/CSchichtSpeichernDlg.h"
#include "database/OhneDatenordner.h"
#include "input/CSchichtDetailsDlg.h"
#include "model/Notifier.h"
#include "renovation/CFensterSanDlg.h"
#include "results/CGlaser.h"
#include "support/Ausgabedatei.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

namespace zeva::test::sanierungvariante {

// A measure as the data base's row would give it.
inline void GibMassnahme(DSBauteilOpaque& m, const char* name, const char* schichten, double preis)
{
    m.Name = name;
    m.Schichten = schichten;
    m.Preis = preis;
}

} // namespace zeva::test::sanierungvariante
