#pragma once
// Intrusive reference counting for every engine object that is shared: nodes,
// actions, textures. A new object starts with one reference owned by whoever
// created it; `autorelease()` hands that reference to the frame's pool, which
// drops it after the frame, so factories can return objects nobody holds yet.
// `Ptr<T>` is the smart pointer that keeps a reference for as long as it lives.

#include <atomic>
#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() {
        assert(refCount_ > 0);
        ++refCount_;
    }
    void release() {
        assert(refCount_ > 0);
        if (--refCount_ == 0) delete this;
    }
    Ref* autorelease();
    int referenceCount() const { return refCount_; }

  private:
    int refCount_ = 1;
};

// Collects autoreleased objects and releases them when drained, once a frame.
// The pool in use belongs to the engine's context, which makes it current.
class AutoreleasePool {
  public:
    AutoreleasePool() = default;
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    // The current pool; before any is made current, one that holds what comes
    // until a pool made current takes it over.
    static AutoreleasePool& instance();
    // Null: none until the next one.
    static void makeCurrent(AutoreleasePool* pool);
    void add(Ref* object) { objects_.push_back(object); }
    void drain();
    // Drains again until what releasing autoreleased is gone too.
    void drainAll();
    bool contains(const Ref* object) const;
    ~AutoreleasePool();

  private:
    std::vector<Ref*> objects_;
};

// A strong reference; null by default. Construction from a raw pointer retains.
template <class T>
class Ptr {
  public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(const Ptr& other) {
        if (other.object_) other.object_->retain();
        T* old = std::exchange(object_, other.object_);
        if (old) old->release();
        return *this;
    }
    // Vectors shift their elements with this: one exchange, no count touched.
    Ptr& operator=(Ptr&& other) noexcept {
        T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
        if (old) old->release();
        return *this;
    }
    Ptr& operator=(T* object) { return *this = Ptr(object); }
    Ptr& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    void reset() {
        if (object_) std::exchange(object_, nullptr)->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ptr& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

    // Adopts an object whose creation reference the caller hands over.
    static Ptr adopt(T* object) {
        Ptr p;
        p.object_ = object;
        return p;
    }

  private:
    T* object_ = nullptr;
};

// Creates an object and hands its first reference to the frame's pool, the way
// the game's factories return new objects.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// The end of every factory with an init step: a new `object` that `init`
// accepts is autoreleased and returned; one it refuses is deleted and the
// result is null (as it is for a null object).
template <class T, class Init>
T* autoreleasedIfInit(T* object, Init&& init) {
    if (!object) return nullptr;
    if (!std::forward<Init>(init)(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
