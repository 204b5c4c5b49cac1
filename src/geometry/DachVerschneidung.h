#pragma once
// Where roofs meet. In the plan each roof keeps the points where its ridge and
// eaves meet the other roofs (snap targets of the plan editor); in space a
// face of a heated roof that lies in the plane of a touching heated roof's
// face loses the part that face covers, so that it is not counted twice.
#include "model/CDach.h"
#include "model/Plane.h"

#include <span>

namespace zeva {

// Recomputes the junction points (m_Anschlusspunkte) of every finished roof
// of the house's roof array. Run after any change of a roof's points or
// heights while the house holds more than one roof.
void VerschneideDaecher(CObjektArray<CDach>& daecher);

// The rebuild of every roof after a document was read
// (CDach::AktualisiereNachLaden), then the junctions once.
void AktualisiereDaecherNachLaden(CObjektArray<CDach>& daecher);

// The house's roof height goes from `vorher` to `neu`: every roof that has
// `vorher` takes `neu`, with the mansard break that the roof pane offers for
// it when the roof had the one it offers for `vorher`; a roof the user gave
// a height of its own keeps it. Then the junctions, when there are several
// roofs.
void FolgeDachhoehe(CObjektArray<CDach>& daecher, double vorher, double neu);

// The same for the house's attic storey height: every roof with `vorher`
// takes `neu`, a roof given its own keeps it.
void FolgeDachgeschosshoehe(CObjektArray<CDach>& daecher, double vorher, double neu);

// Whether the face remains beside the neighbouring roofs; abgedeckt receives
// the area of it that faces of those roofs in its own plane cover (the
// caller subtracts it).
bool Abschneiden(const Plane& flaeche, std::span<const CDach* const> nachbarn, double& abgedeckt);

// Area that two vertical planes in one plane have in common.
double Ueberlappung(const Plane& a, const Plane& b);

} // namespace zeva
