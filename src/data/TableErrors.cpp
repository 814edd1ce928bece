/*
 * Builds the messages for mistakes in authored tables and keeps them in the order found.
 * CheckNames turns each unknown name into a message through Expected, and Joined puts the messages
 * on separate lines.
 */
#include "data/TableErrors.h"

#include <fmt/format.h>

#include <utility>

#include "engine/data/StrictJson.h"
#include "engine/storage/Json.h"

namespace gorvo {

std::string JsonPointer(std::string_view base, std::initializer_list<std::string_view> tokens) {
  std::string pointer(base);
  // Only the tokens are escaped; `base` is taken as a finished pointer, so "/templates" keeps its
  // slash.
  for (std::string_view token : tokens) engine::AppendPointerToken(pointer, token);
  return pointer;
}

std::string Quoted(std::string_view text) {
  // Table text is valid UTF-8 (the strict parser refuses anything else); replace keeps any
  // other caller's bytes from throwing.
  return engine::Json(std::string(text)).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

void TableErrors::Expected(std::string_view file, std::string_view pointer, std::string_view what) {
  messages_.push_back(engine::LocatedMessage(file, pointer, fmt::format("expected {}", what)));
}

void TableErrors::Add(std::string message) { messages_.push_back(std::move(message)); }

void TableErrors::CheckNames(std::string_view file, const std::vector<NameUse>& uses, const NameLookup& known,
                             std::string_view what) {
  // A name used in two places is reported twice, once per pointer.
  for (const NameUse& use : uses)
    if (!known(use.name)) Expected(file, use.pointer, fmt::format("{}, not {}", what, Quoted(use.name)));
}

// Gives an empty string when nothing was added.
std::string TableErrors::Joined() const { return fmt::format("{}", fmt::join(messages_, "\n")); }

}  // namespace gorvo
