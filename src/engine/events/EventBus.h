#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gorvo::engine {

// String-keyed publish/subscribe; every listener runs inside the emitting call, in
// subscription order. Listeners are keyed by owner. Subscribing or unsubscribing during an
// emit is safe: a listener removed mid-emit is not called afterwards; one added mid-emit waits
// for the next emit. An event nobody listens to is lost.
class EventBus {
 public:
  using Listener = std::function<void()>;
  using DataListener = std::function<void(const std::any&)>;

  void Subscribe(std::string_view event, const void* owner, Listener listener);
  void Subscribe(std::string_view event, const void* owner, DataListener listener);
  void Unsubscribe(std::string_view event, const void* owner);
  void UnsubscribeAll(const void* owner);

  void Emit(std::string_view event);
  void Emit(std::string_view event, const std::any& data);

  size_t ListenerCount(std::string_view event) const;

 private:
  struct Entry {
    const void* owner;
    Listener plain;
    DataListener withData;
    bool live() const { return plain || withData; }
  };
  struct Channel {
    std::vector<Entry> entries;
    int emitting = 0;
    bool dirty = false;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Channel& ChannelFor(std::string_view event);
  void Dispatch(std::string_view event, const std::any* data);
  static void Remove(Channel& channel, const void* owner);
  static void Compact(Channel& channel);

  std::unordered_map<std::string, Channel, Hash, std::equal_to<>> channels_;
};

}  // namespace gorvo::engine
