// Fields of a DSV line: the ";"-separated parts of the text after the keyword, counted from 1,
// empty parts included, each trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dsv {

// Field n (from 1); empty when the line has fewer.
std::string Field(std::string_view fields, int n);
// Fields first..last joined again with ";" (untrimmed parts, as they stand).
std::string FieldRange(std::string_view fields, int first, int last);
// Every field, trimmed.
std::vector<std::string_view> SplitFields(std::string_view fields);
// The field as a number; fallback when it is not one.
int FieldInt(std::string_view fields, int n, int fallback);
// The words of a text split at any of the separators; empty words are dropped.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);
// A decimal amount with "." or "," as the separator; -1 when unreadable.
double ReadAmount(std::string_view text);

}  // namespace dsv
