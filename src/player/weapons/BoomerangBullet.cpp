#include "player/weapons/BoomerangBullet.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "player/Player.h"

namespace gorvo {

void BoomerangBullet::OnMaxDistance() {
  const Player* player = Player::Instance();
  if (!player) return Despawn();
  // Only the way out ends: the spin, if any, goes on.
  scene()
      .tweens()
      .Move(*gameObject(), player->transform().position(), BulletSpeed())
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { Despawn(); });
}

}  // namespace gorvo
