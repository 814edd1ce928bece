#pragma once

namespace gorvo::engine {
class Scene;
}

namespace gorvo {

class Enemy;

// One of an enemy's parts (its behaviour, mover, sprite controller, attacker, bar). A part is
// owned by its enemy and hears the enemy's awake and disable from it, instead of being a scene
// component of its own: the scene visits every component of every object each frame, so a crowd
// is cheaper with a few components an enemy.
class EnemyPart {
 public:
  EnemyPart() = default;
  EnemyPart(const EnemyPart&) = delete;
  EnemyPart& operator=(const EnemyPart&) = delete;
  virtual ~EnemyPart() = default;

  Enemy* Owner = nullptr;  // from the moment the part is added

 protected:
  friend class Enemy;
  engine::Scene& scene() const;
  // Once, when the enemy first wakes (or at once for a part added to an awake enemy).
  virtual void Awake() {}
  // Whenever the enemy stops being active and enabled: despawned, or its object switched off.
  virtual void OnDisable() {}
};

}  // namespace gorvo
