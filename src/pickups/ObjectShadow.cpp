#include "pickups/ObjectShadow.h"

#include "core/common/Constant.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void ObjectShadow::Awake() {
  parentTransform = transform().parent();
  cachedOffset = transform().localPosition();
  cachedRotation = transform().localRotationZ();
  cachedScale = transform().localScale();
}

void ObjectShadow::OnEnable() {
  scene().events().Subscribe(Constant::TIMER_UPDATE_EVENT, this, [this] { Follow(); });
}

void ObjectShadow::OnDisable() { scene().events().Unsubscribe(Constant::TIMER_UPDATE_EVENT, this); }

void ObjectShadow::Follow() {
  // The parent it was made under; a shadow moved elsewhere since stays where it is.
  const engine::Transform* parent = transform().parent();
  if (!parent || parent != parentTransform) return;
  transform().SetPosition(parent->position() + cachedOffset);
  // Undo the parent's scale; a mirror in it reverses the sense of a local turn.
  const engine::Vec3 parentScale = parent->lossyScale();
  const bool mirrored = (parentScale.x < 0.0f) != (parentScale.y < 0.0f);
  transform().SetLocalRotationZ(mirrored ? -cachedRotation : cachedRotation);
  // A parent squashed to nothing hides the shadow whatever its scale: leave that as it was.
  const engine::Vec3 local = transform().localScale();
  const auto undo = [](float own, float by, float current) { return by != 0.0f ? own / by : current; };
  transform().SetLocalScale({undo(cachedScale.x, parentScale.x, local.x), undo(cachedScale.y, parentScale.y, local.y),
                             undo(cachedScale.z, parentScale.z, local.z)});
}

}  // namespace gorvo
