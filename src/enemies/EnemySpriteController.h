#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataEnemy.h"
#include "enemies/EnemyPart.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/events/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class GameObject;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

enum class EStatus : std::uint8_t { Normal = 0, Burn = 1, Cool = 2 };

// Plays the run and attack cycles frame by frame on timers, shows the facing (back frames, a
// turned icon or a mirrored sprite), the burn and cold looks (their own frames, else a tint)
// and a short flash on each hit, and keeps the draw order by height. The attack cycle raises
// OnPerformAttack at its authored moments and OnAttackDone after its last frame; `running` is
// the enemy's run/attack state.
class EnemySpriteController : public EnemyPart {
 public:
  engine::Ref<engine::SpriteRenderer> spr;
  engine::Ref<engine::GameObject> iconTransform;  // what a TopDown enemy turns; spr is on it
  engine::Ref<engine::GameObject> gunTransform;   // optional: turned to the aim while attacking
  EAnimType animType = EAnimType::FrontBack;
  CycleFrames run, attack;  // run.front.normal is never empty
  float runAnimPlayTime = 0.8f;
  float attackAnimTime = 0.6f;
  std::vector<float> attackPerformTime;
  std::string flashSprite;  // empty: no flash
  float flashTime = 0.08f;
  engine::Color burnTint = engine::Color::White();
  engine::Color coolTint = engine::Color::White();

  engine::Event<> OnPerformAttack;
  engine::Event<> OnAttackDone;
  engine::TimerGroup disposables;  // the running cycle
  float runInterval = 0.0f, attackInterval = 0.0f;
  int idRun = 0, idAttack = 0;
  bool running = false;
  EStatus currentStatus = EStatus::Normal;

  bool Running() const { return running; }
  const engine::Vec3& dirRun() const;

  // The first run frame, facing down, normal status; follows the owner's hits.
  virtual void Init(Enemy* owner);
  // Running: the next run frame every runInterval, the first one interval from now.
  virtual void Run();
  virtual void RunAnim();
  // Not running: the attack frames every attackInterval and the perform moments. Without attack
  // frames one perform on the next timer step and no end (the run frames go on): for enemies that
  // destroy themselves by attacking.
  virtual void Attack();
  virtual void AttackAnim();
  // Around skill charges; nothing here.
  virtual void Pause() {}
  virtual void Resume() {}
  // The body's draw order by the enemy's height on the screen.
  virtual void OnUpdate(float t);
  // The gun (and the fire points under it) along the aim.
  void TurnGun();
  // The hit flash, unless the owner ignores flashes.
  virtual void TakeDamage();
  // The next frame shown uses the status's frames (or tint).
  virtual void Burn() { currentStatus = EStatus::Burn; }
  virtual void Freeze() { currentStatus = EStatus::Cool; }
  virtual void ResetStatus() { currentStatus = EStatus::Normal; }

 protected:
  void Awake() override;
  void OnDisable() override;

  // The frames of `cycle` for the status, seen from behind when a FrontBack enemy moves up.
  const std::vector<std::string>& FramesOf(const CycleFrames& cycle) const;
  // Holds back while a flash shows: the frame comes when it ends.
  void ShowFrame(const std::string& frame);
  void Face(engine::Vec3 dir);

 private:
  engine::Color StatusColor() const;

  engine::TimerGroup flashDispose_;
  const std::string* shown_ = nullptr;  // the frame showing (or due after the flash)
  bool flashing_ = false;
};

}  // namespace gorvo
