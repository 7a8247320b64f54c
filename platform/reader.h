// The byte-reader interface. A type implements it with a free function Read, and needs no base
// class.
#pragma once

#include <concepts>
#include <cstddef>

#include "platform/error.h"
#include "platform/fatal.h"
#include "platform/size.h"
#include "platform/view.h"

namespace platform {

struct ReadResult {
  Size n = 0;  // The number of bytes placed at the start of the buffer.
  Error err{};
};

template <class Source>
concept Readable = requires(Source* source, Bytes buffer) {
  { Read(source, buffer) } -> std::same_as<ReadResult>;
};

// Stands outside Reader, whose own Read would hide that of the source.
template <Readable Source>
ReadResult ReadAs(void* source, Bytes buffer) {
  return Read(static_cast<Source*>(source), buffer);
}

// A handle to any readable source. It neither owns nor copies the source, which must outlive it.
class Reader {
 public:
  template <Readable Source>
  constexpr Reader(Source* source) : source_(source), read_(ReadAs<Source>) {}
  constexpr Reader(std::nullptr_t) {}

  // Fatal if the reader was made from a null pointer.
  [[nodiscard]] ReadResult Read(Bytes buffer) const {
    if (source_ == nullptr) Fatal("missing byte-reader");
    return read_(source_, buffer);
  }

 private:
  void* source_ = nullptr;
  ReadResult (*read_)(void*, Bytes) = nullptr;
};

}  // namespace platform
