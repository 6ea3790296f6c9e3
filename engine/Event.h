// Platform layer: the multicast event behind every `On...` of the game.
// Handlers are added by (object, member function) or free function, so that remove-then-add leaves
// exactly one, or by token for lambdas. A handler removed during a raise is not called afterwards;
// one added during a raise is first called by the next raise. A subscriber that is a scene thing is
// skipped once destroyed.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;

  Event() = default;
  // Copying an event copies no subscribers (an owner's copy starts unsubscribed).
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  Token Add(std::function<void(Args...)> fn) {
    Slot s;
    s.fn = std::move(fn);
    s.token = ++lastToken_;
    Insert(std::move(s));
    return lastToken_;
  }
  template <class T, class R>
  void Add(T* obj, R (T::*method)(Args...)) { AddMember(obj, method); }
  template <class T, class R>
  void Add(T* obj, R (T::*method)(Args...) const) { AddMember(obj, method); }
  void Add(void (*fn)(Args...)) {
    Slot s;
    s.fn = fn;
    s.target = nullptr;
    s.key = KeyOf(fn);
    s.keyed = true;
    Insert(std::move(s));
  }

  template <class T, class R>
  void Remove(T* obj, R (T::*method)(Args...)) { RemoveKey(obj, KeyOf(method)); }
  template <class T, class R>
  void Remove(T* obj, R (T::*method)(Args...) const) { RemoveKey(obj, KeyOf(method)); }
  void Remove(void (*fn)(Args...)) { RemoveKey(nullptr, KeyOf(fn)); }
  void Remove(Token t) {
    for (auto* list : {&pending_, &slots_})
      for (auto& s : *list)
        if (!s.dead && s.token == t) { Kill(s); Settle(); return; }
  }
  void Clear() {
    for (auto& s : slots_) Kill(s);
    pending_.clear();
    Settle();
  }
  // Room for `n` handlers, so adding them later (a power-up's first start mid-run) grows nothing.
  void Reserve(std::size_t n) {
    slots_.reserve(n);
    pending_.reserve(n);
  }
  bool empty() const {
    for (const auto& s : slots_)
      if (!s.dead) return false;
    for (const auto& s : pending_)
      if (!s.dead) return false;
    return true;
  }
  explicit operator bool() const { return !empty(); }

  void Raise(Args... args) {
    ++depth_;
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Slot& s = slots_[i];
      if (s.dead) continue;
      if (s.life && !s.life->alive) { Kill(s); continue; }
      if (s.invoke)
        s.invoke(s, args...);
      else
        s.fn(args...);
    }
    // Most raises change no subscription: leave them without the call.
    if (--depth_ == 0 && (dirty_ || !pending_.empty())) Settle();
  }
  void operator()(Args... args) { Raise(args...); }

 private:
  using Key = std::array<unsigned char, 24>;
  struct Slot {
    std::function<void(Args...)> fn;
    // Member handlers call through this with the method kept in `key`, so adding one never
    // allocates (a captured object and method outgrow std::function's own room).
    void (*invoke)(const Slot&, Args...) = nullptr;
    void* object = nullptr;
    const void* target = nullptr;
    Key key{};
    bool keyed = false;
    Token token = 0;
    std::shared_ptr<LifeToken> life;
    bool dead = false;
  };

  template <class P>
  static Key KeyOf(P p) {
    static_assert(sizeof(P) <= sizeof(Key));
    Key k{};
    std::memcpy(k.data(), &p, sizeof(P));
    return k;
  }
  template <class T, class M>
  static void InvokeMember(const Slot& s, Args... a) {
    M method;
    std::memcpy(&method, s.key.data(), sizeof(M));
    (static_cast<T*>(s.object)->*method)(a...);
  }
  template <class T, class M>
  void AddMember(T* obj, M method) {
    Slot s;
    s.invoke = &InvokeMember<T, M>;
    s.object = const_cast<void*>(static_cast<const void*>(obj));
    s.target = obj;
    s.key = KeyOf(method);
    s.keyed = true;
    if constexpr (std::is_base_of_v<Lifetime, T>) s.life = static_cast<const Lifetime*>(obj)->lifeToken();
    Insert(std::move(s));
  }
  void Insert(Slot&& s) {
    if (depth_ > 0)
      pending_.push_back(std::move(s));
    else {
      Settle();
      slots_.push_back(std::move(s));
    }
  }
  // Removes the most recently added match, as a multicast delegate does.
  void RemoveKey(const void* target, const Key& key) {
    for (auto* list : {&pending_, &slots_})
      for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (!it->dead && it->keyed && it->target == target && it->key == key) { Kill(*it); Settle(); return; }
  }
  void Kill(Slot& s) {
    s.dead = true;
    dirty_ = true;
  }
  void Settle() {
    if (depth_ > 0) return;
    if (dirty_) {
      std::erase_if(slots_, [](const Slot& s) { return s.dead; });
      std::erase_if(pending_, [](const Slot& s) { return s.dead; });
      dirty_ = false;
    }
    if (!pending_.empty()) {
      for (auto& s : pending_) slots_.push_back(std::move(s));
      pending_.clear();
    }
  }

  std::vector<Slot> slots_;
  std::vector<Slot> pending_;
  Token lastToken_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
