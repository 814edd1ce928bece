/*
 * Keeps one list of listeners per event name and calls them synchronously. Subscribing appends to
 * a channel, and emitting walks it by index. While a channel is emitting, removal only blanks
 * entries, and the outermost emit erases them when it ends.
 */
#include "engine/events/EventBus.h"

namespace gorvo::engine {

EventBus::Channel& EventBus::ChannelFor(std::string_view event) {
  auto it = channels_.find(event);
  if (it == channels_.end()) it = channels_.emplace(std::string(event), Channel{}).first;
  return it->second;
}

void EventBus::Subscribe(std::string_view event, const void* owner, Listener listener) {
  if (listener) ChannelFor(event).entries.push_back({owner, std::move(listener), nullptr});
}

void EventBus::Subscribe(std::string_view event, const void* owner, DataListener listener) {
  if (listener) ChannelFor(event).entries.push_back({owner, nullptr, std::move(listener)});
}

// Blanks entries before any erasing, since a running Dispatch relies on positions staying put. An
// owner subscribed several times loses all its entries in this channel.
void EventBus::Remove(Channel& channel, const void* owner) {
  for (auto& e : channel.entries)
    if (e.owner == owner) {
      e.plain = nullptr;
      e.withData = nullptr;
    }
  if (channel.emitting == 0)
    Compact(channel);
  else
    channel.dirty = true;
}

void EventBus::Compact(Channel& channel) {
  std::erase_if(channel.entries, [](const Entry& e) { return !e.live(); });
  channel.dirty = false;
}

void EventBus::Unsubscribe(std::string_view event, const void* owner) {
  auto it = channels_.find(event);
  if (it != channels_.end()) Remove(it->second, owner);
}

void EventBus::UnsubscribeAll(const void* owner) {
  for (auto& [name, channel] : channels_) Remove(channel, owner);
}

void EventBus::Emit(std::string_view event) { Dispatch(event, nullptr); }
void EventBus::Emit(std::string_view event, const std::any& data) { Dispatch(event, &data); }

void EventBus::Dispatch(std::string_view event, const std::any* data) {
  auto it = channels_.find(event);
  if (it == channels_.end()) return;
  // Channels are never erased, so this reference survives listeners subscribing elsewhere
  // (node-based map: rehashing does not move nodes).
  Channel& channel = it->second;
  ++channel.emitting;
  static const std::any kNoData;
  // Fixed at the start: with 3 entries, one added by a listener lands at index 3 and is not
  // reached.
  const size_t count = channel.entries.size();
  for (size_t i = 0; i < count; ++i) {
    // Index access each time: a listener may subscribe and grow the vector.
    if (channel.entries[i].plain) {
      // Called through a copy, so a listener that unsubscribes itself does not destroy the
      // function it is running in.
      Listener call = channel.entries[i].plain;
      call();
    } else if (channel.entries[i].withData) {
      DataListener call = channel.entries[i].withData;
      call(data ? *data : kNoData);
    }
  }
  // Emits of one event can nest: an inner one lowers emitting from 2 to 1 and leaves the list
  // alone for the outer loop.
  if (--channel.emitting == 0 && channel.dirty) Compact(channel);
}

size_t EventBus::ListenerCount(std::string_view event) const {
  auto it = channels_.find(event);
  if (it == channels_.end()) return 0;
  size_t n = 0;
  for (const auto& e : it->second.entries) n += e.live() ? 1 : 0;
  return n;
}

}  // namespace gorvo::engine
