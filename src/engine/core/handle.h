#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// Something that weak handles can point at. Copies are new things with a life of their own.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    // An assigned object keeps its own life, so there is nothing to copy, nor to guard against copying to itself.
    Trackable& operator=(const Trackable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable() = default;

    /// Expires when this object is deleted.
    std::weak_ptr<const void> lifetime() const { return life_; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>();
};

/// A weak handle: reads as null once its object has been deleted. Anything kept across a frame is kept as one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) {
        if (object) life_ = static_cast<const Trackable*>(object)->lifetime();
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// Null once the object is gone.
    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Handle(); }

    /// Two handles are equal when they point at the same living object, or both at nothing.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
