// texts.h: zolt's fixed texts, as it prints them; the end-to-end tests
// compare with the same ones.
#pragma once

#include <string_view>

constexpr std::string_view kBannerText =
    "ZOLT - item checker for Diablo and Hellfire\n";
// The file the checker reads its configuration from.
constexpr const char* kCheckerConfigFile = "zolt.cfg";
constexpr std::string_view kNoConfigText = "Error opening zolt.cfg!\n";
constexpr std::string_view kUnknownVersionText =
    "Unknown 'Diablo Version' in zolt.cfg!\n";
// Around the path of the game executable.
constexpr std::string_view kExtractingText = "\nExtracting data from ";
constexpr std::string_view kExtractFailedText = "\nError extracting data from ";
constexpr std::string_view kTablesBuiltText =
    "\nData tables built successfully!\n";
constexpr std::string_view kPromptText =
    "\nWhat is the item you want ZOLT to check? (Type exit to close ZOLT)\n"
    "ZOLT: ";
constexpr std::string_view kFarewellText = "\nThank-you for using ZOLT!\n";
// The parser's two failures.
constexpr std::string_view kNoBaseItemMessage =
    "\nCould not match the base item!\n";
constexpr std::string_view kNoAffixMessage =
    "\nCould not match the prefix or suffix!\n";
constexpr std::string_view kLineTooLongMessage =
    "\nThe input line is too long to check.\n";
// Line 8's hint about line 7.
constexpr std::string_view kShownNamesHint =
    "\nThis looks like a name as the game shows it: set line 7 of zolt.cfg "
    "to 1 to check such names.\n";
// Before the log's path.
constexpr std::string_view kLogNotCreatedText = "\nunable to create ";
constexpr std::string_view kLogNotWrittenText = "\nunable to write ";
