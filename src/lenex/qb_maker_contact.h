// The maker's contact data written into every document the program constructs (fictional).
#pragma once

namespace lnx {

struct TMakerContactField {
  const char* key;  // the LENEX CONTACT attribute
  const char* value;
};

inline constexpr TMakerContactField kMakerContact[] = {
    {"name", "Tarnwell"},
    {"street", "1 Example Street"},
    {"city", "Example City"},
    {"zip", "00000"},
    {"country", "XX"},
    {"phone", "+00 000 000 00 00"},
    {"fax", "+00 000 000 00 01"},
    {"email", "info@example.org"},
    {"internet", "https://www.example.org"},
};

}  // namespace lnx
