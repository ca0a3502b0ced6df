#pragma once
// Random identifiers.
#include <string>

namespace kit {

// A version 4 UUID in canonical form: 32 lowercase hexadecimal digits in
// groups 8-4-4-4-12 joined by '-'. Drawn from the system's cryptographic
// random source; aborts the program with a message if that source fails, as
// nothing sensible can go on without unique identifiers.
std::string NewUuid();

}  // namespace kit
