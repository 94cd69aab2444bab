#pragma once
// Bodies of answers for tests that offer the client every answer it handles: the least
// well-formed body of an id (zeros: every count, length, flag and result code zero), the same
// body one byte short, and random bytes of a length from a fixed seed.
//
//   std::vector<char> body = gamepeer::MinimalBody(netid::SC_FAM_INFO, 0);
//   gamepeer::DeliverToScenes(netid::SC_FAM_INFO, gamepeer::ShortBody(body));
#include <cstdint>
#include <vector>

namespace gamepeer {

// The bytes of the record that the receivers without a route table read whole for id (the
// match scene's game start, the family entrance's answers), or 0 for an id of no such receiver.
int RecordBodySize(int id);

// Zero bytes: the larger of `least` (what the client's route tables name for id) and
// RecordBodySize(id); a list answer gets at least its 16-bit count of zero entries.
std::vector<char> MinimalBody(int id, int least, bool list = false);

// The body without its last byte (an empty body stays empty).
std::vector<char> ShortBody(const std::vector<char>& body);

// `length` bytes of a generator seeded with `seed` (the same bytes in every run).
std::vector<char> RandomBody(int length, uint32_t seed);

}  // namespace gamepeer
