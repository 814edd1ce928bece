/*
 * Builds a beam and keeps its sprite and far end in step: both InitLazer forms finish in
 * SetLenght, which changes the sprite's length but not its width and moves the tip to match.
 */
#include "defences/LazerArm.h"

#include <cmath>

#include "data/PickupTemplateData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/PickupTemplates.h"

namespace gorvo {
namespace {

constexpr float kMinLenght = 0.00001f;

}  // namespace

void LazerArm::InitLazer(engine::Transform& parent, float lenght) {
  transform().SetParent(&parent, false);
  transform().SetLocalPosition({});
  transform().SetLocalRotationZ(0.0f);
  SetLenght(lenght);
}

void LazerArm::InitLazer(engine::Vec3 tarPos) {
  const engine::Vec2 way = tarPos.xy() - transform().position().xy();
  const float lenght = way.Magnitude();
  // A way of (0, 3) turns the arm to 90 degrees with length 3. Below the minimum the angle has no
  // meaning, so the old one stays while the length is still set.
  if (lenght >= kMinLenght) transform().SetRotationZ(std::atan2(way.y, way.x) * engine::kRadToDeg);
  SetLenght(lenght);
}

float LazerArm::Lenght() const {
  const engine::SpriteRenderer* beam = spr.Get();
  return beam ? beam->size().x : 0.0f;
}

void LazerArm::SetLenght(float lenght) {
  if (engine::SpriteRenderer* beam = spr.Get()) beam->SetSize({lenght, beam->size().y});
  if (engine::GameObject* tip = end.Get()) tip->transform().SetLocalPosition({lenght, 0.0f, 0.0f});
}

LazerArm* LazerArm::Create(engine::Scene& scene, engine::Transform* parent, const SpriteDef& beam,
                           const std::optional<SpriteDef>& hit) {
  engine::GameObject* root = scene.CreateObject("lazer", parent);
  auto* arm = root->AddComponent<LazerArm>();
  SpriteDef look = beam;
  look.offset = {};  // the beam starts at the arm's origin
  arm->spr = AddSprite(scene, root->transform(), "beam", look);
  // With the pivot on the left edge, a longer sprite grows away from the origin only.
  arm->spr->SetPivot({0.0f, 0.5f});
  // The tip exists even without a glow, since LazerTower places its shot effect there.
  engine::GameObject* tip = scene.CreateObject("end", &root->transform());
  if (hit) AddSprite(scene, tip->transform(), "hit", *hit);
  arm->end = tip;
  return arm;
}

}  // namespace gorvo
