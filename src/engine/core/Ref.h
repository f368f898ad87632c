#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of reference-counted objects. A new object has one reference, which its maker owns. Not thread-safe.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++references_; }
    void release();
    /// Hands the caller's reference to the pool, which releases it at the end of the frame.
    void autorelease();
    int getReferenceCount() const { return references_; }

    /// True until the object's destruction begins; outlives the object.
    std::shared_ptr<const bool> lifeSign() const;

private:
    int references_ = 1;
    // Few objects are ever watched, so their life signs are kept aside and every object stays small.
    mutable bool isWatched_ = false;
};

void drainAutoreleasePool();

/// Holds one reference to its target.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* target) : target_(target) {
        if (target_) target_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.target_) {}
    RefPtr(RefPtr&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
    ~RefPtr() {
        if (target_) target_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(target_, other.target_);
        return *this;
    }

    /// Takes over the caller's reference instead of adding one.
    static RefPtr adopt(T* target) {
        RefPtr held;
        held.target_ = target;
        return held;
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    operator T*() const { return target_; }

private:
    T* target_ = nullptr;
};

/// Points at an object without owning it, and is null once the object has gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* target) : target_(target), alive_(target ? target->lifeSign() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// A new object that only the returned pointer holds.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new autoreleased object, constructed from `args`.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Two-phase creation: a new autoreleased object after `init(args...)`, or null when that fails.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
