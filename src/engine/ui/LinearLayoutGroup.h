#pragma once

#include "engine/ui/LayoutGroup.h"

namespace gorvo::engine {

// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), each keeping its
// size, `spacing` apart; across the line each child is aligned by `childAlignment`.
class LinearLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };

  float spacing = 0.0f;

  Axis axis() const { return axis_; }
  void SetLayout(const Rect& rect) override;

 protected:
  explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}

 private:
  Axis axis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace gorvo::engine
