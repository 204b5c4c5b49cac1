#include "model/Modellklassen.h"

#include "model/DBedarf.h"
#include "model/CDach.h"
#include "model/DBoden.h"
#include "model/DDecke.h"
#include "model/DFenster.h"
#include "model/DFlachdach.h"
#include "model/DHeizung.h"
#include "model/DOptionen.h"
#include "model/DSteildach.h"
#include "model/DSchicht.h"
#include "model/DWand.h"
#include "model/Gaube.h"
#include "model/Haus.h"
#include "model/Plane.h"
#include "model/Punkt2D.h"
#include "model/Punkt3D.h"
#include "model/SHaus.h"
#include "model/Zone.h"
#include "model/RuntimeClass.h"

namespace zeva {

void RegisterModelClasses()
{
    [[maybe_unused]] RuntimeClassRegistry& registry = RuntimeClassRegistry::Instance();
    // Every model class that the older binary form creates by name, one line
    // each (its header included above), e.g.
    //   registry.Register<Haus>("Haus");
    registry.Register<Zone>("Zone");
    registry.Register<DBoden>("DBoden");
    registry.Register<DDecke>("DDecke");
    registry.Register<DWand>("DWand");
    registry.Register<DFlachdach>("DFlachdach");
    registry.Register<DSteildach>("DSteildach");
    registry.Register<DFenster>("DFenster");
    registry.Register<DSchicht>("DSchicht");
    registry.Register<DSBoden>("DSBoden");
    registry.Register<DSDecke>("DSDecke");
    registry.Register<DSWand>("DSWand");
    registry.Register<DSFlachdach>("DSFlachdach");
    registry.Register<DSSteildach>("DSSteildach");
    registry.Register<DSFenster>("DSFenster");
    registry.Register<SHaus>("SHaus");
    registry.Register<CDach>("CDach");
    registry.Register<Haus>("Haus");
    registry.Register<DHeizung>("DHeizung");
    registry.Register<DBedarf>("DBedarf");
    registry.Register<Gaube>("Gaube");
    registry.Register<Punkt2D>("Punkt2D");
    registry.Register<Punkt3D>("Punkt3D");
    registry.Register<Plane>("Plane");
    registry.Register<DOptionen>("DOptionen");
}

} // namespace zeva
