/*
 * Sets a decoration's sorting order once, in Start; moving it later does not update the order.
 */
#include "pickups/FieldObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "util/Helper.h"

namespace gorvo {

void FieldObject::Start() {
  if (engine::SpriteRenderer* picture = icon.Get())
    picture->SetSortingOrder(Helper::GetSorting(transform().position()));
}

}  // namespace gorvo
