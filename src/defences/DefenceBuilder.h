#pragma once

// The defended side of the battlefield, put together from the layout of data/scene.json: the
// Capital, the barriers (each with the rubble it leaves), the traps and each building's HP bar.
// Buildings rest their art on their point; their colliders, over the lower part of the art, lie
// on the layer enemy strikes and bullets reach. Barriers and traps start put away: the day's
// start brings up what the run has bought.

#include <array>
#include <string_view>

namespace gorvo::engine {
class Scene;
}

namespace gorvo {

class BuildingManager;
struct BattlefieldLayout;
struct DataTower;

namespace defence_art {
inline constexpr std::string_view kCapital = "capital";
inline constexpr std::string_view kCapitalDamaged = "capital_damaged";
inline constexpr std::string_view kBarrier = "barrier";
inline constexpr std::string_view kBarrierDamaged = "barrier_damaged";
inline constexpr std::string_view kBarrierRubble = "barrier_rubble";
inline constexpr std::string_view kTrapIdle = "trap_spikes_0";  // the plate; the strike ends on it
inline constexpr std::array<std::string_view, 3> kTrapStrike{"trap_spikes_1", "trap_spikes_2", "trap_spikes_3"};
inline constexpr std::string_view kHpBarBack = "building_hpbar_back";
inline constexpr std::string_view kHpBarFull = "building_hpbar_full";
inline constexpr std::string_view kHpBarMid = "building_hpbar_mid";
inline constexpr std::string_view kHpBarLow = "building_hpbar_low";
// Every sprite above, for the check that the art exists.
inline constexpr std::array<std::string_view, 13> kAll{
    kCapital,       kCapitalDamaged, kBarrier,   kBarrierDamaged, kBarrierRubble, kTrapIdle, kTrapStrike[0],
    kTrapStrike[1], kTrapStrike[2],  kHpBarBack, kHpBarFull,      kHpBarMid,      kHpBarLow};
// The trap's hit effect, a template of data/pickups.json.
inline constexpr std::string_view kTrapHitFx = "FxTrapHit";
}  // namespace defence_art

// Fills the manager's Capital, barrier and trap lists in layout order. The trap boxes take the
// tower table's trapBoxSize.
void BuildDefences(engine::Scene& scene, BuildingManager& manager, const BattlefieldLayout& layout,
                   const DataTower& table);

}  // namespace gorvo
