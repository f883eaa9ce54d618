// Handle<T>, the owner of one host handle.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "host/model_access.h"

namespace pks2inp {

// Releases its handle when it goes and duplicates it when copied. It may be empty.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(const Handle& other) : Handle(other ? Duplicate(*other) : Handle()) {}
  Handle(Handle&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(pointer, other.pointer);
    return *this;
  }
  ~Handle() {
    if (pointer) pointer->ReleaseHandle();
  }

  // Takes over what a host call leaves in its out argument; empty when the call fails.
  template <class Call>
  static Handle Obtain(Call call) {
    T* obtained = nullptr;
    return Handle(call(obtained) == 0 ? obtained : nullptr);
  }

  // A second handle of the object. The object exists, so a refusal cannot mean "absent": going on
  // would drop an entity without a word, and this throws instead.
  static Handle Duplicate(T& object) {
    pksIObject* copy = nullptr;
    if (object.GetObjectHandle(copy) != 0) throw std::runtime_error("the host refused a handle");
    return Handle(static_cast<T*>(copy));
  }

  // Hands the object on under a narrower interface; empty, and released, when it has no such one.
  template <class Narrower>
  Handle<Narrower> As() && {
    Handle<Narrower> narrower(dynamic_cast<Narrower*>(pointer));
    if (narrower) pointer = nullptr;
    return narrower;
  }

  explicit operator bool() const { return pointer != nullptr; }
  T* Get() const { return pointer; }
  T& operator*() const { return *pointer; }
  T* operator->() const { return pointer; }

 private:
  template <class>
  friend class Handle;

  explicit Handle(T* owned) : pointer(owned) {}

  T* pointer = nullptr;
};

using ObjectHandle = Handle<pksIObject>;
using HandleList = std::vector<ObjectHandle>;  // an entry is emptied once its entity is done with

}  // namespace pks2inp
