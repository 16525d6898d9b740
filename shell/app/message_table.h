#pragma once

#include <optional>
#include <string_view>

// The fixed texts selected by a message code.

// The text of an information box ("Information", OK, information icon).
std::optional<std::string_view> InformationText(int code);

struct FixedQuestion {
  std::string_view caption;
  std::string_view text;
};

// A question box whose text is fixed (Yes and No, question icon).
std::optional<FixedQuestion> FixedQuestionFor(int code);

// The caption of a question whose text is composed from the dialog records.
std::optional<std::string_view> ComposedQuestionCaption(int code);

inline constexpr std::string_view kInformationCaption = "Information";
