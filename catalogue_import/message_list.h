#pragma once
// Messages about a catalogue file: every one counted, the first few kept. A
// file with a problem on each of its lines must not hold a message per line in
// memory, and nobody reads more than the first few.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct MessageList {
  static constexpr std::size_t kKept = 30;

  std::vector<std::string> kept;  // the first kKept, in the order reported
  std::size_t count = 0;          // all of them

  void Add(std::string message) {
    ++count;
    if (kept.size() < kKept) kept.push_back(std::move(message));
  }
  bool empty() const { return count == 0; }

  // One line per kept message, "<kind>: <message>", and one for the rest.
  void Print(std::ostream& out, std::string_view kind) const {
    for (const std::string& message : kept) out << kind << ": " << message << '\n';
    if (count > kept.size()) out << kind << ": ... and " << count - kept.size() << " more\n";
  }
};
