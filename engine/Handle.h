// Platform layer: liveness of scene things, and weak handles that read as none once they are destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

struct LifeToken {
  bool alive = true;
};

// Base of everything that lives in a scene (objects and components).
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<LifeToken>()) {}
  // A copy is a new thing with a life of its own.
  Lifetime(const Lifetime&) : token_(std::make_shared<LifeToken>()) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() { token_->alive = false; }

  bool alive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 protected:
  void MarkDestroyed() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
};

// A weak reference to a scene object or component: reads as none once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) { reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : ptr_(o.ptr_), token_(o.token_) {}

  void reset(T* p = nullptr) {
    ptr_ = p;
    if (p)
      token_ = static_cast<const Lifetime*>(p)->lifeToken();
    else
      token_.reset();
  }
  T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Handle;
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
