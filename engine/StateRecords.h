#pragma once
// Each subsystem's process state lives in one record of its own (the collision counters, the
// shooters' aim, the level theme, ...). The engine keeps one of each type, made on first use, so
// a reader finds a subsystem's state in one named struct and a test resets the whole game with one
// call instead of chasing globals.
#include <cstddef>
#include <memory>
#include <vector>

class StateRecords {
 public:
  /// The record of type T, value-initialised on first use. T must be default-constructible;
  /// its default value is its reset value. Rules read records per body and per pair every frame,
  /// so a look-up is one vector index, not a search.
  template <class T>
  T& Get() {
    const std::size_t index = IndexOf<T>();
    if (index >= records.size()) records.resize(index + 1);
    if (!records[index]) records[index] = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>*>(records[index].get())->value;
  }

  /// Puts every record back to its default value (the records themselves stay, so references
  /// taken before the reset stay valid).
  void ResetAll() {
    for (auto& record : records) {
      if (record) record->Reset();
    }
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

  /// A small number per record type, handed out on the type's first use.
  static std::size_t NextIndex() {
    static std::size_t next = 0;
    return next++;
  }
  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = NextIndex();
    return index;
  }

  std::vector<std::unique_ptr<Base>> records;
};
