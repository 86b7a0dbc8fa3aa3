// The cross-reference list: entry 0 is the free entry, every other entry owns one indirect
// object, numbered in the order of registration.
#pragma once

#include <memory>
#include <vector>

#include "report/pdf/pdf_objects.h"

namespace pdf {

class TPdfXref {
 public:
  TPdfXref() { objects_.emplace_back(); }
  template <class T>
  T& Register(std::unique_ptr<T> object) {
    T& ref = *object;
    object->SetObjectNumber(static_cast<int>(objects_.size()));
    objects_.push_back(std::move(object));
    return ref;
  }
  // Entries including the free entry 0.
  int ItemCount() const { return static_cast<int>(objects_.size()); }
  TPdfObject* Object(int number) const { return objects_[static_cast<size_t>(number)].get(); }

 private:
  std::vector<std::unique_ptr<TPdfObject>> objects_;
};

}  // namespace pdf
