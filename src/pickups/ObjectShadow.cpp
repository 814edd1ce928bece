#include "pickups/ObjectShadow.h"

#include "core/common/Constant.h"
#include "engine/scene/Scene.h"

namespace gorvo {

void ObjectShadow::Awake() {
  parentTransform = transform().parent();
  cachedOffset = transform().localPosition();
  cachedRotation = transform().localRotationZ();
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
  transform().SetRotationZ(parent->rotationZ() + cachedRotation);
}

}  // namespace gorvo
