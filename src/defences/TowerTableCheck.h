#pragma once

// The tower kinds against the tower builders: what data/towers.json can only be checked against
// once the classes are known (the data layer reads a kind's class and own values as plain names
// and numbers).

#include "data/DataTower.h"
#include "data/TableErrors.h"

namespace gorvo {

// Every kind's class one of TowerClasses, with the bullet it fires (one of the bullet classes it
// takes) or none; a bullet's radius only on a bullet that hits on its way and its growth only
// on one that grows; the kind's own values only those its class reads, the required ones
// present, the lightning a LightningTrail template (`isLightning`); every level's effectHit as
// the class reads it. Each refusal names data/towers.json and the JSON path.
void CheckTowerTable(const DataTower& table, const NameLookup& isLightning, TableErrors& errors);

}  // namespace gorvo
