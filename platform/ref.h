// A reference to a record of any type that checks its own presence, in every build.
#pragma once

#include "platform/fatal.h"

namespace platform {

// It owns nothing: the record must outlive it.
template <class Record>
class Ref {
 public:
  // A null pointer is fatal, so a function that takes a Ref never starts without its record.
  constexpr Ref(Record* record) : record_(record) {
    if (record == nullptr) Fatal("missing record");
  }

  constexpr operator Ref<const Record>() const { return record_; }

  constexpr Record& operator*() const { return *record_; }
  constexpr Record* operator->() const { return record_; }

 private:
  Record* record_;
};

}  // namespace platform
