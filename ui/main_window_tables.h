// The tables that the window's layout and its handlers share: what the window says of a total's
// parity, and the status bar's pairs of a caption and the value shown beside it.
#pragma once

#include <QColor>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "core/estate.h"
#include "ui/colours.h"

// The line on the total and the verdict below it, in its colour.
struct Verdict {
  const char* sum;
  const char* main;
  QColor colour;
};

inline constexpr Verdict kEven{"... die Gesamtsumme ist gerade",
                               "... die Schwestern könnten also erben!!!", clGreen};
inline constexpr Verdict kOdd{"... die Gesamtsumme ist ungerade",
                              "... das Erbe fällt dem Kloster zu!!!", clRed};

// A caption and the value beside it, each panel at its width in the layout's pixels; the value
// is what the pair shows of a drawn estate, and kUnknown until a draw.
struct StatusPair {
  const char* caption;
  int captionWidth;
  int valueWidth;
  unsigned (*shows)(const Estate& estate);
};

inline constexpr char kUnknown[] = "?";
inline constexpr char kSumCaption[] = "Summe:";

// "Schiene" (a rail) where the other captions say "Scheine" (notes) is the window's own text.
// clang-format off
inline constexpr StatusPair kStatusPairs[] = {
    {"Anzahl 1 Euro-Münzen:",   130, 50, [](const Estate& e) -> unsigned { return e.DenominationCounts[0]; }},
    {"Anzahl 2 Euro-Münzen:",   130, 50, [](const Estate& e) -> unsigned { return e.DenominationCounts[1]; }},
    {"Anzahl 5 Euro-Scheine:",  130, 50, [](const Estate& e) -> unsigned { return e.DenominationCounts[2]; }},
    {"Anzahl 10 Euro-Scheine:", 135, 50, [](const Estate& e) -> unsigned { return e.DenominationCounts[3]; }},
    {"Anzahl 20 Euro-Scheine:", 130, 50, [](const Estate& e) -> unsigned { return e.DenominationCounts[4]; }},
    {"Anzahl 50 Euro-Scheine:", 150, 50, [](const Estate& e) -> unsigned { return e.DenominationCounts[5]; }},
    {"Anzahl 100 Euro-Schiene", 150, 50, [](const Estate& e) -> unsigned { return e.DenominationCounts[6]; }},
    {kSumCaption,                50, 50, [](const Estate& e) -> unsigned { return e.ValueSum; }},
};
// clang-format on

// The pair that shows the total, which a screen reader is told of after a draw.
inline constexpr std::size_t kSumPair = [] {
  std::size_t pair = 0;
  while (std::string_view(kStatusPairs[pair].caption) != kSumCaption) ++pair;
  return pair;
}();
