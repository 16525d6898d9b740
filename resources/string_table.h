#pragma once

#include <optional>
#include <string_view>

// The string table: under each command id the hint shown in the status bar,
// and the title stem of new documents.
inline constexpr int kUntitledDocumentString = 32550;

// The string of the id, or nothing when the table has none.
std::optional<std::string_view> LoadString(int id);
