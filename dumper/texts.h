// texts.h: gorvu's fixed messages, as it prints them; the end-to-end tests
// compare with the same ones.
#pragma once

#include <string_view>

constexpr std::string_view kDumperNoConfigText = "Error opening Gorvu.cfg!\n";
constexpr std::string_view kDumperUnknownVersionText =
    "Unknown 'Diablo Version' in Gorvu.cfg!\n";
constexpr std::string_view kNoGameFileText = "Error accessing Diablo.exe!\n";
// Before a report's file name, with no line end after it.
constexpr std::string_view kReportNotCreatedText = "Error creating ";
constexpr std::string_view kReportNotWrittenText = "Error writing ";
