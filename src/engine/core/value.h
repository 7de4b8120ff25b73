#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// A value was absent, or not of the type asked for.
struct BadValue : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A loosely typed value with checked access; it holds anything copyable, or nothing.
/// All text is kept as `std::string`, and a null `shared_ptr` is nothing.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    template <class T>
    Value(std::shared_ptr<T> shared) {
        if (shared) held_ = std::move(shared);
    }
    template <class T>
        requires(!std::is_same_v<T, Value> && !std::is_pointer_v<T>)
    Value(T value) : held_(std::move(value)) {}

    bool absent() const { return !held_.has_value(); }
    /// The value if it has exactly this type, else null.
    template <class T>
    const T* tryAs() const {
        return std::any_cast<T>(&held_);
    }
    template <class T>
    bool is() const {
        return tryAs<T>() != nullptr;
    }
    /// Throws `BadValue` unless the value has exactly this type.
    template <class T>
    const T& as() const {
        if (const T* value = tryAs<T>()) return *value;
        throwMismatch(typeid(T));
    }
    template <class T>
    T valueOr(T fallback = T()) const {
        const T* value = tryAs<T>();
        return value ? *value : std::move(fallback);
    }
    /// Numbers, booleans and text as they read; anything else by its type's name; nothing as "".
    std::string toString() const;

private:
    [[noreturn]] void throwMismatch(const std::type_info& wanted) const;

    std::any held_;
};

/// The parameters of a command, a scene or a dialog: `Values{"town", 5}`.
class Values {
public:
    Values() = default;
    Values(std::initializer_list<Value> values) : values_(values) {}

    int size() const { return int(values_.size()); }
    bool empty() const { return values_.empty(); }
    /// A position past the end reads as absent.
    const Value& operator[](int index) const;
    void push_back(Value value) { values_.push_back(std::move(value)); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    /// Each value followed by ",".
    std::string toString() const;

private:
    std::vector<Value> values_;
};

}  // namespace engine
