#pragma once
// Each subsystem's process state lives in one record of its own (the collision counters, the
// shooters' aim, the level theme, ...). The engine keeps one of each type, made on first use, so
// a reader finds a subsystem's state in one named struct and a test resets the whole game with one
// call instead of chasing globals.
#include <memory>
#include <typeindex>
#include <unordered_map>

class StateRecords {
 public:
  /// The record of type T, value-initialised on first use. T must be default-constructible;
  /// its default value is its reset value.
  template <class T>
  T& Get() {
    auto found = records.find(std::type_index(typeid(T)));
    if (found == records.end()) {
      found = records.emplace(std::type_index(typeid(T)), std::make_unique<Holder<T>>()).first;
    }
    return static_cast<Holder<T>*>(found->second.get())->value;
  }

  /// Puts every record back to its default value (the records themselves stay, so references
  /// taken before the reset stay valid).
  void ResetAll() {
    for (auto& entry : records) entry.second->Reset();
  }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual void Reset() = 0;
  };
  template <class T>
  struct Holder : Base {
    T value{};
    void Reset() override { value = T{}; }
  };
  std::unordered_map<std::type_index, std::unique_ptr<Base>> records;
};
