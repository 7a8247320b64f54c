// Pair reader. A record serves its two strings as one stream of bytes; the program reads two such
// records and prints them as quoted literals.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/buffer.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/output.h"
#include "platform/reader.h"
#include "platform/ref.h"
#include "platform/size.h"
#include "platform/view.h"

// A pair of strings and, taken by reference, a byte-reader. Both fields are views: the text must
// outlive the record. They are the read position too, so a copy is read independently.
struct ПараСтрок {
  platform::Text первая;
  platform::Text вторая;
};

// Serves and consumes as many bytes as fit, those of первая first; a letter may be split. Gives the
// end-of-stream error exactly when the record is empty on entry.
platform::ReadResult Read(platform::Ref<ПараСтрок> пара, platform::Bytes данные) {
  if (пара->первая.empty() && пара->вторая.empty()) return {.err = platform::kEndOfStream};

  const platform::Size n = platform::Copy(пара->первая, данные);
  пара->первая = пара->первая.Tail(n);
  const platform::Size m = platform::Copy(пара->вторая, данные.Tail(n));
  пара->вторая = пара->вторая.Tail(m);
  return {.n = n + m};
}

// Trades what is left of the two strings. Only the views move.
void Exchange(platform::Ref<ПараСтрок> пара) { std::swap(пара->первая, пара->вторая); }

// The text form of what is left, by which formatted output prints a record or a reference to one.
std::string String(ПараСтрок пара) { return platform::Format("%q+%q", пара.первая, пара.вторая); }
std::string String(platform::Ref<const ПараСтрок> пара) { return String(*пара); }

// Reads once into a new zero-filled buffer, which passes to the caller: cut to the bytes read, or
// whole if there is an error. Without an error, a count outside the buffer is fatal.
std::pair<platform::Buffer, platform::Error> ToBytes(platform::Reader reader, platform::Size size) {
  platform::Buffer data(size);
  const auto [n, err] = reader.Read(data);
  if (err) return {std::move(data), err};
  return {std::move(data).Prefix(n), platform::Error()};
}

// Reads each reader once and prints the result. An error is printed too, and stops nothing.
static void PrintEach(std::initializer_list<platform::Reader> readers) {
  constexpr platform::Size kBufferSize = 22;
  for (const platform::Reader reader : readers) {
    const auto [raw, err] = ToBytes(reader, kBufferSize);
    if (err) platform::PrintLine(err);
    platform::PrintFormat("%q\n", raw);
  }
}

int main() {
  using namespace std::string_view_literals;
  const auto строка3 = std::make_unique<ПараСтрок>(ПараСтрок{"Дольм"sv, "Вескор"sv});
  ПараСтрок строка4{"Шюк"sv, "Тюмар"sv};

  platform::Print("\n");
  PrintEach({строка3.get(), &строка4});
  platform::Print("\n");
  return 0;
}
