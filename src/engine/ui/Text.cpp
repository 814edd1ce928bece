/*
 * Fills a draw item for text, pointing at the string and turning the font size into pixels.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/UiDrawItem.h"

namespace gorvo::engine {

void Text::Describe(UiDrawItem& item, float pixelsPerUnit) const {
  item.kind = UiDrawKind::Text;
  item.content = &text;
  // A negative size counts as 0; 14 units at 1.5 pixels per unit give 21.
  item.fontSize = static_cast<float>(std::max(fontSize, 0)) * pixelsPerUnit;
  item.alignment = alignment;
}

}  // namespace gorvo::engine
