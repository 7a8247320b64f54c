// Tests of the record, ToBytes and the program's printing.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/expect_fatal.h"
#include "tests/spies.h"

// The program's source is included with its main renamed, so the tests can reach its static
// function and run the whole program as a call. Records are read directly or through a Reader,
// while Scripted stands in for a source that reports any count or error, even a wrong one. The
// spies count allocations and collect writes; taking either starts it afresh, so a test takes once
// before the step it measures.
#define main ProgramMain
#include "main.cpp"  // NOLINT(bugprone-suspicious-include)
#undef main

namespace {

using namespace std::literals;
using platform::Error;
using platform::kEndOfStream;
using platform::Reader;
using platform::Size;
using spies::Writes;

// Copying a record copies two views and no text. That is what makes a copy a cheap, separate read
// position.
static_assert(std::is_aggregate_v<ПараСтрок> && std::is_trivially_copyable_v<ПараСтрок>);
// A Reader made from a value would have no record of the caller's in which to leave its progress.
static_assert(!std::is_constructible_v<Reader, ПараСтрок>, "only a reference is a byte-reader");

using Fields = std::pair<std::string_view, std::string_view>;

// The record has no equality of its own, but a pair of views does.
Fields FieldsOf(ПараСтрок record) { return {record.первая, record.вторая}; }

using Outcome = std::pair<std::string, Error>;

// Copies the bytes into a string, since the buffer ends with this call.
Outcome ReadOnce(Reader reader, Size size) {
  const auto [raw, err] = ToBytes(reader, size);
  return {std::string(raw), err};
}

// A reader that places "ab", and gives whatever result it is told to.
struct Scripted {
  platform::ReadResult result;
  int calls = 0;
  // May outlive the buffer it points into, so tests use its address and length but never its
  // bytes.
  std::span<char> given{};
};

// Found by argument-dependent lookup, like the record's own Read. Copy cuts "ab" to the buffer, so
// even an empty one is allowed.
platform::ReadResult Read(Scripted* reader, platform::Bytes buffer) {
  ++reader->calls;
  reader->given = buffer;
  platform::Copy("ab"sv, buffer);
  return reader->result;
}

TEST(Read, ServesEveryByteOnceAndThenTheEnd) {
  struct Case {
    std::string_view first;
    std::string_view second;
    std::size_t length;
    std::vector<std::string> chunks;
  };
  // Each Cyrillic letter takes two bytes, so the fields have 10 and 12. The lengths give an exact
  // fit at 22, spare room at 30, a stop on the border at 10, a read across it at 8 and split
  // letters at 5.
  const std::vector<Case> cases = {
      {"Дольм", "Вескор", 22, {"ДольмВескор"}},
      {"Дольм", "Вескор", 30, {"ДольмВескор"}},
      {"Дольм", "Вескор", 10, {"Дольм", "Веско", "р"}},
      {"Дольм", "Вескор", 8, {"Доль", "мВес", "кор"}},
      {"Дольм", "Вескор", 5, {"До\xd0", "\xbbьм", "Ве\xd1", "\x81ко", "р"}},
      {"", "abc", 2, {"ab", "c"}},
      {"a\0c"sv, "", 2, {"a\0"s, "c"}},
      {"", "", 4, {}},
  };
  for (const auto& [first, second, length, chunks] : cases) {
    SCOPED_TRACE(testing::Message() << first << '+' << second << " by " << length);
    ПараСтрок record{first, second};
    std::vector<std::string> expected = chunks;
    expected.insert(expected.end(), {"", ""});  // The end, which stays the end.
    for (const std::string& chunk : expected) {
      std::string buffer(length, '.');
      const auto [n, err] = Read(&record, std::span(buffer));
      EXPECT_EQ(n, std::ssize(chunk));
      EXPECT_EQ(err, chunk.empty() ? kEndOfStream : Error());
      // The dots show that nothing is written beyond the count.
      EXPECT_EQ(buffer, chunk + std::string(length - chunk.size(), '.'));
    }
  }
}

TEST(Read, IntoAnEmptyBufferConsumesNothingAndTellsTheEnd) {
  for (const Fields& fields : {Fields("a", "b"), Fields("", "b"), Fields("a", ""), Fields()}) {
    ПараСтрок record{fields.first, fields.second};
    const auto [n, err] = Read(&record, {});
    EXPECT_EQ(n, 0);
    // The end depends on the record alone: a count of zero with text still left is no error.
    EXPECT_EQ(err, fields == Fields() ? kEndOfStream : Error());
    EXPECT_EQ(FieldsOf(record), fields);
  }
}

TEST(Read, SharesProgressBetweenReadersButNotWithCopies) {
  ПараСтрок record{"abc"sv, "de"sv};
  const ПараСтрок copy = record;
  const Reader one = &record;
  const Reader other = &record;
  EXPECT_EQ(ReadOnce(one, 2), Outcome("ab", {}));
  // The second read crosses the border, taking c from the first field and d from the second.
  EXPECT_EQ(ReadOnce(other, 2), Outcome("cd", {}));
  EXPECT_EQ(FieldsOf(record), Fields("", "e"));
  EXPECT_EQ(FieldsOf(copy), Fields("abc", "de"));
}

TEST(Read, AllocatesNothing) {
  // Too long for a string to hold without allocating, so a hidden copy would be counted.
  ПараСтрок record{"longer than any short string"sv, "and so is the other field"sv};
  platform::Buffer buffer(64);
  spies::TakeAllocations();
  Read(&record, buffer);
  // The first call empties the record, so this one covers the path that returns the end.
  Read(&record, buffer);
  EXPECT_EQ(spies::TakeAllocations(), 0);
}

TEST(Exchange, TradesWhatIsLeftWithoutCopyingIt) {
  ПараСтрок record{"abc"sv, "de"sv};
  ReadOnce(&record, 2);
  const ПараСтрок before = record;
  spies::TakeAllocations();
  Exchange(&record);
  EXPECT_EQ(spies::TakeAllocations(), 0);
  // Equal text would not prove that nothing was copied, so the addresses are compared.
  EXPECT_TRUE(record.первая.data() == before.вторая.data());
  EXPECT_TRUE(record.вторая.data() == before.первая.data());
  // After two bytes "c" and "de" were left; traded, they read as "dec".
  EXPECT_EQ(ReadOnce(&record, 8), Outcome("dec", {}));
}

// In the last case the quote inside the first field is escaped, so its plus sign cannot be taken
// for the one that joins the fields.
TEST(String, QuotesBothFields) {
  const std::vector<std::pair<ПараСтрок, std::string>> cases = {
      {{"Дольм"sv, "Вескор"sv}, R"("Дольм"+"Вескор")"},
      {{}, R"(""+"")"},
      {{""sv, "b"sv}, R"(""+"b")"},
      {{"a"sv, ""sv}, R"("a"+"")"},
      {{R"("+\)"sv, "%q\n\0"sv}, R"("\"+\\"+"%q\n\x00")"},
  };
  for (const auto& [record, text] : cases) {
    EXPECT_EQ(String(record), text);
    EXPECT_EQ(String(&record), text);
  }
}

TEST(String, ShowsASplitLetterAndConsumesNothing) {
  ПараСтрок record{"Шюк"sv, "Тюмар"sv};
  // Three bytes take the first letter and half of the second, whose other half, 0x8e, is invalid
  // alone and is shown as an escape.
  ReadOnce(&record, 3);
  EXPECT_EQ(String(&record), R"("\x8eк"+"Тюмар")");
  EXPECT_EQ(ReadOnce(&record, 22), Outcome("\x8eкТюмар", {}));
}

TEST(String, IsHowOutputPrintsARecordOrAReference) {
  ПараСтрок record{"a"sv, "b"sv};
  platform::Print(record);
  platform::PrintLine(&record);
  platform::PrintFormat("%q", platform::Ref(&record));
  // Print writes the text form as it is, while %q quotes it again and so escapes its quotes. Each
  // call is one write.
  EXPECT_EQ(spies::TakeWrites(), Writes({R"("a"+"b")", "\"a\"+\"b\"\n", R"("\"a\"+\"b\"")"}));
}

TEST(MissingRecord, IsFatal) {
  ПараСтрок* const missing = nullptr;
  EXPECT_FATAL(Read(missing, {}), "missing record");
  // A Reader can be made from a null pointer and fails only when read, so this fault differs from
  // that of a Ref.
  EXPECT_FATAL(ToBytes(missing, 1), "missing byte-reader");
  EXPECT_FATAL(Exchange(missing), "missing record");
  EXPECT_FATAL(String(missing), "missing record");
  EXPECT_FATAL(platform::Print(missing), "missing record");
}

TEST(ToBytes, ReadsOnceAndGivesThePrefixOrWithAnErrorTheWholeBuffer) {
  // Errors compare by the address of the failure, so the same message does not make this one the
  // end of the stream.
  static constexpr platform::Failure kLookalike{"EOF"};
  ASSERT_NE(Error(kLookalike), kEndOfStream);
  struct Case {
    Size size;
    platform::ReadResult result;
    std::string bytes;
  };
  // Without an error the count cuts the buffer; with one it is ignored, so even -1 and 5 pass for
  // a buffer of 4. The zeros after "ab" are the buffer's initial fill.
  const std::vector<Case> cases = {
      {4, {.n = 0}, ""},
      {4, {.n = 1}, "a"},
      {4, {.n = 4}, "ab\0\0"s},
      {0, {.n = 0}, ""},
      {0, {0, kEndOfStream}, ""},
      {4, {1, kEndOfStream}, "ab\0\0"s},
      {4, {-1, kLookalike}, "ab\0\0"s},
      {4, {5, kLookalike}, "ab\0\0"s},
  };
  for (const auto& [size, result, bytes] : cases) {
    SCOPED_TRACE(testing::Message() << result.n << " of " << size << ' ' << result.err.message());
    Scripted reader{result};
    EXPECT_EQ(ReadOnce(&reader, size), Outcome(bytes, result.err));
    EXPECT_EQ(reader.calls, 1);
    EXPECT_EQ(std::ssize(reader.given), size);
  }
}

TEST(ToBytes, ReturnsTheOneBufferThatItAllocates) {
  for (const Error error : {Error(), Error(kEndOfStream)}) {
    Scripted reader{{2, error}};
    spies::TakeAllocations();
    const auto [raw, err] = ToBytes(&reader, 22);
    EXPECT_EQ(spies::TakeAllocations(), 1);
    // The source was given this very storage, and cutting it to 2 bytes did not move it.
    EXPECT_EQ(static_cast<const void*>(raw.data()), reader.given.data());
    EXPECT_EQ(raw.size(), err ? 22 : 2);
  }
}

TEST(ToBytes, FatalFaults) {
  Scripted above{{.n = 5}};
  Scripted below{{.n = -1}};
  EXPECT_FATAL(ToBytes(&above, 4), "broken bound");
  // Turned into an unsigned length, -1 exceeds any buffer, so one comparison catches both faults.
  EXPECT_FATAL(ToBytes(&below, 4), "broken bound");
  EXPECT_FATAL(ToBytes(nullptr, 4), "missing byte-reader");
  EXPECT_FATAL(ToBytes(nullptr, -1), "negative buffer size");  // Before the reader is called.
}

TEST(Program, PrintsFourLines) {
  EXPECT_EQ(ProgramMain(), 0);
  // Each entry is one write, so this fixes how the output is divided as well as its text.
  EXPECT_EQ(spies::TakeWrites(), Writes({"\n", "\"ДольмВескор\"\n", "\"ШюкТюмар\"\n", "\n"}));
}

TEST(Program, PrintsAnErrorWithItsBufferAndGoesOn) {
  ПараСтрок twice{"a"sv, "b"sv};
  // These are 23 bytes for a buffer of 22, so the last letter is cut after its first byte, 0xd0.
  ПараСтрок overlong{"0123456789"sv, "0123456789!Я"sv};
  // Both handles to the first record share its position, so the second finds it empty.
  PrintEach({&twice, &twice, &overlong});

  std::string zeros;
  // The count must match the buffer size in PrintEach: an error leaves the whole zero-filled
  // buffer to be printed.
  for (int i = 0; i < 22; ++i) zeros += "\\x00";
  EXPECT_EQ(spies::TakeWrites(), Writes({"\"ab\"\n", "EOF\n", '"' + zeros + "\"\n",
                                         "\"01234567890123456789!\\xd0\"\n"}));
}

}  // namespace
