#pragma once

#include "enemies/EnemyPart.h"
#include "engine/scene/Object.h"

namespace gorvo::engine {
class GameObject;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

// The small bar over every enemy, drawn by a child of it: the fill drops to the hit points at
// once and a white trail behind it follows in 0.2 s, showing what the last hit took. The fill
// and trail are scaled along x from their left end.
class BossHpBar : public EnemyPart {
 public:
  static constexpr float kTrailSeconds = 0.2f;

  engine::Ref<engine::GameObject> root;  // the bar's object, shown and hidden
  engine::Ref<engine::SpriteRenderer> bar;
  engine::Ref<engine::SpriteRenderer> whiteFlash;

  // Both parts full, the trail invisible, shown, following the owner's hits.
  void Init(Enemy* owner);
  void OnHpChange();
  // Hidden, no longer following.
  void Despawn();

 protected:
  void OnDisable() override;

 private:
  void StopTweens();
};

}  // namespace gorvo
